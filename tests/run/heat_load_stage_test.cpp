/*
 * Drives CalculateHeatLoad on two streams and checks the duty, the values it fills in and the
 * messages it leaves. The fixture holds a solvable case; a test changes a few inputs, calls Run
 * and compares. The stage writes to the streams, control and message table it is given, so a test
 * that runs it again first restores what changed and empties the table. ClassifyFlowArrangement is
 * tested alone, from passes and port points.
 */
#include "run/stages/heat_load_stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "support/straight_curves.h"

namespace plate {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

// Marks an input that the stage must derive or do without.
constexpr double kNo = kNotGiven;

/// Starts as a counter-current check: 1 kg/s of liquid from 380 to 340 K against 2 kg/s from 300 K, 160 kW.
/// The parameter is the number of the hot stream, which must change nothing but labels.
class HeatLoadTest : public testing::TestWithParam<Int> {
 protected:
  // The 160 kW over 1 kg/s and 40 K imply 4000 J/kg K, the figure behind the loads expected in the
  // tests below.
  HeatLoadTest() {
    for (const Int s : {1, 2}) testing_support::SetLiquid(*tables, s);
    streams.arInletPressure.fill(testing_support::kCurvePressure);
    streams.arOutletPressure.fill(testing_support::kCurvePressure);
    streams.HeatBalanceMethod.fill(BalanceRevision::kOutletState);
    Set(hot, 1.0, 380.0, 340.0);
    Set(cold, 2.0, 300.0, kNo);
  }

  // Leaves given heat loads and qualities as they are; tests set those separately.
  void Set(Int s, double flow, double inlet, double outlet) {
    streams.arMassFlowRate(s) = flow;
    streams.arInletTemperature(s) = inlet;
    streams.arOutletTemperature(s) = outlet;
  }

  void MakeCoCurrent() {
    // Both streams now enter at one point and leave at the other, where the default has them
    // swapped.
    control.InletPortPoint = {1, 1};
    control.OutletPortPoint = {4, 4};
  }

  /// Runs the stage and gives its messages but for the two closing notes.
  std::vector<Int> Run(CalculationMode mode = CalculationMode::kChecking) {
    control.CalcMode = mode;
    duty = CalculateHeatLoad(*tables, mode, control, streams, {table, counts});
    // The two closing notes, one per stream, are expected even from cases that fail, so they are
    // checked here and left out of the result.
    EXPECT_EQ(CountMessages(table, message::kStreamBalanced), 2);
    std::vector<Int> codes;
    // Only the first count entries are in use.
    for (const MessageEntry& entry : Row(table.entries).First(table.count)) {
      if (entry.code != message::kStreamBalanced) codes.push_back(entry.code);
    }
    return codes;
  }

  // The tolerance applies to the duty alone. Each stream's enthalpy gain must then match the duty
  // found to 1e-3 W, negative for the hot stream, and so must its stored load.
  void ExpectBalancedAt(double expected, double tolerance = 1e-3) {
    EXPECT_NEAR(duty, expected, tolerance);
    for (const Int s : {hot, cold}) {
      const double gain = streams.arMassFlowRate(s) * (streams.arOutletEnthalpy(s) - streams.arInletEnthalpy(s));
      EXPECT_NEAR(gain, s == hot ? -duty : duty, 1e-3);
      EXPECT_NEAR(streams.arStreamHeatLoad(s), gain, 1e-3);
    }
  }

  // Keep hot ahead of cold: members are initialised in order of declaration, and cold is derived
  // from hot.
  const Int hot = GetParam();
  const Int cold = OtherStream(hot);
  const std::unique_ptr<PropertyPackageTables> tables = std::make_unique<PropertyPackageTables>();
  CaseControl control{.NumberOfPasses = {1, 1}, .InletPortPoint = {1, 4}, .OutletPortPoint = {4, 1}};
  StreamData streams;
  MessageTable table;
  ErrorWarningCounts counts;
  double duty = 0.0;
};

INSTANTIATE_TEST_SUITE_P(HotStream, HeatLoadTest, testing::Values(1, 2));

TEST_P(HeatLoadTest, MissingOutletFollows) {
  EXPECT_THAT(Run(), IsEmpty());
  ExpectBalancedAt(160e3);
  // 160 kW into 2 kg/s at 4000 J/kg K is a rise of 20 K.
  EXPECT_NEAR(streams.arOutletTemperature(cold), 320.0, 1e-9);
  EXPECT_THAT(control.PhaseChangeClass, testing::Each(PhaseClass::kLiquid));
}

TEST_P(HeatLoadTest, MissingFlowsFollowFromOneLoadOfEitherSign) {
  Set(hot, kNo, 380.0, 340.0);
  Set(cold, kNo, 300.0, 310.0);
  // Given as positive although the hot stream loses heat. 80 kW over 40 K needs 0.5 kg/s, and over
  // the cold stream's 10 K it needs 2 kg/s.
  streams.arStreamHeatLoad(hot) = 80e3;
  EXPECT_THAT(Run(), IsEmpty());
  ExpectBalancedAt(80e3);
  EXPECT_NEAR(streams.arMassFlowRate(hot), 0.5, 1e-12);
  EXPECT_NEAR(streams.arMassFlowRate(cold), 2.0, 1e-12);
}

TEST_P(HeatLoadTest, OverSpecifiedStreamIsRevisedAsAsked) {
  const StreamData given = streams;
  const struct {
    BalanceRevision revision;
    double duty, flow, outlet;
  } cases[] = {{BalanceRevision::kHeatLoad, 160e3, 1.0, 340.0},
               {BalanceRevision::kOutletState, 120e3, 1.0, 350.0},
               {BalanceRevision::kMassFlow, 120e3, 0.75, 340.0}};
  for (const auto& c : cases) {
    TruncateMessageTable(table, 0, counts);
    streams = given;
    streams.arStreamHeatLoad(hot) = 120e3;
    streams.HeatBalanceMethod(hot) = c.revision;
    Run();
    ExpectBalancedAt(c.duty);
    EXPECT_NEAR(streams.arMassFlowRate(hot), c.flow, 1e-12);
    EXPECT_NEAR(streams.arOutletTemperature(hot), c.outlet, 1e-9);
  }
}

TEST_P(HeatLoadTest, SmallImbalanceIsAWarning) {
  Set(hot, 1.0, 380.0, 355.0);
  Set(cold, 1.0, 300.0, 323.75);
  EXPECT_THAT(Run(), ElementsAre(864));
  // The loads are 4000 x 25 = 100 kW and 4000 x 23.75 = 95 kW. The stage goes on with their mean,
  // and each is 2.5 / 97.5 = 2.56 % away from it, the last figure.
  EXPECT_THAT(table.entries(1).parameters.reals, ElementsAre(DoubleNear(100e3, 1e-6), DoubleNear(95e3, 1e-6),
                                                             DoubleNear(97.5e3, 1e-6), DoubleNear(500.0 / 195, 1e-9)));
  EXPECT_NEAR(duty, 97.5e3, 1e-6);
}

TEST_P(HeatLoadTest, ImpossibleCasesAreReported) {
  const StreamData given = streams;
  const CaseControl counter_current = control;
  const struct {
    const char* name;
    std::array<double, 3> hot, cold;  // Flow, inlet and outlet temperature.
    Int cold_passes;
    bool co_current;
    std::vector<Int> messages;
  } cases[] = {
      {"loads of 100 and 80 kW", {1, 380, 355}, {1, 300, 320}, 1, false, {863}},
      {"hot outlet below the cold inlet", {1, 380, 305}, {2, 310, kNo}, 1, false, {865, 871}},
      {"cold outlet above the hot inlet", {1, 380, 340}, {0.4, 300, kNo}, 1, false, {865, 872}},
      {"outlets cross, counter-current", {1, 380, 320}, {2, 300, kNo}, 1, false, {22}},
      {"outlets cross, co-current", {1, 380, 320}, {2, 300, kNo}, 1, true, {866}},
      {"outlets cross, unequal passes", {1, 380, 320}, {2, 300, kNo}, 2, false, {867, 22}},
      {"no flows and no load", {kNo, 380, 340}, {kNo, 300, 320}, 1, false, {859, 859}},
      {"hot stream is heated", {1, 380, 390}, {2, 300, kNo}, 1, false, {859, 874}},
      {"cold stream is cooled", {1, 380, kNo}, {2, 310, 305}, 1, false, {859, 875}},
      {"equal ends are discarded", {1, 380, 340}, {2, 300, 300}, 1, false, {858, 851, 861}},
  };
  for (const auto& c : cases) {
    TruncateMessageTable(table, 0, counts);
    streams = given;
    // Restored as well, because passes and port points are changed per case and the stage writes
    // phase classes here.
    control = counter_current;
    control.NumberOfPasses(cold) = c.cold_passes;
    if (c.co_current) MakeCoCurrent();
    Set(hot, c.hot[0], c.hot[1], c.hot[2]);
    Set(cold, c.cold[0], c.cold[1], c.cold[2]);
    EXPECT_EQ(Run(), c.messages) << c.name;
  }
}

TEST_P(HeatLoadTest, UnknownLoadStaysNotGiven) {
  Set(hot, kNo, 380.0, 340.0);
  Run();
  EXPECT_FALSE(IsValueGiven(streams.arStreamHeatLoad(hot)));
}

TEST_P(HeatLoadTest, NanNeverBalances) {
  const StreamData given = streams;
  // NaN makes each ordering comparison false, so a check written as "report if greater" would let
  // it through.
  streams.arOutletTemperature(hot) = NAN;
  Run();
  EXPECT_GT(counts.errors, 0);

  // A cold load that is not a number fails each check that compares it: the balance, the duty limit, the outlet.
  TruncateMessageTable(table, 0, counts);
  streams = given;
  streams.arOutletTemperature(cold) = NAN;
  EXPECT_THAT(Run(), ElementsAre(863, 865, 872));
}

// Counter-current flow can exchange 320 kW, co-current flow 80 K / (1 / 4000 + 1 / 8000) = 213.3 kW.
TEST_P(HeatLoadTest, SimulationStartsWithinReachOfItsArrangement) {
  Set(hot, 1.0, 380.0, kNo);
  const StreamData given = streams;
  EXPECT_THAT(Run(CalculationMode::kSimulation), IsEmpty());
  // The simulation starts at 80 % of the 320 kW limit, or 256 kW.
  ExpectBalancedAt(0.8 * 320e3);

  TruncateMessageTable(table, 0, counts);
  streams = given;
  MakeCoCurrent();
  EXPECT_THAT(Run(CalculationMode::kSimulation), IsEmpty());
  // 95 % of 213.3 kW, or 202.7 kW. At the limit both outlets would meet at 326.7 K. The tolerance
  // is 320 kW halved twenty times, about 0.3 W.
  ExpectBalancedAt(0.95 * 640e3 / 3, 320e3 / (1 << 20));
}

TEST_P(HeatLoadTest, SimulationEqualisesAndLimitsGivenLoads) {
  Set(hot, 1.0, 380.0, kNo);
  const StreamData given = streams;
  streams.arStreamHeatLoad(hot) = 100e3;
  streams.arStreamHeatLoad(cold) = 80e3;
  EXPECT_THAT(Run(CalculationMode::kSimulation), ElementsAre(868));
  // The two loads are replaced by their harmonic mean, 88.9 kW, not by the plain mean of 90.
  ExpectBalancedAt(2 * 80e3 * 100e3 / 180e3);

  TruncateMessageTable(table, 0, counts);
  streams = given;
  streams.arStreamHeatLoad(cold) = 400e3;
  EXPECT_THAT(Run(CalculationMode::kSimulation), ElementsAre(869));
  // 400 kW is more than the streams can exchange, so the load is held to 99 % of the limit, 316.8
  // kW.
  ExpectBalancedAt(0.99 * 320e3);
}

TEST_P(HeatLoadTest, CondenserIsUnderstoodHoweverItIsGiven) {
  testing_support::SetBoilingFluid(*tables, hot);
  const StreamData given = streams;
  const struct {
    double outlet_temperature, inlet_quality, outlet_quality, duty;
    std::vector<Int> messages;
  } cases[] = {{400.0, kNo, kNo, 200e3, {856}}, {kNo, 1.0, 0.0, 200e3, {}}, {kNo, 0.9, kNo, 180e3, {862}}};
  for (const auto& c : cases) {
    TruncateMessageTable(table, 0, counts);
    streams = given;
    Set(hot, 0.1, 400.0, c.outlet_temperature);
    streams.arQualityIn(hot) = c.inlet_quality;
    streams.arQualityOut(hot) = c.outlet_quality;
    EXPECT_EQ(Run(), c.messages);
    ExpectBalancedAt(c.duty);
    EXPECT_EQ(control.PhaseChangeClass(hot), PhaseClass::kCondensing);
  }
}

TEST_P(HeatLoadTest, SevereInletsAreWarnedOf) {
  testing_support::SetBoilingFluid(*tables, hot);
  Set(hot, 1.0, 460.0, 450.0);
  // Only 0.1 Pa above 1.6 MPa, so it also pins where the pressure warning begins.
  streams.arInletPressure(cold) = 1.6000001e6;
  EXPECT_THAT(Run(), ElementsAre(27, 28));
  EXPECT_EQ(control.PhaseChangeClass(hot), PhaseClass::kVapour);
}

TEST(FlowArrangement, FollowsFromPassesAndPorts) {
  const auto classify = [](Array<Int, 2> passes, Array<Int, 2> inlets, Array<Int, 2> outlets) {
    return ClassifyFlowArrangement({.NumberOfPasses = passes, .InletPortPoint = inlets, .OutletPortPoint = outlets});
  };
  // One shared point is enough: stream 1 enters at 2, where stream 2 leaves, though the other two
  // points differ.
  EXPECT_EQ(classify({1, 1}, {2, 3}, {4, 2}), FlowArrangement::kCounterCurrent);
  EXPECT_EQ(classify({3, 3}, {1, 3}, {3, 1}), FlowArrangement::kCounterCurrent);
  EXPECT_EQ(classify({0, 0}, {0, 0}, {0, 0}), FlowArrangement::kCounterCurrent);
  EXPECT_EQ(classify({2, 2}, {2, 2}, {1, 1}), FlowArrangement::kCoCurrent);
  // Equal passes but no port point in common, so neither arrangement applies; in the next case the
  // passes differ.
  EXPECT_EQ(classify({1, 1}, {1, 2}, {4, 3}), FlowArrangement::kOther);
  EXPECT_EQ(classify({1, 2}, {1, 4}, {4, 3}), FlowArrangement::kOther);
}

}  // namespace
}  // namespace plate
