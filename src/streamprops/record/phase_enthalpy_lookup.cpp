/*
 * Finds the enthalpies of a stream's liquid and vapour, following each phase along its own row of
 * the phase points. The entry point at the end settles the data sets, hands a stream without phase
 * points to the general state look-up, and otherwise builds one PhaseIsobar for the pressure. That
 * object fixes the pair of levels and the end values at the pressure once; each later call shifts
 * the rows of a level onto them and blends where there are two levels. The search for a
 * temperature puts its trials to the same object, and results go back through the caller's
 * PhaseEnthalpies.
 */
#include "streamprops/record/phase_enthalpy_lookup.h"

#include <cmath>

#include "streamprops/record/phase_point_levels.h"
#include "streamprops/stream_state.h"

namespace plate {
namespace {

constexpr int kMaxSearchSteps = 10;

/// The phase points of a stream at one pressure.
class PhaseIsobar {
 public:
  // Needs a first set with phase points, which the caller has tested. The order of the steps is
  // fixed: the pair follows from the request, the saturation from both, and ShiftedEnthalpies
  // reads pair_ and level_.
  PhaseIsobar(const PropertyPackageTables& tables, IndexRange sets, InterpolationMode interpolation, double pressure)
      : tables_(tables), interpolation_(interpolation), level_(ReadLevelRequest(pressure, tables.set(sets.first))) {
    // When the last set has no two-phase range the first one answers alone; `sets` is a copy, so
    // the caller's range is untouched.
    if (!tables.set(sets.last).TwoPhaseRange.two_phase()) sets.last = sets.first;
    pair_ = LevelsWithPhasePoints(tables, BracketLevels(tables, sets, level_), sets.first);
    saturation_ = PhaseSaturation(tables, pair_, level_);
    liquid_ = ShiftedEnthalpies(&PhasePoints::LiquidPhaseEnthalpy);
    vapour_ = ShiftedEnthalpies(&PhasePoints::VapourPhaseEnthalpy);
    // Ends that cross collapse onto their mean, with 1 J/kg left between the phases: a liquid
    // bubble value of 500 and a vapour dew value of 400 become 450 and 451.
    if (vapour_.dew < liquid_.bubble) {
      const double middle = (liquid_.bubble + vapour_.dew) / 2.0;
      liquid_ = {middle, middle};
      vapour_ = {middle + 1.0, middle + 1.0};
    }
  }

  PhaseEnthalpies AtEnd(double BubbleAndDew::*end) const {
    return {saturation_.*end, saturation_.*end, liquid_.*end, vapour_.*end};
  }

  PhaseEnthalpies At(double liquid_temperature, double vapour_temperature) const {
    // Nothing is interpolated inside so narrow a range: the liquid gets its bubble value and the
    // vapour its dew value. Only the liquid's temperature decides this.
    if (Span(saturation_) < kNarrowRange && IsSaturated(saturation_, liquid_temperature)) {
      return {liquid_temperature, vapour_temperature, liquid_.bubble, vapour_.dew};
    }
    const PhaseEnthalpies lower = OnLevel(tables_.set(pair_.lower), liquid_temperature, vapour_temperature);
    if (pair_.single()) return lower;
    const PhaseEnthalpies upper = OnLevel(tables_.set(pair_.upper), liquid_temperature, vapour_temperature);
    const double w = LevelWeight(tables_, pair_, level_.pressure);
    return {liquid_temperature, vapour_temperature, Blend(lower.liquid_enthalpy, upper.liquid_enthalpy, w),
            Blend(lower.vapour_enthalpy, upper.vapour_enthalpy, w)};
  }

 private:
  // The ends are moved from the lower level. ShiftFrom gives ln(P / P_level) for an estimated
  // dependence only, so 200 kPa against a level at 100 kPa gives 0.693; in other modes it gives 0.
  BubbleAndDew ShiftedEnthalpies(CurveRow PhasePoints::*row) const {
    const DataSetTables& lower = tables_.set(pair_.lower);
    return Shifted(PhaseRowEnds(lower, row),
                   PhaseRowSlopes(tables_, pair_, row, lower.SaturationPressureSlopes.enthalpy),
                   level_.ShiftFrom(lower.DataSetPressure));
  }

  double Along(const CurveRow& temperatures, const CurveRow& row, IndexRange points, double temperature) const {
    // A range of a single point must leave here, since FindInterval would return the point after
    // it.
    if (interpolation_ != InterpolationMode::kLinear || points.last <= points.first) {
      return InterpolateTable(points.first, points.last, temperatures, row, interpolation_, temperature).value;
    }
    // Beyond the ends the nearest interval is extended: with 100 at 300 K and 120 at 310 K as the
    // last two points, 320 K has a weight of 2 and gives 140.
    const Int end = FindInterval(temperatures, points.first, points.last, temperature);
    const double width = temperatures(end) - temperatures(end - 1);
    // Points closer than 0.001 K would make the division below blow up, so the upper one answers.
    if (std::abs(width) < 0.001) return row(end);
    return Blend(row(end - 1), row(end), (temperature - temperatures(end - 1)) / width);
  }

  PhaseEnthalpies OnLevel(const DataSetTables& set, double liquid_temperature, double vapour_temperature) const {
    const PhasePoints& points = set.PhasePointRows;
    const CurveRange range = points.range();
    const BubbleAndDew own = PhaseRowEnds(set, &PhasePoints::PointTemperature);
    const BubbleAndDew own_liquid = PhaseRowEnds(set, &PhasePoints::LiquidPhaseEnthalpy);
    const BubbleAndDew own_vapour = PhaseRowEnds(set, &PhasePoints::VapourPhaseEnthalpy);

    // Each phase is moved by the distance at its own end. With a bubble point of 360 K here and
    // 350 K on the level, a liquid at 365 K is read at 355 K.
    const double liquid_at = liquid_temperature - (saturation_.bubble - own.bubble);
    const double vapour_at = vapour_temperature - (saturation_.dew - own.dew);
    const Int liquid_first = liquid_at > saturation_.bubble - kSaturationTolerance ? range.bubble : 1;
    const Int vapour_last = vapour_at < saturation_.dew + kSaturationTolerance ? range.dew : range.count;
    // The liquid row is read no further than the dew point and the vapour row from no earlier than
    // the bubble point.
    double liquid = Along(points.PointTemperature, points.LiquidPhaseEnthalpy, {liquid_first, range.dew}, liquid_at);
    double vapour = Along(points.PointTemperature, points.VapourPhaseEnthalpy, {range.bubble, vapour_last}, vapour_at);

    // A phase that cannot exist at its temperature keeps the latent heat of the nearer end from the other one.
    if (liquid_temperature > saturation_.dew) liquid = vapour - (own_vapour.dew - own_liquid.dew);
    // Comes second, so it builds on a liquid value that the line above may just have replaced.
    if (vapour_temperature < saturation_.bubble) vapour = liquid + (own_vapour.bubble - own_liquid.bubble);
    return {liquid_temperature, vapour_temperature, liquid + (liquid_.bubble - own_liquid.bubble),
            vapour + (vapour_.dew - own_vapour.dew)};
  }

  // Held by reference, so the tables must outlive the isobar.
  const PropertyPackageTables& tables_;
  InterpolationMode interpolation_;
  LevelRequest level_;
  LevelPair pair_;
  BubbleAndDew saturation_;  ///< K.
  BubbleAndDew liquid_;      ///< J/kg.
  BubbleAndDew vapour_;      ///< J/kg.
};

/// Secant steps from the bubble point until the answer is bracketed, then regula falsi, to within 1 J/kg. Nothing in
/// the engine asks for a temperature from a liquid-phase enthalpy; the search is kept for callers to come.
FlashStatus FindLiquidTemperature(const PhaseIsobar& isobar, PhaseEnthalpies& phases) {
  // Has to be read first, because the trials overwrite `phases`. On success the liquid enthalpy is
  // therefore that of the last trial, within 1 J/kg of the target and not equal to it.
  const double target = phases.liquid_enthalpy;
  PhaseEnthalpies kept = isobar.AtEnd(&BubbleAndDew::bubble);
  const double first_trial = kept.liquid_temperature + (target < kept.liquid_enthalpy ? -1.0 : 1.0);
  phases = isobar.At(first_trial, first_trial);
  const auto miss = [target](const PhaseEnthalpies& trial) { return trial.liquid_enthalpy - target; };

  // Two trials with equal misses end the search, as the secant through them would divide by zero.
  for (int step = 0; step < kMaxSearchSteps && miss(kept) != miss(phases); ++step) {
    // Misses of -90 at 351 K and -100 at 350 K give a weight of -9, and so a next trial at 360 K.
    const double temperature =
        Blend(phases.liquid_temperature, kept.liquid_temperature, miss(phases) / (miss(phases) - miss(kept)));
    const PhaseEnthalpies next = isobar.At(temperature, temperature);
    // The older trial stays only while it alone lies on the other side of the target from the new
    // one; this keeps the target bracketed.
    const bool only_kept_brackets = miss(kept) * miss(next) < 0.0 && miss(phases) * miss(next) > 0.0;
    if (!only_kept_brackets) kept = phases;
    phases = next;
    if (std::abs(miss(phases)) < 1.0) return FlashStatus::kDone;
  }
  // This look-up has one failure status for all it cannot answer, that of a stream without a phase change.
  return FlashStatus::kNotTwoPhase;
}

// Fills the enthalpy of the one phase and leaves the other as the caller passed it. The
// interpolation is cubic here, whatever the caller chose.
void FindSinglePhaseEnthalpy(const PropertyPackageTables& tables, Int stream, bool vapour, double pressure,
                             PhaseEnthalpies& phases) {
  const double temperature = vapour ? phases.vapour_temperature : phases.liquid_temperature;
  (vapour ? phases.vapour_enthalpy : phases.liquid_enthalpy) =
      GetStreamState(tables, stream, InterpolationMode::kCubic, FlashKind::kTemperature, pressure, temperature)
          .enthalpy;
}

}  // namespace

FlashStatus InterpolateStreamPropertyTable(const PropertyPackageTables& tables, Int stream,
                                           InterpolationMode interpolation, FlashKind kind, double pressure,
                                           PhaseEnthalpies& phases) {
  const IndexRange sets = SetsOfStream(tables, stream);
  if (sets.first == 0) return FlashStatus::kNotTwoPhase;
  const DataSetTables& first = tables.set(sets.first);
  if (!HasPhasePoints(first)) {
    // Relies on the order of the enumerators. The status stays kNotTwoPhase even when the enthalpy
    // has been filled in.
    if (kind < FlashKind::kEnthalpy) {
      FindSinglePhaseEnthalpy(tables, stream, first.ThxTable.quality(1) >= 0.5, pressure, phases);
    }
    return FlashStatus::kNotTwoPhase;
  }

  const PhaseIsobar isobar(tables, sets, interpolation, pressure);
  switch (kind) {
    case FlashKind::kEnthalpy:
      return FindLiquidTemperature(isobar, phases);
    case FlashKind::kBubblePoint:
      phases = isobar.AtEnd(&BubbleAndDew::bubble);
      break;
    case FlashKind::kDewPoint:
      phases = isobar.AtEnd(&BubbleAndDew::dew);
      break;
    default:
      phases = isobar.At(phases.liquid_temperature, phases.vapour_temperature);
  }
  return FlashStatus::kDone;
}

}  // namespace plate
