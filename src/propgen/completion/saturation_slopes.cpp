/*
 * Works out how bubble and dew temperatures and enthalpies change with ln P, and extrapolates
 * those lines to a critical point for the stream. A level's own data give a Clapeyron estimate;
 * where a previous level has the same end point, the secant between the two overwrites the slopes
 * of both. The critical point estimate reads the slopes stored at that moment and gathers its
 * result in the stream's tables, so it must follow them and the levels must come in order.
 */
#include "propgen/completion/saturation_slopes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "services/property_messages.h"
#include "streamprops/saturation.h"
#include "streamprops/stream_properties.h"
#include "streamprops/stream_state.h"

namespace plate {
namespace {

constexpr double kOneBar = 100000.0;
constexpr double kReducedBoilingPoint = 0.635;             // Guldberg's rule: normal boiling over critical temperature.
constexpr double kWatsonExponent = 0.38;                   // The latent heat goes with (Tc - T) to this power.
constexpr double kLnLargestPressure = 18.420680743952367;  // ln 1e8.
constexpr double kLeastLevelStep = 0.001;                  // K between the saturation points of two levels.
constexpr double kLeastSaturationSlope = 0.01;             // K per unit of ln P.

/// The mean of a bubble and a dew temperature, in which a very low bubble point counts for little.
double TypicalTemperature(const BubbleAndDew& saturation) {
  // The second term wins once the bubble point lies below 0.8 of the dew point: 200 K and 400 K
  // give 360 K, not 300 K.
  return std::max((saturation.bubble + saturation.dew) / 2.0, 0.9 * saturation.dew);
}

/// The mean slope of ln P against 1/T along the bubble and dew lines, K.
double VapourPressureSlope(const BubbleAndDew& saturation, const BubbleAndDew& slopes) {
  // The stored slopes are dT/d ln P, so each line contributes minus T squared over its slope: 300
  // K with 20 K gives -4500 K. Neither slope may be zero.
  return -(Square(saturation.bubble) / slopes.bubble + Square(saturation.dew) / slopes.dew) / 2.0;
}

double CriticalTemperature(double boiling_at_one_bar, double dew_temperature) {
  // The 1.05 bound keeps the result above the dew point, so that their difference can serve as a
  // divisor.
  return std::max(boiling_at_one_bar / kReducedBoilingPoint, 1.05 * dew_temperature);
}

/// A critical pressure, Pa, from its logarithm: above the pressure of the two-phase level, but at most 1e8 Pa.
double CriticalPressure(double ln_pressure, double level_pressure) {
  return std::exp(std::min(std::max(ln_pressure, std::log(1.05 * level_pressure)), kLnLargestPressure));
}

struct ClapeyronPoint {
  double slope;                 ///< dT/d ln P, K.
  double liquid_specific_heat;  ///< J/(kg K).
};

ClapeyronPoint ClapeyronAt(const PropertyPackageTables& tables, const DataSetTables& set, Int point) {
  const double temperature = set.ThxTable.temperature(point);
  const auto phase = [&](PropertyPhaseSelector selector) {
    return GetStreamProperties(tables, set.DataSetStream, InterpolationMode::kLinear, selector, temperature,
                               set.DataSetPressure, {.density = true, .specific_heat = true});
  };
  const PropertyLookUp liquid = phase(PropertyPhaseSelector::kLiquid);
  // The cap at 0.9 of the liquid density keeps the expansion positive where both look-ups return
  // nearly equal densities.
  const double vapour_density = std::min(phase(PropertyPhaseSelector::kVapour).density, 0.9 * liquid.density);
  const double expansion = 1.0 / vapour_density - 1.0 / liquid.density;
  const double slope = set.DataSetPressure * temperature * expansion / set.TwoPhaseSlopeRows.latent_heat(point);
  return {std::max(slope, 0.1 * temperature), liquid.specific_heat};
}

/// One end of the two-phase range.
struct RangeEnd {
  // Pointers to members let one routine serve both ends, picking the bubble or dew entry from a
  // range or a pair.
  Int CurveRange::*point;
  double BubbleAndDew::*value;
  Int outwards;  ///< The step along the curve that leaves the range.
  double quality;
};

constexpr RangeEnd kBubbleEnd{&CurveRange::bubble, &BubbleAndDew::bubble, -1, 0.0};
constexpr RangeEnd kDewEnd{&CurveRange::dew, &BubbleAndDew::dew, 1, 1.0};

/// Moves a saturation point outwards by 0.01 K, but at most half way to the next point.
void SeparateFromPreviousLevel(DataSetTables& set, const RangeEnd& end, MessageLog log) {
  const Int point = set.TwoPhaseRange.*end.point;
  const Int neighbour = point + end.outwards;
  CurveRow& temperature = set.ThxTable.temperature;
  double moved = temperature(point) + 0.01 * Real(end.outwards);
  // At the outer end of the curve there is no neighbour and the full 0.01 K applies. Otherwise a
  // bubble point at 300 K with a neighbour at 299.99 K stops at 299.995 K.
  if (neighbour >= 1 && neighbour <= set.TwoPhaseRange.count) {
    const double half_way = (temperature(neighbour) + temperature(point)) / 2.0;
    moved = end.outwards < 0 ? std::max(moved, half_way) : std::min(moved, half_way);
  }
  log.Warning(message::kSaturationPointMoved, {{set.DataSetStream},
                                               {set.DataSetPressure, temperature(point), moved},
                                               {Quantity::kPressure, Quantity::kTemperature, Quantity::kTemperature}});
  temperature(point) = moved;
}

void TakeSecantAtEnd(const PackagePrinter& printer, PropertyPackageTables& tables, Int index, const RangeEnd& end) {
  DataSetTables& set = tables.set(index);
  DataSetTables& before = tables.set(index - 1);
  const Int point = set.TwoPhaseRange.*end.point;
  const Int point_before = before.TwoPhaseRange.*end.point;
  if (point < 1 || point_before < 1) return;

  // Evaluated anew at each call, so the calls after a move see the moved temperature.
  const auto rise = [&](CurveRow ThxRows::*row) {
    return (set.ThxTable.*row)(point) - (before.ThxTable.*row)(point_before);
  };
  if (std::abs(rise(&ThxRows::temperature)) < kLeastLevelStep) SeparateFromPreviousLevel(set, end, printer.log);

  const double ln_ratio = std::log(set.DataSetPressure / before.DataSetPressure);
  const Int level_before = index - tables.stream(set.DataSetStream).StreamDataSetRange.first;
  const PropertyMessageValues values{
      .ref = set.DataSetStream,
      .value = end.quality,
      .ints = {level_before, level_before + 1},
      .reals = {before.ThxTable.temperature(point_before), set.ThxTable.temperature(point)}};
  double slope = rise(&ThxRows::temperature) / ln_ratio;
  // A close neighbour can cut the move short, so the gap is tested again. A gap of 0.005 K over a
  // doubled pressure passes that test, yet its slope of 0.0072 K is still too small.
  if (std::abs(rise(&ThxRows::temperature)) < kLeastLevelStep || std::abs(slope) < kLeastSaturationSlope) {
    ReportPropertyMessage(printer, PropertyError::kSaturationPointsTooClose, values);
    slope = kLeastSaturationSlope;
  } else if (slope < 0.0) {
    ReportPropertyMessage(printer, PropertyWarning::kSaturationPointsReversed, values);
  }

  SaturationSlopes& slopes = set.SaturationPressureSlopes;
  slopes.temperature.*end.value = slope;
  // With a change of 1 J/kg or less the set keeps the enthalpy slope it had, and the previous
  // level receives that one.
  if (std::abs(rise(&ThxRows::enthalpy)) > 1.0) slopes.enthalpy.*end.value = rise(&ThxRows::enthalpy) / ln_ratio;
  // This replaces the earlier slope of the previous level: of three levels, the second ends with
  // the secant to the third.
  before.SaturationPressureSlopes.temperature.*end.value = slope;
  before.SaturationPressureSlopes.enthalpy.*end.value = slopes.enthalpy.*end.value;
}

/// The bubble and dew temperature at one bar, from the stream's levels up to this one: the later are not complete.
BubbleAndDew SaturationAtOneBar(PropertyPackageTables& tables, Int index) {
  const Int stream = tables.set(index).DataSetStream;
  Int& last_set = tables.stream(stream).StreamDataSetRange.last;
  // The state look-up is limited through this range, which must be put back before returning, or
  // the later levels would stay cut off.
  const Int true_last = std::exchange(last_set, index);
  const auto temperature = [&](FlashKind kind) {
    return GetStreamState(tables, stream, InterpolationMode::kLinear, kind, -kOneBar).temperature;
  };
  const BubbleAndDew saturation{temperature(FlashKind::kBubblePoint), temperature(FlashKind::kDewPoint)};
  last_set = true_last;
  return saturation;
}

/// Where bubble and dew lines that converge with rising pressure meet, taken as straight in ln P against T.
CriticalPoint MeetingPoint(const BubbleAndDew& saturation, const BubbleAndDew& slopes, double pressure,
                           double critical_temperature) {
  // The lines are ln P = ln p + a (T - bubble) and ln p + b (T - dew). Bubble 300 K with slope 40
  // K and dew 320 K with slope 20 K give a = 0.025, b = 0.05 and a meeting at 340 K. The caller
  // admits just a positive dew slope below the bubble slope, which keeps b - a above zero.
  const double a = 1.0 / slopes.bubble;
  const double b = 1.0 / slopes.dew;
  const double temperature = std::max((b * saturation.dew - a * saturation.bubble) / (b - a), 1.05 * saturation.dew);
  const double ln_pressure = std::log(pressure) + b * (std::min(temperature, critical_temperature) - saturation.dew);
  return {CriticalPressure(ln_pressure, pressure), temperature};
}

}  // namespace

SaturationSlopes EstimateSaturationSlopes(const PropertyPackageTables& tables, const DataSetTables& set) {
  const ClapeyronPoint bubble = ClapeyronAt(tables, set, set.TwoPhaseRange.bubble);
  const ClapeyronPoint dew = ClapeyronAt(tables, set, set.TwoPhaseRange.dew);
  const BubbleAndDew slopes{bubble.slope, dew.slope};
  const BubbleAndDew saturation = AtBubbleAndDew(set.ThxTable.temperature, set.TwoPhaseRange);

  // Follows the straight line of ln P against 1/T to one bar: 400 K at 2 bar with a slope of -4000
  // K gives about 374 K.
  const double boiling_at_one_bar =
      1.0 / (1.0 / TypicalTemperature(saturation) -
             std::log(set.DataSetPressure / kOneBar) / VapourPressureSlope(saturation, slopes));
  // The derivative of the Watson relation: 2e6 J/kg at 200 K below the critical temperature gives
  // -0.38 x 2e6 / 200 = -3800 J/(kg K).
  const double latent_heat_slope = -kWatsonExponent * set.TwoPhaseSlopeRows.latent_heat(set.TwoPhaseRange.dew) /
                                   (CriticalTemperature(boiling_at_one_bar, saturation.dew) - saturation.dew);
  return {slopes,
          {bubble.liquid_specific_heat * bubble.slope, (dew.liquid_specific_heat + latent_heat_slope) * dew.slope}};
}

// Reads and changes the set before this one, so a stream's first set must not be passed.
void TakeSlopesBetweenLevels(const PackagePrinter& printer, PropertyPackageTables& tables, Int set) {
  TakeSecantAtEnd(printer, tables, set, kBubbleEnd);
  TakeSecantAtEnd(printer, tables, set, kDewEnd);
}

void EstimateCriticalPoint(PropertyPackageTables& tables, Int set, const BubbleAndDew& saturation) {
  const DataSetTables& data = tables.set(set);
  StreamTables& stream = tables.stream(data.DataSetStream);
  const BubbleAndDew& slopes = data.SaturationPressureSlopes.temperature;
  const double pressure = data.DataSetPressure;

  CriticalPoint estimate;
  estimate.temperature = CriticalTemperature(TypicalTemperature(SaturationAtOneBar(tables, set)), saturation.dew);
  const double mean = (saturation.bubble + saturation.dew) / 2.0;
  // Both factors are negative, so the pressure rises: a slope of -4000 K from 350 K to 500 K adds
  // 3.43 to ln P, a factor of about 31.
  estimate.pressure = CriticalPressure(
      std::log(pressure) + VapourPressureSlope(saturation, slopes) * (1.0 / estimate.temperature - 1.0 / mean),
      pressure);

  if (slopes.dew + 1.0 < slopes.bubble && slopes.dew > 0.0) {
    const CriticalPoint meeting = MeetingPoint(saturation, slopes, pressure, estimate.temperature);
    // From the second level on, the meeting point replaces whatever earlier levels gave; on the
    // first it can only lower the pressure estimate.
    if (set > stream.StreamDataSetRange.first) {
      stream.StreamCriticalPoint = meeting;
      return;
    }
    estimate.pressure = std::min(estimate.pressure, meeting.pressure);
  }
  // Without such a replacement the largest values so far are kept, which relies on the caller
  // zeroing them at the stream's first set.
  stream.StreamCriticalPoint = {std::max(stream.StreamCriticalPoint.pressure, estimate.pressure),
                                std::max(stream.StreamCriticalPoint.temperature, estimate.temperature)};
}

}  // namespace plate
