#pragma once

#include "input/input_context.h"

namespace plate {

/// Reads the process data of both streams, then sets the property ranges. Needs the run options and the curves.
void ReadStreamProcessData(const InputContext& context);

}  // namespace plate
