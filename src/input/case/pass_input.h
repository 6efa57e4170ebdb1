#pragma once

#include "input/input_context.h"

namespace plate {

/// Reads double banking, the exchangers in parallel and the passes, ports and channels of both streams.
void ReadPassArrangement(const InputContext& context);

}  // namespace plate
