#pragma once

#include "input/input_context.h"

namespace plate {

/// Reads the user's friction and Colburn curves as logarithms in order of Reynolds number. Needs the run options.
void ReadPerformanceCurves(const InputContext& context);

}  // namespace plate
