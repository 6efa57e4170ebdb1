#pragma once

#include "base/array.h"
#include "base/numeric.h"

namespace plate {

/// Sorts values `low` to `high` ascending by insertion, taking those before `first_unsorted` as already in order.
/// Equal values keep their order and a NaN is never moved forward. `positions(i)` receives the final index of the value
/// that started at i. True when any value moved.
bool SortWithPositions(Row<double> values, Int low, Int first_unsorted, Int high, Row<Int> positions);

/// Sorts the first `count` values in the same way.
inline bool SortWithPositions(Row<double> values, Int count, Row<Int> positions) {
  return SortWithPositions(values, 1, 1, count, positions);
}

}  // namespace plate
