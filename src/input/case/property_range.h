#pragma once

#include "input/input_context.h"

namespace plate {

/// Proposes and checks the temperatures and pressures over which each stream's properties are to be generated.
/// They are left in the input block for the host; the calculation does not read them.
void SetPropertyGenerationRange(const InputContext& context);

}  // namespace plate
