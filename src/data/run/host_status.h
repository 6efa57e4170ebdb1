#pragma once

#include "base/array.h"
#include "base/numeric.h"

namespace plate {

/// Classes of messages by which the host learns what kind of trouble a case had.
enum class HostMessageClass : Int {
  kNone = 0,
  kInput = 6,         ///< Faulty input data.
  kRatingLimit = 12,  ///< Message 54 of the rating.
  kNoSolution = 17,   ///< The rating found no solution.
  kException = 39,    ///< The run ended in an exception.
};

/// Status shared with the host. It lasts as long as the engine and no start-up resets it.
struct HostStatus {
  Int StopRequest = 0;         ///< 1 once the host has asked for a stop; a run is not interrupted by it.
  Array<Int, 50> arVelkaMsgs;  ///< The distinct HostMessageClass codes of the last listing, ten at most, then zeros.
};

}  // namespace plate
