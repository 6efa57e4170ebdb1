#include "proppkg/points/temperature_points.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/sort.h"
#include "data/input/property_lines.h"
#include "proppkg/points/table_alignment.h"

namespace plate {
namespace {

using namespace property_line;

constexpr double kQualityTolerance = 1e-6;
constexpr double kDistinctTemperature = 9e-5;  // K.
constexpr double kGlideTemperature = 0.0009;   // K.
constexpr double kGlideMolecularWeight = 0.0009;
constexpr double kLeastSecondLiquid = 1e-4;
constexpr double kUnusable = 1e20;  // The sort key that sends a point to the end.

bool IsLiquid(double quality) { return quality < kQualityTolerance; }
bool IsVapour(double quality) { return quality > 1.0 - kQualityTolerance; }
bool IsInsideTwoPhase(double quality) { return quality >= kQualityTolerance && quality <= 1.0 - kQualityTolerance; }

Int LastGiven(const TableRow& row) {
  Int column = row.size();
  while (column > 0 && !IsValueGiven(row(column))) --column;
  return column;
}

/// What the columns of a set hold. The counts are those of the last column that gives the quantity.
struct ColumnSurvey {
  Int temperatures = 0;
  Int enthalpies = 0;  ///< Together with a temperature.
  Int liquid_temperatures = 0;
  Int liquid_densities = 0;
  Int vapour_temperatures = 0;
  Int vapour_densities = 0;
  std::optional<PhaseState> phase;  ///< None without any quality.
  bool second_liquid = false;
};

std::optional<PhaseState> PhaseOfQualities(const TableRow& qualities) {
  if (LastGiven(qualities) == 0) return std::nullopt;
  double lowest = 1.0;
  double highest = 0.0;
  for (const double quality : qualities) {
    if (!IsValueGiven(quality)) continue;
    lowest = std::min(lowest, quality);
    highest = std::max(highest, quality);
  }
  if (IsLiquid(highest)) return PhaseState::kLiquid;
  return IsVapour(lowest) ? PhaseState::kVapour : PhaseState::kTwoPhase;
}

ColumnSurvey SurveyColumns(const StreamDataSetInput& input, const TableRow& enthalpy) {
  ColumnSurvey survey;
  survey.temperatures = LastGiven(input.PointRow(kTemperature));
  for (Int column = 1; column <= survey.temperatures; ++column) {
    if (IsValueGiven(input.PointRow(kTemperature)(column)) && IsValueGiven(enthalpy(column)))
      survey.enthalpies = column;
  }
  survey.liquid_temperatures = LastGiven(input.PointRow(kLiquidTemperature));
  survey.liquid_densities = LastGiven(input.PointRow(kLiquidDensity));
  survey.vapour_temperatures = LastGiven(input.PointRow(kVapourTemperature));
  survey.vapour_densities = LastGiven(input.PointRow(kVapourDensity));
  survey.phase = PhaseOfQualities(input.PointRow(kQuality));
  survey.second_liquid = std::ranges::any_of(input.PointRow(kSecondLiquidFraction), [](double fraction) {
    return IsValueGiven(fraction) && fraction >= kLeastSecondLiquid;
  });
  return survey;
}

void CopyPropertyTables(const StreamDataSetInput& from, Int columns, StreamDataSetInput& to) {
  for (const IndexRange lines :
       {IndexRange{kLiquidTemperature, kSurfaceTension}, IndexRange{kVapourTemperature, kVapourConductivity}}) {
    for (Int line = lines.first; line <= lines.last; ++line) {
      std::copy_n(from.PointRow(line).begin(), columns, to.PointRow(line).begin());
    }
  }
}

/// A set with the table of one phase only is of that phase, and may take its curve's temperatures from the table.
void MakeSinglePhase(PhaseState phase, StreamDataSetInput& input, ColumnSurvey& survey) {
  survey.phase = phase;
  if (survey.temperatures > 0) return;
  const bool liquid = phase == PhaseState::kLiquid;
  survey.temperatures = liquid ? survey.liquid_densities : survey.vapour_densities;
  for (Int column = 1; column <= survey.temperatures; ++column) {
    input.PointRow(kTemperature)(column) = input.PointRow(liquid ? kLiquidTemperature : kVapourTemperature)(column);
    input.PointRow(kQuality)(column) = liquid ? 0.0 : 1.0;
  }
}

void CompleteFromTables(PropertyInputStore& store, const StreamLevel& place, ColumnSurvey& survey) {
  StreamDataSetInput& input = store.stream_sets(place.set);
  if (survey.liquid_densities == 0 && survey.vapour_densities == 0 && survey.enthalpies > 0) {
    if (place.level > 1) CopyPropertyTables(store.stream_sets(place.set - 1), survey.enthalpies, input);
  } else if (survey.vapour_densities == 0) {
    MakeSinglePhase(PhaseState::kLiquid, input, survey);
  } else if (survey.liquid_densities == 0 && !survey.second_liquid) {
    MakeSinglePhase(PhaseState::kVapour, input, survey);
  }
}

/// The columns of a set in the order of a key, with the dropped ones at the end.
class ColumnOrder {
 public:
  /// `key_of` gives the key of a column, or none for an unusable one.
  template <typename KeyOf>
  ColumnOrder(Int columns, KeyOf key_of) : columns_(columns) {
    for (Int column = 1; column <= columns; ++column) {
      column_(column) = column;
      if (const std::optional<double> key = key_of(column)) {
        key_(column) = *key;
      } else {
        Drop(column);
      }
    }
    Sort();
  }

  /// The point keeps its place until the next sort.
  void Drop(Int point) {
    key_(point) = kUnusable;
    ++dropped_;
  }

  void Sort() {
    Array<Int, kMaxTablePoints> positions;
    if (SortWithPositions(key_, columns_, positions)) MoveToPositions(column_, Row(positions).First(columns_));
  }

  /// An input row by point.
  TableRow Gather(const TableRow& row) const {
    TableRow gathered = Filled(kNotGiven);
    for (Int point = 1; point <= columns_; ++point) gathered(point) = row(column_(point));
    return gathered;
  }

  double key(Int point) const { return key_(point); }
  Int column(Int point) const { return column_(point); }
  Row<const Int> kept_columns() const { return Row(column_).First(kept()); }
  Int columns() const { return columns_; }
  Int kept() const { return columns_ - dropped_; }

 private:
  TableRow key_;
  Array<Int, kMaxTablePoints> column_;
  Int columns_;
  Int dropped_ = 0;
};

/// Whether the two-phase range is that of a mixture, whose temperature or phase compositions change through it.
bool HasGlide(const StreamDataSetInput& input, const ColumnOrder& order) {
  const TableRow temperature = order.Gather(input.PointRow(kTemperature));
  for (Int point = 2; point < order.columns(); ++point) {
    const Int column = order.column(point);
    if (!IsInsideTwoPhase(input.PointRow(kQuality)(column))) continue;
    const double liquid_weight = input.PointRow(kLiquidMolecularWeight)(column);
    const double vapour_weight = input.PointRow(kVapourMolecularWeight)(column);
    if (IsValueGiven(liquid_weight) && IsValueGiven(vapour_weight)) {
      if (std::abs(liquid_weight - vapour_weight) > kGlideMolecularWeight) return true;
      continue;
    }
    const double rise = temperature(point) - temperature(point - 1);
    const double slope = rise / (order.key(point) - order.key(point - 1) + 1e-6);
    if (slope > 0.0 && slope < 1e6 && std::abs(rise) > kGlideTemperature) return true;
  }
  return false;
}

/// A pure fluid needs only the two ends of its phase change.
bool IsRedundantInPureFluid(const TableRow& temperature, const TableRow& quality, Int point) {
  const auto near = [&](Int other) { return std::abs(temperature(point) - temperature(other)) < kGlideTemperature; };
  return IsInsideTwoPhase(quality(point)) || (IsLiquid(quality(point)) && near(1)) ||
         (IsVapour(quality(point)) && near(point + 1));
}

void DropRedundantPoints(const StreamDataSetInput& input, bool pure_fluid, ColumnOrder& order) {
  const TableRow temperature = order.Gather(input.PointRow(kTemperature));
  const TableRow quality = order.Gather(input.PointRow(kQuality));
  const Int last = order.kept();
  double last_kept = temperature(1);
  for (Int point = 2; point < last; ++point) {
    const bool distinct = std::abs(temperature(point) - last_kept) >= kDistinctTemperature &&
                          std::abs(temperature(point) - temperature(point + 1)) >= kDistinctTemperature;
    const bool keep = pure_fluid ? !IsRedundantInPureFluid(temperature, quality, point)
                                 : distinct || IsQualityStepAtPhaseBoundary(point, quality, kQualityTolerance);
    if (keep) {
      last_kept = temperature(point);
    } else {
      order.Drop(point);
    }
  }
  order.Sort();
}

ColumnOrder OrderByEnthalpy(const StreamDataSetInput& input, const TableRow& enthalpy, const ColumnSurvey& survey,
                            HeatLoadMode mode) {
  const TableRow& temperature = input.PointRow(kTemperature);
  const Int columns = survey.temperatures;
  // A heat load may count the heat removed, and then falls as the temperature rises.
  const double warming = temperature(columns) - temperature(1);
  const double rise = enthalpy(columns) - enthalpy(1);
  const bool reversed = mode != HeatLoadMode::kEnthalpies && survey.enthalpies > 0 &&
                        ((warming > 0.0 && rise < 0.0) || (warming < 0.0 && rise > 0.0));
  ColumnOrder order(columns, [&](Int column) -> std::optional<double> {
    if (!IsValueGiven(temperature(column)) || !IsValueGiven(enthalpy(column))) return std::nullopt;
    return reversed ? -enthalpy(column) : enthalpy(column);
  });
  DropRedundantPoints(input, survey.phase == PhaseState::kTwoPhase && !HasGlide(input, order), order);
  return order;
}

ColumnOrder OrderByTemperature(const TableRow& temperature, Int columns) {
  ColumnOrder order(columns, [&](Int column) -> std::optional<double> {
    // Only a temperature that was given can be repeated: an empty column read as 0 would drop a point at 0 deg C
    // that follows it, and with it a valid measurement.
    const bool repeated = column > 1 && IsValueGiven(temperature(column - 1)) &&
                          IsSameTemperature(temperature(column), temperature(column - 1));
    if (!IsValueGiven(temperature(column)) || repeated) return std::nullopt;
    return temperature(column);
  });
  const Int usable = order.kept();
  double last_kept = order.key(1);
  for (Int point = 2; point <= usable; ++point) {
    if (IsSameTemperature(order.key(point), last_kept)) {
      order.Drop(point);
    } else {
      last_kept = order.key(point);
    }
  }
  order.Sort();
  return order;
}

/// The phase groups and phase boundaries of the ordered points.
struct PointGroups {
  PerPhase<Int> first;
  PerPhase<Int> last;
  Int bubble = 0;
  Int dew = 0;
};

bool StepsFromPrevious(const TableRow& temperature, Int point) {
  return std::abs(temperature(point) - (point > 1 ? temperature(point - 1) : -1.0)) > kDistinctTemperature;
}

/// A group does not end on a repeated temperature, which its property table could not hold.
void AssignGroups(const StreamDataSetInput& input, const ColumnOrder& order, bool second_liquid, PointGroups& groups) {
  const TableRow temperature = order.Gather(input.PointRow(kTemperature));
  for (Int point = 1; point <= order.kept(); ++point) {
    PerPhase<double> share;
    share.vapour = input.PointRow(kQuality)(order.column(point));
    share.second_liquid = second_liquid ? input.PointRow(kSecondLiquidFraction)(order.column(point)) : 0.0;
    share.liquid = 1.0 - share.second_liquid - share.vapour;
    for (const PhaseGroup group : kPhaseGroups) {
      if (!(share(group) > kQualityTolerance)) continue;
      if (groups.first(group) == 0) groups.first(group) = groups.last(group) = point;
      if (StepsFromPrevious(temperature, point)) groups.last(group) = point;
    }
  }
}

/// The incipient phase belongs to a boundary point, unless the phase change next to it is isothermal.
void FindPhaseBoundaries(StreamDataSetInput& input, const ColumnOrder& order, PointGroups& groups) {
  const TableRow temperature = order.Gather(input.PointRow(kTemperature));
  const auto default_quality = [&](Int point, double quality) {
    double& given = input.PointRow(kQuality)(order.column(point));
    if (!IsValueGiven(given)) given = quality;
  };

  const Int first_mixed = std::max(groups.first.vapour, groups.first.liquid);
  if (first_mixed > 1) {
    groups.bubble = first_mixed - 1;
    default_quality(groups.bubble, 0.0);
    // A vapour group that is absent, or that starts at the first point already, has no point before it to take.
    if (StepsFromPrevious(temperature, first_mixed) && groups.first.vapour > 1) --groups.first.vapour;
  }

  Int last_wet = std::max(groups.last.liquid, groups.last.second_liquid);
  if (groups.last.vapour != 0) last_wet = std::min(last_wet, groups.last.vapour);
  // Without a liquid point there is no last one to compare the dew point with, and none is set.
  if (last_wet > 0 && last_wet < order.kept()) {
    groups.dew = last_wet + 1;
    default_quality(groups.dew, 1.0);
    for (const PhaseGroup group : kPhaseGroups) {
      if (groups.last(group) == last_wet && StepsFromPrevious(temperature, groups.dew)) groups.last(group) = groups.dew;
    }
  }
}

PointGroups GroupPoints(StreamDataSetInput& input, const ColumnSurvey& survey, const ColumnOrder& order) {
  PointGroups groups;
  if (survey.phase == PhaseState::kVapour || (survey.phase == PhaseState::kLiquid && !survey.second_liquid)) {
    const PhaseGroup group = survey.phase == PhaseState::kVapour ? PhaseGroup::kVapour : PhaseGroup::kLiquid;
    groups.first(group) = 1;
    groups.last(group) = order.kept();
  } else {
    AssignGroups(input, order, survey.second_liquid, groups);
    FindPhaseBoundaries(input, order, groups);
  }
  return groups;
}

/// The points that made a set two-phase may since have been dropped.
bool SpansPhaseChange(const PointGroups& groups, Int points) {
  return points >= 2 && groups.last.liquid > 0 && groups.last.vapour > 0 &&
         (groups.dew == 0 || groups.dew > groups.bubble);
}

void StorePoints(const ColumnSurvey& survey, const ColumnOrder& order, const PointGroups& groups, StoredDataSet& set) {
  set.SetPhaseState = *survey.phase;
  set.SetPointCount = order.kept();
  set.SetEnthalpyPointCount = survey.enthalpies > 0 ? order.kept() : 0;
  std::ranges::copy(order.kept_columns(), set.PointSourceColumn.begin());
  set.PhaseGroupFirst = groups.first;
  set.PhaseGroupLast = groups.last;
  set.SetHasSecondLiquid = set.Has(PhaseGroup::kSecondLiquid);
  set.SetBubblePoint = groups.bubble;
  set.SetDewPoint = groups.dew;
  set.SetBoundaryFlags = {groups.bubble > 0, groups.dew > 0};
  for (const PhaseGroup group : kPhaseGroups) {
    for (Int point = std::max<Int>(groups.first(group), 1); point <= groups.last(group); ++point) {
      set.PhaseGroupPoints(group)(point) = point;
    }
  }
}

}  // namespace

void MergeDataSetTemperaturePoints(const PackageContext& package, const StreamLevel& place) {
  StreamDataSetInput& input = package.input.stream_sets(place.set);
  StoredDataSet& set = package.store.set(place.set);
  const HeatLoadMode mode = package.store.stream(place.stream).StreamHeatLoadMode;
  const TableRow& enthalpy = input.PointRow(mode == HeatLoadMode::kHeatLoadsOnLine310 ? kHeatLoad : kEnthalpy);

  ColumnSurvey survey = SurveyColumns(input, enthalpy);
  CompleteFromTables(package.input, place, survey);
  if (survey.temperatures == 0 || !survey.phase) return ReportNoPropertyData(package, place.stream);

  const bool two_phase = survey.phase == PhaseState::kTwoPhase;
  const ColumnOrder order = two_phase || survey.enthalpies == survey.temperatures
                                ? OrderByEnthalpy(input, enthalpy, survey, mode)
                                : OrderByTemperature(input.PointRow(kTemperature), survey.temperatures);
  const MessageParameters level = {{place.stream}, {set.SetPressure}, {Quantity::kPressure}};
  if (order.kept() < order.columns()) package.log.Warning(message::kPointsDropped, level);

  const PointGroups groups = GroupPoints(input, survey, order);
  if (two_phase && !SpansPhaseChange(groups, order.kept())) {
    return package.log.Error(message::kTooFewTwoPhasePoints, level);
  }
  // A liquid set without a point of the first liquid, such as one that is second liquid throughout, would leave that
  // liquid's table empty: every look-up of the stream's liquid would come back without values. Such a set is not
  // stored, and the stream is reported as having no property data.
  if (survey.phase == PhaseState::kLiquid && groups.last.liquid == 0) return;
  StorePoints(survey, order, groups, set);

  if (two_phase) {
    CompareItemTemperatureLists(input, PhaseGroup::kLiquid, survey.liquid_temperatures, order.kept_columns());
    CompareItemTemperatureLists(input, PhaseGroup::kVapour, survey.vapour_temperatures, order.kept_columns());
  }
}

bool IsQualityStepAtPhaseBoundary(Int point, Row<const double> quality, double tolerance) {
  if (quality(point) > 1.0 - tolerance && point > 1) return quality(point - 1) < 1.0 - tolerance;
  return quality(point) < tolerance && point < quality.size() && quality(point + 1) > tolerance;
}

}  // namespace plate
