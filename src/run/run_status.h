#pragma once

#include <string_view>

#include "base/numeric.h"
#include "data/message_table.h"
#include "data/run/print_control.h"
#include "data/run/run_control.h"
#include "services/page_heading.h"

namespace plate {

/// Tells the host's monitor how the run stands, padding the text to the 40 characters that it expects.
void ReportStatus(std::string_view code, std::string_view text);

/// Tells the host's monitor how a case has ended: "QV9" without errors, else "QV6" with the stage that failed.
void ReportClosingStatus(RunStage stage, const ErrorWarningCounts& counts);

/// The verdicts that the printed outputs can carry.
enum class RunVerdict : Int {
  kInputFailure = 1,
  kTerminated = 2,
  kNoteTheMessages = 3,
  kCompleted = 4,
  kTooManyRuns = 5,
  kEndOfInput = 6,
  kPropertyPackageCompleted = 10,
};

/// Writes a verdict on the outputs in use. `problem_runs` rises with each bad verdict written.
void WriteRunStatusLines(const PageContext& page, PrintControl& print, RunVerdict verdict,
                         const ErrorWarningCounts& counts, Int& problem_runs);

}  // namespace plate
