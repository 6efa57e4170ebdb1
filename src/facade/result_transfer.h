#pragma once

#include "facade/block_registry.h"
#include "velka/named_values.h"

namespace plate {

/// Writes the scalar results over the host's values. Integers are always sent, reals when they are given.
void TransferResultScalars(ScalarMap& map, const EngineBlockRegistry& blocks);

/// Writes the array results over the host's values, leaving out the elements that hold nothing.
void TransferResultArrays(ArrayMap& map, const EngineBlockRegistry& blocks);

}  // namespace plate
