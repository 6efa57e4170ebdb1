#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/host_case.h"
#include "support/scratch_folder.h"

namespace plate::testing_support {
namespace {

class RatingTest : public testing::Test {
 protected:
  ScratchFolder reports;
  const std::string water_check = ExampleText("water-check");
};

TEST_F(RatingTest, TheExamplesSucceedWithFiniteResultsAndLeaveTheirReports) {
  for (const char* name : {"water-check", "water-simulation", "steam-condenser", "water-boiler"}) {
    SCOPED_TRACE(name);
    const ScratchFolder folder;
    Outcome run = RunCase(ExampleText(name));
    EXPECT_TRUE(run.succeeded) << testing::PrintToString(run.messages);
    for (const host::Key& key : run.results.keys()) {
      for (int element = 1; element <= run.results.Size(key.name); ++element) {
        EXPECT_TRUE(std::isfinite(run.results.Number(key.name, element).value_or(0.0))) << key.name;
      }
    }
    for (const char* report : {"FNAME.QVL", "FNAME.QVV", "FNAME.QVP", "FNAME.QVF"}) {
      EXPECT_NE(folder.Read(report), "") << report;
    }
  }
}

TEST_F(RatingTest, APlateTakenAsGivenIsRatedOnlyWithItsAngle) {
  const std::string as_given = water_check + "PlateGeometry = 2\n";
  EXPECT_TRUE(RunCase(as_given).succeeded);
  EXPECT_FALSE(RunCase(as_given + "ChevronAngleToHorizontal = -\n").succeeded);
}

TEST_F(RatingTest, DutiesAgreeWithTheSteamTables) {
  EXPECT_NEAR(RunCase(water_check)("TotalHeatExchanged"), 1256e3, 0.003 * 1256e3);
  // 0.5 kg/s from 138 C at 3 bar (2734.7 kJ/kg) to saturated water near 3 bar (561 kJ/kg).
  EXPECT_NEAR(RunCase(ExampleText("steam-condenser"))("TotalHeatExchanged"), 1087e3, 0.005 * 1087e3);
}

// The integration follows stream 1, and the wall temperatures lag behind it by up to their 1 % tolerance.
TEST_F(RatingTest, WithRealWaterExchangingTheStreamsStaysWithinTheWallIterationsTolerance) {
  Outcome given = RunCase(water_check);
  Outcome exchanged = RunCase(water_check + R"(
    FlowRate = 15 10
    InletTemperature = 293.15 353.15
    OutletTemperature = - 323.15
    InletPortPoint = 4 1
  )");
  ASSERT_TRUE(exchanged.succeeded);
  EXPECT_NEAR(exchanged("TotalHeatExchanged") / given("TotalHeatExchanged"), 1.0, 1e-9);
  EXPECT_NEAR(exchanged("AreaRatio") / given("AreaRatio"), 1.0, 0.01);
  EXPECT_NEAR(exchanged("HTCColdSide") / given("HTCHotSide"), 1.0, 0.01);
  EXPECT_NEAR(exchanged("DPTotal", 2) / given("DPTotal", 1), 1.0, 1e-4);
  EXPECT_NEAR(exchanged("arOutletTemperature", 1), given("arOutletTemperature", 2), 1e-6);
}

TEST_F(RatingTest, NoCaseLeavesATraceInTheNext) {
  const char* const names[] = {"water-check",  "water-simulation", "steam-condenser",
                               "water-boiler", "water-design",     "water-given-plate"};
  for (const char* name : names) {
    Outcome first = RunCase(ExampleText(name));
    for (const char* between : names) {
      RunCase(ExampleText(between));
      Outcome again = RunCase(ExampleText(name));
      EXPECT_EQ(TextOf(again.results), TextOf(first.results)) << name << " after " << between;
    }
  }
}

TEST_F(RatingTest, AnImpossibleCaseNeverSucceeds) {
  struct Case {
    const char* change;
    int message;
  };
  for (const Case& test : {
           Case{"InletPortPoint = 1 1\nOutletTemperature = 303.15 -", 866},  // A cross in co-current flow.
           Case{"NumberOfPasses = 1 2\nOutletTemperature = 298.15 -", 30},   // A cross in one of two passes.
           Case{"LiquidHTCMultiplier = 0 1", 30},
           Case{"PlateProgMode = 1\nLiquidHeatTrCoeff = 1e-305 1e-305", 30},  // The required area overflows.
           Case{"FlowRate = 100 150\nTotalNumberChannels = 3 3", 53},         // Loses more than its inlet pressure.
       }) {
    const Outcome run = RunCase(water_check + test.change);
    EXPECT_FALSE(run.succeeded) << test.change;
    EXPECT_THAT(run.messages, testing::Contains(test.message)) << test.change;
  }
}

// The surface tensions of the boiling water's liquid rows in the property listing, in dyne/cm, level by level.
std::vector<std::string> BoilingWaterTensions(const ScratchFolder& folder) {
  std::istringstream listing(folder.Read("FNAME.QVP"));
  std::vector<std::string> tensions;  // The last column of the liquid rows of stream 2.
  bool in_stream_2 = false;
  for (std::string line; std::getline(listing, line);) {
    if (line.find("*** STREAM") != std::string::npos) in_stream_2 = line.find("*** STREAM 2") != std::string::npos;
    if (!in_stream_2 || line.find("**LIQUID DATA") == std::string::npos) continue;
    std::getline(listing, line);
    std::getline(listing, line);
    for (int row = 0; row < 3 && std::getline(listing, line); ++row)
      tensions.push_back(line.substr(line.rfind(' ') + 1));
  }
  return tensions;
}

// Surface tension given at the 1.6 bar level of the boiling water only: that level keeps its values, and the 2 bar
// level boils as if it had been given the default of 20 dyne/cm.
TEST_F(RatingTest, OnlyALevelWithoutSurfaceTensionTakesTheDefault) {
  std::string boiler = ExampleText("water-boiler");
  const std::string::size_type given = boiler.find("LiquidSurfaceTension[2,1]");
  ASSERT_NE(given, std::string::npos);
  boiler.erase(given, boiler.find('\n', given) + 1 - given);
  const ScratchFolder folder;
  Outcome without = RunCase(boiler);
  ASSERT_TRUE(without.succeeded);

  EXPECT_THAT(BoilingWaterTensions(folder),
              testing::ElementsAre("20.000", "20.000", "20.000", "62.673", "58.912", "56.309"));

  Outcome defaulted = RunCase(boiler + "LiquidSurfaceTension[2,1] = 0.02 0.02 0.02\n");
  EXPECT_NEAR(without("HTCColdSide"), 18607.7, 0.05);
  EXPECT_EQ(without("HTCColdSide"), defaulted("HTCColdSide"));
  EXPECT_EQ(without("AreaRatio"), defaulted("AreaRatio"));
}

// A level that gives its surface tension at some points fills the others from them, linearly in temperature, and takes
// no default: at 373.15 K, between 62.673 at 353.15 K and 54.926 at 393.36 K, 62.673 - 7.747 x 20 / 40.21.
TEST_F(RatingTest, GapsInAGivenSurfaceTensionAreFilledFromItsOwnPoints) {
  const ScratchFolder folder;
  const Outcome run = RunCase(ExampleText("water-boiler") + "LiquidSurfaceTension[2,1] = 0.062673 - 0.054926 - - -\n");
  ASSERT_TRUE(run.succeeded);
  EXPECT_THAT(BoilingWaterTensions(folder),
              testing::ElementsAre("62.673", "58.820", "54.926", "62.673", "58.912", "56.309"));
  EXPECT_THAT(run.messages, testing::Not(testing::Contains(823)));  // No default announced.
}

}  // namespace
}  // namespace plate::testing_support
