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

// The property listing's liquid viscosities of stream 1, in cP, point by point.
std::vector<std::string> HotLiquidViscosities(const ScratchFolder& folder) {
  std::istringstream listing(folder.Read("FNAME.QVP"));
  std::vector<std::string> viscosities;
  for (std::string line; std::getline(listing, line);) {
    if (line.find("**LIQUID DATA") == std::string::npos) continue;
    std::getline(listing, line);
    std::getline(listing, line);
    while (std::getline(listing, line) && line.find("**") == std::string::npos) {
      std::istringstream columns(line);
      std::string column;
      for (int i = 0; i < 4; ++i) columns >> column;
      viscosities.push_back(column);
    }
    break;
  }
  return viscosities;
}

// A power-law liquid whose flow index lies within 0.001 of 1 is Newtonian and keeps the viscosity it was given, also
// when its first point is second liquid alone, so that the apparent viscosity is sought at every liquid point: 1 cP
// stays 1 cP, where the consistency of 2 Pa s would take its place. The liquid then flows as the Newtonian liquid it
// is, with the Reynolds number G D / mu: 10 kg/s over 15 channels of 0.42 m by 3 mm, D = 2 x 3 mm / 1.17.
TEST_F(RatingTest, APowerLawLiquidOfFlowIndexOneKeepsTheViscosityItWasGiven) {
  std::istringstream example(water_check);
  std::string hot_water_replaced;
  for (std::string line; std::getline(example, line);) {
    if (line.find("[1,1]") == std::string::npos) hot_water_replaced += line + '\n';
  }
  const std::string liquid = hot_water_replaced + R"(
    Temperature[1,1] = 300 330 370
    LiquidDensity[1,1] = 1000 1000 1000
    LiquidSpecificHeat[1,1] = 4000 4000 4000
    LiquidViscosity[1,1] = 0.001 0.001 0.001
    LiquidThermalConductivity[1,1] = 0.6 0.6 0.6
    LiquidSurfaceTension[1,1] = 0.07 0.07 0.07
    Liquid2MassFraction[1,1] = 1 0 0
    Liquid2Density[1,1] = 1000 1000 1000
    Liquid2SpecificHeat[1,1] = 4000 4000 4000
    Liquid2Viscosity[1,1] = 0.001 0.001 0.001
    Liquid2ThermalConductivity[1,1] = 0.6 0.6 0.6
  )";
  const double reynolds = 10.0 / (15.0 * 0.42 * 0.003) * (2.0 * 0.003 / 1.17) / 0.001;
  const ScratchFolder newtonian_folder;
  Outcome newtonian = RunCase(liquid);
  ASSERT_TRUE(newtonian.succeeded);
  EXPECT_NEAR(newtonian("arReNoLiqHot", 1) / reynolds, 1.0, 1e-12);

  for (const double index : {1.0, 1.0005}) {
    SCOPED_TRACE(index);
    const ScratchFolder folder;
    Outcome power_law = RunCase(liquid + "NonNewtonianFlowKValue[1,1] = 2 2 2\n" +
                                CaseLine("NonNewtonianFlownValue[1,1]", {index, index, index}));
    ASSERT_TRUE(power_law.succeeded);
    EXPECT_THAT(HotLiquidViscosities(folder), testing::ElementsAre("1.0000", "1.0000", "1.0000"));
    for (const int point : {1, 13, 26}) EXPECT_EQ(power_law("arReNoLiqHot", point), newtonian("arReNoLiqHot", point));
  }
  Outcome exactly_one = RunCase(liquid + "NonNewtonianFlowKValue[1,1] = 2 2 2\nNonNewtonianFlownValue[1,1] = 1 1 1\n");
  EXPECT_EQ(exactly_one("AreaRatio"), newtonian("AreaRatio"));
  EXPECT_EQ(exactly_one("DPPlateTotal", 1), newtonian("DPPlateTotal", 1));
}

}  // namespace
}  // namespace plate::testing_support
