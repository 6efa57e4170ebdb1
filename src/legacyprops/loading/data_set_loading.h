#pragma once

#include "base/numeric.h"
#include "legacyprops/old_input_context.h"

namespace plate {

/// Finishes one checked data set of a stream: the stream's composition, the order of the points, the bubble and dew
/// points, the phase and the molecular weights. Set 0 stands for a stream without any; a set out of use is skipped.
void LoadOldDataSetTables(const OldInputContext& old, Int stream, Int set);

}  // namespace plate
