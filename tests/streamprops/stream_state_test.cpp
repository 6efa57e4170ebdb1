/*
 * Checks the search for a stream's state on its temperature, enthalpy and quality curves, starting
 * from any one of these or from a bubble or dew point. Each test adds one or more pressure levels
 * to the tables, asks for a state and compares it with a hand calculation, or feeds the enthalpy
 * it found back in to recover the temperature. The tests move from one level through pressure
 * shifts and blends between levels to degenerate curves and linked streams. Data sets are numbered
 * in the order they are added, which matters where a test edits one afterwards.
 */
#include "streamprops/stream_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "streamprops/flash.h"
#include "support/stream_tables.h"

namespace plate {
namespace {

using namespace testing_support;
using enum FlashKind;
constexpr InterpolationMode kLinear = InterpolationMode::kLinear;
constexpr InterpolationMode kCubic = InterpolationMode::kCubic;

class StreamStateTest : public testing::Test {
 protected:
  // Asks stream 1. Bubble and dew points need no known quantity, hence the default for `given`.
  // The cubic mode is the default, so tests that rely on straight segments pass kLinear.
  ThxState State(FlashKind kind, double pressure, double given = kNotGiven, InterpolationMode mode = kCubic) const {
    return GetStreamState(tables, 1, mode, kind, pressure, given);
  }

  /// A mixture that boils from `bubble` over 40 K, most of its heat going in at the start.
  void AddMixture(double pressure, double bubble) {
    DataSetTables& set = AddDataSet(tables, 1, pressure, PhaseState::kTwoPhase);
    // Ties the enthalpy to the bubble temperature at 2000 J/(kg K), the slope of the subcooled
    // segment and of the extrapolation below it. A bubble point of 350 K starts at 7e5 J/kg and
    // reaches its dew point at 390 K and 11.5e5.
    const double h = 2000.0 * bubble;
    AddCurvePoint(set, bubble - 50.0, h - 1e5, 0.0);
    AddCurvePoint(set, bubble, h, 0.0);
    AddCurvePoint(set, bubble + 4.0, h + 2e5, 0.5);
    AddCurvePoint(set, bubble + 15.0, h + 3.3e5, 0.8);
    AddCurvePoint(set, bubble + 40.0, h + 4.5e5, 1.0);
    set.TwoPhaseRange = {2, 5, 5};
    set.ThxExtrapolationSlopes = {2000.0, 1500.0};
    // Changes per unit of ln P at the bubble and dew ends: 30 K in temperature and 6e4 J/kg in
    // enthalpy.
    set.SaturationPressureSlopes = {{30.0, 30.0}, {6e4, 6e4}};
  }

  std::unique_ptr<PropertyPackageTables> storage = std::make_unique<PropertyPackageTables>();
  // Refers into `storage`, which therefore has to be declared, and so initialised, first.
  PropertyPackageTables& tables = *storage;
};

TEST_F(StreamStateTest, ConstantLiquidFollowsItsSpecificHeatBeyondItsPoints) {
  AddConstantLiquid(tables, 1);
  for (const InterpolationMode mode : {kLinear, kCubic}) {
    for (const double temperature : {250.0, 330.0, 520.0}) {
      const ThxState state = State(kTemperature, 3e5, temperature, mode);
      EXPECT_NEAR(state.enthalpy, 4200.0 * (temperature - kEnthalpyDatum), 1e-6);
      EXPECT_NEAR(state.dT_dh, 1.0 / 4200.0, 1e-15);
      EXPECT_EQ(state.region, PhaseRegion::kLiquid);
      EXPECT_NEAR(State(kEnthalpy, 3e5, state.enthalpy, mode).temperature, temperature, 1e-9);
    }
  }
  // The extrapolated temperature would be -100 K; below 1 K it is replaced by 1 / (2 - T), here 1
  // / 102, which stays positive.
  EXPECT_NEAR(State(kEnthalpy, 1e5, 4200.0 * (-100.0 - kEnthalpyDatum)).temperature, 1.0 / 102.0, 1e-12);
}

TEST_F(StreamStateTest, ALinearSearchTakesEachStepAsItsKnownQuantityGivesIt) {
  // Odd values, at which the ways of forming a step along a segment differ in the last digit.
  DataSetTables& set = AddDataSet(tables, 1, 1e5, PhaseState::kTwoPhase);
  AddCurvePoint(set, 301.7, 1234.7, 0.0);
  AddCurvePoint(set, 352.9, 231987.3, 0.0);
  AddCurvePoint(set, 361.3, 700321.9, 0.43);
  AddCurvePoint(set, 377.7, 1102345.1, 1.0);
  set.TwoPhaseRange = {2, 4, 4};
  set.ThxExtrapolationSlopes = {2131.7, 1811.7};
  // One slope serves both directions: the enthalpy is found by dividing by it, the temperature by
  // multiplying. The ASSERT_NE lines prove that the usual fraction form would round differently
  // here.
  const double dT_dh = (352.9 - 301.7) / (231987.3 - 1234.7);

  // On the liquid side, from the temperature and from the enthalpy.
  const double liquid_h = 1234.7 + (336.1 - 301.7) / dT_dh;
  ASSERT_NE(liquid_h, 1234.7 + (336.1 - 301.7) / (352.9 - 301.7) * (231987.3 - 1234.7));
  EXPECT_EQ(State(kTemperature, 1e5, 336.1, kLinear).enthalpy, liquid_h);
  const double liquid_t = 301.7 + (184099.1 - 1234.7) * dT_dh;
  ASSERT_NE(liquid_t, 301.7 + (184099.1 - 1234.7) / (231987.3 - 1234.7) * (352.9 - 301.7));
  EXPECT_EQ(State(kEnthalpy, 1e5, 184099.1, kLinear).temperature, liquid_t);

  // Beyond the dew point the curve goes on with the vapour's specific heat.
  const double vapour_h = 1102345.1 + (422.5 - 377.7) * 1811.7;
  ASSERT_NE(vapour_h, 1102345.1 + (422.5 - 377.7) / (1.0 / 1811.7));
  EXPECT_EQ(State(kTemperature, 1e5, 422.5, kLinear).enthalpy, vapour_h);
  const double vapour_t = 377.7 + (1158406.3 - 1102345.1) / 1811.7;
  ASSERT_NE(vapour_t, 377.7 + (1158406.3 - 1102345.1) * (1.0 / 1811.7));
  EXPECT_EQ(State(kEnthalpy, 1e5, 1158406.3, kLinear).temperature, vapour_t);

  // From the quality, then placed in the two-phase range at the pressure, which here is the level's own.
  const double step = (700321.9 - 231987.3) * (0.13 - 0.0) / (0.43 - 0.0);
  // Algebraically returns `value` unchanged. It stays because the division and multiplication
  // leave their own rounding, which the exact comparison sees.
  const auto place = [](double value, double bubble, double dew) {
    return bubble + (value - bubble) / (dew - bubble) * (dew - bubble);
  };
  const double wet_h = place(231987.3 + step, 231987.3, 1102345.1);
  ASSERT_NE(wet_h, place(231987.3 + 0.13 / 0.43 * (700321.9 - 231987.3), 231987.3, 1102345.1));
  const ThxState wet = State(kQuality, 1e5, 0.13, kLinear);
  EXPECT_EQ(wet.enthalpy, wet_h);
  EXPECT_EQ(wet.temperature, place(352.9 + step * ((361.3 - 352.9) / (700321.9 - 231987.3)), 352.9, 377.7));
}

TEST_F(StreamStateTest, TwoLiquidsShareOutTheLiquidLinearlyInTemperatureBeforeOneVanishes) {
  DataSetTables& set = AddConstantLiquid(tables, 1);
  set.SecondLiquidFlag = true;
  set.EffectiveLiquidThx.FirstLiquidFraction(1) = 0.63;
  set.EffectiveLiquidThx.SecondLiquidFraction(1) = 0.37;
  set.EffectiveLiquidThx.FirstLiquidFraction(2) = 0.91;
  set.EffectiveLiquidThx.SecondLiquidFraction(2) = 0.09;
  // The second liquid vanishes at point 2. The temperature asked for lies before that point, so
  // both liquids are still present and their shares run along straight lines.
  set.SecondLiquidBoundary = {.BoundaryPointIndex = 2, .VanishingLiquid = 2};
  const double temperature = 431.1;
  const double from_start = temperature - kEnthalpyDatum;
  // Not written as 200.0, since adding and subtracting the datum may round differently.
  const double width = (kEnthalpyDatum + 200.0) - kEnthalpyDatum;
  const double first = 0.63 + (0.91 - 0.63) * from_start / width;
  const double second = 0.37 + (0.09 - 0.37) * from_start / width;
  ASSERT_NE(first, 0.63 + from_start / width * (0.91 - 0.63));
  ASSERT_NE(second, 0.37 + from_start / width * (0.09 - 0.37));
  // Scales the two shares to fill the liquid fraction, which is 1 at quality 0. The small term
  // keeps the division defined when both shares are zero.
  const double fill = (1.0 - 0.0) / (first + second + 1e-10);

  const LiquidSplit split = GetStreamStateUnrefined(tables, 1, kLinear, kTemperature, 1e5, temperature).liquid_split;
  EXPECT_EQ(split.first, first * fill);
  EXPECT_EQ(split.second, second * fill);
}

TEST_F(StreamStateTest, ASinglePhaseStreamHasNoTwoPhaseStatesAndAnEmptyOneNoneAtAll) {
  EXPECT_EQ(State(kTemperature, 1e5, 300.0).enthalpy, kNotGiven);
  EXPECT_EQ(GetStreamState(tables, 21, kCubic, kEnthalpy, 1e5, 1e4).temperature, kNotGiven);

  AddIdealGas(tables, 1);
  // A refused request still returns a temperature and a region, so callers have to look at the
  // status before they use the state.
  for (const FlashKind kind : {kQuality, kBubblePoint, kDewPoint}) {
    const ThxState state = State(kind, 1e5, 0.5);
    EXPECT_EQ(state.status, FlashStatus::kNotTwoPhase);
    EXPECT_EQ(state.temperature, 200.0);
    EXPECT_EQ(state.region, PhaseRegion::kVapour);
  }
}

// Kinds -2 and -3, which the flash reads as a given temperature, hold a temperature below 1 K off zero as 1 / (2 - T),
// as the kinds that find one from an enthalpy or a quality do. A stream without data sets keeps what it was given.
TEST_F(StreamStateTest, EveryKindThatReturnsATemperatureHoldsItOffAbsoluteZero) {
  AddConstantLiquid(tables, 1);
  for (const Int code : {-2, -3}) {
    const auto kind = static_cast<FlashKind>(code);
    for (const double temperature : {-100.0, 0.0, 0.5, 1.0, 300.0}) {
      // The two branches meet at 1 K, where 1 / (2 - 1) = 1, so the result has no jump. Zero
      // becomes 0.5 and 0.5 becomes 0.667.
      const double expected = temperature < 1.0 ? 1.0 / (2.0 - temperature) : temperature;
      EXPECT_EQ(State(kind, 1e5, temperature).temperature, expected) << code << ' ' << temperature;
      EXPECT_EQ(GetStreamState(tables, 2, kCubic, kind, 1e5, temperature).temperature, temperature);
    }
  }
  // Plain kTemperature is the exception and returns the given value as it stands.
  EXPECT_EQ(State(kTemperature, 1e5, 0.5).temperature, 0.5);
}

TEST_F(StreamStateTest, WaterBoilsAtOneTemperature) {
  AddWaterAndSteam(tables, 1);
  const ThxState half = State(kEnthalpy, 101325.0, (419.1e3 + 2675.6e3) / 2.0);
  EXPECT_NEAR(half.quality, 0.5, 1e-12);
  EXPECT_EQ(half.temperature, 373.15);
  EXPECT_NEAR(1.0 / half.dx_dh, 2256.5e3, 1e-6);
  EXPECT_EQ(half.region, PhaseRegion::kTwoPhase);
  EXPECT_NEAR(State(kQuality, 101325.0, 0.25).enthalpy, 419.1e3 + 0.25 * 2256.5e3, 1e-6);

  // Within 0.005 K of the boiling point, on either side, the temperature counts as boiling. Any
  // enthalpy from liquid to vapour would then fit, so the kind decides which end is returned.
  EXPECT_EQ(State(kTemperature, 101325.0, 373.155).enthalpy, 419.1e3);
  EXPECT_EQ(State(kTemperatureVapourEnd, 101325.0, 373.145).enthalpy, 2675.6e3);
  // The temperature alone cannot place a state on an isothermal boiling line; the quality of 0.5
  // settles it.
  EXPECT_NEAR(FlashOnStreamTables(tables, 1, kLinear, kAsGiven, 101325.0, {373.15, kNotGiven, 0.5}).enthalpy,
              half.enthalpy, 1e-6);
  EXPECT_EQ(State(kBubblePoint, 101325.0).region, PhaseRegion::kBubblePoint);
  EXPECT_EQ(State(kDewPoint, 101325.0).region, PhaseRegion::kDewPoint);
}

TEST_F(StreamStateTest, OneLevelMovesItsBoilingPointOnlyForANegativePressure) {
  AddWaterAndSteam(tables, 1);
  // With a single level a positive pressure leaves the curve where it is. The minus sign asks for
  // the shift along ln P, and the magnitude is the actual pressure.
  EXPECT_EQ(State(kBubblePoint, 0.5e5).temperature, 373.15);
  // Steam tables: 354.47 K at 0.5 bar, 384.50 K at 1.5 bar.
  EXPECT_NEAR(State(kBubblePoint, -0.5e5).temperature, 354.47, 0.2);
  EXPECT_NEAR(State(kDewPoint, -1.5e5).temperature, 384.50, 0.5);
}

TEST_F(StreamStateTest, BetweenTwoLevelsTheBoilingPointIsLinearInLnPWhateverTheirOrder) {
  AddWaterAndSteam(tables, 1, kWaterAt1Bar);
  AddWaterAndSteam(tables, 1, kWaterAt10Bar);
  // The same two levels in descending order, to show that the neighbours are found by pressure and
  // not by position.
  AddWaterAndSteam(tables, 2, kWaterAt10Bar);
  AddWaterAndSteam(tables, 2, kWaterAt1Bar);
  for (const Int stream : {1, 2}) {
    // The geometric mean of the pressures is the midpoint in ln P, so the plain average of the
    // boiling points, 412.895 K, is expected.
    EXPECT_NEAR(GetStreamState(tables, stream, kCubic, kDewPoint, std::sqrt(1e5 * 1e6)).temperature,
                (372.76 + 453.03) / 2.0, 1e-9);
    for (const double pressure : {1e5, 1.7e5, 4e5, 9e5, 1e6}) {
      for (double temperature = 300.0; temperature < 560.0; temperature += 6.5) {
        const ThxState state = GetStreamState(tables, stream, kCubic, kTemperature, pressure, temperature);
        EXPECT_EQ(state.status, FlashStatus::kDone);
        EXPECT_NEAR(GetStreamState(tables, stream, kCubic, kEnthalpy, pressure, state.enthalpy).temperature,
                    temperature, 0.01);
      }
    }
  }
  // A pressure of zero has no logarithm; the state stays at the lower level.
  EXPECT_EQ(State(kBubblePoint, 0.0).temperature, 372.76);
}

TEST_F(StreamStateTest, ThePressureShiftFadesOutInTheSubcooledLiquidButNotInTheVapour) {
  AddMixture(1e5, 350.0);
  const double pressure = -1e5 * std::exp(0.1);  // Boiling starts 3 K and 6000 J/kg higher.
  EXPECT_NEAR(State(kTemperature, pressure, 353.0, kLinear).enthalpy, 7e5 + 6e3, 1e-6);
  // At 320 K, well below the bubble point, nothing is left of the shift and the enthalpy is that
  // of the unshifted curve, 640000 J/kg.
  EXPECT_NEAR(State(kTemperature, pressure, 320.0, kLinear).enthalpy, 2000.0 * 320.0, 1e-6);
  EXPECT_NEAR(State(kTemperature, pressure, 357.0, kLinear).quality, 0.5, 1e-9);
  EXPECT_NEAR(State(kQuality, pressure, 0.8, kLinear).temperature, 368.0, 1e-9);
  // In the vapour the full shift remains: the dew point moves from 390 to 393 K, and the last 20 K
  // add 1500 J/kg each.
  EXPECT_NEAR(State(kTemperature, pressure, 413.0, kLinear).enthalpy, 11.5e5 + 6e3 + 20.0 * 1500.0, 1e-6);
  EXPECT_NEAR(State(kEnthalpy, pressure, 11.5e5 + 6e3 + 20.0 * 1500.0).temperature, 413.0, 1e-9);
}

TEST_F(StreamStateTest, WellAboveTheLowerLevelASaturatedStateTakesTheSmallerQualityOfTheUpperOne) {
  AddMixture(1e5, 350.0);
  AddMixture(1e6, 395.0);
  tables.set(1).ThxTable.quality(2) = 0.05;  // The lower level's bubble point already holds some vapour.
  tables.set(2).ThxTable.quality(5) = 0.97;  // The upper level's dew point still holds some liquid.
  struct Case {
    FlashKind kind;
    double shift;  // ln P over the lower level's pressure.
    double quality;
  };
  // Near the lower level, at 0.4, its own quality holds. At 0.6 the smaller of the two levels'
  // qualities applies: 0 rather than 0.05 at the bubble point, 0.97 rather than 1 at the dew
  // point.
  for (const Case& c : {Case{kBubblePoint, 0.4, 0.05}, Case{kBubblePoint, 0.6, 0.0}, Case{kDewPoint, 0.4, 1.0},
                        Case{kDewPoint, 0.6, 0.97}}) {
    EXPECT_EQ(State(c.kind, 1e5 * std::exp(c.shift)).quality, c.quality) << c.shift;
  }
}

TEST_F(StreamStateTest, RefinementMakesTheTwoCubicsAgree) {
  AddMixture(1e5, 350.0);
  AddMixture(4e5, 395.0);
  double worst_unrefined = 0.0;
  // The pressure of 2e5 is midway in ln P between the levels, so boiling runs from 372.5 to 412.5
  // K and the sweep stays inside it.
  for (double temperature = 373.0; temperature < 412.0; temperature += 1.3) {
    const double rough = GetStreamStateUnrefined(tables, 1, kCubic, kTemperature, 2e5, temperature).enthalpy;
    worst_unrefined = std::max(worst_unrefined, std::abs(State(kEnthalpy, 2e5, rough).temperature - temperature));

    const ThxState state = State(kTemperature, 2e5, temperature);
    const ThxState back = State(kEnthalpy, 2e5, state.enthalpy);
    EXPECT_EQ(state.temperature, temperature);
    EXPECT_NEAR(back.temperature, temperature, 0.01);
    EXPECT_EQ(back.quality, state.quality);
  }
  // Shows that refinement has work to do: without it the way to the enthalpy and back misses by
  // more than 0.1 K, against the 0.01 K required above.
  EXPECT_GT(worst_unrefined, 0.1);
  EXPECT_EQ(State(kTemperature, 2e5, std::numeric_limits<double>::quiet_NaN()).status, FlashStatus::kNotConverged);
}

TEST_F(StreamStateTest, SinglePhaseLevelsBlendLinearlyInPressureAndGiveWayToATwoPhaseNeighbour) {
  AddConstantLiquid(tables, 2, {1000.0, 4000.0}, 1e5);
  AddConstantLiquid(tables, 2, {1000.0, 3000.0}, 5e5);
  // A quarter of the way in pressure gives 0.75 * 4000 + 0.25 * 3000 = 3750 J/(kg K), times 10 K.
  // Weighting by ln P would give about 35700 instead.
  EXPECT_NEAR(GetStreamState(tables, 2, kLinear, kTemperature, 2e5, kEnthalpyDatum + 10.0).enthalpy, 37500.0, 1e-6);

  AddWaterAndSteam(tables, 1);
  AddConstantLiquid(tables, 1, kPlainWater, 50e5);
  // Between the two levels the boiling one provides the state, even though 40 bar is closer to the
  // liquid level. Exactly at 50 bar the liquid level answers for itself.
  EXPECT_EQ(State(kBubblePoint, 40e5).status, FlashStatus::kDone);
  EXPECT_EQ(State(kBubblePoint, 50e5).status, FlashStatus::kNotTwoPhase);
}

TEST_F(StreamStateTest, LevelsAtTheSamePressureUseTheFirst) {
  AddMixture(1e5, 350.0);
  AddMixture(1e5, 360.0);
  // Equal pressures leave no width to interpolate over. The first level gives 350 + 4 = 354 K; the
  // second would give 364 K.
  EXPECT_NEAR(State(kQuality, 1e5, 0.5).temperature, 354.0, 1e-9);
}

TEST_F(StreamStateTest, AnIsothermalLevelBesideAWideOneStillGivesAState) {
  AddWaterAndSteam(tables, 1, kWaterAt1Bar);
  AddMixture(4e5, 400.0);
  // On the isothermal level, temperature says nothing about quality, so a position within the
  // boiling range has to be used. Halfway along, the wide mixture alone has 0.8 + 0.2 * 5 / 25 =
  // 0.84, the upper bound below.
  const double middle = (State(kBubblePoint, 2e5).temperature + State(kDewPoint, 2e5).temperature) / 2.0;
  const ThxState state = State(kTemperature, 2e5, middle, kLinear);
  EXPECT_GT(state.quality, 0.5);
  EXPECT_LT(state.quality, 0.84);
}

TEST_F(StreamStateTest, ACurveThatStartsToCondenseIsothermallyHasAStateAtItsDewTemperature) {
  DataSetTables& set = AddDataSet(tables, 1, 1e5, PhaseState::kTwoPhase);
  AddCurvePoint(set, 360.0, 4e5, 0.0);
  for (const double quality : {0.2, 0.6, 1.0}) AddCurvePoint(set, 373.0, 5e5 + 2e6 * quality, quality);
  set.TwoPhaseRange = {1, 4, 4};
  const ThxState state = State(kTemperature, 1e5, 373.0);
  EXPECT_EQ(state.status, FlashStatus::kDone);
  // Three points share 373 K, so the test does not fix which quality is returned, only that
  // enthalpy and quality belong to the same point of the flat part.
  EXPECT_NEAR(state.enthalpy, 5e5 + 2e6 * state.quality, 1e-3);
}

TEST_F(StreamStateTest, ALinkedStreamUsesTheOthersCurvesUnlessItsNumberIsNegative) {
  AddConstantLiquid(tables, 1);
  AddIdealGas(tables, 2);
  tables.stream(1).StreamTableLinks = {1, 2};
  // Stream 1 holds a liquid but answers with the gas of stream 2, hence quality 1. Asking for -1
  // bypasses the link and finds its own liquid, quality 0.
  EXPECT_EQ(State(kTemperature, 1e5, 300.0).quality, 1.0);
  EXPECT_EQ(GetStreamState(tables, -1, kCubic, kTemperature, 1e5, 300.0).quality, 0.0);
}

}  // namespace
}  // namespace plate
