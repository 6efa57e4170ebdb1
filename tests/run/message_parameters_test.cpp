/*
 * Checks how the numbers of a message become text and how that text is laid out in a line naming
 * an input item. The first step converts a stored value to the wanted unit system, rounds it and
 * adds a unit label; the second places place, label, value and limits in fixed columns. The layout
 * tests put ready-made texts between the two steps, so they do not depend on conversion or
 * rounding.
 */
#include "run/messages/message_parameters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace plate {
namespace {

using testing::ElementsAre;

TEST(MessageParameters, RealsAreConvertedRoundedAndLabelled) {
  const struct {
    double value;
    Int quantity, system;
    const char* text;
  } cases[] = {
      {293.15, 1, 1, "20.0 deg C"},
      {293.15, 1, 0, "20.0 deg C"},
      {293.15, 1, 3, "20.0 deg C"},
      {293.15, 1, 4, "293.15 deg K"},
      {373.15, 1, 2, "212.0 deg F"},
      {373.15, 1, 5, "671.67 deg R"},
      {10.0, 2, 2, "18.0 deg F"},
      {1.25e6, 8, 1, "12.50 bar"},
      {101325.0, 8, 2, "14.696 psia"},
      {0.0012, 5, 1, "1.20 centipoise"},
      {-1.234e5, 5, 1, "-.1234E+09centipoise"},
      {0.0, 0, 1, "0.0"},
      {5e-5, 0, 1, "0.000050"},
      {0.00125, 0, 1, "0.001250"},
      {0.12345678, 0, 1, "0.1235"},
      {250.0, 0, 1, "250.0"},
      {20000.0, 0, 1, "20000."},
      {1.5e10, 0, 1, "0.1500E+11"},
      {11.0, -1, 1, "A"},
      {45.0, -1, 1, "?"},
      {100.0, -2, 1, "100"},
      {3e9, -2, 1, "3000000000"},
      {-2.5, -2, 1, "-3"},
      {9999999999.4, -2, 1, "9999999999"},
      {-999999999.0, -2, 1, "-999999999"},
      {-1e9, -2, 1, "**********"},
      {1e10, -3, 1, "**********"},
      {NAN, -2, 1, "**********"},
      {NAN, -1, 1, "?"},
      {39.4, -1, 1, ""},
      {-0.4, -1, 1, "0"},
      {NAN, 0, 1, "NaN"},
      {2.0, 99, 77, "2.0"},
  };
  for (const auto& c : cases) {
    const MessageParameters parameters{.reals = {c.value}, .quantities = {static_cast<Quantity>(c.quantity)}};
    const auto system = static_cast<UnitSystemCode>(c.system);
    EXPECT_EQ(FormatMessageParameters(UnitLabelling::kEveryValue, parameters, system).reals[0], c.text);
  }
}

// The third value repeats the quantity of the first and so loses its label, whereas the pressure
// between them keeps its own. The unset fourth value still yields "0.0".
TEST(MessageParameters, LimitsGoWithoutTheLabelOfTheirValue) {
  const MessageParameters parameters{
      .reals = {300.0, 1e5, 400.0},
      .quantities = {Quantity::kTemperature, Quantity::kPressure, Quantity::kTemperature}};
  EXPECT_THAT(FormatMessageParameters(UnitLabelling::kOncePerQuantity, parameters, UnitSystemCode::kMetric).reals,
              ElementsAre("26.85 deg C", "1.020 kgf/cm2", "126.85", "0.0"));
}

InputReference Reference(ReferenceKind kind, const std::array<Int, 4>& integers, const std::string& first,
                         const std::string& second) {
  ParameterTexts texts = FormatMessageParameters(UnitLabelling::kOncePerQuantity, {integers}, UnitSystemCode::kSi);
  // Replacing the converted reals gives exact control over the length of each text.
  texts.reals = {"1.5", first, second, ""};
  return FormatInputReference(kind, integers, texts);
}

// The line number is padded to three digits, 10 becoming #010. Stream 0 leaves out the brackets,
// label slots 0 and 801 leave the label blank, and the value stays in columns 40 to 42 either way.
TEST(InputReference, NamesTheItem) {
  const auto head = [](const std::array<Int, 4>& integers) {
    return std::string(Columns(Reference(ReferenceKind::kRange, integers, "0", "1").line, 1, 43));
  };
  EXPECT_EQ(head({10, 1, 0, 0}), "#010.1                                 1.5 ");
  EXPECT_EQ(head({202, 3, 2, 801}), "#202.3  (2)                            1.5 ");
  EXPECT_THAT(head({303, 1, 2, 1}), testing::StartsWith("#303.1  (2)  Str.2"));
}

// Columns 60 to 80 hold 21 characters. Two limits of eight digits fill them exactly with blanks
// around the slash; one digit more and the blanks go. A limit of twenty digits leaves no room for
// the second, nor for the closing bracket.
TEST(InputReference, LimitsAreFittedIntoTheLine) {
  const struct {
    ReferenceKind kind;
    const char *first, *second, *tail;
    Int next_column;
  } cases[] = {
      {ReferenceKind::kRange, "0.0", "10.0", "(0.0 / 10.0)", 71},
      {ReferenceKind::kRange, "12345678", "12345678", "(12345678 / 12345678)", 79},
      {ReferenceKind::kRange, "12345678", "123456789", "(12345678/123456789)", 79},
      {ReferenceKind::kRange, "12345678901234567890", "1", "(12345678901234567890", 79},
      {ReferenceKind::kOneValue, "2.5", "unused", "[2.5]", 65},
  };
  for (const auto& c : cases) {
    const InputReference reference = Reference(c.kind, {204, 1, 1, 0}, c.first, c.second);
    EXPECT_EQ(Columns(reference.line.trimmed(), 60, 80), c.tail);
    EXPECT_EQ(reference.next_column, c.next_column) << c.tail;
  }
}

}  // namespace
}  // namespace plate
