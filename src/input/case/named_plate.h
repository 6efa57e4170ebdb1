#pragma once

#include "data/run/print_control.h"
#include "input/input_context.h"

namespace plate {

/// Copies lines 102 and 103 of the plate `PlateName` from the plate data file into the input, in the GEOM units.
/// A name such as "P45/60" prefers the entry with that chevron angle. Warns when the search fails.
void FindNamedPlateLines(const InputContext& context, PrintControl& print, Int plate_data_unit);

}  // namespace plate
