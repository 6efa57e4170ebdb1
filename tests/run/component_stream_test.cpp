// Whole runs whose hot stream is given by its components.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "run/run_engine.h"
#include "run/start_up.h"
#include "support/recording_monitor.h"
#include "support/scratch_folder.h"
#include "support/textbook_components.h"

namespace plate {
namespace {

using namespace testing_support;
using testing::HasSubstr;

// The 3600 kg/h that Run writes into the deck.
constexpr double kHotFlow = 1.0;  // kg/s.

// Run cuts this text at the first 401 C: the part before takes the place of the hot stream's
// property set, and the component lines go in just before EXEC.
constexpr const char* kPropaneAndButane = R"(301 S    S LPG
302          1         2         2         3         0      1111
303         10         *         *         *         *         1
401 C    S
402          1         1         2         3        17
401 C    S
402          1         2         2         3        18
)";

/// The example exchanger with 3600 kg/h of two components in equal masses, cooled from 80 to 25 C at 10 bar.
class ComponentStreamTest : public testing::Test {
 protected:
  /// Runs the case with this property input for the hot stream, and gives the closing status.
  std::string Run(const std::string& hot_properties, const std::string& fractions = "0.5 0.5") {
    std::string deck = ReadFile("examples/water-check.deck");
    // Replaces from the first match of one text up to, but not including, the next match of the
    // other. A missing start makes std::string::replace throw; a missing end would take the rest
    // of the deck with it.
    const auto replace = [&deck](const std::string& from, const std::string& up_to, const std::string& text) {
      const std::size_t start = deck.find(from);
      deck.replace(start, deck.find(up_to, start) - start, text);
    };
    // The new lines put single spaces after 204, so the wider pattern of the next call cannot
    // match them and finds the other stream's line.
    replace("202          1", "201 PROC", "202 1 3600\n203 " + fractions + "\n204 80 25 10 0.5\n");
    replace("204         20", "301 S", "204 10 * 4 1\n");
    // Without component lines find gives npos, and the minimum turns that into the full length:
    // everything goes into the property set and nothing before EXEC.
    const std::size_t components = std::min(hot_properties.find("401 C"), hot_properties.size());
    replace("301 S    S HOT", "301 S    S COLD", hot_properties.substr(0, components));
    deck.insert(deck.find("EXEC"), hot_properties.substr(components));
    scratch.Write("FNAME.QVI", deck);

    RunPaths paths;
    paths.temporary_folder = scratch.Path();
    paths.input = scratch.Path("FNAME.QVI");
    // Tests that need nel40 set it before Run, so this call has to leave it in place.
    InitialiseEngine(*engine);
    // Has to exist before RunEngine, as its last recorded status is the result; back() needs at
    // least one.
    RecordingMonitor monitor;
    RunEngine(*engine, RunType::kFullRun, {.InputSource = CaseSource::kDeck}, paths);
    return monitor.statuses.back().code;
  }

  std::string Listing() const { return scratch.Read("FNAME.QVP"); }

  /// W, from the brief report.
  double ReportedDuty() const {
    const std::string report = scratch.Read("FNAME.QVV");
    // Looks for the end of the dot leader after the heading and steps over the dot; stod skips the
    // blanks. The report gives kW, hence the 1000.
    return 1000.0 * std::stod(report.substr(report.find(". ", report.find("HEAT DUTY")) + 1));
  }

  ScratchFolder scratch;
  const std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

TEST_F(ComponentStreamTest, WithoutNel40TheCaseEndsInThePropertyStage) {
  EXPECT_EQ(Run(kPropaneAndButane), "QV6");
  EXPECT_THAT(Listing(), HasSubstr("ERROR P34"));
  EXPECT_THAT(Listing(), HasSubstr("TERMINATED BECAUSE OF FATAL ERRORS"));
}

TEST_F(ComponentStreamTest, WithoutNel40AStreamWithoutABankCodeFailsToo) {
  EXPECT_EQ(Run("301 S    S\n302 1 1 2 3\n303 10\n", "1"), "QV6");
}

TEST_F(ComponentStreamTest, AMixtureCondensesWithTheDutyOfItsComponents) {
  engine->nel40 = TextbookNel40;
  EXPECT_EQ(Run(kPropaneAndButane), "QV9");
  // Each component gives up its heat from gas at 80 C to liquid at 25 C. With equal masses the
  // mixture's duty is the plain mean of the two.
  const auto given_up = [](const TextbookComponent& c) { return c.GasEnthalpy(353.15) - c.Liquid(298.15).enthalpy; };
  EXPECT_NEAR(ReportedDuty(), kHotFlow * (given_up(kPropane) + given_up(kButane)) / 2.0, 100.0);
  EXPECT_THAT(Listing(), HasSubstr("COMPOSITION  OF  STREAM  1"));
  EXPECT_THAT(Listing(), testing::ContainsRegex("COMPONENT  DATA - SET 2: +BUTANE"));
  EXPECT_THAT(Listing(), HasSubstr("INTERACTION DATA FOR THIS COMPONENT"));
}

TEST_F(ComponentStreamTest, EachOfFourLevelsOfAPureFluidBoilsAtItsOwnPressure) {
  engine->nel40 = TextbookNel40;
  std::string levels;
  for (const char* bar : {"12", "11", "10", "9"})
    levels += "301 S    S\n302 1 1 2 3 17\n303 " + std::string(bar) + "\n";
  EXPECT_EQ(Run(levels, "1"), "QV9");
  for (Int level = 1; level <= 4; ++level) {
    const DataSetTables& set = engine->properties.set(level);
    const PhasePoints& points = set.PhasePointRows;
    // Each level is compared at the pressure stored in its own set, so levels that shared one
    // pressure's table would fail.
    EXPECT_NEAR(points.PointTemperature(points.PhasePointDewIndex), kPropane.SaturationTemperature(set.DataSetPressure),
                0.01);
  }
}

TEST_F(ComponentStreamTest, AVapourCondensesOutOfAGas) {
  engine->nel40 = TextbookNel40;
  EXPECT_EQ(Run("301 S    S\n302 1 2 2 3\n303 10\n401 C    S\n402 1 1 2 3 18\n401 C    S\n402 1 2 1 3 5\n", "0.8 0.2"),
            "QV9");
  // The nitrogen carries as much butane as saturates it; the rest is liquid.
  const auto enthalpy = [](double t) {
    const double share = kButane.VapourPressure(t) / 10e5;
    // Moles of butane per mole of nitrogen are share / (1 - share): a share of 0.25 leaves one
    // mole of butane for three of nitrogen. The molecular weights convert from mass and back.
    const double butane_left = 0.2 / kNitrogen.molecular_weight * share / (1.0 - share) * kButane.molecular_weight;
    const double condensed = 0.8 - butane_left;
    // Counts all the butane as gas and then takes off the latent heat of the part that condensed.
    return 0.2 * kNitrogen.GasEnthalpy(t) + 0.8 * kButane.GasEnthalpy(t) - condensed * kButane.LatentHeat(t);
  };
  const double duty =
      kHotFlow * (0.2 * kNitrogen.GasEnthalpy(353.15) + 0.8 * kButane.GasEnthalpy(353.15) - enthalpy(298.15));
  EXPECT_NEAR(ReportedDuty(), duty, 0.005 * duty);
}

}  // namespace
}  // namespace plate
