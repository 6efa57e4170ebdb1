/*
 * Carries each stream's pressure and enthalpy along its path through the sections, taking off
 * nozzle, port and turn losses on the way. The functions share the tables reached through
 * RatingContext, whose blocks are references and so can be written through a const context, and
 * the port losses and floors in RatingState. SetInletLosses has to run before SetSectionInlet,
 * which reads the losses it set. Sections then follow in path order, because those behind the
 * first pass start from the end states of earlier ones. SetOutletStates needs the end states of
 * the sections.
 */
#include "exchanger/rating/stream_path.h"

#include <cmath>

#include "exchanger/geometry/pack_layout.h"

namespace plate {
namespace {

/// The flow that leaves a pass.
struct MixedFlow {
  double pressure = 0.0;             ///< Pa
  double enthalpy = 0.0;             ///< J/kg
  bool before_inlet_nozzle = false;  ///< The pressure is the inlet pressure, ahead of the nozzle loss.
};

bool IncludesNozzles(const RatingContext& rating) { return rating.control.IncludeNozzDPCalc == YesNo::kYes; }

Port PortAt(const RatingContext& rating, PortKind kind, Int port_point, Int stream) {
  return {kind, EndOfPort(port_point), SectionOfPort(port_point, rating.passes.SectionCount), stream};
}

SectionRange PassAround(const RatingContext& rating, Int section, Int stream) {
  return SectionsOfPass(section, rating.control.NumberOfPasses(stream), rating.passes.SectionCount);
}

/// Mixes what leaves, at one end, the sections of the pass to which `section` belongs.
MixedFlow MixPass(const RatingContext& rating, Int section, Int end, Int stream) {
  const SectionRange pass = PassAround(rating, section, stream);
  MixedFlow mixed;
  for (Int k = pass.first; k <= pass.last; ++k) {
    // The fractions are shares of the whole stream and nothing divides by their total, so they
    // must add up to 1 within a pass. Shares of 0.6 and 0.4 at 200000 and 190000 Pa mix to 196000
    // Pa.
    const double fraction = rating.sections.SectionFlowFraction(k, stream);
    mixed.pressure += fraction * rating.passes.PassEndStates(end, k, stream).EndPressure;
    mixed.enthalpy += fraction * rating.passes.PassEndStates(end, k, stream).EndEnthalpy;
  }
  return mixed;
}

/// The flow in the port that feeds a section, before the loss that this section sees there.
MixedFlow FeedOfSection(const RatingContext& rating, RatingState& state, Int section, Int stream) {
  const SectionRange pass = PassAround(rating, section, stream);
  const Int entry = InletPort(rating, stream).section;
  if (pass.Contains(entry)) {
    return {rating.streams.arInletPressure(stream), rating.streams.arInletEnthalpy(stream), true};
  }

  const Int end = InletEnd(rating.passes, section, stream);
  // A stream that enters at section 1 moves to higher numbers, otherwise to lower ones. If it
  // enters at 1 and a pass covers sections 4 to 6, section 5 follows 4 in its own pass, while
  // section 4 follows 3 and so lies behind a turn.
  const Int previous = entry == 1 ? section - 1 : section + 1;
  if (pass.Contains(previous)) {
    const SectionEndState& neighbour = rating.passes.PassEndStates(end, previous, stream);
    // The neighbour's inlet pressure already lacks its own port loss, so that loss is added back
    // to get the pressure in the shared port.
    return {neighbour.EndPressure + state.port_losses(end, previous, stream), neighbour.EndEnthalpy};
  }

  MixedFlow turning = MixPass(rating, previous, end, stream);
  turning.pressure -= PortPressureDropPerPass(rating, {PortKind::kTurn, end, section, stream}, turning.enthalpy,
                                              turning.pressure, state.port_losses);
  return turning;
}

void SetOutletState(const RatingContext& rating, RatingState& state, Int stream) {
  const Port port = OutletPort(rating, stream);
  const MixedFlow mixed = MixPass(rating, port.section, port.end, stream);
  const double port_loss = PortPressureDropPerPass(rating, port, mixed.enthalpy, mixed.pressure, state.port_losses);
  // This has to precede the next statement, which reads DpNozzOutlet. Without nozzle calculation
  // the value already stored there is subtracted.
  SetOutletNozzleLoss(rating, stream, mixed.enthalpy, mixed.pressure);
  const double pressure = state.floors(stream).Hold(mixed.pressure - port_loss - rating.overall.DpNozzOutlet(stream));

  const SectionEndState outlet = CompleteEndState(rating, stream, pressure, mixed.enthalpy);
  rating.streams.arOutletPressure(stream) = outlet.EndPressure;
  rating.streams.arOutletEnthalpy(stream) = outlet.EndEnthalpy;
  rating.streams.arOutletTemperature(stream) = outlet.EndTemperature;
  rating.streams.arQualityOut(stream) = outlet.EndQuality;
}

}  // namespace

Port InletPort(const RatingContext& rating, Int stream) {
  return PortAt(rating, PortKind::kInlet, rating.control.InletPortPoint(stream), stream);
}

Port OutletPort(const RatingContext& rating, Int stream) {
  return PortAt(rating, PortKind::kOutlet, rating.control.OutletPortPoint(stream), stream);
}

Int SectionAlongPath(const RatingContext& rating, Int stream, Int position) {
  // With 4 sections and the inlet at the last one, position 1 is section 4 and position 2 is
  // section 3.
  return IsAtLastSection(rating.control.InletPortPoint(stream)) ? rating.passes.SectionCount + 1 - position : position;
}

SectionFlows FlowsThroughSection(const RatingContext& rating, const RatingState& state, Int section) {
  const auto flow = [&](Int s) {
    return rating.streams.arMassFlowRate(s) * rating.sections.SectionFlowFraction(section, s);
  };
  return {section, state.leading_stream, {flow(1), flow(2)}};
}

double SetInletLosses(const RatingContext& rating, RatingState& state, Int stream) {
  const double enthalpy = rating.streams.arInletEnthalpy(stream);
  const double pressure = rating.streams.arInletPressure(stream);
  if (IncludesNozzles(rating)) {
    rating.overall.DpNozzInlet(stream) = NozzlePressureDrop(rating, stream, NozzleEnd::kInlet, enthalpy, pressure);
  }
  const double nozzle_loss = rating.overall.DpNozzInlet(stream);
  // The port loss is evaluated at the pressure behind the nozzle, so the nozzle loss must be known
  // first.
  const double port_loss =
      PortPressureDropPerPass(rating, InletPort(rating, stream), enthalpy, pressure - nozzle_loss, state.port_losses);
  return pressure - port_loss - nozzle_loss;
}

void SetOutletNozzleLoss(const RatingContext& rating, Int stream, double enthalpy, double pressure) {
  if (!IncludesNozzles(rating)) return;
  rating.overall.DpNozzOutlet(stream) = NozzlePressureDrop(rating, stream, NozzleEnd::kOutlet, enthalpy, pressure);
}

void SetSectionInlet(const RatingContext& rating, RatingState& state, Int section, Int stream) {
  // The feed comes before the port loss is read, because behind a turn it first runs the port
  // calculation on state.port_losses.
  const MixedFlow feed = FeedOfSection(rating, state, section, stream);
  const double port_loss = state.port_losses(InletEnd(rating.passes, section, stream), section, stream);
  double pressure = feed.pressure - port_loss;
  // Only the first pass still owes the nozzle loss; later passes inherit pressures that already
  // lack it.
  if (feed.before_inlet_nozzle) pressure -= rating.overall.DpNozzInlet(stream);
  SectionInlet(rating.passes, section, stream) =
      CompleteEndState(rating, stream, state.floors(stream).Hold(pressure), feed.enthalpy);
}

void SetEnthalpyChanges(const StreamData& streams, RatingState& state) {
  state.enthalpy_change(1) = streams.arOutletEnthalpy(1) - streams.arInletEnthalpy(1);
  // If stream 1 loses 50000 J/kg at 2 kg/s, stream 2 gains 25000 J/kg at 4 kg/s. The flow rate of
  // stream 2 must not be zero.
  state.enthalpy_change(2) = -state.enthalpy_change(1) * streams.arMassFlowRate(1) / streams.arMassFlowRate(2);
}

void SetOutletStates(const RatingContext& rating, RatingState& state) {
  // Both outlets are set before the enthalpy changes, which read the outlet enthalpy of stream 1
  // and in turn scale the duty shares below.
  for (Int s = 1; s <= kStreamCount; ++s) SetOutletState(rating, state, s);
  SetEnthalpyChanges(rating.streams, state);
  const auto& ends = rating.passes.PassEndStates;
  for (Int k = 1; k <= rating.passes.SectionCount; ++k) {
    const double change = ends(kTopEnd, k, 1).EndEnthalpy - ends(kBottomEnd, k, 1).EndEnthalpy;
    // Stream 1 alone measures the duty, and the absolute values make its direction irrelevant.
    // Half the flow changing by 40000 J/kg, against 50000 J/kg overall, gives a share of 0.4. The
    // overall change must not be zero.
    rating.sections.SectionDutyFraction(k) =
        std::abs(change) * rating.sections.SectionFlowFraction(k, 1) / std::abs(state.enthalpy_change(1));
  }
}

}  // namespace plate
