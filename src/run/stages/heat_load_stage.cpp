/*
 * Balances the two streams and returns the duty of the case. CalculateHeatLoad picks the hot
 * stream and the flow arrangement, which the balance needs, and BalanceStreams copies the stream
 * data into balance records, solves them and writes them back. Warnings, phase classes and the
 * outlet check use the balanced values, so they follow only when the balance has added no error.
 */
#include "run/stages/heat_load_stage.h"

#include <algorithm>
#include <cmath>

#include "exchanger/balance/heat_balance.h"

namespace plate {
namespace {

constexpr Int kSumOfFacingPorts = 5;               // Ports 1 and 4, or 2 and 3: top and bottom of one end.
constexpr double kUsualPressureLimit = 1.6e6;      // Pa
constexpr double kUsualTemperatureLimit = 458.15;  // K
constexpr double kHighestLiquidQuality = 0.01;
constexpr double kLowestVapourQuality = 0.99;

/// Stream 1 unless the inlet temperatures say otherwise.
Int HotStream(const StreamData& streams) {
  const StreamPair& inlet = streams.arInletTemperature;
  // Stream 2 is hot when both inlets are given and that of stream 1 is not higher, so equal inlets
  // also choose 2. With either one missing the answer is 1.
  return IsValueGiven(inlet(1)) && IsValueGiven(inlet(2)) && !(inlet(1) > inlet(2)) ? 2 : 1;
}

BalanceStream ForBalance(const StreamData& streams, Int s, StreamRole role) {
  return {.role = role,
          .revision = streams.HeatBalanceMethod(s),
          .inlet = InletOf(streams, s),
          .outlet = OutletOf(streams, s),
          .mass_flow = streams.arMassFlowRate(s),
          .heat_load = streams.arStreamHeatLoad(s)};
}

// The counterpart of ForBalance. The balanced values replace those in the stream data, also when
// the balance has reported errors.
void StoreBalanced(const BalanceStream& balanced, Int s, StreamData& streams) {
  streams.arInletTemperature(s) = balanced.inlet.temperature;
  streams.arInletEnthalpy(s) = balanced.inlet.enthalpy;
  streams.arQualityIn(s) = balanced.inlet.quality;
  streams.arOutletTemperature(s) = balanced.outlet.temperature;
  streams.arOutletEnthalpy(s) = balanced.outlet.enthalpy;
  streams.arQualityOut(s) = balanced.outlet.quality;
  streams.arMassFlowRate(s) = balanced.mass_flow;
  streams.arStreamHeatLoad(s) = balanced.heat_load;
}

void BalanceStreams(const PropertyPackageTables& tables, CalculationMode mode, Int hot, StreamData& streams,
                    const MessageLog& log) {
  Array<BalanceStream, kStreamCount> balance;
  for (Int s = 1; s <= kStreamCount; ++s) {
    balance(s) = ForBalance(streams, s, s == hot ? StreamRole::kHot : StreamRole::kCold);
  }
  // A simulation asks for a first duty; the other modes have theirs checked.
  const BalancePurpose purpose =
      mode == CalculationMode::kSimulation ? BalancePurpose::kFirstDuty : BalancePurpose::kCheckDuty;
  RunHeatBalance(tables, purpose, streams.FlowArrangementCode, balance, log);
  for (Int s = 1; s <= kStreamCount; ++s) StoreBalanced(balance(s), s, streams);
}

// The higher of the two streams decides, so each limit gives at most one warning. A value exactly
// at the limit gives none.
void WarnOfSevereConditions(const StreamData& streams, const MessageLog& log) {
  if (std::max(streams.arInletPressure(1), streams.arInletPressure(2)) > kUsualPressureLimit) {
    log.Warning(message::kInletPressureHigh);
  }
  if (std::max(streams.arInletTemperature(1), streams.arInletTemperature(2)) > kUsualTemperatureLimit) {
    log.Warning(message::kInletTemperatureHigh);
  }
}

// The change is tested first, so the quality limits matter only for a stream that keeps its phase.
// Unchanged qualities of 0.995 mean vapour, of 0.005 liquid, and of 0.5 neither.
PhaseClass ClassifyPhaseChange(double inlet_quality, double outlet_quality) {
  const double change = outlet_quality - inlet_quality;
  if (change < -kPhaseChangeQuality) return PhaseClass::kCondensing;
  if (change > kPhaseChangeQuality) return PhaseClass::kEvaporating;
  if (inlet_quality > kLowestVapourQuality && outlet_quality > kLowestVapourQuality) return PhaseClass::kVapour;
  if (inlet_quality < kHighestLiquidQuality && outlet_quality < kHighestLiquidQuality) return PhaseClass::kLiquid;
  return PhaseClass::kNone;
}

}  // namespace

FlowArrangement ClassifyFlowArrangement(const CaseControl& control) {
  if (control.NumberOfPasses(1) != control.NumberOfPasses(2)) return FlowArrangement::kOther;
  const auto& inlet = control.InletPortPoint;
  const auto& outlet = control.OutletPortPoint;
  // Inlets 1 and 4 add up to 5 and run counter-current. Inlets 1 and 2 do not, but still count
  // when the outlets are 2 and 1, each stream entering where the other leaves. Inlets 1 and 1
  // without such a swap are co-current.
  if (inlet(1) + inlet(2) == kSumOfFacingPorts || (inlet(1) == outlet(2) && inlet(2) == outlet(1))) {
    return FlowArrangement::kCounterCurrent;
  }
  return inlet(1) == inlet(2) ? FlowArrangement::kCoCurrent : FlowArrangement::kOther;
}

double CalculateHeatLoad(const PropertyPackageTables& tables, CalculationMode mode, CaseControl& control,
                         StreamData& streams, const MessageLog& log) {
  // The log may already hold errors, so the balance is judged by what it adds.
  const Int errors_before = log.counts.errors;
  const Int hot = HotStream(streams);
  streams.FlowArrangementCode = ClassifyFlowArrangement(control);
  BalanceStreams(tables, mode, hot, streams, log);

  if (log.counts.errors == errors_before) {
    WarnOfSevereConditions(streams, log);
    for (Int s = 1; s <= kStreamCount; ++s) {
      control.PhaseChangeClass(s) = ClassifyPhaseChange(streams.arQualityIn(s), streams.arQualityOut(s));
    }
    // The hot stream leaves colder than the cold one does; this is worth a note in checking mode
    // alone.
    const bool outlets_cross = streams.arOutletTemperature(hot) < streams.arOutletTemperature(OtherStream(hot));
    if (outlets_cross && control.CalcMode == CalculationMode::kChecking) log.Note(message::kOutletTemperaturesCross);
  }
  // The two loads may differ in sign and slightly in size: 100 and -98 give 99. This is formed
  // after a failed balance too, from whatever loads were stored.
  streams.TotalHeatExchanged = 0.5 * (std::abs(streams.arStreamHeatLoad(1)) + std::abs(streams.arStreamHeatLoad(2)));
  return streams.TotalHeatExchanged;
}

}  // namespace plate
