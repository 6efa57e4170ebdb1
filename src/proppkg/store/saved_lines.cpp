/*
 * Copies lines between the two forms a stream set holds, the direction deciding which is
 * overwritten, and takes a by-value snapshot of the components' first rows that later changes to
 * the store don't touch.
 */
#include "proppkg/store/saved_lines.h"

#include <algorithm>

namespace plate {
namespace {

constexpr Int kHeaderLines[] = {302, 303, 304};
constexpr Int kTableLines[] = {311, 312, 313, 314, 315, 316, 321, 322, 323, 331, 332, 333, 334, 335};

// Both references are writable because either side can be the target; the other side is only read.
void CopyValue(LineCopy direction, double& in_data_set_rows, double& in_point_rows) {
  if (direction == LineCopy::kToPointRows) in_point_rows = in_data_set_rows;
  if (direction == LineCopy::kToDataSetRows) in_data_set_rows = in_point_rows;
}

void CopyPropertyRow24(LineCopy direction, StreamDataSetInput& set, Int line) {
  for (Int point = 1; point <= kMaxTablePoints; ++point) {
    CopyValue(direction, set.TableValue(line, point), set.PointRow(line)(point));
  }
}

}  // namespace

void SaveRestoreStreamPropertyLines(PropertyInputStore& store, LineCopy direction, Int first_set, Int last_set) {
  // The range is clipped to the sets that exist: a first set of 0 starts at 1, and a last set
  // below the first copies nothing.
  for (Int index = std::max<Int>(first_set, 1); index <= std::min(last_set, kMaxDataSets); ++index) {
    StreamDataSetInput& set = store.stream_sets(index);
    for (const Int line : kHeaderLines) {
      for (Int item = 1; item <= kItemsPerInputRow; ++item) {
        CopyValue(direction, set.HeaderRow(line)(item), set.PointRow(line)(item));
      }
    }
    for (const Int line : kTableLines) CopyPropertyRow24(direction, set, line);
  }
}

SavedComponentLines SaveComponentLines(const PropertyInputStore& store) {
  SavedComponentLines lines;
  for (Int set = 1; set <= kMaxComponents; ++set) lines(set) = store.component_sets(set).ComponentRows(1);
  return lines;
}

}  // namespace plate
