/*
 * Finds a stream's bubble and dew temperatures at a pressure, then the latent heat and the slopes
 * of temperature and quality against enthalpy at a temperature. The saturation range is moved from
 * the lower level to the pressure asked for, and the temperature's place in it is carried over to
 * the own range of each level used. Results from two levels are blended by pressure. The record's
 * two-phase data are reset first, so an early return leaves none from a previous call.
 */
#include "streamprops/record/two_phase_data.h"

#include <algorithm>
#include <cmath>

#include "streamprops/pressure_levels.h"
#include "streamprops/saturation.h"

namespace plate {
namespace {

constexpr double kLeastQualitySlope = 1e-10;  // Keeps dh/dx finite.

struct PhaseChange {
  double latent_heat;
  double dT_dh;
  double dx_dh;
};

PhaseChange AtPoint(const SlopeRows& rows, Int point) {
  return {rows.latent_heat(point), rows.dT_dh(point), rows.dx_dh(point)};
}

/// The slope the share `w` along an interval of positive secant, drawn towards it from the slopes at the two ends.
double SlopeInside(double secant, double at_start, double at_end, double w) {
  // Half of each end's departure from the secant is kept, and the slope runs linearly between the
  // two. If the secant lies between the end slopes, the upward departure is held to twice the
  // downward one: secant 10 with ends 8 and 30 gives -1 and 10, the latter cut to 2, so the slope
  // runs from 9 to 12. If both ends lie above, the result stays within twice the secant.
  double start = (at_start - secant) / 2.0;
  double end = (at_end - secant) / 2.0;
  if (at_start <= secant && secant <= at_end) end = std::min(end, -2.0 * start);
  if (at_end <= secant && secant <= at_start) start = std::min(start, -2.0 * end);
  if (secant <= at_start && secant <= at_end) {
    start = std::min(start, secant);
    end = std::min(end, secant);
  }
  return secant + start + w * (end - start);
}

/// The phase change at a position, 0 to 1, of a level's own range of temperatures.
PhaseChange InsideRange(const DataSetTables& set, double position) {
  const ThxRows& curve = set.ThxTable;
  const SlopeRows& rows = set.TwoPhaseSlopeRows;
  const BubbleAndDew own = AtBubbleAndDew(curve.temperature, set.TwoPhaseRange);
  // The position picks the point, not the temperature asked for: 0.25 on a level whose own range
  // is 350 to 370 K reads at 355 K.
  const double temperature = Blend(own.bubble, own.dew, position);
  const Int end = FindInterval(curve.temperature, set.TwoPhaseRange.bubble, set.TwoPhaseRange.dew, temperature);
  const Int start = end - 1;
  const auto rise = [&](const CurveRow& row) { return row(end) - row(start); };
  // An isothermal interval would divide by zero here, so its start is taken.
  const double w =
      rise(curve.temperature) == 0.0 ? 0.0 : (temperature - curve.temperature(start)) / rise(curve.temperature);

  PhaseChange change{Blend(rows.latent_heat(start), rows.latent_heat(end), w),
                     rise(curve.temperature) / rise(curve.enthalpy), rise(curve.quality) / rise(curve.enthalpy)};
  // SlopeInside expects a positive secant, so an interval whose temperature does not rise with
  // enthalpy gets 0 instead.
  change.dT_dh = change.dT_dh <= 0.0 ? 0.0 : SlopeInside(change.dT_dh, rows.dT_dh(start), rows.dT_dh(end), w);
  // A clear fall keeps its plain secant. The negated test below also catches the NaN of 0 / 0,
  // from an interval where neither quality nor enthalpy changes.
  if (change.dx_dh > 0.0) {
    change.dx_dh = SlopeInside(change.dx_dh, rows.dx_dh(start), rows.dx_dh(end), w);
    if (std::abs(change.dx_dh) < kLeastQualitySlope) change.dx_dh = kLeastQualitySlope;
  } else if (!(change.dx_dh < -kLeastQualitySlope)) {
    change.dx_dh = kLeastQualitySlope;  // A quality that does not clearly fall is taken as rising.
  }
  return change;
}

PhaseChange OnLevel(const DataSetTables& set, const BubbleAndDew& saturation, double temperature) {
  if (temperature > saturation.dew) return AtPoint(set.TwoPhaseSlopeRows, set.TwoPhaseRange.dew);
  // The narrow range has to be caught before the division below, since bubble and dew temperatures
  // that crossed have been merged and their span is 0.
  if (temperature < saturation.bubble || Span(saturation) < kNarrowRange) {
    return AtPoint(set.TwoPhaseSlopeRows, set.TwoPhaseRange.bubble);
  }
  return InsideRange(set, (temperature - saturation.bubble) / Span(saturation));
}

}  // namespace

FlashStatus SelectComponentPhaseProperty(const PropertyPackageTables& tables, Int stream, double pressure,
                                         double temperature, StreamStateRecord& record) {
  record.two_phase = {};
  record.dT_dh = kNotGiven;
  const IndexRange sets = SetsOfStream(tables, stream);
  // Set ahead of the returns, so that a stream without data sets or without a phase change still
  // gets it.
  if (tables.stream.HasIndex(stream)) record.molecular_weight = tables.stream(stream).PackageMolecularWeight;
  if (sets.first == 0) return FlashStatus::kDone;

  const LevelRequest level = ReadLevelRequest(pressure, tables.set(sets.first));
  const LevelPair pair = PreferTwoPhase(tables, BracketLevels(tables, sets, level));
  const DataSetTables& lower = tables.set(pair.lower);
  if (!lower.TwoPhaseRange.two_phase()) return FlashStatus::kDone;

  const BubbleAndDew& slopes = lower.SaturationPressureSlopes.temperature;
  const BubbleAndDew saturation = Uncrossed(Shifted(AtBubbleAndDew(lower.ThxTable.temperature, lower.TwoPhaseRange),
                                                    slopes, level.ShiftFrom(lower.DataSetPressure)));
  PhaseChange change = OnLevel(lower, saturation, temperature);
  if (!pair.single()) {
    // The same saturation range serves both levels, so inside it they are read at the same
    // relative position, each in its own range.
    const PhaseChange upper = OnLevel(tables.set(pair.upper), saturation, temperature);
    const double w = LevelWeight(tables, pair, level.pressure);
    change = {Blend(change.latent_heat, upper.latent_heat, w), Blend(change.dT_dh, upper.dT_dh, w),
              Blend(change.dx_dh, upper.dx_dh, w)};
  }

  record.dT_dh = change.dT_dh;
  record.two_phase = {.bubble_temperature = saturation.bubble,
                      .dew_temperature = saturation.dew,
                      .bubble_slope = slopes.bubble,
                      .dew_slope = slopes.dew,
                      .latent_heat = change.latent_heat,
                      .dh_dx = 1.0 / change.dx_dh,
                      .critical_point = tables.stream(stream).StreamCriticalPoint};
  // The record is filled in either case; outside the range it holds the values of the nearer end.
  return IsSaturated(saturation, temperature) ? FlashStatus::kDone : FlashStatus::kNotTwoPhase;
}

}  // namespace plate
