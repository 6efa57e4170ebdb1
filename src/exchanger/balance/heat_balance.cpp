/*
 * Finds the heat loads and end states of a hot and a cold stream and checks them against each
 * other and against the duty limits. RunHeatBalance copies the caller's streams into a
 * HeatBalance, has it solve them and writes the result back over the caller's data. Inside, given_
 * and rules_ are turned into found_ by an evaluation; later steps judge found_ and add what they
 * settle to given_, which shows in found_ only after the next evaluation. A hot load is negative
 * and a cold load positive, so balanced loads sum to zero. Trouble is reported through the log,
 * not by a return value.
 */
#include "exchanger/balance/heat_balance.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "streamprops/stream_state.h"

namespace plate {
namespace {

constexpr double kIsothermalGlide = 0.1;  // K
constexpr double kQualityTolerance = 0.001;
constexpr double kCondensingInletQuality = 0.1;
constexpr double kImbalanceWarningPercent = 1.0;
constexpr double kImbalanceErrorPercent = 10.0;
// A fraction, unlike the two percentages above: 0.001 is an imbalance of 0.1 percent.
constexpr double kImbalanceWorthANote = 0.001;
constexpr double kFirstDutyShareOfLimit = 0.8;
constexpr double kFirstDutyShareOfCoCurrent = 0.95;
constexpr double kLargestShareOfLimit = 0.99;
constexpr double kAboveAnyInletTemperature = 10000.0;  // K

constexpr Quantity kLoad = Quantity::kHeatLoad;

/// A load of this size with the sign of the role.
double SignedLoad(StreamRole role, double size) { return role == StreamRole::kHot ? -std::abs(size) : std::abs(size); }

/// The balance of two streams. Every evaluation starts afresh from what is given, so a step that settles a load or an
/// outlet enthalpy adds it to the given data.
class HeatBalance {
 public:
  // The role of stream 1 alone decides which stream is hot, while loads are signed by each
  // stream's own role, so the two roles must differ.
  HeatBalance(const PropertyPackageTables& tables, FlowArrangement arrangement,
              const Array<BalanceStream, kStreamCount>& streams, const MessageLog& log)
      : tables_(tables),
        arrangement_(arrangement),
        log_(log),
        hot_(streams(1).role == StreamRole::kHot ? 1 : 2),
        cold_(OtherStream(hot_)),
        given_(streams) {}

  // The limits are taken after the loads are closed and the hot outlet has perhaps been assumed,
  // because they are formed from found_. The returned reference points into this object and must
  // not outlive it.
  const Array<ResolvedStream, kStreamCount>& SolveHeatBalance(BalancePurpose purpose) {
    const Int errors_before = log_.counts.errors;
    for (Int s = 1; s <= kStreamCount; ++s) Prepare(s);

    EvaluateAndCloseLoads();
    // The first pass may have changed the rule for a lone quality, and one more pass applies it.
    // There is no third, even if retry_ is set again.
    if (retry_) EvaluateAndCloseLoads();
    if (HotStreamMayCondenseFully()) PutHotOutletAtBubblePoint();

    const std::optional<DutyLimits> limits = FindDutyLimits();
    if (purpose == BalancePurpose::kFirstDuty) {
      SetFirstDuty(limits);
    } else if (KnownLoads() == kStreamCount) {
      CheckLoadsAgree();
      if (limits) CheckDutyWithinReach(*limits);
    }

    // Needed once more because ImposeLoad changes given_ without refreshing found_, and because
    // this pass alone sends its messages to the log.
    HeatBalanceStreamState(&log_);
    for (Int s = 1; s <= kStreamCount; ++s) CheckOutlet(s);
    // The general error is kept for a case in which nothing more specific has been logged during
    // this call; errors counted earlier do not suppress it.
    if (log_.counts.errors == errors_before && ResolvedStreams() < kStreamCount) {
      log_.Error(message::kHeatBalanceUnresolved, {.integers = {kStreamCount, ResolvedStreams()}});
    }
    for (Int s = 1; s <= kStreamCount; ++s) NoteResult(s);
    return found_;
  }

 private:
  void Prepare(Int s) {
    BalanceStream& stream = given_(s);
    if (IsValueGiven(stream.heat_load)) stream.heat_load = SignedLoad(stream.role, stream.heat_load);

    const auto saturated = [&](FlashKind kind) {
      return GetStreamState(tables_, s, InterpolationMode::kCubic, kind, stream.outlet.pressure);
    };
    const ThxState bubble = saturated(FlashKind::kBubblePoint);
    // Without a two-phase region at the outlet pressure the phase-change rule and the bubble point
    // keep their defaults.
    if (bubble.status == FlashStatus::kNotTwoPhase) return;
    bubble_point_(s) = bubble;
    // Bubble and dew points of 373.15 K and 373.20 K give a glide of 0.05 K, below the 0.1 K
    // limit, so the change counts as isothermal.
    const double glide = std::abs(saturated(FlashKind::kDewPoint).temperature - bubble.temperature);
    rules_(s).phase_change = glide < kIsothermalGlide ? PhaseChange::kIsothermal : PhaseChange::kGliding;
  }

  /// Resolves both streams from the given data. Only the last evaluation has a log for its messages.
  void HeatBalanceStreamState(const MessageLog* log = nullptr) {
    retry_ = false;
    for (Int s = 1; s <= kStreamCount; ++s) {
      const ResolvedStream& stream = found_(s) = ResolveStreamEndState(tables_, s, given_(s), rules_(s), log);
      // Qualities that change along the stream do more than name its phase.
      if (stream.unresolved && std::abs(stream.inlet.quality - stream.outlet.quality) > kQualityTolerance) {
        // The rule stays changed for all later evaluations; the current one has already used the
        // old rule for this stream.
        rules_(s).lone_quality = QualityRule::kSaturated;
        retry_ = true;
      }
    }
  }

  // When exactly one load is known, the other stream is given the same load with the opposite
  // sign: a hot load of -500 kW yields +500 kW for the cold stream. The value stays in given_, so
  // later evaluations start from it.
  void EvaluateAndCloseLoads() {
    HeatBalanceStreamState();
    if (KnownLoads() != 1) return;
    const Int known = found_(1).load_known ? 1 : 2;
    given_(OtherStream(known)).heat_load = -found_(known).heat_load;
    HeatBalanceStreamState();
  }

  bool HotStreamMayCondenseFully() const {
    return ResolvedStreams() < kStreamCount && IsKnown(Hot().inlet_status) &&
           Hot().inlet.quality > kCondensingInletQuality && rules_(hot_).phase_change != PhaseChange::kNone &&
           !IsValueGiven(Hot().outlet.quality) && Hot().flow_known;
  }

  void PutHotOutletAtBubblePoint() {
    log_.Warning(message::kOutletPutAtBubblePoint, {.integers = {hot_},
                                                    .reals = {bubble_point_(hot_).temperature, Hot().outlet.pressure},
                                                    .quantities = {Quantity::kTemperature, Quantity::kPressure}});
    // The enthalpy fixes the outlet state, and the evaluation that follows can pass a hot load
    // found from it on to the cold stream.
    given_(hot_).outlet.enthalpy = bubble_point_(hot_).enthalpy;
    EvaluateAndCloseLoads();
  }

  // The limits need the inlet state and the flow of both streams; without them no limit is
  // returned and the checks against it are skipped.
  std::optional<DutyLimits> FindDutyLimits() const {
    for (const ResolvedStream& stream : found_) {
      if (!IsKnown(stream.inlet_status) || !stream.flow_known) return std::nullopt;
    }
    return MaxDutyWithoutCross(tables_, found_(1), found_(2));
  }

  // Any arrangement other than pure counter-current is measured against the lower, co-current
  // limit.
  double ArrangementLimit(const DutyLimits& limits) const {
    return arrangement_ == FlowArrangement::kCounterCurrent ? limits.counter_current : limits.co_current;
  }

  // Loads of -100 and 110 kW give 10 / 210, or 4.8 percent, which is a warning. Below 1 percent
  // nothing is reported, and above 10 percent it is an error.
  void CheckLoadsAgree() const {
    const double percent = 100.0 * std::abs(Imbalance());
    // Asked so that an imbalance that is not a number ends as the error of loads too far apart, not as a pass.
    if (percent < kImbalanceWarningPercent) return;
    const double hot_load = std::abs(Hot().heat_load);
    if (percent <= kImbalanceErrorPercent) {
      const double mean = 0.5 * (Cold().heat_load - Hot().heat_load);
      log_.Warning(message::kHeatLoadsDiffer,
                   {.reals = {hot_load, Cold().heat_load, mean, percent}, .quantities = {kLoad, kLoad, kLoad}});
    } else {
      log_.Error(
          message::kHeatLoadsIrreconcilable,
          {.reals = {hot_load, Cold().heat_load, percent, kImbalanceErrorPercent}, .quantities = {kLoad, kLoad}});
    }
  }

  void CheckDutyWithinReach(const DutyLimits& limits) const {
    const double hot_load = std::abs(Hot().heat_load);
    const double cold_load = Cold().heat_load;
    // The larger of the two loads, keeping a cold load that is not a number, which std::max would drop.
    const double duty = std::isnan(cold_load) ? cold_load : std::max(hot_load, cold_load);
    const auto against = [&](double limit) {
      return MessageParameters{.reals = {hot_load, Cold().heat_load, limit}, .quantities = {kLoad, kLoad, kLoad}};
    };
    // Asked so that a duty that is not a number fails rather than passes.
    if (!(duty <= limits.counter_current)) {
      log_.Error(message::kDutyAboveCounterCurrentLimit, against(limits.counter_current));
    } else if (arrangement_ == FlowArrangement::kCoCurrent && duty > limits.co_current) {
      log_.Error(message::kDutyAboveCoCurrentLimit, against(limits.co_current));
    } else if (duty > ArrangementLimit(limits)) {
      // Reached only by arrangements that are neither pure counter-current nor pure co-current:
      // they may exceed the co-current limit, so this is no error.
      log_.Warning(message::kDutyAboveArrangementLimit, against(ArrangementLimit(limits)));
    }
  }

  void SetFirstDuty(const std::optional<DutyLimits>& limits) {
    if (limits && KnownLoads() < kStreamCount) GuessMissingLoads(*limits);
    if (ResolvedStreams() < kStreamCount) return;

    const double imbalance = Imbalance();
    if (std::abs(imbalance) > kImbalanceWorthANote) {
      log_.Note(message::kHeatLoadsEqualised, {.reals = {1.0 + imbalance, 1.0 - imbalance}});
    }
    // Both loads become the harmonic mean of their sizes. With -100 and 110 kW the imbalance is
    // 0.0476, and 1.0476 x -100 and 0.9524 x 110 give -104.8 and 104.8 kW.
    ImposeLoad(hot_, (1.0 + imbalance) * Hot().heat_load);
    ImposeLoad(cold_, (1.0 - imbalance) * Cold().heat_load);
    if (!limits) return;

    // Reads given_, which already holds the equalised loads, while found_ still has the old ones.
    // A load of 120 kW against a limit of 100 kW gives 0.825, which brings both loads to 99 kW.
    const double reduction = std::abs(kLargestShareOfLimit * ArrangementLimit(*limits) / given_(cold_).heat_load);
    if (reduction < 1.0) {
      log_.Warning(message::kFirstDutyReduced, {.reals = {reduction}});
      for (Int s = 1; s <= kStreamCount; ++s) ImposeLoad(s, reduction * given_(s).heat_load);
    }
  }

  void GuessMissingLoads(const DutyLimits& limits) {
    // With limits of 100 kW counter-current and 70 kW co-current, a counter-current exchanger
    // starts from the larger of 80 and 66.5 kW.
    const double guess =
        std::max(kFirstDutyShareOfLimit * ArrangementLimit(limits), kFirstDutyShareOfCoCurrent * limits.co_current);
    for (Int s = 1; s <= kStreamCount; ++s) {
      if (!found_(s).load_known) given_(s).heat_load = SignedLoad(given_(s).role, guess);
    }
    HeatBalanceStreamState();
  }

  // Sets load and outlet enthalpy together so that they agree. The inlet enthalpy and a flow other
  // than zero must already be in found_: 500 kJ/kg, -100 kW and 2 kg/s give 450 kJ/kg.
  void ImposeLoad(Int s, double load) {
    given_(s).heat_load = load;
    given_(s).outlet.enthalpy = found_(s).inlet.enthalpy + load / found_(s).mass_flow;
  }

  void CheckOutlet(Int s) const {
    const ResolvedStream& stream = found_(s);
    if (!IsValueGiven(stream.outlet.temperature)) return;
    double lowest = kAboveAnyInletTemperature;
    double highest = 0.0;
    for (const ResolvedStream& any : found_) {
      if (!IsKnown(any.inlet_status)) continue;
      lowest = std::min(lowest, any.inlet.temperature);
      highest = std::max(highest, any.inlet.temperature);
    }
    const auto against = [&](double inlet_temperature) {
      return MessageParameters{.integers = {s},
                               .reals = {stream.outlet.temperature, inlet_temperature},
                               .quantities = {Quantity::kTemperature, Quantity::kTemperature}};
    };
    // Asked so that an outlet temperature that is not a number fails rather than passes.
    if (s == hot_) {
      if (!(stream.outlet.temperature >= lowest)) log_.Error(message::kHotOutletTooCold, against(lowest));
      // Compares enthalpies because a stream that changes phase can gain or lose heat at constant
      // temperature.
      if (stream.outlet.enthalpy > stream.inlet.enthalpy) log_.Error(message::kHotStreamGainsHeat, {.integers = {s}});
    } else {
      if (!(stream.outlet.temperature <= highest)) log_.Error(message::kColdOutletTooHot, against(highest));
      if (stream.outlet.enthalpy < stream.inlet.enthalpy) log_.Error(message::kColdStreamLosesHeat, {.integers = {s}});
    }
  }

  // The hot load is noted with its negative sign, unlike in the warnings and errors. The quality
  // comes last because it has no unit and so no entry among the quantities.
  void NoteResult(Int s) const {
    const ResolvedStream& stream = found_(s);
    log_.Note(message::kStreamBalanced,
              {.integers = {s},
               .reals = {stream.heat_load, stream.mass_flow, stream.outlet.temperature, stream.outlet.quality},
               .quantities = {kLoad, Quantity::kMassFlow, Quantity::kTemperature}});
  }

  const ResolvedStream& Hot() const { return found_(hot_); }
  const ResolvedStream& Cold() const { return found_(cold_); }
  Int KnownLoads() const { return found_(1).load_known + found_(2).load_known; }
  Int ResolvedStreams() const { return found_(1).FullyResolved() + found_(2).FullyResolved(); }

  /// The difference of the two loads over their sum, positive when the cold one is the larger.
  double Imbalance() const { return (Cold().heat_load + Hot().heat_load) / (Cold().heat_load - Hot().heat_load); }

  const PropertyPackageTables& tables_;
  const FlowArrangement arrangement_;
  const MessageLog& log_;
  // Must be declared before cold_, which is initialised from it.
  const Int hot_;
  const Int cold_;
  Array<BalanceStream, kStreamCount> given_;
  Array<EndStateRules, kStreamCount> rules_;
  Array<ThxPoint, kStreamCount> bubble_point_;  ///< At the outlet pressure.
  Array<ResolvedStream, kStreamCount> found_;   ///< By the last evaluation.
  bool retry_ = false;                          ///< The last evaluation has changed the rules.
};

}  // namespace

void RunHeatBalance(const PropertyPackageTables& tables, BalancePurpose purpose, FlowArrangement arrangement,
                    Array<BalanceStream, kStreamCount>& streams, const MessageLog& log) {
  HeatBalance balance(tables, arrangement, streams, log);
  const Array<ResolvedStream, kStreamCount>& found = balance.SolveHeatBalance(purpose);
  // The caller's streams are overwritten even when errors were logged, so the log has to be
  // consulted before the values are used.
  std::copy(found.begin(), found.end(), streams.begin());
}

}  // namespace plate
