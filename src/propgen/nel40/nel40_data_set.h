#pragma once

#include "base/numeric.h"
#include "data/properties/nel40_package.h"
#include "data/properties/property_package_tables.h"
#include "services/package_printer.h"

namespace plate {

/// Fills the tables of data set `set` at the points of the flashed grid from the NEL40 package. A grid point at which
/// the package fails is reported, and its values are used as they come.
void FillDataSetFromNel40(const PackagePrinter& printer, const Nel40Package& nel40, PropertyPackageTables& tables,
                          Int set);

}  // namespace plate
