#pragma once

#include "base/array.h"
#include "base/fixed_text.h"
#include "base/numeric.h"

namespace plate {

/// Highest input line number.
inline constexpr Int kLastInputLine = 999;

/// Highest label slot that a message shows.
inline constexpr Int kLastLabelSlot = 800;

/// By input line number, the label slot of the line's item 1; 0 for a line without labels.
using ItemLabelSlots = Array<Int, kLastInputLine>;

/// Enters the label slots of the OPTS, GEOM, nozzle, PROC and PERF lines.
void FillInputValueLabels(ItemLabelSlots& slots);

/// The label that names an input item in a message; blank for any slot that has none.
FixedText<25> ItemLabel(Int slot);

}  // namespace plate
