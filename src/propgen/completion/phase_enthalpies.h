// The enthalpy of each phase along the curve of a data set that was given point by point.
#pragma once

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// Starts the phase points of a two-phase set from its curve and estimates the phase enthalpies that were not given.
void PreparePhaseEnthalpies(PropertyPackageTables& tables, Int set);

}  // namespace plate
