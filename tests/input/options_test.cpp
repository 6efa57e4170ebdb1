#include <cmath>

#include "input_stage.h"

namespace plate {
namespace {

using RunOptions = InputStageTest;

TEST_F(RunOptions, EverythingHasADefault) {
  // This also wipes the units set by the stage, so the British output units below can only follow
  // from the process units set next.
  input = {};
  input.units.proc = UnitSystemCode::kBritish;
  OutputFlags flags;
  ReadRunOptions(context, flags);
  EXPECT_EQ(engine->messages.count, 0);
  EXPECT_EQ(engine->run.unit_systems.output, UnitSystemCode::kBritish);
  EXPECT_EQ(control.CalcMode, CalculationMode::kDesign);
  EXPECT_EQ(control.DesignCalcMethod, DesignMethod::kFivePointEstimate);
  EXPECT_EQ(control.IncludeNozzDPCalc, YesNo::kNo);
  EXPECT_EQ(control.FlowDistributionCalcs, FlowDistribution::kAutomatic);
  EXPECT_EQ(flags.property_output, PropertyDestination::kPropertyFile);
  EXPECT_TRUE(flags.input_echo && flags.heat_balance && flags.design_note && flags.performance_echo);
  EXPECT_FALSE(flags.pass_details);
}

TEST_F(RunOptions, CodesAreMappedToChoices) {
  SetLine(10, 0, {5, 0});
  SetLine(11, 0, {2, 0, 1, 3, 2});
  SetMode(CalculationMode::kDesign);
  Set(21, 1, 1);
  Read();
  const OutputFlags& flags = engine->output_flags;
  EXPECT_EQ(Warnings(), (Reports{{1, 10, 1, 0}}));
  EXPECT_EQ(Errors(), (Reports{{4, 11, 4, 0}}));
  EXPECT_EQ(flags.property_output, PropertyDestination::kNone);
  EXPECT_EQ(flags.brief_output, BriefDestination::kFileAndLinePrinter);
  EXPECT_FALSE(flags.input_echo || flags.heat_balance);
  EXPECT_TRUE(flags.pass_details && flags.design_note);
  EXPECT_EQ(control.FlowDistributionCalcs, FlowDistribution::kOff);
}

TEST(FoulingMargin, CountsOnlyInADesignWithACleanStream) {
  const auto margin = [](CalculationMode mode, double cold_fouling) {
    InputStage stage;
    stage.SetMode(mode);
    stage.Set(20, 1, 15.0);
    // Stream 1 is fouled in every call, so the second argument decides whether a clean stream is
    // left.
    stage.Item(204, 5, 1).value = 2e-4;
    stage.Item(204, 5, 2).value = cold_fouling;
    stage.Read();
    return stage.streams.FoulingMargin;
  };
  EXPECT_EQ(margin(CalculationMode::kDesign, kNotGiven), 15.0);
  EXPECT_EQ(margin(CalculationMode::kDesign, 2e-4), 0.0);
  EXPECT_EQ(margin(CalculationMode::kSimulation, kNotGiven), 0.0);
}

class CurveInput : public InputStageTest {
 protected:
  void SetPoint(Int side, Int point, std::initializer_list<double> values) {
    SetLine(710, side, values, PerformancePointItem(point, 1));
  }
  const PerformanceCurves& curves = engine->performance;
};

TEST_F(CurveInput, PointsArePackedAndSortedTogether) {
  Set(104, 5, 1);
  SetPoint(1, 1, {1000, 0.3, 0.01});
  SetPoint(1, 2, {10, 3.0, 0.2});
  SetPoint(1, 16, {100, 1.0, 0.05});
  Read();
  EXPECT_EQ(engine->messages.count, 0);
  ASSERT_EQ(curves.PerfPointCount, (Array<Int, 2>{3, 0}));
  // Columns are Reynolds number, friction factor, and Colburn factor times Reynolds number: 0.2 at
  // 10 becomes 2. Points 1, 2 and 16 must end up as 1 to 3 in rising Reynolds number, each with
  // its own values.
  const double expected[3][3] = {{10, 3.0, 2}, {100, 1.0, 5}, {1000, 0.3, 10}};
  for (Int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(std::exp(curves.LnReynolds(1, i)), expected[i - 1][0], 1e-9);
    EXPECT_NEAR(std::exp(curves.LnFriction(1, i)), expected[i - 1][1], 1e-9);
    EXPECT_NEAR(std::exp(curves.LnColburnRe(1, i)), expected[i - 1][2], 1e-9);
  }
}

TEST_F(CurveInput, APointNeedsTheValuesOfItsMethod) {
  Set(104, 5, 2);
  SetPoint(1, 1, {10, 3.0});
  SetPoint(1, 2, {100, 1.0});
  SetPoint(1, 3, {1000});
  Read();
  // Method 2 needs friction but no Colburn factor, so the first two points pass. With six items to
  // a point, the missing friction of point 3 is item 2 * 6 + 2 = 14.
  EXPECT_EQ(Errors(), (Reports{{3, 710, 14, 1}}));
  // Named by its own item: line 710's rows start at 211, so item 14 falls on row 224.
  EXPECT_EQ(engine->messages.entries(1).parameters.integers[3], 224);
}

TEST_F(CurveInput, OnePointIsNoCurve) {
  Set(104, 5, 3);
  SetPoint(1, 1, {10, kNotGiven, 0.2});
  SetPoint(1, 2, {2e5, kNotGiven, 0.1});
  Read();
  // The Reynolds number of 2e5 is refused at item 7, the first of point 2. That leaves a single
  // point, which draws error 52 as well.
  EXPECT_EQ(Errors(), (Reports{{2, 710, 7, 1}, {52}}));
}

TEST_F(CurveInput, StreamOneOnSideTwoTakesThatSidesCurveAndPitch) {
  SetLine(104, 1, {2, 0, 2}, 4);
  SetLine(103, 1, {0.003, 0.005}, 5);
  // Stream 1 now runs on side 2, so results kept by stream are swapped: side pitches of 0.003 and
  // 0.005 come out as 0.005 and 0.003, and the two points of side 2 count for stream 1. The
  // compressed pitch is the mean, 0.004.
  Set(20, 6, 2);
  SetPoint(2, 1, {10, 3.0});
  SetPoint(2, 2, {100, 1.0});
  Read();
  EXPECT_EQ(Errors(), Reports{});
  EXPECT_EQ(curves.PerfPointCount, (Array<Int, 2>{2, 0}));
  EXPECT_EQ(engine->side_multipliers.PlatePerfMethodHS, PerformanceMethod::kFrictionOnly);
  EXPECT_EQ(geometry.PitchOnSide, (StreamPair{0.005, 0.003}));
  EXPECT_DOUBLE_EQ(geometry.CompressedPlatePitch, 0.004);
}

}  // namespace
}  // namespace plate
