/*
 * Feeds small decks to the deck reader as strings and checks what is left in the shared engine:
 * the run's status, the warning count, the stored items, and the print and echo settings. Read
 * takes a deck with its own START and EXEC lines and stops after its first run; ReadNextRun goes
 * on from there through the same deck. ReadRun is given data lines without an EXEC. Two tests go
 * beneath this path and call ParseControlLine and CheckChangeRunLine directly. Since engine and
 * counts outlive a single read, a test checks its results before it reads again.
 */
#include <gmock/gmock.h>

#include <random>
#include <string>

#include "input/deck/change_run.h"
#include "input/deck/syntax/heading_lines.h"
#include "support/deck_case.h"

namespace plate {
namespace {

using testing::HasSubstr;
using testing::Not;

class DeckReaderTest : public testing::Test, public testing_support::DeckCase {};

TEST_F(DeckReaderTest, FollowsTheControlLines) {
  struct Case {
    std::string deck;
    DeckRunStatus status;
    Int warnings;
  };
  const std::string start = "START VOND  FREE  L0 CHECK\n";
  // A run that FINISH or CHANGE ends instead of EXEC costs one warning, and one that runs out of
  // lines costs two. Lines before the first START are passed over silently, even an EXEC or
  // CHANGE. Misspelt control words still work, here at two warnings for the deck. In the last two
  // cases VOND starts in column 10, which is accepted, and in column 11, which draws a warning.
  const Case cases[] = {
      {"", DeckRunStatus::kFinished, 2},
      {"notes\n999\nEXEC\nCHANGE\n" + start + "* comment\n\nEXEC\n", DeckRunStatus::kExecuted, 0},
      {start, DeckRunStatus::kFinished, 2},
      {start + "FINISH\n", DeckRunStatus::kFinished, 1},
      {start + "CHANGE\n", DeckRunStatus::kChanged, 1},
      {start + start + "EXEC\n", DeckRunStatus::kExecuted, 1},
      {"STRAT VOND\nEXCE\n", DeckRunStatus::kExecuted, 2},
      {"START    VOND\nEXEC\n", DeckRunStatus::kExecuted, 0},
      {"START     VOND\nEXEC\n", DeckRunStatus::kExecuted, 1},
  };
  for (const Case& one : cases) {
    Read(one.deck);
    EXPECT_EQ(status, one.status) << one.deck;
    EXPECT_EQ(counts.warnings, one.warnings) << one.deck;
    // However odd the control lines are, they may only raise warnings; an error here would mean
    // that a recoverable deck was rejected.
    EXPECT_EQ(counts.errors, 0);
  }
}

TEST_F(DeckReaderTest, ReadsOneRunAtATimeAndPassesOverChangeRuns) {
  Read("START VOND  L0 DESIGN\n010 2,,,,,3\nEXEC\nCHANGE\n010 1 3\nEXEC\n START VOND  FIXED T2 SIMUL\nEXEC\nFINISH\n");
  // The commas hold places open, so the line gives 2 for item 1 and 3 for item 6. Item 6 must
  // nevertheless read 1 after the run, so this checks a value that the reader settles, not the one
  // on the line.
  EXPECT_EQ(Value(10, 1), 2.0);
  EXPECT_EQ(Value(10, 6), 1.0);
  EXPECT_EQ(engine.echo.format, InputFormat::kFree);

  // The change run between the two EXEC lines is skipped and gets no run number. Item 1 must be
  // empty here: 2 would be left over from the first run, and 3 would come from the change line.
  ReadNextRun();
  EXPECT_EQ(mode, CalculationMode::kSimulation);
  EXPECT_EQ(Value(10, 1), kNotGiven);
  EXPECT_EQ(engine.echo.format, InputFormat::kFixed);
  EXPECT_EQ(engine.run.parameters.run_number, 2);

  // FINISH where a new run could begin closes the deck without a warning, unlike a FINISH inside
  // an open run.
  ReadNextRun();
  EXPECT_EQ(status, DeckRunStatus::kFinished);
  EXPECT_EQ(counts.warnings, 0);
}

TEST_F(DeckReaderTest, TheStartLineChoosesTheOutputUnitsEchoAndFormat) {
  constexpr Int kPrinter = 6;
  constexpr Int kTerminal = 7;
  struct Case {
    const char* line;
    bool printer;
    bool terminal;
    EchoLevel level;
    InputFormat format;
  };
  // The echo digit asks for units that the device letter may have switched off: 3 needs both, 2 the terminal, and
  // any digit but 0 echoes on the printer when there is one.
  const Case cases[] = {
      {"START VOND  FREE  L0 CHECK", true, false, EchoLevel::kNone, InputFormat::kFree},
      {"START VOND  FIXED T3 CHECK", false, true, EchoLevel::kNone, InputFormat::kFixed},
      {"START VOND  FI    L2 CHECK", true, false, EchoLevel::kLinePrinter, InputFormat::kFixed},
      {"START VOND  FREE  B3 CHECK", true, true, EchoLevel::kBoth, InputFormat::kFree},
      {"START VOND  FREE  B2 CHECK", true, true, EchoLevel::kTerminal, InputFormat::kFree},
      {"START VOND  FREE  B7 CHECK", true, true, EchoLevel::kLinePrinter, InputFormat::kFree},
      {"START VOND  T1 CHECK", false, true, EchoLevel::kNone, InputFormat::kFree},
      {" START VOND  FIXED   L3 SIMUL", true, false, EchoLevel::kLinePrinter, InputFormat::kFixed},
  };
  const InputWarningLog log = MakeDeckContext(engine, counts).warnings();
  for (const Case& one : cases) {
    // Parsing zeroes the unit of a device that is not wanted, so both units are set again for each
    // case. Otherwise the zero left by the T3 line would still stand when the L2 line after it
    // asks for the printer.
    engine.print.line_printer_unit = kPrinter;
    engine.print.terminal_unit = kTerminal;
    // A fresh EchoControl shows the defaults: the T1 line has no format word and must end in free
    // format. The short form FI counts as FIXED.
    EchoControl echo;
    const ControlLine start = ParseControlLine(log, SplitInputLine(one.line, kFreeFormat), echo);
    EXPECT_EQ(engine.print.line_printer_unit != 0, one.printer) << one.line;
    EXPECT_EQ(engine.print.terminal_unit != 0, one.terminal) << one.line;
    EXPECT_EQ(echo.level, one.level) << one.line;
    EXPECT_EQ(echo.format, one.format) << one.line;
    EXPECT_EQ(start.program_word, "VOND") << one.line;
  }
  EXPECT_EQ(counts.warnings, 0);
}

TEST_F(DeckReaderTest, TakesTextsAndPlateNames) {
  // The item number ends at the first blank or after ten characters, whichever comes first:
  // "E-101" stops at its blank, while "ABCDEFGHIJKL M" below is split into "ABCDEFGHIJ" and "KL
  // M".
  ReadRun("002 E-101 Milk cooler\n 004 second line\n101 GEOM S\n104 1 2 3 4 5 6");
  EXPECT_EQ(engine.texts.item_number, "E-101");
  EXPECT_EQ(engine.texts.title, "Milk cooler");
  EXPECT_EQ(engine.texts.text_lines(2), "second line");
  EXPECT_TRUE(engine.texts.PlateName.blank());
  EXPECT_EQ(engine.texts.PlateManufacturer, "User Defined");
  EXPECT_EQ(Value(104, 2), 1.0);
  EXPECT_EQ(Value(104, 5), 2.0);

  ReadRun(
      "002 ABCDEFGHIJKL M\n101 GEOM B P12                         Trade Plates\n104 1 3\n101 GEOM S Other\n104 0 0");
  EXPECT_EQ(engine.texts.item_number, "ABCDEFGHIJ");
  EXPECT_EQ(engine.texts.title, "KL M");
  EXPECT_EQ(engine.texts.PlateName, "P12");
  EXPECT_EQ(engine.input.units.geom, UnitSystemCode::kBritish);
  EXPECT_EQ(Value(104, 2), 2.0);
  EXPECT_EQ(Value(104, 5), 3.0);
}

TEST_F(DeckReaderTest, RepeatedLinesStayInsideTheirRows) {
  std::string deck = "101 GEOM\n111 1 10\n111 2 20\n111 3 30\n201 PROC\n";
  for (int line = 1; line <= 5; ++line) deck += "203 " + std::to_string(line) + "\n";
  deck += "701 PERF\n710 1 2 3\n";
  for (int line = 1; line <= 9; ++line) deck += "710 " + std::to_string(100 * line) + " 1 1 7 8 9\n";
  ReadRun(deck);
  // Repeats beyond the room for them are dropped without a warning.
  EXPECT_EQ(counts.warnings, 0);
  EXPECT_EQ(Value(111, 2, 2), 20.0);
  EXPECT_EQ(Value(112, 1), kNotGiven);
  EXPECT_EQ(Value(203, 19, 1), 4.0);
  EXPECT_EQ(Value(204, 1, 1), kNotGiven);
  EXPECT_EQ(Value(710, PerformancePointItem(3, 3), 1), 9.0);
  EXPECT_EQ(Value(710, PerformancePointItem(16, 1), 1), 800.0);
  EXPECT_EQ(Value(702, 1, 2), kNotGiven);
}

TEST_F(DeckReaderTest, DropsLinesThatHaveNoBlock) {
  // The third 201 PROC has no stream left to open. The 204 that follows it must not fall back to
  // stream 2, which is why 70 is looked for in both streams.
  ReadRun("204 80\n702 1\n710 1 2 3\n021 1\n201 PROC\n201 PROC\n201 PROC\n204 70");
  EXPECT_EQ(counts.warnings, 5);
  for (const Int stream : {1, 2}) EXPECT_EQ(Value(204, 1, stream), kNotGiven);
  EXPECT_EQ(Value(710, 1, 1), kNotGiven);
}

TEST_F(DeckReaderTest, ASecondStartBeginsAfresh) {
  // Both PROC blocks are used up before the second START. The 201 after it can open stream 1 only
  // if the count of blocks starts over, and the single warning is then the one for the second
  // START.
  ReadRun("101 GEOM\n201 PROC\n204 1\n201 PROC\nSTART VOND\n101 GEOM\n102 5\n201 PROC\n204 2");
  EXPECT_EQ(counts.warnings, 1);
  EXPECT_EQ(Value(102, 1), 5.0);
  EXPECT_EQ(Value(204, 1, 1), 2.0);
}

TEST_F(DeckReaderTest, FixedFieldsLastUntilTheCallEnds) {
  // The value stands in the second ten-column field: fixed fields give item 2, free format item 1.
  const std::string line010 = "010                   3\n";
  struct Case {
    std::string deck;
    double item1;
    double item2;
    InputFormat format;  ///< As the last START line says.
  };
  // One FIXED among the START lines is enough to have the data cut into ten-column fields for the
  // rest of the call, whichever START comes last. The recorded format follows the last START
  // alone, so in the first case 3 lands in item 2 although the format reads kFree.
  const Case cases[] = {
      {"START VOND  FIXED L0 CHECK\nSTART VOND  FREE  L0 CHECK\n" + line010, kNotGiven, 3.0, InputFormat::kFree},
      {"START VOND  FREE  L0 CHECK\nSTART VOND  FIXED L0 CHECK\n" + line010, kNotGiven, 3.0, InputFormat::kFixed},
      {"START VOND  FREE  L0 CHECK\nSTART VOND  FREE  L0 CHECK\n" + line010, 3.0, kNotGiven, InputFormat::kFree},
  };
  for (const Case& one : cases) {
    Read(one.deck + "EXEC\n");
    EXPECT_EQ(counts.warnings, 1) << one.deck;  // I4 for the second START.
    EXPECT_EQ(Value(10, 1), one.item1) << one.deck;
    EXPECT_EQ(Value(10, 2), one.item2) << one.deck;
    EXPECT_EQ(engine.echo.format, one.format) << one.deck;
    EXPECT_EQ(engine.run.parameters.input_format, Code(one.format)) << one.deck;
  }

  // The next call starts in free format again.
  Read("START VOND  FIXED L0 CHECK\nEXEC\nSTART VOND  FREE  L0 CHECK\n" + line010 + "EXEC\n");
  ReadNextRun();
  EXPECT_EQ(Value(10, 1), 3.0);
  EXPECT_EQ(Value(10, 2), kNotGiven);
}

TEST_F(DeckReaderTest, ASecondStartLeavesTheChannelLineCountsToTheGeomHeader) {
  // Two lines 111 and two 112 fill their rows; after a second START a third of each is dropped until a 101 line
  // begins the count again.
  ReadRun(
      "101 GEOM\n111 1 10\n111 2 20\n112 1 5\n112 2 6\nSTART VOND  FREE  L0 CHECK\n111 1 11\n112 1 7\n"
      "102 250");
  EXPECT_EQ(counts.warnings, 1);
  for (const Int line : {111, 112}) {
    for (const Int repeat : {1, 2}) EXPECT_EQ(Value(line, 1, repeat), kNotGiven) << line;
  }
  EXPECT_EQ(Value(102, 1), 250.0);

  // Here a 101 line follows the second START and resets the counts, so 111 2 21 goes into the
  // first row again. The 111 1 11 before it is still dropped.
  ReadRun("111 1 10\n111 2 20\nSTART VOND  FREE  L0 CHECK\n111 1 11\n101 GEOM\n111 2 21\n112 1 7\n");
  EXPECT_EQ(counts.warnings, 1);
  EXPECT_EQ(Value(111, 1, 1), 2.0);
  EXPECT_EQ(Value(111, 2, 1), 21.0);
  EXPECT_EQ(Value(111, 1, 2), kNotGiven);
  EXPECT_EQ(Value(112, 2, 1), 7.0);
}

TEST_F(DeckReaderTest, BothStreamsTakeTheUnitsOfTheFirstProcHeader) {
  ReadRun("201 PROC B\n101 GEOM S\n201 PROC B");
  EXPECT_EQ(engine.run.unit_systems.process, UnitSystemCode::kBritish);
  EXPECT_EQ(counts.warnings, 0);

  // The second PROC header asks for S but the units stay those of the first, and the unknown unit
  // letter 5 on the GEOM header falls back to SI. These two account for the two warnings.
  ReadRun("201 PROC M\n201 PROC S\n101 GEOM 5");
  EXPECT_EQ(engine.input.units.proc, UnitSystemCode::kMetric);
  EXPECT_EQ(engine.input.units.geom, UnitSystemCode::kSi);
  EXPECT_EQ(counts.warnings, 2);
}

TEST_F(DeckReaderTest, AFullRunEchoesLinesAndPrintsWarnings) {
  constexpr Int kPrinter = 6;
  // The listing is only looked at for a full run with an opened printer unit. That unit is kept in
  // memory so that the text can be examined.
  engine.run.parameters.InvocationKind = Invocation::kFullRun;
  engine.run.file_table(FileSlot::LinePrinterReport) = {.unit = kPrinter, .opened = true};
  engine.print.lines_per_page = 64;
  engine.files.OpenInMemory(kPrinter);
  Read("START VOND  FREE  L1 CHECK\n011 1 1 1 1 1 2\n102 1 x\n701 PERF\n710 987654 1 1\nEXEC\n");

  const std::string listing(engine.files.Contents(kPrinter));
  EXPECT_THAT(listing, HasSubstr("\n     THE FOLLOWING INPUT DATA CARDS WERE SUPPLIED\n\n     START VOND"));
  // The warning lists the line padded to 72 characters, 7 of text and 65 blanks, and indented by
  // four. The asterisk in column 11 therefore stands under character 7, the x.
  EXPECT_THAT(listing, HasSubstr("\n    102 1 x" + std::string(65, ' ') + "\n          *"));
  EXPECT_THAT(listing, HasSubstr(" ** WARNING I2 **  LINE 102 ,  CHARACTER  7  IS INCORRECT :-\n"));
  EXPECT_THAT(listing, HasSubstr("\n     710          *         *"));
  EXPECT_THAT(listing, Not(HasSubstr("987654")));
}

TEST_F(DeckReaderTest, ChangeLinesAlterSingleItems) {
  // The caller keeps the chosen stream between lines: "201 2" sets it, and the items of the next
  // line go to stream 2.
  Int stream = 0;
  const auto accepted = [&](std::string_view text) {
    return CheckChangeRunLine(MakeDeckContext(engine, counts).warnings(),
                              SplitInputLine(text, kFreeFormat, kValuesPerChangeLine), engine.input, stream);
  };
  EXPECT_FALSE(accepted("201 2"));
  EXPECT_FALSE(accepted("204 1 85 111 8 21 203 20 0.5"));
  EXPECT_EQ(counts.warnings, 0);
  EXPECT_EQ(Value(204, 1, 2), 85.0);
  EXPECT_EQ(Value(111, 2, 2), 21.0);
  EXPECT_EQ(Value(203, 20, 2), 0.5);
  // True leaves the line to the caller, as for a line number with a C or for a property line such
  // as 311.
  EXPECT_TRUE(accepted("204C1 2 3"));
  EXPECT_TRUE(accepted("311 1 2"));

  for (const char* bad : {"201 3", "204 7 1", "104 1 1", "102 1 9 300 1 1"}) EXPECT_FALSE(accepted(bad));
  EXPECT_EQ(counts.warnings, 4);
  // The groups of a line take effect one by one, so 102 1 9 is stored before the 300 behind it is
  // refused.
  EXPECT_EQ(Value(102, 1), 9.0);
}

TEST_F(DeckReaderTest, SurvivesArbitraryLines) {
  // The fixed seed, and remainders in place of a library distribution, give the same 60 decks of
  // 400 lines on every platform, so a failure can be repeated.
  std::mt19937 random(1);
  const auto pick = [&random](std::string_view choices) { return choices[random() % choices.size()]; };
  const char* const fields[] = {"0", "1", "2", "3", "-1", "1E30", "-1E30", ",", "20", "20", "1-9", "99", "x"};
  for (int deck = 0; deck < 60; ++deck) {
    std::string text;
    for (int line = 0; line < 400; ++line) {
      // About one line in 25 is preceded by a set header. Without these the property lines would
      // mostly find no open set and the code that places them would hardly run.
      if (random() % 25 == 0) text += random() % 4 == 0 ? "401 C\n" : "301 S    B\n302 1 0 2\n";
      // Three digits and a letter, blank or sign make up a line number. Repeated characters in the
      // choices raise their odds, so that many lines carry numbers the reader knows.
      text += {pick("012333333447"), pick("0011223345"), pick("0123456789"), pick("     ABCDG*/")};
      for (auto count = random() % 14; count > 0; --count)
        text += std::string(fields[random() % std::size(fields)]) + ' ';
      text += '\n';
    }
    ReadRun(text);
    // Converting what was stored is part of the check, since odd numbers such as 1E30 may only do
    // harm once they are used.
    EXPECT_NO_THROW(Convert());
    EXPECT_EQ(status, DeckRunStatus::kExecuted);
  }
}

}  // namespace
}  // namespace plate
