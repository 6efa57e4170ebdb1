#include "propgen/completion/curve_ends.h"

#include <cmath>
#include <optional>

#include "data/properties/phase_properties.h"

namespace plate {
namespace {

constexpr double kIsothermalStep = 0.01;  // K

/// A bubble or dew point, with the slopes of the interval that leads to it.
struct EndPoint {
  double temperature;
  double enthalpy;
  CurveSlopes slopes;
};

/// The trend of a curve's slopes at its end point, continued into the interval beyond it.
struct EndTrend {
  CurveSlopes at_end;
  CurveSlopes interval;

  /// For a phase change that is all but isothermal.
  CurveSlopes Plain() const { return {2.0 * at_end.dT_dh - interval.dT_dh, 2.0 * at_end.dx_dh - interval.dx_dh}; }

  double dT_dx() const { return KeptRising(at_end.dT_dh / at_end.dx_dh, interval.dT_dh / interval.dx_dh); }
  double dT_dh() const { return KeptRising(at_end.dT_dh, interval.dT_dh); }
  CurveSlopes Rising() const { return {dT_dh(), dT_dh() / dT_dx()}; }

  static double KeptRising(double end, double inner) { return std::max(2.0 * end - inner, 0.51 * std::abs(end)); }
};

EndTrend TrendAt(const DataSetTables& set, Int point, const CurveSlopes& interval) {
  return {{set.TwoPhaseSlopeRows.dT_dh(point), set.TwoPhaseSlopeRows.dx_dh(point)}, interval};
}

/// The state a step in quality away from a point of an isothermal phase change.
EndPoint StraightOn(const ThxRows& curve, Int point, double quality_step, const CurveSlopes& slopes) {
  return {curve.temperature(point) + quality_step * (slopes.dT_dh / slopes.dx_dh),
          curve.enthalpy(point) + quality_step / slopes.dx_dh, slopes};
}

/// A bubble or dew temperature, K, of the stream's previous level, and what its slope makes of it at this one.
struct LevelForecast {
  double previous;
  double expected;
  bool pressure_rises;
};

/// Empty for the first level of a stream.
std::optional<LevelForecast> ForecastFromPreviousLevel(const PropertyPackageTables& tables, Int index,
                                                       Int CurveRange::*point, double BubbleAndDew::*end) {
  const DataSetTables& set = tables.set(index);
  if (index <= std::max<Int>(tables.stream(set.DataSetStream).StreamDataSetRange.first, 1)) return std::nullopt;
  const DataSetTables& before = tables.set(index - 1);
  const double ln_ratio = std::log(set.DataSetPressure / before.DataSetPressure);
  const double previous = before.ThxTable.temperature(std::max<Int>(before.TwoPhaseRange.*point, 1));
  return LevelForecast{previous, previous + ln_ratio * before.SaturationPressureSlopes.temperature.*end,
                       ln_ratio > 0.0};
}

/// The distance that the previous level suggests, within 20 % of the extrapolated one.
double NudgedDistance(double extrapolated, double suggested) {
  return std::min(1.2 * extrapolated, std::max(0.8 * extrapolated, suggested));
}

/// A bubble temperature that suits both the curve, which starts at `start`, and the previous level.
double ReconcileBubbleTemperature(double start, double extrapolated, const LevelForecast& level) {
  const double nudged = start - NudgedDistance(start - extrapolated, start - level.expected);
  const double move = level.expected - level.previous;
  const double highest =
      std::min(start + 0.2 * (extrapolated - start), level.previous + (level.pressure_rises ? 5.0 : 0.2) * move);
  const double lowest =
      std::max(start + 5.0 * (extrapolated - start), level.previous + (level.pressure_rises ? 0.2 : 5.0) * move);
  const auto outside = [&](double temperature) { return temperature < lowest || temperature > highest; };
  if (lowest > highest || !outside(nudged)) return nudged;
  const double mean = (level.expected + extrapolated) / 2.0;
  return outside(mean) ? (lowest + highest) / 2.0 : mean;
}

/// A bubble enthalpy that suits both the curve, on which it lies `drop` below the start, and the liquid's enthalpies.
double ReconcileBubbleEnthalpy(const DataSetTables& set, double drop, double temperature_drop) {
  const CurveRow& liquid = set.PhasePointRows.LiquidPhaseEnthalpy;
  const double start = set.ThxTable.enthalpy(1);
  double enthalpy = start - drop;
  if (!IsValueGiven(liquid(1)) || !IsValueGiven(liquid(2))) return enthalpy;

  const double liquid_drop =
      (liquid(2) - liquid(1)) / (set.ThxTable.temperature(2) - set.ThxTable.temperature(1)) * temperature_drop;
  const double from_liquid = liquid(1) - liquid_drop;
  const double lowest = std::max(start - 1.3 * drop, liquid(1) - 1.3 * liquid_drop);
  const double highest = std::min(start - 0.7 * drop, liquid(1) - 0.7 * liquid_drop);
  if (lowest < highest) return std::clamp((enthalpy + from_liquid) / 2.0, lowest, highest);
  if (from_liquid > enthalpy) enthalpy = start - 0.7 * drop;
  if (from_liquid < enthalpy) enthalpy = start - 1.3 * drop;
  return enthalpy;
}

EndPoint ExtrapolateBubblePoint(const PropertyPackageTables& tables, Int index, const EndTrend& trend) {
  const DataSetTables& set = tables.set(index);
  const ThxRows& curve = set.ThxTable;
  const double start = curve.temperature(1);
  if (curve.temperature(2) - start <= kIsothermalStep) return StraightOn(curve, 1, -curve.quality(1), trend.Plain());

  double temperature = 1.0 / (1.0 / start + curve.quality(1) * std::abs(trend.dT_dx() / Square(start)));
  if (const auto level = ForecastFromPreviousLevel(tables, index, &CurveRange::bubble, &BubbleAndDew::bubble)) {
    temperature = ReconcileBubbleTemperature(start, temperature, *level);
  }
  temperature = std::max(temperature, 0.1 * start + std::sqrt(0.0001 * set.DataSetPressure));
  const double drop = start - temperature;
  return {temperature, ReconcileBubbleEnthalpy(set, drop / trend.dT_dh(), drop), trend.Rising()};
}

EndPoint ExtrapolateDewPoint(const PropertyPackageTables& tables, Int index, const EndTrend& trend, MessageLog log) {
  const DataSetTables& set = tables.set(index);
  const ThxRows& curve = set.ThxTable;
  const Int last = set.TwoPhaseRange.count;
  const double end = curve.temperature(last);
  const double liquid_left = 1.0 - curve.quality(last);
  if (end - curve.temperature(last - 1) <= kIsothermalStep) return StraightOn(curve, last, liquid_left, trend.Plain());

  double temperature = end + liquid_left * trend.dT_dx();
  if (const auto level = ForecastFromPreviousLevel(tables, index, &CurveRange::dew, &BubbleAndDew::dew)) {
    temperature = end + NudgedDistance(temperature - end, level->expected - end);
  }
  const double limit = end + 500.0 + 0.0001 * set.DataSetPressure;
  if (temperature > limit) {
    log.Warning(message::kExtrapolatedDewPointLimited,
                {{set.DataSetStream},
                 {temperature, limit, set.DataSetPressure},
                 {Quantity::kTemperature, Quantity::kTemperature, Quantity::kPressure}});
    temperature = limit;
  }
  return {temperature, curve.enthalpy(last) + (temperature - end) / trend.dT_dh(), trend.Rising()};
}

/// Stores an end point on the curve, beside the point that was the end until now.
void StoreEndPoint(DataSetTables& set, Int point, Int neighbour, const EndPoint& end, double quality) {
  SlopeRows& rows = set.TwoPhaseSlopeRows;
  set.ThxTable.temperature(point) = end.temperature;
  set.ThxTable.enthalpy(point) = end.enthalpy;
  set.ThxTable.quality(point) = quality;
  rows.latent_heat(point) = rows.latent_heat(neighbour);
  rows.dT_dh(point) = MirrorSlope(end.slopes.dT_dh, rows.dT_dh(neighbour), kLeastShareAtSaturation);
  rows.dx_dh(point) = MirrorSlope(end.slopes.dx_dh, rows.dx_dh(neighbour), kLeastShareAtSaturation);
}

/// Vapour less liquid enthalpy at a point, J/kg. The latent heat stands in where only one of the two was given: the
/// difference with a not-given marker would be a whole phase enthalpy, not a gap.
double PhaseEnthalpyGap(const DataSetTables& set, Int point) {
  const double liquid = set.PhasePointRows.LiquidPhaseEnthalpy(point);
  const double vapour = set.PhasePointRows.VapourPhaseEnthalpy(point);
  return IsValueGiven(liquid) == IsValueGiven(vapour) ? vapour - liquid : set.TwoPhaseSlopeRows.latent_heat(point);
}

void MakeRoomAtStart(DataSetTables& set) {
  ThxRows& curve = set.ThxTable;
  SlopeRows& slopes = set.TwoPhaseSlopeRows;
  PhasePoints& phases = set.PhasePointRows;
  const Int count = set.TwoPhaseRange.count;
  for (CurveRow* row : {&curve.temperature, &curve.enthalpy, &curve.quality, &slopes.latent_heat, &slopes.dT_dh,
                        &slopes.dx_dh, &phases.LiquidPhaseEnthalpy, &phases.VapourPhaseEnthalpy,
                        &phases.LiquidPhaseMolecularWeight, &phases.VapourPhaseMolecularWeight}) {
    for (Int i = count; i >= 1; --i) (*row)(i + 1) = (*row)(i);
  }
  set.TwoPhaseRange = {1, set.TwoPhaseRange.dew + 1, count + 1};
}

}  // namespace

void InsertBubblePoint(PropertyPackageTables& tables, Int set, const CurveSlopes& first_interval) {
  DataSetTables& data = tables.set(set);
  if (data.TwoPhaseRange.count == kMaxCurvePoints) {
    data.TwoPhaseRange.bubble = 1;
    return;
  }
  const EndPoint bubble = ExtrapolateBubblePoint(tables, set, TrendAt(data, 1, first_interval));
  MakeRoomAtStart(data);
  StoreEndPoint(data, 1, 2, bubble, 0.0);

  PhasePoints& phases = data.PhasePointRows;
  phases.VapourPhaseEnthalpy(1) = bubble.enthalpy + PhaseEnthalpyGap(data, 2);
  phases.LiquidPhaseEnthalpy(1) = bubble.enthalpy;
  phases.LiquidPhaseMolecularWeight(1) = tables.stream(data.DataSetStream).PackageMolecularWeight;
  phases.ExtraBubbleRow = ExtraRow::kExtrapolated;
}

void AppendDewPoint(PropertyPackageTables& tables, Int set, const CurveSlopes& last_interval, MessageLog log) {
  DataSetTables& data = tables.set(set);
  const Int last = data.TwoPhaseRange.count;
  if (last == kMaxCurvePoints) {
    data.TwoPhaseRange.dew = last;
    return;
  }
  const EndPoint dew = ExtrapolateDewPoint(tables, set, TrendAt(data, last, last_interval), log);
  data.TwoPhaseRange.dew = data.TwoPhaseRange.count = last + 1;
  StoreEndPoint(data, last + 1, last, dew, 1.0);

  PhasePoints& phases = data.PhasePointRows;
  phases.VapourPhaseEnthalpy(last + 1) = dew.enthalpy;
  phases.LiquidPhaseEnthalpy(last + 1) = dew.enthalpy - PhaseEnthalpyGap(data, last);
  phases.VapourPhaseMolecularWeight(last + 1) = tables.stream(data.DataSetStream).PackageMolecularWeight;
  phases.ExtraDewRow = ExtraRow::kExtrapolated;
}

void MakeSinglePhase(DataSetTables& set) {
  set.PhaseIndicator = set.ThxTable.quality(1) > kVapourQualityLimit ? PhaseState::kVapour : PhaseState::kLiquid;
  // The bubble and dew indices go as well as the phase. The flash and the other readers of the curve take a bubble
  // index other than 0 for a two-phase range and read both of its ends: a set of one phase that kept an index, its
  // other index being 0 or below it, would send them to a point before the first.
  set.TwoPhaseRange.bubble = set.TwoPhaseRange.dew = 0;
}

}  // namespace plate
