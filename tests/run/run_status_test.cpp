/*
 * Checks the two ways a run announces its end: a closing status sent to the host and verdict lines
 * written to the printer, terminal and message units. The status depends on the stage reached and
 * on the counts, the verdict lines on the verdict and the run number. Both tests are tables of
 * exact texts, so a change of wording or spacing shows up here.
 */
#include "run/run_status.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "run/contexts/run_files.h"
#include "support/recording_monitor.h"

namespace plate {
namespace {

// One error is enough to turn QV9 into QV6, and the last stage reached then decides which
// calculation is blamed; warnings are not mentioned in that case. Counts have three columns, so
// 1000 warnings appear as asterisks. The expected texts are padded to the same length of 43
// characters.
TEST(RunStatus, ClosingStatusNamesTheFailedStageOrCountsTheWarnings) {
  const struct {
    RunStage stage;
    Int errors, warnings;
    const char* status;
  } cases[] = {
      {RunStage::kResults, 0, 0, "QV9-- successfully completed               "},
      {RunStage::kResults, 0, 3, "QV9--Korvex completed:  0 errors  3 warning"},
      {RunStage::kHeatLoadDone, 0, 1000, "QV9--Korvex completed:  0 errors*** warning"},
      {RunStage::kPropertiesDone, 1, 2, "QV6-- error(s) in property data            "},
      {RunStage::kHeatLoadDone, 1, 0, "QV6-- error(s) in heat load calculations   "},
      {RunStage::kMainCalculation, 1, 0, "QV6-- error(s) in geometry calculations    "},
      {RunStage::kResults, 1, 0, "QV6-- error(s) in main calculations        "},
  };
  for (const auto& c : cases) {
    testing_support::RecordingMonitor monitor;
    ReportClosingStatus(c.stage, {.errors = c.errors, .warnings = c.warnings});
    EXPECT_EQ(monitor.statuses.at(0).code + monitor.statuses.at(0).text, c.status);
  }
}

TEST(RunStatus, VerdictsGoToTheirUnits) {
  // The length is given for each verdict because it does not always equal that of the line above:
  // the 34 characters of the plain success are fully underlined, the 30 of the run limit get 20
  // signs.
  const auto rule = [](std::size_t length) { return "\n " + std::string(length, '=') + "\n"; };
  const struct {
    RunVerdict verdict;
    Int warnings;
    std::string lines;
    bool problem;
  } cases[] = {
      {RunVerdict::kInputFailure, 0, "\n *** RUN  7 - FAILURE DUE TO INPUT ERRORS" + rule(40), true},
      {RunVerdict::kTerminated, 3, "\n *** RUN  7  TERMINATED,  WITH  0  ERROR(S)  AND  3  WARNING(S)" + rule(62),
       true},
      {RunVerdict::kNoteTheMessages, 0, "\n *** RUN  7  COMPLETED. - NOTE THE MESSAGES" + rule(42), true},
      {RunVerdict::kCompleted, 0, "\n *** RUN  7  SUCCESSFULLY COMPLETED" + rule(34), false},
      {RunVerdict::kCompleted, 3, "\n *** RUN  7  SUCCESSFULLY  COMPLETED,  WITH  3  WARNING(S)" + rule(57), false},
      {RunVerdict::kTooManyRuns, 0, "\n *** MAXIMUM OF  7 RUNS ALLOWED" + rule(20), false},
      {RunVerdict::kEndOfInput, 0,
       "\n *** NO FURTHER INPUT AFTER  7 RUN(S)\n *** IT HAS BEEN A PLEASURE PERFORMING THESE CALCULATIONS FOR YOU\n",
       false},
      {RunVerdict::kPropertyPackageCompleted, 0, "\n *** PHYSICAL PROPERTY PACKAGE SUCCESSFULLY COMPLETED\n", false},
  };
  const auto engine = std::make_unique<Engine>();
  engine->run.parameters.InvocationKind = Invocation::kFullRun;
  engine->run.file_table(FileSlot::LinePrinterReport).requested = true;
  engine->run.file_table(FileSlot::TerminalListing).requested = true;
  for (const auto& c : cases) {
    // The run number is negative here but is printed as 7, so the sign must not reach the text.
    PrintControl print{
        .line_printer_unit = 1, .terminal_unit = 2, .lines_per_page = 64, .run_number = -7, .message_unit = 3};
    // The units are opened anew for each row, so their contents are those of one verdict.
    for (const Int unit : {1, 2, 3}) engine->files.OpenInMemory(unit);
    Int problem_runs = 0;
    WriteRunStatusLines(MakePageContext(*engine), print, c.verdict, {.warnings = c.warnings}, problem_runs);

    // The end of the property package is announced on the message unit alone, while the end of
    // input goes to the other two and not there.
    const std::string listed = c.verdict == RunVerdict::kPropertyPackageCompleted ? "" : c.lines;
    // The printer gets two blank lines before verdicts up to kCompleted. The comparison depends on
    // the order of the enumerators, so a new verdict must be put on the right side of it.
    EXPECT_EQ(engine->files.Contents(1), (c.verdict <= RunVerdict::kCompleted ? "\n\n" : "") + listed);
    EXPECT_EQ(engine->files.Contents(2), listed);
    EXPECT_EQ(engine->files.Contents(3), c.verdict == RunVerdict::kEndOfInput ? "" : c.lines);
    // Starting from zero, the counter shows whether this verdict marks a problem run; kTerminated
    // does so even with no errors counted.
    EXPECT_EQ(problem_runs > 0, c.problem) << c.lines;
  }
}

}  // namespace
}  // namespace plate
