// The warnings I1 to I6 about the lines of a deck. They are counted and printed, but not kept in the message table.
#pragma once

#include <string_view>

#include "base/numeric.h"
#include "base/record_files.h"
#include "data/message_table.h"
#include "data/run/print_control.h"
#include "data/run/run_control.h"

namespace plate {

/// What is wrong with a line.
enum class InputWarningCode : Int {
  kTooManySubBlocks = -3,
  kLineNotRecognised = 1,
  kIncorrectCharacter = 2,
  kTooManyBlocks = 3,
  kUnexpectedControlLine = 4,
  kIncorrectItem = 5,  ///< Of a line of a CHANGE run.
  kEndOfFileInRun = 6,
  kEndOfFileBeforeRun = 7,  ///< Has no text.
};

/// Where input warnings are counted and printed.
struct InputWarningLog {
  RecordFiles& files;
  const RunControl& run;
  PrintControl& print;
  ErrorWarningCounts& counts;
};

/// Counts a warning and, unless the run is a check or an import, prints it. `position` is a column or an item.
void WriteInputWarning(const InputWarningLog& log, InputWarningCode code, Int line_number, Int position,
                       std::string_view line);

}  // namespace plate
