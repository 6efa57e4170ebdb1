#pragma once

#include "base/numeric.h"
#include "data/properties/data_set_tables.h"
#include "services/package_printer.h"

namespace plate {

/// Sorts the tables of a set at a stream's pressure `level`, counted from 1, and leaves out the points marked as
/// unused. Makes a curve for a set of one phase that has none, completes the qualities and finds the bubble and dew
/// points. False, after an error, when the temperatures of the curve fall or its enthalpies do not rise.
bool PutPointsInOrder(const PackagePrinter& printer, DataSetTables& set, Int stream, Int level);

}  // namespace plate
