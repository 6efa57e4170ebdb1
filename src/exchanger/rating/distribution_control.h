#pragma once

#include "exchanger/rating/rating_state.h"
#include "exchanger/rating_context.h"
#include "services/message_log.h"

namespace plate {

/// Judges the pressures and port losses of the round just rated and, when the flow distribution is being calculated,
/// divides the flows anew. True when another round is to follow, which at most 30 do.
bool PrepareNextDistributionRound(const RatingContext& rating, RatingState& state, const MessageLog& log);

}  // namespace plate
