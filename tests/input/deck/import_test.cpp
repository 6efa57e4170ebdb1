/*
 * Takes decks through the whole import, reading and then Convert, and checks that the stored
 * values end up in SI units with the hot stream as stream 1. Convert works in place on whatever
 * the last read left in the engine, so reading has to come first. WriteDeck writes one and the
 * same case in many ways, and a single list of expectations has to hold for all of them. The other
 * tests use short decks for the choice of the hot stream, the data that move with it, and the
 * clearing between cases.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/deck_case.h"
#include "support/scratch_folder.h"

namespace plate {
namespace {

using testing::ElementsAre;
using testing_support::DeckCase;

class ImportTest : public testing::Test, public DeckCase {
 protected:
  void Import(std::string_view lines) {
    ReadRun(lines);
    Convert();
  }
};

TEST_F(ImportTest, TheExampleDeckImportsCleanly) {
  Read(testing_support::ReadFile("examples/water-check.deck"));
  Convert();
  EXPECT_EQ(status, DeckRunStatus::kExecuted);
  EXPECT_EQ(counts.warnings, 0);
  // These two messages are not counted as warnings.
  EXPECT_THAT(MessageCodes(), ElementsAre(86, 87));
  EXPECT_NEAR(Value(202, 2, 1), 10.0, 1e-4);
  EXPECT_NEAR(Value(202, 2, 2), 15.0, 1e-4);
  EXPECT_DOUBLE_EQ(Value(204, 1, 1), 353.15);
  EXPECT_DOUBLE_EQ(Value(204, 1, 2), 293.15);
  EXPECT_DOUBLE_EQ(Value(204, 3, 2), 4e5);
  EXPECT_EQ(Value(218, 4, 1), 4.0);
  EXPECT_EQ(Value(20, 4), kNotGiven);
  EXPECT_NEAR(Set(2).TableValue(314, 1), 1.306e-3, 1e-12);
}

/// A unit system by its definitions, not by the engine's table: SI units in one of its units.
struct Units {
  char letter;
  // Each factor turns a value in this unit into SI by multiplication. Only temperatures also have
  // an offset: kelvin = value * degree + zero, so 212 in the British system gives 212 * 5 / 9 +
  // 255.372 = 373.15.
  double degree, zero, length, flow, pressure, density, specific_heat, enthalpy;
};

constexpr double kPound = 0.45359237;
// System 4 differs from S only in that its temperatures are already in kelvin. The British
// pressure is a pound-force per square inch, 0.45359237 * 9.80665 / 0.0254^2, or about 6894.76 Pa.
constexpr Units kUnitSystems[] = {
    {'S', 1, 273.15, 1e-3, 1 / 3600.0, 1e5, 1, 1000, 1000},
    {'4', 1, 0, 1e-3, 1 / 3600.0, 1e5, 1, 1000, 1000},
    {'B', 5 / 9.0, 459.67 * 5 / 9, 0.0254, kPound / 3600, kPound * 9.80665 / Square(0.0254), kPound / IntPow(0.3048, 3),
     4186.8, 2326},
    {'M', 1, 273.15, 1e-3, 1 / 3600.0, 98066.5, 1, 4186.8, 4186.8},
};

struct Writing {
  Units units;
  bool fixed, crlf, blocks_reversed, points_reversed;
};

std::string WriteDeck(const Writing& writing) {
  const Units& u = writing.units;
  const std::string end = writing.crlf ? "\r\n" : "\n";
  const auto line = [&](int number, std::vector<double> values) {
    // Only the point lines above 310 are turned round. Temperatures and properties are reversed
    // alike, so the pairs stay together, and the import has to bring them back into rising
    // temperature. Lines such as 302 keep their order because each position has its own meaning.
    if (number > 310 && writing.points_reversed) std::reverse(values.begin(), values.end());
    std::string text = std::to_string(number) + ' ';
    for (const double value : values) {
      char field[32];
      // Fixed fields have no separator, so no number may be wider than ten characters. The
      // tightest ones just fit: 4000 / 4186.8 is written as 0.95538359.
      std::snprintf(field, sizeof field, writing.fixed ? "%10.8g" : "%.8g,", value);
      text += field;
    }
    return text + end;
  };
  const auto t = [&](double kelvin) { return (kelvin - u.zero) / u.degree; };
  const auto proc = [&](double stream, double flow, double inlet) {
    return std::string("201 PROC ") + u.letter + end + line(202, {stream, flow / u.flow}) +
           line(204, {t(inlet), t(320), 4e5 / u.pressure});
  };
  const auto curves = [&](double stream, std::string_view name, double density) {
    return std::string("301 S    ") + u.letter + ' ' + std::string(name) + end + line(302, {stream, 0, 0, 1}) +
           line(303, {3e5 / u.pressure}) + line(311, {t(290), t(360)}) +
           line(312, {density / u.density, 0.9 * density / u.density}) +
           line(313, {4000 / u.specific_heat, 4200 / u.specific_heat}) + line(321, {t(290), t(360)}) +
           line(322, {1e5 / u.enthalpy, 3.87e5 / u.enthalpy});
  };
  std::vector<std::string> blocks = {std::string("101 GEOM ") + u.letter + end + line(102, {0.25 / u.length}),
                                     proc(1, 10, 350), proc(2, 15, 300), curves(1, "HOT", 1000),
                                     curves(2, "COLD", 800)};
  if (writing.blocks_reversed) std::reverse(blocks.begin(), blocks.end());
  std::string deck = (writing.fixed ? "START VOND  FIXED L0 CHECK" : "START VOND  FREE  L0 CHECK") + end;
  for (const std::string& block : blocks) deck += block;
  return deck + "EXEC" + end;
}

TEST_F(ImportTest, EveryWayOfWritingACaseGivesTheSameValues) {
  // The tolerance is relative, because the values range from 0.25 to 4e5; it leaves room for the
  // eight digits written.
  const auto expect_close = [](double actual, double expected) { EXPECT_NEAR(actual, expected, 1e-5 * expected); };
  for (const Units& units : kUnitSystems) {
    // The four bits of choice are the four switches of Writing: choice 5, for example, is fixed
    // fields with reversed blocks. With four unit systems this makes 64 decks.
    for (int choice = 0; choice < 16; ++choice) {
      const std::string deck =
          WriteDeck({units, (choice & 1) != 0, (choice & 2) != 0, (choice & 4) != 0, (choice & 8) != 0});
      SCOPED_TRACE(deck);
      Read(deck);
      Convert();
      ASSERT_EQ(counts.warnings, 0);
      expect_close(Value(102, 1), 0.25);
      expect_close(Value(202, 2, 1), 10.0);
      expect_close(Value(204, 1, 2), 300.0);
      expect_close(Value(204, 3, 2), 4e5);
      EXPECT_EQ(Value(202, 1, 1), 1.0);
      EXPECT_EQ(Value(20, 4), kNotGiven);
      EXPECT_EQ(Set(1).name, "HOT");
      expect_close(Set(1).HeaderRow(303)(1), 3e5);
      expect_close(Set(1).TableValue(311, 1), 290.0);
      expect_close(Set(1).TableValue(312, 1), 1000.0);
      expect_close(Set(2).TableValue(312, 2), 720.0);
      expect_close(Set(2).TableValue(313, 2), 4200.0);
      expect_close(Set(2).TableValue(322, 2), 3.87e5);
    }
  }
}

TEST_F(ImportTest, LeavesNothingToBeConvertedAgain) {
  Import("201 PROC B\n204 212\n301 S    B\n302 1\n350 1 18 212 14.6959");
  // Convert overwrites the rows with SI values and then marks every unit system as internal, so
  // that a later conversion leaves them alone. Without the mark, 212 would become 373.15 and then
  // be converted once more.
  EXPECT_EQ(engine.input.units.proc, UnitSystemCode::kInternal);
  EXPECT_EQ(engine.input.units.geom, UnitSystemCode::kInternal);
  EXPECT_EQ(Set(1).DataSetUnitSystem, UnitSystemCode::kInternal);
  EXPECT_EQ(Value(10, 1), 2.0);
  EXPECT_NEAR(Set(1).ComponentLines(1, 3), 373.15, 1e-4);
  EXPECT_NEAR(Set(1).ComponentLines(1, 4), 101325.0, 1.0);
}

TEST_F(ImportTest, AHeatFluxInSiUnitsIsInWattsPerSquareMetre) {
  Import("201 PROC S\n207 5000");
  EXPECT_EQ(Value(207, 1, 1), 5000.0);
}

TEST_F(ImportTest, DecidesWhichStreamIsHot) {
  struct Case {
    std::string first, second;
    bool exchanged;
  };
  // Two inlets decide if both are given, and equal ones leave the order alone. Otherwise a stream
  // with both its temperatures decides: "20 40" is heated, so stream 1 is the cold one and the
  // streams change places. An inlet of one stream and an outlet of the other decide nothing, as in
  // the pair ",5" and "80".
  for (const Case& one : {Case{"20", "80", true}, Case{"80", "20", false}, Case{"50", "50", false},
                          Case{"20 40", "", true}, Case{"40 20", "", false}, Case{"20", ",10", false},
                          Case{"", "80 50", true}, Case{"", "50 80", false}, Case{",5", "80", false}}) {
    Import("201 PROC\n204 " + one.first + "\n201 PROC\n204 " + one.second);
    EXPECT_EQ(Value(20, 4) == 1.0, one.exchanged) << one.first << " | " << one.second;
  }
}

TEST_F(ImportTest, TheHotStreamBecomesStreamOneWithAllItsData) {
  Import(
      "101 GEOM\n111 1 10\n111 2 11\n201 PROC\n202 1 3600\n204 20\n201 PROC\n202 2 7200\n204 80\n"
      "301 S    S COLD\n302 1,,,8\n312 900\n301 S    S HOT A\n302 2,,,3\n350 0 44\n301 S    S HOT B\n302 2,,,3\n401 "
      "C\n402 2 1");
  EXPECT_EQ(Value(202, 1, 1), 1.0);
  // 7200 kg/h, given for the deck's stream 2, is 2 kg/s.
  EXPECT_NEAR(Value(202, 2, 1), 2.0, 1e-5);
  EXPECT_EQ(Value(111, 2, 1), 10.0);
  EXPECT_EQ(Set(1).name, "HOT A");
  EXPECT_EQ(Set(1).ComponentLines(1, 2), 44.0);
  EXPECT_EQ(Set(2).name, "HOT B");
  // The stream numbers inside the sets are rewritten too: both HOT sets move to the front in their
  // own order and now say 1, and COLD follows as set 3 and says 2.
  EXPECT_EQ(Set(2).HeaderRow(302)(1), 1.0);
  EXPECT_EQ(Set(3).HeaderRow(302)(1), 2.0);
  EXPECT_EQ(Set(3).TableValue(312, 1), 900.0);
  EXPECT_EQ(engine.property_input.component_sets(1).ComponentRows(1, 1), 1.0);
  EXPECT_EQ(Value(218, 4, 1), 1.0);
  EXPECT_EQ(Value(218, 4, 2), 3.0);
  EXPECT_THAT(MessageCodes(), ElementsAre(84));
}

TEST_F(ImportTest, PassLinesGoToTheStreamThatTheyName) {
  // The third value of a pass line says which stream it belongs to. The line for stream 2 is
  // written first, so that going by the order of the lines would give the wrong result.
  const std::string geometry = "101 GEOM\n111 2 16 2\n111 1 15 1\n112 2 10 6\n";
  const auto process = [](const std::string& inlet_1) {
    return "201 PROC\n202 1\n204 " + inlet_1 + "\n201 PROC\n202 2\n204 50";
  };
  Import(geometry + process("80"));
  EXPECT_EQ(Value(111, 2, 1), 15.0);
  EXPECT_EQ(Value(111, 2, 2), 16.0);
  EXPECT_EQ(Value(112, 2, 1), kNotGiven);
  EXPECT_EQ(Value(112, 2, 2), 10.0);

  Import(geometry + process("20"));  // The deck's stream 2 is now the hot one, and so becomes stream 1.
  EXPECT_EQ(Value(111, 2, 1), 16.0);
  EXPECT_EQ(Value(112, 2, 1), 10.0);
}

TEST_F(ImportTest, AFileWithoutARunKeepsNothingOfTheLastCase) {
  Import("301 S\n302 1,,,8\n312 900");
  // This deck has no START line, so no run fills the stores. They must be emptied all the same, or
  // Convert would work on the 312 line of the case before.
  Read("not a deck\n");
  Convert();
  EXPECT_EQ(engine.property_input.counters.StreamSetCount, 0);
  EXPECT_EQ(Set(1).TableValue(312, 1), kNotGiven);
  EXPECT_EQ(Value(218, 4, 1), 4.0);
}

}  // namespace
}  // namespace plate
