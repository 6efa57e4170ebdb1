#pragma once

#include "exchanger/rating/rating_state.h"
#include "exchanger/rating_context.h"

namespace plate {

/// Divides the duty over the sections so that each needs the same share of its area; in simulation, also finds the
/// duty at which that share is the whole. The outcome is left in `state.converged` and `state.crossed`.
void SolveSections(const RatingContext& rating, RatingState& state);

}  // namespace plate
