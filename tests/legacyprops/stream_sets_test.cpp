/*
 * Checks how stream data sets travel through the old input path: reading, unit conversion,
 * sorting, validation, repair and storage. Where both paths should agree, a test loads the input
 * on the current path, copies the tables and compares them with those of the old path. Other tests
 * change one line of a sound liquid or mixture and look for the expected message, repaired value
 * or molecular weight. Banks and reports are exercised through in-memory units. The last tests
 * call the helpers for missing values and for dropping points directly, without the fixture.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "legacyprops/checks/missing_values.h"
#include "legacyprops/checks/set_validation.h"
#include "legacyprops/input_report.h"
#include "old_path_case.h"
#include "services/units.h"

namespace plate::testing_support {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using OldStreamSets = OldPathCase;

// The rows are pointers to members, so one function serves the curve, liquid and vapour tables.
// The relative tolerance alone would demand exact equality at an expected zero, which the small
// absolute part avoids. Just the first count points are compared, so the caller must check the
// point counts separately.
template <typename Table, typename Member, std::size_t N>
void ExpectSameRows(const Table& table, const Table& expected, const Member (&rows)[N], Int count) {
  for (const Member row : rows) {
    for (Int point = 1; point <= count; ++point) {
      const double value = (expected.*row)(point);
      EXPECT_NEAR((table.*row)(point), value, 1e-6 * std::abs(value) + 1e-12) << "point " << point;
    }
  }
}

/// Without a curve to go by, a set must say that it is given point by point.
InputLines GivenLiquid() { return With(Liquid(), {{302, {1, kGap, 0, 1}}}); }

/// Water at 1 bar that boils over one degree, with both phases given at its bubble and its dew point.
InputLines BoilingWater() {
  // The gap at the head of each vapour line belongs to the 300 K point, which is all liquid. The
  // liquid lines stop after three values, because nothing is liquid at 500 K. Omitting a value at
  // the end and writing a gap are thus two ways to say the same.
  return With(Water(), {{321, {300, 372.15, 373.15, 500}},
                        {311, {300, 372.15, 373.15}},
                        {312, {996.5, 959.1, 958.4}},
                        {313, {4180, 4215, 4216}},
                        {314, {8.5e-4, 2.83e-4, 2.8e-4}},
                        {315, {0.61, 0.679, 0.68}},
                        {316, {0.072, 0.0591, 0.059}},
                        {331, {kGap, 372.15, 373.15, 500}},
                        {332, {kGap, 0.599, 0.598, 0.446}},
                        {333, {kGap, 2081, 2080, 1980}},
                        {334, {kGap, 1.2e-5, 1.2e-5, 1.7e-5}},
                        {335, {kGap, 0.025, 0.025, 0.036}}});
}

// Rewrites each line in another unit system and point order. All lines in the map are treated as
// one value per point, so it must not hold lines such as 302, whose items are settings. Short
// lines are padded to the length of the order first; otherwise the index of a missing point would
// run past the end.
InputLines InUnitsAndOrder(InputLines lines, UnitSystemCode units, const std::vector<std::size_t>& order) {
  constexpr Array<Quantity, 6> kPhaseLines = {Quantity::kTemperature,         Quantity::kDensity,
                                              Quantity::kSpecificHeat,        Quantity::kViscosity,
                                              Quantity::kThermalConductivity, Quantity::kSurfaceTension};
  for (auto& [line, values] : lines) {
    // The last digit picks the quantity for liquid and vapour lines alike, 312 and 332 both being
    // densities. The curve lines break this pattern, hence the two exceptions below. The digit
    // must lie between 1 and 6, the size of the table.
    Quantity quantity = kPhaseLines(line % 10);
    if (line == 322) quantity = Quantity::kSpecificEnthalpy;
    if (line == 323) quantity = Quantity::kNone;
    std::vector<double> given = values;
    given.resize(order.size(), kGap);
    values.clear();
    for (const std::size_t point : order) {
      // A gap is a marker and not a quantity; converting it would turn it into an ordinary value.
      values.push_back(IsValueGiven(given[point]) ? FromInternalUnits(quantity, units, given[point]) : kGap);
    }
  }
  return lines;
}

TEST_F(OldStreamSets, WaterLoadsAsOnTheCurrentPathInAnyUnitsAndOrder) {
  ASSERT_TRUE(RunOn(BoilingWater()));
  // A copy is needed because the tables are cleared at the start of each old run; a reference
  // would end up comparing the new result with itself.
  const auto current = std::make_unique<DataSetTables>(Loaded());
  for (const UnitSystemCode units : {UnitSystemCode::kSi, UnitSystemCode::kBritish}) {
    for (const std::vector<std::size_t>& order : {std::vector<std::size_t>{0, 1, 2, 3}, {3, 1, 0, 2}}) {
      ClearInput();
      // The pressure of the set is given in the same units as its lines, and the unit system is
      // recorded on the set that AddSet returns.
      AddSet(1, FromInternalUnits(Quantity::kPressure, units, 1e5), InUnitsAndOrder(BoilingWater(), units, order))
          .DataSetUnitSystem = units;
      ASSERT_TRUE(RunOld());
      EXPECT_THAT(Codes(), IsEmpty());
      const DataSetTables& set = Loaded();
      EXPECT_NEAR(set.DataSetPressure, current->DataSetPressure, 1e-6);
      EXPECT_EQ(set.PhaseIndicator, current->PhaseIndicator);
      EXPECT_EQ(set.TwoPhaseRange.bubble, current->TwoPhaseRange.bubble);
      EXPECT_EQ(set.TwoPhaseRange.dew, current->TwoPhaseRange.dew);
      ASSERT_EQ(set.TwoPhaseRange.count, current->TwoPhaseRange.count);
      ExpectSameRows(set.ThxTable, current->ThxTable, kThxRowOrder, set.TwoPhaseRange.count);
      ExpectSameRows(set.LiquidPropertyTable, current->LiquidPropertyTable, kLiquidRowOrder, set.LiquidPointCount);
      ASSERT_EQ(set.LiquidPointCount, current->LiquidPointCount);
      ASSERT_EQ(set.VapourPointCount, current->VapourPointCount);
      ExpectSameRows(set.VapourPropertyTable, current->VapourPropertyTable, kVapourRowOrder, set.VapourPointCount);
      EXPECT_TRUE(Stream().NewtonianStreamFlag);
      EXPECT_TRUE(Stream().SurfaceTensionFlag);
    }
  }
}

// The temperatures are out of order and no curve is given, so both paths must sort the points and
// build the enthalpies from the heat capacities. Two intervals cut in three give 2 x 3 + 1 = 7
// points, and point p of the current path is found at 3p - 2, that is at 1, 4 and 7.
TEST_F(OldStreamSets, LiquidWaterGetsTheSameCurveAsOnTheCurrentPath) {
  const InputLines water = {{311, {350, 300, 325}},          {312, {973.7, 996.5, 987.2}}, {313, {4195, 4180, 4182}},
                            {314, {3.7e-4, 8.5e-4, 5.3e-4}}, {315, {0.67, 0.61, 0.645}},   {302, {1, kGap, 0, 1}}};
  ASSERT_TRUE(RunOn(water));
  const auto current = std::make_unique<DataSetTables>(Loaded());
  ASSERT_TRUE(RunOldOn(water));
  ASSERT_EQ(Loaded().LiquidPointCount, current->LiquidPointCount);
  ExpectSameRows(Loaded().LiquidPropertyTable, current->LiquidPropertyTable, kLiquidRowOrder, 3);
  // The old path cuts each of the two intervals in three.
  ASSERT_EQ(Loaded().TwoPhaseRange.count, 7);
  for (const auto row : kThxRowOrder) {
    for (const Int point : {1, 2, 3})
      EXPECT_NEAR((Loaded().ThxTable.*row)(3 * point - 2), (current->ThxTable.*row)(point), 1e-6);
  }
  // Mean heat capacities over the two 25 K steps are (4180 + 4182) / 2 = 4181 and (4182 + 4195) /
  // 2 = 4188.5, which makes 209237.5 J/kg at the last point.
  EXPECT_NEAR(Loaded().ThxTable.enthalpy(Loaded().TwoPhaseRange.count), 25 * (4181 + 4188.5), 1e-6);
  // No molecular weight was given and there is no vapour to derive one from, so the default for a
  // liquid is stored.
  EXPECT_EQ(Stream().PackageMolecularWeight, 100.001);
}

// Each row fails for one reason, and the first integer of its message tells which. For package
// errors that is the P-number; for the last two rows it is the line at fault, 303 and 311.
TEST_F(OldStreamSets, BadSetsEndWithTheirErrors) {
  const struct {
    InputLines lines;
    Int code;
    Int first_parameter;
  } cases[] = {
      {With(GivenLiquid(), {{302, {1, kGap, 0, 4}}}), message::kPackageError, 41},
      {With(GivenLiquid(), {{302, {1, kGap, 0, 7, 12}}}), message::kPackageError, 32},
      {{{302, {1, kGap, 0, 2, 12}}}, message::kPackageError, 21},  // No bank is connected.
      {{{302, {1, kGap, 0, 3}}}, message::kPackageError, 14},
      {{{302, {1, 2, 2, 3}}}, message::kNoPropertyData, 1},
      {{{302, {1, kGap, 0, 1}}}, message::kNoPropertyData, 1},
      {With(Mixture(), {{321, {340}}, {322, {0}}}), message::kTooFewTwoPhasePoints, 1},
      {With(Mixture(), {{321, {340, 360, 350, 370, 380}}}), message::kEnthalpiesNotRising, 1},
      {With(GivenLiquid(), {{304, {kGap, kGap, 5}}}), 3, 303},  // Heat loads without their flow.
      {With(GivenLiquid(), {{311, {300, 6000}}}), 2, 311},
  };
  for (const auto& bad : cases) {
    EXPECT_FALSE(RunOldOn(bad.lines));
    EXPECT_EQ(Message(bad.code).integers[0], bad.first_parameter) << bad.code;
  }

  // The levels of a stream must follow one another. Here a set of stream 2 lies between two sets
  // of stream 1, and the message names both streams.
  ClearInput();
  streams_ = {{1e5}, {1e5}};
  AddSet(1, 1e5, GivenLiquid());
  AddSet(2, 1e5, GivenLiquid());
  AddSet(1, 2e5, GivenLiquid());
  EXPECT_FALSE(RunOld());
  EXPECT_THAT(Message(message::kLevelsMixedUp).integers, ElementsAre(1, 2, 0, 0));
}

// The second level lies 50 Pa from the first at 10 bar and counts as a repeat. The 12 bar level
// must then move up to set 2, which its density of 900 identifies, and the ranges of the stream
// must end at 2. The weight of 18 stays, as it belongs to the level that is kept.
TEST_F(OldStreamSets, ARepeatedLevelIsDroppedWithoutLeavingAGap) {
  streams_ = {{1.1e6}};
  AddSet(1, 10.0e5, With(GivenLiquid(), {{303, {0, kGap, 18}}}));
  AddSet(1, 10.0005e5, GivenLiquid());
  AddSet(1, 12.0e5, With(GivenLiquid(), {{312, {900, 900}}}));
  ASSERT_TRUE(RunOld());
  EXPECT_EQ(Message(message::kRepeatedPressureLevel).reals[0], 10.0e5);
  EXPECT_EQ(Stream().StreamDataSetRange.last, 2);
  EXPECT_EQ(Stream().StreamDataSetRange.liquid.last, 2);
  EXPECT_EQ(Loaded(2).LiquidPropertyTable.density(1), 900);
  EXPECT_EQ(Loaded(2).PressureDependenceCode, PressureDependence::kEstimated);
  EXPECT_EQ(Stream().PackageMolecularWeight, 18);
}

// The message has to quote 10.0 bar, the level that remains, and not the repeat that was dropped.
// The recorded style leaves it in the message table, while the printed style writes it to the
// listing in bar and psi.
TEST_F(OldStreamSets, AStreamFarFromItsLevelsIsWarnedAtItsLastKeptLevelWithoutAdvice) {
  streams_ = {{3e6}};
  for (const MessageStyle style : {MessageStyle::kRecorded, MessageStyle::kPrinted}) {
    control_.message_style = style;
    // Sets are added anew in each pass of the loop, and without clearing the second pass would
    // start with those of the first.
    ClearInput();
    AddSet(1, 10.0e5, GivenLiquid());
    AddSet(1, 10.0005e5, GivenLiquid());
    ASSERT_TRUE(RunOld());
    if (style == MessageStyle::kRecorded) {
      EXPECT_THAT(Codes(), ElementsAre(message::kRepeatedPressureLevel, message::kPressureFarFromData));
      EXPECT_THAT(Message(message::kPressureFarFromData).reals, ElementsAre(10.0e5, 3e6, 0, 0));
    } else {
      const std::string listing = Printed(kListing);
      EXPECT_THAT(listing, HasSubstr(" ** WARNING P54 ** STREAM 1 DATA INPUT/CALCULATED AT  10.00 bar /  145.0 psi.\n"
                                     "                   THE EXCHANGER PRESSURE IS  30.00 bar /  435.1 psi.\n"));
      EXPECT_THAT(listing, Not(HasSubstr("CHECK INPUT DATA CAREFULLY")));
    }
  }
}

// Two pressures are laid by for three levels. The first two levels take them in order, and the
// third, for which none is left, takes the 11 bar of the stream itself.
TEST_F(OldStreamSets, LevelsWithoutAPressureTakeThoseThatTheCallerLaidBy) {
  streams_ = {{1.1e6}};
  Array<double, 2> pressures = {10e5, 12e5};
  StoreOrFetchPropertyVector(vectors_, CacheAction::kStore, {1, 1, 0}, pressures);
  for (Int level = 1; level <= 3; ++level) AddSet(1, kGap, GivenLiquid());
  ASSERT_TRUE(RunOld());
  EXPECT_EQ(Loaded(1).DataSetPressure, 10e5);
  EXPECT_EQ(Loaded(2).DataSetPressure, 12e5);
  EXPECT_EQ(Loaded(3).DataSetPressure, 1.1e6);
}

// A density of 5 is out of range for a liquid, so its point is removed as long as others remain.
// If all three are bad, the last cannot be given up and the run fails.
TEST_F(OldStreamSets, ABadPointGivesWayToAWarningButTheLastOneStands) {
  const InputLines three_points = With(GivenLiquid(), {{311, {300, 320, 350}}, {312, {1000, 5, 900}}});
  for (const MessageStyle style : {MessageStyle::kRecorded, MessageStyle::kPrinted}) {
    control_.message_style = style;
    ASSERT_TRUE(RunOldOn(three_points));
    EXPECT_THAT(Codes(), ElementsAre(message::kLiquidPointRemoved));
    ASSERT_EQ(Loaded().LiquidPointCount, 2);
    // The removed point is not erased but moved behind those still counted: 320 is found in third
    // place while the count is 2.
    EXPECT_THAT(Head(Loaded().LiquidPropertyTable.temperature, 3), AllNear({300, 350, 320}));
    EXPECT_FALSE(RunOldOn(With(three_points, {{312, {5, 5, 5}}})));
    EXPECT_FALSE(RunOldOn(With(three_points, {{311, {6000, 320, 350}}}))) << "an earlier error is not withdrawn";
  }
}

TEST_F(OldStreamSets, HeatRemovedBecomesRisingEnthalpyAndOmittedQualitiesFollowIt) {
  ASSERT_TRUE(RunOldOn(With(Mixture(), {{303, {0, 2.5}},
                                        {321, {380, 370, 360, 350, 340}},
                                        {322, {0, 100e3, 500e3, 750e3, 1000e3}},
                                        {323, {1, kGap, kGap, 0.25, 0}}})));
  EXPECT_THAT(Head(Loaded().ThxTable.enthalpy, 5), AllNear({-400e3, -300e3, -200e3, -40e3, 0}));
  EXPECT_THAT(Head(Loaded().ThxTable.quality, 5), AllNear({0, 0.25, 0.5, 0.9, 1}));
}

// In the tabular form each 310 or 320 line holds one point. The flow of 7200 kg/h is 2 kg/s, so a
// load of 504 kW means 252 kJ/kg, in step with 4.2 kJ/kg K over 60 degrees.
TEST_F(OldStreamSets, ATabularSetHasItsHeatLoadsInItsCurve) {
  ASSERT_TRUE(
      RunOldOnText("301 S    S\n302 1\n303 1 7200\n304 * * 5\n310 20 998 4.2 1 0.6\n310 80 972 4.2 0.4 0.67\n"
                   "320 20 0 0\n320 80 504 0\n"));
  EXPECT_THAT(Head(Loaded().ThxTable.enthalpy, 2), AllNear({0, 252e3}, 50));
}

TEST_F(OldStreamSets, APointBarelyPastTheBubblePointIsMovedOntoIt) {
  ASSERT_TRUE(RunOldOn(With(Mixture(), {{323, {0, 0.0005, 0.5005, 0.75, 1}}})));
  EXPECT_THAT(Codes(), ElementsAre(message::kPointMovedToPhaseBoundary));
  EXPECT_NEAR(Loaded().ThxTable.temperature(2), 349.99, 1e-9);
  EXPECT_NEAR(Loaded().ThxTable.enthalpy(2), 99900, 1e-6);
  EXPECT_EQ(Loaded().TwoPhaseRange.bubble, 2);
}

TEST_F(OldStreamSets, PointsBarelyInsideTheTwoPhaseRangeMoveByTheirOwnSlopes) {
  // The second point goes onto the bubble point, the fourth onto the dew point, each along the interval on its
  // two-phase side: enthalpy less (or plus) the change of quality x enthalpy step / temperature step / quality slope.
  const struct {
    std::vector<double> temperature, enthalpy;
    double dew_quality;
  } cases[] = {{{340, 353.4, 364.9, 371.4, 380}, {0, 53350, 135018, 230778, 500e3}, 0.9998},
               {{340, 353.7, 359.9, 365.7, 380}, {0, 68875, 189718, 270288, 500e3}, 1 - 0.0008}};
  for (const auto& test : cases) {
    // The temperatures and enthalpies are unevenly spaced, so the slopes differ from one interval
    // to the next, and taking the wrong one would show in the results.
    const std::vector<double>& t = test.temperature;
    const std::vector<double>& h = test.enthalpy;
    const double x2 = 0.0005;
    const double x4 = test.dew_quality;
    ASSERT_TRUE(RunOldOn(With(Mixture(), {{321, t}, {322, h}, {323, {0, x2, 0.5, x4, 1}}})));
    EXPECT_THAT(Codes(), ElementsAre(message::kPointMovedToPhaseBoundary, message::kPointMovedToPhaseBoundary));
    const double s2 = (0.5 - x2) / (t[2] - t[1]);
    const double s1 = (x4 - 0.5) / (t[3] - t[2]);
    const ThxRows& curve = Loaded().ThxTable;
    EXPECT_EQ(curve.temperature(2), t[1] - x2 / s2);
    // The comparisons are exact, so the order of the multiplications and divisions matters here:
    // an equivalent formula may differ in its last digit.
    EXPECT_EQ(curve.enthalpy(2), h[1] - x2 * (h[2] - h[1]) / (t[2] - t[1]) / s2);
    EXPECT_EQ(curve.temperature(4), t[3] + (1 - x4) / s1);
    EXPECT_EQ(curve.enthalpy(4), h[3] + (1 - x4) * (h[3] - h[2]) / (t[3] - t[2]) / s1);
    EXPECT_EQ(Loaded().TwoPhaseRange.bubble, 2);
    EXPECT_EQ(Loaded().TwoPhaseRange.dew, 4);
  }
}

TEST_F(OldStreamSets, PhaseDataStayWithTheirPointWhenOneIsDropped) {
  ASSERT_TRUE(
      RunOldOn(With(With(Mixture(), SecondLiquid({0.4, 0.4, 0.2, kGap, kGap})),
                    {{322, {0, 0, 200e3, 300e3, 400e3}}, {328, {41, 42, 43, 44, 45}}, {343, {4200, kGap, 4300}}})));
  EXPECT_THAT(Codes(), Contains(message::kPointsDropped));
  EXPECT_THAT(Head(Loaded().PhasePointRows.VapourPhaseMolecularWeight, 4), AllNear({41, 43, 44, 45}));
  ASSERT_EQ(Loaded().SecondLiquidPointCount, 2);
  EXPECT_THAT(Head(Loaded().SecondLiquidMassFraction, 2), AllNear({0.4, 0.2}));
  EXPECT_THAT(Head(Loaded().SecondLiquidPropertyTable.specific_heat, 2), AllNear({4200, 4300}));
}

// A value of -0.8 stands for a compressibility factor Z of 0.8, and the density is p M / (Z R T) =
// 1e5 x 28 / (0.8 x 8314.8 x 400). That needs the molecular weight, so the same lines without it
// fail.
TEST_F(OldStreamSets, NegativeDensitiesAreCompressibilityFactors) {
  const InputLines gas = {{302, {1, kGap, 1, 1}}, {331, {300, 400}}, {332, {-1, -0.8}},
                          {333, {1040}},          {334, {2e-5}},     {335, {0.03}}};
  ASSERT_TRUE(RunOldOn(With(gas, {{303, {0, kGap, 28}}})));
  EXPECT_THAT(Head(Loaded().VapourPropertyTable.density, 2), AllNear({28e5 / (8314.8 * 300), 28e5 / (8314.8 * 320)}));
  EXPECT_FALSE(RunOldOn(gas));
  ASSERT_TRUE(RunOldOn(With(gas, {{332, {1.2, 0.9}}})));
  // With real densities the relation is turned round: 1.2 x 8314 x 300 / 1e5 and 0.9 x 8314 x 400
  // / 1e5 both give about 29.93.
  EXPECT_NEAR(Stream().PackageMolecularWeight, 29.93, 0.005);
}

// The second level is all vapour but has only a curve, with no density from which to work out a
// weight. The run must still succeed and leave the weight not given.
TEST_F(OldStreamSets, AVapourLevelWithoutPropertiesEstimatesNoMolecularWeight) {
  AddSet(1, 1e5, Mixture());
  AddSet(1, 2e5, {{302, {1, kGap, 1, 1}}, {321, {400, 450}}, {322, {0, 90e3}}, {323, {1, 1}}});
  ASSERT_TRUE(RunOld());
  EXPECT_FALSE(IsValueGiven(Stream().PackageMolecularWeight));
}

// Level 1 has vapour points and takes the weight from the last of them: 8314.3 x 350 x 1.0 / 1e5,
// about 29.1. When it is the sole level, the liquid default is stored instead.
TEST_F(OldStreamSets, ALiquidLevelWithVapourPointsTakesTheirIdealGasWeight) {
  const InputLines vapour = {{321, {300, 350}}, {322, {0, 2e5}}, {323, {0, 0}}, {331, {300, 350}},
                             {332, {1.2, 1.0}}, {333, {1000}},   {334, {2e-5}}, {335, {0.03}}};
  // Only the stream's last level with vapour points falls back on the default of a liquid.
  AddSet(1, 1e5, With(GivenLiquid(), vapour));
  AddSet(1, 2e5, With(GivenLiquid(), vapour));
  ASSERT_TRUE(RunOld());
  ASSERT_EQ(Loaded().PhaseIndicator, PhaseState::kLiquid);
  EXPECT_NEAR(Stream().PackageMolecularWeight, 8314.3 * 350 * 1.0 / 1e5, 1e-9);
  ClearInput();
  AddSet(1, 1e5, With(GivenLiquid(), vapour));
  ASSERT_TRUE(RunOld());
  EXPECT_EQ(Stream().PackageMolecularWeight, 100.001);
}

// The mixture is entered from hot to cold, and point n gets 0.1 n of the first component. Sorting
// turns the order round, so the first stored point must hold the 0.5 of input point 5 and the last
// the 0.1 of input point 1.
TEST_F(OldStreamSets, CompositionsFollowTheirPointsWhenTheCurveIsSorted) {
  StreamDataSetInput& set = AddSet(1, 1e5,
                                   With(InUnitsAndOrder(Mixture(), UnitSystemCode::kInternal, {4, 3, 2, 1, 0}),
                                        {{304, {kGap, kGap, kGap, kGap, 2, 2}}}));
  for (Int point = 1; point <= 5; ++point) {
    for (const Int phase : {1, 2}) {
      set.PhaseCompositions.Set(point, 1, phase, 0.1 * Real(point));
      set.PhaseCompositions.Set(point, 2, phase, 1.0 - 0.1 * Real(point));
    }
  }
  ASSERT_TRUE(RunOld());
  EXPECT_THAT(Head(Loaded().PhaseCompositionTable.liquid(1), 2), AllNear({0.5, 0.5}));
  EXPECT_THAT(Head(Loaded().PhaseCompositionTable.vapour(5), 2), AllNear({0.1, 0.9}));
}

TEST_F(OldStreamSets, CompositionsGivenAloneStillFollowTheirPoints) {
  StreamDataSetInput& set = AddSet(1, 1e5,
                                   With(InUnitsAndOrder(Mixture(), UnitSystemCode::kInternal, {4, 3, 2, 1, 0}),
                                        {{304, {kGap, kGap, kGap, kGap, 2, 2}}}));
  // With these rows blank, the compositions are the sole phase data of the set. They must be
  // enough for all five points to be counted as phase points and sorted.
  for (const Int line : {324, 325, 327, 328}) set.PointRow(line) = Filled(kNotGiven);
  for (Int point = 1; point <= 5; ++point) {
    for (const Int phase : {1, 2}) {
      set.PhaseCompositions.Set(point, 1, phase, 0.1 * Real(point));
      set.PhaseCompositions.Set(point, 2, phase, 1.0 - 0.1 * Real(point));
    }
  }
  ASSERT_TRUE(RunOld()) << ::testing::PrintToString(Codes());
  EXPECT_EQ(Loaded().PhasePointRows.PhasePointCount, 5);
  EXPECT_THAT(Head(Loaded().PhaseCompositionTable.liquid(1), 2), AllNear({0.5, 0.5}));
}

TEST_F(OldStreamSets, APowerLawLiquidGetsItsNominalViscosity) {
  ASSERT_TRUE(
      RunOldOn(With(GivenLiquid(), {{311, {350, 300}}, {314, {kGap, kGap}}, {318, {2, 0.5}}, {319, {0.5, 1}}})));
  EXPECT_FALSE(Stream().NewtonianStreamFlag);
  EXPECT_THAT(Head(Loaded().PowerLawTable.flow_index, 2), AllNear({1, 0.5}));
  // K ((3n + 1) / 4n)^n (8 u / D)^(n - 1) at 1 m/s in 10 mm.
  EXPECT_THAT(Head(Loaded().LiquidPropertyTable.viscosity, 2), AllNear({0.5, 2 * std::sqrt(1.25 / 800)}));
}

// Half by mass of weight 20 and half of weight 80 are 0.025 and 0.00625 kmol per kg, together
// 0.03125. That gives mole fractions of 0.8 and 0.2 and a mean weight of 1 / 0.03125 = 32.
TEST_F(OldStreamSets, MassCompositionsBecomeMoleFractionsAndNeedMolecularWeights) {
  const auto run = [&](double second_weight, double vapour_fraction) {
    ClearInput();
    StreamDataSetInput& set = AddSet(1, 1e5, With(Mixture(), {{304, {kGap, kGap, kGap, kGap, 1, 2}}}));
    set.PhaseComponentLineCount = 2;
    for (const Int component : {1, 2}) {
      set.ComponentLines(component, 1) = Real(component);
      set.ComponentLines(component, 2) = component == 1 ? 20 : second_weight;
      for (Int point = 1; point <= 5; ++point) {
        set.PhaseCompositions.Set(point, component, 1, 0.5);
        set.PhaseCompositions.Set(point, component, 2, vapour_fraction);
      }
    }
    return RunOld();
  };
  ASSERT_TRUE(run(80, 0.5));
  EXPECT_THAT(Head(Loaded().PhaseCompositionTable.liquid(3), 2), AllNear({0.8, 0.2}));
  EXPECT_NEAR(Loaded().PhasePointRows.VapourPhaseMolecularWeight(3), 32, 1e-9);

  // Vapour fractions that add up to zero cannot be normalised; they stay zero and cause a warning,
  // while the run goes on.
  ASSERT_TRUE(run(80, 0.0));
  EXPECT_THAT(Codes(), Contains(message::kPhaseCompositionSum));
  EXPECT_THAT(Head(Loaded().PhaseCompositionTable.vapour(3), 2), AllNear({0, 0}));

  EXPECT_FALSE(run(kGap, 0.5));
  EXPECT_EQ(Message(3).integers[0], 350);
  engine_->nel40 = [](const Nel40Request& request) {
    Nel40Answer answer;
    answer.constants.molecular_weight = request.components(1) == 1 ? 20 : 80;
    return answer;
  };
  ASSERT_TRUE(run(kGap, 0.5));
  EXPECT_THAT(Head(Loaded().PhaseCompositionTable.liquid(3), 2), AllNear({0.8, 0.2}));
}

TEST_F(OldStreamSets, TheVariantThatNormalisesNothingStoresMassCompositionsAsMoles) {
  // That variant takes no component count from line 304 and the path clears the tables before it checks a set, so the
  // set loaded by the full variant is checked again by a direct call with the count in place. Its fractions are
  // checked and stored, but neither normalised nor warned of.
  StreamDataSetInput& input = AddSet(1, 1e5, With(Mixture(), {{304, {kGap, kGap, kGap, kGap, 1, 2}}}));
  input.PhaseComponentLineCount = 2;
  for (const Int component : {1, 2}) {
    input.ComponentLines(component, 1) = Real(component);
    input.ComponentLines(component, 2) = component == 1 ? 20 : 80;
    for (Int point = 1; point <= 5; ++point) {
      for (const Int phase : {1, 2}) input.PhaseCompositions.Set(point, component, phase, 0.5);
    }
  }
  ASSERT_TRUE(RunOld());
  // Empties the table and the counts left by the first run, so that what is checked below comes
  // from the direct call alone.
  TruncateMessageTable(engine_->messages, 0, counts_);
  // Has to come after RunOld, which replaces the whole package record and with it this selector.
  engine_->package.PropertyInputPathSelector = PropertyInputPath{2};
  const OldInputContext old = {package_, print_, control_, streams_, {engine_->property_files, engine_->unit_streams},
                               vectors_};
  const SetUnderCheck set(old, 1);
  set.tables.PhaseComponentCount = 2;
  // The rows are compacted first, and the validation works on the result, the same two steps that
  // the test of the work rows relies on.
  ValidateStreamPropertyInput(set, CompactInputPoints(set.input, set.tables));
  EXPECT_EQ(counts_.errors, 0);
  EXPECT_THAT(Codes(), Not(Contains(message::kPhaseCompositionSum)));
  // 0.5 of weight 20 and 0.5 of weight 80 are 0.025 and 0.00625 kmol per kg, unnormalised.
  for (const Int point : {2, 3, 4}) {
    EXPECT_THAT(Head(Loaded().PhaseCompositionTable.liquid(point), 2), ElementsAre(0.5 / 20, 0.5 / 80)) << point;
    EXPECT_THAT(Head(Loaded().PhaseCompositionTable.vapour(point), 2), ElementsAre(0.5 / 20, 0.5 / 80)) << point;
  }
}

// The bank holds number 7 before number 12, but the streams ask for 12 first, so the search cannot
// depend on the order. Each bank set is in its own units: 50 lb/ft3 is 800.9 kg/m3. A name in the
// request wins over that in the bank, and source -2 also marks the set for export.
TEST_F(OldStreamSets, BankSetsAreFoundInAnyOrderAndKeepTheirConditionsUnlessGiven) {
  engine_->property_files.banks.stream_bank_input = kBank;
  engine_->files.OpenInMemory(kBank,
                              "* Two liquids\n301 S 7  B OIL\n302 9 9 9\n303 14.5 * 170 50 212\n311 68 212\n312 50 48\n"
                              "313 0.5\n314 5\n315 0.08\n"
                              " 301 S 12 S WATER\n303 1 * 18\n311 20 80\n312 998 972\n313 4.2\n314 1\n315 0.6\n");
  streams_ = {{1e5}, {1e5}};
  ASSERT_TRUE(RunOldOnText("301 S    S\n302 1 * 0 2 12\n301 S    S MY OIL\n302 2 * 0 -2 7\n303 * * * 20\n"));
  EXPECT_EQ(engine_->property_input.stream_sets(1).name, "WATER");
  EXPECT_EQ(engine_->property_input.stream_sets(2).name, "MY OIL");
  EXPECT_EQ(Loaded(1).LiquidPropertyTable.density(2), 972);
  EXPECT_NEAR(Loaded(2).LiquidPropertyTable.density(1), 800.9, 0.05);
  EXPECT_TRUE(Loaded(2).BankExportFlag);
  EXPECT_EQ(Stream(2).PackageMolecularWeight, 170);
  // The request gives 20 degrees C as the lower limit, which replaces the 50 F of the bank. The
  // upper limit is left out and stays at the 212 F of the bank, 373.15 K.
  EXPECT_NEAR(Loaded(2).SetTemperatureRange.lower, 293.15, 1e-4);
  EXPECT_NEAR(Loaded(2).SetTemperatureRange.upper, 373.15, 1e-4);

  // The bank has no number 8, so the second stream ends in an error although the first is found.
  EXPECT_FALSE(RunOldOnText("301 S    S\n302 1 * 0 2 12\n301 S    S\n302 2 * 0 2 8\n"));
  EXPECT_THAT(PNumbers(message::kPackageError), ElementsAre(21));
}

TEST_F(OldStreamSets, ABankSetWithoutConditionsTakesThoseOfTheCaseInItsOwnUnits) {
  engine_->property_files.banks.stream_bank_input = kBank;
  engine_->files.OpenInMemory(kBank, "301 S 7  B OIL\n311 68 212\n312 50 48\n313 0.5\n314 5\n315 0.08\n");
  ASSERT_TRUE(RunOldOnText("301 S    S\n302 1 * 0 2 7\n303 * 7200\n"));
  EXPECT_NEAR(Loaded().DataSetPressure, 1e5, 1e-6);
  EXPECT_NEAR(Loaded().SetHeatLoadFlow, 2.0, 1e-3);
}

// Each layout is written and read back, and the tables must match those before the export. Their
// copy is taken first, since the second run clears them. Opening the unit anew gives the second
// layout an empty bank, and the rewind lets the reader begin at the header.
TEST_F(OldStreamSets, AnExportedSetServesAsABank) {
  for (const TableLayout layout : {TableLayout::kTabular, TableLayout::kPerProperty}) {
    ASSERT_TRUE(RunOldOn(With(Mixture(), {{302, {1, kGap, 2, -1, 12}}})));
    const auto exported = std::make_unique<DataSetTables>(Loaded());
    engine_->files.OpenInMemory(kBank);
    WritePropertyReport(Report(), 1, {ReportPart::kExport, layout, kBank});
    engine_->files.Rewind(kBank);
    engine_->property_files.banks.stream_bank_input = kBank;
    ASSERT_TRUE(RunOldOnText("301 S    B\n302 1 * 2 2 12\n")) << Printed(kBank);
    EXPECT_THAT(Codes(), IsEmpty());
    ExpectSameRows(Loaded().ThxTable, exported->ThxTable, kThxRowOrder, 5);
    ExpectSameRows(Loaded().LiquidPropertyTable, exported->LiquidPropertyTable, kLiquidRowOrder, 5);
    ExpectSameRows(Loaded().VapourPropertyTable, exported->VapourPropertyTable, kVapourRowOrder, 5);
  }
}

TEST_F(OldStreamSets, TheOldReportListsARequestedSet) {
  ASSERT_TRUE(
      RunOldOnText("301 S    S SYRUP\n302 1 * 0 9 * 1000\n303 1.1 * 18\n305 * 0.8\n311 10 20 30 40 50 60\n311A 70 80\n"
                   "312 1200\n312A 1190 1180\n313 3\n314 900 800 700 600 500 400\n315 0.5\n"));
  const std::string listing = Printed(kListing);
  for (const char* lines :
       {"\n\n  *** STREAM 1,  PRESSURE LEVEL 1:  INPUT DATA SET 1:  SYRUP               \n\n"
        " 302.1  STREAM NUMBER                        =       1       303.1  REFERENCE PRESSURE              bar  =    "
        "  "
        "1.1000\n",
        "    .4  DATA SOURCE:             =DIR.INPUT  =       9          .4  LOWER TEMPERATURE LIMIT       deg C  =    "
        "   "
        "26.85\n",
        "COMP)  =    1000          .6  V.L.E. METHOD:            UNDEFINED  =           0\n",
        "REFERENCE SHEAR RATE             /S  =       1000.\n", "NEWTONIAN)  =       0.800\n",
        "\n\n  ** LIQUID PROPERTIES \n"
        " 311  TEMPERATURE           deg C       10.00       20.00       30.00       40.00       50.00       60.00\n"
        "                                        70.00       80.00\n",
        " 314  LIQ. VISCOSITY   centipoise   900.00000   800.00000"}) {
    EXPECT_THAT(listing, HasSubstr(lines));
  }
  EXPECT_THAT(listing, Not(HasSubstr("SURFACE TENSION")));

  print_.ReportUnitSystem = UnitSystemCode::kSiAbsolute;
  // A quality of 2 makes the run fail, but the input must be listed all the same, now in kelvin
  // and kilowatts.
  EXPECT_FALSE(RunOldOn(With(Mixture(), {{303, {0, 3}}, {323, {0, 0.25, 2, 0.75, 1}}})));
  EXPECT_THAT(Printed(kListing), HasSubstr(" 321  TEMPERATURE           deg K      340.00"));
  EXPECT_THAT(Printed(kListing), HasSubstr(" 322  HEAT LOAD                kW          0.        100."));
  EXPECT_THAT(Printed(kListing), HasSubstr(" 335  VAP. THERM.COND.      W/m K     0.02000"));
}

TEST_F(OldStreamSets, TheOldReportNamesEveryMethodCodeAndListsVapourOnlyForAVapourPhase) {
  ASSERT_TRUE(RunOldOn(GivenLiquid()));
  DataSetTables& set = engine_->properties.set(1);
  set.DataSourceCode = DataSource::kDippr;
  // Codes 9 and 10 have names of their own in the method table; 11 is past its end.
  for (const auto& [code, name] : std::vector<std::pair<Int, std::string>>{
           {8, "UNIFAC-LLE"}, {9, "SEE ZEDOZI"}, {10, " UNDEFINED"}, {11, "          "}}) {
    set.VleMethodCode = VleMethod{code};
    // Opens the listing afresh, so that a name printed for an earlier code cannot satisfy the
    // check for this one.
    engine_->files.OpenInMemory(kListing);
    PrintPropertyInputData(Report(), 0, 1);
    // The blanks set the code flush right in ten columns: nine before an 8, eight before a 10.
    EXPECT_THAT(Printed(kListing), HasSubstr(".6  V.L.E. METHOD:           " + name + "  =  " +
                                             std::string(10 - std::to_string(code).size(), ' ') + std::to_string(code)))
        << code;
  }
  // A phase code below that of a liquid names no phase that has a vapour.
  set.DataSourceCode = DataSource::kDirectInput;
  set.PhaseIndicator = PhaseState{-1};
  // Gives the set vapour points, so that the missing vapour heading is due to the phase code and
  // not to an empty table.
  set.VapourPointCount = set.LiquidPointCount;
  engine_->files.OpenInMemory(kListing);
  PrintPropertyInputData(Report(), 0, 1);
  EXPECT_THAT(Printed(kListing), HasSubstr("** LIQUID PROPERTIES"));
  EXPECT_THAT(Printed(kListing), Not(HasSubstr("** VAPOUR PROPERTIES")));
}

// Puts one odd value at a time into an input that fills many optional items. The outcome of the
// run is not looked at, since errors are expected; what counts is that no exception escapes.
TEST_F(OldStreamSets, NoValueOnAnyLineBreaksThePath) {
  const InputLines base =
      With(With(Mixture(), SecondLiquid({0.4, 0.3})),
           {{302, {1, 0, 2, 1, 1, 1111}}, {303, {1e5, 1, 30, 300, 400, 1}}, {304, {1, 1, 0, 1, 2, 0}}});
  for (const auto& [line, values] : base) {
    for (const double odd : {std::numeric_limits<double>::quiet_NaN(), -1e300, 1e18, -3.0, 0.0, 3.0, 5.0, kGap}) {
      for (std::size_t item = 0; item<values.size(); item += line> 304 ? 2 : 1) {
        InputLines lines = base;
        lines[line][item] = odd;
        EXPECT_NO_THROW(RunOldOn(lines)) << line << "." << item + 1 << " = " << odd;
      }
    }
  }
}

// The flags mark the points to be filled. The first method takes the mean of the neighbours, (10 +
// 40) / 2 = 25, and repeats the nearest value at an end. The second uses the positions: 10 + 30 x
// 1/3 = 20, and 50 by running the line on. In the last row the mean passes over the unflagged 9
// before the gap, giving (1 + 3) / 2 = 2, while the line uses it: 9 - 6 x 2/3 = 5.
TEST(MissingValues, AreTakenFromTheNeighboursOrFromAStraightLine) {
  const Array<double, 4> positions = {1, 2, 4, 5};
  const struct {
    Array<bool, 4> flags;
    std::vector<double> given, from_neighbours, interpolated;
  } cases[] = {
      {{true, true, true, true}, {10, kGap, 40, kGap}, {10, 25, 40, 40}, {10, 20, 40, 50}},
      {{true, true, true, true}, {kGap, kGap, 5, kGap}, {5, 5, 5, 5}, {5, 5, 5, 5}},
      {{true, false, true, false}, {kGap, 2, 6, kGap}, {2, 2, 6, kGap}, {0, 2, 6, kGap}},
      {{true, false, true, true}, {1, 9, kGap, 3}, {1, 9, 2, 3}, {1, 9, 5, 3}},
  };
  for (const auto& test : cases) {
    std::vector<double> values = test.given;
    FillMissingPointValues(test.flags, values);
    EXPECT_EQ(values, test.from_neighbours);
    values = test.given;
    FillMissingValuesByInterpolation(test.flags, positions, values);
    EXPECT_EQ(values, test.interpolated);
  }
  // Both points lie at position 1, where a slope would mean dividing by zero; the first value is
  // returned.
  EXPECT_EQ(InterpolateLinearTwoPoints(1, 5, 1, 9, 3), 5);
}

TEST(MissingValues, AFilledValueThatReadsAsNotGivenIsNotCarriedOn) {
  // The mean of 1e-19 and 0 is 5e-20, which reads as not given: the last point then takes 1e-19, the last value given.
  const Array<bool, 4> flags = {true, true, false, true};
  std::vector<double> values = {1e-19, kGap, 0, kGap};
  // The result counts the filled values, and the tiny mean is one of them although it reads as not
  // given afterwards.
  EXPECT_EQ(FillMissingPointValues(flags, values), 2);
  EXPECT_EQ(values, (std::vector<double>{1e-19, 5e-20, 0, 1e-19}));
}

TEST(OldStreamWorkRowsTest, AValueThatIsNotANumberStartsNoPoint) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  StreamDataSetInput input;
  input.DataSetUnitSystem = UnitSystemCode::kSi;
  DataSetTables set;
  // The NaN stands between two equal temperatures on purpose. It is unequal to everything, so
  // comparing each point with the one just before would let the second 300 through; the comparison
  // has to be with the last point kept.
  const double temperatures[] = {300, nan, 300, 310};
  for (Int point = 1; point <= 4; ++point) {
    set.LiquidPropertyTable.temperature(point) = temperatures[point - 1];
    set.LiquidPropertyTable.density(point) = 1000.0 - static_cast<double>(point);
    set.VapourPropertyTable.temperature(point) = temperatures[point - 1];
    set.VapourPropertyTable.density(point) = static_cast<double>(point);
  }
  const double curve_enthalpies[] = {nan, 100, 200};
  for (Int point = 1; point <= 3; ++point) {
    set.ThxTable.temperature(point) = 300.0 + static_cast<double>(point);
    set.ThxTable.enthalpy(point) = curve_enthalpies[point - 1];
  }
  set.LiquidPointCount = set.VapourPointCount = 4;
  set.TwoPhaseRange.count = 3;

  const OldStreamWorkRows work = CompactInputPoints(input, set);
  // The point without a temperature and the repeat of 300 after it are dropped; so is the curve point without an
  // enthalpy.
  EXPECT_EQ(work.liquid_points.count, 2);
  // A column entry tells where a kept point stood in the input, which allows other rows of the set
  // to be matched to it: the second kept point was the fourth given.
  EXPECT_EQ(work.liquid_points.column(1), 1);
  EXPECT_EQ(work.liquid_points.column(2), 4);
  EXPECT_EQ(work.vapour_points.count, 2);
  EXPECT_EQ(work.vapour_points.column(1), 1);
  EXPECT_EQ(work.vapour_points.column(2), 4);
  EXPECT_EQ(work.curve_points.count, 2);
  EXPECT_EQ(work.curve_points.column(1), 2);
  EXPECT_EQ(work.curve_points.column(2), 3);
  EXPECT_EQ(work.liquid.temperature(2), 310.0);
  EXPECT_EQ(work.curve.enthalpy(1), 100.0);
  EXPECT_TRUE(work.points_dropped);
  // The counts in the set itself are lowered too, so later steps that read them agree with the
  // compacted rows.
  EXPECT_EQ(set.LiquidPointCount, 2);
  EXPECT_EQ(set.VapourPointCount, 2);
  EXPECT_EQ(set.TwoPhaseRange.count, 2);
}

}  // namespace
}  // namespace plate::testing_support
