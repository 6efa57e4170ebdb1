#include "exchanger/rating/distribution_control.h"

#include <cmath>
#include <cstdlib>

#include "exchanger/geometry/pack_layout.h"
#include "exchanger/rating/stream_path.h"

namespace plate {
namespace {

constexpr Int kMaxBalancingSteps = 30;
constexpr double kPortShareLimit = 0.3;
constexpr double kPortShareLimitOfUFlow = 0.45;  // Both ports at one end of the pack: their losses partly cancel.
constexpr double kNegligibleLoss = 0.1;          // Pa
constexpr double kDoubtfulQualityChange = 0.01;

/// The flow can only be distributed from a uniform rating that went well. A cross counts here only when the rating's
/// own last integration met it: a cross in another section, or in a duty search, leaves the distribution to be judged
/// by the port losses, and the error of the cross follows all the same.
void DropDistributionAfterTrouble(const CaseControl& control, RatingState& state, const MessageLog& log) {
  const bool troubled = !state.converged || state.last_integration_crossed;
  if (!troubled && !state.floors(1).reached && !state.floors(2).reached) return;
  state.distribution = FlowDistribution::kOff;
  if (control.FlowDistributionCalcs > FlowDistribution::kAutomatic) log.Warning(message::kFlowDistributionSkipped);
}

/// Warns, and returns true, when the ports take more than `limit` of the loss of the section at a port. The losses at
/// the near and the far port, Pa, are added on either side of the plate loss.
bool WarnOfPortShare(const PassResults& passes, const Port& port, double near_loss, double far_loss, double limit,
                     const MessageLog& log) {
  const double plate_loss = std::abs(passes.PassEndStates(kTopEnd, port.section, port.stream).EndPressure -
                                     passes.PassEndStates(kBottomEnd, port.section, port.stream).EndPressure);
  const double total = near_loss + plate_loss + far_loss;
  const double share = total > kNegligibleLoss ? (near_loss + far_loss) / total : 0.0;
  if (!(share > limit)) return false;
  log.Warning(message::kPortShareHigh, {.integers = {port.section, port.stream}, .reals = {100.0 * share}});
  return true;
}

/// A pass of a multi-pass stream is taken to lose as much in its other port as in the one that is looked at.
bool CheckPortShares(const RatingContext& rating, Int stream, const MessageLog& log) {
  const CaseControl& control = rating.control;
  const auto loss_from_inlet = [&](Int end, Int section) {
    return std::abs(rating.streams.arInletPressure(stream) -
                    rating.passes.PassEndStates(end, section, stream).EndPressure);
  };
  const bool single_pass = control.NumberOfPasses(stream) == 1;
  const bool diagonal = std::abs(control.InletPortPoint(stream) - control.OutletPortPoint(stream)) == 2;

  const Port outlet = OutletPort(rating, stream);
  const double outlet_loss = std::abs(rating.passes.PassEndStates(outlet.end, outlet.section, stream).EndPressure -
                                      rating.streams.arOutletPressure(stream));
  const double other_loss = single_pass ? loss_from_inlet(OtherEnd(outlet.end), outlet.section) : outlet_loss;
  const bool high_at_outlet = WarnOfPortShare(rating.passes, outlet, outlet_loss, other_loss,
                                              single_pass && !diagonal ? kPortShareLimitOfUFlow : kPortShareLimit, log);
  if (high_at_outlet) rating.passes.MaldistributionFlag = true;
  if (single_pass) return high_at_outlet;

  const Port inlet = InletPort(rating, stream);
  const bool high_at_inlet =
      WarnOfPortShare(rating.passes, inlet, 2.0 * loss_from_inlet(inlet.end, inlet.section), 0.0, kPortShareLimit, log);
  return high_at_outlet || high_at_inlet;
}

void CheckPressures(const RatingContext& rating, RatingState& state, const MessageLog& log) {
  bool high_port_share = false;
  for (Int s = 1; s <= kStreamCount; ++s) {
    if (state.floors(s).reached) log.Warning(message::kPressureHeldAtMinimum, {.integers = {s}});
    if (CheckPortShares(rating, s, log)) high_port_share = true;
  }
  if (!high_port_share || state.distribution == FlowDistribution::kOff) return;

  state.distribution = FlowDistribution::kOn;
  FlowDistribution& option = rating.control.FlowDistributionCalcs;
  if (option == FlowDistribution::kAutomatic && rating.control.FewerPasses() == 1) {
    option = FlowDistribution::kSwitchedOn;
  }
  log.Warning(message::kFlowDistributionSwitchedOn);
}

/// Warns of what makes the distribution doubtful; false when no stream flows through sections in parallel.
bool DistributionApplies(const RatingContext& rating, const MessageLog& log) {
  const auto& passes = rating.control.NumberOfPasses;
  for (Int s = 1; s <= kStreamCount; ++s) {
    if (passes(s) > 1) log.Warning(message::kFlowDistributionWithPasses, {.integers = {s}});
  }
  if (rating.control.FewerPasses() > 1) return false;
  for (Int s = 1; s <= kStreamCount; ++s) {
    if (passes(s) < 3 &&
        std::abs(rating.streams.arQualityIn(s) - rating.streams.arQualityOut(s)) > kDoubtfulQualityChange) {
      log.Warning(message::kFlowDistributionWithPhaseChange, {.integers = {s}});
    }
  }
  return true;
}

/// The flow fractions are those of the channel groups; the area ratios are still those of the passes.
void SaveUniformResults(const RatingContext& rating) {
  SectionData& sections = rating.sections;
  sections.UniformOutletPressure = rating.streams.arOutletPressure;
  sections.UniformOutletTemperature = rating.streams.arOutletTemperature;
  sections.UniformOutletEnthalpy = rating.streams.arOutletEnthalpy;
  sections.UniformOutletQuality = rating.streams.arQualityOut;
  for (Int k = 1; k <= rating.passes.SectionCount; ++k) {
    sections.UniformFlowFraction(k) = sections.SectionFlowFraction(k);
  }

  double overall_ratio = 0.0;
  for (Int k = 1; k <= rating.control.MorePasses(); ++k) {
    const double ratio = rating.passes.SectionAreaRatioInverse(k);
    sections.UniformSectionAreaRatio(k) = 1.0 / ratio;
    overall_ratio += sections.SectionDutyFraction(k) * ratio;
  }
  sections.UniformOverallAreaRatio = 1.0 / overall_ratio;
}

}  // namespace

bool PrepareNextDistributionRound(const RatingContext& rating, RatingState& state, const MessageLog& log) {
  const bool uniform = state.distribution_round == 0;
  if (uniform) DropDistributionAfterTrouble(rating.control, state, log);
  if (state.distribution != FlowDistribution::kOn) CheckPressures(rating, state, log);
  if (state.distribution < FlowDistribution::kOn) return false;

  if (uniform) {
    if (!DistributionApplies(rating, log)) return false;
    SubdivideSectionsForFlowDistribution(rating, state.cumulative_duty);
    SaveUniformResults(rating);
    // Three or more passes need no subdivision, so the uniform round has already rated the parallel sections.
    if (rating.control.MorePasses() > 2) state.distribution_round = 1;
  }
  if (state.distribution_round > 0) {
    state.unbalanced =
        BalanceParallelFlowSplit(rating.control, rating.passes, state.port_losses, rating.sections.SectionFlowFraction);
    const bool balanced = !state.unbalanced(1) && !state.unbalanced(2);
    if (balanced || state.distribution_round >= kMaxBalancingSteps) return false;
  }

  for (Int s = 1; s <= kStreamCount; ++s) SetInletLosses(rating, state, s);
  ++state.distribution_round;
  return true;
}

}  // namespace plate
