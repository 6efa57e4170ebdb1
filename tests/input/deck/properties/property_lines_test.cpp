/*
 * Checks where property lines, numbered from 300 to 441, end up in the input store, which of them
 * are refused, and what the warning then reports. Decks go in through ReadRun; Change hands over
 * one line of a change run, and ReadBankPropertyLine takes a line for a set named by the caller. A
 * 301 or 401 line settles which set the following lines belong to. The store remembers this in
 * counters.PropertySection, so successive calls depend on one another and their order matters.
 */
#include "input/deck/properties/property_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "support/deck_case.h"

namespace plate {
namespace {

std::string Repeated(std::string_view line, int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += std::string(line) + std::to_string(i) + '\n';
  return text;
}

class PropertyLinesTest : public testing::Test, public testing_support::DeckCase {
 protected:
  PropertyLineContext Context() {
    return {store, engine.property_files, {control, engine.files, engine.package, {engine.messages, counts}}};
  }
  void Change(std::string_view text) {
    ReadPropertyInputLines(Context(), PropertyLineMode::kChange, SplitInputLine(text, kFreeFormat));
  }

  // Entries count from 1, so the last one stands at count. At least one message must have been
  // given before this is called.
  const MessageParameters& LastMessage() const { return engine.messages.entries(engine.messages.count).parameters; }
  // The whole array is compared, including the unused last place. For a refused line the two
  // numbers are the line and its set, as in 315 and 1; for a surplus set they are its number and
  // the limit, as in 41 and 40.
  void ExpectWarning(Int p_number, Int first, Int second) const {
    EXPECT_EQ(LastMessage().integers, (std::array<Int, 4>{p_number, first, second, 0}));
  }

  PackagePrintControl control;
  PropertyInputStore& store = engine.property_input;
};

TEST_F(PropertyLinesTest, PlacesTheLinesOfAStreamSet) {
  ReadRun(
      "301 S    B Crude oil at the inlet pressure\n303 5\n305 1 2\n311 1 2 3 4 5 6 7 8 9 10 11 12\n311C19\n"
      "324 42\n318A0.5\n350 0 18\n350 0 44\n375A0.25");
  EXPECT_EQ(counts.warnings, 0);
  const StreamDataSetInput& set = Set(1);
  EXPECT_EQ(set.DataSetUnitSystem, UnitSystemCode::kBritish);
  // The name stops after 20 characters, while the title keeps the whole text.
  EXPECT_EQ(set.name, "Crude oil at the inl");
  EXPECT_EQ(set.DataSetTitle, "Crude oil at the inlet pressure");
  EXPECT_EQ(set.DataSetRows(2, 1), 5.0);
  EXPECT_EQ(set.Line305Items(2), 2.0);
  EXPECT_EQ(set.DataSetRows(5, 6), 12.0);
  EXPECT_EQ(set.PointRows(11, 7), kNotGiven);
  EXPECT_EQ(set.DataSetRows(7, 1), 19.0);
  // The letter moves a line on by whole rows of six: A starts at point 7, B at 13 and C at 19. The
  // same value is found in row 4 + 3 = 7 of DataSetRows.
  EXPECT_EQ(set.PointRows(11, 19), 19.0);
  EXPECT_EQ(set.PointRows(24, 1), 42.0);
  EXPECT_EQ(set.DataSetRows(40, 1), kNotGiven);
  EXPECT_EQ(set.PointRows(18, 7), 0.5);
  EXPECT_EQ(set.Line305Flag, NonNewtonianInput::kPowerLawLines);
  EXPECT_EQ(set.ComponentLines(2, 2), 44.0);
  EXPECT_DOUBLE_EQ(set.PhaseCompositions(7, 5, 2), 0.25);
}

// An exported set lists its second liquid and the two liquids together below the first liquid's lines 310. Those
// rows go out with a blank prefix, which a reader passes over; numbered 310 they would become first-liquid points.
TEST_F(PropertyLinesTest, TheSecondLiquidRowsOfAnExportAreNoLiquidPoints) {
  const std::string liquid =
      " 310      20.00      998.2      4.182     1.5000     0.5980\n"
      " 310     100.00      958.4      4.216     0.0003     0.6790      58.900\n"
      "  **2nd Liquid Phase" +
      std::string(54, ' ') + "Mass Fract.\n";
  const std::string second = "      20.00      998.2      4.182     1.5000     0.5980            0.3000\n";
  const std::string effective = "      20.00      998.2      4.182     1.5000     0.5980\n";
  const struct {
    // Both prefixes are seven characters wide, so the columns stay the same. The second case
    // numbers the same rows 310, and 20 then does turn up as a third liquid point; this shows that
    // the blank prefix is what keeps the rows out.
    std::string prefix;
    double third_row_temperature;
  } cases[] = {{"       ", kNotGiven}, {" 310   ", 20.0}};
  for (const auto& c : cases) {
    ReadRun("301 S    S WATER\n 303      1.013\n" + liquid + c.prefix + second + "  **Effective Liquid Phase\n" +
            c.prefix + effective);
    EXPECT_EQ(counts.warnings, 0);
    EXPECT_EQ(Set(1).DataSetLayout, TableLayout::kTabular);
    EXPECT_EQ(Set(1).DataSetRows(4, 1), 20.0);
    EXPECT_EQ(Set(1).DataSetRows(5, 1), 100.0);
    EXPECT_EQ(Set(1).DataSetRows(6, 1), c.third_row_temperature) << c.prefix;
  }
}

TEST_F(PropertyLinesTest, ScalesOnlyGivenValues) {
  ReadRun("301 S\n312*1000 0.998,,0.997\n313/4 10\n314/0 1\n315*,1");
  EXPECT_DOUBLE_EQ(Set(1).DataSetRows(8, 1), 998.0);
  EXPECT_DOUBLE_EQ(Set(1).PointRow(312)(3), 997.0);
  EXPECT_EQ(Set(1).TableValue(312, 2), kNotGiven);
  EXPECT_EQ(Set(1).TableValue(312, 12), kNotGiven);
  EXPECT_EQ(Set(1).TableValue(313, 1), 2.5);
  EXPECT_EQ(Set(1).TableValue(314, 1), kNotGiven);
  EXPECT_EQ(counts.warnings, 2);
  ExpectWarning(1, 315, 1);
}

TEST_F(PropertyLinesTest, LinesBeyondATableAreRefused) {
  ReadRun("301 S\n311 1\n311D9\n342C4\n342G9\n301 S\n" + Repeated("310 ", 25) + "401 C\n" + Repeated("430 ", 13));
  EXPECT_EQ(counts.warnings, 4);
  ExpectWarning(2, 430, 1);
  EXPECT_EQ(Set(1).TableValue(311, 1), 1.0);
  EXPECT_EQ(Set(1).PointRow(342)(19), 4.0);
  EXPECT_EQ(Set(2).DataSetLayout, TableLayout::kTabular);
  EXPECT_EQ(Set(2).DataSetRows(27, 1), 24.0);
  // The rows 310 end at 3 + 24 = 27. Row 28 is the first of group 320, and the 25th line must not
  // run into it.
  EXPECT_EQ(Set(2).DataSetRows(28, 1), kNotGiven);
  EXPECT_EQ(store.component_sets(1).ComponentRows(59, 1), 12.0);
}

TEST_F(PropertyLinesTest, AFirstTableRowThatIsRefusedStillMakesTheSetTabular) {
  // Its missing factor or zero divisor drops the line 3d0 with P1, but the set is tabular from there on: the next line
  // of the group is the group's first row, six values long.
  struct Case {
    const char* first_row;
    Int line;       ///< The line that follows it, with the values 1 to 7.
    Int table_row;  ///< 24 (d - 1) + 3 + 1.
  };
  for (const Case& one :
       {Case{"310/ 0 1", 312, 4}, Case{"310*", 311, 4}, Case{"320/", 323, 28}, Case{"330* ,5", 335, 52}}) {
    ReadRun("301 S\n" + std::string(one.first_row) + "\n" + std::to_string(one.line) + " 1 2 3 4 5 6 7");
    const StreamDataSetInput& set = Set(1);
    EXPECT_EQ(counts.warnings, 1) << one.first_row;
    ExpectWarning(1, RoundToInt(std::stod(one.first_row)), 1);
    EXPECT_EQ(set.DataSetLayout, TableLayout::kTabular) << one.first_row;
    for (Int item = 1; item <= 6; ++item) {
      EXPECT_EQ(set.DataSetRows(one.table_row, item), Real(item)) << one.first_row;
      EXPECT_EQ(set.PointRow(one.line)(item), Real(item)) << one.first_row;
    }
    // The seventh value is cut off and must not move on into the next row, as it would if the set
    // were still read property by property.
    EXPECT_EQ(set.DataSetRows(one.table_row + 1, 1), kNotGiven) << one.first_row;
    EXPECT_EQ(set.PointRow(one.line)(7), kNotGiven) << one.first_row;
  }

  ReadRun("401 C\n420/ 0\n422 1 2 3 4 5 6 7");
  const ComponentDataSetInput& component = store.component_sets(1);
  ExpectWarning(2, 420, 1);
  EXPECT_EQ(component.ComponentTableLayout, TableLayout::kTabular);
  EXPECT_EQ(component.ComponentRows(36, 6), 6.0);  // 12 (2 - 1) + 23 + 1.
  EXPECT_EQ(component.ComponentRows(37, 1), kNotGiven);
}

TEST_F(PropertyLinesTest, AComponentLineWithALetterOtherThanAIsTakenAsAPlainOne) {
  // Rows 12 (d - 1) + 23 + 1 + 2 (e - 1) and the one after, twelve values, as without a letter.
  ReadRun("401 C\n412B 1 2 3 4 5 6 7 8 9 10 11 12\n413G 5\n435D 7\n411A 9");
  const ComponentDataSetInput& set = store.component_sets(1);
  EXPECT_EQ(counts.warnings, 0);
  EXPECT_EQ(set.ComponentRows(26, 1), 1.0);
  EXPECT_EQ(set.ComponentRows(27, 6), 12.0);
  EXPECT_EQ(set.ComponentRows(28, 1), 5.0);
  EXPECT_EQ(set.ComponentRows(56, 1), 7.0);
  EXPECT_EQ(set.ComponentRows(25, 1), 9.0);
}

TEST_F(PropertyLinesTest, PlacesTheLinesOfAComponentSet) {
  ReadRun("401 C    M PROPANE\n" + Repeated("402 ", 22) +
          "403 44\n412 1 2 3 4 5 6 7\n431A9\n441 1 2 3 4 5 6 7 8\n406 1");
  const ComponentDataSetInput& set = store.component_sets(1);
  EXPECT_EQ(set.name, "PROPANE");
  EXPECT_EQ(set.DataSetUnitSystem, UnitSystemCode::kMetric);
  EXPECT_EQ(set.ComponentRows(20, 1), 22.0);
  EXPECT_EQ(set.ComponentRows(21, 1), 44.0);
  EXPECT_EQ(set.ComponentRows(27, 1), 7.0);
  EXPECT_EQ(set.ComponentRows(49, 1), 9.0);
  // Eight values need two of the shared 441 rows, so 8 is item 2 of the second. Both rows have to
  // be marked as owned by component 1.
  EXPECT_EQ(store.Line441Rows(2, 2), 8.0);
  EXPECT_EQ(store.ComponentTableRowOwner(2), 1);
  ExpectWarning(2, 406, 1);
}

TEST_F(PropertyLinesTest, SurplusSetsChangeNothing) {
  ReadRun(Repeated("301 S\n303 ", 41));
  ExpectWarning(4, 41, 40);
  EXPECT_EQ(store.counters.StreamSetCount, 40);
  EXPECT_EQ(Set(40).HeaderRow(303)(1), 40.0);

  ReadRun(Repeated("401 C\n403 ", 21));
  ExpectWarning(5, 21, 20);
  EXPECT_EQ(store.component_sets(20).ComponentRows(21, 1), 20.0);

  ReadRun("401 C\n" + Repeated("441 ", 11));
  ExpectWarning(6, 11, 10);
  EXPECT_EQ(store.Line441Rows(10, 1), 10.0);
}

TEST_F(PropertyLinesTest, BankUnitsMustLieWithinTheirBounds) {
  engine.property_files.default_banks = {21, 22, 23, 24};
  engine.property_files.highest_bank_unit = 29;
  // A unit that is refused leaves its default in place: 30 is above the highest unit 29, so the
  // component input stays at 22. The 22 offered for the stream output is not accepted either, and
  // 23 remains.
  ReadRun("300 25 30 22 28");
  const PackageControlOptions& banks = engine.property_files.banks;
  EXPECT_EQ((std::array{banks.stream_bank_input, banks.component_bank_input, banks.stream_bank_output,
                        banks.component_bank_output}),
            (std::array<Int, 4>{25, 22, 23, 28}));
}

TEST_F(PropertyLinesTest, BankLinesGoToTheNamedSet) {
  BeginPropertySet(store, PropertySetKind::kComponent);
  // The caller chooses set 7 although no component sets have been counted. BeginPropertySet comes
  // first, so that the line is taken as one of a component.
  ReadBankPropertyLine(Context(), 7, " 403 44 96.7");
  EXPECT_DOUBLE_EQ(store.component_sets(7).ComponentRows(21, 2), 96.7);
}

TEST_F(PropertyLinesTest, ChangeLinesAlterTheSelectedSet) {
  ReadRun("401 C\n441 1\n401 C\n441 2\n441 3");
  Change("301 3");
  Change("311 5 300 312 5 950");
  EXPECT_EQ(Set(3).DataSetRows(4, 5), 300.0);
  EXPECT_EQ(Set(3).DataSetRows(8, 5), 950.0);
  // In a change run a C behind the number announces a full line as in a deck, not a continuation
  // from point 19. The values 4 and 5 are therefore items 1 and 2.
  Change("313C4 5");
  EXPECT_EQ(Set(3).TableValue(313, 2), 5.0);
  Change("310 30 5");
  EXPECT_EQ(Set(3).DataSetRows(8, 6), 5.0);
  EXPECT_EQ(Set(3).DataSetLayout, TableLayout::kTabular);

  Change("401 2");
  Change("402 13 2 441 7 0.5");
  EXPECT_EQ(store.component_sets(2).ComponentRows(3, 1), 2.0);
  EXPECT_EQ(store.Line441Rows(3, 1), 0.5);
  EXPECT_EQ(counts.warnings, 0);
}

// The lines of a set that found no room are dropped up to the next line that opens a set; a selection opens none.
TEST_F(PropertyLinesTest, ASelectionInAChangeRunDoesNotTakeTheLinesOfASurplusSet) {
  ReadRun(Repeated("301 S\n303 ", 40));
  Change("301CS    S SURPLUS");
  ExpectWarning(4, 41, 40);
  Change("301 5");
  Change("303C 99");
  Change("311C 7");
  EXPECT_EQ(store.counters.PropertySection, -5);
  EXPECT_EQ(Set(5).HeaderRow(303)(1), 5.0);
  EXPECT_EQ(Set(5).TableValue(311, 1), kNotGiven);
  Change("303 1 77");
  EXPECT_EQ(Set(5).HeaderRow(303)(1), 77.0);

  Change("401CC");
  Change("403C 44");
  EXPECT_EQ(store.component_sets(1).ComponentRows(21, 1), 44.0);
  EXPECT_EQ(counts.warnings, 1);
}

TEST_F(PropertyLinesTest, ABadChangeEndsItsLineWithAWarning) {
  struct Case {
    const char* line;
    Int p_number;
    double value;
  };
  Change("301 3");
  for (const Case& bad : {Case{"311 25 1", 3, 25}, Case{"317 1 1", 3, 317}, Case{"305 7 1", 3, 7},
                          Case{"301 41", 3, 41}, Case{"311 -.5 1", 3, -0.5}, Case{"311 1 1 510", 3, 510},
                          Case{"300 1 31", 3, 31}, Case{"311 5 300 301 1 0", 1, 301}}) {
    const Int before = counts.warnings;
    // Every bad line must add exactly one warning, whose first real number is the value that was
    // refused.
    Change(bad.line);
    EXPECT_EQ(counts.warnings, before + 1) << bad.line;
    EXPECT_EQ(LastMessage().integers[0], bad.p_number) << bad.line;
    EXPECT_DOUBLE_EQ(LastMessage().reals[0], bad.value) << bad.line;
  }
  // The refused "301 41" must leave set 3 selected. The 300 checked next was stored by the first
  // half of the last case, before its 301 was turned down.
  EXPECT_EQ(store.counters.PropertySection, -3);
  EXPECT_EQ(Set(3).TableValue(311, 5), 300.0);
}

}  // namespace
}  // namespace plate
