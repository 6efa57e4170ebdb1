#pragma once

#include "exchanger/rating/rating_state.h"
#include "exchanger/rating_context.h"

namespace plate {

/// Gives the section iteration its start: the losses at the inlets and, from one section taken through the whole duty,
/// the friction losses and the sections' shares of the duty.
void MakeFirstEstimate(const RatingContext& rating, RatingState& state);

}  // namespace plate
