// The checks of streams that are given by their components.
#pragma once

#include "data/properties/package_control.h"
#include "data/properties/property_rows.h"
#include "proppkg/package_context.h"

namespace plate {

/// Checks each stream's temperature limits and VLE method and the lines 402, lists the component entries of each stream
/// in the store, and fetches the data of the components that have a bank code. `temperatures` is the case's range, K.
void CheckComponentDataLines(const PackageContext& package, PackagePrintControl control, TemperatureRange temperatures);

}  // namespace plate
