// The processing of property input in the old fixed format. The package's selector never chooses it.
#pragma once

#include "legacyprops/old_input_context.h"

namespace plate {

/// Checks the input records and loads the tables of every stream, ready for completion. It expects cleared tables that
/// hold the temperature range of the case, and stops after the first step that finds an error.
void RunOldInputPath(const OldInputContext& old);

}  // namespace plate
