/*
 * Each call reads one run from the deck: lines are passed over up to a START or FINISH, then taken
 * one by one until EXEC, CHANGE, FINISH or the end of the file closes the run. A line that is
 * taken is first echoed, then either followed here as a control line or handed to TakeDataLine,
 * which works on the objects of the DeckContext. The progress of the run is kept in the caller's
 * status, so it carries over from call to call and decides how lines are read and which control
 * lines draw a warning.
 */
#include "input/deck/deck_reader.h"

#include <optional>
#include <string_view>

#include "input/deck/change_run.h"
#include "input/deck/data_lines.h"
#include "input/deck/properties/property_lines.h"
#include "input/deck/syntax/heading_lines.h"
#include "input/deck/syntax/input_line.h"
#include "proppkg/store/host_sets.h"
#include "services/page_heading.h"
#include "services/run_files.h"

namespace plate {
namespace {

struct ModeWord {
  std::string_view word;
  CalculationMode mode;
};

// A mode word that is not listed leaves the mode as an earlier START or the caller set it.
constexpr ModeWord kModeWords[] = {{"CHECK", CalculationMode::kChecking},
                                   {"SIMUL", CalculationMode::kSimulation},
                                   {"DESIG", CalculationMode::kDesign},
                                   {"EXTEN", CalculationMode::kDesignWithGivenPlate}};

constexpr std::string_view kProgramWord = "VOND";
constexpr Int kProgramWordColumn = 7;

/// Line 710 as it is echoed when the performance data are to be kept out of the report.
constexpr std::string_view kPerformanceRuler = "710          *         *         *         *         *         *";

bool EchoesOnPrinter(EchoLevel level) { return level == EchoLevel::kLinePrinter || level == EchoLevel::kBoth; }
bool EchoesOnTerminal(EchoLevel level) { return level == EchoLevel::kTerminal || level == EchoLevel::kBoth; }

/// Follows the control lines of one run and hands the other lines on.
class DeckReader {
 public:
  DeckReader(const DeckContext& deck, DeckRunStatus& status, CalculationMode& mode)
      : deck_(deck), status_(status), mode_(mode) {}

  void ReadRun() {
    Begin();
    bool more = NextLine();
    while (more && line_.kind != LineKind::kStart && line_.kind != LineKind::kFinish) more = NextLine();
    while (more && TakeLine()) more = NextLine();
    // A line that ends the run leaves `more` true, so it is false here just when the deck has no
    // further line.
    if (!more) TakeEndOfFile();

    // Copied last, so that the run control gets the unit systems as the whole run has left them.
    const BlockUnitSystems& units = deck_.input.units;
    deck_.run.unit_systems = {.options = units.opts, .geometry = units.geom, .process = units.proc};
  }

 private:
  Int UnitOf(FileSlot slot) const { return deck_.run.file_table(slot).unit; }
  bool InChangeRun() const { return status_ == DeckRunStatus::kChanged; }
  // kExecuted does not count, so a START that follows an EXEC line draws no warning.
  bool InRun() const { return status_ == DeckRunStatus::kStarted || InChangeRun(); }

  void Warn(InputWarningCode code, Int position = 0) const {
    WriteInputWarning(deck_.warnings(), code, 0, position, line_.text);
  }

  void Begin() {
    // Both units stay 0 until a START line assigns them. The echo level kNone set below keeps
    // Echo() from writing to them meanwhile.
    deck_.print.line_printer_unit = 0;
    deck_.print.terminal_unit = 0;
    deck_.print.message_unit = UnitOf(FileSlot::MessageOutputFile);
    deck_.echo = {EchoLevel::kNone, EchoTarget::kBoth, InputFormat::kFree};
    line_format_ = kFreeFormat;
    if (status_ == DeckRunStatus::kNoRun) {
      // A file that holds no run must not pass the previous case off as its own.
      ResetCase();
      ClearHostPropertySets(deck_.host_sets);
    } else {
      ResetPlateNames();
    }
  }

  void ResetPlateNames() {
    deck_.texts.PlateName = "";
    deck_.texts.PlateManufacturer = "User Defined";
  }

  void ResetCase() {
    InitialiseInputBlock(deck_.input, deck_.texts);
    ResetPlateNames();
    ResetPropertyInput(deck_.property_input, deck_.property_files);
  }

  // The format and the number of values follow line_format_ and status_, so what a START line
  // changes applies from the line after it. At the end of the file line_ keeps its former content,
  // and that is the text passed on with the end-of-file warning.
  bool NextLine() {
    const std::optional<InputLine> next =
        ReadInputLine({deck_.unit_streams, deck_.files}, UnitOf(FileSlot::InputDeck), line_format_,
                      InChangeRun() ? kValuesPerChangeLine : kValuesPerLine);
    if (next) line_ = *next;
    return next.has_value();
  }

  /// False when the line ends the run.
  bool TakeLine() {
    Echo();
    if (line_.kind == LineKind::kBlank || line_.kind == LineKind::kComment) return true;
    // In a change run this check comes before control lines are told apart from data lines. A line
    // it refuses has been echoed but is otherwise dropped, and reading goes on.
    if (InChangeRun() && !CheckChangeRunLine(deck_.warnings(), line_, deck_.input, blocks_.changed_stream)) return true;
    switch (line_.kind) {
      case LineKind::kStart:
        TakeStart();
        return true;
      case LineKind::kExec:
        TakeExec();
        return false;
      case LineKind::kChange:
        return TakeChange();
      case LineKind::kFinish:
        ParseControlLine(deck_.warnings(), line_, deck_.echo);
        Finish();
        return false;
      default:
        TakeDataLine(deck_, line_, InChangeRun(), blocks_);
        return true;
    }
  }

  void TakeStart() {
    // Below kFullRun both units are 0, and OpenOutputUnits() then requests no file. They are set
    // ahead of the parse because its warnings are given this print control.
    const bool prints = deck_.run.parameters.InvocationKind >= Invocation::kFullRun;
    deck_.print.line_printer_unit = prints ? UnitOf(FileSlot::LinePrinterReport) : 0;
    deck_.print.terminal_unit = prints ? UnitOf(FileSlot::TerminalListing) : 0;
    const ControlLine start = ParseControlLine(deck_.warnings(), line_, deck_.echo);
    // Fixed fields, once asked for, stay until the next call: a later START of the same call cannot turn them off.
    if (deck_.echo.format == InputFormat::kFixed) line_format_ = kFixedFormat;
    OpenOutputUnits();
    if (!start.program_word.view().starts_with(kProgramWord))
      Warn(InputWarningCode::kIncorrectCharacter, kProgramWordColumn);
    // Asked before status_ takes its new value, since InRun() judges by status_.
    if (InRun()) Warn(InputWarningCode::kUnexpectedControlLine);
    status_ = start.status;

    for (const ModeWord& known : kModeWords) {
      if (start.mode_word == known.word) mode_ = known.mode;
    }
    deck_.run.parameters.run_number = deck_.print.run_number;
    deck_.run.parameters.calc_mode = mode_;
    deck_.run.parameters.input_format = Code(deck_.echo.format);

    // A START inside a run discards what the lines before it stored: the case and its property
    // sets begin anew.
    ResetCase();
    blocks_.ResetHeaderCounts();
    deck_.log.counts.last_check = CheckResult::kAccepted;
    WritePageHeading({deck_.files, deck_.run, deck_.paths, deck_.texts}, deck_.print, kFirstPageOfRun);
    EchoRunHeading("     THE FOLLOWING INPUT DATA CARDS WERE SUPPLIED");
  }

  void OpenOutputUnits() {
    const RunFileContext run_files{deck_.files, deck_.unit_streams, deck_.run, deck_.paths};
    if (deck_.print.line_printer_unit != 0) {
      RequestOutputFile(run_files, FileSlot::LinePrinterReport);
    } else {
      deck_.echo.target = EchoTarget::kNoLinePrinter;
    }
    if (deck_.print.terminal_unit != 0) {
      RequestOutputFile(run_files, FileSlot::TerminalListing);
    } else {
      deck_.echo.target = EchoTarget::kNoTerminal;
    }
  }

  void TakeExec() {
    const DeckRunStatus executed = ParseControlLine(deck_.warnings(), line_, deck_.echo).status;
    if (!InRun()) Warn(InputWarningCode::kUnexpectedControlLine);
    status_ = executed;
    // Stored after the run's data lines, so the mode replaces whatever they left in this item.
    deck_.input.At({.line = 10, .item = 6}).value = Real(Code(mode_));
  }

  /// False when the line ends the run being read. The search for a run passes over CHANGE lines, so it always does.
  bool TakeChange() {
    const DeckRunStatus changed = ParseControlLine(deck_.warnings(), line_, deck_.echo).status;
    if (status_ != DeckRunStatus::kExecuted) Warn(InputWarningCode::kUnexpectedControlLine);
    const bool begins_run = !InRun();
    status_ = changed;
    if (begins_run) EchoRunHeading("     THE FOLLOWING CHANGE DATA CARDS WERE SUPPLIED ");
    return begins_run;
  }

  void TakeEndOfFile() {
    // Finish() adds a second warning unless status_ is kExecuted. A deck that ends after an EXEC
    // line without a FINISH line therefore gets kEndOfFileInRun alone.
    Warn(status_ == DeckRunStatus::kNoRun ? InputWarningCode::kEndOfFileBeforeRun : InputWarningCode::kEndOfFileInRun);
    Finish();
  }

  void Finish() {
    if (status_ != DeckRunStatus::kExecuted) Warn(InputWarningCode::kUnexpectedControlLine);
    status_ = DeckRunStatus::kFinished;
  }

  void Echo() const {
    const bool hidden = line_.number == 710 && deck_.input.At({.line = 11, .item = 6}).value == 2.0;
    const FixedText<kLastTextColumn> text = hidden ? kPerformanceRuler : line_.text.view();
    PrintControl& print = deck_.print;
    if (EchoesOnPrinter(deck_.echo.level)) {
      deck_.files.Write(print.line_printer_unit, "5X,A", text);
      // A full page starts the count again: with 50 lines to a page, the fiftieth brings it back
      // to 0.
      if (++print.lines_used >= print.lines_per_page) print.lines_used = 0;
    }
    if (EchoesOnTerminal(deck_.echo.level)) deck_.files.Write(print.terminal_unit, "5X,A", text);
  }

  void EchoRunHeading(std::string_view heading) const {
    const auto write = [&](Int unit) { deck_.files.Write(unit, "/,A,/,/,5X,A72", heading, line_.text); };
    if (EchoesOnPrinter(deck_.echo.level)) {
      write(deck_.print.line_printer_unit);
      // The format writes four lines: a blank one, the heading, another blank one and the deck
      // line. The sum may pass lines_per_page, which the >= in Echo() catches at the next line.
      deck_.print.lines_used += 4;
    }
    if (EchoesOnTerminal(deck_.echo.level)) write(deck_.print.terminal_unit);
  }

  const DeckContext& deck_;
  DeckRunStatus& status_;
  CalculationMode& mode_;
  InputLine line_;
  LineFormat line_format_ = kFreeFormat;
  DeckBlocks blocks_;
};

}  // namespace

// The reader lives for one call, so the line format and the block counts start afresh, while
// `status` and `mode` belong to the caller and carry over.
void ReadInputCase(const DeckContext& deck, DeckRunStatus& status, CalculationMode& mode) {
  DeckReader(deck, status, mode).ReadRun();
}

}  // namespace plate
