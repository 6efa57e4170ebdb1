// How the liquid of a data set divides between two immiscible phases.
#pragma once

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// Fills the fractions of both liquids along the set's curve and finds the state at which one of them vanishes.
void MergeSecondLiquidPhase(PropertyPackageTables& tables, Int set);

}  // namespace plate
