#pragma once

#include <array>

#include "base/array.h"
#include "base/fixed_text.h"
#include "base/numeric.h"
#include "data/input/input_texts.h"
#include "data/unit_table.h"

namespace plate {

/// Items in one row of an input line.
inline constexpr Int kItemsPerRow = 6;

/// What the check of an input value found.
enum class InputItemStatus : Int {
  kNotChecked = 0,
  kOptionalNotGiven = 1,
  kRealDefaultUsed = 2,
  kIntegerDefaultUsed = 3,
  kAccepted = 4,
  kInWarningBand = 5,
  kRejected = 6,  ///< Outside the error band, or not an allowed code.
  kOmissionWarned = 7,
  kRequiredNotGiven = 9,
  kKept = 10,  ///< Stays in place of kAccepted.
};

/// One input value, in the unit system of its block, with its status.
struct InputItem {
  double value = kNotGiven;
  InputItemStatus status = InputItemStatus::kNotChecked;
};

/// One row of an input line.
using InputRow = Array<InputItem, kItemsPerRow>;

/// The address of an input value.
struct InputPlace {
  /// Input line number.
  Int line = 0;
  /// Item on the line, from 1; on lines 203 and 710 the items above 6 continue on the following rows.
  Int item = 1;
  /// PROC and PERF lines: area 1 or 2. Lines 111, 112, 121 and 131: 2 selects the second row. Otherwise 0 or 1.
  Int stream = 0;
};

/// Item of line 710 that holds column 1 (Re), 2 (friction factor) or 3 (Colburn factor) of a performance point.
constexpr Int PerformancePointItem(Int point, Int column) { return (point - 1) * kItemsPerRow + column; }

/// A group of input lines that is stored together. The kinds named after their lines have a line list but hold no
/// values.
enum class InputBlockKind : Int {
  kOpts = 1,
  kGeom = 2,
  kNozzle = 3,
  kLine147 = 4,
  kLines150To151 = 5,
  kProc = 6,
  kLines502To504 = 7,
  kPerf = 8,
  kProcApplication = 16,
};

/// The unit system of each input block.
struct BlockUnitSystems {
  UnitSystemCode opts = UnitSystemCode::kSi;
  UnitSystemCode geom = UnitSystemCode::kSi;  ///< Also of the nozzle lines.
  UnitSystemCode proc = UnitSystemCode::kSi;  ///< Of both streams, with their application lines.
  UnitSystemCode perf = UnitSystemCode::kSi;  ///< Of both sides.
  /// Set aside for the second side's PERF block, whose values go by `perf`; nothing reads it.
  UnitSystemCode perf_side_two = UnitSystemCode::kSi;
};

/// The whole numeric input of a case, each value with its status (the GivenFlags that a check returns to the host).
/// An address that does not exist throws std::out_of_range.
struct InputValues {
  /// Nothing is given but the correlation version, the hot side and the symmetry of the plate.
  InputValues();

  /// The value and the status at a place.
  InputItem& At(const InputPlace& place);
  const InputItem& At(const InputPlace& place) const;

  /// The row that holds a place.
  InputRow& RowOf(const InputPlace& place);
  const InputRow& RowOf(const InputPlace& place) const;

  /// Row `slot` of a block; the stream counts only for PROC and PERF blocks.
  InputRow& RowAt(InputBlockKind kind, Int slot, Int stream = 1);
  const InputRow& RowAt(InputBlockKind kind, Int slot, Int stream = 1) const;

  /// The unit system that the values of a block are in.
  UnitSystemCode UnitsOf(InputBlockKind kind) const;

  /// Lines 010, 011, 020, 021.
  Array<InputRow, 4> opts{};
  /// Lines 102, 103, 104, 105, 111 twice, 112 twice.
  Array<InputRow, 8> geom{};
  /// By (area, row): lines 202, 203 four times, 204 to 208.
  Array<InputRow, 2, 10> proc{};
  /// By (area, row): lines 213 to 220.
  Array<InputRow, 2, 8> application{};
  /// By (plate side, row): lines 702, 703, then 710 for each of 16 points.
  Array<InputRow, 2, 18> perf{};
  /// Lines 121, 122 (inlet and outlet of side 1), 131, 132 (of side 2).
  Array<InputRow, 4> nozzles{};
  /// The unit system of each block.
  BlockUnitSystems units;
};

/// The block that holds an input line; throws std::out_of_range for a line without a row.
InputBlockKind BlockOfInputLine(Int line);

/// The first slot of a block's line list that holds the line; 1 when none does.
Int FindInputLineSlot(InputBlockKind kind, Int line);

/// The number of the line at slot `slot` of a block's line list; 1 for a kind without a list. A slot beyond the list
/// throws std::out_of_range.
Int InputLineAtSlot(InputBlockKind kind, Int slot);

/// Resets the values, the statuses, the unit systems and the texts of the input.
void InitialiseInputBlock(InputValues& values, InputTexts& texts);

/// Echo tags of a row: blank for a given value, else "U   " or, where its default is not 0, "D=" and the default.
Array<FixedText<4>, kItemsPerRow> BuildValueStatusTags(const InputRow& row,
                                                       const std::array<Int, kItemsPerRow>& defaults = {});

}  // namespace plate
