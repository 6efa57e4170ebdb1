#include "exchanger/design/channel_search.h"

#include <algorithm>
#include <cmath>

namespace plate {
namespace {

constexpr Int kMaxTrials = 10;  // One more, at the upper bound, follows when the last falls short.
constexpr double kNarrowestBracket = 1.1;

/// Within 2 % of one limit, and inside the other.
bool IsCloseFit(double area_ratio, double dp_ratio) {
  return (dp_ratio < 1.0 && std::abs(area_ratio - 1.01) < 0.01) ||
         (area_ratio > 1.0 && std::abs(dp_ratio - 0.99) < 0.01);
}

/// The streams' heat-transfer exponents, weighted by their shares of the resistance.
double OverallExponent(const Candidate& candidate) {
  const double resistance_1 = 1.0 / candidate.sides(1).fouled_film_coefficient;
  const double resistance_2 = 1.0 / candidate.sides(2).fouled_film_coefficient;
  const double share = resistance_1 / (resistance_1 + resistance_2);
  return share * candidate.sides(1).heat_transfer_exponent + (1.0 - share) * candidate.sides(2).heat_transfer_exponent;
}

}  // namespace

StreamCounts ChannelsPerPassFor(double channels, const StreamCounts& passes) {
  StreamCounts per_pass;
  for (Int s = 1; s <= kStreamCount; ++s) {
    // A multiple of the other stream's passes, so that both totals are multiples of the same number. The multiple is
    // the whole number of times that it fits, at least once: the quotient is cut, not rounded, so that anything below
    // twice the other stream's passes takes it once, as the rule has it.
    const Int multiple = passes(OtherStream(s));
    per_pass(s) = multiple * std::max<Int>(1, RoundToInt(channels / Real(passes(s))) / multiple);
  }
  for (const Int s : {2, 1}) {
    const Int other = OtherStream(s);
    if (per_pass(s) * passes(s) + 1 >= per_pass(other) * passes(other)) continue;
    ++per_pass(s);
    per_pass(other) = RoundToInt((Real(per_pass(s) * passes(s)) - 0.9) / Real(passes(other)));
  }
  return per_pass;
}

ChannelSearch::ChannelSearch(double fewest, double most, RecordFiles& files, Int trace_unit)
    : channels_(std::min(most, fewest)), lower_(channels_), upper_(most), files_(files), trace_unit_(trace_unit) {}

bool ChannelSearch::AtUpperBound() const { return std::abs(channels_ - upper_) < 0.1; }

bool ChannelSearch::Exhausted() const { return trial_ >= kMaxTrials; }

bool ChannelSearch::Accepts(Candidate& candidate) {
  const double area_ratio = candidate.AreaRatio();
  const double dp_ratio = candidate.DpRatio();
  if (IsCloseFit(area_ratio, dp_ratio) || trial_ > kMaxTrials) return true;
  if (trial_ == kMaxTrials) {
    if (dp_ratio <= 1.0 && area_ratio >= 1.0) return true;
    TryUpperBoundLast();
    return false;
  }
  candidate.velocity_limited = trial_ == 1 && area_ratio > 1.0 && dp_ratio < 1.0;
  if (!candidate.velocity_limited) Narrow(candidate);
  return candidate.velocity_limited;
}

void ChannelSearch::Narrow(const Candidate& candidate) {
  const bool only_dp_too_high = candidate.AreaRatio() > 1.0 && candidate.DpRatio() > 1.0;
  const double wanted = only_dp_too_high ? StepForPressureDrop(candidate) : StepForArea(candidate);
  if (upper_ - lower_ >= kNarrowestBracket) {
    MoveToWholeNumber(wanted);
    ++trial_;
  } else {
    TryUpperBoundLast();
    files_.Write(trace_unit_, "' Cnum=',F7.1", channels_);
  }
}

/// A full rating gives no exponent. The marker in its place makes the step unbounded, so that the bracket is halved.
double ChannelSearch::StepForPressureDrop(const Candidate& candidate) {
  const Int limiting = candidate.dp_ratios(1) < candidate.dp_ratios(2) ? 2 : 1;
  lower_ = channels_;
  const double wanted = channels_ * std::pow(candidate.DpRatio(), 1.0 / candidate.sides(limiting).friction_exponent);
  // Unbounded from no channels at all is not a number; the bound comes first, so that such a step halves the bracket.
  return std::min(channels_ + (upper_ - lower_) / 2.0, wanted);
}

/// The area grows with the channels, while the coefficient falls with their mass flux.
double ChannelSearch::StepForArea(const Candidate& candidate) {
  const double ratio = candidate.AreaRatio();
  if (ratio < 1.0) lower_ = channels_;
  if (ratio > 1.0) upper_ = channels_;
  const double wanted = channels_ * std::pow(ratio, 1.0 / (OverallExponent(candidate) - 1.0));
  const double reach = (upper_ - lower_) / 2.0;
  // As for the pressure drop, a step that is not a number goes to the upper end of the reach.
  return std::max(channels_ - reach, std::min(channels_ + reach, wanted));
}

/// Moves by at least one channel, and stays off the bounds.
void ChannelSearch::MoveToWholeNumber(double wanted) {
  double next = std::round(wanted);
  if (std::abs(next - channels_) < 0.1 && wanted != channels_) next = channels_ + (wanted < channels_ ? -1.0 : 1.0);
  files_.Write(trace_unit_, "' CN0,Cnum,CNmin,CNmax=',4F7.1", wanted, next, lower_, upper_);
  if (std::round(next) <= std::round(lower_)) next = lower_ + 1.0;
  if (std::round(upper_) <= std::round(next)) next = upper_ - 1.0;
  channels_ = next;
}

void ChannelSearch::TryUpperBoundLast() {
  channels_ = upper_;
  trial_ = kMaxTrials + 1;
}

}  // namespace plate
