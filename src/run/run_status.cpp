/*
 * Puts the state of a run into words, as short status lines for the host's monitor and as verdicts
 * for the printed outputs. For a verdict, WriteRunStatusLines has VerdictLines form the text once
 * and then writes it to each output that is in use. The caller owns problem_runs and passes the
 * same variable for the whole request, because the closing verdict depends on the bad ones written
 * earlier. Several choices compare enum values by order, so the order of RunStage and RunVerdict
 * matters.
 */
#include "run/run_status.h"

#include <cstdlib>
#include <string>

#include "base/fixed_text.h"
#include "base/record_format.h"
#include "services/monitor.h"

namespace plate {
namespace {

using StatusText = FixedText<40>;

// The numbers overlay the blanks in columns 20 to 22 and 30 to 32, so the wording and these
// columns must change together.
StatusText CountsText(const ErrorWarningCounts& counts) {
  StatusText text = "--Korvex completed:    errors    warnings";  // The last letter does not fit.
  text.Put(20, FormatRecord("I3", counts.errors));
  text.Put(30, FormatRecord("I3", counts.warnings));
  return text;
}

// A stage between two bounds belongs to the work begun last: kPropertiesDone lies before kHeatLoad
// and reads as property data. Stages outside the known range get the general text.
std::string_view FailureText(RunStage stage) {
  if (stage < RunStage::kInput || stage > RunStage::kResults) return "-- error(s)";
  if (stage < RunStage::kProperties) return "-- error(s) in input data";
  if (stage < RunStage::kHeatLoad) return "-- error(s) in property data";
  if (stage < RunStage::kMainCalculation) return "-- error(s) in heat load calculations";
  if (stage < RunStage::kResults) return "-- error(s) in geometry calculations";
  return "-- error(s) in main calculations";
}

std::string WithRule(std::string sentence, std::size_t rule_length) {
  return sentence.append("\n ").append(rule_length, '=');
}

// The rule leaves out the blank that begins the sentence: "RUN  3 - FAILURE DUE TO INPUT ERRORS"
// with its blank and stars has 41 characters and gets 40 signs. The sentence must not be empty, or
// the length would wrap round.
std::string Underlined(const std::string& sentence) { return WithRule(sentence, sentence.size() - 1); }

std::string PackageVerdict(const ErrorWarningCounts& counts) {
  if (counts.errors == 0 && counts.warnings == 0) return " *** PHYSICAL PROPERTY PACKAGE SUCCESSFULLY COMPLETED";
  return FormatRecord(
      "' *** PHYSICAL PROPERTY PACKAGE COMPLETED:',I3,' ERRORS,',I3,' WARNINGS:',/,"
      "'     SEE LINEPRINTER OR 80-COLUMN OUTPUT FOR MESSAGES.'",
      counts.errors, counts.warnings);
}

std::string EndOfInputVerdict(Int runs, Int problem_runs) {
  std::string lines = FormatRecord("' *** NO FURTHER INPUT AFTER',I3,' RUN(S)'", runs);
  // Added when no bad verdict has been written before this one.
  if (problem_runs == 0) lines += "\n *** IT HAS BEEN A PLEASURE PERFORMING THESE CALCULATIONS FOR YOU";
  return lines;
}

std::string VerdictLines(RunVerdict verdict, Int run, const ErrorWarningCounts& counts, Int problem_runs) {
  switch (verdict) {
    case RunVerdict::kInputFailure:
      return Underlined(FormatRecord("' *** RUN',I3,' - FAILURE DUE TO INPUT ERRORS'", run));
    case RunVerdict::kTerminated:
      return Underlined(FormatRecord("' *** RUN',I3,'  TERMINATED,  WITH',I3,'  ERROR(S)','  AND',I3,'  WARNING(S)'",
                                     run, counts.errors, counts.warnings));
    case RunVerdict::kNoteTheMessages:
      return Underlined(FormatRecord("' *** RUN',I3,'  COMPLETED. - NOTE THE MESSAGES'", run));
    case RunVerdict::kCompleted:
      if (counts.warnings == 0) return Underlined(FormatRecord("' *** RUN',I3,'  SUCCESSFULLY COMPLETED'", run));
      return Underlined(
          FormatRecord("' *** RUN',I3,'  SUCCESSFULLY  COMPLETED,  WITH',I3,'  WARNING(S)'", run, counts.warnings));
    case RunVerdict::kTooManyRuns:
      // The maximum shown is the run number that the caller has reached, 50 when BeginCase refuses
      // a further run.
      return WithRule(FormatRecord("' *** MAXIMUM OF',I3,' RUNS ALLOWED'", run), 20);
    case RunVerdict::kEndOfInput:
      return EndOfInputVerdict(run, problem_runs);
    case RunVerdict::kPropertyPackageCompleted:
      return PackageVerdict(counts);
  }
  // A value outside the enum yields an empty text.
  return {};
}

/// Announces the verdict to the page; that on a single run stands apart from what precedes it.
void MakeRoomOnPage(const PageContext& page, PrintControl& print, RunVerdict verdict) {
  // Verdicts 1 to 4 concern a single run, those from kTooManyRuns on the whole request. A new
  // verdict needs a value on the right side of this bound.
  const bool on_one_run = verdict < RunVerdict::kTooManyRuns;
  WritePageHeading(page, print, on_one_run ? 5 : 3);
  if (on_one_run) page.files.Write(print.line_printer_unit, "/");
}

}  // namespace

void ReportStatus(std::string_view code, std::string_view text) { SendStatusLine(code, StatusText(text)); }

// Errors take precedence, so the counts are sent when there are warnings alone.
void ReportClosingStatus(RunStage stage, const ErrorWarningCounts& counts) {
  if (counts.errors > 0) {
    ReportStatus("QV6", FailureText(stage));
  } else if (counts.warnings > 0) {
    ReportStatus("QV9", CountsText(counts));
  } else {
    ReportStatus("QV9", "-- successfully completed");
  }
}

void WriteRunStatusLines(const PageContext& page, PrintControl& print, RunVerdict verdict,
                         const ErrorWarningCounts& counts, Int& problem_runs) {
  // Formed before anything is written, so all outputs carry the same text and problem_runs still
  // tells of earlier verdicts. The leading line break leaves a blank line above.
  const std::string lines = '\n' + VerdictLines(verdict, std::abs(print.run_number), counts, problem_runs);
  const auto write = [&](Int unit) {
    page.files.WriteLine(unit, lines);
    // Rises once per output: an input failure written to three outputs adds 3. EndOfInputVerdict
    // merely asks whether the number is 0.
    if (verdict < RunVerdict::kCompleted) ++problem_runs;
  };
  const auto listing_in_use = [&](FileSlot slot, Int unit) {
    // The listings belong to full runs and do not carry the property package verdict.
    return verdict != RunVerdict::kPropertyPackageCompleted && page.run.IsFullRun() &&
           page.run.file_table(slot).requested && unit > 0;
  };
  if (listing_in_use(FileSlot::LinePrinterReport, print.line_printer_unit)) {
    MakeRoomOnPage(page, print, verdict);
    write(print.line_printer_unit);
  }
  if (listing_in_use(FileSlot::TerminalListing, print.terminal_unit)) write(print.terminal_unit);
  // The message output does not depend on the run type; it takes every verdict but the end of
  // input.
  if (verdict != RunVerdict::kEndOfInput && print.message_unit > 0) write(print.message_unit);
}

}  // namespace plate
