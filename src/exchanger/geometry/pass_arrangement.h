#pragma once

#include "base/numeric.h"
#include "exchanger/rating_context.h"
#include "services/message_log.h"

namespace plate {

/// Checks the passes, ports and channels of the case, corrects what it can and divides the pack into sections, each
/// with its channels, directions, areas and flow fractions. After an error no sections are set.
void SetUpPassArrangement(const RatingContext& rating, const MessageLog& log);

/// Plates that have one stream on each side, in a pack with these numbers of channels.
Int ThermalPlates(Int channels_1, Int channels_2);

/// Plates that a section loses to the ends of the pack: half a plate at each.
constexpr double EndPlateShare(Int section, Int section_count) {
  return (section == 1 ? 0.5 : 0.0) + (section == section_count ? 0.5 : 0.0);
}

}  // namespace plate
