// Copies between the records of the property input store.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/input/property_input_store.h"

namespace plate {

/// Which way the lines of a stream set are copied.
enum class LineCopy : Int { kToPointRows = 1, kToDataSetRows = 2 };

/// By component set, the items of its first line 402: stream, number in the stream, phase, data source, databank code.
using SavedComponentLines = Array<double, kMaxComponents, kItemsPerInputRow>;

/// Copies lines 302 to 304 and the liquid, T-h-x and vapour lines of a range of stream sets between their two forms.
void SaveRestoreStreamPropertyLines(PropertyInputStore& store, LineCopy direction, Int first_set, Int last_set);

/// The first line 402 of every component set, filled or not.
SavedComponentLines SaveComponentLines(const PropertyInputStore& store);

}  // namespace plate
