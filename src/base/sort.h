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

/// Lets a companion Array follow a sort: its element i goes to `positions(i)`, for as many as there are positions.
template <typename AnyArray>
void MoveToPositions(AnyArray& values, Row<const Int> positions) {
  const AnyArray before = values;
  for (Int i = 1; i <= positions.size(); ++i) values(positions(i)) = before(i);
}

}  // namespace plate
