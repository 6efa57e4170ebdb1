#include "input/deck/data_lines.h"

#include <algorithm>
#include <string_view>

#include "data/case/case_control.h"
#include "data/case/performance_curves.h"
#include "input/deck/properties/property_lines.h"

namespace plate {
namespace {

constexpr Int kPlateNameColumn = 12;
constexpr Int kManufacturerColumn = 40;
constexpr Int kMaxLines203 = 4;
constexpr Int kValuesPerPerformancePoint = 3;
constexpr double kLeastReynoldsNumber = 1e-10;

/// A manufacturer whose name begins so gets plate geometry code 2.
constexpr std::string_view kNamedPlatePrefixes[] = {"APV", "Alf", "Tra"};

void WarnNotRecognised(const DeckContext& deck, const InputLine& line) {
  WriteInputWarning(deck.warnings(), InputWarningCode::kLineNotRecognised, line.number, 0, line.text);
}

// Only warns: the callers go on to store the line's values.
void WarnIfUnreadable(const DeckContext& deck, const InputLine& line) {
  if (line.error_column == 0) return;
  WriteInputWarning(deck.warnings(), InputWarningCode::kIncorrectCharacter, line.number, line.error_column, line.text);
}

/// Stores the line's six values in its row; `repeat` counts the lines of one number that have rows of their own.
void StoreRow(const DeckContext& deck, const InputLine& line, Int stream = 0, Int repeat = 1) {
  // With six items to a row, the second line of a number starts at item 6 * (2 - 1) + 1 = 7, the
  // first item of the next row.
  InputRow& row = deck.input.RowOf({.line = line.number, .item = kItemsPerRow * (repeat - 1) + 1, .stream = stream});
  // The whole row is overwritten, so an item left out on the line replaces an earlier value as
  // well. The statuses are not touched.
  for (Int item = 1; item <= kItemsPerRow; ++item) row(item).value = line.values(item);
}

void TakeTitleLine(const DeckContext& deck, const InputLine& line) {
  ParseTitleLine002(line, deck.texts);
  // The title is parsed for every kind of invocation, but shown only from kFullRun upwards.
  if (deck.run.parameters.InvocationKind < Invocation::kFullRun) return;
  const auto show = [&deck](Int unit) { deck.files.Write(unit, "1X,A,A", deck.texts.item_number, deck.texts.title); };
  if (deck.echo.level < EchoLevel::kTerminal) show(deck.print.terminal_unit);
  show(deck.print.message_unit);
}

void TakeGeomHeader(const DeckContext& deck, const InputLine& line, InputBlock& geom) {
  ParseBlockHeaderLine(deck.warnings(), line, geom);
  // A GEOM block too many is dropped whole. Its plate name would clear the geometry of the block that is kept and
  // put another plate's name over it.
  if (geom.surplus()) return;
  deck.input.units.geom = geom.units;
  // A header with both of these columns blank names no plate, so the names and the geometry
  // already held stay in force.
  if (line.text(kPlateNameColumn) == ' ' && line.text(kManufacturerColumn) == ' ') return;

  deck.texts.PlateName = line.Field(kPlateNameColumn, deck.texts.PlateName.size());
  deck.texts.PlateManufacturer = line.Field(kManufacturerColumn, deck.texts.PlateManufacturer.size());
  // A newly named plate must not inherit dimensions from the one before it. The clearing has to
  // come at the header, ahead of the lines that fill these rows again.
  for (InputRow& row : deck.input.geom) {
    for (InputItem& item : row) item.value = kNotGiven;
  }
}

/// A deck has the performance data method as the second value of line 104, where the input block keeps the plate
/// geometry code.
void MovePerformanceMethod(const DeckContext& deck) {
  InputRow& row = deck.input.RowOf({.line = 104});
  row(5).value = row(2).value;
  row(2).value = std::ranges::count(kNamedPlatePrefixes, Columns(deck.texts.PlateManufacturer, 1, 3)) > 0 ? 2.0 : 1.0;
}

void TakeGeomLine(const DeckContext& deck, const InputLine& line, DeckBlocks& blocks) {
  if (blocks.geom.surplus()) return;
  WarnIfUnreadable(deck, line);
  const Int repeat = line.number == 111 ? ++blocks.lines_111 : line.number == 112 ? ++blocks.lines_112 : 1;
  if (repeat <= kStreamCount) StoreRow(deck, line, 0, repeat);
  if (line.number == 104) MovePerformanceMethod(deck);
}

void TakeProcLine(const DeckContext& deck, const InputLine& line, Int stream, DeckBlocks& blocks) {
  if (stream == 0) return WarnNotRecognised(deck, line);  // Before any 201 line it has no stream's area to go to.
  // Lines of a surplus PROC block are dropped before the character check, so they draw no warning
  // here.
  if (stream > blocks.proc.maximum) return;
  WarnIfUnreadable(deck, line);
  // The count starts again at each 201 line, so either stream can fill its own four rows; a fifth
  // 203 line is not stored.
  const Int repeat = line.number == 203 ? ++blocks.lines_203 : 1;
  if (repeat <= kMaxLines203) StoreRow(deck, line, stream, repeat);
}

void StorePerformancePoints(const DeckContext& deck, const InputLine& line, Int& point_count) {
  // The fourth value on the line decides whether it carries one point or two.
  const bool has_second_point = line.values(kValuesPerPerformancePoint + 1) > kLeastReynoldsNumber;
  for (Int on_line = 0; on_line < (has_second_point ? 2 : 1); ++on_line) {
    // The count goes up before the test, so it can pass the maximum. With one place left, a line
    // of two points stores its first and drops its second.
    if (++point_count > kMaxPerformancePoints) return;
    for (Int column = 1; column <= kValuesPerPerformancePoint; ++column) {
      deck.input.At({.line = 710, .item = PerformancePointItem(point_count, column), .stream = 1}).value =
          line.values(kValuesPerPerformancePoint * on_line + column);
    }
  }
}

void TakePerfLine(const DeckContext& deck, const InputLine& line, DeckBlocks& blocks) {
  if (blocks.perf.count == 0) return WarnNotRecognised(deck, line);  // Before any 701 line it has no side to go to.
  // This comes before the surplus test, so an unreadable 702 line is reported even when its block
  // is then dropped.
  if (line.number == 702) WarnIfUnreadable(deck, line);
  if (blocks.perf.surplus()) return;
  if (line.number == 702) {
    StoreRow(deck, line, 1);
  } else {
    StorePerformancePoints(deck, line, blocks.performance_points);
  }
}

/// The property warnings are the package's, but are printed and counted on the pages of the run.
void TakePropertyLine(const DeckContext& deck, const InputLine& line, PropertyLineMode mode) {
  PrintControl& print = deck.print;
  const bool to_message_pad = print.report_units == 2;
  // The package counts lines and pages in this record of its own. The run's counters go in here
  // and are copied back after the call; without that, later output would continue from outdated
  // line and page numbers.
  PackagePrintControl control{
      .print_unit = to_message_pad ? 0 : print.line_printer_unit,
      .second_unit = to_message_pad ? deck.property_files.message_pad_unit : print.terminal_unit,
      .lines_per_page = print.lines_per_page,
      .line_counter = print.lines_used,
      .page_counter = print.page,
      .run_number = print.run_number,
  };
  const PackagePrinter printer{control, deck.files, deck.package, deck.log};
  ReadPropertyInputLines({deck.property_input, deck.property_files, printer}, mode, line);
  print.lines_used = control.line_counter;
  print.page = control.page_counter;
}

UnitSystemCode TakeHeader(const DeckContext& deck, const InputLine& line, InputBlock& block) {
  ParseBlockHeaderLine(deck.warnings(), line, block);
  return block.units;
}

void TakeBlockHeader(const DeckContext& deck, const InputLine& line, bool change_run, DeckBlocks& blocks) {
  BlockUnitSystems& units = deck.input.units;
  if (line.number == 1) {
    units.opts = TakeHeader(deck, line, blocks.opts);
  } else if (line.number == 101) {
    blocks.lines_111 = 0;
    blocks.lines_112 = 0;
    if (!change_run) TakeGeomHeader(deck, line, blocks.geom);
  } else if (line.number == 201) {
    blocks.lines_203 = 0;
    if (!change_run) units.proc = TakeHeader(deck, line, blocks.proc);
  } else {
    blocks.performance_points = 0;
    if (!change_run) units.perf = TakeHeader(deck, line, blocks.perf);
  }
}

}  // namespace

// In a change run, process lines go to the stream in `changed_stream`, because the 201 headers are
// not parsed and `proc.count` does not follow them; otherwise the latest 201 header gives the
// stream. A number that matches no branch ends in a warning and changes no data.
void TakeDataLine(const DeckContext& deck, const InputLine& line, bool change_run, DeckBlocks& blocks) {
  const Int number = line.number;
  if (number == 1 || number == 101 || number == 201 || number == 701) {
    TakeBlockHeader(deck, line, change_run, blocks);
  } else if (number == 2) {
    TakeTitleLine(deck, line);
  } else if (number >= 3 && number <= 5) {
    deck.texts.text_lines(number - 2).Put(1, Columns(line.text, 5 + line.shift(), kLastTextColumn));
  } else if (number == 10 || number == 11 || number == 20) {
    WarnIfUnreadable(deck, line);
    StoreRow(deck, line);
  } else if ((number >= 102 && number <= 105) || number == 111 || number == 112) {
    TakeGeomLine(deck, line, blocks);
  } else if (number >= 202 && number <= 207) {
    TakeProcLine(deck, line, change_run ? blocks.changed_stream : blocks.proc.count, blocks);
  } else if (IsPropertyLine(number)) {
    TakePropertyLine(deck, line, change_run ? PropertyLineMode::kChange : PropertyLineMode::kStore);
  } else if (number == 702 || number == 710) {
    TakePerfLine(deck, line, blocks);
  } else {
    WarnNotRecognised(deck, line);
  }
}

}  // namespace plate
