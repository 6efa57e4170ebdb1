#include "exchanger/rating/flow_distribution.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "exchanger/geometry/pack_layout.h"
#include "exchanger/geometry/pass_arrangement.h"

namespace plate {
namespace {

constexpr double kBalancedRatio = 0.99;  // Smallest over largest pressure drop of parallel sections.

// The limits of the factor by which one step changes a section's flow.
constexpr double kLeastFlowFactor = 0.95;
constexpr double kLargestFlowFactor = 1.05;

/// Up to five groups; fewer where that divides the channels more evenly.
Int GroupCount(Int channels) {
  const auto is_one_of = [&](std::initializer_list<Int> counts) {
    return std::find(counts.begin(), counts.end(), channels) != counts.end();
  };
  if (is_one_of({6, 7, 9, 11})) return 3;
  if (is_one_of({8, 12, 13, 14})) return 4;
  return std::min(channels, kMaxSections);
}

/// Whether a group gets one of the channels left over; they are placed symmetrically.
bool GetsSpareChannel(Int group, Int count, Int spare) {
  const bool middle = group == (count + 1) / 2;
  const bool outer = group == 1 || group == count;
  switch (spare) {
    case 1:
      return middle;
    case 2:
      return outer;
    case 3:
      return middle || outer;
    case 4:
      return !middle;
    default:
      return false;
  }
}

/// Half channels make each end group start and finish with a plate that both streams share.
void AddPackEnds(const CaseControl& control, Int stream, Int divided, PassResults& passes) {
  const Int count = passes.SectionCount;
  const Int total = control.TotalNumberChannels(stream);
  if (divided == total && control.TotalNumberChannels(OtherStream(stream)) - total != 1) {
    passes.SectionChannels(stream == 1 ? count : 1, stream) -= 0.5;
    passes.SectionChannels((count + 1) / 2, stream) += 0.5;
  } else if (total > divided) {
    passes.SectionChannels(1, stream) += 0.5;
    passes.SectionChannels(count, stream) += 0.5;
  }
}

void SplitOneSection(const CaseControl& control, PassResults& passes) {
  const Int shared = std::min(control.ChannelsPerPass(1, 1), control.ChannelsPerPass(1, 2));
  const Int count = passes.SectionCount = GroupCount(shared);
  for (Int s = 1; s <= kStreamCount; ++s) {
    const Int divided = control.DoubleBankingOption == s ? control.ChannelsPerPass(1, s) : shared;
    for (Int k = 1; k <= count; ++k) {
      passes.SectionChannels(k, s) = Real(divided / count + (GetsSpareChannel(k, count, divided % count) ? 1 : 0));
    }
    AddPackEnds(control, s, divided, passes);
  }
}

/// The inner groups get half of each pass, rounded down, and the outer groups the rest.
void SplitTwoSections(const CaseControl& control, PassResults& passes) {
  const Int two_pass = control.NumberOfPasses(1) == 2 ? 1 : 2;
  const auto half_of = [&](Int section) {
    return Real(RoundToInt(passes.SectionChannels(section, two_pass) - 0.1) / 2);
  };
  const double second = half_of(1);
  const double third = half_of(2);
  passes.SectionCount = 4;
  for (Int s = 1; s <= kStreamCount; ++s) {
    passes.SectionChannels(4, s) = passes.SectionChannels(2, s) - third;
    passes.SectionChannels(3, s) = third;
    passes.SectionChannels(2, s) = second;
    passes.SectionChannels(1, s) -= second;
  }
}

/// Two sections are split only where each pass of the two-pass stream has a channel for each of its two groups: an
/// empty group would carry flow through no channel.
bool CanBeSplit(const CaseControl& control, Int section_count) {
  if (section_count == 1) return std::min(control.ChannelsPerPass(1, 1), control.ChannelsPerPass(1, 2)) >= 1;
  if (section_count != 2 || control.NumberOfPasses(1) == control.NumberOfPasses(2)) return false;
  const Int two_pass = control.NumberOfPasses(1) == 2 ? 1 : 2;
  return std::min(control.TotalNumberChannels(1), control.TotalNumberChannels(2)) >= 4 &&
         std::min(control.ChannelsPerPass(1, two_pass), control.ChannelsPerPass(2, two_pass)) >= 2;
}

/// Area of one plate, recovered from the first of the undivided sections, m2. Unless their channels differ by more than
/// one, the plates of the section are the two streams' channels in it, not the pack's totals, which count every pass.
double AreaPerPlate(const CaseControl& control, const PassResults& passes) {
  const double channels_1 = passes.SectionChannels(1, 1);
  const double channels_2 = passes.SectionChannels(1, 2);
  const double plates = std::abs(channels_1 - channels_2) > 1.0
                            ? 2.0 * Real(std::min(control.TotalNumberChannels(1), control.TotalNumberChannels(2)))
                            : channels_1 + channels_2;
  return passes.SectionEffectiveArea(1) / (plates - EndPlateShare(1, passes.SectionCount));
}

void SetGroupAreas(PassResults& passes, Int group, double area_per_plate) {
  const double channels_1 = passes.SectionChannels(group, 1);
  const double channels_2 = passes.SectionChannels(group, 2);
  const double ends = EndPlateShare(group, passes.SectionCount);
  const double between_streams =
      std::abs(channels_1 - channels_2) > 0.5 ? 2.0 * std::min(channels_1, channels_2) : channels_1 + channels_2;
  passes.SectionEffectiveArea(group) = area_per_plate * (between_streams - ends);
  passes.SectionActualArea(group) = area_per_plate * (channels_1 + channels_2 - std::min(ends, 0.5));
}

/// Balances one group of parallel sections; true when it already was balanced.
bool BalanceGroup(const PassResults& passes, const PortEndLosses& end_losses, Int stream, SectionRange group,
                  PerSectionAndStream& fractions) {
  const auto path_drop = [&](Int k) {
    return passes.section_plate_dp(k, stream) + end_losses(kTopEnd, k, stream) + end_losses(kBottomEnd, k, stream);
  };
  double smallest = std::abs(path_drop(group.first));
  double largest = smallest;
  double mean = 0.0;
  for (Int k = group.first; k <= group.last; ++k) {
    smallest = std::min(smallest, std::abs(path_drop(k)));
    largest = std::max(largest, std::abs(path_drop(k)));
    mean += path_drop(k) * fractions(k, stream);
  }
  if (smallest / (largest + 1e-20) > kBalancedRatio) return true;

  double sum = 0.0;
  for (Int k = group.first; k <= group.last; ++k) {
    fractions(k, stream) *= std::clamp(std::sqrt(mean / std::abs(path_drop(k))), kLeastFlowFactor, kLargestFlowFactor);
    sum += fractions(k, stream);
  }
  for (Int k = group.first; k <= group.last; ++k) fractions(k, stream) /= sum;
  return false;
}

}  // namespace

void SubdivideSectionsForFlowDistribution(const RatingContext& rating, PerSection& cumulative_duty) {
  const CaseControl& control = rating.control;
  PassResults& passes = rating.passes;
  if (!CanBeSplit(control, passes.SectionCount)) return;

  const PassResults undivided = passes;
  const double area_per_plate = AreaPerPlate(control, undivided);
  const double flow_area_per_channel = undivided.SectionFlowArea(1, 1) / undivided.SectionChannels(1, 1);
  const Array<double, 2> undivided_duty{cumulative_duty(1), cumulative_duty(2) - cumulative_duty(1)};
  if (undivided.SectionCount == 1) {
    SplitOneSection(control, passes);
  } else {
    SplitTwoSections(control, passes);
  }

  double duty = 0.0;
  for (Int k = 1; k <= passes.SectionCount; ++k) {
    const Int parent = undivided.SectionCount == 2 && k > 2 ? 2 : 1;
    for (Int s = 1; s <= kStreamCount; ++s) {
      const Int channels_of_pass =
          control.NumberOfPasses(s) == 1 ? control.TotalNumberChannels(s) : control.ChannelsPerPass(parent, s);
      passes.SectionFlowDirection(k, s) = undivided.SectionFlowDirection(parent, s);
      passes.section_plate_dp(k, s) = undivided.section_plate_dp(parent, s);
      passes.SectionFlowArea(k, s) = passes.SectionChannels(k, s) * flow_area_per_channel;
      rating.sections.SectionFlowFraction(k, s) = passes.SectionChannels(k, s) / Real(channels_of_pass);
    }
    SetGroupAreas(passes, k, area_per_plate);
    duty += undivided_duty(parent) * passes.SectionEffectiveArea(k) / undivided.SectionEffectiveArea(parent);
    cumulative_duty(k) = duty;
  }
}

UnbalancedStreams BalanceParallelFlowSplit(const CaseControl& control, const PassResults& passes,
                                           const PortEndLosses& end_losses, PerSectionAndStream& flow_fractions) {
  UnbalancedStreams unbalanced{};
  for (Int s = 1; s <= kStreamCount; ++s) {
    if (control.NumberOfPasses(s) == passes.SectionCount) continue;
    for (Int k = 1; k <= passes.SectionCount;) {
      const SectionRange group = SectionsOfPass(k, control.NumberOfPasses(s), passes.SectionCount);
      if (!BalanceGroup(passes, end_losses, s, group, flow_fractions)) unbalanced(s) = true;
      k = group.last + 1;
    }
  }
  return unbalanced;
}

}  // namespace plate
