#pragma once

#include <optional>

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/property_package_tables.h"
#include "propgen/state_point.h"

namespace plate {

/// Zones of a duty: liquid; in the two-phase range the liquid's sensible heat, the latent heat and the vapour's
/// sensible heat; vapour.
inline constexpr Int kDutyZones = 5;

/// The pressures at which a stream passes its bubble point and its dew point, Pa.
struct SaturationPressures {
  double bubble = kNotGiven;
  double dew = kNotGiven;
};

/// An enthalpy change by zone.
struct DutyZones {
  Array<double, kDutyZones> fractions{};  ///< Adding up to 1; all 0 for a change of less than 1 J/kg.
  SaturationPressures pressures;
};

/// Splits the enthalpy change between two states, in either order. Unless the saturation pressures are given, they
/// are found with the pressure taken as linear in the enthalpy.
DutyZones SplitDutyIntoPhaseZones(const PropertyPackageTables& tables, Int stream, const StatePoint& a,
                                  const StatePoint& b, const std::optional<SaturationPressures>& given = std::nullopt);

}  // namespace plate
