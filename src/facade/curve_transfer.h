#pragma once

#include "data/input/input_values.h"
#include "data/input/property_input_store.h"
#include "facade/value_transfer.h"
#include "velka/named_values.h"

namespace plate {

/// Moves the property curves between the host's arrays and consecutive stream data sets, stream 1 first. Unforced
/// towards the host, only the curve pressures go. False when a curve or a point that the host gave found no room.
///
/// With C curve slots for each stream and P points for each curve, both fixed by the host, point k of curve c of
/// stream s is element ((s - 1) C + c - 1) P + k.
bool TransferPropertyCurves(ArrayMap& map, InputValues& input, PropertyInputStore& store, Transfer transfer);

}  // namespace plate
