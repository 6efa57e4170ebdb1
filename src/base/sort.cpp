/*
 * Insertion sort that keeps, beside the values, a map from each starting index to the current one.
 */
#include "base/sort.h"

#include <algorithm>

namespace plate {

bool SortWithPositions(Row<double> values, Int low, Int first_unsorted, Int high, Row<Int> positions) {
  for (Int i = low; i <= high; ++i) positions(i) = i;

  bool changed = false;
  for (Int next = std::max(first_unsorted, low); next <= high; ++next) {
    const double value = values(next);
    Int place = low;
    while (place < next && !(value < values(place))) ++place;
    if (place == next) continue;

    for (Int i = next; i > place; --i) values(i) = values(i - 1);
    values(place) = value;
    // Follows the shift above: for 1, 3, 2 the last value takes place 2, so the 3 moves from
    // position 2 to 3.
    for (Int& position : positions.Slice(low, next - 1)) {
      if (position >= place) ++position;
    }
    positions(next) = place;
    changed = true;
  }
  return changed;
}

}  // namespace plate
