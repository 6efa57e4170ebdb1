/*
 * Builds small property tables for a stream and checks the values looked up from them against
 * results worked out by hand. A look-up interpolates in temperature within a pressure level and
 * then blends two levels in pressure; further tests cover two mixed liquids, power-law liquids and
 * the conductivity of the plate wall. Many comparisons ask for exact equality, and an ASSERT_NE
 * ahead of one shows that another grouping of the same formula would differ in the last digit for
 * the numbers chosen. Mixing can also leave notes in the tables, which a later report turns into
 * messages.
 */
#include "streamprops/stream_properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "streamprops/flash.h"
#include "streamprops/phases/curve_point_properties.h"
#include "streamprops/phases/liquid_mixing.h"
#include "streamprops/power_law.h"
#include "streamprops/wall_conductivity.h"
#include "support/stream_tables.h"

namespace plate {
namespace {

using namespace testing_support;
using enum PropertyPhaseSelector;

// In order: density, specific heat, viscosity, conductivity and surface tension.
constexpr PhaseProperties kOil{800.0, 2000.0, 8e-3, 0.15, 0.03};

class StreamPropertiesTest : public testing::Test {
 protected:
  PropertyLookUp Properties(PropertyPhaseSelector phase, double temperature, double pressure = 1e5,
                            InterpolationMode mode = InterpolationMode::kLinear) const {
    return GetStreamProperties(tables, 1, mode, phase, temperature, pressure);
  }

  /// Water with a second liquid, oil, whose share falls from 0.4 at the first point to `last_share` at the second.
  DataSetTables& AddEmulsion(double last_share) {
    DataSetTables& set = AddConstantLiquid(tables, 1);
    set.SecondLiquidFlag = true;
    // With one point in its table the oil keeps the same properties at any temperature.
    set.SecondLiquidPointCount = 1;
    SetTablePoint(set.SecondLiquidPropertyTable, 1, kEnthalpyDatum, kOil);
    set.SecondLiquidPropertyTable.surface_tension(1) = kOil.surface_tension;
    for (const Int point : {1, 2}) {
      const double share = point == 1 ? 0.4 : last_share;
      // The share is kept in two places, by point and in the split of the curve, and both are set
      // alike; the first liquid takes the rest, 0.6 at point 1.
      set.SecondLiquidMassFraction(point) = set.EffectiveLiquidThx.SecondLiquidFraction(point) = share;
      set.EffectiveLiquidThx.FirstLiquidFraction(point) = 1.0 - share;
    }
    set.SecondLiquidBoundary = {.BoundaryPointIndex = 2, .VanishingLiquid = 2};
    return set;
  }

  double MixedViscosity(EmulsionModel model, double thick_volume, Int stream = 2, double liquid_share = 1.0) {
    tables.TwoLiquidViscosityMethod = model;
    PhaseProperties mixture;
    // Both densities are 1000, so shares by mass are also shares by volume and thick_volume can
    // serve as either. A liquid_share below 1 scales both liquids and leaves the remainder to
    // vapour.
    MixLiquidPhaseProperties(tables, stream, 330.0, {{1000.0, 0.0, 1e-3}, liquid_share * (1.0 - thick_volume)},
                             {{1000.0, 0.0, 64e-3}, liquid_share * thick_volume}, {.viscosity = true}, mixture);
    return mixture.viscosity;
  }

  // Has to stand before tables, which is bound to what it points to.
  std::unique_ptr<PropertyPackageTables> storage = std::make_unique<PropertyPackageTables>();
  PropertyPackageTables& tables = *storage;
};

TEST_F(StreamPropertiesTest, LiquidIsLinearWithALogarithmicViscosityAndStaysPositiveFarOutside) {
  DataSetTables& set = AddDataSet(tables, 1, 1e5, PhaseState::kLiquid);
  AddLiquidPoint(set, 300.0, {1000.0, 4000.0, 9e-3, 0.6, 0.07});
  AddLiquidPoint(set, 340.0, {960.0, 4200.0, 1e-3, 0.5, 0.06});

  const PropertyLookUp middle = Properties(kLiquid, 320.0);
  EXPECT_DOUBLE_EQ(middle.density, 980.0);
  EXPECT_DOUBLE_EQ(middle.specific_heat, 4100.0);
  // The viscosity is interpolated in its logarithm: the square root of 9e-3 x 1e-3 is 3e-3. The
  // cubic mode below gives the plain mean, 5e-3, for the same two points.
  EXPECT_NEAR(middle.viscosity, 3e-3, 1e-15);
  EXPECT_DOUBLE_EQ(middle.conductivity, 0.55);
  EXPECT_DOUBLE_EQ(middle.surface_tension, 0.065);
  EXPECT_DOUBLE_EQ(Properties(kLiquid, 320.0, 1e5, InterpolationMode::kCubic).viscosity, 5e-3);

  const PropertyLookUp hot = Properties(kLiquid, 1e6);
  // Far above the table the falling properties stop at a share of their smaller end value: half
  // for density (960 / 2) and conductivity, a twentieth for viscosity and surface tension (0.06 /
  // 20).
  EXPECT_DOUBLE_EQ(hot.density, 480.0);
  // The rising specific heat is limited by distance instead: 101 intervals of 40 K from the first
  // point, though 1e6 K lies almost 25000 of them away.
  EXPECT_DOUBLE_EQ(hot.specific_heat, 4000.0 + 101.0 * 200.0);
  EXPECT_DOUBLE_EQ(hot.viscosity, 5e-5);
  EXPECT_DOUBLE_EQ(hot.conductivity, 0.25);
  EXPECT_DOUBLE_EQ(hot.surface_tension, 0.003);

  EXPECT_EQ(GetStreamProperties(tables, 1, InterpolationMode::kLinear, kLiquid, 320.0, 1e5, kDensityOnly).viscosity,
            kNotGiven);
}

TEST_F(StreamPropertiesTest, GasDensityFollowsTheIdealGasLaw) {
  DataSetTables& set = AddIdealGas(tables, 1);
  for (const Int points : {2, 1}) {
    set.VapourPointCount = points;
    EXPECT_NEAR(Properties(kVapour, 450.0, 3e5).density, 1.161 * 3.0 * 300.0 / 450.0, 1e-12);
    // The sign of the pressure is dropped, giving 1.161 x 3 x 300 / 900 = 1.161. A pressure of
    // zero, below, leaves the density of the level unscaled.
    EXPECT_NEAR(Properties(kVapour, 900.0, -3e5).density, 1.161, 1e-12);
    EXPECT_NEAR(Properties(kVapour, 300.0, 0.0).density, 1.161, 1e-12);
  }
}

TEST_F(StreamPropertiesTest, AVapourDensityIsTakenToThePressureAfterItsTemperature) {
  DataSetTables& set = AddDataSet(tables, 1, 1.23e5, PhaseState::kVapour);
  AddCurvePoint(set, 400.0, 0.0, 1.0);
  AddVapourPoint(set, 403.7, {2.113, 2000.0, 1e-5, 0.03});
  AddVapourPoint(set, 451.3, {1.171, 2100.0, 1e-5, 0.03});
  const double p = 2.93e5;

  // Between the points 1/(density T) is linear; the density found is then multiplied by |P| and divided by the
  // level's pressure.
  const double a = 1.0 / (2.113 * 403.7);
  const double b = 1.0 / (1.171 * 451.3);
  const double f = (433.9 - 403.7) / (451.3 - 403.7);
  const double inside = 1.0 / ((a + f * (b - a)) * 433.9);
  ASSERT_NE(inside * p / 1.23e5, inside * (p / 1.23e5));
  EXPECT_EQ(Properties(kVapour, 433.9, p).density, inside * p / 1.23e5);
  EXPECT_EQ(Properties(kVapour, 433.9, -p).density, inside * p / 1.23e5);

  // Far above the table the least density, half the smaller end value, moves with the pressure in the same way.
  ASSERT_LT(1.0 / (1.2 * b * 1523.0), 0.5 * 1.171);
  // The line above shows that the floor, 0.5 x 1.171 = 0.5855, is reached; this one shows that the
  // order of the two pressure steps matters.
  ASSERT_NE(0.5 * 1.171 * p / 1.23e5, 0.5 * 1.171 * (p / 1.23e5));
  EXPECT_EQ(Properties(kVapour, 1523.0, p).density, 0.5 * 1.171 * p / 1.23e5);

  // A single point is a perfect gas: its density times its temperature over the one asked for, then the pressure.
  set.VapourPointCount = 1;
  ASSERT_NE(2.113 * 403.7 / 433.9 * p / 1.23e5, 2.113 * (403.7 / 433.9) * (p / 1.23e5));
  EXPECT_EQ(Properties(kVapour, 433.9, p).density, 2.113 * 403.7 / 433.9 * p / 1.23e5);
}

TEST_F(StreamPropertiesTest, VapourBelowItsTableTendsToTheLiquidsDensity) {
  AddWaterAndSteam(tables, 1);
  // The density of a perfect gas would grow without bound towards 0 K; the look-up settles near
  // that of the liquid instead.
  EXPECT_NEAR(Properties(kVapour, 0.0, 101325.0).density, kWaterAt1Atm.liquid.density, 1.0);
}

TEST_F(StreamPropertiesTest, VapourSpecificHeatSlopeIsZeroOverNoTemperatureStep) {
  DataSetTables& set = AddDataSet(tables, 1, 1e5, PhaseState::kVapour);
  AddCurvePoint(set, 400.0, 0.0, 1.0);
  AddVapourPoint(set, 400.0, {1.0, 2000.0, 1e-5, 0.03});
  // The second point at 400 K makes an interval of no width, where a slope would be 0 / 0. Between
  // 400 and 450 K it is 100 / 50 = 2.
  AddVapourPoint(set, 400.0, {1.0, 2000.0, 1e-5, 0.03});
  AddVapourPoint(set, 450.0, {0.9, 2100.0, 1e-5, 0.03});
  EXPECT_EQ(Properties(kVapour, 400.0).specific_heat_slope(), 0.0);
  EXPECT_DOUBLE_EQ(Properties(kVapour, 420.0).specific_heat_slope(), 2.0);
  EXPECT_EQ(GetPhasePropertiesAtThxPoint(tables, 1, 1, 1, kVapour, kAllProperties).specific_heat_slope(), 0.0);
}

TEST_F(StreamPropertiesTest, LevelsBlendInPressureAndAMissingTableFallsBackOnTheOther) {
  EXPECT_EQ(Properties(kLiquid, 300.0).status, PropertyStatus::kNoTable);
  AddConstantLiquid(tables, 1, kPlainWater, 1e5);
  AddConstantLiquid(tables, 1, kOil, 5e5);
  AddIdealGas(tables, 2);

  // The weight is (2e5 - 1e5) / (5e5 - 1e5) = 0.25, so the density is 1000 - 0.25 x 200 = 950.
  // Above the top level its value is held.
  EXPECT_DOUBLE_EQ(Properties(kLiquid, 300.0, 2e5).density, 950.0);
  EXPECT_DOUBLE_EQ(Properties(kLiquid, 300.0, 9e5).density, 800.0);
  const PropertyLookUp no_vapour = Properties(kVapour, 300.0);
  EXPECT_EQ(no_vapour.status, PropertyStatus::kLiquidUsed);
  EXPECT_EQ(no_vapour.density, 1000.0);
  const PropertyLookUp no_liquid = GetStreamProperties(tables, 2, InterpolationMode::kLinear, kLiquid, 300.0, 1e5);
  EXPECT_EQ(no_liquid.status, PropertyStatus::kVapourUsed);
  EXPECT_NEAR(no_liquid.density, 1.161, 1e-12);
}

// The liquid's own levels decide whether the vapour may stand in for it: where they have no vapour table either,
// nothing is found, whatever the levels searched for vapour hold; where they have one, the vapour's levels serve.
TEST_F(StreamPropertiesTest, ALiquidFallsBackOnTheVapourOnlyWhereItsOwnLevelsHaveAVapourTable) {
  // This level gets a point on its curve but no liquid table and, at first, no vapour table.
  DataSetTables& bare = AddDataSet(tables, 1, 1e5, PhaseState::kLiquid);
  AddCurvePoint(bare, 300.0, 0.0, 0.0);
  AddIdealGas(tables, 1, kPlainAir, 2e5);
  // The ranges part the two searches: liquid looks at level 1 alone and vapour at level 2 alone.
  DataSetRanges& ranges = tables.stream(1).StreamDataSetRange;
  ranges.liquid = {1, 1};
  ranges.vapour = {2, 2};
  EXPECT_EQ(Properties(kLiquid, 300.0).status, PropertyStatus::kNoTable);

  // The density of 0.5 given here must not be returned; the point only permits the fallback.
  AddVapourPoint(bare, 300.0, {0.5, 1000.0, 1e-5, 0.02});
  const PropertyLookUp found = Properties(kLiquid, 300.0, 2e5);
  EXPECT_EQ(found.status, PropertyStatus::kVapourUsed);
  EXPECT_NEAR(found.density, kPlainAir.density, 1e-12);  // From the vapour's level at 2 bar, not the liquid's.
}

// A pressure that is not a number lies neither at nor beyond an end of the levels, so it falls between the first two
// and blends with a weight that is not a number either: the look-up gives no number rather than the first level's.
TEST_F(StreamPropertiesTest, APressureThatIsNotANumberGivesNoNumberBetweenLevels) {
  const double nan = std::nan("");
  AddPowerLawLiquid(tables, 1, 1.3, 0.45, kPlainWater, 1e5);
  EXPECT_EQ(Properties(kLiquid, 300.0, nan).density, kPlainWater.density);  // One level answers alone.
  AddPowerLawLiquid(tables, 1, 0.45, 0.85, kOil, 3e5);
  EXPECT_TRUE(std::isnan(Properties(kLiquid, 300.0, nan).density));
  EXPECT_TRUE(std::isnan(GetPowerLawParameters(tables, 1, nan, 300.0).consistency));
}

// Of two levels at one pressure the first answers every look-up alone, as a stream with only that level would.
TEST_F(StreamPropertiesTest, OfTwoLevelsAtOnePressureTheFirstAnswersAlone) {
  AddPowerLawLiquid(tables, 1, 1.3, 0.45, kPlainWater, 2e5);
  AddPowerLawLiquid(tables, 1, 0.45, 0.85, kOil, 2e5);
  for (const double pressure : {1e5, 2e5, 3e5, -2.5e5}) {
    SCOPED_TRACE(pressure);
    const PropertyLookUp liquid = Properties(kLiquid, 330.0, pressure);
    EXPECT_EQ(liquid.density, kPlainWater.density);
    EXPECT_EQ(liquid.conductivity, kPlainWater.conductivity);
    const PowerLawParameters power_law = GetPowerLawParameters(tables, 1, pressure, 330.0);
    EXPECT_EQ(power_law.consistency, 1.3);
    EXPECT_EQ(power_law.flow_index, 0.45);
    const ThxState state =
        GetStreamStateUnrefined(tables, 1, InterpolationMode::kLinear, FlashKind::kTemperature, pressure, 330.0);
    EXPECT_EQ(state.enthalpy, kPlainWater.specific_heat * (330.0 - kEnthalpyDatum));
    EXPECT_EQ(state.liquid_split.first, 0.0);  // Split as on one level: no blend raises it.
  }
}

TEST_F(StreamPropertiesTest, TwoLiquidsMixByMassAndVolume) {
  AddEmulsion(0.0);
  // Halfway between the two curve points the oil's share is 0.2, the mean of 0.4 and 0.
  const double halfway = kEnthalpyDatum + 100.0;
  const double oil_volume = 0.2 / 800.0 / (0.2 / 800.0 + 0.8 / 1000.0);
  const PropertyLookUp mixture = Properties(kLiquid, halfway);
  // Specific volumes add by mass, 0.2 / 800 + 0.8 / 1000 = 0.00105, which gives about 952.4.
  // Specific heat is weighted by mass too, but conductivity by volume, where the oil has 0.238.
  EXPECT_NEAR(mixture.density, 1.0 / (0.2 / 800.0 + 0.8 / 1000.0), 1e-9);
  EXPECT_NEAR(mixture.specific_heat, 0.2 * 2000.0 + 0.8 * 4200.0, 1e-9);
  EXPECT_NEAR(mixture.conductivity, oil_volume * 0.15 + (1.0 - oil_volume) * 0.6, 1e-12);

  EXPECT_EQ(Properties(kFirstLiquid, halfway).density, 1000.0);
  EXPECT_EQ(Properties(kSecondLiquid, halfway).density, 800.0);
  // The oil has vanished at the second point, so asking for it yields the first liquid.
  EXPECT_EQ(Properties(kSecondLiquid, kEnthalpyDatum + 200.0).density, 1000.0);
  EXPECT_NEAR(GetPhasePropertiesAtThxPoint(tables, 1, 1, 1, kLiquid, kSpecificHeatOnly).specific_heat,
              0.4 * 2000.0 + 0.6 * 4200.0, 1e-9);
}

TEST_F(StreamPropertiesTest, EmulsionViscosityByModel) {
  // Equal densities and a viscosity ratio of 64 put the inversion at 2/3.
  const double thin_continuous = 2.5 * (64.0 + 0.4) / 65.0;
  // Both constants are exponents named after the continuous liquid: about 2.48 while the thin one
  // is continuous and 1.02 once the thick one is.
  const double thick_continuous = 2.5 * (1.0 + 0.4 * 64.0) / 65.0;
  EXPECT_NEAR(MixedViscosity(EmulsionModel::kDefault, 0.2), 1e-3 / std::pow(0.8, thin_continuous), 1e-12);
  EXPECT_NEAR(MixedViscosity(EmulsionModel::kDefault, 0.7), 64e-3 / std::pow(0.7, thick_continuous), 1e-12);
  // Halfway from 0.55 to the inversion both forms weigh the same, and the mean is taken in
  // logarithms.
  const double band = (0.55 + 2.0 / 3.0) / 2.0;
  EXPECT_NEAR(MixedViscosity(EmulsionModel::kDefault, band),
              std::sqrt(1e-3 / std::pow(1.0 - band, thin_continuous) * 64e-3 / std::pow(band, thick_continuous)),
              1e-12);
  // Here the exponent is a plain 2.5: 0.25 to the power -2.5 is 32. The same form with the thick
  // liquid continuous would give about 0.131, and the smaller result is expected.
  EXPECT_NEAR(MixedViscosity(EmulsionModel::kLeastViscous, 0.75), 1e-3 * 32.0, 1e-12);
  EXPECT_NEAR(MixedViscosity(EmulsionModel::kFixedInversion, 0.2), 1e-3 * (1.0 + 0.2 * thin_continuous), 1e-12);
  EXPECT_NEAR(MixedViscosity(EmulsionModel::kFixedInversion, 0.75), 64e-3 * std::exp(0.9), 1e-12);
  // With half the flow vapour on stream 1 no emulsion form is applied, and the 64e-3 of the larger
  // liquid is returned as it is.
  EXPECT_NEAR(MixedViscosity(EmulsionModel::kDefault, 0.9, 1, 0.5), 64e-3, 1e-12);
}

TEST_F(StreamPropertiesTest, EmulsionViscosityBetweenItsTwoFormsIsTheirWeightedMean) {
  // The two liquids of MixedViscosity by the mixing rules: B the thin first liquid, A the thick second one.
  const double mu_b = 1e-3;
  const double mu_a = 64e-3;
  const auto volumes = [](double thick_volume) {
    const double f_b = 1.0 - thick_volume;
    const double f_a = thick_volume;
    // The division by f_b + f_a is kept, though the sum is about 1, because the exact comparisons
    // below depend on rounding.
    const double q_b = f_b / (f_b + f_a) / 1000.0;
    const double q_a = f_a / (f_b + f_a) / 1000.0;
    return std::pair{q_a / (q_b + q_a), q_b / (q_b + q_a)};
  };
  const double n_a = 2.5 * (mu_a + 0.4 * mu_b) / (mu_a + mu_b);
  const double n_b = 2.5 * (mu_b + 0.4 * mu_a) / (mu_b + mu_a);

  {
    const auto [phi_a, phi_b] = volumes(0.61);
    // The exponent belongs to the dispersed liquid, so the form with A continuous uses n_b.
    const double a_continuous = mu_a / std::pow(phi_a, n_b);
    const double b_continuous = mu_b / std::pow(phi_b, n_a);
    const double inversion = 1.0 / (1.0 + std::pow(mu_b / mu_a, 1.0 / 6.0) * std::pow(1.0, 5.0 / 6.0));
    const double bottom = std::min(0.55, inversion - 0.1);
    // The inversion lies at 2/3 and the band starts at min(0.55, 0.567) = 0.55, so 0.61 gives a g
    // of about 0.51.
    const double g = (phi_a - bottom) / (inversion - bottom);
    const double expected = std::exp(g * std::log(a_continuous) + (1.0 - g) * std::log(b_continuous));
    ASSERT_NE(expected, std::exp(std::log(b_continuous) + g * (std::log(a_continuous) - std::log(b_continuous))));
    EXPECT_EQ(MixedViscosity(EmulsionModel::kDefault, 0.61), expected);
  }
  {
    const auto [phi_a, phi_b] = volumes(0.42);
    const double a_continuous = mu_a * std::exp(3.6 * (1.0 - phi_a));
    const double b_continuous = mu_b * (1.0 + n_a * phi_a);
    // This model blends over a fixed band from 0.33 to 0.50, where 0.42 gives 0.09 / 0.17 = 0.53,
    // and it averages the viscosities themselves, not their logarithms.
    const double g = (phi_a - 0.33) / 0.17;
    const double expected = g * a_continuous + (1.0 - g) * b_continuous;
    ASSERT_NE(expected, b_continuous + g * (a_continuous - b_continuous));
    EXPECT_EQ(MixedViscosity(EmulsionModel::kFixedInversion, 0.42), expected);
  }
}

TEST_F(StreamPropertiesTest, DoubtfulEmulsionsAreNotedAndReported) {
  // Called for the notes it leaves in the tables for stream 2; the viscosity itself is not used.
  MixedViscosity(EmulsionModel::kFixedInversion, 0.55);
  const auto messages = std::make_unique<MessageTable>();
  ErrorWarningCounts counts;
  ReportPropertyRangeMessages(tables, 2, {*messages, counts});
  ASSERT_EQ(counts.warnings, 2);
  EXPECT_EQ(messages->entries(1).code, 876);
  EXPECT_EQ(messages->entries(2).code, 877);
  EXPECT_EQ(messages->entries(2).parameters,
            (MessageParameters{{2}, {330.0, 330.0}, {Quantity::kTemperature, Quantity::kTemperature}}));

  // Neither call adds a warning: stream 0 brings none, and what was noted for stream 2 is not
  // reported twice.
  ReportPropertyRangeMessages(tables, 0, {*messages, counts});
  ReportPropertyRangeMessages(tables, 2, {*messages, counts});
  EXPECT_EQ(counts.warnings, 2);
}

TEST_F(StreamPropertiesTest, ACurvePointTakesTheNearestTablePointEvenPastEqualTemperatures) {
  DataSetTables& set = AddDataSet(tables, 1, 1e5, PhaseState::kLiquid);
  for (const double temperature : {300.0, 300.0, 320.0, 340.0}) AddLiquidPoint(set, temperature, {temperature * 2.0});
  // 330 K is as far from 320 as from 340, and the lower point wins: 2 x 320 = 640. The repeated
  // 300 must not end the search early.
  AddCurvePoint(set, 330.0, 0.0, 0.0);
  const CurvePointProperties found = GetPhasePropertiesAtThxPoint(tables, 1, 1, 1, kLiquid, kDensityOnly);
  EXPECT_EQ(found.density, 640.0);
  EXPECT_EQ(found.status, CurvePointStatus::kNearestPointUsed);
  EXPECT_EQ(GetPhasePropertiesAtThxPoint(tables, 1, 1, 1, kVapour, kDensityOnly).status, CurvePointStatus::kNoTable);
}

TEST_F(StreamPropertiesTest, PowerLawParametersHoldTheirEndsAndBlendInPressure) {
  AddPowerLawLiquid(tables, 1, 2.0, 0.4, kPlainWater, 1e5).PowerLawTable.consistency(2) = 1.0;
  AddPowerLawLiquid(tables, 1, 4.0, 0.8, kPlainWater, 3e5);
  EXPECT_DOUBLE_EQ(GetPowerLawParameters(tables, 1, 1e5, kEnthalpyDatum + 100.0).consistency, 1.5);
  // At 900 K the first level holds its last value, 1.0, and the second its constant 4.0; halfway
  // in pressure that makes 2.5.
  EXPECT_DOUBLE_EQ(GetPowerLawParameters(tables, 1, 2e5, 900.0).consistency, 2.5);
  EXPECT_DOUBLE_EQ(GetPowerLawParameters(tables, 1, 2e5, 900.0).flow_index, 0.6);

  AddConstantLiquid(tables, 2);
  AddIdealGas(tables, 3);
  tables.stream(3).NewtonianStreamFlag = false;
  // A plain liquid, a gas flagged as not Newtonian but given no power-law table, and a stream with
  // no data added: the three get the same default values.
  for (const Int newtonian : {2, 3, 4}) {
    EXPECT_EQ(GetPowerLawParameters(tables, newtonian, 1e5, 300.0).consistency, 0.01);
    EXPECT_EQ(GetPowerLawParameters(tables, newtonian, 1e5, 300.0).flow_index, 1.0);
  }
}

TEST_F(StreamPropertiesTest, PowerLawLevelsFormTheWeightedMeanOfTheirParameters) {
  AddPowerLawLiquid(tables, 1, 1.3, 0.45, kPlainWater, 1e5);
  AddPowerLawLiquid(tables, 1, 0.45, 0.85, kPlainWater, 3e5);
  const double pressure = 1.7e5;
  const double w = (pressure - 1e5) / (3e5 - 1e5);
  const PowerLawParameters found = GetPowerLawParameters(tables, 1, pressure, 300.0);
  // These levels tell (1 - w) K + w K' from K + w (K' - K) in the last digit.
  ASSERT_NE((1.0 - w) * 1.3 + w * 0.45, 1.3 + w * (0.45 - 1.3));
  ASSERT_NE((1.0 - w) * 0.45 + w * 0.85, 0.45 + w * (0.85 - 0.45));
  EXPECT_EQ(found.consistency, (1.0 - w) * 1.3 + w * 0.45);
  EXPECT_EQ(found.flow_index, (1.0 - w) * 0.45 + w * 0.85);
}

TEST(PowerLawReynoldsAndPrandtl, IsTheMetznerReedNumber) {
  const double n = 0.5;
  const double velocity = 2.0;
  const double reynolds = 1000.0 * std::pow(velocity, 2.0 - n) * std::pow(0.01, n) /
                          (3.0 * std::pow(8.0, n - 1.0) * std::pow((3.0 * n + 1.0) / (4.0 * n), n));
  const PowerLawNumbers numbers = PowerLawReynoldsAndPrandtl(2000.0, 0.01, {3.0, n}, kPlainWater);
  EXPECT_NEAR(numbers.reynolds, reynolds, 1e-9);
  // Mass flux times diameter, 2000 x 0.01 = 20, divided by the Reynolds number gives the effective
  // viscosity that the Prandtl number needs.
  EXPECT_NEAR(numbers.prandtl, 20.0 / reynolds * 4200.0 / 0.6, 1e-9);
  // An index of 1.0005 counts as Newtonian: the consistency of 3.0 is ignored, and 2000 x 0.01 /
  // 1e-3 = 20000 follows from the liquid's own viscosity.
  EXPECT_DOUBLE_EQ(PowerLawReynoldsAndPrandtl(2000.0, 0.01, {3.0, 1.0005}, kPlainWater).reynolds, 20000.0);
}

TEST(PlateWallConductivity, ByMetalUnlessTheUserGivesIt) {
  const struct {
    PlateMetal metal;
    double temperature;
    double conductivity;
  } cases[] = {{PlateMetal::kStainless304, 300.0, 15.6},  {PlateMetal::kStainless304L, 300.0, 15.6},
               {PlateMetal::kStainless316, 300.0, 14.23}, {PlateMetal::kStainless316L, 300.0, 14.23},
               {PlateMetal::kTitanium, 300.0, 19.0},      {PlateMetal::kTitanium, 1700.0, 35.0},
               {PlateMetal::kHastelloy, 300.0, 9.2},      {PlateMetal::kUnspecified, 300.0, 10.0}};
  for (const auto& c : cases) {
    // A new geometry for each case, so that the user's value set below does not carry over and
    // hide the next metal's own.
    ExchangerGeometry geometry;
    geometry.PlateMaterial = c.metal;
    EXPECT_NEAR(PlateWallConductivity(geometry, c.temperature), c.conductivity, 1e-12);
    geometry.UserWallConductivity = 16.0;
    EXPECT_EQ(PlateWallConductivity(geometry, c.temperature), 16.0);
  }
}

}  // namespace
}  // namespace plate
