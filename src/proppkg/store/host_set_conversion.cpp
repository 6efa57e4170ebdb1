#include "proppkg/store/host_set_conversion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "base/sort.h"
#include "data/properties/phase_properties.h"
#include "data/properties/property_codes.h"
#include "proppkg/points/table_alignment.h"
#include "services/units.h"

namespace plate {
namespace {

using Column = HostColumn;
using Item = HostHeaderItem;

constexpr double kGasConstant = 8314.51;       // J/(kmol K).
constexpr double kRepeatedTemperature = 1e-4;  // K.
constexpr double kMatchingTemperature = 0.1;   // K.

template <typename Place>
struct WithUnit {
  Place place;
  Quantity quantity;
};

constexpr WithUnit<Item> kHeaderQuantities[] = {
    {Item::kPressure, Quantity::kPressure},
    {Item::kHeatLoadFlow, Quantity::kMassFlow},
    {Item::kLowerTemperature, Quantity::kTemperature},
    {Item::kUpperTemperature, Quantity::kTemperature},
    {Item::kDiffusionCoefficient, Quantity::kDiffusivity},
    {Item::kDiffusionTemperature, Quantity::kTemperature},
};

constexpr WithUnit<Column> kColumnQuantities[] = {
    {Column::kLiquidTemperature, Quantity::kTemperature},
    {Column::kLiquidEnthalpy, Quantity::kSpecificEnthalpy},
    {Column::kLiquidDensity, Quantity::kDensity},
    {Column::kLiquidSpecificHeat, Quantity::kSpecificHeat},
    {Column::kLiquidViscosity, Quantity::kViscosity},
    {Column::kLiquidConductivity, Quantity::kThermalConductivity},
    {Column::kLiquidSurfaceTension, Quantity::kSurfaceTension},
    {Column::kLine317, Quantity::kSpecificEnthalpy},
    {Column::kVapourTemperature, Quantity::kTemperature},
    {Column::kVapourEnthalpy, Quantity::kSpecificEnthalpy},
    {Column::kVapourDensity, Quantity::kDensity},
    {Column::kVapourSpecificHeat, Quantity::kSpecificHeat},
    {Column::kVapourViscosity, Quantity::kViscosity},
    {Column::kVapourConductivity, Quantity::kThermalConductivity},
    {Column::kLine337, Quantity::kDiffusivity},
    {Column::kTemperature, Quantity::kTemperature},
    {Column::kEnthalpy, Quantity::kSpecificEnthalpy},
    {Column::kHeatLoad, Quantity::kHeatLoad},
    {Column::kLine320, Quantity::kPressure},
    {Column::kConsistency, Quantity::kViscosity},
    {Column::kSecondLiquidTemperature, Quantity::kTemperature},
    {Column::kSecondLiquidEnthalpy, Quantity::kSpecificEnthalpy},
    {Column::kSecondLiquidDensity, Quantity::kDensity},
    {Column::kSecondLiquidSpecificHeat, Quantity::kSpecificHeat},
    {Column::kSecondLiquidViscosity, Quantity::kViscosity},
    {Column::kSecondLiquidConductivity, Quantity::kThermalConductivity},
    {Column::kSecondLiquidSurfaceTension, Quantity::kSurfaceTension},
    {Column::kLine347, Quantity::kSpecificEnthalpy},
};

/// The columns that are given at the points of the T-h-x curve, and move with them.
constexpr Column kCurveColumns[] = {Column::kTemperature,
                                    Column::kEnthalpy,
                                    Column::kQuality,
                                    Column::kLiquidEnthalpy,
                                    Column::kVapourEnthalpy,
                                    Column::kLiquidMolecularWeight,
                                    Column::kVapourMolecularWeight,
                                    Column::kHeatLoad,
                                    Column::kConsistency,
                                    Column::kFlowIndex,
                                    Column::kSecondLiquidTemperature,
                                    Column::kSecondLiquidEnthalpy,
                                    Column::kSecondLiquidFraction,
                                    Column::kSecondLiquidDensity,
                                    Column::kSecondLiquidSpecificHeat,
                                    Column::kSecondLiquidViscosity,
                                    Column::kSecondLiquidConductivity,
                                    Column::kSecondLiquidSurfaceTension,
                                    Column::kSecondLiquidMolecularWeight,
                                    Column::kLine347};

// The temperatures come last: the other columns are interpolated along them.
constexpr Column kLiquidColumns[] = {Column::kLiquidDensity,        Column::kLiquidSpecificHeat,
                                     Column::kLiquidViscosity,      Column::kLiquidConductivity,
                                     Column::kLiquidSurfaceTension, Column::kLiquidTemperature};
constexpr Column kVapourColumns[] = {Column::kVapourDensity, Column::kVapourSpecificHeat, Column::kVapourViscosity,
                                     Column::kVapourConductivity, Column::kVapourTemperature};

Int HeaderCode(const HostPropertySet& set, Item item) { return RoundToInt(set.Header(item)); }

/// A flow of 0 counts as none: the heat loads would be divided by it.
bool HasHeatLoads(const HostPropertySet& set) {
  const double flow = set.Header(Item::kHeatLoadFlow);
  return IsValueGiven(flow) && flow != 0.0;
}

void ConvertSetUnits(HostPropertySet& set, UnitSystemCode from, UnitSystemCode to) {
  for (const WithUnit<Item>& item : kHeaderQuantities) {
    set.Header(item.place) = ConvertUnits(item.quantity, from, to, set.Header(item.place));
  }
  for (const WithUnit<Column>& column : kColumnQuantities) {
    const bool heat_loads = column.place == Column::kEnthalpy && HasHeatLoads(set);
    for (double& value : set.Column(column.place)) {
      if (column.place == Column::kVapourDensity && value < 0.0) continue;
      value = ConvertUnits(heat_loads ? Quantity::kHeatLoad : column.quantity, from, to, value);
    }
  }
}

/// The points of a curve that are kept, in their new order.
struct PointOrder {
  Array<Int, kMaxTablePoints> source;
  Int count = 0;
};

/// Gives the points of a single-phase curve the quality of their phase where they have none.
void CompleteQualities(HostPropertySet& set, Int phase) {
  if (phase >= Code(PhaseState::kTwoPhase)) return;
  for (Int point = 1; point <= kMaxTablePoints; ++point) {
    double& quality = set.Column(Column::kQuality)(point);
    if (IsValueGiven(set.Column(Column::kTemperature)(point)) && !IsValueGiven(quality)) quality = Real(phase);
  }
}

/// By rising temperature and, along an isothermal phase change, rising quality.
PointOrder SortCurvePoints(const HostPropertySet& set) {
  constexpr double kQualityWeight = 1e-6;
  constexpr double kBeyondAnyTemperature = 1e6;
  PointOrder order;
  TableRow keys;
  for (Int point = 1; point <= kMaxTablePoints; ++point) {
    const double temperature = set.Column(Column::kTemperature)(point);
    const bool given = IsValueGiven(temperature);
    keys(point) = given ? temperature + kQualityWeight * set.Column(Column::kQuality)(point)
                        : Real(point) + kBeyondAnyTemperature;
    if (given) ++order.count;
  }
  Array<Int, kMaxTablePoints> positions;
  SortWithPositions(keys, kMaxTablePoints, positions);
  for (Int point = 1; point <= kMaxTablePoints; ++point) {
    if (positions(point) <= order.count) order.source(positions(point)) = point;
  }
  return order;
}

/// Of the first run of points at one temperature, only the ends are kept.
void DropRepeatedPoints(const TableRow& temperature, PointOrder& order) {
  for (Int first = 1; first < order.count; ++first) {
    const double run_temperature = temperature(order.source(first));
    Int last = first;
    while (last < order.count &&
           std::abs(temperature(order.source(last + 1)) - run_temperature) <= kRepeatedTemperature) {
      ++last;
    }
    if (last == first) continue;
    const Int dropped = last - first - 1;
    for (Int point = last; point <= order.count; ++point) order.source(point - dropped) = order.source(point);
    order.count -= dropped;
    return;
  }
}

/// The bubble point as `first` and the dew point as `last`. Both are 0 for an isothermal phase change, whose ends
/// share the tables' values at that temperature.
IndexRange FindBubbleAndDewPoints(const HostPropertySet& set, Int count) {
  const TableRow& quality = set.Column(Column::kQuality);
  const TableRow& temperature = set.Column(Column::kTemperature);
  Int bubble = 0;
  Int dew = 0;
  for (Int point = 1; point <= count; ++point) {
    if (quality(point) < kLiquidQualityLimit) bubble = point;
    if (quality(point) > kVapourQualityLimit && dew == 0) dew = point;
  }
  if (bubble > 0 && dew == bubble + 1 && IsSameTemperature(temperature(dew), temperature(bubble))) return {};
  return {bubble, dew};
}

/// The given table point nearest to a temperature; 0 when there is none. Points at the temperature of the point
/// `other` do not count, since nothing can be interpolated between the two.
Int NearestTablePoint(const TableRow& table, double temperature, Int other = 0) {
  Int nearest = 0;
  double least_distance = 100000.0;
  for (Int point = 1; point <= kMaxTablePoints; ++point) {
    if (!IsValueGiven(table(point))) continue;
    if (other != 0 && IsSameTemperature(table(point), table(other))) continue;
    const double distance = std::abs(table(point) - temperature);
    if (distance < least_distance) {
      least_distance = distance;
      nearest = point;
    }
  }
  return nearest;
}

/// Notes the table points for one T-h-x point. False when none of them lies at its temperature.
bool MatchTablePoint(const TableRow& table, double temperature, Int point, PointSources& sources) {
  const Int nearest = NearestTablePoint(table, temperature);
  sources.nearest(point) = nearest;
  if (nearest == 0) return false;
  if (std::abs(table(nearest) - temperature) <= kMatchingTemperature) return true;
  sources.second(point) = NearestTablePoint(table, temperature, nearest);
  return false;
}

/// Moves the liquid and vapour tables to the T-h-x points. False when a value had to be estimated.
bool ResampleTables(HostPropertySet& set, Int count, bool two_phase) {
  const IndexRange boundaries = two_phase ? FindBubbleAndDewPoints(set, count) : IndexRange{};
  PointSources liquid;
  PointSources vapour;
  bool all_matched = true;
  for (Int point = 1; point <= count; ++point) {
    const double temperature = set.Column(Column::kTemperature)(point);
    const double quality = set.Column(Column::kQuality)(point);
    if (quality < kVapourQualityLimit || point == boundaries.last) {
      all_matched &= MatchTablePoint(set.Column(Column::kLiquidTemperature), temperature, point, liquid);
    }
    if (quality > kLiquidQualityLimit || point == boundaries.first) {
      all_matched &= MatchTablePoint(set.Column(Column::kVapourTemperature), temperature, point, vapour);
    }
  }
  for (const Column column : kLiquidColumns) FillMissingTablePoints(set, column, liquid, count);
  for (const Column column : kVapourColumns) FillMissingTablePoints(set, column, vapour, count);
  return all_matched;
}

void AlignSet(HostPropertySet& set, Int stream, Int level, const MessageLog& log) {
  const Int phase = HeaderCode(set, Item::kPhase);
  const bool two_phase = phase == Code(PhaseState::kTwoPhase);
  CompleteQualities(set, phase);
  PointOrder order = SortCurvePoints(set);
  if (!two_phase && order.count == 0) return;

  DropRepeatedPoints(set.Column(Column::kTemperature), order);
  for (const Column column : kCurveColumns)
    FillMissingTablePoints(set, column, {order.source, order.source}, order.count);

  if (!ResampleTables(set, order.count, two_phase)) {
    log.Warning(
        message::kImportedPointsInterpolated,
        {.integers = {stream, level}, .reals = {set.Header(Item::kPressure)}, .quantities = {Quantity::kPressure}});
  }
  if (HeaderCode(set, Item::kDataSource) == Code(DataSource::kZedozi)) {
    log.Note(message::kImportedFromZedozi, {.integers = {stream}});
  }
}

/// The warning for a set whose data do not stand in the deck; nothing for any other.
std::optional<Int> RejectionOf(const HostPropertySet& set) {
  const auto source = static_cast<DataSource>(HeaderCode(set, Item::kDataSource));
  const Int bank_code = HeaderCode(set, Item::kDatabankCode);
  if (source == DataSource::kComponents && (bank_code == 1 || bank_code == 2))
    return message::kImportedBankFluidSkipped;
  if (source == DataSource::kComponents || source == DataSource::kUserBank) return message::kImportedDataSourceSkipped;
  return std::nullopt;
}

void CheckAndAlignSets(HostPropertySets& host, const MessageLog& log) {
  constexpr Int kNoStream = std::numeric_limits<Int>::min();
  Int rejected_stream = kNoStream;
  for (Int index = 1; index <= host.HostSetCount; ++index) {
    HostPropertySet& set = host.sets(index);
    const Int stream = HeaderCode(set, Item::kStream);
    if (stream == rejected_stream) continue;
    rejected_stream = kNoStream;
    if (const std::optional<Int> warning = RejectionOf(set)) {
      log.Warning(*warning, {.integers = {stream}});
      rejected_stream = stream;
      continue;
    }
    const Int first_set = host.HostStreamSetRange.HasIndex(stream) ? host.HostStreamSetRange(stream).first : index;
    AlignSet(set, stream, index - first_set + 1, log);
  }
}

/// Whether the cumulative heat load falls as the stream is heated, judged by the first two points.
bool HeatLoadFallsWithHeating(const HostPropertySet& set) {
  const TableRow& quality = set.Column(Column::kQuality);
  const TableRow& load = set.Column(Column::kEnthalpy);
  const TableRow& temperature = set.Column(Column::kTemperature);
  const bool second_is_further =
      IsSameTemperature(temperature(2), temperature(1)) ? quality(2) >= quality(1) : temperature(2) > temperature(1);
  return second_is_further ? load(2) < load(1) : load(1) < load(2);
}

void ConvertHeatLoadsToEnthalpies(HostPropertySet& set) {
  if (!HasHeatLoads(set)) return;
  const double sign = HeatLoadFallsWithHeating(set) ? -1.0 : 1.0;
  for (Int point = 1; point <= kMaxTablePoints; ++point) {
    double& enthalpy = set.Column(Column::kEnthalpy)(point);
    double& load = set.Column(Column::kHeatLoad)(point);
    load = enthalpy;
    if (!IsValueGiven(load)) continue;
    load *= sign;
    enthalpy = load / set.Header(Item::kHeatLoadFlow);
  }
  set.Header(Item::kHeatLoadFlow) = kNotGiven;
}

void ConvertCompressibilitiesToDensities(HostPropertySet& set) {
  TableRow& density = set.Column(Column::kVapourDensity);
  const double pressure = set.Header(Item::kPressure);
  const auto is_density = [](double value) { return IsValueGiven(value) && !(value < -0.001); };
  if (!IsValueGiven(pressure) || std::any_of(density.begin(), density.end(), is_density)) return;

  for (Int point = 1; point <= kMaxTablePoints; ++point) {
    const double temperature = set.Column(Column::kVapourTemperature)(point);
    double molecular_weight = set.Column(Column::kVapourMolecularWeight)(point);
    if (!IsValueGiven(molecular_weight)) molecular_weight = set.Header(Item::kMolecularWeight);
    if (!IsValueGiven(density(point)) || !IsValueGiven(temperature) || !IsValueGiven(molecular_weight)) continue;
    const double compressibility = -density(point);
    density(point) = pressure * molecular_weight / (compressibility * kGasConstant * temperature);
    set.Column(Column::kCompressibility)(point) = compressibility;
  }
}

Column TemperatureColumnOf(Column column) {
  if (column < Column::kVapourTemperature) return Column::kLiquidTemperature;
  return column < Column::kSecondLiquidTemperature ? Column::kVapourTemperature : Column::kSecondLiquidTemperature;
}

/// Beyond 20 % outside the values `least` and `most`, only a fifth of the excursion is kept, and a value keeps at least
/// a fifth of their magnitude.
// Taken as 0.8 least and 1.2 most, a limit of a negative value would lie inside the two values and clamp a plain
// interpolation. So each limit that would turn inwards is taken by magnitude: both when both values are negative, and
// only the lower one, without the floor, for a pair of mixed sign. Positive pairs keep the limits as they stand.
double DampExtrapolation(double value, double least, double most) {
  if (most < 0.0) return -DampExtrapolation(-value, -most, -least);
  const double low = (least < 0.0 ? 1.2 : 0.8) * least;
  const double high = 1.2 * most;
  if (value > high) return high + 0.2 * (value - high);
  if (!(value < low)) return value;
  const double damped = low - 0.2 * (low - value);
  return least < 0.0 ? damped : std::max(damped, 0.25 * low);
}

}  // namespace

double InterpolateMissingPoint(const HostPropertySet& set, Int point, HostColumn column, Int nearest, Int second) {
  const TableRow& abscissa = set.Column(TemperatureColumnOf(column));
  const double near_value = set.Column(column)(nearest);
  const double far_value = set.Column(column)(second);
  const double span = abscissa(second) - abscissa(nearest);
  // A neighbour without a value would be read as a number; the other point's value stands then, as it does for two
  // points at one temperature, which give no slope.
  if (!IsValueGiven(far_value) || span == 0.0) return near_value;
  if (!IsValueGiven(near_value)) return far_value;

  const double weight = (set.Column(Column::kTemperature)(point) - abscissa(nearest)) / span;
  // It is the specific volume of a gas that is linear in the temperature. A density of 0 has none: its reciprocal
  // would write a NaN or an infinite density into the curve, so that pair is taken linearly.
  const bool reciprocal = column == Column::kVapourDensity && near_value != 0.0 && far_value != 0.0;
  const double value = reciprocal ? 1.0 / (1.0 / near_value + weight * (1.0 / far_value - 1.0 / near_value))
                                  : near_value + weight * (far_value - near_value);
  return DampExtrapolation(value, std::min(near_value, far_value), std::max(near_value, far_value));
}

void FillMissingTablePoints(HostPropertySet& set, HostColumn column, const PointSources& sources, Int count) {
  TableRow filled = Filled(kNotGiven);
  for (Int point = 1; point <= count; ++point) {
    const Int nearest = sources.nearest(point);
    const Int second = sources.second(point);
    if (nearest == 0) continue;
    filled(point) = second == 0 || second == nearest ? set.Column(column)(nearest)
                                                     : InterpolateMissingPoint(set, point, column, nearest, second);
  }
  set.Column(column) = filled;
}

void ConvertAndCheckHostSets(HostPropertySets& host, ConversionDirection direction, UnitSystemCode default_system,
                             const MessageLog& log) {
  const Int warnings_before = log.counts.warnings;
  for (Int index = 1; index <= host.HostSetCount; ++index) {
    HostPropertySet& set = host.sets(index);
    if (direction == ConversionDirection::kFromInternal) {
      if (set.HostSetUnitSystem == UnitSystemCode::kInternal) set.HostSetUnitSystem = default_system;
      ConvertSetUnits(set, UnitSystemCode::kInternal, set.HostSetUnitSystem);
    } else {
      ConvertSetUnits(set, set.HostSetUnitSystem, UnitSystemCode::kInternal);
    }
  }
  CheckAndAlignSets(host, log);
  if (log.counts.warnings == warnings_before) log.Note(message::kImportedSetsAccepted);

  for (Int index = 1; index <= host.HostSetCount; ++index) {
    ConvertHeatLoadsToEnthalpies(host.sets(index));
    ConvertCompressibilitiesToDensities(host.sets(index));
  }
}

}  // namespace plate
