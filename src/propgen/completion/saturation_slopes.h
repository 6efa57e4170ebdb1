// How the bubble and dew points of a data set move with the pressure, and the critical point that this implies.
#pragma once

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"
#include "services/package_printer.h"

namespace plate {

/// Clapeyron estimate of the saturation slopes of a two-phase set from its own latent heats and densities.
SaturationSlopes EstimateSaturationSlopes(const PropertyPackageTables& tables, const DataSetTables& set);

/// Gives a set and the stream's previous level the secants between their bubble and dew points as slopes.
void TakeSlopesBetweenLevels(const PackagePrinter& printer, PropertyPackageTables& tables, Int set);

/// Takes a two-phase set, with these bubble and dew temperatures, K, into the estimate of its stream's critical point.
void EstimateCriticalPoint(PropertyPackageTables& tables, Int set, const BubbleAndDew& saturation);

}  // namespace plate
