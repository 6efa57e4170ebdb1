/*
 * Computes the film coefficient of a condensing stream from the film models that the mode selects.
 * CondensingHeatTransferCoefficient first reduces the flow and the single-phase references to a
 * Film, then CondensateCoefficient combines gravity-driven and shear-driven results from the
 * helpers. For a mixture, told by its temperature slope, the result goes through
 * WithVapourResistance last. The helpers share no state, so each depends on its arguments alone.
 */
#include "exchanger/correlations/condensing.h"

#include <algorithm>
#include <cmath>

namespace plate {
namespace {

constexpr double kGravity = 9.81;               // m/s2
constexpr double kSmallestCoefficient = 0.001;  // W/(m2 K)

/// The condensate film at one point.
struct Film {
  double reynolds;
  double prandtl;
  double wall_shear;  ///< Of the liquid flowing alone, Pa.
};

/// Dittus-Boelter coefficient of a phase in a tube, for when the caller has no plate value.
double TubeCoefficient(const PhaseProperties& phase, double mass_flux, double diameter) {
  const double reynolds = mass_flux * diameter / phase.viscosity;
  return 0.023 * std::pow(reynolds, 0.8) * std::pow(phase.Prandtl(), 0.4) * phase.conductivity / diameter;
}

/// Boyko and Kruzhilin.
double ShearControlledCoefficient(const TwoPhaseFlow& flow, double liquid_only) {
  const double base =
      liquid_only >= kSmallestCoefficient ? liquid_only : TubeCoefficient(flow.liquid, flow.mass_flux, flow.diameter);
  // The factor is 1 for all liquid and grows with quality: at a density ratio of 25 and a quality
  // of 0.5 it is sqrt(1 + 0.5 * 24), about 3.6.
  return base * std::sqrt(1.0 + flow.quality * (flow.liquid.density / flow.vapour.density - 1.0));
}

double LaminarFilmFactor(const Film& film) { return 1.1 * std::pow(film.reynolds, -0.333); }

/// Dimensionless coefficient of a falling film in its laminar, wavy or turbulent regime.
double FallingFilmFactor(const TwoPhaseFlow& flow, const Film& film) {
  if (film.reynolds < 30.0) return LaminarFilmFactor(film);

  // The -1 marks a surface tension too small to divide by; the limits below then depend on the
  // Prandtl number alone.
  const double kapitza =
      flow.liquid.surface_tension > 0.0001
          ? kGravity * IntPow(flow.liquid.viscosity, 4) / (flow.liquid.density * IntPow(flow.liquid.surface_tension, 3))
          : -1.0;
  // The floors of 40 and 50 keep the limits above the laminar bound of 30, so a film just past
  // that bound is treated as wavy.
  const double wavy_limit =
      std::max(kapitza <= 0.0 ? 2460.0 * std::pow(film.prandtl, -0.65) : 4.98 * std::pow(kapitza, -0.2), 40.0);
  const double plateau_limit =
      std::max(kapitza <= 0.0 ? 7663.0 * std::pow(film.prandtl, -1.267)
                              : 230800.0 * std::pow(kapitza, 0.11) * std::pow(film.prandtl, -1.625),
               50.0);
  const double turbulent_onset = std::max(5100.0 * std::pow(film.prandtl, -1.05), 40.0);

  if (film.reynolds < std::min(wavy_limit, turbulent_onset)) return 0.756 * std::pow(film.reynolds, -0.22);
  // If turbulence sets in before the wavy range ends, there is no plateau between them. At Prandtl
  // 1 without a usable surface tension the wavy range ends at 2460 and the plateau at 7663, so Re
  // 2000 is wavy, 5000 on the plateau and 8000 turbulent.
  if (film.reynolds > plateau_limit || turbulent_onset <= wavy_limit) {
    return 0.0038 * std::pow(film.reynolds, 0.4) * std::pow(film.prandtl, 0.65);
  }
  // The wavy formula held at its upper limit, so the factor does not jump where the plateau
  // begins.
  return 0.756 * std::pow(wavy_limit, -0.22);
}

/// Conductivity over the viscous length of a falling film, W/(m2 K).
double FallingFilmScale(const TwoPhaseFlow& flow) {
  const PhaseProperties& liquid = flow.liquid;
  const double buoyancy = liquid.density * (liquid.density - flow.vapour.density) * kGravity;
  // The liquid must be denser than the vapour, since a negative base has no real fractional power.
  return liquid.conductivity * std::pow(buoyancy / Square(liquid.viscosity), kOneThird);
}

/// A falling film's coefficient once vapour shear has thinned it; unchanged when the thinning does not settle.
double WithInterfacialShear(const TwoPhaseFlow& flow, const Film& film, double coefficient) {
  const double shear_number = 1.5 * film.wall_shear * coefficient /
                              (flow.liquid.conductivity * (flow.liquid.density - flow.vapour.density) * kGravity);
  // Solves factor = cbrt(shear_number * factor + 1) by repeated substitution until a round changes
  // it by less than 1 %. A shear number of 1 gives 1.26, 1.31 and then 1.32, which is accepted.
  double factor = 1.0;
  for (int round = 0; round < 10; ++round) {
    const double previous = factor;
    factor = std::pow(shear_number * factor + 1.0, kOneThird);
    if (std::abs(1.0 - factor / previous) < 0.01) return coefficient * factor;
  }
  return coefficient;
}

/// Dimensionless temperature drop across a shear-driven film, from the universal velocity profile.
double ShearFilmTemperature(const Film& film) {
  const double prandtl = film.prandtl;
  if (film.reynolds < 50.0) return 0.7071 * std::sqrt(film.reynolds) * prandtl;
  if (film.reynolds < 1483.0) {
    const double thickness = 0.6233 * std::pow(film.reynolds, 0.5286);
    // Just above Re 50 the film still lies within the viscous sublayer, where the buffer-layer form can fail.
    const double argument = 1.0 + prandtl * (0.2 * thickness - 1.0);
    const double buffer_layer = argument > 0.0 ? 5.0 * (prandtl + std::log(argument)) : 0.0;
    return buffer_layer > 0.0 ? buffer_layer : thickness * prandtl;
  }
  // At Re 1483 the thickness is about 30, where the last logarithm is zero and the result meets
  // the buffer-layer form.
  const double thickness = 0.0504 * std::pow(film.reynolds, 0.875);
  return 5.0 * (prandtl + std::log(1.0 + 5.0 * prandtl) + 0.5 * std::log(thickness / 30.0));
}

double CondensateCoefficient(CondensingMode mode, const TwoPhaseFlow& flow, const Film& film, double liquid_only) {
  // The models are lambdas so that a mode evaluates only those it uses.
  const auto shear = [&] { return ShearControlledCoefficient(flow, liquid_only); };
  const auto gravity = [&] { return FallingFilmFactor(flow, film) * FallingFilmScale(flow); };
  const auto shear_film = [&] {
    return flow.liquid.specific_heat * std::sqrt(flow.liquid.density * film.wall_shear) / ShearFilmTemperature(film);
  };
  switch (mode) {
    case CondensingMode::kShear:
      return shear();
    case CondensingMode::kShearedLaminarFilm:
      // Keeps the laminar factor at any film Reynolds number, whereas kShearedFilm lets
      // FallingFilmFactor pick the regime.
      return WithInterfacialShear(flow, film, LaminarFilmFactor(film) * FallingFilmScale(flow));
    case CondensingMode::kShearedFilm:
      return WithInterfacialShear(flow, film, gravity());
    case CondensingMode::kGravityAndShearFilm:
      return std::sqrt(Square(gravity()) + Square(shear_film()));
    case CondensingMode::kLargerOfGravityAndShear:
      return std::max(gravity(), shear());
    case CondensingMode::kBlendOfGravityAndShear:
      // The mean exceeds the gravity value only when shear is the larger: 3000 and 5000 give 4000,
      // unless the liquid-only coefficient is higher still.
      return std::max({gravity(), (gravity() + shear()) / 2.0, liquid_only});
    case CondensingMode::kShearFilm:
      return shear_film();
    case CondensingMode::kGravity:
      break;
  }
  return gravity();
}

}  // namespace

double CondensingHeatTransferCoefficient(CondensingMode mode, const TwoPhaseFlow& flow,
                                         const SinglePhaseReferences& references) {
  // The wall shear follows from a force balance on the channel, gradient * diameter / 4: 20000
  // Pa/m at 0.004 m gives 20 Pa. The absolute value accepts a gradient of either sign and keeps
  // the later square root real.
  const Film film{.reynolds = flow.mass_flux * flow.diameter / flow.liquid.viscosity * flow.LiquidShare(),
                  .prandtl = flow.liquid.Prandtl(),
                  .wall_shear = flow.diameter * std::abs(references.liquid_gradient) / 4.0};
  const double condensate = CondensateCoefficient(mode, flow, film, references.liquid_only_coefficient);
  // Written as a negation so that a slope that is not a number also returns the plain condensate
  // value.
  if (!(flow.temperature_slope >= kMixtureTemperatureSlope)) return condensate;

  const double vapour = references.vapour_coefficient >= kSmallestCoefficient
                            ? references.vapour_coefficient
                            : TubeCoefficient(flow.vapour, flow.VapourShare() * flow.mass_flux, flow.diameter);
  return WithVapourResistance(flow, condensate, vapour);
}

}  // namespace plate
