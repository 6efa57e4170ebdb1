#include "exchanger/rating/section_duty.h"

#include <algorithm>
#include <cmath>

#include "exchanger/geometry/pack_layout.h"

namespace plate {
namespace {

constexpr int kMaxIntegrations = 100;
constexpr double kTargetAreaRatio = 0.9955;
constexpr double kAreaRatioTolerance = 0.005;
constexpr double kClosedBracketWidth = 1e-4;
constexpr double kFirstShare = 0.8;  // Of the largest duty without a cross.
constexpr double kFirstShareCoCurrent = 0.4;

bool IsHeated(PassResults& passes, Int section, Int stream) {
  return SectionInlet(passes, section, stream).EndTemperature <=
         SectionInlet(passes, section, OtherStream(stream)).EndTemperature;
}

/// The duty at which one stream reaches the other's inlet temperature, past any isothermal phase change there, W.
double LargestDutyWithoutCross(const RatingContext& rating, const SectionFlows& flows) {
  const auto inlet = [&](Int s) { return SectionInlet(rating.passes, flows.section, s); };
  const Int warmer = inlet(1).EndTemperature >= inlet(2).EndTemperature ? 1 : 2;
  const auto limit = [&](Int s) {
    const FlashKind kind = s == warmer ? FlashKind::kTemperature : FlashKind::kTemperatureVapourEnd;
    const ThxState pinched = GetStreamState(rating.tables, s, InterpolationMode::kCubic, kind, inlet(s).EndPressure,
                                            inlet(OtherStream(s)).EndTemperature);
    return flows.mass_flow(s) * std::abs(inlet(s).EndEnthalpy - pinched.enthalpy);
  };
  return std::min(limit(1), limit(2));
}

double FirstDuty(const PassResults& passes, Int section, double largest_duty) {
  return (FlowsCoCurrently(passes, section) ? kFirstShareCoCurrent : kFirstShare) * largest_duty;
}

void SetOutletsForDuty(const RatingContext& rating, const SectionFlows& flows, double duty, PressureFloors& floors) {
  for (Int s = 1; s <= kStreamCount; ++s) {
    const double gain = IsHeated(rating.passes, flows.section, s) ? duty : -duty;
    SetSectionOutlet(rating, flows.section, s, gain / flows.mass_flow(s), floors(s));
  }
}

/// Scales the section's enthalpy changes from one trial duty to the next, W.
void ScaleOutletsToDuty(const RatingContext& rating, const SectionFlows& flows, double from, double to,
                        PressureFloors& floors) {
  for (Int s = 1; s <= kStreamCount; ++s) {
    const double gain = SectionOutlet(rating.passes, flows.section, s).EndEnthalpy -
                        SectionInlet(rating.passes, flows.section, s).EndEnthalpy;
    SetSectionOutlet(rating, flows.section, s, gain * to / from, floors(s));
  }
}

/// Until a duty has been found that is too large, the search climbs with care, since the pinch may be near.
double NextDuty(DutyBracket& bracket, double duty, double ratio) {
  const double interpolated = bracket.Narrow(duty, ratio);
  const bool climbing = ratio <= 1.0 && bracket.upper_ratio > 0.1 * DutyBracket::kUnknownRatio;
  return climbing ? duty + std::min((bracket.upper - duty) / 2.0, 0.1 * duty) : interpolated;
}

}  // namespace

double DutyBracket::Narrow(double duty, double ratio) {
  if (ratio <= 1.0) {
    lower = duty;
    lower_ratio = ratio;
    return duty + (upper - duty) * (1.0 / ratio - 1.0) / (1.0 / ratio - 1.0 / upper_ratio);
  }
  upper = duty;
  upper_ratio = ratio;
  return lower + (duty - lower) * (1.0 - lower_ratio) / (ratio - lower_ratio);
}

DutyStatus SolvePassDuty(const RatingContext& rating, const SectionFlows& flows, PressureFloors& floors) {
  const PressureFloors floors_at_start = floors;
  DutyBracket bracket{.upper = LargestDutyWithoutCross(rating, flows)};
  double duty = FirstDuty(rating.passes, flows.section, bracket.upper);
  double last_ratio_without_cross = kCrossAreaRatio;
  double tried_duty = duty;
  for (int trial = 1; trial <= kMaxIntegrations; ++trial) {
    floors = floors_at_start;
    if (trial == 1 || !(tried_duty > 0.0)) {  // Nothing to scale from when the streams enter alike warm.
      SetOutletsForDuty(rating, flows, duty, floors);
    } else {
      ScaleOutletsToDuty(rating, flows, tried_duty, duty, floors);
    }
    tried_duty = duty;
    const Integration result = IntegratePass(rating, flows, IntegrationMode::kChecking);
    if (!result.sound) break;
    if (std::abs(result.area_ratio - kTargetAreaRatio) < kAreaRatioTolerance) return DutyStatus::kConverged;
    if (trial == kMaxIntegrations) break;

    if (!result.crossed()) {
      last_ratio_without_cross = result.area_ratio;
      duty = NextDuty(bracket, duty, result.area_ratio);
      continue;
    }
    bracket.upper = duty;
    bracket.upper_ratio = DutyBracket::kUnknownRatio;
    if (bracket.RelativeWidth() < kClosedBracketWidth) {
      // The crossed trial's own ratio is the cross marker, which would report an oversized exchanger ten times too
      // small.
      rating.passes.AreaRatioProfile(kSectionIncrements, flows.section) = last_ratio_without_cross;
      return DutyStatus::kCross;
    }
    duty = (bracket.lower + duty) / 2.0;
  }
  return DutyStatus::kNotConverged;
}

}  // namespace plate
