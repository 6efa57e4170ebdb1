/*
 * Completes one stream through load = mass flow * (outlet enthalpy - inlet enthalpy), and finds
 * the duties at which the temperatures of two streams would meet. ResolveStreamEndState copies the
 * given stream, marks whether flow and load are usable, and lets Resolution change that copy in
 * place. CompleteGivenEnds has to run before CloseBalance, which counts the known items to decide
 * between deriving the missing one, revising one and reporting an error. MaxDutyWithoutCross works
 * apart from this, on streams whose flows and inlets are already known.
 */
#include "exchanger/balance/stream_balance.h"

#include <algorithm>
#include <cmath>

#include "streamprops/stream_state.h"

namespace plate {
namespace {

// Flows at or below this count as unknown, which keeps zero out of the divisions by mass flow in
// DeriveInlet and DeriveOutlet.
constexpr double kSmallestFlow = 1e-10;           // kg/s
constexpr double kSmallestLoad = 1.0;             // W
constexpr double kSmallestEnthalpyChange = 0.1;   // J/kg
constexpr double kIsothermalEndsTolerance = 1.0;  // K
constexpr int kItemsThatFixAStream = 3;
constexpr int kCoCurrentBisections = 20;

/// One stream under completion.
class Resolution {
 public:
  Resolution(const PropertyPackageTables& tables, Int number, const EndStateRules& rules, const MessageLog* log,
             ResolvedStream& stream)
      : tables_(tables), number_(number), rules_(rules), log_(log), stream_(stream) {}

  void CompleteGivenEnds() {
    // Copied before any quality is assumed, so that putting it back below also drops an assumed
    // quality.
    const StatePoint given_outlet = stream_.outlet;
    AssumeQualitiesOfIsothermalEnds();
    CompleteInlet();
    CompleteOutlet();
    if (IsKnown(stream_.inlet_status) && IsKnown(stream_.outlet_status) &&
        std::abs(EnthalpyChange()) < kSmallestEnthalpyChange) {
      Report(MessageKind::kWarning, message::kNoEnthalpyChange,
             {.integers = {number_},
              .reals = {stream_.inlet.temperature, stream_.outlet.temperature},
              .quantities = {Quantity::kTemperature, Quantity::kTemperature}});
      // Two ends of nearly equal enthalpy cannot both count, as DeriveFlow divides by their
      // difference. With the outlet open again, a known flow and load let CloseBalance derive it
      // from the inlet.
      stream_.outlet_status = StateStatus::kUndetermined;
      stream_.outlet = given_outlet;
    }
  }

  void CloseBalance() {
    const int known =
        stream_.flow_known + stream_.load_known + IsKnown(stream_.inlet_status) + IsKnown(stream_.outlet_status);
    if (known > kItemsThatFixAStream) {
      Revise();
    } else if (known == kItemsThatFixAStream) {
      DeriveMissingItem();
    } else {
      Report(MessageKind::kError, message::kStreamUnderSpecified, {.integers = {number_}});
    }
  }

 private:
  /// A pure fluid whose ends are at one temperature is taken to condense or evaporate completely.
  void AssumeQualitiesOfIsothermalEnds() {
    const bool isothermal = rules_.phase_change == PhaseChange::kIsothermal &&
                            IsValueGiven(stream_.inlet.temperature) &&
                            std::abs(stream_.outlet.temperature - stream_.inlet.temperature) < kIsothermalEndsTolerance;
    if (!isothermal) return;
    const auto assume = [](StatePoint& end, bool vapour) {
      if (IsValueGiven(end.enthalpy) || IsValueGiven(end.quality)) return false;
      end.quality = vapour ? 1.0 : 0.0;
      return true;
    };
    // A hot stream condenses, from quality 1 to 0, and a cold one evaporates, from 0 to 1. An end
    // that has its own enthalpy or quality keeps it.
    const bool inlet_assumed = assume(stream_.inlet, IsHot());
    const bool outlet_assumed = assume(stream_.outlet, !IsHot());
    if (inlet_assumed || outlet_assumed) {
      Report(MessageKind::kNote, message::kEndQualitiesAssumed,
             {.integers = {number_}, .reals = {stream_.inlet.quality, stream_.outlet.quality}});
    }
  }

  void Revise() {
    if (stream_.revision == BalanceRevision::kHeatLoad) {
      DeriveLoad();
    } else if (stream_.revision == BalanceRevision::kMassFlow) {
      DeriveFlow();
    } else {
      DeriveOutlet();
    }
  }

  void DeriveMissingItem() {
    // Exactly one item is missing here, so the order of the tests does not matter and the last
    // case needs none.
    if (!IsKnown(stream_.inlet_status)) {
      DeriveInlet();
    } else if (!IsKnown(stream_.outlet_status)) {
      DeriveOutlet();
    } else if (!stream_.flow_known) {
      DeriveFlow();
    } else {
      DeriveLoad();
    }
  }

  void DeriveInlet() {
    stream_.inlet.enthalpy = stream_.outlet.enthalpy - stream_.heat_load / stream_.mass_flow;
    CompleteInlet();
  }

  void DeriveOutlet() {
    // The load carries its sign: a hot stream with -50000 W at 0.5 kg/s changes by -100000 J/kg,
    // so its outlet enthalpy lies that far below the inlet.
    stream_.outlet.enthalpy = stream_.inlet.enthalpy + stream_.heat_load / stream_.mass_flow;
    CompleteOutlet();
  }

  void DeriveFlow() {
    // The divisor is not near zero, since CompleteGivenEnds opens the outlet in that case. The
    // absolute value keeps the flow from turning negative for either role.
    stream_.mass_flow = std::abs(stream_.heat_load / EnthalpyChange());
    stream_.flow_known = true;
  }

  void DeriveLoad() {
    stream_.heat_load = stream_.mass_flow * EnthalpyChange();
    stream_.load_known = true;
  }

  void CompleteInlet() { stream_.inlet_status = Complete(stream_.inlet, /*warmer_end=*/IsHot()); }
  void CompleteOutlet() { stream_.outlet_status = Complete(stream_.outlet, /*warmer_end=*/!IsHot()); }

  StateStatus Complete(StatePoint& end, bool warmer_end) const {
    return CompleteStreamStatePoint(tables_, number_, RuleOfEnd(warmer_end), rules_.lone_quality, log_, end);
  }

  EndRule RuleOfEnd(bool warmer_end) const {
    // At a single phase-change temperature the temperature cannot tell the phase, so the position
    // decides: the warmer end, a hot inlet or a cold outlet, goes by the vapour rule.
    if (rules_.phase_change == PhaseChange::kIsothermal) return warmer_end ? EndRule::kVapourEnd : EndRule::kLiquidEnd;
    return rules_.phase_change == PhaseChange::kGliding ? EndRule::kGliding : EndRule::kSinglePhase;
  }

  bool IsHot() const { return stream_.role == StreamRole::kHot; }
  double EnthalpyChange() const { return stream_.outlet.enthalpy - stream_.inlet.enthalpy; }

  void Report(MessageKind kind, Int code, const MessageParameters& parameters) const {
    if (log_ != nullptr) log_->Record(kind, code, parameters);
  }

  const PropertyPackageTables& tables_;
  const Int number_;
  const EndStateRules& rules_;
  const MessageLog* const log_;
  ResolvedStream& stream_;
};

// A hot stream must lose heat and a cold one gain it; a load within 1 W of zero passes for either.
bool LoadHasWrongSign(const BalanceStream& stream) {
  return stream.role == StreamRole::kHot ? stream.heat_load > kSmallestLoad : stream.heat_load < -kSmallestLoad;
}

/// Size of the load, W, with which a stream would leave at a temperature, having gone through any phase change there.
double LoadToReach(const PropertyPackageTables& tables, Int number, const BalanceStream& stream, double temperature) {
  // Where a fluid boils at one temperature, that temperature covers a range of enthalpies. A
  // stream being heated is taken to the vapour end, so that its latent heat counts. The outlet
  // enthalpy serves only to show the direction.
  const FlashKind kind =
      stream.outlet.enthalpy > stream.inlet.enthalpy ? FlashKind::kTemperatureVapourEnd : FlashKind::kTemperature;
  const ThxState reached =
      GetStreamState(tables, number, InterpolationMode::kCubic, kind, stream.outlet.pressure, temperature);
  return std::abs(stream.mass_flow * (reached.enthalpy - stream.inlet.enthalpy));
}

double OutletTemperature(const PropertyPackageTables& tables, Int number, const BalanceStream& stream, double load) {
  const double enthalpy = stream.inlet.enthalpy + load / stream.mass_flow;
  return GetStreamState(tables, number, InterpolationMode::kCubic, FlashKind::kEnthalpy, stream.outlet.pressure,
                        enthalpy)
      .temperature;
}

}  // namespace

ResolvedStream ResolveStreamEndState(const PropertyPackageTables& tables, Int stream, const BalanceStream& given,
                                     const EndStateRules& rules, const MessageLog* log) {
  ResolvedStream resolved{given};
  resolved.flow_known = IsValueGiven(given.mass_flow) && given.mass_flow > kSmallestFlow;
  resolved.load_known = IsValueGiven(given.heat_load) && std::abs(given.heat_load) > kSmallestLoad;

  Resolution resolution(tables, stream, rules, log, resolved);
  resolution.CompleteGivenEnds();
  resolution.CloseBalance();

  for (StateStatus* const status : {&resolved.inlet_status, &resolved.outlet_status}) {
    if (*status != StateStatus::kOnlyPhaseGiven) continue;
    *status = StateStatus::kUndetermined;
    resolved.unresolved = true;
  }
  // Only the flag is cleared; the load keeps its value, and FullyResolved then returns false.
  if (LoadHasWrongSign(resolved)) resolved.load_known = false;
  return resolved;
}

DutyLimits MaxDutyWithoutCross(const PropertyPackageTables& tables, const BalanceStream& first,
                               const BalanceStream& second) {
  // In counter-current flow neither stream can leave beyond the other's inlet temperature, so the
  // one that gets there with the smaller load sets the limit.
  const double counter_current = std::min(LoadToReach(tables, 1, first, second.inlet.temperature),
                                          LoadToReach(tables, 2, second, first.inlet.temperature));

  const bool first_is_cold = first.inlet.temperature < second.inlet.temperature;
  // In co-current flow both outlets lie at the same end, so the stream that enters colder must
  // still be the colder one there.
  const auto outlets_apart = [&](double duty) {
    const double gain_of_first = first_is_cold ? duty : -duty;
    const double first_outlet = OutletTemperature(tables, 1, first, gain_of_first);
    const double second_outlet = OutletTemperature(tables, 2, second, -gain_of_first);
    return first_is_cold ? second_outlet > first_outlet : first_outlet > second_outlet;
  };
  // The lower bound is zero or a duty tested to keep the outlets apart. Twenty halvings shrink the
  // range to about a millionth, 0.1 W for 100 kW, and returning the lower bound stays on the side
  // without a cross.
  double lower = 0.0;
  double upper = counter_current;
  for (int step = 0; step < kCoCurrentBisections; ++step) {
    const double duty = 0.5 * (lower + upper);
    (outlets_apart(duty) ? lower : upper) = duty;
  }
  return {.counter_current = counter_current, .co_current = lower};
}

}  // namespace plate
