#include "data/input/input_values.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace plate {
namespace {

constexpr Int kOptsLines[] = {10, 11, 20, 21};
constexpr Int kGeomLines[] = {102, 103, 104, 105, 111, 111, 112, 112};
// Lines 133 and 209 to 212 close their lists without a row of values.
constexpr Int kNozzleLines[] = {121, 122, 131, 132, 133};
constexpr Int kLine147[] = {147};
constexpr Int kLines150To151[] = {150, 151};
constexpr Int kProcLines[] = {202, 203, 203, 203, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212};
constexpr Int kLines502To504[] = {502, 503, 504};
constexpr Int kApplicationLines[] = {213, 214, 215, 216, 217, 218, 219, 220};
constexpr Int kPerfLines[] = {702, 703, 710, 710, 710, 710, 710, 710, 710, 710, 710, 710, 710, 710, 710, 710, 710, 710};

/// The line at each slot of a block; the first `rows` slots are its rows of values.
struct BlockLines {
  InputBlockKind kind;
  std::span<const Int> lines;
  Int rows;
};

constexpr BlockLines InputLineSlotTable[] = {
    {InputBlockKind::kOpts, kOptsLines, 4},
    {InputBlockKind::kGeom, kGeomLines, 8},
    {InputBlockKind::kNozzle, kNozzleLines, 4},
    {InputBlockKind::kLine147, kLine147, 0},
    {InputBlockKind::kLines150To151, kLines150To151, 0},
    {InputBlockKind::kProc, kProcLines, 10},
    {InputBlockKind::kLines502To504, kLines502To504, 0},
    {InputBlockKind::kPerf, kPerfLines, 18},
    {InputBlockKind::kProcApplication, kApplicationLines, 8},
};

std::span<const Int> LinesOf(InputBlockKind kind) {
  for (const BlockLines& block : InputLineSlotTable) {
    if (block.kind == kind) return block.lines;
  }
  return {};
}

FixedText<4> TagOfMissingValue(Int default_code) {
  if (default_code == 0) return FixedText<4>("U");
  const char digit = default_code > 0 && default_code <= 9 ? static_cast<char>('0' + default_code) : '*';
  const char tag[] = {'D', '=', digit};
  return FixedText<4>(std::string_view(tag, std::size(tag)));
}

}  // namespace

InputValues::InputValues() {
  At({.line = 20, .item = 5}).value = 0.0;
  At({.line = 20, .item = 6}).value = 1.0;
  At({.line = 104, .item = 4}).value = 1.0;
}

const InputItem& InputValues::At(const InputPlace& place) const {
  return RowOf(place)((place.item - 1) % kItemsPerRow + 1);
}

const InputRow& InputValues::RowOf(const InputPlace& place) const {
  const InputBlockKind kind = BlockOfInputLine(place.line);
  const bool second_row = place.stream > 1 && (kind == InputBlockKind::kGeom || kind == InputBlockKind::kNozzle);
  const Int slot = FindInputLineSlot(kind, place.line) + (place.item - 1) / kItemsPerRow + (second_row ? 1 : 0);
  return RowAt(kind, slot, place.stream);
}

const InputRow& InputValues::RowAt(InputBlockKind kind, Int slot, Int stream) const {
  switch (kind) {
    case InputBlockKind::kOpts:
      return opts(slot);
    case InputBlockKind::kGeom:
      return geom(slot);
    case InputBlockKind::kNozzle:
      return nozzles(slot);
    case InputBlockKind::kProc:
      return proc(stream, slot);
    case InputBlockKind::kProcApplication:
      return application(stream, slot);
    case InputBlockKind::kPerf:
      return perf(stream, slot);
    case InputBlockKind::kLine147:
    case InputBlockKind::kLines150To151:
    case InputBlockKind::kLines502To504:
      break;
  }
  throw std::out_of_range("no such input block");
}

InputItem& InputValues::At(const InputPlace& place) { return const_cast<InputItem&>(std::as_const(*this).At(place)); }

InputRow& InputValues::RowOf(const InputPlace& place) {
  return const_cast<InputRow&>(std::as_const(*this).RowOf(place));
}

InputRow& InputValues::RowAt(InputBlockKind kind, Int slot, Int stream) {
  return const_cast<InputRow&>(std::as_const(*this).RowAt(kind, slot, stream));
}

UnitSystemCode InputValues::UnitsOf(InputBlockKind kind) const {
  switch (kind) {
    case InputBlockKind::kOpts:
      return units.opts;
    case InputBlockKind::kProc:
    case InputBlockKind::kProcApplication:
      return units.proc;
    case InputBlockKind::kPerf:
      return units.perf;
    case InputBlockKind::kGeom:
    case InputBlockKind::kNozzle:
    case InputBlockKind::kLine147:
    case InputBlockKind::kLines150To151:
    case InputBlockKind::kLines502To504:
      break;
  }
  return units.geom;
}

InputBlockKind BlockOfInputLine(Int line) {
  for (const BlockLines& block : InputLineSlotTable) {
    const std::span<const Int> rows = block.lines.first(static_cast<std::size_t>(block.rows));
    if (std::ranges::binary_search(rows, line)) return block.kind;
  }
  throw std::out_of_range("no such input line");
}

Int FindInputLineSlot(InputBlockKind kind, Int line) {
  const std::span<const Int> lines = LinesOf(kind);
  const auto found = std::ranges::find(lines, line);
  return found == lines.end() ? 1 : found - lines.begin() + 1;
}

Int InputLineAtSlot(InputBlockKind kind, Int slot) {
  const std::span<const Int> lines = LinesOf(kind);
  if (lines.empty()) return 1;
  if (slot < 1 || slot > std::ssize(lines)) throw std::out_of_range("no such input slot");
  return lines[slot - 1];
}

void InitialiseInputBlock(InputValues& values, InputTexts& texts) {
  ResetInPlace(values);
  ResetInPlace(texts);
}

Array<FixedText<4>, kItemsPerRow> BuildValueStatusTags(const InputRow& row,
                                                       const std::array<Int, kItemsPerRow>& defaults) {
  Array<FixedText<4>, kItemsPerRow> tags{};
  for (Int item = 1; item <= kItemsPerRow; ++item) {
    if (!IsValueGiven(row(item).value)) tags(item) = TagOfMissingValue(defaults[item - 1]);
  }
  return tags;
}

}  // namespace plate
