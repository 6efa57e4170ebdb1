// The properties of a stream given by components, from the component tables and the built-in mixing rules.
#pragma once

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// Stands for a pseudo-critical temperature that could not be formed, K.
inline constexpr double kNoPseudoCriticalTemperature = 10000.0;

/// Fills the pseudo-critical temperatures of data set `set` for the liquids of the first `points` grid points.
void ComputePseudoCriticalTemperature(PropertyPackageTables& tables, Int set, Int points, IndexRange slots);

/// Fills the tables of data set `set` at the points of the flashed grid.
void GenerateMixturePropertiesAtPoints(PropertyPackageTables& tables, Int set);

}  // namespace plate
