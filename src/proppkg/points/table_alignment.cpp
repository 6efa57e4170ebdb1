#include "proppkg/points/table_alignment.h"

#include <algorithm>

#include "data/input/property_lines.h"

namespace plate {
namespace {

using namespace property_line;

using ColumnMap = Array<Int, kMaxTablePoints>;

/// The lines of a property table.
struct TableLines {
  Int temperature;
  Int density;
  Int specific_heat;
  Int last;
};

constexpr TableLines kLiquidLines = {kLiquidTemperature, kLiquidDensity, kLiquidSpecificHeat, kSurfaceTension};
constexpr TableLines kVapourLines = {kVapourTemperature, kVapourDensity, kVapourSpecificHeat, kCompressibility};

/// The first of the ascending curve columns from `start` on that has the temperature, or 0. Of the two ends of an
/// isothermal phase change, each phase takes its own. Once points have been dropped, the curve's points no longer stand
/// in its first columns, so only the columns still in use are searched: a table point could otherwise land in the
/// column of a dropped point, or miss its own beyond the point count.
Int FindCurveColumn(const StreamDataSetInput& input, PhaseGroup group, Row<const Int> columns, Int start,
                    double temperature) {
  const auto matches = [&](Int i) { return IsSameTemperature(input.PointRow(kTemperature)(columns(i)), temperature); };
  for (Int i = 1; i <= columns.size(); ++i) {
    if (columns(i) < start || !matches(i)) continue;
    if (i == columns.size() || !matches(i + 1)) return columns(i);
    const double rise = input.PointRow(kQuality)(columns(i + 1)) - input.PointRow(kQuality)(columns(i));
    return columns((group == PhaseGroup::kLiquid ? rise < 0.0 : rise > 0.0) ? i + 1 : i);
  }
  return 0;
}

/// Moves all values at once; a column with a target of 0 stays unless another takes its place.
void MoveColumns(TableRow& row, const ColumnMap& target) {
  const TableRow before = row;
  for (Int column = 1; column <= row.size(); ++column) {
    if (target(column) != 0) row(column) = kNotGiven;
  }
  for (Int column = 1; column <= row.size(); ++column) {
    if (target(column) != 0) row(target(column)) = before(column);
  }
}

}  // namespace

void CompareItemTemperatureLists(StreamDataSetInput& input, PhaseGroup group, Int table_columns,
                                 Row<const Int> curve_columns) {
  const TableLines lines = group == PhaseGroup::kLiquid ? kLiquidLines : kVapourLines;
  TableRow& temperature = input.PointRow(lines.temperature);
  if (std::equal(temperature.begin(), temperature.begin() + table_columns, input.PointRow(kTemperature).begin(),
                 [](double table, double curve) { return std::abs(table - curve) <= 0.001; })) {
    return;
  }

  ColumnMap ascending;
  const Row<Int> candidates = Row(ascending).First(curve_columns.size());
  std::ranges::partial_sort_copy(curve_columns, candidates);

  ColumnMap target;
  Int start = 1;
  for (Int column = 1; column <= table_columns; ++column) {
    if (!IsValueGiven(input.PointRow(lines.density)(column)) &&
        !IsValueGiven(input.PointRow(lines.specific_heat)(column))) {
      continue;
    }
    target(column) = FindCurveColumn(input, group, candidates, start, temperature(column));
    if (target(column) != 0 && target(column) != column) start = target(column) + 1;
  }
  for (Int line = lines.density; line <= lines.last; ++line) MoveColumns(input.PointRow(line), target);
  temperature = input.PointRow(kTemperature);
}

void CompareItemTemperatureListsAlt(StreamDataSetInput& input, PhaseGroup group, Int table_columns, Int curve_points) {
  constexpr double kShiftMatch = 0.01;  // K.
  const TableLines lines = group == PhaseGroup::kLiquid ? kLiquidLines : kVapourLines;
  const TableRow& curve = input.PointRow(kTemperature);
  const TableRow& table = input.PointRow(lines.temperature);
  for (Int shift = 0; shift <= curve_points - table_columns; ++shift) {
    bool fits = true;
    for (Int column = 1; column <= table_columns && fits; ++column) {
      fits = std::abs(table(column) - curve(column + shift)) <= kShiftMatch;
    }
    if (!fits) continue;
    if (shift == 0) return;
    for (Int line = lines.temperature; line <= lines.last; ++line) {
      TableRow& row = input.PointRow(line);
      for (Int column = table_columns; column >= 1; --column) row(column + shift) = row(column);
      std::fill_n(row.begin(), shift, kNotGiven);
    }
    return;
  }
}

}  // namespace plate
