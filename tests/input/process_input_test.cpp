/*
 * Checks how the process lines of two streams become flows, compositions, pressures, heat loads
 * and property ranges, and which gaps count as errors. Each case changes a few values of an
 * otherwise valid input, runs the reader and looks at the stream data, the messages, or the
 * defaults written back into the input items. Stream numbers come from the input areas themselves,
 * so an area and the stream it describes need not have the same number. The last test feeds random
 * odd values and asks only that nothing is thrown.
 */
#include <cmath>
#include <limits>
#include <random>
#include <utility>

#include "input_stage.h"

namespace plate {
namespace {

using ProcessInput = InputStageTest;
constexpr double no = kNotGiven;

TEST_F(ProcessInput, EachAreaNamesItsStream) {
  std::swap(input.proc(1), input.proc(2));
  SetLine(203, 1, {2, 3, 5});
  SetLine(206, 1, {no, no, 500, no, 1.2});
  Read();
  EXPECT_EQ(engine->messages.count, 0);
  EXPECT_EQ(streams.arMassFlowRate, (StreamPair{10, 15}));
  EXPECT_DOUBLE_EQ(streams.arComposition(2, 2), 0.3);
  EXPECT_EQ(streams.arComposition(1, 2), 0.0);
  EXPECT_DOUBLE_EQ(streams.arPortDPFraction(1), 0.4);
  EXPECT_EQ(Item(208, 1, 1).value, 293.15);
  const SideMultipliers& sides = engine->side_multipliers;
  EXPECT_EQ(sides.HTCMultiplierCS, YesNo::kYes);
  EXPECT_EQ(sides.HTCSpecifiedCS, YesNo::kYes);
  EXPECT_EQ(sides.PDMultiplierCS, YesNo::kNo);
  EXPECT_EQ(sides.HTCMultiplierHS, YesNo::kNo);
}

// The shares add up to 1, so the sum gives no cause for a message and the negative item alone is
// reported.
TEST_F(ProcessInput, AComponentsShareMayBeZeroButNotNegative) {
  SetLine(203, 1, {0.0, -0.2, 1.2});
  Read();
  EXPECT_EQ(Errors(), (Reports{{2, 203, 2, 1}}));
}

TEST(RequiredProcessData, IsWhatTheBalanceCannotSupply) {
  const auto errors = [](auto change) {
    InputStage stage;
    change(stage);
    stage.Read();
    return stage.Errors();
  };
  EXPECT_EQ(errors([](InputStage& s) { s.Set(204, 2, no); }), (Reports{{3, 204, 2, 1}, {3, 204, 2, 2}}));
  EXPECT_EQ(errors([](InputStage& s) { s.Set(204, 2, no), s.Set(205, 1, 1e6); }), Reports{});
  EXPECT_EQ(errors([](InputStage& s) { s.Set(204, 2, no), s.Set(202, 4, 0.0); }), Reports{});
  EXPECT_EQ(errors([](InputStage& s) { s.Set(204, 2, no), s.SetMode(CalculationMode::kSimulation); }), Reports{});
  EXPECT_EQ(errors([](InputStage& s) { s.Set(202, 2, no), s.Item(204, 2, 2).value = 310; }), Reports{});
  EXPECT_EQ(errors([](InputStage& s) { s.SetLine(204, 2, {no, 310}); }), Reports{});
  EXPECT_EQ(errors([](InputStage& s) { s.SetLine(204, 2, {no}), s.SetLine(202, 2, {0.5, 0.9}, 3); }), Reports{});
  EXPECT_EQ(errors([](InputStage& s) {
              s.SetLine(204, 2, {no}), s.SetLine(202, 2, {1.0, 0.9}, 3);
            }),
            (Reports{{3, 204, 1, 2}}));
}

// With neither drop given, a tenth of the inlet pressure is taken: 1e6 gives 1e5 and an outlet of
// 9e5. One given drop serves as the other. With both given, the outlet follows the estimate: 1e6 -
// 2e5 = 8e5, although 3e5 is allowed. Without an inlet pressure there is no outlet pressure, even
// when a drop is known.
TEST(PressureDrops, DefaultToEachOther) {
  const struct {
    double inlet, allowed, estimated;
    double expected_allowed, expected_estimate, expected_outlet;
    Int message;
  } cases[] = {
      {1e6, no, no, 1e5, 1e5, 9e5, 0},  {1e6, no, 2e5, 2e5, 2e5, 8e5, 0},       {1e6, 3e5, 2e5, 3e5, 2e5, 8e5, 0},
      {1e6, 5e5, no, 5e5, 5e5, 5e5, 1}, {1e6, 995e3, no, 995e3, 995e3, 5e3, 2}, {no, 5e4, no, 5e4, 5e4, no, 3},
      {no, no, no, no, no, no, 3}};
  for (const auto& expected : cases) {
    InputStage stage;
    stage.SetLine(204, 1, {expected.inlet, expected.allowed}, 3);
    stage.Set(207, 6, expected.estimated);
    stage.Read();
    EXPECT_DOUBLE_EQ(stage.streams.arMaxDP(1), expected.expected_allowed);
    EXPECT_DOUBLE_EQ(stage.streams.arEstimatedDP(1), expected.expected_estimate);
    // This also compares outlets that are not given, which works because the marker for that is an
    // ordinary number; a NaN would not equal itself.
    EXPECT_DOUBLE_EQ(stage.streams.arOutletPressure(1), expected.expected_outlet);
    EXPECT_EQ(stage.engine->messages.entries(1).code, expected.message);
  }
}

// A load of 1e6 is copied to stream 2, but 1e5 is not, and the check result of stream 2 must then
// still say missing.
TEST(HeatLoadInput, PassesToTheSecondStreamUnlessUnusual) {
  for (const auto& [load, taken] : {std::pair{1e6, 1e6}, std::pair{1e5, no}}) {
    InputStage stage;
    stage.SetLine(205, 1, {load, 1});
    stage.Read();
    EXPECT_EQ(stage.streams.arStreamHeatLoad(2), taken);
    EXPECT_EQ(stage.engine->stream_specs(2).heat_load != CheckResult::kMissing, IsValueGiven(taken));
    EXPECT_EQ(stage.streams.HeatBalanceMethod(1), BalanceRevision::kMassFlow);
    EXPECT_EQ(stage.streams.HeatBalanceMethod(2), BalanceRevision::kHeatLoad);
  }
}

// The temperatures normally span inlet to outlet, 350 to 400. A span of 2 degrees is widened by
// one at each end, 299 to 303. In simulation mode the given outlet does not set the lower limit,
// which becomes 293.15. An application of 2 cuts 16 points to 11 and adds a warning.
TEST(PropertyTemperatures, CoverTheProcess) {
  const struct {
    CalculationMode mode;
    double inlet, outlet, application;
    double lower, upper, points;
  } cases[] = {{CalculationMode::kChecking, 400, 350, 0, 350, 400, 16},
               {CalculationMode::kSimulation, 400, 350, 0, 293.15, 400, 22},
               {CalculationMode::kChecking, 302, 300, 0, 299, 303, 5},
               {CalculationMode::kChecking, 400, 350, 2, 350, 400, 11}};
  for (const auto& expected : cases) {
    InputStage stage;
    stage.SetMode(expected.mode);
    stage.SetLine(204, 1, {expected.inlet, expected.outlet});
    stage.Set(213, 1, expected.application);
    stage.Read();
    EXPECT_EQ(stage.Item(208, 1).value, expected.lower);
    EXPECT_EQ(stage.Item(208, 2).value, expected.upper);
    EXPECT_EQ(stage.Item(218, 3).value, expected.points);
    EXPECT_EQ(stage.Warnings(), (expected.application == 2 ? Reports{{128, 1}} : Reports{}));
  }
}

// An inlet of 1e6 less a drop of 7e5 leaves 3e5, a ratio of 0.3 spread over four equal steps in
// the logarithm. Stream 2 gives two rising pressures, so its levels 3 to 5 climb from the low end:
// 3e5, about 4.05e5, about 5.48e5.
TEST_F(ProcessInput, PressureLevelsRunGeometricallyInTheUsersDirection) {
  for (const Int s : {1, 2}) SetLine(204, s, {1e6, 7e5}, 3);
  SetLine(216, 2, {3e5, 4e5});
  Read();
  EXPECT_EQ(Item(218, 2).value, 5);
  for (Int level = 1; level <= 5; ++level) {
    EXPECT_NEAR(Item(216, level).value, 1e6 * std::pow(0.3, Real(level - 1) / 4), 1e-3);
  }
  for (Int level = 3; level <= 5; ++level) {
    EXPECT_NEAR(Item(216, level, 2).value, 3e5 * std::pow(0.3, -Real(level - 3) / 4), 1e-3);
  }
}

// The area that names no stream causes one error and is then left alone, while the other area
// still gets its default range.
TEST_F(ProcessInput, AnAreaWithoutAStreamGetsNoPropertyRange) {
  Item(202, 1, 2) = {};
  Read();
  EXPECT_EQ(Errors(), (Reports{{3, 202, 1, 2}}));
  EXPECT_EQ(Item(208, 1, 1).status, InputItemStatus::kRealDefaultUsed);
  EXPECT_EQ(Item(208, 1, 2).status, InputItemStatus::kNotChecked);
}

TEST(InputReaders, SurviveAnyValues) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const double values[] = {no, 0, -1, 0.9998, 1, 2, 3, 4, 5, 7.5, 35, 4999, 1e15, -1e300, -kInfinity, std::nan("")};
  // A fixed seed makes the sequence the same in each run, so the trial number in a failure message
  // is enough to find the input again.
  std::mt19937 random(1);
  InputStage stage;
  const InputValues sound = stage.input;
  const auto spoil = [&](auto& rows) {
    for (InputRow& row : rows) {
      for (InputItem& item : row) {
        if (random() % 4 == 0) item.value = values[random() % std::size(values)];
      }
    }
  };
  for (int trial = 0; trial < 2000; ++trial) {
    // Restores the valid input and binds the reference to the stage's own block, so each trial
    // spoils about a quarter of the sound values and not what the last trial left.
    InputValues& input = stage.input = sound;
    spoil(input.opts), spoil(input.geom), spoil(input.nozzles);
    for (const Int s : {1, 2}) spoil(input.proc(s)), spoil(input.application(s)), spoil(input.perf(s));
    stage.control = {};
    stage.geometry = {};
    stage.streams = {};
    ASSERT_NO_THROW(stage.Read()) << trial;
  }
}

}  // namespace
}  // namespace plate
