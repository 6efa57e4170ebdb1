// Rules that form a property of a mixture from those of its components. All rows are by component slot.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/property_codes.h"
#include "data/properties/property_rows.h"

namespace plate {

/// How the components' values are combined.
enum class PropertyMixingRule : Int {
  kMolarMean = 1,         ///< Molecular weight.
  kMassMean = 2,          ///< Specific heat and enthalpy.
  kMassHarmonicMean = 3,  ///< Liquid density: the volumes add.
  kMolarLogMean = 4,      ///< Liquid viscosity.
  kMacleodSugden = 5,     ///< Surface tension; needs the liquid densities.
  kFilippov = 6,          ///< Liquid conductivity, pair by pair from the two extremes inwards.
  kLindsayBromley = 7,    ///< Gas conductivity; needs the viscosities, normal boiling points and temperature.
  kWilke = 8,             ///< Gas viscosity.
};

/// The make-up of a phase.
struct MixtureMakeUp {
  IndexRange slots;
  Row<const double> fractions;
  Row<const double> molecular_weights;  ///< kg/kmol.
  CompositionBasis basis = CompositionBasis::kMole;
};

/// The further data of the rules that need any.
struct MixingData {
  Row<const double> liquid_density{};        ///< kg/m3.
  Row<const double> gas_viscosity{};         ///< Pa s.
  Row<const double> normal_boiling_point{};  ///< K.
  double temperature = 0.0;                  ///< K.
};

/// The mixture's value of the property whose component values are `values`; 0 for an unknown rule.
double MixComponentProperty(PropertyMixingRule rule, const MixtureMakeUp& mixture, Row<const double> values,
                            const MixingData& data = {});

}  // namespace plate
