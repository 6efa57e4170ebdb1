/*
 * Brings a case to its end: it requests the result files, writes the messages page, the input echo
 * and the heat balance, then summarises and prints the results, and finally writes the interface
 * file and the verdict. How far the case got, held in the progress record, decides which of these
 * parts appear. The summaries can add to the counts in that same record, so the interface file and
 * the verdict come after them and see the final numbers.
 */
#include "run/stages/results_stage.h"

#include "report/interface/interface_file.h"
#include "report/print/print_sections.h"
#include "report/summary/cost_estimate.h"
#include "report/summary/design_summary.h"
#include "report/summary/result_check.h"
#include "report/summary/simulation_summary.h"
#include "run/contexts/rating.h"
#include "run/contexts/report.h"
#include "run/contexts/run_files.h"
#include "run/run_status.h"

namespace plate {
namespace {

bool WantsBriefOutput(const Engine& engine) { return engine.output_flags.brief_output != BriefDestination::kNone; }

Int UnitOf(const Engine& engine, FileSlot slot) { return engine.run.file_table(slot).unit; }

/// The unit of a listing that this run writes, else 0.
Int ListingUnit(const Engine& engine, FileSlot slot) {
  // Both conditions must hold: a listing that was requested still gives 0 when the run is not a
  // full one.
  return engine.run.IsFullRun() && engine.run.file_table(slot).requested ? UnitOf(engine, slot) : 0;
}

void OpenResultFiles(Engine& engine) {
  const RunFileContext run_files = MakeRunFileContext(engine);
  if (WantsBriefOutput(engine)) RequestOutputFile(run_files, FileSlot::BriefOutput);
  RequestOutputFile(run_files, FileSlot::GeneralInterfaceFile);
}

void WriteMessagesPage(Engine& engine, const CaseProgress& progress) {
  const Int line_printer = ListingUnit(engine, FileSlot::LinePrinterReport);
  WritePageHeading(MakePageContext(engine), engine.print, kNewPage);
  engine.files.Write(line_printer, "/,' ***   MESSAGES OUTPUT *** '");
  // A case whose property data failed needs the package's messages most.
  if (progress.stage >= RunStage::kPropertiesDone) {
    // The two listings drop to 0 when this run does not write them, but the message file's unit is
    // taken straight from the file table, whatever the kind of run.
    for (const Int unit :
         {line_printer, ListingUnit(engine, FileSlot::TerminalListing), UnitOf(engine, FileSlot::MessageOutputFile)}) {
      CopyPropertyMessagePad(MakeReportContext(engine), unit);
    }
  }
  // A case can reach its results and still have an error, after which the line would say what is not so.
  if (progress.stage == RunStage::kResults && progress.counts.errors == 0 && progress.counts.warnings == 0) {
    engine.files.Write(line_printer, "/,' *** NO OTHER ERRORS OR WARNINGS '");
  }
}

/// Comes before the summaries, which change what the heat balance left.
void WriteInputAndHeatBalance(Engine& engine, RunStage stage) {
  const ReportContext report = MakeReportContext(engine);
  const OutputFlags& flags = engine.output_flags;
  // The stages are compared by order, so the enumerators of RunStage must stay in the sequence in
  // which a case passes through them. A case that stopped at the input stage itself gets no echo,
  // and one that stopped at the heat load gets no heat balance.
  if (flags.input_echo && stage > RunStage::kInput) {
    EchoInputData(report, engine.print, EchoSection::kAll, flags.performance_echo);
  }
  if (flags.heat_balance && stage > RunStage::kHeatLoad) WriteHeatBalance(report, engine.print);
}

void CompleteSummary(Engine& engine, CaseProgress& progress) {
  // The cost estimate runs before the check for finite results, so that the check comes after the
  // last calculation and just ahead of printing.
  EstimateCost(engine.geometry, engine.overall, engine.designs);
  RequireFiniteResults(MakeSummaryContext(engine), {engine.messages, progress.counts});
}

void ReportRating(Engine& engine, CaseProgress& progress) {
  const ReportContext report = MakeReportContext(engine);
  // Summarising must precede the writers below, which print from the engine's blocks. Errors found
  // on the way go into the case's own counts and so reach the verdict.
  SummariseSimulationResults(MakeSummaryContext(engine), progress.CaseDuty, {engine.messages, progress.counts});
  CompleteSummary(engine, progress);
  WriteSimulationResults(report, engine.print);
  if (engine.output_flags.pass_details) {
    WritePassDetails(report, engine.print, engine.control.MorePasses());
  }
}

void ReportDesigns(Engine& engine, CaseProgress& progress) {
  const ReportContext report = MakeReportContext(engine);
  SummariseDesignResults(MakeSummaryContext(engine), engine.selection, engine.input, progress.ChosenDesignNumber,
                         {engine.messages, progress.counts});
  CompleteSummary(engine, progress);
  WriteDesignResults(report, engine.print, DesignReport::kWhole);
  // This branch serves every mode that is not a rating, so the design note needs its own test for
  // the design mode.
  if (engine.run.parameters.calc_mode == CalculationMode::kDesign && engine.output_flags.design_note) {
    WriteDesignNote(report, engine.print);
  }
}

void ReportResults(Engine& engine, CaseProgress& progress) {
  if (IsRatingMode(engine.run.parameters.calc_mode)) {
    ReportRating(engine, progress);
  } else {
    ReportDesigns(engine, progress);
  }
  const ReportContext report = MakeReportContext(engine);
  if (WantsBriefOutput(engine)) {
    // For finished results the brief output is given no stage, unlike the call for a failed case
    // in GiveVerdict, which passes the stage reached.
    WriteBriefOutput(report, UnitOf(engine, FileSlot::BriefOutput), RunStage::kNone, progress.counts);
  }
  if (engine.output_flags.brief_output == BriefDestination::kFileAndLinePrinter) {
    WriteBriefOutput(report, engine.print.line_printer_unit, RunStage::kNone, progress.counts);
  }
}

void GiveVerdict(Engine& engine, const CaseProgress& progress, Int& problem_runs) {
  // Errors alone make a case fail; one with nothing but warnings still counts as completed.
  const bool failed = progress.counts.errors > 0;
  if (failed && WantsBriefOutput(engine)) {
    WriteBriefOutput(MakeReportContext(engine), UnitOf(engine, FileSlot::BriefOutput), progress.stage, progress.counts);
  }
  WriteRunStatusLines(MakePageContext(engine), engine.print, failed ? RunVerdict::kTerminated : RunVerdict::kCompleted,
                      progress.counts, problem_runs);
  ReportClosingStatus(progress.stage, progress.counts);
}

}  // namespace

void FinishRunAndReport(Engine& engine, CaseProgress& progress, Int& problem_runs) {
  if (engine.run.IsCheckOrImport()) return;
  OpenResultFiles(engine);
  WriteMessagesPage(engine, progress);
  WriteInputAndHeatBalance(engine, progress.stage);
  // Without results there is nothing to summarise, but the interface file and the verdict still
  // follow, and both are told the stage at which the case stopped.
  if (progress.stage == RunStage::kResults) ReportResults(engine, progress);
  WriteInterfaceFile(MakeReportContext(engine), UnitOf(engine, FileSlot::GeneralInterfaceFile), progress.stage,
                     engine.output_flags, progress.counts);
  GiveVerdict(engine, progress, problem_runs);
}

}  // namespace plate
