#pragma once

#include "base/numeric.h"

namespace plate {

/// What kind of run the caller wants. Any other value is a full run.
enum class RunType : Int {
  kCheckOrImport = -2,
  kSilent = -1,
  kNoFiles = 0,
  kInterfaceOnly = 1,
  kFullRun = 2,
};

/// Where the cases of a run come from. A value below kDeck acts like it; any other reads nothing.
enum class CaseSource : Int {
  kDeck = 0,      ///< The input deck, case after case.
  kImport = 1,    ///< The first case of the deck, which is converted to SI and not run.
  kTransfer = 3,  ///< The one case that is already in the input blocks.
};

/// The stage after which a case stops.
enum class StopAfter : Int {
  kNothing = 0,  ///< The case runs to its end.
  kInput = 1,
  kProperties = 2,
  kHeatLoad = 3,
};

/// The course of a run.
struct RunControlVector {
  CaseSource InputSource = CaseSource::kTransfer;
  StopAfter StopPoint = StopAfter::kNothing;
  Int message_hook = 0;  ///< When not 0, the listing also hands every message to IgnoreMessageRecord.
};

}  // namespace plate
