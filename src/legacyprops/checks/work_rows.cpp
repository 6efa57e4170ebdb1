#include "legacyprops/checks/work_rows.h"

#include <algorithm>
#include <cmath>

#include "data/input/property_lines.h"
#include "data/properties/phase_properties.h"

namespace plate {
namespace {

using namespace property_line;

constexpr double kSameTemperature = 0.001;  // In the degrees of the set.
constexpr double kSameQuality = 0.0001;
constexpr double kNoPointYet = 1e20;  // The last curve point before any is taken.

/// The rows of a phase table, the temperature first.
template <typename Table>
using RowOrder = Row<TableRow Table::*const>;

bool AnyGiven(const TableRow& row) { return std::any_of(row.begin(), row.end(), IsValueGiven); }

/// A set that describes only its second liquid has that as its liquid.
void TakeSecondLiquidIfOnlyOne(const StreamDataSetInput& input, DataSetTables& set) {
  const RowOrder<LiquidRows> rows = kLiquidRowOrder;
  const auto second_liquid = [&](Int row) -> const TableRow& {
    return input.PointRow(kSecondLiquidTemperature + row - 1);
  };
  LiquidRows& liquid = set.LiquidPropertyTable;
  bool has_second = false;
  for (Int row = 2; row <= rows.size(); ++row) {
    if (AnyGiven(liquid.*rows(row))) return;
    has_second |= AnyGiven(second_liquid(row));
  }
  if (!has_second) return;
  for (Int point = 1; point <= kMaxTablePoints; ++point) {
    if (!(set.ThxTable.quality(point) < kVapourQualityLimit)) continue;
    liquid.temperature(point) = set.ThxTable.temperature(point);
    for (Int row = 2; row <= rows.size(); ++row) (liquid.*rows(row))(point) = second_liquid(row)(point);
  }
}

/// Returns whether a point with properties was dropped.
template <typename Table>
bool CompactPhaseTable(const Table& given, RowOrder<Table> rows, Table& work, TakenPoints& taken) {
  const RowOrder<Table> properties = rows.Slice(2, rows.size());
  bool dropped = false;
  double last_temperature = -1000.0;
  for (Int column = 1; column <= kMaxTablePoints; ++column) {
    const auto has_value = [&](const auto row) { return IsValueGiven((given.*row)(column)); };
    if (std::none_of(properties.begin(), properties.end(), has_value)) continue;
    // Only a temperature that lies clearly apart from the last one starts a point; one that is not a number lies
    // apart from none and is dropped, so that it cannot open the way to repeated temperatures after it.
    if (!(std::abs(given.temperature(column) - last_temperature) >= kSameTemperature)) {
      dropped = true;
      continue;
    }
    last_temperature = given.temperature(column);
    const Int point = ++taken.count;
    taken.column(point) = column;
    for (const auto row : rows) {
      (work.*row)(point) = has_value(row) || point == 1 ? (given.*row)(column) : (work.*row)(point - 1);
    }
  }
  for (const auto row : properties) {
    for (Int point = taken.count - 1; point >= 1; --point) {
      if (!IsValueGiven((work.*row)(point))) (work.*row)(point) = (work.*row)(point + 1);
    }
  }
  return dropped;
}

/// The least difference between the enthalpies of two points that are both kept.
double EnthalpyStep(const ThxRows& curve, UnitSystemCode units) {
  double lowest = 1e20;
  double highest = -1e20;
  for (const double enthalpy : Row(curve.enthalpy).First(kMaxTablePoints)) {
    if (!IsValueGiven(enthalpy)) continue;
    lowest = std::min(lowest, enthalpy);
    highest = std::max(highest, enthalpy);
  }
  return std::max(1.0, 1e-5 * (highest - lowest)) / UnitFactor(units, Quantity::kSpecificEnthalpy);
}

void CompactCurve(const ThxRows& given, double enthalpy_step, ThxRows& work, TakenPoints& taken) {
  for (Int column = 1; column <= kMaxTablePoints; ++column) {
    if (!IsValueGiven(given.temperature(column)) || !IsValueGiven(given.enthalpy(column))) continue;
    // Before the first point the last point lies far beyond any given value. An enthalpy that is not a number
    // never differs from the last one by the step, so its point is dropped.
    const auto change = [&](CurveRow ThxRows::*row) {
      return std::abs((given.*row)(column) - (taken.count > 0 ? (work.*row)(taken.count) : kNoPointYet));
    };
    if (!(change(&ThxRows::enthalpy) >= enthalpy_step) ||
        (change(&ThxRows::temperature) < kSameTemperature && change(&ThxRows::quality) < kSameQuality)) {
      continue;
    }
    taken.column(++taken.count) = column;
    for (const auto row : kThxRowOrder) (work.*row)(taken.count) = (given.*row)(column);
  }
}

}  // namespace

// The phase data of a point stand in the column from which the point was taken, so that the points that the
// compaction dropped take their phase data with them. Beyond the curve the points are those of a second liquid given
// with the liquid table, whose data stand in the liquid point's column; a column is never read twice.
Int OldStreamWorkRows::PhaseDataColumn(Int point) const {
  if (point <= curve_points.count) return curve_points.column(point);
  const Int next_free = point == 1 ? 1 : PhaseDataColumn(point - 1) + 1;
  return point <= liquid_points.count ? std::max(liquid_points.column(point), next_free) : next_free;
}

double OldStreamWorkRows::PhaseData(const StreamDataSetInput& input, Int line, Int point) const {
  const Int column = PhaseDataColumn(point);
  return column <= kMaxTablePoints ? input.PointRow(line)(column) : kNotGiven;
}

OldStreamWorkRows CompactInputPoints(const StreamDataSetInput& input, DataSetTables& set) {
  OldStreamWorkRows work;
  TakeSecondLiquidIfOnlyOne(input, set);
  const bool liquid_dropped =
      CompactPhaseTable<LiquidRows>(set.LiquidPropertyTable, kLiquidRowOrder, work.liquid, work.liquid_points);
  const bool vapour_dropped =
      CompactPhaseTable<VapourRows>(set.VapourPropertyTable, kVapourRowOrder, work.vapour, work.vapour_points);
  CompactCurve(set.ThxTable, EnthalpyStep(set.ThxTable, input.DataSetUnitSystem), work.curve, work.curve_points);
  for (Int point = 1; point <= work.liquid_points.count; ++point) {
    work.power_law.consistency(point) = input.PointRow(kConsistency)(work.liquid_points.column(point));
    work.power_law.flow_index(point) = input.PointRow(kFlowIndex)(work.liquid_points.column(point));
  }
  work.points_dropped = liquid_dropped || vapour_dropped || set.TwoPhaseRange.count != work.curve_points.count;

  set.LiquidPropertyTable = {};
  set.VapourPropertyTable = {};
  set.LiquidPointCount = work.liquid_points.count;
  set.VapourPointCount = work.vapour_points.count;
  set.TwoPhaseRange.count = work.curve_points.count;
  return work;
}

}  // namespace plate
