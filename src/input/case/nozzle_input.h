#pragma once

#include "input/input_context.h"

namespace plate {

/// Reads the four nozzles and completes the missing dimensions of each from the others and the pipe tables.
void ReadNozzles(const InputContext& context);

}  // namespace plate
