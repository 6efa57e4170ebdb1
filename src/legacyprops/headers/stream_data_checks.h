#pragma once

#include "legacyprops/old_input_context.h"

namespace plate {

/// Starts the tables from the input records, checks the header lines of every stream and component set, ties the sets
/// to their streams, fetches what comes from a bank, and derives each set's phase, title and the tables that it lacks.
void CheckOldStreamData(const OldInputContext& old);

}  // namespace plate
