// The full rating of an exchanger that the design has put together: a candidate, or the design to be reported.
#pragma once

#include "base/numeric.h"
#include "data/case/case_control.h"
#include "data/case/stream_data.h"
#include "data/input/input_values.h"
#include "exchanger/rating_context.h"
#include "services/message_log.h"

namespace plate {

/// Gives a stream of the case this many passes, all of one size.
void SetEqualPasses(CaseControl& control, Int stream, Int passes, Int channels_per_pass);

/// The outlet states of both streams, which a rating replaces with its own.
class SavedOutletStates {
 public:
  explicit SavedOutletStates(const StreamData& streams);

  void RestoreTo(StreamData& streams) const;

 private:
  StreamPair pressure_;
  StreamPair temperature_;
  StreamPair enthalpy_;
  StreamPair quality_;
};

/// Checks the exchanger of the case, distributing the flow only at the user's wish. `log` must have no error counted.
/// False when the arrangement is rejected or the rating fails; there are then no sections and no profiles, and the
/// outlet states and the nozzle losses are those from before.
bool TryRating(const RatingContext& rating, const InputValues& input, const MessageLog& log);

}  // namespace plate
