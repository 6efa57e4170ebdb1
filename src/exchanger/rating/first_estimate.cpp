#include "exchanger/rating/first_estimate.h"

#include <algorithm>
#include <cmath>

#include "exchanger/geometry/pack_layout.h"
#include "exchanger/rating/section_duty.h"
#include "exchanger/rating/stream_path.h"

namespace plate {
namespace {

// Of the inlet pressure, for a stream without an estimate of its loss.
constexpr double kAssumedLossShare = 0.2;
constexpr double kAssumedOutletShare = 0.8;

/// The section that stands for the whole exchanger: of unequal passes, one in counter-current flow.
Int SetUpSection(const RatingContext& rating) {
  const bool unequal = rating.control.NumberOfPasses(1) != rating.control.NumberOfPasses(2);
  return unequal && FlowsCoCurrently(rating.passes, 1) ? 2 : 1;
}

void EstimateOutletPressure(StreamData& streams, Int stream) {
  if (IsValueGiven(streams.arOutletPressure(stream))) return;
  if (IsValueGiven(streams.arEstimatedDP(stream))) {
    streams.arOutletPressure(stream) = streams.arInletPressure(stream) - streams.arEstimatedDP(stream);
    return;
  }
  streams.arEstimatedDP(stream) = kAssumedLossShare * streams.arInletPressure(stream);
  streams.arOutletPressure(stream) = kAssumedOutletShare * streams.arInletPressure(stream);
}

/// Puts a stream's inlet and outlet states, less the losses outside the plates, at the ends of one section.
void SetEndConditions(const RatingContext& rating, RatingState& state, Int section, Int stream) {
  StreamData& streams = rating.streams;
  EstimateOutletPressure(streams, stream);
  const double inlet_pressure = streams.arInletPressure(stream);
  const double outlet_pressure = streams.arOutletPressure(stream);
  const double outlet_enthalpy = streams.arOutletEnthalpy(stream);
  PressureFloor& floor = state.floors(stream);
  floor = {.minimum = std::min(0.5 * inlet_pressure, outlet_pressure)};

  const double entry_pressure = floor.Hold(SetInletLosses(rating, state, stream));
  SetOutletNozzleLoss(rating, stream, outlet_enthalpy, outlet_pressure);
  const double nozzle_loss = rating.overall.DpNozzOutlet(stream);
  const double port_loss = PortPressureDropPerPass(rating, OutletPort(rating, stream), outlet_enthalpy,
                                                   outlet_pressure - nozzle_loss, state.port_losses);
  const double plate_loss =
      std::max(entry_pressure - outlet_pressure - port_loss - nozzle_loss, 0.5 * (inlet_pressure - outlet_pressure));
  state.estimated_plate_dp(stream) = plate_loss;

  SectionInlet(rating.passes, section, stream) =
      CompleteEndState(rating, stream, entry_pressure, streams.arInletEnthalpy(stream));
  SectionOutlet(rating.passes, section, stream) =
      CompleteEndState(rating, stream, floor.Hold(entry_pressure - plate_loss), outlet_enthalpy);
}

void ShareDutyEqually(Int count, RatingState& state) {
  for (Int k = 1; k <= count; ++k) state.cumulative_duty(k) = Real(k) / Real(count);
}

/// The share of a section's duty that is transferred by the time that it has needed `area_ratio`.
double DutyShareAtArea(const PassResults& passes, Int section, double area_ratio) {
  Int increment = 1;
  while (increment < kSectionIncrements && passes.AreaRatioProfile(increment, section) < area_ratio) ++increment;
  const double before = increment > 1 ? passes.AreaRatioProfile(increment - 1, section) : 0.0;
  const double within = (area_ratio - before) / (passes.AreaRatioProfile(increment, section) - before);
  return (Real(increment - 1) + within) / Real(kSectionIncrements);
}

/// Gives the sections equal parts of the area that the whole duty needs, in the order of the leading stream.
void ShareDutyByArea(const RatingContext& rating, Int set_up_section, RatingState& state) {
  const Int count = rating.passes.SectionCount;
  const double area_per_section = rating.passes.SectionAreaRatioInverse(set_up_section) / Real(count);
  const bool backwards = IsAtLastSection(rating.control.InletPortPoint(state.leading_stream));
  for (Int i = 1; i < count; ++i) {
    const double share = DutyShareAtArea(rating.passes, set_up_section, Real(i) * area_per_section);
    state.cumulative_duty(backwards ? count - i : i) = backwards ? 1.0 - share : share;
  }
}

/// The duty at which one stream would reach the other's inlet temperature, W.
double LargestDuty(const RatingContext& rating) {
  const StreamData& streams = rating.streams;
  const auto limit = [&](Int s) {
    const ThxState pinched = GetStreamState(rating.tables, s, InterpolationMode::kCubic, FlashKind::kTemperature,
                                            streams.arInletPressure(s), streams.arInletTemperature(OtherStream(s)));
    return streams.arMassFlowRate(s) * std::abs(streams.arInletEnthalpy(s) - pinched.enthalpy);
  };
  return std::min(limit(1), limit(2));
}

}  // namespace

void MakeFirstEstimate(const RatingContext& rating, RatingState& state) {
  const Int count = rating.passes.SectionCount;
  const Int section = SetUpSection(rating);
  for (Int s = 1; s <= kStreamCount; ++s) SetEndConditions(rating, state, section, s);

  ShareDutyEqually(count, state);
  const SectionFlows whole_flows{section, state.leading_stream, rating.streams.arMassFlowRate};
  if (state.simulating && count == 1) {
    state.pinched(1) = SolvePassDuty(rating, whole_flows, state.floors) == DutyStatus::kCross;
  } else {
    // With one section the outlet pressures are not moved to the friction just found: the first iteration sets both
    // ends of the section again from the estimated loss before anything reads them, and clears the floors it reaches.
    const Integration whole = IntegratePass(rating, whole_flows, IntegrationMode::kSetUp);
    state.last_integration_crossed = whole.crossed();
    const bool in_series = rating.control.FewerPasses() > 1;
    // A crossed or unsound set-up integration has no profile of area to share the duty by: equal shares stand.
    if (in_series && whole.sound && !whole.crossed() && whole.area_ratio > 0.0) ShareDutyByArea(rating, section, state);
  }

  for (Int k = 1; k <= count; ++k) {
    for (Int s = 1; s <= kStreamCount; ++s) {
      rating.passes.section_plate_dp(k, s) = state.estimated_plate_dp(s) / Real(count);
    }
  }
  SetEnthalpyChanges(rating.streams, state);
  if (state.simulating) state.largest_duty = LargestDuty(rating);
}

}  // namespace plate
