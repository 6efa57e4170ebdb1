/*
 * Checks the text that Fortran-style layouts give: rounding, fields too narrow for their value,
 * literals, where output stops when values run out and how a layout is reused when values are left
 * over. Fixed layouts are passed as literals; those read or tested at run time are wrapped in
 * RuntimeLayout.
 */
#include "base/record_format.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "base/array.h"
#include "base/fixed_text.h"

namespace plate {
namespace {

TEST(RecordFormat, NumberFieldsAgreeWithAnIndependentFormatter) {
  // The path is relative, so the test has to run from the folder that holds tests/.
  std::ifstream table("tests/base/number_fields.tsv");
  int rows = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.starts_with('#')) continue;
    const std::string item = line.substr(0, line.find('\t'));
    // The rest of the line still includes the expected field; the number parsers stop at the first
    // character that does not fit.
    const std::string value = line.substr(item.size() + 1);
    const RuntimeLayout layout{item};
    const std::string field =
        item.starts_with('I') ? FormatRecord(layout, std::stoll(value)) : FormatRecord(layout, std::stod(value));
    EXPECT_EQ('|' + field + '|', line.substr(line.find('|'))) << line;
    ++rows;
  }
  // Without this a table that is missing or empty would pass, as the loop would compare nothing.
  EXPECT_GT(rows, 100);
}

TEST(RecordFormat, OnlyExactTiesRoundAwayFromZero) {
  EXPECT_EQ(FormatRecord("3F6.2", 0.125, -0.625, 1.005), "  0.13 -0.63  1.00");  // The double 1.005 lies below the tie.
  EXPECT_EQ(FormatRecord("3E10.2", 125.0, 12500.0, 0.125), "  0.13E+03  0.13E+05  0.13E+00");
  // Six digits round the value up to 1000000, which no longer fits the fixed form, so the exponent
  // form is chosen.
  EXPECT_EQ(FormatRecord("G12.6", 999999.5), "0.100000E+07");
}

TEST(RecordFormat, ExtremeValuesKeepTheirWidth) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Infinity is written in full where the width allows, shortened to "Inf" in six columns and
  // replaced by stars in two.
  EXPECT_EQ(FormatRecord("F6.1,G12.6,E6.1,F2.0", std::nan(""), -kInfinity, kInfinity, kInfinity),
            "   NaN   -Infinity   Inf**");
  // An exponent of three digits takes the place of its letter, hence "-299" without a D.
  EXPECT_EQ(FormatRecord("F8.3,D12.4", std::numeric_limits<double>::max(), 1e-300), "********  0.1000-299");
  EXPECT_EQ(FormatRecord("I3,I21", -100, std::numeric_limits<Int>::min()), "*** -9223372036854775808");
}

TEST(RecordFormat, TextsAndLiterals) {
  // A5 pads on the left, A2 keeps the first two characters, and a plain A takes the full width of
  // the text, blanks included.
  EXPECT_EQ(FormatRecord("A5,A2,A,'|',A1", "abc", std::string("defg"), FixedText<4>("h"), 'i'), "  abcdeh   |i");
  EXPECT_EQ(FormatRecord("' IT''S (1/2), OK',3'-'"), " IT'S (1/2), OK---");
  // Blanks from X are written only when something follows in the record; the one inside 'B ' is
  // kept.
  EXPECT_EQ(FormatRecord("/,2X,'A',5X,//'B ',3X"), "\n  A\n\nB ");
}

TEST(RecordFormat, OutputEndsBeforeTheFirstItemWithoutAValue) {
  EXPECT_EQ(FormatRecord("3(I2,' m',2X),'END'", 1, 2), " 1 m   2 m");
  // Six values fill all the items, so the closing literal is reached, unlike above.
  EXPECT_EQ(FormatRecord("2(I2,2(1X,A)),'END'", 1, "a", "b", 2, "c", "d"), " 1 a b 2 c dEND");
}

TEST(RecordFormat, FurtherValuesReuseTheLastTopLevelGroup) {
  const Array<Int, 5> values{1, 2, 3, 4, 5};
  // Without a group the whole layout starts again, "N" included; with one, only the group is
  // repeated on the new line.
  EXPECT_EQ(FormatRecord("'N',2I2", values), "N 1 2\nN 3 4\nN 5");
  EXPECT_EQ(FormatRecord("'N',2(I2),'.'", Row(values).First(4)), "N 1 2.\n 3 4.");
}

TEST(RecordFormat, ALayoutChosenAtRunTimeIsCheckedAsItIsUsed) {
  EXPECT_THROW(FormatRecord(RuntimeLayout{"I3"}, 1.0), std::invalid_argument);
  // A value that no item can take would otherwise repeat the layout without end.
  EXPECT_THROW(FormatRecord(RuntimeLayout{"'no item'"}, 1), std::invalid_argument);
  EXPECT_THROW(FormatRecord(RuntimeLayout{"'open"}), std::invalid_argument);
}

}  // namespace
}  // namespace plate
