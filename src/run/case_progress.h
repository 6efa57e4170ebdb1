#pragma once

#include "base/numeric.h"
#include "data/message_table.h"
#include "data/run/run_control.h"

namespace plate {

/// What one stage of a case hands to the next.
struct CaseProgress {
  RunStage stage = RunStage::kInput;  ///< The last stage reached.
  ErrorWarningCounts counts;
  double CaseDuty = kNotGiven;  ///< Duty of the heat-load stage, W.
  Int ChosenDesignNumber = 0;   ///< The design that the user asks to see, unchecked; 0 for the best.
};

}  // namespace plate
