// The names by which messages refer to the items of a stream's property input.
#pragma once

#include "base/fixed_text.h"
#include "base/numeric.h"
#include "data/input/item_labels.h"

namespace plate {

/// "Str." with the stream number, followed by the name of an item.
using PropertyItemLabel = FixedText<25>;

/// Enters the label slots of the stream data lines, six to a line.
void BuildPropertyItemLabels(ItemLabelSlots& slots);

/// The label of an item of lines 302 to 550. For an item without a name the numbers are put into `fallback`.
PropertyItemLabel GetPropertyItemLabel(Int stream, Int line, Int item, const PropertyItemLabel& fallback = {});

}  // namespace plate
