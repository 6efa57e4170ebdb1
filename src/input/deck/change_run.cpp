#include "input/deck/change_run.h"

#include <optional>

#include "input/deck/properties/property_lines.h"

namespace plate {
namespace {

constexpr double kItemTolerance = 0.01;

bool IsProcessLine(Int line) { return line >= 202 && line <= 207; }

/// The highest item that may be changed on a line; 0 for a line that cannot be changed.
Int ItemLimit(Int line) {
  if (line == 203) return 20;
  if (line == 111 || line == 112) return 2 * kItemsPerRow;
  const bool changeable = line == 10 || line == 11 || line == 20 || line == 102 || line == 103 || IsProcessLine(line);
  return changeable ? kItemsPerRow : 0;
}

bool IsNumberUpTo(double value, Int limit) {
  return value >= 1.0 - kItemTolerance && value <= Real(limit) + kItemTolerance;
}

/// Stores the changes of a list up to the first bad value, whose place in the list is returned.
std::optional<Int> ApplyChanges(const InputLine& line, InputValues& input, Int stream) {
  constexpr Int kLastChangeableLine = 299;
  for (Int line_place = 0; line_place + 2 <= kValuesPerChangeLine; line_place += 3) {
    Int target = line.number;
    if (line_place > 0) {
      if (!IsValueGiven(line.values(line_place))) break;
      if (!IsNumberUpTo(line.values(line_place), kLastChangeableLine)) return line_place;
      target = RoundToInt(line.values(line_place));
    }
    // A number such as 150 passes the range test above but has no changeable items, so it is
    // refused here. Process lines are refused too while no stream is chosen, since they have no
    // area to go to.
    if (ItemLimit(target) == 0 || (IsProcessLine(target) && stream == 0)) return line_place;

    const double item = line.values(line_place + 1);
    if (!IsNumberUpTo(item, ItemLimit(target))) return line_place + 1;
    const InputPlace place{.line = target, .item = RoundToInt(item), .stream = IsProcessLine(target) ? stream : 0};
    input.At(place).value = line.values(line_place + 2);
  }
  return std::nullopt;
}

bool IsAlwaysReadWhole(const InputLine& line) {
  if (line.kind != LineKind::kNumbered) return line.kind != LineKind::kUnrecognised;
  return (line.number >= 2 && line.number <= 5) || line.number == 101 || IsPropertyLine(line.number);
}

}  // namespace

bool CheckChangeRunLine(const InputWarningLog& log, const InputLine& line, InputValues& input, Int& stream) {
  if (IsAlwaysReadWhole(line)) return true;

  std::optional<Int> bad_place;
  if (line.number == 201) {
    if (IsNumberUpTo(line.values(1), 2)) {
      stream = RoundToInt(line.values(1));
    } else {
      bad_place = 1;
    }
  } else if (line.letter() == 'C') {
    // A 'C' line that comes before any stream is chosen selects stream 1; a stream already chosen
    // is kept.
    if (stream == 0) stream = 1;
    return true;
  } else {
    bad_place = ApplyChanges(line, input, stream);
  }
  if (bad_place) WriteInputWarning(log, InputWarningCode::kIncorrectItem, line.number, *bad_place, line.text);
  return false;
}

}  // namespace plate
