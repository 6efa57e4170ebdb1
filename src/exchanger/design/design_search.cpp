#include "exchanger/design/design_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "data/unit_table.h"
#include "exchanger/correlations/plate_performance.h"
#include "exchanger/correlations/port_losses.h"
#include "exchanger/design/candidate.h"
#include "exchanger/design/candidate_evaluation.h"
#include "exchanger/design/channel_search.h"
#include "exchanger/design/design_table.h"
#include "exchanger/design/five_point_estimate.h"
#include "exchanger/design/plate_sizing.h"
#include "exchanger/design/stream_preparation.h"
#include "exchanger/geometry/plate_geometry.h"

namespace plate {
namespace {

constexpr std::array kChevronAngles = {0.52359, 0.785385, 1.04718};  // 30, 45 and 60 degrees.
constexpr Int kMaxExchangers = 99;
constexpr double kMaxExchangersForArea = 10.0;  // Of the user's plate; only its ports can ask for more.
constexpr double kMaxChannelsPerExchanger = 999.0;
constexpr Int kMaxElongations = 2;
constexpr double kElongation = 1.3;
constexpr double kLongestPack = 1.5;  // The channels of one stream, in plate lengths.
constexpr double kSmallestUsefulCorrection = 0.5;
constexpr double kAllowanceSpent = 0.98;  // The pressure-drop ratio from which no pass is added.
// The pressure-drop ratio when ports and nozzles take the whole allowance; the plain quotient would turn negative
// there and read as allowance to spare.
constexpr double kNoAllowanceLeft = 1e10;

// Either increase, m, leads to the next standard port; beyond the largest they differ in the exchangers that follow.
constexpr double kPortIncreaseInSearch = 0.001;
constexpr double kPortIncreaseAfterSearch = 0.01;

/// How the search of one plate, or of one arrangement of it, ended.
enum class Outcome { kDone, kPortTooSmall, kAborted };

/// What bounds the channels of a plate.
struct ChannelLimits {
  StreamPair fewest_per_pass;  ///< For the velocity limit.
  double most_for_length;      ///< For a pack in proportion to its plates.
};

/// The whole number, held as a real, that covers `value`.
double RoundUp(double value) { return std::round(value + 0.4999); }

class DesignSearch {
 public:
  DesignSearch(const DesignContext& design, const MessageLog& log)
      : design_(design),
        log_(log),
        given_plate_(design.control.CalcMode == CalculationMode::kDesignWithGivenPlate),
        option_(design.control.DesignCalcMethod == DesignMethod::kFullRating ? EvaluationOption::kRating
                                                                             : EvaluationOption::kEstimate),
        limits_(FindFlowLimits(design)),
        table_(design) {}

  void Run() {
    design_.overall.DpNozzInlet.fill(kNotGiven);
    design_.overall.DpNozzOutlet.fill(kNotGiven);
    if (given_plate_) DerivePlateGeometry(design_.geometry, design_.control.CalcMode);
    if (option_ == EvaluationOption::kEstimate) duty_points_ = FindDutyPoints(design_);

    if (ShareFlowAmongExchangers()) given_plate_ ? SearchGivenPlate() : SearchAngles();

    if (design_.designs.NumberOfDesigns == 0 && !log_.failed()) ReportNoDesign();
    ReportPerformanceDataRange(design_.curves, log_);
    table_.CopyPlateDimensions();
  }

 private:
  /// Takes as many exchangers as keep the port velocities within their limits; false when they are too many.
  bool ShareFlowAmongExchangers() {
    const PortNeed& need = limits_.largest_port;
    const double largest_port = given_plate_ ? design_.geometry.PortDiameter : kLargestStandardPort;
    if (!(need.diameter > largest_port)) return true;

    exchangers_ = RoundUp(Square(need.diameter / largest_port));
    if (exchangers_ > Real(kMaxExchangers)) {
      RecordExchangerLimit();
      return false;
    }
    log_.Warning(message::kExchangersAddedForPorts, {.integers = {RoundToInt(exchangers_), Code(need.end)},
                                                     .reals = {need.velocity_limit},
                                                     .quantities = {Quantity::kVelocity}});
    return true;
  }

  /// Adds exchangers until the plate gives enough area.
  void SearchGivenPlate() {
    for (;; exchangers_ += 1.0) {
      if (!MakePlate(design_.geometry.ChevronAngle, design_.geometry.PortDiameter)) return;
      if (SearchPasses(ChannelLimitsOfPlate()) == Outcome::kAborted) return;
      if (table_.last_slot() >= kMaxDesigns || last_.AreaRatio() >= 1.0 || exchangers_ >= kMaxExchangersForArea) return;
    }
  }

  void SearchAngles() {
    const StreamPair& pressures = design_.streams.arInletPressure;
    design_.geometry.PlateThickness =
        PlateThicknessFor(std::max(pressures(1), pressures(2)), design_.geometry.PlateMaterial);
    const double fewest_exchangers = exchangers_;
    for (const double angle : kChevronAngles) {
      exchangers_ = fewest_exchangers;
      if (SearchPorts(angle) == Outcome::kAborted) return;
    }
  }

  /// Every plate has a larger standard port or more exchangers than the one before, so their limit ends the loop.
  Outcome SearchPorts(double angle) {
    double port = limits_.largest_port.diameter / std::sqrt(exchangers_);
    while (MakePlate(angle, port)) {
      const Outcome outcome = SearchPlateLengths();
      if (outcome == Outcome::kAborted) return outcome;
      const bool limited_by_dp = single_pass_.DpRatio() > 1.0 && single_pass_.AreaRatio() > 1.02;
      if (outcome == Outcome::kDone && !limited_by_dp) break;
      port = design_.geometry.PortDiameter +
             (outcome == Outcome::kPortTooSmall ? kPortIncreaseInSearch : kPortIncreaseAfterSearch);
    }
    return Outcome::kDone;
  }

  /// Sizes the plate and the exchangers for the allowed port losses; false when that takes too many exchangers.
  bool MakePlate(double angle, double port) {
    const StreamData& streams = design_.streams;
    const PortDuty duty{.mass_flow = streams.arMassFlowRate,
                        .density = limits_.mean_density,
                        .allowed_dp = {streams.arPortDPFraction(1) * streams.arMaxDP(1),
                                       streams.arPortDPFraction(2) * streams.arMaxDP(2)}};
    const PlateSizing sizing = ChooseDesignPlateDimensions(design_.geometry, design_.control.CalcMode, duty,
                                                           {angle, port, exchangers_}, kMaxExchangers);
    exchangers_ = sizing.exchangers;
    if (sizing.limit_reached) {
      // Another plate may still give a design. The port losses of one pass and the nozzle losses stay those of the last
      // plate made: no candidate of this one is evaluated, and the next plate sets its own before any is.
      RecordExchangerLimit();
      CountErrorsAsWarnings(1);
      return false;
    }
    for (Int s = 1; s <= kStreamCount; ++s) design_.work.DesignStreamValues(s).port_dp_per_pass = sizing.port_dp(s);
    SetNozzleLossesAtEnds(design_);
    return true;
  }

  ChannelLimits ChannelLimitsOfPlate() const {
    const ExchangerGeometry& plate = design_.geometry;
    const auto fewest = [&](Int stream) {
      return RoundUp(design_.streams.arMassFlowRate(stream) /
                     (limits_.allowed_mass_flux(stream) * exchangers_ * plate.ChannelFlowArea));
    };
    return {{fewest(1), fewest(2)}, kLongestPack * plate.HeatTransferLength / plate.CompressedPlatePitch};
  }

  /// A plate whose single pass is limited by its area, with pressure drop to spare, is tried again at a greater length.
  Outcome SearchPlateLengths() {
    const ChannelLimits channel_limits = ChannelLimitsOfPlate();
    for (Int elongations = 0;; ++elongations) {
      const Outcome outcome = SearchPasses(channel_limits);
      if (outcome != Outcome::kDone) return outcome;
      const bool worth_stretching = std::abs(single_pass_.AreaRatio() - 1.05) < 0.05 && last_.DpRatio() < 0.9;
      if (!worth_stretching || elongations == kMaxElongations) return outcome;
      design_.geometry.HeatTransferLength *= kElongation;
      design_.geometry.AreaOfPlate *= kElongation;
    }
  }

  /// Adds one pass at a time, for as long as there is pressure drop to spend on it.
  Outcome SearchPasses(const ChannelLimits& channel_limits) {
    for (StreamCounts passes = {1, 1};;) {
      design_.control.NumberOfPasses = passes;
      TraceArrangement(passes);
      const CorrectedLmtd mean_difference = LmtdOfPasses(design_.work, passes(1), passes(2));
      if (mean_difference.correction >= kSmallestUsefulCorrection) {
        last_ = Candidate();
        last_.exchangers = exchangers_;
        last_.passes = passes;
        last_.mean_difference = mean_difference;
        const Outcome outcome = SearchChannels(channel_limits, last_);
        if (outcome != Outcome::kDone) return outcome;
      }
      if (passes == StreamCounts{1, 1}) single_pass_ = last_;
      const std::optional<Int> stream = StreamForNextPass(passes);
      if (!stream) return Outcome::kDone;
      ++passes(*stream);
    }
  }

  void TraceArrangement(const StreamCounts& passes) const {
    const ExchangerGeometry& plate = design_.geometry;
    design_.files.Write(design_.trace_unit, "' NPASS()=',2I4,' PWID,PLEN,CHEV=',2F7.3,F7.0", passes(1), passes(2),
                        plate.PlateWidth, plate.HeatTransferLength, plate.ChevronAngle / kRadiansPerDegree);
  }

  std::optional<Int> StreamForNextPass(const StreamCounts& passes) const {
    if (last_.DpRatio() >= kAllowanceSpent || last_.velocity_limited) return std::nullopt;
    const bool first_may = MayTakeAnotherPass(1, passes(1));
    const bool second_may = MayTakeAnotherPass(2, passes(2));
    if (!first_may && !second_may) return std::nullopt;
    if (first_may != second_may) return first_may ? 1 : 2;
    if (passes(1) != passes(2)) return passes(1) < passes(2) ? 1 : 2;
    return last_.dp_ratios(1) <= last_.dp_ratios(2) ? 1 : 2;
  }

  /// With the same channels, the friction loss goes with the cube of the passes. A phase change stays in one pass.
  bool MayTakeAnotherPass(Int stream, Int passes) const {
    if (passes >= kMaxPasses || design_.control.PhaseChangeClass(stream) > PhaseClass::kVapour) return false;
    const DesignStream& values = design_.work.DesignStreamValues(stream);
    const CandidateSideEvaluation& side = last_.sides(stream);
    return side.port_dp + values.port_dp_per_pass + side.plate_dp * IntPow(Real(passes + 1) / Real(passes), 3) <
           values.allowed_dp;
  }

  /// The port loss grows by a hundredth with every channel, and may take four fifths of the allowance.
  ChannelSearch StartChannelSearch(const ChannelLimits& channel_limits, const StreamCounts& passes) const {
    double fewest = channel_limits.fewest_per_pass(1) * Real(passes(1));
    fewest = std::max(fewest, channel_limits.fewest_per_pass(2) * Real(passes(2)));
    double most = std::min(kMaxChannelsPerExchanger * exchangers_, channel_limits.most_for_length);
    for (Int s = 1; s <= kStreamCount; ++s) {
      const DesignStream& values = design_.work.DesignStreamValues(s);
      most = std::min(most, 100.0 * (0.8 * values.allowed_dp / values.port_dp_per_pass - Real(passes(s))));
    }
    return {fewest, most, design_.files, design_.trace_unit};
  }

  /// Finds the channels of a candidate whose passes are set, and stores it.
  Outcome SearchChannels(const ChannelLimits& channel_limits, Candidate& candidate) {
    ChannelSearch search = StartChannelSearch(channel_limits, candidate.passes);
    do {
      candidate.channels_per_pass = ChannelsPerPassFor(search.channels(), candidate.passes);
      design_.control.ChannelsPerPass(1) = candidate.channels_per_pass;
      if (candidate.Channels(1) == 0 || candidate.Channels(2) == 0) {
        log_.Warning(message::kDesignWithoutChannels, {.integers = {table_.last_slot() + 1, table_.last_slot()}});
        return Outcome::kAborted;
      }
      Evaluate(candidate);
      // Figures that mean nothing would steer the channel search as blindly as they would fill the table, so any
      // such trial ends the search, not only one that is to be stored.
      if (!IsSound(candidate)) {
        log_.Error(message::kRatingNotConverged);
        return Outcome::kAborted;
      }
      if (!given_plate_ && NeedsLargerPort(candidate, search)) return Outcome::kPortTooSmall;
    } while (!search.Accepts(candidate));

    if (!given_plate_) DerivePlateGeometry(design_.geometry, CalculationMode::kDesign);
    if (candidate.AreaRatio() > 1.0 || search.Exhausted()) table_.Store(candidate, limits_);
    return Outcome::kDone;
  }

  void Evaluate(Candidate& candidate) {
    DesignWorkArrays& work = design_.work;
    work.DesignExchangers = candidate.exchangers;
    for (Int s = 1; s <= kStreamCount; ++s) {
      work.DesignCandidate(s) = {Real(candidate.passes(s)), Real(candidate.channels_per_pass(s))};
    }
    EvaluateDesignCandidate(design_, option_, log_.table);
    if (option_ == EvaluationOption::kEstimate) {
      EstimateAtDutyPoints(design_, {DirectionOf(candidate, 1), DirectionOf(candidate, 2)},
                           design_.streams.TotalHeatExchanged, duty_points_);
    }
    candidate.sides = work.DesignEvaluation;
    candidate.overall = work.DesignOverall;
    for (Int s = 1; s <= kStreamCount; ++s) {
      const double left = design_.streams.arMaxDP(s) - candidate.sides(s).port_dp - design_.overall.DpNozzInlet(s) -
                          design_.overall.DpNozzOutlet(s);
      candidate.dp_ratios(s) = left > 0.0 ? candidate.sides(s).plate_dp / left : kNoAllowanceLeft;
    }
  }

  FlowDirection DirectionOf(const Candidate& candidate, Int stream) const {
    const PhaseClass phases = design_.control.PhaseChangeClass(stream);
    return NaturalDirection(candidate.passes(stream), phases == PhaseClass::kCondensing,
                            phases == PhaseClass::kEvaporating);
  }

  /// Whether the figures of a candidate mean anything.
  bool IsSound(const Candidate& candidate) const {
    for (Int s = 1; s <= kStreamCount; ++s) {
      if (!std::isfinite(candidate.TotalDp(design_.overall, s)) || !(candidate.sides(s).film_coefficient > 0.0))
        return false;
    }
    return std::isfinite(candidate.AreaRatio()) && MeanChannelGap(design_.geometry) > 0.0;
  }

  /// More channels are needed, but the ports already take half an allowance or admit no more.
  bool NeedsLargerPort(const Candidate& candidate, const ChannelSearch& search) const {
    const StreamPair& allowed = design_.streams.arMaxDP;
    const double port_share =
        std::max(candidate.sides(1).port_dp / allowed(1), candidate.sides(2).port_dp / allowed(2));
    return (candidate.AreaRatio() < 1.0 && port_share > 0.5) || (search.AtUpperBound() && candidate.DpRatio() > 1.0);
  }

  void RecordExchangerLimit() const {
    log_.Error(message::kTooManyExchangers,
               {.integers = {Code(limits_.largest_port.end), kMaxExchangers, RoundToInt(exchangers_)}});
  }

  void CountErrorsAsWarnings(Int count) const {
    log_.counts.errors -= count;
    log_.counts.warnings += count;
  }

  /// When no plate has given a design, the exchanger limit is an error after all: without one the case would go on to
  /// summarise a design that it does not have, and end as a success.
  void ReportNoDesign() const {
    if (CountMessages(log_.table, message::kTooManyExchangers) > 0) {
      CountErrorsAsWarnings(-1);
    } else {
      RecordExchangerLimit();
    }
  }

  const DesignContext& design_;
  const MessageLog& log_;
  const bool given_plate_;
  const EvaluationOption option_;
  const FlowLimits limits_;
  DesignTable table_;

  // What one candidate hands to the next.
  double exchangers_ = 1.0;  ///< In parallel; a whole number.
  DutyPoints duty_points_;   ///< With the wall temperatures of the last estimate.
  Candidate last_;           ///< The last arrangement that was evaluated.
  Candidate single_pass_;    ///< The last arrangement of one pass against one.
};

}  // namespace

void RunDesign(const DesignContext& design, const MessageLog& log) {
  PrepareDesignStreamData(design);
  DesignSearch(design, log).Run();
}

}  // namespace plate
