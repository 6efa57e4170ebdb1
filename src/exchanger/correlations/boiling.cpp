#include "exchanger/correlations/boiling.h"

#include <algorithm>
#include <cmath>

namespace plate {
namespace {

constexpr double kLargestSuperheat = 3.0;  // K; nucleation gains no more between plates.

/// Chen's F, from the inverse Martinelli parameter of the plate's own friction factors.
double ConvectiveEnhancement(const TwoPhaseFlow& flow, const BoilingConditions& conditions) {
  const double inverse_martinelli =
      (flow.quality + 0.0001) / (1.0001 - flow.quality) *
      std::sqrt(conditions.vapour_friction * flow.liquid.density / (conditions.liquid_friction * flow.vapour.density));
  return inverse_martinelli <= 0.1 ? 1.0 : 2.35 * std::pow(inverse_martinelli + 0.213, 0.736);
}

/// Chen's S: the faster the flow and the harder the plate, the less nucleation remains.
double NucleationSuppression(const BoilingConditions& conditions, double enhancement) {
  const double plate_ratio = std::pow(conditions.plate_enhancement, 2.5);
  const double two_phase_reynolds = conditions.liquid_reynolds * std::pow(enhancement * plate_ratio, 1.25);
  return 1.0 / (1.0 + 2.53e-6 * std::pow(two_phase_reynolds, 1.17));
}

/// Forster and Zuber, in dimensionless groups, reduced by Chen's suppression factor.
double NucleateCoefficient(const TwoPhaseFlow& flow, const TwoPhaseData& saturation,
                           const BoilingConditions& conditions, double suppression) {
  const PhaseProperties& liquid = flow.liquid;
  const double superheat = std::min(conditions.wall_superheat, kLargestSuperheat);
  const double excess_pressure =
      conditions.pressure * std::exp(superheat / saturation.bubble_slope) - conditions.pressure;
  const double jakob =
      liquid.density * liquid.specific_heat * superheat / (flow.vapour.density * saturation.latent_heat);
  const double bubble_group =
      liquid.density * IntPow(excess_pressure, 3) / (Square(liquid.surface_tension) * Square(liquid.viscosity));
  return suppression * 0.00122 * liquid.conductivity * std::pow(liquid.Prandtl(), 0.21) * std::pow(jakob, 0.24) *
         std::pow(bubble_group, 0.25);
}

/// Diffusion around the bubbles slows the nucleate boiling of a mixture.
double MixtureFactor(const TwoPhaseFlow& flow, const TwoPhaseData& saturation) {
  const double glide = saturation.dew_temperature - saturation.bubble_temperature;
  if (glide <= 0.1) return 1.0;
  // Where the curve is flat, rounding can leave its slope just below zero; it counts as 0, which keeps the factor
  // continuous there (a negative share has no power).
  const double sensible_share = flow.vapour.specific_heat * std::max(flow.temperature_slope, 0.0);
  return 1.0 / (1.0 + 0.35 * std::pow(sensible_share, 0.16) * std::pow(glide, 0.21));
}

}  // namespace

double BoilingHeatTransferCoefficient(const TwoPhaseFlow& flow, const TwoPhaseData& saturation,
                                      const BoilingConditions& conditions) {
  const double enhancement = ConvectiveEnhancement(flow, conditions);
  const double nucleate =
      NucleateCoefficient(flow, saturation, conditions, NucleationSuppression(conditions, enhancement));
  const double convective = conditions.liquid_factor * enhancement * std::pow(flow.liquid.Prandtl(), kOneThird) *
                            flow.liquid.conductivity / flow.diameter;
  const double boiling = MixtureFactor(flow, saturation) * nucleate + convective;
  return flow.temperature_slope > kMixtureTemperatureSlope
             ? WithVapourResistance(flow, boiling, conditions.vapour_coefficient)
             : boiling;
}

}  // namespace plate
