/*
 * Runs designs from example cases that are altered by appending input lines, and judges them by
 * result values, message numbers and, in one test, the written report. Many tests run the same
 * duty with both design methods, by rating and by estimate. A run lists its stored designs in
 * arrays, and OptItemNum selects the one whose details are reported, so tests first run a case to
 * get the list and then run it again for single entries. CheckOf turns a reported design into
 * input for a checking run, which gives an independent figure to compare with.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "support/host_case.h"
#include "support/scratch_folder.h"

namespace plate::testing_support {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

constexpr double kAllowedDp = 80000.0;  // Of both streams of both water examples.
constexpr const char* kByRating = "DesignCalcMethod = 1\n";
constexpr const char* kByEstimate = "DesignCalcMethod = 2\n";

// GoogleTest builds the fixture anew for each test, so no test sees the reports of another or a
// changed example.
class DesignTest : public testing::Test {
 protected:
  ScratchFolder reports;
  const std::string free_plate = ExampleText("water-design");
  const std::string given_plate = ExampleText("water-given-plate");
};

/// The entry after the last design is empty.
int StoredDesigns(Outcome& run) {
  int count = 0;
  while (run("arDesignDisplayNumber", count + 1) == count + 1) ++count;
  return count;
}

/// The lines that make a case check the exchanger that a design run has reported.
std::string CheckOf(Outcome& design) {
  // These lines go after the text of the example, so a later line has to win over an earlier one
  // with the same key.
  std::string lines = "PlateProgMode = 2\nFlowDistributionCalcs = -1\n";
  for (const char* key : {"HorizontalPortCentreDistance", "VerticalPortCentreDistance", "PlateThickness",
                          "CompressedPlatePitch", "PortDiameter", "PlateWidth", "ExchangerNumber"}) {
    lines += CaseLine(key, {design(key)});
  }
  for (const char* key : {"TotalNumberChannels", "NumberOfPasses", "InletPortPoint", "OutletPortPoint"}) {
    lines += CaseLine(key, {design(key, 1), design(key, 2)});
  }
  // Plate area and chevron angle are read under one name in the results and given under another in
  // the input.
  return lines + CaseLine("AreaOfPlateS", {design("AreaOfPlate")}) +
         CaseLine("ChevronAngleToHorizontal", {design("ChevronAngle")});
}

void ExpectFiniteResults(Outcome& run) {
  for (const host::Key& key : run.results.keys()) {
    for (int element = 1; element <= run.results.Size(key.name); ++element) {
      // An empty element counts as zero and passes; only infinities and NaN are reported.
      EXPECT_TRUE(std::isfinite(run.results.Number(key.name, element).value_or(0.0))) << key.name;
    }
  }
}

TEST_F(DesignTest, TheChosenDesignHasEnoughAreaAndKeepsBothPressureDrops) {
  for (const std::string& example : {free_plate, given_plate}) {
    for (const char* method : {kByRating, kByEstimate}) {
      SCOPED_TRACE(example.substr(0, 40) + method);
      Outcome run = RunCase(example + method);
      ASSERT_TRUE(run.succeeded) << testing::PrintToString(run.messages);
      ExpectFiniteResults(run);
      EXPECT_GE(run("AreaRatio"), 1.0);
      // The upper bound catches a search that settles for a needlessly large exchanger: at most a
      // tenth of the area may be spare.
      EXPECT_LE(run("AreaRatio"), 1.1);
      for (int s = 1; s <= 2; ++s) EXPECT_LE(run("DPTotal", s), kAllowedDp);
      // 80 to 50 C against 20 to 40 C has a log mean of 34.76 K.
      EXPECT_THAT(reports.Read("FNAME.QVL"), HasSubstr("34.8 (1.000)"));
    }
  }
}

TEST_F(DesignTest, CheckingTheChosenDesignGivesItsFigures) {
  for (const std::string& example : {free_plate, given_plate}) {
    for (const char* method : {kByRating, kByEstimate}) {
      SCOPED_TRACE(example.substr(0, 40) + method);
      Outcome design = RunCase(example + method);
      Outcome check = RunCase(example + CheckOf(design));
      ASSERT_TRUE(check.succeeded) << testing::PrintToString(check.messages);
      // Comparing the pointers is enough, since the loop takes its values from these same two
      // constants. A design by estimate may differ more from the check, 3 % instead of 1 %.
      const double tolerance = method == kByRating ? 0.01 : 0.03;
      EXPECT_NEAR(design("AreaRatio") / check("AreaRatio"), 1.0, tolerance);
      for (int s = 1; s <= 2; ++s) EXPECT_NEAR(design("DPTotal", s) / check("DPTotal", s), 1.0, tolerance);
    }
  }
}

TEST_F(DesignTest, EveryStoredDesignIsSummarisedWithItsOwnPlate) {
  for (const char* method : {kByRating, kByEstimate}) {
    // The tighter allowance makes the search go through several port sizes.
    const std::string text = free_plate + method + "IncludeNozzDPCalc = 1\nAllowablePressureDrop = 80000 20000\n";
    Outcome all = RunCase(text);
    // With fewer designs the loop would hardly show that each is reported with its own plate and
    // not with that of the chosen one.
    ASSERT_GE(StoredDesigns(all), 3);
    for (int d = 1; d <= StoredDesigns(all); ++d) {
      SCOPED_TRACE(method + std::to_string(d));
      Outcome run = RunCase(text + CaseLine("OptItemNum", {static_cast<double>(d)}));
      ASSERT_TRUE(run.succeeded);
      EXPECT_DOUBLE_EQ(run("EffSurfTotal"), all("arTotalArea", d));
      // The effective length of this design's plate, from its own area and width.
      const double length = all("arPlateArea", d) / run("PlateWidth");
      for (int s = 1; s <= 2; ++s) {
        const double plate_dp = run(s == 1 ? "arPlateDPHot" : "arPlateDPCold", d);
        // Force balance on a channel: the pressure drop times the gap is carried by the shear on
        // two walls, so the drop is 2 x stress x length / gap for each pass. A gap or length left
        // over from another design would break the equality.
        EXPECT_NEAR(run("arWallStress", s) * 2.0 * length * run("NumberOfPasses", s) / run("PlateGap"), plate_dp,
                    1e-9 * plate_dp);
        // Plates, ports and both nozzles must add up to the total, with nothing left out or
        // counted twice.
        EXPECT_NEAR(plate_dp + run("DPPortTotal", s) + run("DpNozzInlet", s) + run("DpNozzOutlet", s),
                    run("DPTotal", s), 1e-6);
      }
      // The nozzles have to follow the port size of the selected design.
      for (int nozzle = 1; nozzle <= 4; ++nozzle) EXPECT_EQ(run("arNozID", nozzle), all("arPortDiam", d));
    }
  }
}

TEST_F(DesignTest, ANumberThatIsNoStoredDesignGivesTheBest) {
  const double best = RunCase(free_plate)("EffSurfTotal");
  // Below the list, beyond its end, and too large for a 32-bit integer.
  for (const double number : {-3.0, 12.0, 15.0, 1e12}) {
    EXPECT_EQ(RunCase(free_plate + CaseLine("OptItemNum", {number}))("EffSurfTotal"), best) << number;
  }
}

TEST_F(DesignTest, TheEstimateAddsTheFoulingMarginToTheArea) {
  Outcome run = RunCase(given_plate + "FoulingResistance = 0 0\nPercentFoulingMargin = 40\n");
  EXPECT_GE(run("arAreaRatio2", 3), 1.0);
  // A margin of 40 % multiplies the ratio by 1.4, so a design that just suffices without the
  // margin shows 1.4 here. The fouling resistances are zero so that the margin is the only
  // allowance.
  EXPECT_NEAR(run("AreaRatio"), 1.4 * run("arAreaRatio2", 3), 1e-9);
}

TEST_F(DesignTest, CondensingAndBoilingDutiesAreDesigned) {
  for (const char* name : {"steam-condenser", "water-boiler"}) {
    for (const char* mode : {"PlateProgMode = 1\n", "PlateProgMode = 4\n"}) {
      for (const char* method : {kByRating, kByEstimate}) {
        SCOPED_TRACE(std::string(name) + mode + method);
        Outcome run = RunCase(ExampleText(name) + mode + method);
        ASSERT_TRUE(run.succeeded);
        ExpectFiniteResults(run);
        EXPECT_GE(run("AreaRatio"), 1.0);
        // The examples have different limits, so the limit is read from the results instead of
        // being a constant.
        for (int s = 1; s <= 2; ++s) EXPECT_LE(run("DPTotal", s), run("arMaxDP", s));
      }
    }
  }
}

TEST_F(DesignTest, SteamCondensesDownwardsAgainstAnyPassesOfStreamOne) {
  // The condenser with its streams exchanged, and a water flow so small that it takes several passes.
  std::string heater = ExampleText("steam-condenser");
  // Exchanges the stream numbers: the digit after each bracket turns from 1 into 2, and anything
  // else there into 1. The increment steps past the bracket just handled, without which the search
  // would find it again forever.
  for (std::size_t at = 0; (at = heater.find('[', at)) != std::string::npos; ++at) {
    heater[at + 1] = heater[at + 1] == '1' ? '2' : '1';
  }
  heater += R"(
    PlateProgMode = 1
    NumberOfCurves = 1 2
    FlowRate = 2 0.5
    InletTemperature = 343.15 411.15
    OutletTemperature = 390 -
    InletMassQuality = - 1
    OutletMassQuality = -
    InletPressure = 4e5 3e5
    AllowablePressureDrop = 1.5e5 3e4
    FoulingResistance = 2e-4 0
  )";
  Outcome all = RunCase(heater);
  // Records whether the list held the case that matters, an even number of passes of stream 1,
  // where its outlet lies at the same end as its inlet.
  bool saw_even_passes = false;
  for (int number = 1; number <= StoredDesigns(all); ++number) {
    Outcome design = RunCase(heater + CaseLine("OptItemNum", {1.0 * number}));
    saw_even_passes = saw_even_passes || std::fmod(design("NumberOfPasses", 1), 2.0) == 0.0;
    Outcome check = RunCase(heater + CheckOf(design));
    // The steam must enter at port 1 whatever the passes of the other stream.
    EXPECT_EQ(design("InletPortPoint", 2), 1.0) << number;
    EXPECT_NEAR(check("AreaRatio") / design("AreaRatio"), 1.0, 0.25) << number;
  }
  // Without this, the loop would also pass on an empty list or one with odd passes only.
  EXPECT_TRUE(saw_even_passes);
}

TEST_F(DesignTest, ADutyThatNeedsMoreThan99ExchangersFails) {
  constexpr int kTooManyExchangers = 16;
  // Two ways to need too many exchangers: a very large flow, and a moderate one whose allowed
  // pressure drop is only 200 Pa.
  const char* const for_velocity = "FlowRate = 9000 90000\n";
  const char* const for_port_loss = "FlowRate = 9000 9000\nAllowablePressureDrop = 200 200\n";
  for (const std::string& example : {free_plate, given_plate}) {
    for (const char* method : {kByRating, kByEstimate}) {
      for (const char* duty : {for_velocity, for_port_loss}) {
        SCOPED_TRACE(example.substr(0, 40) + method + duty);
        Outcome run = RunCase(example + method + duty);
        // The failure has to show in the outcome as well as in the messages, and no design may be
        // left in the results.
        EXPECT_TRUE(run.reported_failure && !run.succeeded);
        EXPECT_THAT(run.messages, Contains(kTooManyExchangers));
        EXPECT_EQ(run("NumberOfDesigns"), 0.0);
      }
    }
  }
}

TEST_F(DesignTest, AFilmCoefficientOfZeroIsAnErrorAndNoDesign) {
  constexpr int kNotConverged = 30;
  for (const char* method : {kByRating, kByEstimate}) {
    // With no heat transfer in the film of stream 1, no finite area can meet the duty.
    Outcome run = RunCase(free_plate + method + "LiquidHTCMultiplier = 0 1\n");
    EXPECT_TRUE(run.reported_failure && !run.succeeded);
    EXPECT_THAT(run.messages, Contains(kNotConverged));
  }
}

TEST_F(DesignTest, ADesignThatLosesMoreThanItsInletPressureFails) {
  constexpr int kDropAboveInletPressure = 53;
  for (const char* method : {kByRating, kByEstimate}) {
    // All exchangers share the nozzles, in which 600 kg/s lose 9 bar.
    Outcome run = RunCase(given_plate + method + "IncludeNozzDPCalc = 1\nFlowRate = 300 600\n");
    EXPECT_TRUE(run.reported_failure && !run.succeeded);
    EXPECT_THAT(run.messages, Contains(kDropAboveInletPressure));
  }
}

TEST_F(DesignTest, TheBestOfDesignsThatAllFallShortSaysWhatItLacks) {
  constexpr int kDropAboveAllowed = 55;
  constexpr int kAreaTooSmall = 57;
  for (const char* method : {kByRating, kByEstimate}) {
    SCOPED_TRACE(method);
    Outcome tight = RunCase(given_plate + method + "FlowRate = 900 900\nAllowablePressureDrop = 1000 1000\n");
    // Makes sure that the reported design really exceeds the limit before its message is looked
    // for.
    ASSERT_GT(tight("DPTotal", 1), 1000.0);
    EXPECT_THAT(tight.messages, Contains(kDropAboveAllowed));
    // The unaltered case is the counter-check: neither message may appear when a design suffices.
    EXPECT_THAT(RunCase(given_plate + method).messages, Each(Not(AnyOf(kDropAboveAllowed, kAreaTooSmall))));
  }
  // The hot outlet of 293.2 K is only 0.05 K above the cold inlet of 20 C, so the area needed is
  // far beyond that of the usual case.
  Outcome close_approach = RunCase(given_plate + "OutletTemperature = 293.2 -\nFoulingResistance = 0.0002 0.0002\n");
  ASSERT_LT(close_approach("AreaRatio"), 1.0);
  EXPECT_THAT(close_approach.messages, Contains(kAreaTooSmall));
}

TEST_F(DesignTest, ManySmallDesignsThatFallShortDoNotCrowdOutTheOneThatSuffices) {
  Outcome run = RunCase(free_plate +
                        "FlowRate = 0.9 2.5\nOutletTemperature = 293.27 -\nAllowablePressureDrop = 5300 120000\n"
                        "FoulingResistance = 0.0007 5e-5\n");
  // Twelve entries ensure that the sufficient design had many others to compete with; a short list
  // would prove nothing.
  ASSERT_EQ(StoredDesigns(run), 12);
  EXPECT_GE(run("AreaRatio"), 1.0);
  EXPECT_LE(run("DPTotal", 1), 5300.0);
}

TEST_F(DesignTest, NozzlesThatTakeTheWholeAllowanceCallForALargerPort) {
  // The ports of 75 mm are within their share of 8 kPa, but nozzles of that size lose 9 kPa.
  Outcome run = RunCase(free_plate +
                        "IncludeNozzDPCalc = 1\nAllowablePressureDrop = 80000 8000\n"
                        "PressureDropInPorts = - 90\n");
  ASSERT_TRUE(run.succeeded);
  // Looks at each stored design, not only the chosen one, since the small port has to be given up
  // in the search itself.
  for (int d = 1; d <= StoredDesigns(run); ++d) EXPECT_GT(run("arPortDiam", d), 0.075);
  EXPECT_LE(run("DPTotal", 2), 8000.0);
}

TEST_F(DesignTest, AnAddedExchangerTakesItsShareOfThePortFlow) {
  Outcome run = RunCase(given_plate + "FoulingResistance = 0.004 0.004\nAllowablePressureDrop = 2000 2000\n");
  ASSERT_TRUE(run.succeeded);
  const int last = StoredDesigns(run);
  // Both ends of the list must differ in the number of exchangers, or the comparison below would
  // hold trivially.
  ASSERT_GT(run("arNumberExchangers", last), run("arNumberExchangers", 1));
  // Scales a port loss back to one exchanger taking the whole flow. Loss goes with the square of
  // the flow, so two exchangers have a quarter of it each and the factor 4 restores it. The
  // divisor takes out the effect of passes and channels, which also differ between designs.
  const auto loss_at_whole_flow = [&](int d) {
    return run("arPortDpHot", d) * std::pow(run("arNumberExchangers", d), 2) /
           (run("arNumberPassHot", d) * (1.0 + 0.01 * run("arNumberChannelHot", d)));
  };
  EXPECT_NEAR(loss_at_whole_flow(last) / loss_at_whole_flow(1), 1.0, 1e-9);
}

TEST_F(DesignTest, ADesignThatCannotBeRatedIsReportedWithItsOwnFigures) {
  constexpr int kArrangementImpossible = 17;
  // Equal flows with pressure drop to spare lead to three passes against two, which the rating rejects.
  const std::string text =
      free_plate + kByRating + "FlowRate = 3 3\nOutletTemperature = 318.15 -\nAllowablePressureDrop = 300000 300000\n";
  // The list is needed first, because the place of the three-against-two design in it is not
  // fixed. The search runs from the end and stops at 0 if there is none.
  Outcome all = RunCase(text);
  int d = StoredDesigns(all);
  while (d > 0 && !(all("arNumberPassHot", d) == 3 && all("arNumberPassCold", d) == 2)) --d;
  ASSERT_GT(d, 0);

  Outcome run = RunCase(text + CaseLine("OptItemNum", {static_cast<double>(d)}));
  ASSERT_TRUE(run.succeeded);
  // The run succeeds and yet carries the message: the design is reported, though its arrangement
  // cannot be rated.
  EXPECT_THAT(run.messages, Contains(kArrangementImpossible));
  ExpectFiniteResults(run);
  // With no rating to supply them, the figures have to agree with those stored in the list.
  EXPECT_NEAR(run("AreaRatio"), all("arAreaRatio", d), 1e-9);
  EXPECT_DOUBLE_EQ(run("DPTotal", 1), all("arTotalDPHot", d));
  // The plate loss is shared equally by the three passes, so the third shows one third of it.
  EXPECT_NEAR(run("DPPassPlateHot", 3), all("arPlateDPHot", d) / 3.0, 1e-6);
  EXPECT_NEAR(run("arOutletTemperature", 1), 318.15, 1e-6);
  EXPECT_EQ(run.results.Size("arTempHot"), 0);
  // The chosen design does have a temperature profile, which shows that the empty one above comes
  // from the missing rating.
  EXPECT_GT(all.results.Size("arTempHot"), 0);
}

}  // namespace
}  // namespace plate::testing_support
