#include "exchanger/design/candidate_evaluation.h"

#include "exchanger/design/five_point_estimate.h"
#include "exchanger/design/trial_rating.h"
#include "exchanger/geometry/pack_layout.h"
#include "exchanger/geometry/pass_arrangement.h"
#include "exchanger/geometry/plate_geometry.h"
#include "exchanger/rating/rating.h"
#include "exchanger/rating/section_means.h"
#include "input/checked_input.h"
#include "services/message_log.h"

namespace plate {
namespace {

/// The hot stream enters at the top. Two streams of several passes each run through the pack against each other.
void SetPortPoints(CaseControl& control, const StreamData& streams) {
  const Int hot = streams.arInletTemperature(1) < streams.arInletTemperature(2) ? 2 : 1;
  const auto& passes = control.NumberOfPasses;
  auto& inlet = control.InletPortPoint;
  auto& outlet = control.OutletPortPoint;
  const bool opposed = passes(1) == passes(2) && passes(1) > 1;
  if (opposed && passes(1) == 2) {
    inlet = {1, 2};
    outlet = {2, 1};
    return;
  }
  for (Int s = 1; s <= kStreamCount; ++s) {
    const Int other = OtherStream(s);
    inlet(s) = s == hot ? 1 : 4;
    // Stream 1 goes by the ports that stream 2 had in the candidate before.
    if (opposed && inlet(other) != 0) inlet(s) = OutletPointAfterPasses(inlet(other), passes(s));
    if (opposed && outlet(other) != 0) inlet(s) = outlet(other);
    outlet(s) = OutletPointAfterPasses(inlet(s), passes(s));
  }
}

void LoadCandidate(const DesignContext& design) {
  design.control.ExchangerNumber = TruncateToInt(design.work.DesignExchangers);
  design.geometry.HydraulicDiameterOnSide.fill(design.geometry.HydraulicDiameter);
  design.geometry.PitchOnSide.fill(design.geometry.CompressedPlatePitch);
  for (Int s = 1; s <= kStreamCount; ++s) {
    const CandidateSide& side = design.work.DesignCandidate(s);
    SetEqualPasses(design.control, s, TruncateToInt(side.passes), TruncateToInt(side.channels_per_pass));
  }
  SetPortPoints(design.control, design.streams);
  // Set before the pass set-up, so that a candidate whose passes it rejects leaves its own count of sections.
  design.passes.SectionCount = design.control.MorePasses();
}

/// Checks the candidate section by section; false when its passes are rejected or the rating fails. Whatever else the
/// rating leaves in the case stays there, the nozzle losses of this plate among them, which the search then weighs
/// against the allowance; a design summary, which must report a failed rating's design from the table, rates through
/// TryRating instead.
bool RateCandidate(const DesignContext& design, const MessageLog& log) {
  SetUpPassArrangement(design, log);
  if (log.failed()) return false;
  ResetInPlace(design.profiles);
  design.passes.section_plate_dp.fill(kNotGiven);
  design.passes.section_port_dp.fill(kNotGiven);
  // Read afresh, because the rating before may have switched the distribution on.
  design.control.FlowDistributionCalcs =
      PeekOption(design.input, OneOf({.line = 20, .item = 3}, {-1, 0, 1}), FlowDistribution::kOff);
  RunSimulationOrChecking(design, CalculationMode::kChecking, log);
  return !log.failed();
}

/// The loss of a stream in the candidate, from the losses of its sections: each counted once when the stream runs
/// through every section, their mean for one pass and twice their mean for two, summed first and then divided. The
/// rating's own totals take each section's share before summing, which differs in the last bits.
double CandidateDrop(const PerSectionAndStream& drops, Int stream, Int pass_count, Int section_count) {
  double sum = 0.0;
  for (Int k = 1; k <= section_count; ++k) sum += drops(k, stream);
  if (pass_count >= section_count) return sum;
  if (pass_count == 1) return sum / Real(section_count);
  if (pass_count == 2) return 2.0 * sum / Real(section_count);
  // Three or four passes facing more sections have no rule of their own; they keep the rating's share per section.
  return PressureDropAlongPath(drops, stream, pass_count, section_count);
}

/// The area ratio is that of the dirty coefficient: the rating knows no fouling margin.
void TakeRatedResults(const DesignContext& design) {
  const SectionMeans means = MeansOverSections(design.passes);
  CandidateOverall& overall = design.work.DesignOverall;
  overall.area_ratio = 1.0 / means.required_area_ratio;
  overall.clean_coefficient =
      1.0 / (1.0 / means.film_coefficient(1) + 1.0 / means.film_coefficient(2) + 1.0 / means.wall_conductance);
  overall.dirty_coefficient = 1.0 / (1.0 / overall.clean_coefficient + TotalFouling(design.walls));
  overall.design_coefficient = overall.dirty_coefficient / (1.0 + design.streams.FoulingMargin / 100.0);

  for (Int s = 1; s <= kStreamCount; ++s) {
    CandidateSideEvaluation& side = design.work.DesignEvaluation(s);
    side.area_ratio = overall.area_ratio;
    side.film_coefficient = means.film_coefficient(s);
    side.fouled_film_coefficient = 1.0 / (1.0 / side.film_coefficient + design.walls.arFoulResistance(s));
    const Int pass_count = design.control.NumberOfPasses(s);
    side.plate_dp = CandidateDrop(design.passes.section_plate_dp, s, pass_count, design.passes.SectionCount);
    side.port_dp = CandidateDrop(design.passes.section_port_dp, s, pass_count, design.passes.SectionCount);
    side.friction_gradient = 2.0 * design.walls.arWallStress(s) / ChannelGap(design.geometry, s);
  }
}

}  // namespace

void EvaluateDesignCandidate(const DesignContext& design, EvaluationOption option, MessageTable& messages) {
  if (option == EvaluationOption::kRating) {
    RateDesignCandidate(design, messages);
  } else if (option != EvaluationOption::kNone) {
    EstimateDesignThermals(design);
  }
}

void RateDesignCandidate(const DesignContext& design, MessageTable& messages) {
  const SavedOutletStates outlets(design.streams);
  const Int messages_before = messages.count;
  ErrorWarningCounts own_counts;
  LoadCandidate(design);
  if (RateCandidate(design, {messages, own_counts})) {
    TakeRatedResults(design);
  } else {
    EstimateDesignThermals(design);
  }
  TruncateMessageTable(messages, messages_before, own_counts);
  // The outlet states go back to those of the heat balance, with its enthalpies, from which the next candidate's rating
  // and every estimate start.
  outlets.RestoreTo(design.streams);
}

}  // namespace plate
