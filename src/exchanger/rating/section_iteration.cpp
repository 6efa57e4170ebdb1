#include "exchanger/rating/section_iteration.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "exchanger/geometry/pack_layout.h"
#include "exchanger/rating/section_duty.h"
#include "exchanger/rating/stream_path.h"

namespace plate {
namespace {

constexpr int kMaxIterations = 1000;
constexpr int kUndampedIterations = 20;
constexpr double kDamping = 0.25;
constexpr double kSettled = 1e-5;         // Change of a duty share, and relative width of the duty bracket.
constexpr double kPinchDifference = 0.1;  // K

/// A check that needs more than this many times its area never counts as converged.
constexpr double kLargestCheckedRatio = 10.1;

/// The area ratios of one integration of every section.
struct Sweep {
  PerSection ratios{};
  double smallest = 1e20;
  double largest = 0.0;
  double mean = 0.0;
  bool crossed = false;       ///< In any section: the last one alone would let a crossed section converge unseen.
  bool last_crossed = false;  ///< In the section integrated last.
  bool sound = true;
};

/// Gives every section the end states that follow from its present share of the duty. Every section, whichever ports a
/// stream uses: a single pass whose inlet and outlet lie at the same section of the pack still flows through all the
/// others in parallel, and taking only the sections between its ports would leave theirs stale.
void SetSectionStates(const RatingContext& rating, RatingState& state) {
  for (Int s = 1; s <= kStreamCount; ++s) {
    for (Int position = 1; position <= rating.passes.SectionCount; ++position) {
      const Int k = SectionAlongPath(rating, s, position);
      const double gain = state.enthalpy_change(s) * state.DutyShare(k) / rating.sections.SectionFlowFraction(k, s);
      SetSectionInlet(rating, state, k, s);
      SetSectionOutlet(rating, k, s, gain, state.floors(s));
    }
  }
}

void ForgetPressureFloors(RatingState& state) {
  for (PressureFloor& floor : state.floors) floor.reached = false;
}

Sweep IntegrateSections(const RatingContext& rating, const RatingState& state) {
  const IntegrationMode mode = state.simulating ? IntegrationMode::kSimulation : IntegrationMode::kChecking;
  Sweep sweep;
  for (Int k = 1; k <= rating.passes.SectionCount; ++k) {
    const Integration result = IntegratePass(rating, FlowsThroughSection(rating, state, k), mode);
    sweep.ratios(k) = result.area_ratio;
    sweep.smallest = std::min(sweep.smallest, result.area_ratio);
    sweep.largest = std::max(sweep.largest, result.area_ratio);
    sweep.mean += result.area_ratio;
    sweep.crossed = sweep.crossed || result.crossed();
    sweep.last_crossed = result.crossed();
    sweep.sound = sweep.sound && result.sound;
  }
  sweep.mean /= Real(rating.passes.SectionCount);
  return sweep;
}

/// An area ratio counts in full only within a band around 1, and there only in the first iterations.
double DampedRatio(double ratio, int iteration) {
  constexpr double kLow = 0.8;
  constexpr double kHigh = 1.2;
  if (ratio > kHigh) return kHigh + kDamping * (ratio - kHigh);
  if (ratio < kLow) return kLow + kDamping * (ratio - kLow);
  return ratio > kLow && ratio < kHigh && iteration > kUndampedIterations ? 1.0 + kDamping * (ratio - 1.0) : ratio;
}

/// Moves duty, at most a tenth of a share, to the sections with area to spare. Returns the largest change.
double RedistributeDuty(const Sweep& sweep, int iteration, Int count, RatingState& state) {
  PerSection weights{};
  double weight = 0.0;
  for (Int k = 1; k <= count; ++k) {
    weight += state.DutyShare(k) / DampedRatio(sweep.ratios(k), iteration);
    weights(k) = weight;
  }

  // The raw shares come from the running weights, so that their rounding is that of the stored duty fractions.
  PerSection cumulative{};
  double total = 0.0;
  for (Int k = 1; k <= count; ++k) {
    const double share = state.DutyShare(k);
    const double raw = (weights(k) - (k > 1 ? weights(k - 1) : 0.0)) / weights(count);
    total += std::min(std::max(raw, 0.9 * share), 1.1 * share);
    cumulative(k) = total;
  }

  double largest_change = 0.0;
  for (Int k = 1; k <= count; ++k) {
    largest_change = std::max(largest_change, std::abs(state.cumulative_duty(k) - cumulative(k) / total));
    state.cumulative_duty(k) = cumulative(k) / total;
  }
  return largest_change;
}

void MarkPinchedSections(const RatingContext& rating, RatingState& state) {
  const Int hot = rating.streams.arInletTemperature(1) >= rating.streams.arInletTemperature(2) ? 1 : 2;
  const auto& ends = rating.passes.PassEndStates;
  for (Int k = 1; k <= rating.passes.SectionCount; ++k) {
    const auto approach = [&](Int end) {
      return ends(end, k, hot).EndTemperature - ends(end, k, OtherStream(hot)).EndTemperature;
    };
    state.pinched(k) = approach(kTopEnd) < kPinchDifference || approach(kBottomEnd) < kPinchDifference;
  }
}

/// The search for the duty of a simulation whose sections all depend on each other.
class DutySearch {
 public:
  DutySearch(double first_duty, double largest_duty)
      : duty_(first_duty), largest_duty_(largest_duty), bracket_{.upper = largest_duty} {}

  bool closed() const { return bracket_.RelativeWidth() < kSettled; }

  /// Scales the enthalpy changes to the next duty. The duty stays until the sections agree on which way it has to go.
  void Update(const Sweep& sweep, StreamPair& enthalpy_change) {
    const bool straddling = sweep.smallest < 1.0 && sweep.largest > 1.0;
    if (closed() || straddling || !(sweep.largest / sweep.smallest <= 1.2)) return;

    const double previous = duty_;
    duty_ = bracket_.Narrow(duty_, sweep.mean);
    // The far bound was found with other duty shares, so near the solution it is given some room.
    const bool near = std::abs(1.0 - sweep.mean) < 0.002;
    if (sweep.mean <= 1.0) {
      if (near) bracket_.upper *= 1.01;
      if (bracket_.upper > 0.999 * largest_duty_) bracket_.upper = largest_duty_;
    } else if (near) {
      bracket_.lower *= 0.99;
    }
    for (double& change : enthalpy_change) change = change * duty_ / previous;
  }

 private:
  double duty_;
  double largest_duty_;
  DutyBracket bracket_;
};

bool RatiosAgree(const Sweep& sweep, bool simulating) {
  if (simulating) return sweep.smallest > 0.99 && sweep.largest < 1.0001;
  return sweep.smallest / sweep.largest > 0.99 && sweep.smallest < kLargestCheckedRatio;
}

/// All that one iteration of a check hands on to the next.
struct CheckIterate {
  PerSection cumulative_duty;
  PerSectionAndStream plate_dp;
  PortEndLosses port_losses;
  Array<double, kStreamCount, 4> cached_states;

  bool operator==(const CheckIterate&) const = default;
};

CheckIterate IterateOf(const RatingContext& rating, const RatingState& state) {
  CheckIterate iterate{state.cumulative_duty, rating.passes.section_plate_dp, state.port_losses};
  for (Int s = 1; s <= kStreamCount; ++s) {
    const CachedStreamProperties& cached = rating.cache.streams(s);
    iterate.cached_states(s) = {cached.bulk_temperature, cached.pressure, cached.wall_temperature,
                                cached.wall_viscosity};
  }
  return iterate;
}

/// A check that does not converge mostly comes to go round a few states exactly. Whole turns can then be left out. The
/// last, partial turn cannot: the flow distribution goes on from where it ends, and may yet converge.
class CycleSkipper {
 public:
  /// The number of further iterations that would only lead back to this state.
  int IterationsToSkip(int iteration, const CheckIterate& iterate) {
    const int since_mark = iteration % kLongestCycle;
    if (since_mark == 0) mark_ = iterate;
    if (since_mark == 0 || mark_ != iterate) return 0;
    mark_.reset();
    return (kMaxIterations - iteration) / since_mark * since_mark;
  }

 private:
  static constexpr int kLongestCycle = 32;
  static_assert(kLongestCycle > kUndampedIterations, "every iteration after the first mark follows the same rule");

  std::optional<CheckIterate> mark_;
};

/// Integrates all sections and shares the duty out again until their area ratios agree; true when they come to.
bool IterateDutyShares(const RatingContext& rating, RatingState& state) {
  DutySearch search(std::abs(state.enthalpy_change(1)) * rating.streams.arMassFlowRate(1), state.largest_duty);
  CycleSkipper cycles;
  for (int iteration = 1; iteration <= kMaxIterations; ++iteration) {
    SetSectionStates(rating, state);
    const Sweep sweep = IntegrateSections(rating, state);
    state.crossed = sweep.crossed;
    state.last_integration_crossed = sweep.last_crossed;
    ForgetPressureFloors(state);
    if (!sweep.sound) return false;

    const double change = RedistributeDuty(sweep, iteration, rating.passes.SectionCount, state);
    MarkPinchedSections(rating, state);
    if (iteration >= 2 && RatiosAgree(sweep, state.simulating)) return true;
    if (!state.simulating) {
      iteration += cycles.IterationsToSkip(iteration, IterateOf(rating, state));
      continue;
    }

    if (change < kSettled && search.closed()) return true;
    search.Update(sweep, state.enthalpy_change);
  }
  return false;
}

/// Whether each section's inlet states follow from the sections before it alone.
bool CanMarch(const CaseControl& control) {
  return control.FewerPasses() == 1 || control.InletPortPoint(1) == control.InletPortPoint(2);
}

/// Solves one section after another along the multi-pass stream; true when each has a solution.
bool MarchThroughSections(const RatingContext& rating, RatingState& state) {
  SetSectionStates(rating, state);
  ForgetPressureFloors(state);
  // Only the first guess of the duty has been integrated so far, and its cross is none of the solution: each section's
  // duty search stops short of a cross, and marks the section pinched where it meets one. Nor does that cross keep a
  // flow distribution from following a march that found every section's duty.
  state.crossed = false;
  state.last_integration_crossed = false;

  const Int guide = rating.control.NumberOfPasses(2) == 1 ? 1 : 2;
  bool solved = true;
  for (Int position = 1; position <= rating.passes.SectionCount; ++position) {
    const Int k = SectionAlongPath(rating, guide, position);
    if (position > 1) {
      for (Int s = 1; s <= kStreamCount; ++s) {
        if (rating.control.NumberOfPasses(s) > 1) SetSectionInlet(rating, state, k, s);
      }
      rating.passes.section_plate_dp(k) = rating.passes.section_plate_dp(SectionAlongPath(rating, guide, position - 1));
    }
    const DutyStatus status = SolvePassDuty(rating, FlowsThroughSection(rating, state, k), state.floors);
    if (status == DutyStatus::kCross) state.pinched(k) = true;
    if (status == DutyStatus::kNotConverged) solved = false;
  }
  return solved;
}

}  // namespace

void SolveSections(const RatingContext& rating, RatingState& state) {
  state.converged = state.simulating && CanMarch(rating.control) ? MarchThroughSections(rating, state)
                                                                 : IterateDutyShares(rating, state);
}

}  // namespace plate
