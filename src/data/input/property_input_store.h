#pragma once

#include <vector>

#include "base/array.h"
#include "base/fixed_text.h"
#include "base/numeric.h"
#include "data/properties/property_limits.h"
#include "data/unit_table.h"

namespace plate {

/// Components of a stream set's composition.
inline constexpr Int kMaxInputComponents = 50;
/// Rows that a component set has for its lines 402.
inline constexpr Int kMaxLines402 = 20;
/// Rows of interaction parameters, shared by all component sets.
inline constexpr Int kMaxLine441Rows = 10;

/// How the property tables of a data set were written.
enum class TableLayout : Int {
  kTabular = 0,      ///< One line per point, as on lines 310, 320 and 330 (410, 420 and 430).
  kPerProperty = 1,  ///< One line per property, continued by letters.
};

/// Which non-Newtonian input a stream set holds.
enum class NonNewtonianInput : Int { kNone = 0, kLine305 = 1, kDifferingExponents = 2, kPowerLawLines = 3 };

/// Line 305 as the old input path accepts it; zero on the current path.
struct NonNewtonianReference {
  double ReferenceShearRate = 0.0;     ///< 1/s.
  Array<double, 2> PowerLawExponents;  ///< Lowest and highest flow index.
};

/// Fractions by point, component and phase (1 liquid, 2 vapour, 3 second liquid). Few cases have any, so the table
/// takes no room until it is written.
class PhaseCompositionInput {
 public:
  /// The fraction, or the not-given marker.
  double operator()(Int point, Int component, Int phase) const {
    return table_.empty() ? kNotGiven : table_.front()(point, component, phase);
  }
  /// Stores one fraction.
  void Set(Int point, Int component, Int phase, double fraction) {
    if (table_.empty()) table_.emplace_back(Filled(kNotGiven));
    table_.front()(point, component, phase) = fraction;
  }

 private:
  std::vector<Array<double, kMaxTablePoints, kMaxInputComponents, 3>> table_;
};

/// The input lines of one stream at one pressure level, in the set's own units.
struct StreamDataSetInput {
  FixedText<20> name;             ///< From line 301.
  FixedText<20> bank_entry_name;  ///< Name of the set in the user's data bank.
  FixedText<40> DataSetTitle;     ///< From line 301.
  UnitSystemCode DataSetUnitSystem = UnitSystemCode::kInternal;
  TableLayout DataSetLayout = TableLayout::kPerProperty;
  NonNewtonianInput Line305Flag = NonNewtonianInput::kNone;
  /// Lines 302 to 304, then 24 rows each for the liquid (31x), the T-h-x curve (32x) and the vapour (33x).
  Array<double, 75, kItemsPerInputRow> DataSetRows = Filled(kNotGiven);
  Array<double, kItemsPerInputRow> Line305Items = Filled(kNotGiven);
  NonNewtonianReference non_newtonian_reference;
  /// Row j holds the items or points of line 300 + j.
  Array<double, 49, kMaxTablePoints> PointRows = Filled(kNotGiven);
  /// Per component, six items of line 350 and six of line 351.
  Array<double, kMaxInputComponents, 12> ComponentLines = Filled(kNotGiven);
  Int PhaseComponentLineCount = 0;  ///< Lines 350 read for the set.
  PhaseCompositionInput PhaseCompositions;

  /// The row of `PointRows` of a line from 302 to 349.
  Array<double, kMaxTablePoints>& PointRow(Int line) { return PointRows(line - 300); }
  const Array<double, kMaxTablePoints>& PointRow(Int line) const { return PointRows(line - 300); }

  /// The row of `DataSetRows` of line 302, 303 or 304.
  Array<double, kItemsPerInputRow>& HeaderRow(Int line) { return DataSetRows(line - 301); }
  const Array<double, kItemsPerInputRow>& HeaderRow(Int line) const { return DataSetRows(line - 301); }

  /// The first of the four rows of `DataSetRows` that a line 311-316, 321-326 or 331-336 owns in the per-property
  /// layout.
  static constexpr Int FirstTableRow(Int line) { return 24 * ((line - 310) / 10) + 4 * (line % 10); }

  /// A point (1 to 24) of such a line in `DataSetRows`.
  double& TableValue(Int line, Int point) {
    return DataSetRows(FirstTableRow(line) + (point - 1) / kItemsPerInputRow, (point - 1) % kItemsPerInputRow + 1);
  }
  double TableValue(Int line, Int point) const {
    return DataSetRows(FirstTableRow(line) + (point - 1) / kItemsPerInputRow, (point - 1) % kItemsPerInputRow + 1);
  }

  /// Whether line 305, which describes a non-Newtonian liquid, gives any of its three items.
  bool HasLine305() const {
    return IsValueGiven(Line305Items(1)) || IsValueGiven(Line305Items(2)) || IsValueGiven(Line305Items(3));
  }
};

/// The input lines of one component, in the set's own units.
struct ComponentDataSetInput {
  FixedText<20> name;             ///< From line 401.
  FixedText<20> bank_entry_name;  ///< Name of the component in the data bank that supplied it.
  UnitSystemCode DataSetUnitSystem = UnitSystemCode::kSi;
  TableLayout ComponentTableLayout = TableLayout::kPerProperty;
  /// Twenty lines 402, lines 403 to 405, then 12 rows each for the groups 41x, 42x and 43x.
  Array<double, 59, kItemsPerInputRow> ComponentRows = Filled(kNotGiven);

  /// The first of the two rows that a line 411-416, 421-423 or 431-435 owns in the per-property layout.
  static constexpr Int FirstTableRow(Int line) { return 12 * ((line - 410) / 10) + 2 * (line % 10) + 22; }
};

/// Where the reader of the property lines stands.
struct PropertyInputCounters {
  Int StreamSetCount = 0;     ///< Stream sets opened so far.
  Int ComponentSetCount = 0;  ///< Component sets opened so far.
  Int Line441Count = 0;       ///< Rows of `Line441Rows` in use.
  /// 0: lines go to the current stream set; 1: to the current component set. In a change run, -n selects stream set n,
  /// n component set n and 0 none.
  Int PropertySection = 0;
  /// Rows taken in each of the three table groups, and lines 402, of the current set.
  Array<Int, 4> PropertyContinuationCounters;
  bool skipping_surplus_set = false;  ///< The current set found no room; its lines are dropped.
};

/// The property input of a case, from deck lines 300 to 499 or from the host's curves.
struct PropertyInputStore {
  Array<StreamDataSetInput, kMaxDataSets> stream_sets;
  Array<ComponentDataSetInput, kMaxComponents> component_sets;
  /// Interaction parameters: three pairs of second component and k to a row.
  Array<double, kMaxLine441Rows, kItemsPerInputRow> Line441Rows = Filled(kNotGiven);
  Array<Int, kMaxLine441Rows> ComponentTableRowOwner;  ///< The component set of each of the `Line441Rows`.
  PropertyInputCounters counters;
  Int component_slot_count = 0;  ///< Component sets plus the slots that the old input path adds.
};

}  // namespace plate
