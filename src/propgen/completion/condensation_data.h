// The data that describe a vapour condensing out of a non-condensable gas.
#pragma once

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"
#include "services/package_printer.h"

namespace plate {

/// Lumps the vapour of a two-phase set, whose phase molecular weights are complete, into two pseudo-components and
/// forms their diffusion coefficient and the mass-transfer factors.
void EstimateCondensationData(const PackagePrinter& printer, PropertyPackageTables& tables, Int set);

}  // namespace plate
