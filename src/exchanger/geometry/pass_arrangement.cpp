#include "exchanger/geometry/pass_arrangement.h"

#include <algorithm>
#include <cstdlib>

#include "exchanger/geometry/pack_layout.h"

namespace plate {
namespace {

/// Unequal numbers of passes can only be arranged when one stream has a single pass. A count outside 1 to 5, which the
/// input refuses, has no sections to be laid out in either, and is refused here as the same impossible arrangement.
bool PassCountsFit(const CaseControl& control) {
  const Int fewer = control.FewerPasses();
  const Int more = control.MorePasses();
  return fewer >= 1 && more <= kMaxSections && (fewer == more || fewer == 1);
}

/// Two multi-pass streams must run through the pack together or against each other.
bool PortsFit(const CaseControl& control) {
  if (control.FewerPasses() == 1) return true;
  const Int inlet = control.InletPortPoint(1);
  return inlet == control.InletPortPoint(2) || inlet == control.OutletPortPoint(2);
}

void CorrectOutletPort(CaseControl& control, Int stream, const MessageLog& log) {
  const Int inlet = control.InletPortPoint(stream);
  const Int passes = control.NumberOfPasses(stream);
  const Int derived = OutletPointAfterPasses(inlet, passes);
  Int& outlet = control.OutletPortPoint(stream);
  // A single pass may leave at either end of the pack, so long as it crosses the plates.
  if (passes == 1 ? EndOfPort(outlet) != EndOfPort(inlet) : outlet == derived) return;
  outlet = derived;
  log.Warning(message::kOutletPortCorrected, {.integers = {stream, outlet}});
}

void TotalChannelsOfPasses(CaseControl& control, Int stream, const MessageLog& log) {
  Int sum = 0;
  for (Int pass = 1; pass <= control.NumberOfPasses(stream); ++pass) sum += control.ChannelsPerPass(pass, stream);
  Int& total = control.TotalNumberChannels(stream);
  if (sum != total) log.Warning(message::kChannelTotalReplaced, {.integers = {sum, stream, total, sum}});
  total = sum;
}

Int AllowedChannelDifference(const CaseControl& control) {
  const Int banked = control.DoubleBankingOption;
  if (banked != 1 && banked != 2) return 1;
  const Int opposite = control.TotalNumberChannels(OtherStream(banked));
  return opposite + 1 > control.TotalNumberChannels(banked) ? 1 : opposite + 2;
}

void LimitChannelDifference(CaseControl& control, const MessageLog& log) {
  auto& total = control.TotalNumberChannels;
  const Int allowed = AllowedChannelDifference(control);
  const Int larger = total(1) >= total(2) ? 1 : 2;
  const Int smaller = OtherStream(larger);
  if (total(larger) - total(smaller) <= allowed) return;

  log.Warning(message::kChannelTotalsDiffer,
              {.integers = {total(1), total(2), total(larger), total(smaller) + allowed}});
  if (control.NumberOfPasses(larger) == 1) total(larger) = total(smaller) + allowed;
  if (control.NumberOfPasses(smaller) == 1) total(smaller) = total(larger) - allowed;
}

/// A multi-pass stream turns round from each section to the next; a single pass runs one way through all of them.
void SetFlowDirections(const CaseControl& control, PassResults& passes) {
  for (Int s = 1; s <= kStreamCount; ++s) {
    const Int inlet = control.InletPortPoint(s);
    const bool enters_at_top = EndOfPort(inlet) == kTopEnd;
    const Int entry_section = SectionOfPort(inlet, passes.SectionCount);
    for (Int k = 1; k <= kMaxSections; ++k) {
      const bool turned = control.NumberOfPasses(s) > 1 && k <= passes.SectionCount && (k - entry_section) % 2 != 0;
      passes.SectionFlowDirection(k, s) = enters_at_top != turned ? FlowDirection::kDown : FlowDirection::kUp;
    }
  }
}

void ClearSections(const RatingContext& rating) {
  rating.passes.SectionChannels.fill(0.0);
  rating.passes.SectionFlowArea.fill(0.0);
  rating.passes.SectionEffectiveArea.fill(0.0);
  rating.passes.SectionActualArea.fill(0.0);
  rating.sections.SectionFlowFraction.fill(0.0);
}

/// The single-pass stream takes the channels beside each pass of the other, give or take a half at the pack's ends.
/// Only the single-pass stream's channels move by the half: the passes of the other keep the counts that were given
/// for them, and their flow fractions stay 1.
void ShareSinglePassChannels(const CaseControl& control, Int single, PassResults& passes) {
  const Int multi = OtherStream(single);
  for (Int k = 1; k <= passes.SectionCount; ++k) passes.SectionChannels(k, single) = passes.SectionChannels(k, multi);

  const Int surplus = control.TotalNumberChannels(single) - control.TotalNumberChannels(multi);
  const bool leads = surplus == 0 ? single == 1 : surplus > 0;
  const bool trails = surplus == 0 ? single == 2 : surplus > 0;
  passes.SectionChannels(1, single) += leads ? 0.5 : -0.5;
  passes.SectionChannels(passes.SectionCount, single) += trails ? 0.5 : -0.5;
}

void SetSectionChannels(CaseControl& control, PassResults& passes) {
  for (Int s = 1; s <= kStreamCount; ++s) {
    // A single pass holds all the stream's channels, whatever an earlier case or the input left in its count.
    if (passes.SectionCount == 1) control.ChannelsPerPass(1, s) = control.TotalNumberChannels(s);
    for (Int k = 1; k <= control.NumberOfPasses(s); ++k) {
      passes.SectionChannels(k, s) = Real(control.ChannelsPerPass(k, s));
    }
  }
  for (Int s = 1; s <= kStreamCount; ++s) {
    if (control.NumberOfPasses(s) < passes.SectionCount) ShareSinglePassChannels(control, s, passes);
  }
}

void SetSectionAreas(const RatingContext& rating) {
  const CaseControl& control = rating.control;
  const ExchangerGeometry& plate = rating.geometry;
  PassResults& passes = rating.passes;
  const Int count = passes.SectionCount;
  for (Int k = 1; k <= count; ++k) {
    for (Int s = 1; s <= kStreamCount; ++s) {
      const double channels = passes.SectionChannels(k, s);
      passes.SectionFlowArea(k, s) = channels * plate.ChannelFlowArea * Real(control.ExchangerNumber);
      rating.sections.SectionFlowFraction(k, s) =
          control.NumberOfPasses(s) < count ? channels / Real(control.TotalNumberChannels(s)) : 1.0;
    }
    const double plates = passes.SectionChannels(k, 1) + passes.SectionChannels(k, 2) - EndPlateShare(k, count);
    passes.SectionActualArea(k) = plates * plate.AreaOfPlate;
    passes.SectionEffectiveArea(k) = passes.SectionActualArea(k);
  }
  if (count == 1) {
    passes.SectionEffectiveArea(1) =
        Real(ThermalPlates(control.TotalNumberChannels(1), control.TotalNumberChannels(2))) * plate.AreaOfPlate;
  }
}

}  // namespace

Int ThermalPlates(Int channels_1, Int channels_2) {
  return std::abs(channels_1 - channels_2) <= 1 ? channels_1 + channels_2 - 1
                                                : 2 * std::min(channels_1, channels_2) - 1;
}

void SetUpPassArrangement(const RatingContext& rating, const MessageLog& log) {
  CaseControl& control = rating.control;
  PassResults& passes = rating.passes;
  if (!PassCountsFit(control)) return log.Error(message::kPassArrangementImpossible);
  for (Int s = 1; s <= kStreamCount; ++s) {
    CorrectOutletPort(control, s, log);
    if (!PortsFit(control)) return log.Error(message::kPassArrangementImpossible);
    for (Int pass = 1; pass <= control.NumberOfPasses(s); ++pass) passes.SectionPassNumber(pass, s) = pass;
    TotalChannelsOfPasses(control, s, log);
  }
  LimitChannelDifference(control, log);

  passes.SectionCount = control.MorePasses();
  ClearSections(rating);
  SetFlowDirections(control, passes);
  SetSectionChannels(control, passes);
  SetSectionAreas(rating);
}

}  // namespace plate
