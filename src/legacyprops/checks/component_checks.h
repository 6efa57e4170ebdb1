#pragma once

#include "base/numeric.h"
#include "legacyprops/old_input_context.h"

namespace plate {

/// Checks the constants and tables of a component given by input lines, converting them in place to SI units, and
/// prints them if any is in error. A value omitted from a table is that of the point before.
void CheckComponentPropertyInput(const OldInputContext& old, Int slot);

}  // namespace plate
