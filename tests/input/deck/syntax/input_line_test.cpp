/*
 * Checks how one line of the input deck is split into kind, number, values and error column, and
 * how a single number is read from a position in a short text. The value tables go through
 * ExpectValues, which puts "204 " in front of each row, so the row itself starts in column 5 and
 * error columns count the prefix too. Slots after a row's last listed value must hold the missing
 * marker.
 */
#include "input/deck/syntax/input_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plate {
namespace {

constexpr double kNone = kNotGiven;

struct LineCase {
  std::string fields;  // From column 5 on.
  std::vector<double> values;
  Int error_column = 0;
};

void ExpectValues(const LineCase& expected, LineFormat format) {
  SCOPED_TRACE(expected.fields);
  const InputLine line = SplitInputLine("204 " + expected.fields, format);
  EXPECT_EQ(line.error_column, expected.error_column);
  for (Int i = 1; i <= kValuesPerLine; ++i) {
    const double value = i <= std::ssize(expected.values) ? expected.values[i - 1] : kNone;
    // The tolerance is relative, so an expected zero has to match exactly.
    EXPECT_NEAR(line.values(i), value, 1e-14 * std::abs(value)) << "value " << i;
  }
}

TEST(InputLine, ReadsFreeFormatValues) {
  // A sign inside a number starts an exponent, so 1.5-3 is 0.0015. In the last row the 1 of 12
  // falls in column 72 and the 2 in column 73, which is no longer read.
  const LineCase cases[] = {
      {"1.5, 2 ,3/4", {1.5, 2, kNone, 3, 4}},
      {"1,,2     3", {1, kNone, 2, 3}},
      {"-.5 - 2 1.5-3 2+5 1D2 1. 2E-2 5e-05", {-0.5, -2, 0.0015, 200000, 100, 1, 0.02, 5e-5}},
      {".,+,E,E5", {kNone, kNone, kNone, 0}},
      {"***,7", {kNone, kNone, 7}},
      {"12* 3", {12, 3}},
      {"*12", {kNone, 12}},
      {"YES OUI,NEIN 5 N", {1, 1, 0, 5, 0}},
      {"1E33", {1e33}},
      {std::string(67, ' ') + "12", {1}},
  };
  for (const LineCase& one : cases) ExpectValues(one, kFreeFormat);
}

TEST(InputLine, ScalesByTheNearestPowerOfTen) {
  // The digits times ten raised to the signed exponent, that power being the double nearest to it.
  const struct {
    const char* field;
    double value;
  } cases[] = {{"-1E33", -1e33},         {"1E23", 1e23}, {"3E-25", 3.0 * 1e-25},
               {"1.5E-30", 1.5 * 1e-30}, {"7E22", 7e22}, {"12D24", 12.0 * 1e24}};
  for (const auto& c : cases) {
    EXPECT_EQ(SplitInputLine(std::string("204 ") + c.field, kFreeFormat).values(1), c.value) << c.field;
  }
}

TEST(InputLine, StopsAtTheOffendingCharacter) {
  // Values before the error are kept: in 7 --1 8 the second minus, in column 8, stops the reading
  // after the 7. The row of 21 ones fails at its last digit, in column 25.
  const LineCase cases[] = {
      {"7 --1 8", {7}, 8}, {"1.2.3", {}, 8},  {"1E5E2", {}, 8}, {"1E34", {}, 9},
      {"1E38", {}, 8},     {"3 yes", {3}, 7}, {"1\t2", {}, 6},  {std::string(21, '1'), {}, 25},
  };
  for (const LineCase& one : cases) ExpectValues(one, kFreeFormat);
}

// Six fields of ten columns fill columns 5 to 64, so the final 7, in column 65, is ignored.
TEST(InputLine, ReadsSixFixedFields) {
  ExpectValues({"1 2       "
                "          "
                "1234567890"
                "-3.5      "
                "        NO"
                "         6"
                "7",
                {1, kNone, 1234567890, -3.5, 0, 6}},
               kFixedFormat);
}

TEST(InputLine, RecognisesTheKindOfLine) {
  struct Case {
    const char* text;
    LineKind kind;
    Int number;
  };
  for (const Case& one : {Case{" 101 5", LineKind::kNumbered, 101}, Case{"1X0", LineKind::kUnrecognised, 0},
                          Case{"#", LineKind::kUnrecognised, 0}, Case{" START", LineKind::kStart, 0},
                          Case{"  101", LineKind::kBlank, 0}, Case{"* 101", LineKind::kComment, 0}}) {
    const InputLine line = SplitInputLine(one.text, kFreeFormat);
    EXPECT_EQ(line.kind, one.kind) << one.text;
    EXPECT_EQ(line.number, one.number) << one.text;
  }
  EXPECT_EQ(SplitInputLine(" 311A5", kFreeFormat).values(1), 5.0);
}

TEST(ParseNumber, StaysInsideAShortText) {
  // The characters 99 still follow the view in memory, so a read past its end would give 4599
  // instead of 45.
  const std::string_view text = std::string_view("M6/4599").substr(0, 5);
  EXPECT_EQ(ParseNumber(kShortFreeFormat, text, 4).value, 45.0);
  EXPECT_EQ(ParseNumber(kShortFreeFormat, text, 6).value, kNotGiven);
  EXPECT_EQ(ParseNumber(kShortFreeFormat, text, 70).value, kNotGiven);
}

}  // namespace
}  // namespace plate
