#include "input/deck/properties/property_lines.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "input/deck/syntax/heading_lines.h"
#include "services/property_messages.h"

namespace plate {
namespace {

constexpr Int kStreamSetLine = 301;
constexpr Int kComponentSetLine = 401;
constexpr Int kMarkerColumn = 5;
constexpr Int kUnitsColumn = 10;
constexpr Int kNameColumn = 12;
constexpr Int kHeaderRows = 3;  // Lines 302 to 304, or 403 to 405.
constexpr Int kMaxLines350 = 20;
constexpr Int kLine402Counter = 4;

constexpr bool InRange(Int number, Int first, Int last) { return number >= first && number <= last; }

/// 1 for a line without a continuation letter, 2 for A, 3 for B and so on to G.
Int ContinuationOf(const InputLine& line) { return InRange(line.letter(), 'A', 'G') ? line.letter() - 'A' + 2 : 1; }

/// A component table has twelve points, so only the letter A continues its line; any other letter reads as none.
Int ComponentContinuationOf(const InputLine& line) { return line.letter() == 'A' ? 2 : 1; }

/// The values that a line stores.
using LineValues = Array<double, kValuesPerLine>;

/// The line's own values or, after the letter "*" or "/", its later values multiplied or divided by the first.
/// Nothing when that first value is missing or cannot divide.
std::optional<LineValues> ValuesOf(const InputLine& line, bool may_be_scaled) {
  LineValues values = Filled(kNotGiven);
  if (!may_be_scaled || (line.letter() != '*' && line.letter() != '/')) {
    std::copy_n(line.values.begin(), kValuesPerLine, values.begin());
    return values;
  }
  const double first = line.values(1);
  if (!IsValueGiven(first) || (line.letter() == '/' && first == 0.0)) return std::nullopt;
  const double scale = line.letter() == '*' ? first : 1.0 / first;
  for (Int i = 1; i < kValuesPerLine; ++i) {
    if (IsValueGiven(line.values(i + 1))) values(i) = line.values(i + 1) * scale;
  }
  return values;
}

/// Puts six values, from the one after `skipped` on, at the start of a row.
void PutSixValues(Row<const double> values, Int skipped, Row<double> row) {
  for (Int item = 1; item <= kItemsPerInputRow; ++item) row(item) = values(skipped + item);
}

/// The layout of the three table groups of a stream or a component record.
struct TableGroups {
  Int rows_before;    ///< Rows of the record ahead of the first group.
  Int rows_per_line;  ///< In the per-property layout.

  Int rows_per_group() const { return 6 * rows_per_line; }
};

constexpr TableGroups kStreamGroups{.rows_before = kHeaderRows, .rows_per_line = 4};
constexpr TableGroups kComponentGroups{.rows_before = kMaxLines402 + kHeaderRows, .rows_per_line = 2};

/// The rows of a record that a table line fills.
struct TableRows {
  Int first = 0;
  bool also_next = false;  ///< The line carries twelve values.
};

/// A line 3d0 or 4d0 puts its set in the tabular layout, even when the line itself is then refused, so that the
/// set's later lines keep to their rows.
void SwitchLayoutAtFirstRow(const InputLine& line, TableLayout& layout) {
  if (line.number % 10 == 0) layout = TableLayout::kTabular;
}

/// Counts a table line in its group and finds its rows; `continuation` is its place among the lines of its property
/// in the per-property layout. Nothing when the group, or the line's property, has no row left.
std::optional<TableRows> PlaceTableLine(const InputLine& line, Int continuation, const TableGroups& groups,
                                        TableLayout layout, PropertyInputCounters& counters) {
  const Int group = line.number % 100 / 10;
  const Int entry = line.number % 10;
  const Int rows_before_group = groups.rows_before + groups.rows_per_group() * (group - 1);
  Int& count = counters.PropertyContinuationCounters(group);

  if (layout == TableLayout::kTabular) {
    if (count >= groups.rows_per_group()) return std::nullopt;
    return TableRows{.first = rows_before_group + ++count};
  }
  if (continuation > groups.rows_per_line) return std::nullopt;
  count = continuation;
  return TableRows{.first = rows_before_group + groups.rows_per_line * (entry - 1) + count, .also_next = count == 1};
}

template <Int Rows>
void PutTableValues(const LineValues& values, const TableRows& rows, Array<double, Rows, kItemsPerInputRow>& record) {
  PutSixValues(values, 0, record(rows.first));
  if (rows.also_next) PutSixValues(values, kItemsPerInputRow, record(rows.first + 1));
}

/// Points that precede those of a line, by its continuation letter.
Int PointOffset(const InputLine& line) {
  return kItemsPerInputRow * (std::min(ContinuationOf(line), kStreamGroups.rows_per_line) - 1);
}

void PutPointValues(const InputLine& line, Row<const double> values, StreamDataSetInput& set) {
  PutSixValues(values, 0, Row(set.PointRow(line.number)).Slice(PointOffset(line) + 1, kMaxTablePoints));
}

/// Whether the letter of a line asks for points beyond the 24th. A line whose points are placed only by its letter
/// (306, 317 to 349 outside the tables, 351 to 390) is then refused in either layout, since it would overwrite the
/// points of its letter-C line; a table line is refused only in the per-property layout, as a tabular one is placed by
/// its count.
bool ContinuesTooFar(const InputLine& line) { return ContinuationOf(line) > kStreamGroups.rows_per_line; }

bool StoreStreamTableLine(const InputLine& line, StreamDataSetInput& set, PropertyInputCounters& counters) {
  SwitchLayoutAtFirstRow(line, set.DataSetLayout);
  const std::optional<LineValues> values = ValuesOf(line, true);
  if (!values) return false;
  const std::optional<TableRows> rows =
      PlaceTableLine(line, ContinuationOf(line), kStreamGroups, set.DataSetLayout, counters);
  if (!rows) return false;
  if (!InRange(line.number, 324, 328)) PutTableValues(*values, *rows, set.DataSetRows);
  PutPointValues(line, *values, set);
  return true;
}

/// Lines 351 to 370 hold the liquid fractions of components 1 to 20, lines 371 to 390 their vapour fractions.
bool StorePhaseCompositionLine(const InputLine& line, StreamDataSetInput& set) {
  if (ContinuesTooFar(line)) return false;
  const Int index = line.number - 351;
  for (Int item = 1; item <= kItemsPerInputRow; ++item) {
    set.PhaseCompositions.Set(PointOffset(line) + item, index % kMaxComponents + 1, index / kMaxComponents + 1,
                              line.values(item));
  }
  return true;
}

/// False when the line has no place in a stream set.
bool StoreStreamLine(const InputLine& line, StreamDataSetInput& set, PropertyInputCounters& counters) {
  const Int number = line.number;
  if (InRange(number, 310, 316) || InRange(number, 320, 328) || InRange(number, 330, 335)) {
    return StoreStreamTableLine(line, set, counters);
  }
  if (InRange(number, 351, 390)) return StorePhaseCompositionLine(line, set);

  if (number == 350) {
    if (++set.PhaseComponentLineCount <= kMaxLines350) {
      PutSixValues(line.values, 0, set.ComponentLines(set.PhaseComponentLineCount));
    }
  } else if (number == 305) {
    set.Line305Flag = NonNewtonianInput::kLine305;
    PutSixValues(line.values, 0, set.Line305Items);
    PutSixValues(line.values, 0, set.PointRow(number));
  } else if (InRange(number, 302, 304)) {
    PutSixValues(line.values, 0, set.HeaderRow(number));
    PutPointValues(line, line.values, set);
  } else if ((number == 306 || InRange(number, 310, 349)) && !ContinuesTooFar(line)) {
    if (number == 318 || number == 319) set.Line305Flag = NonNewtonianInput::kPowerLawLines;
    PutPointValues(line, line.values, set);
  } else {
    return false;
  }
  return true;
}

/// False when the line has no place in a component set.
bool StoreComponentLine(const InputLine& line, ComponentDataSetInput& set, PropertyInputCounters& counters) {
  const Int number = line.number;
  if (number == 402) {
    const Int row = std::min(++counters.PropertyContinuationCounters(kLine402Counter), kMaxLines402);
    PutSixValues(line.values, 0, set.ComponentRows(row));
    return true;
  }
  if (InRange(number, 403, 405)) {
    PutSixValues(line.values, 0, set.ComponentRows(kMaxLines402 + number - 402));
    return true;
  }
  if (!InRange(number, 410, 416) && !InRange(number, 420, 423) && !InRange(number, 430, 435)) return false;

  SwitchLayoutAtFirstRow(line, set.ComponentTableLayout);
  const std::optional<LineValues> values = ValuesOf(line, number > 410);
  if (!values) return false;
  const std::optional<TableRows> rows =
      PlaceTableLine(line, ComponentContinuationOf(line), kComponentGroups, set.ComponentTableLayout, counters);
  if (rows) PutTableValues(*values, *rows, set.ComponentRows);
  return rows.has_value();
}

void Warn(const PropertyLineContext& context, PropertyWarning warning, Int first, Int second) {
  ReportPropertyMessage(context.printer, warning, {.ref = first, .ints = {second}});
}

void StoreLine441(const PropertyLineContext& context, const InputLine& line, Int component_set) {
  PropertyInputStore& store = context.store;
  const Int value_count = IsValueGiven(line.values(kItemsPerInputRow + 1)) ? kValuesPerLine : kItemsPerInputRow;
  for (Int skipped = 0; skipped < value_count; skipped += kItemsPerInputRow) {
    if (store.counters.Line441Count >= kMaxLine441Rows) {
      return Warn(context, PropertyWarning::kTooManyLines441, kMaxLine441Rows + 1, kMaxLine441Rows);
    }
    const Int row = ++store.counters.Line441Count;
    PutSixValues(line.values, skipped, store.Line441Rows(row));
    store.ComponentTableRowOwner(row) = component_set;
  }
}

void StoreDataLine(const PropertyLineContext& context, const InputLine& line, PropertySetKind kind, Int set) {
  PropertyInputStore& store = context.store;
  if (kind == PropertySetKind::kStream) {
    if (StoreStreamLine(line, store.stream_sets(set), store.counters)) return;
    Warn(context, PropertyWarning::kStreamLineNotRecognised, line.number, set);
  } else if (line.number == 441) {
    StoreLine441(context, line, set);
  } else if (!StoreComponentLine(line, store.component_sets(set), store.counters)) {
    Warn(context, PropertyWarning::kComponentLineNotRecognised, line.number, set);
  }
}

void StoreBankUnits(const InputLine& line, PropertyFileUnits& units) {
  constexpr double kTolerance = 0.01;
  const auto take = [&](Int item, Int lowest, Int& unit) {
    const double value = line.values(item);
    if (value >= Real(lowest) - kTolerance && value <= Real(units.highest_bank_unit) + kTolerance) {
      unit = RoundToInt(value);
    }
  };
  take(1, units.default_banks.stream_bank_input, units.banks.stream_bank_input);
  take(2, units.default_banks.stream_bank_input, units.banks.component_bank_input);
  take(3, units.default_banks.stream_bank_output, units.banks.stream_bank_output);
  take(4, units.default_banks.stream_bank_output, units.banks.component_bank_output);
}

template <typename Set>
void TakeNameAndUnits(const InputLine& line, PropertyLineMode mode, Set& set) {
  set.DataSetUnitSystem = UnitSystemOfLetter(line.At(kUnitsColumn)).value_or(UnitSystemCode::kSi);
  (mode == PropertyLineMode::kBankEntries ? set.bank_entry_name : set.name) = line.Field(kNameColumn, set.name.size());
}

/// Counts a new set. False, after a warning, when there is no room for it.
bool CountSet(const PropertyLineContext& context, Int& count, Int limit, PropertyWarning too_many) {
  if (count < limit) {
    ++count;
    return true;
  }
  Warn(context, too_many, limit + 1, limit);
  context.store.counters.skipping_surplus_set = true;
  return false;
}

void OpenStreamSet(const PropertyLineContext& context, PropertyLineMode mode, const InputLine& line) {
  Int& count = context.store.counters.StreamSetCount;
  BeginPropertySet(context.store, PropertySetKind::kStream);
  if (!CountSet(context, count, kMaxDataSets, PropertyWarning::kTooManyStreamSets)) return;
  StreamDataSetInput& set = context.store.stream_sets(count);
  set.DataSetLayout = TableLayout::kPerProperty;
  set.DataSetTitle = line.Field(kNameColumn, set.DataSetTitle.size());
  TakeNameAndUnits(line, mode, set);
}

void OpenComponentSet(const PropertyLineContext& context, PropertyLineMode mode, const InputLine& line) {
  Int& count = context.store.counters.ComponentSetCount;
  BeginPropertySet(context.store, PropertySetKind::kComponent);
  if (!CountSet(context, count, kMaxComponents, PropertyWarning::kTooManyComponentSets)) return;
  ComponentDataSetInput& set = context.store.component_sets(count);
  set.ComponentTableLayout = TableLayout::kPerProperty;
  TakeNameAndUnits(line, mode, set);
}

void ReadOpeningLine(const PropertyLineContext& context, PropertyLineMode mode, const InputLine& line) {
  const bool stream = line.number == kStreamSetLine;
  if (line.At(kMarkerColumn) == (stream ? 'S' : 'C')) {
    return stream ? OpenStreamSet(context, mode, line) : OpenComponentSet(context, mode, line);
  }
  PropertyInputCounters& counters = context.store.counters;
  if (stream) {
    Warn(context, PropertyWarning::kStreamLineNotRecognised, line.number, counters.StreamSetCount + 1);
  } else {
    Warn(context, PropertyWarning::kComponentLineNotRecognised, line.number, counters.ComponentSetCount + 1);
  }
  counters.PropertySection = Code(PropertySetKind::kStream);
  counters.skipping_surplus_set = false;
}

/// Stores a line in the set `chosen_set` or, when that is 0, in the set opened last.
void StoreLine(const PropertyLineContext& context, PropertyLineMode mode, const InputLine& line, Int chosen_set) {
  const PropertyInputCounters& counters = context.store.counters;
  if (line.number == kStreamSetLine || line.number == kComponentSetLine) return ReadOpeningLine(context, mode, line);
  if (counters.skipping_surplus_set) return;
  if (line.number == 300) return StoreBankUnits(line, context.units);

  const bool component = counters.PropertySection > 0;
  const Int last_opened = std::max<Int>(component ? counters.ComponentSetCount : counters.StreamSetCount, 1);
  StoreDataLine(context, line, component ? PropertySetKind::kComponent : PropertySetKind::kStream,
                chosen_set > 0 ? chosen_set : last_opened);
}

}  // namespace

void ResetPropertyInput(PropertyInputStore& store, PropertyFileUnits& units) {
  ResetInPlace(store);
  units.banks = units.default_banks;
}

void BeginPropertySet(PropertyInputStore& store, PropertySetKind kind) {
  store.counters.PropertySection = Code(kind);
  store.counters.PropertyContinuationCounters.fill(0);
  store.counters.skipping_surplus_set = false;
}

void ReadPropertyInputLines(const PropertyLineContext& context, PropertyLineMode mode, const InputLine& line) {
  if (!IsPropertyLine(line.number)) return;
  if (mode != PropertyLineMode::kChange) return StoreLine(context, mode, line, 0);
  if (line.letter() != 'C') return StorePropertyChangeLine(context, line);

  InputLine whole_line = line;
  whole_line.text(4 + line.shift()) = ' ';
  StoreLine(context, mode, whole_line, std::abs(context.store.counters.PropertySection));
}

void ReadBankPropertyLine(const PropertyLineContext& context, Int set, std::string_view text) {
  const InputLine line = SplitInputLine(text, kFreeFormat);
  if (IsPropertyLine(line.number)) StoreLine(context, PropertyLineMode::kStore, line, set);
}

}  // namespace plate
