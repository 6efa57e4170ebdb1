// Whether the points of a curve lie close enough for its curvature.
#pragma once

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// Fills the set's differences between cubic and linear interpolation; their mean covers the intervals within `range`.
void EstimateCurveInterpolationError(PropertyPackageTables& tables, Int set, TemperatureRange range);

}  // namespace plate
