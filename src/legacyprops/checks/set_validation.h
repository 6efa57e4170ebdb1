#pragma once

#include "legacyprops/checks/work_rows.h"
#include "legacyprops/value_checks.h"

namespace plate {

/// Checks every value of a stream data set and stores the accepted ones, in SI units, in its tables. A liquid or vapour
/// point with bad properties gets `kUnusedPointMark` and a warning in place of its errors, as long as one point
/// remains. With the input path selector above 0, the items that only the old format has are left out.
void ValidateStreamPropertyInput(const SetUnderCheck& set, const OldStreamWorkRows& work);

}  // namespace plate
