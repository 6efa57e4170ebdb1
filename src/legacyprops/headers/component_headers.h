// Lines 402 and 441 of the component data sets.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "legacyprops/old_input_context.h"

namespace plate {

/// By stream, the highest component number that a line 402 gives it.
using HighestComponentNumbers = Array<Int, kMaxPropertyStreams>;

/// Ties the components to their streams, gives a slot to each stream set that names a single component, fetches the
/// data of bank components for a range of temperatures, K, and enters the interaction parameters.
HighestComponentNumbers SetUpOldComponents(const OldInputContext& old, TemperatureRange temperatures);

}  // namespace plate
