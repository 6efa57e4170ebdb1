#pragma once

#include "data/run/print_control.h"
#include "input/input_context.h"

namespace plate {

/// Reads the OPTS lines: the mode and the options of the case, its output choices, fouling margin and plate metal.
void ReadRunOptions(const InputContext& context, OutputFlags& flags);

}  // namespace plate
