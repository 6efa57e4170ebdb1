#include <cstdlib>
#include <optional>

#include "input/deck/properties/property_lines.h"
#include "services/property_messages.h"

namespace plate {
namespace {

constexpr Int kChangesPerLine = 4;

/// One item to be replaced.
struct Change {
  Int line = 0;
  // Kept unrounded so that a warning can show the number as the deck gave it.
  double item_as_given = 0.0;
  double value = 0.0;

  Int item() const { return RoundToInt(item_as_given); }
};

/// The number that makes a change impossible; nothing when it was made.
using Rejection = std::optional<double>;

/// Where the items of a line lie in its record: they run on from row to row.
struct ItemRun {
  Int first_row = 0;
  Int limit = 0;
};

std::optional<ItemRun> StreamItemRun(Int line) {
  if (line >= 302 && line <= 304) return ItemRun{line - 301, kItemsPerInputRow};
  if (line == 310 || line == 320 || line == 330) {
    return ItemRun{StreamDataSetInput::FirstTableRow(line + 1), kMaxTablePoints * kItemsPerInputRow};
  }
  if ((line >= 311 && line <= 316) || (line >= 321 && line <= 323) || (line >= 331 && line <= 335)) {
    return ItemRun{StreamDataSetInput::FirstTableRow(line), kMaxTablePoints};
  }
  return std::nullopt;
}

std::optional<ItemRun> ComponentItemRun(Int line) {
  if (line == 402) return ItemRun{1, kMaxLines402 * kItemsPerInputRow};
  if (line >= 403 && line <= 405) return ItemRun{kMaxLines402 + line - 402, kItemsPerInputRow};
  if (line == 410 || line == 420 || line == 430) {
    return ItemRun{ComponentDataSetInput::FirstTableRow(line + 1), kMaxComponentPoints * kItemsPerInputRow};
  }
  if ((line >= 411 && line <= 416) || (line >= 421 && line <= 423) || (line >= 431 && line <= 435)) {
    return ItemRun{ComponentDataSetInput::FirstTableRow(line), kMaxComponentPoints};
  }
  return std::nullopt;
}

/// From the first to the last line 441 of a component set; without items when it has none.
ItemRun Line441Run(const PropertyInputStore& store, Int set) {
  ItemRun run;
  for (Int row = 1; row <= store.counters.Line441Count; ++row) {
    if (store.ComponentTableRowOwner(row) != set) continue;
    if (run.first_row == 0) run.first_row = row;
    run.limit = kItemsPerInputRow * (row - run.first_row + 1);
  }
  return run;
}

template <Int Rows>
Rejection StoreItem(const Change& change, const std::optional<ItemRun>& run,
                    Array<double, Rows, kItemsPerInputRow>& record) {
  if (!run) return Real(change.line);
  if (change.item() < 1 || change.item() > run->limit) return change.item_as_given;
  // Items count from 1 and fill six columns to a row: item 8 gives 7 before it, hence the second
  // row of the run and column 2.
  const Int before = change.item() - 1;
  record(run->first_row + before / kItemsPerInputRow, before % kItemsPerInputRow + 1) = change.value;
  return std::nullopt;
}

TableLayout LayoutAfterChange(Int line, Int first_tabular_line) {
  const Int offset = line - first_tabular_line;
  return offset == 0 || offset == 10 || offset == 20 ? TableLayout::kTabular : TableLayout::kPerProperty;
}

Rejection ChangeStreamSet(const Change& change, StreamDataSetInput& set) {
  set.DataSetLayout = LayoutAfterChange(change.line, 310);
  if (change.line != 305) return StoreItem(change, StreamItemRun(change.line), set.DataSetRows);
  if (!set.Line305Items.HasIndex(change.item())) return change.item_as_given;
  set.Line305Items(change.item()) = change.value;
  return std::nullopt;
}

Rejection ChangeComponentSet(const Change& change, PropertyInputStore& store, Int index) {
  ComponentDataSetInput& set = store.component_sets(index);
  set.ComponentTableLayout = LayoutAfterChange(change.line, 410);
  if (change.line == 441) return StoreItem(change, Line441Run(store, index), store.Line441Rows);
  return StoreItem(change, ComponentItemRun(change.line), set.ComponentRows);
}

Rejection ChangeBankUnit(const Change& change, PropertyFileUnits& units) {
  constexpr double kTolerance = 0.01;
  if (change.item() > kItemsPerInputRow) return change.item_as_given;
  // Written as a negated range so that a value that is not a number is refused as well.
  if (!(change.value > Real(units.default_banks.stream_bank_input) - kTolerance &&
        change.value < Real(units.highest_bank_unit) + kTolerance)) {
    return change.value;
  }
  const Int unit = RoundToInt(change.value);
  // Items 3 and 4 take no unit below the default stream output bank; a lower one leaves them as
  // they were, without a rejection.
  const bool is_output_unit = unit >= units.default_banks.stream_bank_output;
  if (change.item() == 1) units.banks.stream_bank_input = unit;
  if (change.item() == 2) units.banks.component_bank_input = unit;
  if (change.item() == 3 && is_output_unit) units.banks.stream_bank_output = unit;
  if (change.item() == 4 && is_output_unit) units.banks.component_bank_output = unit;
  return std::nullopt;
}

Rejection ApplyChange(const PropertyLineContext& context, const Change& change) {
  const Int selection = context.store.counters.PropertySection;
  if (change.line == 300) return ChangeBankUnit(change, context.units);
  if (selection < 0) return ChangeStreamSet(change, context.store.stream_sets(-selection));
  if (selection > 0) return ChangeComponentSet(change, context.store, selection);
  return std::nullopt;
}

void Warn(const PropertyLineContext& context, PropertyWarning warning, Int line, double value) {
  const Int set = std::abs(context.store.counters.PropertySection);
  ReportPropertyMessage(context.printer, warning, {.ref = line, .value = value, .ints = {set}});
}

/// Line 301 or 401 selects a set only at the start of a line.
Rejection SelectSet(const PropertyLineContext& context, const Change& change, Int input_line, bool starts_line) {
  PropertyInputCounters& counters = context.store.counters;
  // Lets the table lines that follow with the letter C count their rows from the start of each
  // group again.
  counters.PropertyContinuationCounters.fill(0);
  if (!starts_line) {
    // Warns here and returns nothing, so that the caller does not report the same change a second
    // time.
    if (counters.PropertySection == 0) return std::nullopt;
    Warn(context,
         counters.PropertySection < 0 ? PropertyWarning::kStreamLineNotRecognised
                                      : PropertyWarning::kComponentLineNotRecognised,
         input_line, Real(change.line));
    return std::nullopt;
  }
  const bool stream = change.line == 301;
  // Item 0 passes and clears the selection.
  if (change.item() > (stream ? kMaxDataSets : kMaxComponents)) return change.item_as_given;
  // A selection opens no set: after a set that found no room, the lines with the letter C are dropped until a line 301
  // or 401 opens one.
  counters.PropertySection = stream ? -change.item() : change.item();
  return std::nullopt;
}

Rejection ApplyChanges(const PropertyLineContext& context, const InputLine& line) {
  for (Int done = 0; done < kChangesPerLine; ++done) {
    // The input line's own number serves the first change, so that one takes values 1 and 2. Later
    // ones take three values each, beginning with their line number: 3 to 5, 6 to 8 and 9 to 11.
    Change change{line.number, line.values(3 * done + 1), line.values(3 * done + 2)};
    if (done > 0) {
      const double next_line = line.values(3 * done);
      if (!IsValueGiven(next_line)) break;
      if (!(next_line >= 299.9 && next_line <= 499.1)) return next_line;
      change.line = RoundToInt(next_line);
    }
    // Checked before item() rounds the number, so that a huge or undefined one never reaches the
    // conversion to an integer.
    if (!(change.item_as_given > -0.1 && change.item_as_given < 10000.0)) return change.item_as_given;
    // A selection ends the line: values after it are not read.
    if (change.line == 301 || change.line == 401) return SelectSet(context, change, line.number, done == 0);
    if (const Rejection rejection = ApplyChange(context, change)) return rejection;
  }
  return std::nullopt;
}

}  // namespace

void StorePropertyChangeLine(const PropertyLineContext& context, const InputLine& line) {
  if (!IsPropertyLine(line.number)) return;
  if (const Rejection rejection = ApplyChanges(context, line)) {
    Warn(context, PropertyWarning::kChangeItemNotRecognised, line.number, *rejection);
  }
}

}  // namespace plate
