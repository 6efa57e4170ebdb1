#pragma once

#include "base/numeric.h"
#include "data/properties/property_codes.h"

namespace plate {

/// The gas constant, J/(kmol K).
inline constexpr double kMolarGasConstant = 8314.3;

inline constexpr double kLiquidQualityLimit = 1e-5;     ///< A stream of lower quality is all liquid.
inline constexpr double kVapourQualityLimit = 0.99999;  ///< A stream of higher quality is all vapour.

/// The phases present at a quality; the two limits themselves count as two-phase.
constexpr PhaseState PhasesAtQuality(double quality) {
  if (quality < kLiquidQualityLimit) return PhaseState::kLiquid;
  return quality > kVapourQualityLimit ? PhaseState::kVapour : PhaseState::kTwoPhase;
}

/// Physical properties of one phase at one state.
struct PhaseProperties {
  double density = kNotGiven;          ///< kg/m3.
  double specific_heat = kNotGiven;    ///< J/(kg K).
  double viscosity = kNotGiven;        ///< Pa s.
  double conductivity = kNotGiven;     ///< W/(m K).
  double surface_tension = kNotGiven;  ///< N/m. A vapour has none and carries its specific-heat slope here.

  /// The fifth property of a vapour: d(specific heat)/dT, J/(kg K2).
  double specific_heat_slope() const { return surface_tension; }

  /// The phase's Prandtl number.
  double Prandtl() const { return viscosity * specific_heat / conductivity; }
};

}  // namespace plate
