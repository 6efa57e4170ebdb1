// What the two phases of a stream are made of at a temperature, and how its vapour diffuses.
#pragma once

#include "base/interpolation.h"
#include "base/numeric.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// The power of the temperature with which the diffusion coefficient of a gas rises, after Fuller.
inline constexpr double kFullerExponent = 1.75;

/// A vapour's diffusion coefficient, m2/s, at a temperature, K.
double DiffusionCoefficientAt(const GasDiffusionData& gas, double temperature);

/// A quantity and its change with temperature, per K.
struct ValueAndSlope {
  double value = kNotGiven;
  double slope = kNotGiven;
};

/// Of a single-phase stream only the molecular weight of its phase is given.
struct PhaseMakeup {
  ValueAndSlope liquid_molecular_weight;  ///< kg/kmol.
  ValueAndSlope vapour_molecular_weight;  ///< kg/kmol.
  ValueAndSlope vapour_mole_fraction;
  ValueAndSlope condensable_share;  ///< Of the vapour, by mole; the slope is not negative.
  ValueAndSlope mass_transfer_factor;
  double diffusion_coefficient = kNotGiven;  ///< m2/s.
  PseudoComponentPair molecular_weights;     ///< kg/kmol.
  PseudoComponentPair diffusion_volumes;
  DiffusionData diffusion_data = DiffusionData::kNone;
};

/// The make-up of the phases at a temperature, K, and a pressure, Pa.
PhaseMakeup InterpolateComponentPropertyTable(const PropertyPackageTables& tables, Int stream,
                                              InterpolationMode interpolation, double temperature, double pressure);

}  // namespace plate
