/*
 * Checks the temperature profiles along a pass, the splitting of sections into channel groups, and
 * the balancing of flow between parallel groups. A TestExchanger supplies the case, a stage of the
 * rating runs on it, and the outcome is read back from the engine blocks that the stage changes in
 * place. Expected values come from closed formulas or hand-worked splits. Routes and channel
 * counts have to be set before SetUpSections, and the sections have to exist before they are
 * subdivided.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "exchanger/rating/end_states.h"
#include "exchanger/rating/flow_distribution.h"
#include "exchanger/rating/section_integration.h"
#include "support/test_exchanger.h"

namespace plate {
namespace {

using testing::ElementsAreArray;
using namespace testing_support;

constexpr double kDuty = 5.0 * kPlainWater.specific_heat * 40.0;  // 360 to 320 K against 300 to 320 K.

// With equal specific heats, twice the flow on the cold side turns 40 K of cooling into 20 K of
// heating.
const SectionFlows kWholeFlows{1, 1, {5.0, 10.0}};

// The streams run in counterflow, so the difference is 360 - 320 = 40 K at the hot inlet and 320 -
// 300 = 20 K at the hot outlet. With a constant coefficient it decays exponentially with area:
// halfway along it is 40 * 0.5^0.5 = 28.3 K.
TEST(SectionIntegration, ProfilesFollowTheExponentialOfTheory) {
  for (const Int inlet : {1, 4}) {
    TestExchanger exchanger;
    exchanger.FillWithWater();
    exchanger.Route({1, inlet}, {1, 5 - inlet});
    exchanger.SetOverallCoefficient(1000.0);
    exchanger.Check(kDuty);

    const PassProfiles& profiles = exchanger.engine.profiles;
    for (Int point = 1; point <= kProfilePoints; ++point) {
      // arDist counts from a fixed end of the plate, so it is mirrored when the hot stream enters
      // at the other one.
      const double from_hot_inlet = inlet == 1 ? profiles.arDist(point, 1) : 1.0 - profiles.arDist(point, 1);
      const double difference = profiles.arTempHot(point, 1) - profiles.arTempCold(point, 1);
      EXPECT_NEAR(difference, 40.0 * std::pow(0.5, from_hot_inlet), 1e-3);
      EXPECT_NEAR(profiles.arHeatLoad(point, 1), kDuty * (360.0 - profiles.arTempHot(point, 1)) / 40.0, 1e-3);
      // Flux times wall resistance: 1000 * 40 * 1.3e-4 = 5.2 K across the wall at the hot inlet.
      EXPECT_NEAR(profiles.arTempWallHot(point, 1) - profiles.arTempWallCold(point, 1), 1000.0 * difference * 1.3e-4,
                  1e-9);
    }
    // The logarithmic mean, (40 - 20) / ln(40 / 20) = 28.85 K.
    EXPECT_NEAR(exchanger.passes.SectionMeanTempDiff(1), 20.0 / std::log(2.0), 1e-3);
    EXPECT_NEAR(exchanger.passes.SectionFilmCoeff(1, 2), exchanger.walls.arUserLiquidHTC(2), 1e-6);
    EXPECT_NEAR(exchanger.passes.SectionWallConductance(1), 1.0 / TestExchanger::kWallResistance, 1e-6);
    EXPECT_NEAR(profiles.arPlateVelLiqCold(7, 1), 10.0 / (1000.0 * 60 * 0.42 * 0.003), 1e-12);
    EXPECT_NEAR(profiles.EndReNoLiqHot(kBottomEnd, 1), 5.0 / (60 * 0.42) * 2.0 / 1.17 / 1e-3, 1e-9);
    EXPECT_EQ(profiles.arReNoVapHot(7, 1), 0.0);
  }
}

// Integrates the same pass again in simulation mode and expects the pressure drop that checking
// gave. The area ratio must lie well away from 1, or the two drops could agree without any
// scaling.
TEST(SectionIntegration, SimulationScalesTheFrictionToTheWholePlate) {
  TestExchanger exchanger;
  exchanger.FillWithWater();
  exchanger.Check(kDuty);
  const double over_the_plate = exchanger.passes.section_plate_dp(1, 2);
  const Integration result = IntegratePass(exchanger.rating, kWholeFlows, IntegrationMode::kSimulation);
  EXPECT_LT(result.area_ratio, 0.9);
  EXPECT_NEAR(exchanger.passes.section_plate_dp(1, 2), over_the_plate, 1e-9 * over_the_plate);
}

// Gives both streams the same state at one end, which leaves no temperature difference there. The
// integration must report the first or the last increment as crossed, yet stay sound and still
// deliver film coefficients.
TEST(SectionIntegration, AFluxOfExactlyZeroAtEitherEndIsACross) {
  for (const Int pinched_end : {kTopEnd, kBottomEnd}) {
    TestExchanger exchanger;
    exchanger.FillWithWater();
    exchanger.SetUpSections();
    for (const Int end : {kTopEnd, kBottomEnd}) {
      exchanger.passes.PassEndStates(end, 1, 1) =
          CompleteEndState(exchanger.rating, 1, 1e6, end == pinched_end ? 105000.0 : 210000.0);
      exchanger.passes.PassEndStates(end, 1, 2) = CompleteEndState(exchanger.rating, 2, 1e6, 105000.0);
    }
    const Integration result = IntegratePass(exchanger.rating, kWholeFlows, IntegrationMode::kChecking);
    EXPECT_EQ(result.crossed_increment, pinched_end == kTopEnd ? 1 : 25);
    EXPECT_EQ(result.area_ratio, kCrossAreaRatio);
    EXPECT_TRUE(result.sound);
    EXPECT_GT(exchanger.passes.SectionFilmCoeff(1, 1), 100.0);
  }
}

// Takes just the first count rows, so that rows beyond the sections in use don't enter a
// comparison.
std::vector<double> Column(const PerSectionAndStream& values, Int count, Int stream) {
  std::vector<double> column;
  for (Int k = 1; k <= count; ++k) column.push_back(values(k, stream));
  return column;
}

TEST(Subdivision, KeepsTheAreaTheFlowAndTheDuty) {
  const struct {
    Int passes_2, channels_1, channels_2, banked;
    std::vector<double> groups_1, groups_2;
  } kCases[] = {
      {1, 10, 9, 0, {3.5, 3, 3.5}, {3, 3, 3}},
      {1, 11, 10, 0, {2.5, 2, 2, 2, 2.5}, {2, 2, 2, 2, 2}},
      {1, 18, 17, 0, {4.5, 3, 3, 3, 4.5}, {4, 3, 3, 3, 4}},
      {1, 19, 19, 0, {4, 4, 3.5, 4, 3.5}, {3.5, 4, 3.5, 4, 4}},
      {1, 13, 14, 0, {3, 4, 3, 3}, {3.5, 4, 3, 3.5}},
      {1, 22, 10, 1, {5, 4, 4.5, 4, 4.5}, {1.5, 2, 2.5, 2, 2}},
      {2, 15, 14, 0, {4.5, 3, 3, 4.5}, {4, 3, 3, 4}},
      {2, 3, 2, 0, {1.5, 1.5}, {1, 1}},
  };
  for (const auto& split : kCases) {
    SCOPED_TRACE(testing::Message() << split.channels_1 << " and " << split.channels_2);
    TestExchanger exchanger;
    exchanger.Route({1, 1}, {split.passes_2, 4}, split.channels_1, split.channels_2);
    exchanger.control.DoubleBankingOption = split.banked;
    exchanger.SetUpSections();
    const PassResults& passes = exchanger.passes;
    // Summed before the subdivision, which overwrites the section areas with those of the groups.
    const double area = passes.SectionEffectiveArea(1) + passes.SectionEffectiveArea(2);
    // The duty is cumulative: with two sections the first ends at 0.7 and the second at 1. The
    // subdivision rewrites it in place, and its last group must still end at 1.
    PerSection duty{split.passes_2 == 1 ? 1.0 : 0.7, 1.0, 0.0, 0.0, 0.0};
    SubdivideSectionsForFlowDistribution(exchanger.rating, duty);

    const Int count = passes.SectionCount;
    EXPECT_THAT(Column(passes.SectionChannels, count, 1), ElementsAreArray(split.groups_1));
    EXPECT_THAT(Column(passes.SectionChannels, count, 2), ElementsAreArray(split.groups_2));
    double group_area = 0.0;
    StreamPair flow{};
    for (Int k = 1; k <= count; ++k) {
      group_area += passes.SectionEffectiveArea(k);
      for (Int s = 1; s <= 2; ++s) flow(s) += exchanger.engine.sections.SectionFlowFraction(k, s);
    }
    EXPECT_NEAR(group_area, area, 1e-12);
    EXPECT_NEAR(duty(count), 1.0, 1e-12);
    EXPECT_NEAR(flow(1), 1.0, 1e-12);
    // The whole stream runs through each of its passes in turn, so the fractions add up to 1 per
    // pass, or 2 for two passes.
    EXPECT_NEAR(flow(2), Real(split.passes_2), 1e-12);
  }
}

// The expected share is 4.5 of 15 channels, not of the 30 that were routed. In the second
// exchanger a pass with a single channel can't be divided, so the two sections stay as they are.
TEST(Subdivision, UsesTheCorrectedTotalAndFormsNoEmptyGroup) {
  TestExchanger corrected;
  corrected.Route({1, 1}, {2, 4}, 30, 14);
  corrected.SetUpSections();
  PerSection duty{0.5, 1.0, 0.0, 0.0, 0.0};
  SubdivideSectionsForFlowDistribution(corrected.rating, duty);
  EXPECT_DOUBLE_EQ(corrected.engine.sections.SectionFlowFraction(1, 1), 4.5 / 15.0);

  TestExchanger lopsided;
  lopsided.Route({1, 1}, {2, 4}, 8, 8);
  lopsided.control.ChannelsPerPass(1, 2) = 7;
  lopsided.control.ChannelsPerPass(2, 2) = 1;
  lopsided.SetUpSections();
  SubdivideSectionsForFlowDistribution(lopsided.rating, duty);
  EXPECT_EQ(lopsided.passes.SectionCount, 2);
}

// Stream 1 has one pass, so its four groups are parallel and 4000 against 1000 is out of balance.
// Stream 2 has two passes and is compared within each: 100 against 100.5 is close enough, and 900
// against 900 is equal, so even the uneven 0.4 and 0.6 stay.
TEST(Balancing, MovesAtMostFivePercentAndLeavesBalancedPassesAlone) {
  TestExchanger exchanger;
  exchanger.Route({1, 1}, {2, 4});
  exchanger.passes.SectionCount = 4;
  exchanger.passes.section_plate_dp = {{4000.0, 100.0}, {1000.0, 100.5}, {1000.0, 900.0}, {1000.0, 900.0}, {0.0, 0.0}};
  PerSectionAndStream fractions = {{0.25, 0.5}, {0.25, 0.5}, {0.25, 0.4}, {0.25, 0.6}, {0.0, 0.0}};
  EXPECT_EQ(BalanceParallelFlowSplit(exchanger.control, exchanger.passes, {}, fractions),
            (UnbalancedStreams{true, false}));
  // The group with the high drop is cut to 0.95 of its share, the others are raised to 1.05, and
  // the sum is brought back to 1: 0.95 / 4.1 = 0.232.
  EXPECT_NEAR(fractions(1, 1), 0.95 / (0.95 + 3 * 1.05), 1e-12);
  EXPECT_THAT(Column(fractions, 4, 2), ElementsAreArray({0.5, 0.5, 0.4, 0.6}));
}

}  // namespace
}  // namespace plate
