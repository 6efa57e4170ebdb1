#pragma once

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// The state in which a component is wanted. A state that it cannot take gives way to the one that it does.
enum class ComponentPhase : Int {
  kSaturatedLiquid = 1,
  kSaturatedVapour = 2,
  kIdealGas = 3,
  kLiquid = 4,  ///< At the given pressure.
  kVapour = 5,  ///< At the given pressure.
};

/// The properties of a pure component in one state.
struct ComponentProperties {
  double pressure = kNotGiven;       ///< Pa: of a saturated phase the vapour pressure, otherwise as given.
  double density = kNotGiven;        ///< kg/m3.
  double specific_heat = kNotGiven;  ///< J/(kg K).
  double viscosity = kNotGiven;      ///< Pa s.
  double conductivity = kNotGiven;   ///< W/(m K).
  double surface_tension = 0.0;      ///< N/m; 0 except for a saturated liquid whose table has it.
  double latent_heat = 0.0;          ///< J/kg; 0 except for a saturated vapour.
  double enthalpy = kNotGiven;       ///< J/kg.
};

/// Interpolates and extrapolates the tables of a component at a temperature, K, and a pressure, Pa, with SRK
/// corrections for a real vapour. What would come from a table without points is taken from `fallback`.
/// Every property that the state gives is formed, not only those that a caller asks for: each value is the same
/// either way, and a caller simply reads what it needs, so no request flags are taken.
ComponentProperties EstimateComponentPropertiesAtT(const PropertyPackageTables& tables, Int slot, double temperature,
                                                   double pressure, ComponentPhase phase,
                                                   const ComponentProperties& fallback = {});

}  // namespace plate
