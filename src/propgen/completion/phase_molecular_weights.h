// The molecular weight of each phase along the two-phase range of a data set.
#pragma once

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"
#include "services/package_printer.h"

namespace plate {

/// Estimates what the set's phase points lack of molecular weights and mole fractions, then its condensation data.
void EstimatePhaseMolecularWeights(const PackagePrinter& printer, PropertyPackageTables& tables, Int set);

}  // namespace plate
