#pragma once

#include "legacyprops/old_input_context.h"

namespace plate {

/// Checks the values of every component and stream set given point by point. The tables hold them in input order and
/// input units on entry, and the accepted ones in SI units on return. A set with errors gets its input report.
void CheckOldStreamPropertyInput(const OldInputContext& old);

}  // namespace plate
