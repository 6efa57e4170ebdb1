/*
 * Combines the properties of liquid and vapour into a frictional gradient, a void fraction and a
 * film coefficient for the mixture. The friction and void functions first return the single-phase
 * limits at either end of the quality range, then reject unusable input, and only then apply their
 * correlations, which could otherwise divide by zero or take the logarithm of zero. Their validity
 * code must be read with the numbers, because rejected input still yields some.
 */
#include "exchanger/correlations/two_phase_flow.h"

#include <algorithm>
#include <cmath>

namespace plate {
namespace {

constexpr double kAllLiquidBelow = 1e-6;
constexpr double kAllVapourAbove = 0.9999;

// Comparisons with NaN are false, so a property that is not a number is rejected as well.
bool HasPositiveProperties(const TwoPhaseFlow& flow) {
  return flow.liquid.density > 0.0 && flow.vapour.density > 0.0 && flow.liquid.viscosity > 0.0 &&
         flow.vapour.viscosity > 0.0 && flow.diameter > 0.0;
}

/// The coefficient of the interaction term for a smooth channel.
double ChisholmCoefficient(const TwoPhaseFlow& flow) {
  const double rho_l = flow.liquid.density;
  const double rho_v = flow.vapour.density;
  // The floor has a logarithm of about -2.5, where b reaches 0; below it the square would make b
  // grow again.
  const double property_index =
      std::max(rho_v / rho_l * std::pow(flow.liquid.viscosity / flow.vapour.viscosity, 0.2), 0.00316);
  // Low fluxes are mirrored upwards, which lowers the coefficient: 100 becomes 200 * 200 / 40 +
  // 300 = 1300. The two branches meet at 300.
  const double flux = flow.mass_flux >= 300.0 ? flow.mass_flux : Square(300.0 - flow.mass_flux) / 40.0 + 300.0;
  const double b = 0.16 * Square(std::log10(property_index) + 2.5);
  const double correlated = 32.0 * IntPow(1.0 - b, 3) / (1.0 + 0.005664 * std::pow(flux, 0.8)) + 2.0;

  const double homogeneous = std::sqrt(rho_l / rho_v) + std::sqrt(rho_v / rho_l);
  if (correlated > homogeneous) return correlated;
  const double mixture_density = rho_v * rho_l / (flow.quality * rho_l + (1.0 - flow.quality) * rho_v);
  const double least = std::sqrt(mixture_density / rho_v) * std::pow(rho_l / rho_v, 0.125);
  return correlated < least ? std::min(least, homogeneous) : correlated;
}

double InclinationFactor(double sine) {
  // The fixed values match the formulas at 90, 0 and -90 degrees to about 0.001. They also keep
  // the cosine from being 0, or the root of a negative number when rounding takes the sine past 1.
  if (sine > 0.999) return 1.482;
  if (std::abs(sine) < 0.001) return 1.667;
  if (sine < -0.999) return 1.081;
  const double cosine = std::sqrt(1.0 - sine * sine);
  const double sine_of_double = 2.0 * sine * cosine;
  const double degrees = std::atan(sine / cosine) * 180.0 / 3.14159;
  return degrees > 0.0 ? 1.667 - 0.00206 * degrees + 0.247 * sine_of_double
                       : 1.667 + 0.00652 * degrees + 0.772 * sine_of_double;
}

}  // namespace

TwoPhaseFriction TwoPhaseFrictionGradient(const TwoPhaseFlow& flow, double roughness, double liquid_gradient,
                                          double vapour_gradient) {
  if (flow.quality < kAllLiquidBelow) return {liquid_gradient, CorrelationValidity::kValid};
  if (flow.quality > kAllVapourAbove) return {vapour_gradient, CorrelationValidity::kValid};
  const bool opposed =
      (liquid_gradient > 0.0 && vapour_gradient < 0.0) || (liquid_gradient < 0.0 && vapour_gradient > 0.0);
  if (!(HasPositiveProperties(flow) && roughness >= 0.0) || opposed) {
    return {vapour_gradient, CorrelationValidity::kInvalidInput};
  }

  double c = ChisholmCoefficient(flow);
  if (roughness > 0.0) c = c * (1.0 + std::pow(10.0, -200.0 * roughness / flow.diameter)) / 2.0;
  // The root is never negative, so the coefficient carries the direction: gradients of -100 and
  // -400 with a coefficient of 10 give -100 - 2000 - 400 = -2500.
  c = vapour_gradient >= 0.0 ? std::abs(c) : -std::abs(c);
  return {liquid_gradient + c * std::sqrt(liquid_gradient * vapour_gradient) + vapour_gradient,
          CorrelationValidity::kValid};
}

TwoPhaseVoid TwoPhaseVoidFraction(const TwoPhaseFlow& flow, double inclination) {
  if (flow.quality < kAllLiquidBelow) return {1.0, 0.0, CorrelationValidity::kValid};
  if (flow.quality > kAllVapourAbove) return {1.0, 1.0, CorrelationValidity::kValid};
  if (!(HasPositiveProperties(flow) && std::abs(flow.mass_flux) > 0.001 && std::abs(inclination) <= 1.0001)) {
    return {1.0, 1.0, CorrelationValidity::kInvalidInput};
  }

  const double volume_ratio = flow.quality * flow.liquid.density / ((1.0 - flow.quality) * flow.vapour.density);
  const double index = std::log10(flow.vapour.density / flow.liquid.density) +
                       0.2 * std::log10(flow.liquid.viscosity / flow.vapour.viscosity);
  const double log_flux = std::max(std::log10(std::abs(flow.mass_flux)), 1.0);
  const double shape =
      0.1292 * index * (1.0 - 0.3792 * std::log10(volume_ratio)) * (index + 4.007) * (1.0 + 0.1377 * log_flux) + 1.0;
  const double exponent = -InclinationFactor(inclination) * index * shape / (log_flux + 0.7563);
  const double slip = std::max(std::pow(10.0, exponent), 1.0);

  const bool out_of_range = flow.diameter < 0.009 || flow.diameter > 0.216 || flow.mass_flux < 11.0 ||
                            flow.mass_flux > 9086.0 || index < -3.77 || index > -0.108;
  // With a volume ratio of 4, a slip of 1 gives a void fraction of 0.8 and a slip of 2 gives
  // 0.667. Values out of range are still returned, only marked.
  return {slip, 1.0 / (1.0 + slip / volume_ratio),
          out_of_range ? CorrelationValidity::kOutOfRange : CorrelationValidity::kValid};
}

double WithVapourResistance(const TwoPhaseFlow& flow, double film_coefficient, double vapour_coefficient) {
  // The part of the heat that changes the vapour's temperature; at a slope of 0 the film
  // coefficient comes back unchanged. A share of 0.2 with coefficients of 2000 and 100 gives 1 /
  // (0.0005 + 0.002) = 400.
  const double sensible_share = flow.quality * flow.vapour.specific_heat * flow.temperature_slope;
  return 1.0 / (1.0 / film_coefficient + sensible_share / vapour_coefficient);
}

}  // namespace plate
