// A stream's way from its inlet nozzle, through the sections and the ports between them, to its outlet nozzle.
#pragma once

#include "base/numeric.h"
#include "exchanger/correlations/port_losses.h"
#include "exchanger/rating/rating_state.h"
#include "exchanger/rating_context.h"

namespace plate {

/// The port through which a stream enters the pack.
Port InletPort(const RatingContext& rating, Int stream);

/// The port through which a stream leaves the pack.
Port OutletPort(const RatingContext& rating, Int stream);

/// The section that is a stream's `position`th, counted from its inlet port.
Int SectionAlongPath(const RatingContext& rating, Int stream, Int position);

/// A section with the share of each stream's flow that passes through it.
SectionFlows FlowsThroughSection(const RatingContext& rating, const RatingState& state, Int section);

/// Sets the losses of a stream's inlet nozzle and inlet port; returns the pressure that remains after both, Pa.
double SetInletLosses(const RatingContext& rating, RatingState& state, Int stream);

/// Sets the loss of a stream's outlet nozzle at a state, when the case includes nozzle losses.
void SetOutletNozzleLoss(const RatingContext& rating, Int stream, double enthalpy, double pressure);

/// Sets a stream's state at the inlet of a section from the sections before it on its path.
void SetSectionInlet(const RatingContext& rating, RatingState& state, Int section, Int stream);

/// Takes the enthalpy change of stream 1 from its end states, and that of stream 2 from the heat balance.
void SetEnthalpyChanges(const StreamData& streams, RatingState& state);

/// Sets the outlet states of both streams, and the sections' shares of the duty, from the end states of the sections.
void SetOutletStates(const RatingContext& rating, RatingState& state);

}  // namespace plate
