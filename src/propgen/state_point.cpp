/*
 * Completes a stream's state at a given pressure by looking up the stream's tables with the one
 * value that ranks highest: enthalpy, then temperature, then quality. Values of lower rank are
 * compared with what the tables give and, where they disagree, are replaced or, for a quality
 * against a temperature, weighed against each other. The state is edited in place, so each message
 * is recorded before the value it quotes is overwritten. The pressure enters each look-up and is
 * not tested here, so the caller has to supply it.
 */
#include "propgen/state_point.h"

#include <array>
#include <cmath>

#include "streamprops/stream_state.h"

namespace plate {
namespace {

constexpr double kTemperatureTolerance = 0.1;   // K
constexpr double kLargeTemperatureShift = 2.0;  // K
constexpr double kQualityTolerance = 0.001;
// Qualities closer than this to 0 or 1 count as single phase, and a smaller disagreement needs no
// second look-up.
constexpr double kQualityResolution = 1e-4;
constexpr double kSmallestLatentHeat = 0.1;       // J/kg
// Weighs a quality gap of 0.1 like a temperature gap of 1 K.
constexpr double kKelvinPerUnitOfQuality = 10.0;  // Weighs a disagreement in quality against one in temperature.

/// One state point under completion.
class Completion {
 public:
  Completion(const PropertyPackageTables& tables, Int stream, EndRule end_rule, const MessageLog* log,
             StatePoint& state)
      : tables_(tables), stream_(stream), end_rule_(end_rule), log_(log), state_(state) {}

  StateStatus FromEnthalpy() {
    const ThxState found = LookUp(FlashKind::kEnthalpy, state_.enthalpy);
    StateStatus status = StateStatus::kConsistent;
    // A difference within the tolerance changes neither the status nor the log, but the table's
    // value is stored all the same: 350.00 K given and 350.05 K found leaves 350.05 K and a
    // consistent state.
    if (IsValueGiven(state_.temperature) && std::abs(state_.temperature - found.temperature) > kTemperatureTolerance) {
      Report(MessageKind::kNote, message::kTemperatureTakenFromEnthalpy,
             {state_.pressure, state_.temperature, found.temperature},
             {Quantity::kPressure, Quantity::kTemperature, Quantity::kTemperature});
      WarnOfLargeShift(found.temperature);
      status = StateStatus::kAdjusted;
    }
    if (IsValueGiven(state_.quality) && std::abs(state_.quality - found.quality) > kQualityTolerance) {
      Report(MessageKind::kNote, message::kQualityTakenFromEnthalpy, {state_.pressure, state_.quality, found.quality},
             {Quantity::kPressure});
      status = StateStatus::kAdjusted;
    }
    state_.temperature = found.temperature;
    state_.quality = found.quality;
    return status;
  }

  StateStatus FromTemperature() {
    const ThxPoint liquid_end = LookUp(FlashKind::kTemperature, state_.temperature);
    // Under the single-phase and gliding rules both ends are the same point, so the phase change
    // has no width and the later steps reduce to a plain look-up.
    const ThxPoint vapour_end =
        end_rule_ > EndRule::kGliding ? LookUp(FlashKind::kTemperatureVapourEnd, state_.temperature) : liquid_end;
    if (!IsValueGiven(state_.quality)) return ChooseEnd(liquid_end, vapour_end);

    // Places the state between the ends in proportion to the quality. With ends of quality 0 and 1
    // and a given 0.3, it takes 30 % of the latent heat and quality 0.3. With equal ends it is
    // that single point, whose quality may differ from the given one.
    ThxPoint between = liquid_end;
    between.enthalpy += (vapour_end.enthalpy - liquid_end.enthalpy) * state_.quality;
    between.quality += (vapour_end.quality - liquid_end.quality) * state_.quality;
    return ReconcileWithQuality(between);
  }

  StateStatus FromQuality(QualityRule rule) {
    // Qualities outside 0 to 1 fail this test as well, and so count as single phase.
    const bool two_phase = state_.quality > kQualityResolution && state_.quality < 1.0 - kQualityResolution;
    if (rule != QualityRule::kSaturated && !two_phase) {
      // The stream needs a possible phase change for the answer "only the phase is given";
      // otherwise the state is undetermined.
      const bool may_be_saturated = rule == QualityRule::kPhaseOnly && end_rule_ != EndRule::kSinglePhase;
      return may_be_saturated ? StateStatus::kOnlyPhaseGiven : StateStatus::kUndetermined;
    }
    const ThxState found = LookUp(FlashKind::kQuality, state_.quality);
    // A stream without two-phase data has no state of this quality: the table's first point would silently pass for
    // one.
    if (found.status == FlashStatus::kNotTwoPhase) return StateStatus::kUndetermined;
    // The given quality is left untouched, as it was the key of the look-up.
    state_.temperature = found.temperature;
    state_.enthalpy = found.enthalpy;
    return StateStatus::kConsistent;
  }

 private:
  StateStatus ChooseEnd(const ThxPoint& liquid_end, const ThxPoint& vapour_end) {
    // A jump in enthalpy of at least 0.1 J/kg at one temperature marks a phase change. Below that
    // the two ends are the same state and either would do.
    const bool isothermal = std::abs(liquid_end.enthalpy - vapour_end.enthalpy) >= kSmallestLatentHeat;
    if (!isothermal) return Take(liquid_end, StateStatus::kConsistent);
    if (end_rule_ == EndRule::kLiquidEnd) return Take(liquid_end, StateStatus::kAdjusted);
    if (end_rule_ == EndRule::kVapourEnd) return Take(vapour_end, StateStatus::kAdjusted);
    Report(MessageKind::kWarning, message::kStateUndeterminedInPhaseChange, {state_.temperature, state_.pressure},
           {Quantity::kTemperature, Quantity::kPressure});
    // Overwrites enthalpy and quality with those of a default point; the temperature stays as
    // given.
    return Take(ThxPoint{}, StateStatus::kUndetermined);
  }

  /// Of a temperature and a quality that disagree, the one that has to move less gives way.
  StateStatus ReconcileWithQuality(const ThxPoint& of_temperature) {
    const double quality_gap = std::abs(state_.quality - of_temperature.quality);
    // A stream with a single phase skips the look-up by quality, so its temperature is never
    // moved.
    if (quality_gap > kQualityResolution && end_rule_ != EndRule::kSinglePhase) {
      const ThxState of_quality = LookUp(FlashKind::kQuality, state_.quality);
      if (of_quality.status == FlashStatus::kNotTwoPhase) return ReplaceQuality(of_temperature);
      const double temperature_gap = std::abs(state_.temperature - of_quality.temperature);
      if (temperature_gap < kTemperatureTolerance && quality_gap < kQualityTolerance) {
        return Take(of_temperature, StateStatus::kConsistent);
      }
      // With a quality gap of 0.5 the temperature gives way if it has to move less than 5 K: a gap
      // of 3 K replaces the temperature, one of 8 K the quality.
      if (temperature_gap < kKelvinPerUnitOfQuality * quality_gap) return ReplaceTemperature(of_quality);
    } else if (quality_gap < kQualityTolerance) {
      return Take(of_temperature, StateStatus::kConsistent);
    }
    return ReplaceQuality(of_temperature);
  }

  StateStatus ReplaceTemperature(const ThxPoint& of_quality) {
    Report(MessageKind::kNote, message::kTemperatureTakenFromQuality,
           {state_.pressure, state_.temperature, state_.quality, of_quality.temperature},
           {Quantity::kPressure, Quantity::kTemperature, Quantity::kNone, Quantity::kTemperature});
    // Has to come before the assignment below, because it compares the new temperature with the
    // one still in the state.
    WarnOfLargeShift(of_quality.temperature);
    state_.temperature = of_quality.temperature;
    state_.enthalpy = of_quality.enthalpy;
    return StateStatus::kAdjusted;
  }

  StateStatus ReplaceQuality(const ThxPoint& of_temperature) {
    Report(MessageKind::kNote, message::kQualityTakenFromTemperature,
           {state_.pressure, state_.temperature, state_.quality, of_temperature.quality},
           {Quantity::kPressure, Quantity::kTemperature});
    return Take(of_temperature, StateStatus::kAdjusted);
  }

  // Leaves the temperature alone: the points passed here were found at it, or, for an undetermined
  // state, nothing better is known.
  StateStatus Take(const ThxPoint& point, StateStatus status) {
    state_.enthalpy = point.enthalpy;
    state_.quality = point.quality;
    return status;
  }

  ThxState LookUp(FlashKind kind, double given) const {
    return GetStreamState(tables_, stream_, InterpolationMode::kCubic, kind, state_.pressure, given);
  }

  void WarnOfLargeShift(double new_temperature) const {
    // Exactly 2 K is still within the limit.
    if (std::abs(state_.temperature - new_temperature) <= kLargeTemperatureShift) return;
    Report(MessageKind::kWarning, message::kTemperatureMovedFar, {state_.temperature, new_temperature},
           {Quantity::kTemperature, Quantity::kTemperature});
  }

  void Report(MessageKind kind, Int code, const std::array<double, 4>& reals,
              const std::array<Quantity, 4>& quantities) const {
    // Without a log the state is completed in the same way, only silently. Unused places in the
    // arrays are zero-filled.
    if (log_ != nullptr) log_->Record(kind, code, {.integers = {stream_}, .reals = reals, .quantities = quantities});
  }

  const PropertyPackageTables& tables_;
  const Int stream_;
  const EndRule end_rule_;
  const MessageLog* const log_;
  StatePoint& state_;
};

}  // namespace

StateStatus CompleteStreamStatePoint(const PropertyPackageTables& tables, Int stream, EndRule end_rule,
                                     QualityRule quality_rule, const MessageLog* log, StatePoint& state) {
  // The completion refers to the caller's state, so the results are in it once the call returns.
  Completion completion(tables, stream, end_rule, log, state);
  if (IsValueGiven(state.enthalpy)) return completion.FromEnthalpy();
  if (IsValueGiven(state.temperature)) return completion.FromTemperature();
  if (IsValueGiven(state.quality)) return completion.FromQuality(quality_rule);
  // With none of the three values given, the state is returned as it came.
  return StateStatus::kUndetermined;
}

}  // namespace plate
