/*
 * Takes the cases of a request through input, properties, heat load and main calculation, then
 * reports them. RunCases repeats the steps of a case until the source has no more, and RunStages
 * leaves early at the stop point or once the log has failed. The stages share the engine's data
 * blocks and record their progress in case_, whose stage decides what FinishCase reports. case_ is
 * renewed for each case, while deck_status_ and ProblemRunCounter last for the whole request.
 * RunEngine closes the files whether the run returns or throws.
 */
#include "run/run_engine.h"

#include <algorithm>

#include "exchanger/design/best_design.h"
#include "exchanger/design/design_search.h"
#include "exchanger/geometry/pass_arrangement.h"
#include "exchanger/geometry/plate_geometry.h"
#include "exchanger/rating/rating.h"
#include "input/case/geometry_input.h"
#include "input/deck/deck_reader.h"
#include "input/deck/import.h"
#include "run/case_progress.h"
#include "run/contexts/deck.h"
#include "run/contexts/design.h"
#include "run/contexts/input.h"
#include "run/contexts/rating.h"
#include "run/contexts/run_files.h"
#include "run/messages/message_listing.h"
#include "run/run_status.h"
#include "run/stages/heat_load_stage.h"
#include "run/stages/input_stage.h"
#include "run/stages/property_stage.h"
#include "run/stages/results_stage.h"
#include "run/start_up.h"
#include "services/program_identity.h"

namespace plate {
namespace {

constexpr Int kMaxRunsInDeck = 50;
constexpr InputPlace kOptItemNum = {.line = 10, .item = 4};
constexpr InputPlace kPlateProgMode = {.line = 10, .item = 6};

/// One call of RunEngine: its cases, one after the other, and the stages of each.
class Run {
 public:
  Run(Engine& engine, RunType type, const RunControlVector& control)
      : engine_(engine), type_(type), control_(control) {}

  // With two deck cases of 1 and 2 errors, the first pass adds nothing, the second adds 1 and the
  // third adds 2 before it finds no further case, which makes 3. A transferred case ends the loop
  // after one pass, so its errors appear in last_case_errors alone.
  RunCounts RunCases() {
    RunCounts totals;
    do {
      // A case counts only once the next one begins. A check relies on that: it succeeds whatever it found.
      totals.errors += case_.counts.errors;
      totals.warnings += case_.counts.warnings;
      if (!BeginCase() || !ReadCase()) break;
      // An import leaves before the stages and the listing, so its own counts are returned
      // directly instead of waiting for a next case.
      if (control_.InputSource == CaseSource::kImport) {
        return {case_.counts.errors, case_.counts.warnings, case_.counts.errors};
      }
      RunStages();
      FinishCase();
    } while (control_.InputSource != CaseSource::kTransfer && engine_.run.EnvironmentMode != Environment::kStorage);
    totals.last_case_errors = case_.counts.errors;
    return totals;
  }

 private:
  /// False when the deck has used up its runs.
  bool BeginCase() {
    case_ = {};
    TruncateMessageTable(engine_.messages, 0, case_.counts);
    engine_.print.lines_used = 0;
    engine_.print.page = 0;
    // Run number 49 still lets a case begin, while 50 ends the request before the work areas are
    // reset.
    if (engine_.print.run_number >= kMaxRunsInDeck) {
      WriteVerdict(RunVerdict::kTooManyRuns);
      return false;
    }
    ResetWorkAreas(engine_);
    ResetPlateArrays(engine_);
    return true;
  }

  /// False when there is no further case.
  bool ReadCase() {
    // A source that matches neither branch leaves deck_status_ at its initial kNoRun, which ends
    // the request below as an input failure.
    if (control_.InputSource <= CaseSource::kImport) {
      ReadCaseFromDeck();
    } else if (control_.InputSource == CaseSource::kTransfer) {
      AdoptTransferredCase();
    }
    if (engine_.control.CalcMode == CalculationMode::kDesign) {
      case_.ChosenDesignNumber = RoundToInt(engine_.input.At(kOptItemNum).value);
    }
    if (type_ == RunType::kFullRun && deck_status_ != DeckRunStatus::kFinished) {
      WriteProgramIdentification(MakePageContext(engine_), engine_.print);
    }
    // Without a run two verdicts follow each other, the failure and then the end of input. The
    // order matters: writing the first raises ProblemRunCounter, which keeps the friendly closing
    // line out of the second. A deck that has simply finished gets the second verdict alone.
    if (deck_status_ == DeckRunStatus::kNoRun) WriteVerdict(RunVerdict::kInputFailure);
    if (engine_.run.parameters.run_number < 0 || deck_status_ == DeckRunStatus::kNoRun ||
        deck_status_ == DeckRunStatus::kFinished) {
      WriteVerdict(RunVerdict::kEndOfInput);
      return false;
    }
    return true;
  }

  void ReadCaseFromDeck() {
    const DeckContext deck = MakeDeckContext(engine_, case_.counts);
    ReadInputCase(deck, deck_status_, engine_.control.CalcMode);
    if (control_.InputSource == CaseSource::kImport) ConvertImportedInput(deck);
  }

  void AdoptTransferredCase() {
    // Nothing is read for such a case, so the status is set here; left at kNoRun, it would make
    // ReadCase refuse the case.
    deck_status_ = DeckRunStatus::kExecuted;
    const double given_mode = engine_.input.At(kPlateProgMode).value;
    const auto mode = static_cast<CalculationMode>(IsValueGiven(given_mode) ? RoundToInt(given_mode) : 0);
    // A mode that is not given counts as 0, and anything below kDesign is raised to it.
    engine_.control.CalcMode = std::max(mode, CalculationMode::kDesign);
    // The mode is held in two places: ReadCase looks at control.CalcMode, but the stages choose
    // their path through mode(), which reads this copy. The two have to agree.
    engine_.run.parameters.calc_mode = engine_.control.CalcMode;
    RequestOutputFile(MakeRunFileContext(engine_), FileSlot::LinePrinterReport);
    // Unit 0 turns the terminal listing off, since WriteRunStatusLines wants a unit above 0.
    engine_.print.terminal_unit = 0;
  }

  // The order is fixed, because each stage works on what the one before has left in the engine. An
  // error or the stop point ends the case here, and RunCases still calls FinishCase for it.
  void RunStages() {
    RunInputStage();
    if (control_.StopPoint == StopAfter::kInput || log().failed()) return;
    RunPropertyStage();
    if (control_.StopPoint == StopAfter::kProperties) return;
    // Reached even when errors were counted; a case that stops after the properties stays at
    // kPropertiesReturned.
    case_.stage = RunStage::kPropertiesDone;
    if (log().failed()) return;
    RunHeatLoadStage();
    if (control_.StopPoint == StopAfter::kHeatLoad || log().failed()) return;
    RunMainCalculation();
  }

  void RunInputStage() {
    // BeginCase reset these areas before the deck was read; a changed deck has them reset once
    // more after the reading.
    if (deck_status_ == DeckRunStatus::kChanged) ResetWorkAreas(engine_);
    FillInputValueLabels(engine_.label_slots);
    const InputContext input = MakeInputContext(engine_, case_.counts);
    ProcessInputData(input, engine_.print, engine_.output_flags, engine_.run.file_table(FileSlot::PlateDataFile).unit);
    case_.stage = RunStage::kInputDone;
    if (control_.StopPoint == StopAfter::kInput) CheckStreamSpecifications(input);
  }

  void RunPropertyStage() {
    case_.stage = RunStage::kProperties;
    ReportStatus("QV2", "-- generating properties data");
    GenerateProperties(engine_, case_.counts);
    case_.stage = RunStage::kPropertiesReturned;
  }

  void RunHeatLoadStage() {
    case_.stage = RunStage::kHeatLoad;
    case_.CaseDuty = CalculateHeatLoad(engine_.properties, mode(), engine_.control, engine_.streams, log());
    case_.stage = RunStage::kHeatLoadDone;
  }

  void RunMainCalculation() {
    case_.stage = RunStage::kMainCalculation;
    RequireUsablePlate(MakeInputContext(engine_, case_.counts));
    if (log().failed()) return;
    // Follows the property stage, so that the calculation does not use values cached before the
    // properties of this case were formed.
    engine_.property_cache.Invalidate();
    case_.counts.last_check = CheckResult::kAccepted;
    if (IsRatingMode(mode())) {
      ReportStatus("QV7", "-- Simulation/Checking calulation begun");
      RateExchanger();
    } else {
      ReportStatus("QV1", "-- Design/Design with given plate begun");
      DesignExchanger();
    }
  }

  void RateExchanger() {
    const RatingContext rating = MakeRatingContext(engine_);
    DerivePlateGeometry(engine_.geometry, mode());
    SetUpPassArrangement(rating, log());
    // A failed set-up leaves the stage at kMainCalculation. Once kResults is set, FailureText puts
    // errors down to the main calculations.
    if (log().failed()) return;
    case_.stage = RunStage::kResults;
    RunSimulationOrChecking(rating, mode(), log());
  }

  void DesignExchanger() {
    RunDesign(MakeDesignContext(engine_), log());
    // Ranking needs a search without errors; otherwise the selection is not renewed and the stage
    // does not reach kResults.
    if (log().failed()) return;
    SelectBestDesign(engine_.control, engine_.geometry, engine_.designs, engine_.selection);
    case_.stage = RunStage::kResults;
  }

  void FinishCase() {
    // Stages compare by their order: a case that ended before the properties gets its messages
    // listed but no final report.
    if (case_.stage >= RunStage::kProperties) FinishRunAndReport(engine_, case_, ProblemRunCounter);
    const bool ran_to_end = control_.StopPoint == StopAfter::kNothing;
    WriteMessages(engine_, ran_to_end ? ListingMode::kWithReports : ListingMode::kWithoutReports, control_);
  }

  void WriteVerdict(RunVerdict verdict) {
    WriteRunStatusLines(MakePageContext(engine_), engine_.print, verdict, case_.counts, ProblemRunCounter);
  }

  CalculationMode mode() const { return engine_.run.parameters.calc_mode; }
  // Every call makes a new log on the same table and counts, so failed() also sees the errors of
  // earlier stages of the case.
  MessageLog log() { return {engine_.messages, case_.counts}; }

  Engine& engine_;
  const RunType type_;
  const RunControlVector control_;
  DeckRunStatus deck_status_ = DeckRunStatus::kNoRun;
  Int ProblemRunCounter = 0;
  CaseProgress case_;
};

// Serves both ways out of RunEngine. The contexts are made anew from the engine as it stands then.
void CloseRunFiles(Engine& engine) {
  DiscardEarlierResults(MakeRunFileContext(engine));
  OpenOrCloseUnits(MakeRunFileContext(engine), UnitAction::kClose, kAllUnits);
  OpenOrClosePropertyFiles(engine.files, engine.paths, engine.property_files, PropertyFileAction::kClose,
                           PropertyFiles::kAll);
}

}  // namespace

RunCounts RunEngine(Engine& engine, RunType type, const RunControlVector& control, const RunPaths& paths,
                    Environment environment) {
  // Stored first, because CloseRunFiles reads the paths from the engine even when start-up throws.
  engine.paths = paths;
  RunCounts counts;
  try {
    // Start-up belongs inside the try block, so that files it has opened are closed if it or the
    // run throws.
    StartRuntimeStatus(engine, environment, type);
    counts = Run(engine, type, control).RunCases();
  } catch (...) {
    // The host goes on after an exception, and must not find report files left open and locked.
    CloseRunFiles(engine);
    throw;
  }
  CloseRunFiles(engine);
  return counts;
}

}  // namespace plate
