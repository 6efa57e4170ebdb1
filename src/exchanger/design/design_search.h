#pragma once

#include "exchanger/design/design_context.h"
#include "services/message_log.h"

namespace plate {

/// Fills the design table for the duty of the heat balance: searches chevron angles, ports and plate lengths, or takes
/// the user's plate, and for each plate the passes and the channels. Without an error there is at least one design,
/// though it may fall short. The case is left with the plate and the passes of the last candidate.
void RunDesign(const DesignContext& design, const MessageLog& log);

}  // namespace plate
