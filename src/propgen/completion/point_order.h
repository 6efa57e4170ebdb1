#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/data_set_tables.h"
#include "services/package_printer.h"

namespace plate {

/// What is done about phase values that are missing inside the two-phase range.
enum class MissingPhaseValues { kIgnore, kReport };

/// Moves a set's phase points and phase compositions after its T-h-x points have been sorted; `positions` holds the
/// new index of each old point. Reporting missing phase enthalpies also discards the given ones.
void ReorderDataSetPointsAndCheck(const PackagePrinter& printer, MissingPhaseValues missing, DataSetTables& set,
                                  Int stream, Row<const Int> positions);

}  // namespace plate
