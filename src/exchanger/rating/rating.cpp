/*
 * Runs one rating from cleared results to logged messages, with a RatingState carrying what the
 * steps hand on to each other. After a first estimate, the sections are solved and the outlet
 * states set, again and again until no further flow distribution round is asked for. Only then are
 * the pressure drops totalled and the outcome reported, so the messages describe the last round.
 */
#include "exchanger/rating/rating.h"

#include <cmath>

#include "exchanger/correlations/plate_performance.h"
#include "exchanger/geometry/pack_layout.h"
#include "exchanger/rating/distribution_control.h"
#include "exchanger/rating/first_estimate.h"
#include "exchanger/rating/rating_state.h"
#include "exchanger/rating/section_iteration.h"
#include "exchanger/rating/stream_path.h"

namespace plate {
namespace {

// The nozzle losses start as the not-given marker, and TotalPressureDrops adds them without
// testing for it, so real values must have replaced them by then.
void ClearResults(const RatingContext& rating) {
  rating.sections.SectionDutyFraction.fill(0.0);
  rating.sections.UniformFlowFraction.fill(0.0);
  rating.sections.UniformSectionAreaRatio.fill(0.0);
  rating.sections.UniformOverallAreaRatio = 0.0;
  rating.overall.DpNozzInlet.fill(kNotGiven);
  rating.overall.DpNozzOutlet.fill(kNotGiven);
  rating.passes.section_plate_dp.fill(kNotGiven);
  rating.passes.section_port_dp.fill(kNotGiven);
}

/// The stream that changes phase, whose pressure matters most; of two, a condensing stream 1.
Int LeadingStream(const StreamData& streams) {
  // A quality falling from 1 to 0 gives +1 and counts as condensing, while evaporation from 0 to 1
  // gives -1 and leaves the lead to stream 2 if that changes phase. Stream 1 also leads when
  // neither does.
  const bool first_condenses = streams.arQualityIn(1) - streams.arQualityOut(1) > kPhaseChangeQuality;
  return ChangesPhase(streams, 2) && !first_condenses ? 2 : 1;
}

// The outlet pressure is a plain difference and may come out negative, which ReportPressureDrop
// relies on to detect an excessive loss.
void TotalPressureDrops(const RatingContext& rating, const RatingState& state, Int stream) {
  PassResults& passes = rating.passes;
  OverallResults& overall = rating.overall;
  for (Int k = 1; k <= passes.SectionCount; ++k) {
    passes.section_port_dp(k, stream) =
        state.port_losses(kTopEnd, k, stream) + state.port_losses(kBottomEnd, k, stream);
  }
  const Int pass_count = rating.control.NumberOfPasses(stream);
  overall.DPPlateTotal(stream) =
      PressureDropAlongPath(passes.section_plate_dp, stream, pass_count, passes.SectionCount);
  overall.DPPortTotal(stream) = PressureDropAlongPath(passes.section_port_dp, stream, pass_count, passes.SectionCount);
  overall.DPTotal(stream) = overall.DPPlateTotal(stream) + overall.DPPortTotal(stream) + overall.DpNozzInlet(stream) +
                            overall.DpNozzOutlet(stream);
  rating.streams.arOutletPressure(stream) = rating.streams.arInletPressure(stream) - overall.DPTotal(stream);
}

void ReportOutcome(const RatingContext& rating, const RatingState& state, const MessageLog& log) {
  // Agreeing area ratios are no result while a pressure drop is not finite.
  const bool finite = std::isfinite(rating.overall.DPTotal(1)) && std::isfinite(rating.overall.DPTotal(2));
  // A cross is logged twice, as a warning naming the cause and as the error, even if the state is
  // marked converged.
  if (state.crossed) log.Warning(message::kTemperatureCross);
  if (state.crossed || !state.converged || !finite) log.Error(message::kRatingNotConverged);
  for (Int s = 1; s <= kStreamCount; ++s) {
    if (state.unbalanced(s)) log.Warning(message::kParallelFlowsNotBalanced, {.integers = {s}});
  }
  ReportPerformanceDataRange(rating.curves, log);
  for (Int k = 1; k <= rating.passes.SectionCount; ++k) {
    if (state.pinched(k)) log.Record(MessageKind::kResultRemark, message::kSectionPinched, {.integers = {k}});
  }
  for (Int s = 1; s <= kStreamCount; ++s) ReportPressureDrop(rating, s, log);
}

}  // namespace

// At most one message results per stream: with 2 bar at the inlet and a loss of 2.5 bar, the
// outlet is at -0.5 bar and only the error appears. A loss equal to the allowance passes.
void ReportPressureDrop(const RatingContext& rating, Int stream, const MessageLog& log) {
  const double allowed = rating.streams.arMaxDP(stream);
  if (rating.streams.arOutletPressure(stream) < 0.0) {
    log.Error(message::kPressureDropAboveInletPressure, {.integers = {stream}});
  } else if (IsValueGiven(allowed) && allowed < rating.overall.DPTotal(stream)) {
    log.Warning(message::kPressureDropAboveAllowed, {.integers = {stream}});
  }
}

void RunSimulationOrChecking(const RatingContext& rating, CalculationMode mode, const MessageLog& log) {
  RatingState state{.simulating = mode == CalculationMode::kSimulation,
                    .leading_stream = LeadingStream(rating.streams),
                    .distribution = rating.control.FlowDistributionCalcs};
  ClearResults(rating);
  MakeFirstEstimate(rating, state);
  do {
    SolveSections(rating, state);
    // Reset in every round, so a check result from an earlier round or from SolveSections does not
    // carry over into this round's outlet states.
    log.counts.last_check = CheckResult::kAccepted;
    SetOutletStates(rating, state);
  } while (PrepareNextDistributionRound(rating, state, log));

  // Both streams must be totalled before the report, which tests both totals for being finite.
  for (Int s = 1; s <= kStreamCount; ++s) TotalPressureDrops(rating, state, s);
  ReportOutcome(rating, state, log);
}

}  // namespace plate
