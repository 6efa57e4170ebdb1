// The checks and the loading of tabulated streams, seen through the tables that they lead to.
#include <algorithm>
#include <cmath>

#include "proppkg/checks/range_messages.h"
#include "streamprops/stream_state.h"
#include "support/package_case.h"

namespace plate::testing_support {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using DataSetChecks = PackageCase;

TEST_F(DataSetChecks, OneLiquidPointMakesAConstantPropertyStream) {
  ASSERT_TRUE(RunOn({{311, {300}}, {312, {1000}}, {313, {4000}}, {314, {1e-3}}, {315, {0.6}}}));
  const ThxState state =
      GetStreamState(engine_->properties, 1, InterpolationMode::kLinear, FlashKind::kTemperature, 1e5, 340.0);
  // Enthalpy counts from zero at the one given point: 4000 * (340 - 300) = 160000.
  EXPECT_NEAR(state.enthalpy, 160000.0, 1e-6);
  // The value a stream takes when its input gives neither a composition nor a molecular weight.
  EXPECT_EQ(engine_->properties.stream(1).PackageMolecularWeight, 100.001);
}

TEST_F(DataSetChecks, IntegratesTheSpecificHeatOverSortedDistinctPoints) {
  // The points come unsorted, and 350.0005 is too close to 350 to count as a point of its own, so
  // two of the three remain.
  ASSERT_TRUE(RunOn(
      {{311, {350, 300, 350.0005}}, {312, {970, 1000, 970}}, {313, {4200, 4000, 4200}}, {314, {1e-3}}, {315, {0.6}}}));
  EXPECT_THAT(Codes(), ElementsAre(message::kPointsDropped));
  EXPECT_EQ(Loaded().TwoPhaseRange.count, 2);
  // The mean specific heat over the interval, 4100, times 50 K gives 205000.
  EXPECT_THAT(Head(Loaded().ThxTable.enthalpy, 2), AllNear({0, 205000}));
  EXPECT_THAT(Head(Loaded().LiquidPropertyTable.density, 2), AllNear({1000, 970}));
  // A property given at a single point holds for the whole table.
  EXPECT_THAT(Head(Loaded().LiquidPropertyTable.viscosity, 2), AllNear({1e-3, 1e-3}));
}

TEST_F(DataSetChecks, AGasTakesItsMolecularWeightFromItsDensity) {
  ASSERT_TRUE(RunOn({{331, {280, 300}}, {332, {1.3, 1.2}}, {333, {1000}}, {334, {1.8e-5}}, {335, {0.026}}}));
  EXPECT_EQ(Loaded().PhaseIndicator, PhaseState::kVapour);
  EXPECT_THAT(Head(Loaded().ThxTable.quality, 2), AllNear({1, 1}));
  // The ideal gas law at the 300 K point: 1.2 * 8314.3 * 300 / 1e5 = 29.93. The point at 280 K
  // would give 30.26, outside the tolerance.
  EXPECT_NEAR(engine_->properties.stream(1).PackageMolecularWeight, 29.93, 0.005);
}

TEST_F(DataSetChecks, ConvertsEachSetFromItsOwnUnits) {
  // One specific heat of 1 Btu/(lb F) over 100 K gives 418680 J/kg. The other numbers are 0 and
  // 100 deg C, 1 bar and 1000 kg/m3 in British units.
  AddSet(1, 14.5038, {{311, {32, 212}}, {312, {62.428, 62.428}}, {313, {1}}, {314, {1}}, {315, {0.35}}})
      .DataSetUnitSystem = UnitSystemCode::kBritish;
  ASSERT_TRUE(Run());
  EXPECT_NEAR(Loaded().DataSetPressure, 1e5, 1.0);
  EXPECT_THAT(Head(Loaded().ThxTable.temperature, 2), AllNear({273.15, 373.15}, 1e-3));
  EXPECT_NEAR(Loaded().ThxTable.enthalpy(2), 418680.0, 1.0);
  EXPECT_NEAR(Loaded().LiquidPropertyTable.density(2), 1000.0, 0.01);
}

// The gaps are filled in the set's own units, where a point at 0 deg C gives no value to interpolate from.
TEST_F(DataSetChecks, APointAtZeroDegreesGivesNoValueToFillGaps) {
  const auto all = [](double value) { return std::vector<double>(3, value); };
  AddSet(1, 1.0, {{311, {0, 25, 50}}, {312, {1000, kGap, 980}}, {313, all(4.2)}, {314, all(1)}, {315, all(0.6)}})
      .DataSetUnitSystem = UnitSystemCode::kSi;
  ASSERT_TRUE(Run());
  // The gap takes the 980 of its one usable neighbour. Interpolating with the point at 0 deg C as
  // well would give 990.
  EXPECT_THAT(Head(Loaded().LiquidPropertyTable.density, 3), AllNear({1000, 980, 980}));

  // A value given at 0 deg C alone fills nothing, and the other points lack it.
  ClearInput();
  AddSet(1, 1.0, {{311, {0, 25, 50}}, {312, all(1000)}, {313, {4.2}}, {314, all(1)}, {315, all(0.6)}})
      .DataSetUnitSystem = UnitSystemCode::kSi;
  EXPECT_FALSE(Run());
  EXPECT_EQ(std::ranges::count(Codes(), Code(RangeCheckCode::kMissing)), 2);
}

// Only a temperature that was given can be repeated: in a set given in deg C the point at 0 after an empty column is a
// point of its own.
TEST_F(DataSetChecks, APointAtZeroDegreesAfterAnEmptyColumnIsKept) {
  const auto all = [](double value) { return std::vector<double>(4, value); };
  AddSet(1, 1.0, {{311, {kGap, 0, 10, 20}}, {312, all(1000)}, {313, all(4.2)}, {314, all(1)}, {315, all(0.6)}})
      .DataSetUnitSystem = UnitSystemCode::kSi;
  ASSERT_TRUE(Run());
  EXPECT_EQ(Loaded().LiquidPointCount, 3);
  EXPECT_THAT(Head(Loaded().LiquidPropertyTable.temperature, 3), AllNear({273.15, 283.15, 293.15}));
}

TEST_F(DataSetChecks, ATableWithoutTemperaturesIsReportedOnce) {
  EXPECT_FALSE(RunOn(With(Liquid(), {{311, {}}})));
  // Losing all temperatures gives one message about dropped points, not one for each point or
  // property. The last two codes follow from having no data left.
  EXPECT_THAT(Codes(),
              ElementsAre(message::kPointsDropped, message::kNoPropertyData, message::kPackageEndedWithErrors));
}

TEST_F(DataSetChecks, HeatRemovedBecomesRisingEnthalpies) {
  ASSERT_TRUE(RunOn(With(Liquid(), {{303, {kGap, 2.0}}, {321, {350, 300}}, {311, {350, 300}}, {322, {0, 400e3}}})));
  EXPECT_THAT(Codes(), ElementsAre(message::kHeatLoadConverted));
  EXPECT_THAT(Head(Loaded().ThxTable.enthalpy, 2), AllNear({-200e3, 0}));
  // Every entry of the row is divided by the flow, also those beyond the points, which stay not given.
  EXPECT_EQ(Stored().SetThxRows.enthalpy(3), kNotGiven / 2.0);
  EXPECT_EQ(Stored().SetThxRows.enthalpy(kMaxTablePoints), kNotGiven / 2.0);
}

TEST_F(DataSetChecks, APowerLawLiquidGetsAViscosity) {
  InputLines lines = With(Liquid(), {{318, {0.2, 0.3}}, {319, {0.5, 1.0005}}});
  lines.erase(314);
  ASSERT_TRUE(RunOn(lines));
  // Metzner and Reed at 8 u / D = 800 1/s; the second point is Newtonian.
  const double apparent = 0.2 * std::pow((3 * 0.5 + 1) / (4 * 0.5), 0.5) * std::pow(800.0, -0.5);
  EXPECT_THAT(Head(Loaded().LiquidPropertyTable.viscosity, 2), AllNear({apparent, 0.3}));
  // One point that is not Newtonian is enough to clear the flag for the stream.
  EXPECT_FALSE(engine_->properties.stream(1).NewtonianStreamFlag);
}

// The liquid group starts at point 2, behind a point of second liquid alone, and the first point gives no viscosity:
// every liquid point takes the apparent viscosity, its given one too. Metzner and Reed at 8 u / D = 800 1/s with
// K = 2 Pa s^n and n = 0.5: 2 (2.5 / 2)^0.5 / 800^0.5 = 0.0791 Pa s.
TEST_F(DataSetChecks, APowerLawLiquidWithoutAViscosityAtTheFirstPointTakesTheApparentOne) {
  const auto all = [](double value) { return std::vector<double>(3, value); };
  ASSERT_TRUE(RunOn({{311, {300, 320, 340}},
                     {312, all(1000)},
                     {313, all(4000)},
                     {314, all(1e-3)},
                     {315, all(0.6)},
                     {318, all(2.0)},
                     {319, all(0.5)},
                     {330, {1.0, 0.5, 0.5}},
                     {342, all(1000)},
                     {343, all(4000)},
                     {344, all(1e-3)},
                     {345, all(0.6)}}));
  ASSERT_EQ(Stored().PhaseGroupFirst.liquid, 2);
  const double apparent = 2.0 * std::sqrt(2.5 / 2.0) / std::sqrt(800.0);
  EXPECT_NEAR(apparent, 0.0791, 5e-5);
  EXPECT_THAT(Head(Stored().SetLiquidRows.viscosity, 3), AllNear({kNotGiven, apparent, apparent}));
}

TEST_F(DataSetChecks, ALiquidThatIsSecondLiquidThroughoutIsRefused) {
  const auto all = [](double value) { return std::vector<double>(3, value); };
  EXPECT_FALSE(RunOn({{321, {300, 320, 340}},
                      {322, {0, 80e3, 160e3}},
                      {323, all(0)},
                      {330, all(1)},
                      {342, all(1000)},
                      {343, all(4000)},
                      {344, all(1e-3)},
                      {345, all(0.6)}}));
  EXPECT_THAT(Codes(), ElementsAre(message::kNoPropertyData, message::kPackageEndedWithErrors));
  EXPECT_EQ(Stored().SetPointCount, 0);
}

TEST_F(DataSetChecks, SendsEachReportWhereItsDigitOfTheOutputCodeSays) {
  const struct {
    double code;
    ReportDestinations digits;
  } cases[] = {
      {kGap, {1, 1, 0, 0}},
      {1021, {1, 0, 2, 1}},
      {111, {0, 1, 1, 1}},
      {0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(RunOn(With(Liquid(), {{302, {kGap, kGap, kGap, kGap, kGap, c.code}}})));
    const ReportDestinations& digits = Loaded().OutputCodeDigits;
    EXPECT_THAT((std::vector<Int>{digits.input_report, digits.data_set_report, digits.composition_table,
                                  digits.component_data}),
                ElementsAre(c.digits.input_report, c.digits.data_set_report, c.digits.composition_table,
                            c.digits.component_data));
  }
}

TEST_F(DataSetChecks, WaterBoilsWithItsLatentHeat) {
  ASSERT_TRUE(RunOn(Water(), 101325.0));
  const DataSetTables& set = Loaded();
  EXPECT_EQ(set.TwoPhaseRange.bubble, 2);
  EXPECT_EQ(set.TwoPhaseRange.dew, 3);
  // The vapour table starts at the dew point, so it holds fewer points than the curve.
  EXPECT_THAT(Head(set.VapourPropertyTable.temperature, set.VapourPointCount), AllNear({373.15, 500}));
  // The dew enthalpy less the bubble enthalpy: 2675.6e3 - 419.1e3 = 2256.5e3.
  EXPECT_NEAR(set.TwoPhaseSlopeRows.latent_heat(2), 2256.5e3, 1.0);
  // An enthalpy halfway between the two ends must come back as a quality of 0.5.
  const double mean = (419.1e3 + 2675.6e3) / 2.0;
  EXPECT_NEAR(
      GetStreamState(engine_->properties, 1, InterpolationMode::kLinear, FlashKind::kEnthalpy, 101325.0, mean).quality,
      0.5, 1e-9);
}

TEST_F(DataSetChecks, APureFluidLosesItsInnerPointsButNoneOfItsProperties) {
  // Three points share the boiling temperature. The middle one, at quality 0.5, is dropped, since
  // a pure fluid needs only the two ends there.
  ASSERT_TRUE(RunOn(With(Water(), {{321, {300, 373.15, 373.15, 373.15, 500}},
                                   {322, {112.6e3, 419.1e3, 1547e3, 2675.6e3, 2930e3}},
                                   {323, {0, 0, 0.5, 1, 1}}})));
  EXPECT_THAT(Codes(), Contains(message::kPointsDropped));
  EXPECT_THAT(Head(Loaded().ThxTable.quality, Loaded().TwoPhaseRange.count), AllNear({0, 0, 1, 1}));
  // Dropping a point of the curve must leave the vapour's property values as they were.
  EXPECT_THAT(Head(Loaded().VapourPropertyTable.specific_heat, Loaded().VapourPointCount), AllNear({2080, 1980}));
}

TEST_F(DataSetChecks, APureFluidGivenOnlyPartWayStillBoilsWithItsWholeLatentHeat) {
  // Each part lacks one end of the boiling range or both. The missing ends follow from the
  // enthalpy per unit of quality: from 0.25 to 0.75 it rises by 1128.25e3, so the whole latent
  // heat is 2256.5e3 and the bubble point lies at 983.225e3 - 0.25 * 2256.5e3 = 419.1e3.
  const InputLines parts[] = {
      {{321, {300, 373.15, 373.15}}, {322, {112.6e3, 419.1e3, 1547.35e3}}, {323, {0, 0, 0.5}}},
      {{321, {373.15, 373.15, 500}}, {322, {1547.35e3, 2675.6e3, 2935e3}}, {323, {0.5, 1, 1}}},
      {{321, {373.15, 373.15}}, {322, {983.225e3, 2111.475e3}}, {323, {0.25, 0.75}}},
  };
  for (const InputLines& part : parts) {
    ASSERT_TRUE(RunOn(With(Water(), part)));
    EXPECT_NEAR(Loaded().ThxTable.enthalpy(Loaded().TwoPhaseRange.bubble), 419.1e3, 1.0);
    EXPECT_NEAR(Loaded().ThxTable.enthalpy(Loaded().TwoPhaseRange.dew), 2675.6e3, 1.0);
  }
}

TEST_F(DataSetChecks, TheOrderOfThePointsDoesNotMatter) {
  // Each point gets its own densities, so that a density moved with the wrong point would show.
  const InputLines lines = With(Mixture(), {{312, {700, 690, 680, 670, 660}}, {332, {3, 3.1, 3.2, 3.3, 3.4}}});
  ASSERT_TRUE(RunOn(lines));
  // A copy is needed because each later run loads new tables over these.
  const auto expected = std::make_unique<DataSetTables>(Loaded());
  std::vector<int> order = {0, 1, 2, 3, 4};
  // Starts from the sorted order, so the loop goes through the 119 other orders of five points.
  while (std::ranges::next_permutation(order).found) {
    InputLines shuffled = lines;
    for (auto& [line, values] : shuffled) {
      // The same order is applied to all lines, which keeps the values of a point together. Each
      // line must have five values for this.
      for (int i = 0; i < 5; ++i) values[i] = lines.at(line)[order[i]];
    }
    ASSERT_TRUE(RunOn(shuffled));
    // The comparison is exact: sorting has to come before any arithmetic whose rounding depends on
    // the order.
    for (const auto row : kThxRowOrder) ASSERT_EQ(Loaded().ThxTable.*row, expected->ThxTable.*row);
    ASSERT_EQ(Loaded().LiquidPropertyTable.density, expected->LiquidPropertyTable.density);
    ASSERT_EQ(Loaded().VapourPropertyTable.density, expected->VapourPropertyTable.density);
  }
}

TEST_F(DataSetChecks, APointBarelyInsideTheRangeBecomesItsEnd) {
  ASSERT_TRUE(RunOn(With(Mixture(), {{323, {0, 0.0005, 0.5005, 0.9995, 1}}})));
  // Qualities 0.0005 and 0.9995 are close enough to 0 and 1 to be moved onto them, with one
  // message each.
  EXPECT_EQ(std::ranges::count(Codes(), message::kPointMovedToPhaseBoundary), 2);
  EXPECT_EQ(Loaded().TwoPhaseRange.bubble, 2);
  EXPECT_EQ(Loaded().TwoPhaseRange.dew, 4);
  // The points move along the curve and do not just change their quality. Near the bubble point
  // the quality rises by 0.05 per kelvin, so 0.0005 is worth 0.01 K, and 350 becomes 349.99.
  EXPECT_THAT(Head(Stored().SetThxRows.temperature, 5), AllNear({340, 349.99, 360, 370.01, 380}, 1e-4));
  // The same 0.01 K at 1e4 J/kg per kelvin takes 100 J/kg off the enthalpy.
  EXPECT_NEAR(Stored().SetThxRows.enthalpy(2), 99900.0, 1e-6);
}

TEST_F(DataSetChecks, ALateSecondLiquidLeavesNoGapsInItsTable) {
  // The second liquid has no share at the first point and appears at the second.
  ASSERT_TRUE(RunOn(With(Mixture(), SecondLiquid({0, 0.2, 0.1, 0.05, 0}))));
  EXPECT_EQ(Loaded().SecondLiquidPropertyTable.temperature(1), 340.0);
  // The table still starts at the first temperature with a usable density, so that a look-up there
  // finds a value. The share of 0 beside it keeps the amount right.
  EXPECT_EQ(Loaded().SecondLiquidPropertyTable.density(1), 980.0);
  EXPECT_EQ(Loaded().SecondLiquidMassFraction(1), 0.0);
}

TEST_F(DataSetChecks, ASecondLiquidSeparatesCoincidingTemperatures) {
  // Points 1 and 2 share 340 K but differ in second liquid, so they are distinct states and
  // neither may be dropped.
  const std::vector<double> temperatures = {340, 340, 360, 370, 380};
  ASSERT_TRUE(
      RunOn(With(With(Mixture(), SecondLiquid({0.3, 0.2, 0.1, 0.05, 0})),
                 {{321, temperatures}, {311, temperatures}, {331, temperatures}, {323, {0, 0, 0.5, 0.75, 1}}})));
  // The second point is moved up by 0.1 K. The curve and both liquid tables have to move together,
  // or their points would no longer match.
  EXPECT_DOUBLE_EQ(Stored().SetThxRows.temperature(2), 340.1);
  EXPECT_DOUBLE_EQ(Stored().SetLiquidRows.temperature(2), 340.1);
  EXPECT_DOUBLE_EQ(Stored().SetSecondLiquidRows.temperature(2), 340.1);
}

TEST_F(DataSetChecks, RejectsUnsoundSets) {
  // Each case breaks one sound set in one way and names a message that has to be among those
  // recorded. Others may come with it.
  const struct {
    const char* fault;
    InputLines lines;
    Int code;
  } cases[] = {
      {"no points", {}, message::kNoPropertyData},
      {"no conductivity", With(Liquid(), {{315, {}}}), message::kRequiredValueMissing},
      {"a NaN", With(Liquid(), {{312, {1000, NAN}}}), message::kValueOutOfRange},
      {"falling enthalpy", With(Liquid(), {{321, {300, 350}}, {322, {1e5, 0}}}), message::kEnthalpiesNotRising},
      {"vapour points unusable", With(Water(), {{322, {112.6e3, 419.1e3}}}), message::kTooFewTwoPhasePoints},
      {"liquid points unusable", With(Water(), {{322, {kGap, kGap, 2675e3, 2930e3}}}), message::kTooFewTwoPhasePoints},
      {"dew point not above the bubble point",
       With(Mixture(), {{321, {340, 340, 350}}, {322, {0, 1e5, 2e5}}, {323, {1, 1, 0}}}),
       message::kTooFewTwoPhasePoints},
      {"nothing but second liquid", With(Liquid(), SecondLiquid({1, 1})), message::kNoPropertyData},
      {"more second liquid than liquid", With(Mixture(), SecondLiquid({0.2, 0.2, 0.6, 0.1, 0})),
       message::kValueOutOfRange},
      {"heat loads without a flow", With(Liquid(), {{304, {kGap, kGap, 5}}}), message::kRequiredValueMissing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    EXPECT_FALSE(RunOn(c.lines));
    EXPECT_THAT(Codes(), Contains(c.code));
    // The closing message must come after the one that names the cause.
    EXPECT_EQ(Codes().back(), message::kPackageEndedWithErrors);
    // A refused set leaves no points in the tables that calculations read.
    EXPECT_EQ(Loaded().TwoPhaseRange.count, 0);
  }
}

TEST_F(DataSetChecks, OnlyTheFirstLevelMayLeaveItsPressureToTheExchanger) {
  AddSet(1, kGap, Liquid());
  ASSERT_TRUE(Run());
  EXPECT_THAT(Codes(), IsEmpty());
  // The first level takes the pressure that the caller passes for the stream.
  EXPECT_EQ(Loaded().DataSetPressure, 1e5);
  // Adds to the input already there, so the next run sees two levels and the second one lacks its
  // pressure.
  AddSet(1, kGap, Liquid());
  EXPECT_FALSE(Run());
  // The message names the input line on which the value is missing.
  EXPECT_EQ(Message(message::kRequiredValueMissing).integers[0], 303);
}

TEST_F(DataSetChecks, ComparesThePressuresOfTheLevels) {
  AddSet(1, 2e5, Liquid());
  // Differs from the first level by 0.005 percent, which is too little to tell the two apart.
  AddSet(1, 2.0001e5, Liquid());
  EXPECT_FALSE(Run());
  EXPECT_THAT(Codes(),
              ElementsAre(message::kPressureFarFromData, message::kLevelsTooClose, message::kPackageEndedWithErrors));
  // The message carries the level's pressure first and the caller's second. The unused places are
  // 0.
  EXPECT_THAT(Message(message::kPressureFarFromData).reals, ElementsAre(2e5, 1e5, 0, 0));
}

TEST_F(DataSetChecks, AFurtherLevelMayBorrowTheTablesOfTheOneBefore) {
  AddSet(1, 1e5, Mixture());
  // Gives the curve alone. The phase properties are missing and are taken over from the level
  // before, point by point.
  AddSet(1, 2e5, {{321, {360, 370, 380, 390, 400}}, {322, {50e3, 150e3, 250e3, 350e3, 450e3}}, {323, Mixture()[323]}});
  ASSERT_TRUE(Run());
  EXPECT_EQ(Loaded(2).LiquidPropertyTable.density(1), 700.0);
  // A second level makes the pressure dependence an estimated one without any word in the header.
  EXPECT_EQ(Loaded(1).PressureDependenceCode, PressureDependence::kEstimated);
}

TEST_F(DataSetChecks, EveryTwoPhaseLevelNeedsItsOwnSurfaceTension) {
  // Empties the surface tension of the first level. It is then filled with a default and reported,
  // even though a second level follows.
  AddSet(1, 1e5, With(Water(372.76), {{316, {}}}));
  AddSet(1, 1e6, Water(453.03, 762.7e3, 2777.1e3, 5.145));
  ASSERT_TRUE(Run());
  EXPECT_THAT(Codes(), Contains(message::kDefaultSurfaceTension));
  EXPECT_TRUE(IsValueGiven(Loaded(1).LiquidPropertyTable.surface_tension(1)));
}

TEST_F(DataSetChecks, NormalisesACompositionAndFindsItsNonCondensable) {
  StreamDataSetInput& set = AddSet(1, 1e5, With(Mixture(), {{304, {kGap, kGap, kGap, kGap, 2, 2}}}));
  set.ComponentLines(1, 2) = 28.0;
  // The amounts 2 and 6 do not sum to 1 and become 0.25 and 0.75.
  set.ComponentLines(1, 7) = 2.0;
  set.ComponentLines(2, 2) = 72.0;
  set.ComponentLines(2, 7) = 6.0;
  set.ComponentLines(2, 3) = 470.0;
  // Compositions are given at the two ends only, and both ends are alike, so the points between
  // them have the same compositions.
  for (const Int point : {1, 5}) {
    set.PhaseCompositions.Set(point, 1, 1, 0.001);
    set.PhaseCompositions.Set(point, 1, 2, 0.5);
    set.PhaseCompositions.Set(point, 2, 1, 0.999);
    set.PhaseCompositions.Set(point, 2, 2, 0.5);
  }
  ASSERT_TRUE(Run());
  const StoredStream& stream = engine_->data_sets.stream(1);
  EXPECT_THAT(Head(stream.StreamMoleFractions, 2), AllNear({0.25, 0.75}));
  // The masses per mole of mixture are 0.25 * 28 = 7 and 0.75 * 72 = 54, which sum to the
  // molecular weight 61.
  EXPECT_THAT(Head(stream.StreamMassFractions, 2), AllNear({7.0 / 61.0, 54.0 / 61.0}));
  EXPECT_DOUBLE_EQ(stream.StreamMolecularWeight, 61.0);
  EXPECT_EQ(engine_->data_sets.ComponentDataSlots(1, 2, Code(ComponentItem::kCriticalTemperature)), 470.0);
  // The third point is half vapour by mass, so its mole split depends on the molecular weights
  // alone: 50 for the vapour, and 0.001 * 28 + 0.999 * 72 = 71.956 for the liquid. The vapour then
  // holds about 0.59 of the moles.
  EXPECT_NEAR(Stored().SetPhaseMolarSplit.vapour(3), (1 / 50.0) / (1 / 50.0 + 1 / 71.956), 1e-9);
  // Component 1 makes up 0.001 of the liquid against half of the vapour, little enough to count as
  // staying in the vapour.
  EXPECT_EQ(stream.ComponentCondensableFlag(1), Condensability::kStaysVapour);
  EXPECT_EQ(stream.ComponentCondensableFlag(2), Condensability::kCondenses);
}

// A negative share is within the tolerance of the composition's band; the mole shares 0.5 and -0.5 then cancel.
TEST_F(DataSetChecks, NormalisesTheMassFractionsOfACompositionWhoseMolesCancel) {
  StreamDataSetInput& set = AddSet(1, 1e5, With(Mixture(), {{304, {kGap, kGap, kGap, kGap, 2, 2}}}));
  set.ComponentLines(1, 2) = 28.0;
  set.ComponentLines(1, 7) = 0.5;
  set.ComponentLines(2, 2) = 72.0;
  set.ComponentLines(2, 7) = -0.5;
  // The outcome of the run is not checked. The test looks at the stored fractions alone.
  Run();
  const StoredStream& stream = engine_->data_sets.stream(1);
  EXPECT_THAT(Head(stream.StreamMoleFractions, 2), AllNear({0.5, -0.5}));
  // Masses 14 and -36 kg sum to -22 kg.
  EXPECT_THAT(Head(stream.StreamMassFractions, 2), AllNear({14.0 / -22.0, -36.0 / -22.0}));
}

// The header's word 1 takes the levels and 2 the first level only; the sets carry 3 minus the word: 1 IGNORED, 2
// ESTIMATED. A stream that the header checks do not reach, after a third stream with a composition, carries 3.
TEST_F(DataSetChecks, TheSetsCarryThePressureDependenceOfTheirStreamTheOtherWayRound) {
  const InputLines composition = With(Liquid(), {{304, {kGap, kGap, kGap, kGap, 2, 1}}});
  const struct {
    const char* levels;
    std::vector<InputLines> streams;  // Each stream at two levels, but the first at one when it is alone.
    PressureDependence of_last_stream;
  } cases[] = {
      {"one level", {Liquid()}, PressureDependence::kIgnored},
      {"two levels", {Liquid(), Liquid()}, PressureDependence::kEstimated},
      {"two levels, word 1", {With(Liquid(), {{304, {kGap, 1}}}), Liquid()}, PressureDependence::kIgnored},
      {"two levels, word 2", {With(Liquid(), {{304, {kGap, 2}}}), Liquid()}, PressureDependence::kEstimated},
      {"after three compositions",
       {composition, composition, composition, Liquid()},
       static_cast<PressureDependence>(3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levels);
    ClearInput();
    // One or two entries stand for levels of a single stream, at 1e5 and 2e5. A longer list gives
    // each entry a stream of its own.
    const bool alone = c.streams.size() <= 2;
    for (Int stream = 1; stream <= std::ssize(c.streams); ++stream) {
      if (alone) {
        AddSet(1, 1e5 * Real(stream), c.streams[stream - 1]);
      } else {
        AddSet(stream, 1e5, c.streams[stream - 1]);
      }
    }
    // The last of several streams gets its second level here, so that its sets could depend on
    // pressure.
    if (!alone) AddSet(std::ssize(c.streams), 2e5, Liquid());
    // The caller's streams must match the case, since the size of the input changes from one to
    // the next.
    streams_.assign(alone ? 1 : c.streams.size(), CallerStream{1e5});
    control_.stream_count = 0;
    Run();
    // Reads the last set of the last stream, found through the store because set numbers run on
    // across streams.
    EXPECT_EQ(Loaded(engine_->data_sets.stream(alone ? 1 : std::ssize(c.streams)).StreamLastSet).PressureDependenceCode,
              c.of_last_stream);
  }
}

// Any pressure that the caller passes is compared with the levels; a stream that it does not pass has none.
TEST_F(DataSetChecks, ComparesEveryPassedPressureWithTheLevels) {
  AddSet(1, 1e5, Liquid());
  AddSet(2, 1e5, Liquid());
  // Passes one pressure while the count below says two streams. The first is compared although
  // 2e15 is far beyond any sensible pressure, and the second adds no message.
  streams_ = {{2e15}};
  control_.stream_count = 2;
  Run();
  EXPECT_EQ(std::ranges::count(Codes(), message::kPressureFarFromData), 1);
  EXPECT_THAT(Message(message::kPressureFarFromData).reals, ElementsAre(1e5, 2e15, 0, 0));
}

// The search for phase enthalpies ends at a set without a stream number, even when a later level of the stream gives
// them.
TEST_F(DataSetChecks, LooksForPhaseEnthalpiesUpToASetWithoutAStreamNumber) {
  for (const bool gap : {false, true}) {
    SCOPED_TRACE(gap ? "a set without a stream number" : "no gap");
    ClearInput();
    AddSet(1, 1e5, Liquid());
    StreamDataSetInput& second = AddSet(1, 2e5, Liquid());
    // The stream number stands in the header row and in the point row, and both must be cleared to
    // leave the set without one.
    if (gap) second.HeaderRow(302)(1) = second.PointRow(302)(1) = kGap;
    AddSet(1, 3e5, With(Liquid(), {{324, {10e3, 20e3}}}));
    Run();
    EXPECT_EQ(engine_->data_sets.stream(1).StreamHasPhaseEnthalpies, !gap);
  }
}

// The fraction and the molecular weight of a component are checked in its record, which then holds a missing one as not
// given; its further items are checked from a copy and stay as they were.
TEST_F(DataSetChecks, ChecksAComponentsFractionAndWeightInItsRecord) {
  StreamDataSetInput& set = AddSet(1, 1e5, With(Liquid(), {{304, {kGap, kGap, kGap, kGap, 2, 2}}}));
  set.ComponentLines(1, Code(ComponentItem::kMolecularWeight)) = 28.0;
  set.ComponentLines(1, Code(ComponentItem::kFraction)) = 1.0;
  // The same 5e19 is entered here and as the molecular weight of component 2. It stays in this
  // item, while the weight, which is checked in place, becomes not given.
  set.ComponentLines(1, Code(ComponentItem::kCriticalTemperature)) = 5e19;
  set.ComponentLines(2, Code(ComponentItem::kMolecularWeight)) = 5e19;
  // A fraction of zero also counts as missing and is replaced in the record.
  set.ComponentLines(2, Code(ComponentItem::kFraction)) = 0.0;
  ASSERT_TRUE(Run());
  const StreamDataSetInput& checked = engine_->property_input.stream_sets(1);
  EXPECT_EQ(checked.ComponentLines(2, Code(ComponentItem::kFraction)), kNotGiven);
  EXPECT_EQ(checked.ComponentLines(2, Code(ComponentItem::kMolecularWeight)), kNotGiven);
  EXPECT_EQ(checked.ComponentLines(1, Code(ComponentItem::kFraction)), 1.0);
  EXPECT_EQ(checked.ComponentLines(1, Code(ComponentItem::kCriticalTemperature)), 5e19);
}

// A point taken for the liquid's first, after a vapour point, with a quality just below 0 is moved onto the bubble
// point; the note gives the quality that it had, -5e-7, and its new temperature 350 + 5e-7 / s2 with s2 the quality's
// slope towards the next point.
TEST_F(DataSetChecks, NotesTheQualityOfAMovedPointWithItsSign) {
  ASSERT_TRUE(RunOn(With(Mixture(), {{323, {1, -5e-7, 0.5, 0.75, 1}}})));
  const MessageParameters note = Message(message::kPointMovedToPhaseBoundary);
  const double slope = (0.5 - -5e-7) / 10.0;
  // The quality rises by about 0.05 per kelvin, so the point moves up by 1e-5 K. The matcher
  // compares exactly, so the expression has to keep this form.
  EXPECT_THAT(note.reals, ElementsAre(1e5, 350.0, -5e-7, 350.0 - -5e-7 / slope));
}

}  // namespace
}  // namespace plate::testing_support
