/*
 * Fills property tables from the nel40 package function, or by mixing the tables of the
 * components, and compares them with textbook values. Add puts in a component and already requests
 * its tables, so a test that needs another package function sets engine->nel40 before it. FlashSet
 * then lays the grid, and Fill or GenerateMixturePropertiesAtPoints turns it into the curve and
 * phase tables of set. Failures show in the listing, the recorded messages and the counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "component_fixture.h"
#include "propgen/equilibrium/level_state.h"
#include "propgen/generation/mixture_generation.h"
#include "propgen/nel40/nel40_data_set.h"
#include "propgen/nel40/nel40_diagnostics.h"

namespace plate {
namespace {

using namespace testing_support;

class Nel40 : public ComponentFixture {
 protected:
  /// The textbook package, but with this status for every request other than that for the constants.
  void AnswerWithStatus(Int status) {
    // The lambda keeps its own copy of status, since the parameter is gone by the time Fill calls
    // it.
    engine->nel40 = [status](const Nel40Request& request) {
      Nel40Answer answer = TextbookNel40(request);
      if (request.query != Nel40Query::kConstants) answer.status = status;
      return answer;
    };
  }

  void Fill() { FillDataSetFromNel40(printer, engine->nel40, tables, 1); }

  /// A propane and butane grid at 5 bar from which the bubble and the dew point, first and last, are dropped.
  void FlashBinaryWithoutItsBoundaries() {
    Add(kPropane, 0.5);
    Add(kButane, 0.5);
    FlashSet({.pressure = 5e5, .range = {297, 303}});
    // Rows move down by one in rising order, so a row is read before it is overwritten. Old points
    // 2 to 11 become 1 to 10, and what remains in later rows lies beyond the new count.
    for (Int i = 1; i <= 10; ++i) {
      grid.GridTemperature(i) = grid.GridTemperature(i + 1);
      grid.GridVapourFraction(i) = grid.GridVapourFraction(i + 1);
      grid.GridLiquidComposition(i) = grid.GridLiquidComposition(i + 1);
      grid.GridVapourComposition(i) = grid.GridVapourComposition(i + 1);
    }
    grid.GridPointCount = 10;
    // Index 0 means that no grid point is the boundary. The bubble and dew temperatures stay in
    // the grid for the points to be added.
    grid.GridBubbleIndex = grid.GridDewIndex = 0;
  }

  const PhasePoints& points = set.PhasePointRows;
};

TEST_F(Nel40, ComponentTablesCoverTheWorkingRangeInWholeDegrees) {
  // The limits come upside down, 310 before 300, yet the tables rise: the saturation line from
  // 286.15 to 330.15 K in 11 steps of 4 K, the ideal gas from 300.15 to 322.15 K in steps of 2 K.
  Add(kButane, 0.0, PhaseState::kTwoPhase, {310.0, 300.0});
  Add(kButane, 0.0, PhaseState::kLiquid, {300.0, 400.0});
  Add(kPropane, 0.0, PhaseState::kTwoPhase, {400.0, 450.0});
  const PureComponentTables& narrow = tables.component(1).ComponentTableRecord;
  EXPECT_NEAR(narrow.saturation.temperature(1), 286.15, 1e-9);
  EXPECT_NEAR(narrow.saturation.temperature(12), 330.15, 1e-9);
  EXPECT_NEAR(narrow.ideal_gas.temperature(1), 300.15, 1e-9);
  EXPECT_NEAR(narrow.ideal_gas.temperature(12), 322.15, 1e-9);
  EXPECT_NEAR(tables.component(2).ComponentTableRecord.saturation.temperature(12), 410.15, 1e-9);
  EXPECT_EQ(tables.component(2).ComponentTableRecord.ideal_gas_count, 0);
  // The range asked for lies above propane's critical temperature of 369.8 K, so the line stops at
  // 0.989 of that, about 365.7 K.
  EXPECT_NEAR(tables.component(3).ComponentTableRecord.saturation.temperature(12), 0.989 * 369.8, 1e-9);
  EXPECT_DOUBLE_EQ(tables.component(1).ComponentConstants.critical_volume, 58.123 / 228.0);
  EXPECT_EQ(engine->property_input.component_sets(3).name, "PROPANE");
  EXPECT_EQ(engine->messages.count, 0);
}

// The package sees each table temperature as one step above the last, and the constants are asked for at the
// temperature that the previous component's last table point left behind (0 for the first of the process).
TEST_F(Nel40, TablePointsStepUpFromTheFirstAndTheConstantsAreAskedAtTheLastPointsTemperature) {
  std::vector<std::pair<Nel40Query, double>> asked;
  engine->nel40 = [&asked](const Nel40Request& request) {
    asked.emplace_back(request.query, request.temperature);
    Nel40Answer answer = TextbookNel40(request);
    answer.constants.critical_temperature = 305.4;
    answer.constants.lowest_temperature = 120.0;
    return answer;
  };
  Add(kButane, 0.0, PhaseState::kTwoPhase, {700.0, 700.0});
  Add(kPropane, 0.0, PhaseState::kLiquid, {700.0, 700.0});
  // Butane takes 1 request for constants, 12 for saturation and 12 for ideal gas; propane, as a
  // liquid, takes 1 and 12. A wrong total must end the test here, because asked is indexed up to
  // entry 37 below.
  ASSERT_EQ(asked.size(), 2u + 24u + 12u);

  // Above the whole saturation line: from the lowest temperature, 120.1 K, rounded to 120.15 K, to 0.989 Tc; the
  // rounded step of 17 K would pass 0.989 Tc, so the step is a twelfth of the span.
  const double highest = 0.989 * 305.4;
  const double step = (highest - 120.15) / 11.0;
  // From 473.15 K in steps of (711 - 473.15) / 11 = 21.6 K, rounded to 22 K.
  const auto stepping = [](Nel40Query query, double first, double by) {
    std::vector<std::pair<Nel40Query, double>> requests;
    // Starting one step too low gives the first point the rounding of first - by + by as well. The
    // comparisons below are exact, so first + p * by would not serve.
    double temperature = first - by;
    for (int p = 1; p <= 12; ++p) requests.emplace_back(query, temperature += by);
    return requests;
  };
  const auto saturation = stepping(Nel40Query::kSaturationAtTemperature, 120.15, step);
  const auto ideal_gas = stepping(Nel40Query::kIdealGas, 473.15, 22.0);

  EXPECT_EQ(asked[0], std::make_pair(Nel40Query::kConstants, 0.0));
  EXPECT_TRUE(std::equal(saturation.begin(), saturation.end(), asked.begin() + 1));
  EXPECT_TRUE(std::equal(ideal_gas.begin(), ideal_gas.end(), asked.begin() + 13));
  EXPECT_EQ(asked[25], std::make_pair(Nel40Query::kConstants, ideal_gas.back().second));
  EXPECT_TRUE(std::equal(saturation.begin(), saturation.end(), asked.begin() + 26));
  // Summed step by step, the last point lies a rounding above 0.989 Tc; 120.15 + 11 step lies a rounding below.
  EXPECT_GT(tables.component(1).ComponentTableRecord.saturation.temperature(12), highest);
  EXPECT_LT(120.15 + 11.0 * step, highest);
  EXPECT_EQ(engine->package.nel40_temperature, saturation.back().second);
}

TEST_F(Nel40, WithoutThePackageEveryTablePointIsAnError) {
  engine->nel40 = CallNel40Package;
  print.ReportUnitSystem = UnitSystemCode::kInternal;
  Add(kButane, 1.0, PhaseState::kTwoPhase, {300.0, 310.0});
  EXPECT_EQ(tables.component(1).ComponentConstants.critical_volume, kNotGiven);
  EXPECT_EQ(TimesListed("WARNING P33"), 1);
  EXPECT_EQ(TimesListed("ERROR P34"), 2);
  EXPECT_EQ(Recorded(message::kNel40PointFailed), 24);
  // The 24 failed points, 12 in each table, and the two P34 errors make 26.
  EXPECT_EQ(counts.errors, 26);
  EXPECT_EQ(TimesListed("\n *** IDEAL GAS AT  27.00 C: NEL40 DEBUG CODE =9999 ( 0 0 0 0 )\n"), 1);
}

TEST_F(Nel40, AnUnknownCodeIsOneErrorAndMakesNoTables) {
  TextbookComponent unknown = kButane;
  unknown.code = 33;
  Add(unknown, 1.0);
  EXPECT_EQ(TimesListed("NO DATA FOR CODE   33 IN NEL40"), 1);
  EXPECT_EQ(counts.errors, 1);
  EXPECT_EQ(counts.last_check, CheckResult::kNotInBank);
  EXPECT_EQ(tables.component(1).ComponentTableRecord.saturation_count, 0);
}

TEST_F(Nel40, DiagnosticsUseTheUnitsOfTheReport) {
  Nel40Answer answer;
  answer.status = 103;
  print.ReportUnitSystem = UnitSystemCode::kBritish;
  // 300 K is 26.85 C, and 26.85 * 1.8 + 32 = 80.33 F.
  PrintNel40Diagnostics(printer, Nel40Subject::kSaturationLine, 300.0, answer);
  answer.status = 104;
  // Every entry holds its own position, so the printed 1 2 5 6 7 show which of the twelve are
  // listed for a liquid.
  answer.liquid.diagnostics = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  print.ReportUnitSystem = UnitSystemCode::kSiAbsolute;
  PrintNel40Diagnostics(printer, Nel40Subject::kLiquid, 300.0, answer);
  EXPECT_EQ(engine->files.Contents(kListing),
            " ** SATURATION LINE AT  80.33 F BEYOND RANGE OF DATA: DEFAULT VALUES USED\n"
            " *** LIQUID PROPERTIES AT 300.00 K: NEL40 DEBUG CODE = 104 ( 1 2 5 6 7 )\n");
}

TEST_F(Nel40, APureFluidGetsItsLatentHeatAndTheSlopesOfItsSaturationLine) {
  Add(kButane, 1.0);
  FlashSet({.pressure = 3e5, .range = {280, 330}});
  Fill();
  // A pure fluid changes phase at one temperature. The vapour table starts right after the bubble
  // point, so its first row is at the boiling temperature too.
  const auto [bubble, dew, count] = set.TwoPhaseRange;
  const double boiling = kButane.SaturationTemperature(3e5);
  EXPECT_EQ(set.LiquidPointCount, bubble);
  EXPECT_EQ(set.VapourPointCount, count - bubble);
  EXPECT_NEAR(set.ThxTable.enthalpy(dew) - set.ThxTable.enthalpy(bubble), kButane.LatentHeat(boiling), 1e-3);
  EXPECT_EQ(points.VapourPhaseEnthalpy(bubble), set.ThxTable.enthalpy(dew));
  EXPECT_EQ(points.LiquidPhaseEnthalpy(dew), set.ThxTable.enthalpy(bubble));
  EXPECT_NEAR(set.VapourPropertyTable.temperature(1), boiling, 1e-6);
  const SaturationSlopes& slopes = set.SaturationPressureSlopes;
  // For a line ln p = A - B / T, the derivative of T by ln p is T * T / B, so the slopes are per
  // unit of ln p. Those of the enthalpy follow through the specific heat.
  EXPECT_NEAR(slopes.temperature.dew, Square(boiling) / kButane.ClapeyronSlope(), 0.5);
  EXPECT_NEAR(slopes.enthalpy.bubble, kButane.liquid_specific_heat * slopes.temperature.bubble, 1e-3);
  EXPECT_NEAR(slopes.enthalpy.dew, kButane.gas_specific_heat * slopes.temperature.dew, 1e-3);
}

TEST_F(Nel40, BoundariesThatTheGridLacksAreAddedAtItsEnds) {
  FlashBinaryWithoutItsBoundaries();
  Fill();
  EXPECT_EQ(set.TwoPhaseRange.bubble, 1);
  EXPECT_EQ(set.TwoPhaseRange.dew, 12);
  EXPECT_EQ(set.ThxTable.temperature(12), grid.DewTemperature);
  EXPECT_EQ(points.ExtraBubbleRow, ExtraRow::kGenerated);
  for (Int i = 1; i <= 12; ++i) {
    const double x = set.ThxTable.quality(i);
    // Quality is a mass fraction, so a kilogram holds x / Mv + (1 - x) / Ml moles. The inverse
    // must stay at the stream's molecular weight, (44.097 + 58.123) / 2 = 51.11 for equal moles,
    // however the phases split.
    const double moles_per_kg =
        x / points.VapourPhaseMolecularWeight(i) + (1 - x) / points.LiquidPhaseMolecularWeight(i);
    EXPECT_NEAR(1.0 / moles_per_kg, stream.PackageMolecularWeight, 0.02);
    EXPECT_TRUE(i == 1 || set.ThxTable.enthalpy(i) > set.ThxTable.enthalpy(i - 1));
  }
}

TEST_F(Nel40, AnAddedBoundaryTakesItsCurveEnthalpyFromItsOwnPhaseAlone) {
  FlashBinaryWithoutItsBoundaries();
  // The package fails on the other phase at each boundary: the first bubble and the first drop have no enthalpy.
  const double bubble = grid.BubbleTemperature;
  const double dew = grid.DewTemperature;
  engine->nel40 = [bubble, dew](const Nel40Request& request) {
    Nel40Answer answer = TextbookNel40(request);
    // Weighting by quality would not remove such a value: at quality 0 the vapour term is 0 *
    // INFINITY, which is NaN. The boundary must leave the other phase out altogether.
    if (request.query == Nel40Query::kVapour && request.temperature == bubble) answer.vapour.enthalpy = INFINITY;
    if (request.query == Nel40Query::kLiquid && request.temperature == dew) answer.liquid.enthalpy = NAN;
    return answer;
  };
  Fill();
  ASSERT_EQ(set.TwoPhaseRange.count, 12);
  EXPECT_EQ(set.ThxTable.enthalpy(1), points.LiquidPhaseEnthalpy(1));
  EXPECT_EQ(set.ThxTable.enthalpy(12), points.VapourPhaseEnthalpy(12));
  EXPECT_TRUE(std::isfinite(set.ThxTable.enthalpy(1)) && std::isfinite(set.ThxTable.enthalpy(12)));
}

TEST_F(Nel40, FailedGridPointsShareOneHeading) {
  Add(kButane, 1.0);
  FlashSet({.phase = PhaseState::kVapour, .pressure = 1e5, .range = {300, 330}});
  AnswerWithStatus(103);
  Fill();
  EXPECT_EQ(engine->messages.count, 0);
  EXPECT_EQ(set.SaturationPressureSlopes.enthalpy.dew, 1.0);

  AnswerWithStatus(50);
  Fill();
  // All twelve points fail under one listed warning, and with this status none of them counts as
  // an error.
  EXPECT_EQ(TimesListed("WARNING P35"), 1);
  EXPECT_EQ(Recorded(message::kNel40PointFailed), 12);
  EXPECT_EQ(counts.errors, 0);

  engine->nel40 = CallNel40Package;
  Fill();
  EXPECT_EQ(counts.errors, 13);
  EXPECT_EQ(set.ThxTable.quality(1), 1.0);
}

TEST_F(Nel40, NoPressureOrRangeLeadsOutsideTheTables) {
  Add(kPropane, 0.5);
  Add(kButane, 0.5);
  // Nine values in three places and two methods make 1458 combinations, among them ranges whose
  // lower limit exceeds the upper.
  const double values[] = {-1.0, 0.0, 1.0, 300.0, 1500.0, 4.2e6, 1e20, std::nan(""), HUGE_VAL};
  for (const VleMethod method : {VleMethod::kIdeal, VleMethod::kSrk}) {
    for (const double pressure : values) {
      for (const double lower : values) {
        for (const double upper : values) {
          FlashSet({.pressure = pressure, .range = {lower, upper}}, method);
          ASSERT_NO_THROW(Fill(); GenerateMixturePropertiesAtPoints(tables, 1); StoreGridInDataSet(tables, 1, 1));
        }
      }
    }
  }
}

using MixtureGeneration = ComponentFixture;

TEST_F(MixtureGeneration, AgreesWithTheLawsOfTheComponentsAtLowPressure) {
  Add(kPropane, 0.5);
  Add(kButane, 0.5);
  FlashSet({.pressure = 1e5, .range = {242.15, 280}});  // From a point of the component tables.
  set.MixingRuleCode = MixingRule::kOldZolt;
  GenerateMixturePropertiesAtPoints(tables, 1);

  // Equal moles become mass fractions, 44.097 / 102.22 = 0.431 for propane, because enthalpies per
  // kilogram mix by mass.
  const double propane = 44.097 / (44.097 + 58.123);
  const auto mixed = [propane](double a, double b) { return propane * a + (1 - propane) * b; };
  EXPECT_NEAR(set.ThxTable.enthalpy(1), mixed(kPropane.Liquid(242.15).enthalpy, kButane.Liquid(242.15).enthalpy), 1e-3);
  // Specific volumes are averaged, not densities: 1 / (0.431 / 500 + 0.569 / 575) is about 540,
  // while the mean density of 542.6 would fall outside the tolerance.
  EXPECT_NEAR(set.LiquidPropertyTable.density(1), 1.0 / mixed(1 / 500.0, 1 / 575.0), 0.5);
  EXPECT_NEAR(set.LiquidPropertyTable.surface_tension(1), 0.01, 1e-9);
  const Int last = set.VapourPointCount;
  EXPECT_NEAR(set.VapourPropertyTable.temperature(last), 280.0, 1e-9);
  // This is M p / (R T density). An ideal gas would have a density of 2.195 here, and 0.975
  // corresponds to about 2.25.
  const double compressibility = 51.11 * 1e5 / (8314.3 * 280.0) / set.VapourPropertyTable.density(last);
  EXPECT_NEAR(compressibility, 0.975, 0.006) << "from the second virial coefficients";
  EXPECT_NEAR(set.VapourPropertyTable.viscosity(last), 8e-6, 1e-7);
  EXPECT_NEAR(set.VapourPropertyTable.conductivity(last), 0.018, 4e-4);
  for (Int i = 2; i <= 12; ++i) EXPECT_GT(set.ThxTable.enthalpy(i), set.ThxTable.enthalpy(i - 1));
}

TEST_F(MixtureGeneration, ADissolvedGasIsTakenBelowItsOwnCriticalPoint) {
  Add(kPropane, 0.1);
  Add(kButane, 0.9, PhaseState::kTwoPhase, {300.0, 400.0});
  // Propane's saturation table ends below 369.8 K and so has no point in this range, while butane
  // was added with limits that cover it.
  FlashSet({.phase = PhaseState::kLiquid, .pressure = 3e6, .range = {372, 380}});
  GenerateMixturePropertiesAtPoints(tables, 1);
  // Mixed by moles, 0.1 * 369.8 + 0.9 * 425 is about 419.5 K.
  EXPECT_NEAR(set.PseudoCriticalTemperatureTable(1), 420.0, 1.0);
  EXPECT_GT(set.LiquidPropertyTable.density(1), 550.0);
  EXPECT_EQ(set.VapourPointCount, 0);
}

TEST_F(MixtureGeneration, AComponentWithoutSurfaceTensionLeavesTheMixtureWithout) {
  Add(kPropane, 0.02);
  Add(kButane, 0.98);
  // Cleared after Add, which fills the table, and before the generation that reads it. A share of
  // 2 % is enough to withhold the mixture's value.
  tables.component(1).ComponentTableRecord.has_surface_tension = false;
  FlashSet({.pressure = 3e5, .range = {280, 320}});
  GenerateMixturePropertiesAtPoints(tables, 1);
  EXPECT_FALSE(stream.SurfaceTensionFlag);
  EXPECT_EQ(set.LiquidPropertyTable.surface_tension(set.LiquidPointCount), kNotGiven);
}

}  // namespace
}  // namespace plate
