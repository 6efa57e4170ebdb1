/*
 * Checks the pure-component and mixture property functions against handbook values, against
 * textbook laws, and against formulas written out in the tests. Saturation tests fill a
 * ComponentSlot by hand; the others fill the fixture's tables, through Add, by writing slot 1
 * directly, or by running SetUpComponentConstants on raw input, and then query the estimators. Two
 * kinds of comparison are used: EXPECT_NEAR for physical agreement, and EXPECT_EQ where the order
 * of floating-point operations is part of the contract. Several of the exact checks are guarded by
 * an ASSERT_NE or a counter proving that the sample values distinguish the wanted grouping from an
 * algebraically equal one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "component_fixture.h"
#include "propgen/components/built_in_components.h"
#include "propgen/components/component_estimation.h"
#include "propgen/components/component_saturation.h"
#include "propgen/components/component_setup.h"
#include "propgen/components/correlations.h"
#include "propgen/components/diffusion_volume.h"
#include "propgen/components/mixing_rules.h"

namespace plate {
namespace {

using namespace testing_support;

// The mode decides how the last argument is read: a temperature here, a pressure in TemperatureAt.
// The two are inverses of each other, which the round-trip checks rely on.
double PressureAt(const ComponentSlot& c, double t) {
  return ComputeComponentSaturation(c, SaturationMode::kVapourPressure, t);
}
double TemperatureAt(const ComponentSlot& c, double p) {
  return ComputeComponentSaturation(c, SaturationMode::kTemperature, p);
}

TEST(ComponentSaturation, BothEquationsGiveTheBoilingPointOfWater) {
  // The reduced form is fed the critical constants as well. The other set works directly in ln P:
  // at 373.15 K, 23.1964 - 3816.44 / (373.15 - 46.13) = 11.526, and exp(11.526) is about 101 300
  // Pa. Both sets go through the same field, so the code under test has to tell them apart from
  // the coefficients.
  const VapourPressureCoefficients wagner{-7.76451, 1.45838, -2.77580, -1.23303};
  const VapourPressureCoefficients antoine{23.1964, 3816.44, -46.13, 1e20};
  for (const VapourPressureCoefficients& coefficients : {wagner, antoine}) {
    ComponentSlot water;
    water.ComponentConstants = {.critical_temperature = 647.3,
                                .critical_pressure = 221.2e5,
                                .lower_limit_temperature = 275.0,
                                .lower_limit_ln_pressure = std::log(698.0),
                                .vapour_pressure = coefficients,
                                .ComponentPhaseIndicator = PhaseState::kTwoPhase};
    EXPECT_NEAR(PressureAt(water, 373.15), 101325.0, 150.0);
    // The two tolerances match: near 373 K the vapour pressure rises by about 3600 Pa per kelvin,
    // so 150 Pa corresponds to roughly 0.04 K.
    EXPECT_NEAR(TemperatureAt(water, 101325.0), 373.15, 0.06);
    // 260 K lies under the 275 K limit, where a straight line replaces the equation. A line
    // inverts in closed form, hence 1e-9 here against 0.06 K inside the range.
    EXPECT_NEAR(TemperatureAt(water, PressureAt(water, 260.0)), 260.0, 1e-9) << "below the equation's range";
    // Pins a floor on ln P. The extrapolated line would give about 24.57 - 4955 / 50 = -74.5 at 50
    // K, but the result stops at ln P = -6.
    EXPECT_DOUBLE_EQ(PressureAt(water, 50.0), std::exp(-6.0));
  }
}

/// Water whose vapour pressure follows the reduced equation from 275 K to its critical point.
ComponentSlot WaterByItsReducedEquation() {
  ComponentSlot water;
  // The lower end is stored as ln P, so 698 Pa goes in as 6.548. It has to agree with what the
  // coefficients give at 275 K, because the line used below the range starts from this point and a
  // mismatch would leave a step there.
  water.ComponentConstants = {.critical_temperature = 647.3,
                              .critical_pressure = 221.2e5,
                              .lower_limit_temperature = 275.0,
                              .lower_limit_ln_pressure = std::log(698.0),
                              .vapour_pressure = {-7.76451, 1.45838, -2.77580, -1.23303},
                              .ComponentPhaseIndicator = PhaseState::kTwoPhase};
  return water;
}

TEST(ComponentSaturation, TheEquationMeetsTheCriticalPointAndOneTablePointIsJoinedToIt) {
  ComponentSlot water = WaterByItsReducedEquation();
  // At the critical temperature 1 - T/Tc is zero and the terms of the reduced equation vanish, so
  // the critical pressure comes back without a tolerance for the fit.
  EXPECT_DOUBLE_EQ(PressureAt(water, 647.3), 221.2e5);
  EXPECT_DOUBLE_EQ(TemperatureAt(water, 221.2e5), 647.3);

  // Without coefficients a single point at 1 atm and the critical point lie on one line in ln P against 1/T.
  water.ComponentConstants.vapour_pressure = {};
  // Table rows count from 1. Writing a row is not enough: saturation_count tells the reader how
  // many rows hold data.
  water.ComponentTableRecord.saturation.temperature(1) = 373.15;
  water.ComponentTableRecord.saturation.vapour_pressure(1) = 101325.0;
  water.ComponentTableRecord.saturation_count = 1;
  // About -4745 K: ln(221.2e5 / 101325) = 5.386 divided by a difference of -0.001135 in 1/T. The
  // sample temperatures cover both sides of the table point and, with 700 K, a value beyond the
  // critical point, where the same line simply goes on.
  const double slope = std::log(221.2e5 / 101325.0) / (1.0 / 647.3 - 1.0 / 373.15);
  for (const double t : {300.0, 373.15, 500.0, 700.0}) {
    const double expected = 101325.0 * std::exp(slope * (1.0 / t - 1.0 / 373.15));
    EXPECT_NEAR(PressureAt(water, t) / expected, 1.0, 1e-12) << t;
    EXPECT_NEAR(TemperatureAt(water, expected), t, 1e-9) << t;
  }
}

// Outside the equation's range ln P = a - b/T through its ends; between table points ln P is linear in 1/T. Both are
// taken digit for digit as the lines are written, so that a result does not move with the way a line is formed.
TEST(ComponentSaturation, TheStraightLinesAreFormedAsWritten) {
  ComponentSlot water = WaterByItsReducedEquation();
  const double ln_pc = std::log(221.2e5);
  // Same value as the difference in ln P over the difference in 1/T, about 4955 K, but multiplied
  // out. The intercept is then anchored at the critical end, giving about 24.57. Anchoring it at
  // 275 K could change the last digit and fail the exact comparisons.
  const double b = 275.0 * 647.3 * (ln_pc - std::log(698.0)) / (647.3 - 275.0);
  const double a = ln_pc + b / 647.3;
  // These temperatures lie below 275 K or above 647.3 K, and the pressures in the next loop below
  // 698 Pa or above 221.2e5 Pa, so the equation itself is never evaluated here.
  for (const double t : {251.3, 262.7, 270.1, 650.9, 733.3}) EXPECT_EQ(PressureAt(water, t), std::exp(a - b / t)) << t;
  for (const double p : {123.4, 345.6, 567.8, 2.5e7, 3.1e7}) EXPECT_EQ(TemperatureAt(water, p), b / (a - std::log(p)));

  water.ComponentConstants.vapour_pressure = {};
  SaturationRows& rows = water.ComponentTableRecord.saturation;
  // The zero in front is padding that lets the expected formulas use the same 1-based j as the
  // table rows.
  const double tt[] = {0.0, 323.15, 373.15, 423.15};
  const double pt[] = {0.0, 12352.0, 101325.0, 476160.0};
  for (Int j = 1; j <= 3; ++j) {
    rows.temperature(j) = tt[j];
    rows.vapour_pressure(j) = pt[j];
  }
  water.ComponentTableRecord.saturation_count = 3;
  // j is the first point at or above the value; the other end is point j - 1, point 2 for j = 1, or the critical point.
  const auto expected_pressure = [&](double t, double to, double ln_po, Int j) {
    // The fraction is 1 at t = tt[j], which returns pt[j], and 0 at t = to, which returns
    // exp(ln_po). The temperature lambda solves the same line for t: at p = pt[j] the denominator
    // becomes to / tt[j], so the result is tt[j].
    return std::exp(ln_po + (std::log(pt[j]) - ln_po) * tt[j] * (to - t) / (t * (to - tt[j])));
  };
  const auto expected_temperature = [&](double p, double to, double ln_po, Int j) {
    return to / ((to - tt[j]) * (std::log(p) - ln_po) / (tt[j] * (std::log(pt[j]) - ln_po)) + 1.0);
  };
  // Four positions are covered: below the first point (j = 1, line through point 2), two inner
  // intervals, and above the last point, where the line runs to the critical point. The
  // temperature checks repeat them with pressures.
  EXPECT_EQ(PressureAt(water, 301.7), expected_pressure(301.7, tt[2], std::log(pt[2]), 1));
  EXPECT_EQ(PressureAt(water, 351.3), expected_pressure(351.3, tt[1], std::log(pt[1]), 2));
  EXPECT_EQ(PressureAt(water, 401.9), expected_pressure(401.9, tt[2], std::log(pt[2]), 3));
  EXPECT_EQ(PressureAt(water, 517.1), expected_pressure(517.1, 647.3, ln_pc, 3));
  EXPECT_EQ(TemperatureAt(water, 5432.1), expected_temperature(5432.1, tt[2], std::log(pt[2]), 1));
  EXPECT_EQ(TemperatureAt(water, 54321.0), expected_temperature(54321.0, tt[1], std::log(pt[1]), 2));
  EXPECT_EQ(TemperatureAt(water, 234567.0), expected_temperature(234567.0, tt[2], std::log(pt[2]), 3));
  EXPECT_EQ(TemperatureAt(water, 3.3e6), expected_temperature(3.3e6, 647.3, ln_pc, 3));
}

using Components = ComponentFixture;

TEST_F(Components, TheTableExtendsToTheCriticalPointAndBelowItsFirstPoint) {
  Add(kPropane, 1.0, PhaseState::kTwoPhase, {270.0, 300.0});
  // With the table spanning 270 to 300 K, these fall below it, inside it, and between its end and
  // the critical point. Agreement to 1e-9 needs a textbook law that is itself straight in ln P
  // against 1/T.
  for (const double t : {200.0, 281.3, 365.0}) {
    EXPECT_NEAR(PressureAt(tables.component(1), t) / kPropane.VapourPressure(t), 1.0, 1e-9);
    EXPECT_NEAR(TemperatureAt(tables.component(1), kPropane.VapourPressure(t)), t, 1e-7);
  }
  // Dropping the count to zero leaves the row values in place, yet they must no longer be used.
  // The critical point alone fixes no line, so the sentinel comes back instead of a number.
  tables.component(1).ComponentTableRecord.saturation_count = 0;
  EXPECT_EQ(PressureAt(tables.component(1), 300.0), kNoSaturation);
}

TEST_F(Components, ALiquidOnlyComponentBoilsOnlyWhenAskedAsALiquid) {
  Add(kButane, 1.0, PhaseState::kLiquid);
  EXPECT_EQ(TemperatureAt(tables.component(1), 101325.0), kNoSaturation);
  // The same slot and pressure give the sentinel under kTemperature; asking explicitly for the
  // liquid lifts the phase restriction and yields butane's normal boiling point.
  EXPECT_NEAR(ComputeComponentSaturation(tables.component(1), SaturationMode::kTemperatureOfLiquid, 101325.0), 272.7,
              1e-7);
}

TEST_F(Components, BenzeneExpandsFromOneTablePointAsTheHandbookSays) {
  ComponentSlot& benzene = tables.component(1);
  // With one table row there is nothing to interpolate. The change over 60 K, from 879 to about
  // 816 kg/m3, has to come from a correlation using the critical temperature and the acentric
  // factor.
  benzene.ComponentConstants = {.critical_temperature = 562.2, .acentric_factor = 0.212, .vapour_pressure = {}};
  SaturationRows& rows = benzene.ComponentTableRecord.saturation;
  rows.temperature(1) = 293.15;
  rows.density(1) = 879.0;
  rows.surface_tension(1) = 0.0289;
  // Rows written by hand bypass the set-up step, so the flag and the count must be set here too.
  benzene.ComponentTableRecord.has_surface_tension = true;
  benzene.ComponentTableRecord.saturation_count = 1;
  const ComponentProperties hot =
      EstimateComponentPropertiesAtT(tables, 1, 353.15, 1e5, ComponentPhase::kSaturatedLiquid);
  EXPECT_NEAR(hot.density, 816.0, 2.0);
  EXPECT_NEAR(hot.surface_tension, 0.0212, 0.0003);
}

TEST_F(Components, EstimatesFollowTheLawsBehindTheTables) {
  Add(kButane, 1.0, PhaseState::kTwoPhase, {280.0, 320.0});
  PureComponentTables& record = tables.component(1).ComponentTableRecord;
  // Chosen so that sqrt(T) / mu is linear in 1/T. The interpolation is built on that form, so it
  // can reproduce this law between points almost to rounding, and the tolerances can be tight.
  const auto sutherland = [](double t) { return 1e-6 * std::sqrt(t) / (1.0 + 380.0 / t); };
  for (Int p = 1; p <= kMaxComponentPoints; ++p) {
    record.saturation.viscosity(p) = 1e-5 * std::exp(800.0 / record.saturation.temperature(p));
    const double t = record.ideal_gas.temperature(p);
    record.ideal_gas.viscosity(p) = sutherland(t);
    record.ideal_gas.specific_heat(p) = 500.0 + 4.0 * t;
    // The integral of the specific heat on the line above: 500 + 4T integrates to 500T + 2T². The
    // estimator combines both columns, so changing one without the other breaks the enthalpy
    // checks.
    record.ideal_gas.enthalpy(p) = 500.0 * t + 2.0 * t * t;
  }
  const ComponentProperties liquid =
      EstimateComponentPropertiesAtT(tables, 1, 301.7, 0.0, ComponentPhase::kSaturatedLiquid);
  // The call passes a pressure of 0, but a saturated phase takes its pressure from the
  // vapour-pressure curve at the given temperature.
  EXPECT_NEAR(liquid.pressure, kButane.VapourPressure(301.7), 1e-3);
  EXPECT_NEAR(liquid.viscosity, 1e-5 * std::exp(800.0 / 301.7), 1e-14);
  EXPECT_NEAR(liquid.enthalpy, kButane.Liquid(301.7).enthalpy, 1e-6);
  const ComponentProperties gas = EstimateComponentPropertiesAtT(tables, 1, 301.7, 1e5, ComponentPhase::kIdealGas);
  EXPECT_NEAR(gas.viscosity, sutherland(301.7), 1e-15);
  EXPECT_NEAR(gas.enthalpy, 500.0 * 301.7 + 2.0 * Square(301.7), 1e-6);
  // Ideal-gas law with the molar mass in kg/kmol: 58.123 * 1e5 / (8314.2 * 301.7) is about 2.317
  // kg/m3.
  EXPECT_DOUBLE_EQ(gas.density, 58.123 * 1e5 / (8314.2 * 301.7));
}

TEST_F(Components, TablesOfTwoPointsAreReadWithTheirOwnInterpolationFormulas) {
  ComponentSlot& slot = tables.component(1);
  slot.ComponentConstants = {.critical_temperature = 425.1, .acentric_factor = 0.2, .vapour_pressure = {}};
  slot.ComponentConstants.ComponentPhaseIndicator = PhaseState::kTwoPhase;
  SaturationRows& saturation = slot.ComponentTableRecord.saturation;
  IdealGasRows& gas = slot.ComponentTableRecord.ideal_gas;
  slot.ComponentTableRecord.saturation_count = slot.ComponentTableRecord.ideal_gas_count = 2;
  const double t1 = 300.3;
  const double t2 = 340.7;
  // Liquid enthalpy is not a column of its own; it is vapour enthalpy minus latent heat, here
  // 61111.1 at t1 and 106903.6 at t2.
  const double vapour[] = {412345.6, 437891.2};
  const double latent[] = {351234.5, 330987.6};
  for (const Int p : {1, 2}) {
    saturation.temperature(p) = gas.temperature(p) = p == 1 ? t1 : t2;
    saturation.density(p) = p == 1 ? 550.0 : 520.0;
    saturation.specific_heat(p) = p == 1 ? 2345.6 : 2501.3;
    saturation.viscosity(p) = p == 1 ? 2e-4 : 1e-4;
    saturation.conductivity(p) = p == 1 ? 0.1 : 0.09;
    saturation.vapour_enthalpy(p) = vapour[p - 1];
    saturation.latent_heat(p) = latent[p - 1];
    gas.enthalpy(p) = p == 1 ? 1234.5 : 78901.2;
    gas.specific_heat(p) = p == 1 ? 1654.3 : 1789.1;
    gas.viscosity(p) = p == 1 ? 7.1e-6 : 8.3e-6;
    gas.conductivity(p) = p == 1 ? 0.018 : 0.021;
  }
  // Linear interpolation minus a bulge that vanishes at both ends. For the liquid at 314.33 K the
  // bulge is 0.5 * 155.7 * 26.37 * 14.03 / 40.4, about 713. Leaving it out would treat the
  // specific heat as constant over the interval.
  const auto integral = [&](double low, double high, double cp_low, double cp_high, double t) {
    const double share = (t - t1) / (t2 - t1);
    return low + (high - low) * share - (cp_high - cp_low) * 0.5 * (t2 - t) * (t - t1) / (t2 - t1);
  };
  // The same integral with its bulge grouped otherwise, which the temperatures below tell apart in the last digit.
  const auto regrouped = [&](double low, double high, double cp_low, double cp_high, double t) {
    const double share = (t - t1) / (t2 - t1);
    return low + (high - low) * share - (cp_high - cp_low) * (0.5 * (t2 - t) * share);
  };
  // If both groupings gave the same bits, the exact checks that follow would pass for either.
  // Anyone changing the table values or temperatures has to pick ones for which these assertions
  // still hold.
  ASSERT_NE(integral(vapour[0] - latent[0], vapour[1] - latent[1], 2345.6, 2501.3, 314.33),
            regrouped(vapour[0] - latent[0], vapour[1] - latent[1], 2345.6, 2501.3, 314.33));
  ASSERT_NE(integral(1234.5, 78901.2, 1654.3, 1789.1, 336.3), regrouped(1234.5, 78901.2, 1654.3, 1789.1, 336.3));

  // The enthalpy of a specific heat that is linear in T, inside the liquid and the ideal-gas table.
  const double liquid =
      EstimateComponentPropertiesAtT(tables, 1, 314.33, 1e5, ComponentPhase::kSaturatedLiquid).enthalpy;
  EXPECT_EQ(liquid, integral(vapour[0] - latent[0], vapour[1] - latent[1], 2345.6, 2501.3, 314.33));
  const ComponentProperties ideal = EstimateComponentPropertiesAtT(tables, 1, 336.3, 1e5, ComponentPhase::kIdealGas);
  EXPECT_EQ(ideal.enthalpy, integral(1234.5, 78901.2, 1654.3, 1789.1, 336.3));

  // Sutherland's form: 1/mu is linear in 1/T between the points scaled by the root of T.
  const double t = 309.8;
  const double at_upper = 8.3e-6 * std::sqrt(t / t2);
  const double at_lower = 7.1e-6 * std::sqrt(t / t1);
  // Weight of the lower point, 1 at t1 and 0 at t2; at 309.8 K it is about 0.741. to_upper below
  // is algebraically 1 - u, about 0.259, and serves to form the rival grouping.
  const double u = (1.0 / t - 1.0 / t2) / (1.0 / t1 - 1.0 / t2);
  const double to_upper = (t - t1) / (t2 - t1) * t2 / t;
  ASSERT_NE(1.0 / ((1.0 - u) / at_upper + u / at_lower),
            1.0 / (1.0 / at_lower + to_upper * (1.0 / at_upper - 1.0 / at_lower)));
  EXPECT_EQ(EstimateComponentPropertiesAtT(tables, 1, t, 1e5, ComponentPhase::kIdealGas).viscosity,
            1.0 / ((1.0 - u) / at_upper + u / at_lower));

  // Above the table the mean of the saturated enthalpies goes on along its own line, half a latent heat from each.
  const double above = 349.8;
  // Past t2 the share exceeds 1, here 49.5 / 40.4 = 1.225, so the mean is extrapolated rather than
  // held at the last point.
  const double share = (above - t1) / (t2 - t1);
  const double mean_low = vapour[0] - 0.5 * latent[0];
  const double mean = mean_low + (vapour[1] - 0.5 * latent[1] - mean_low) * share;
  // The exponent is fitted to the two tabulated latent heats, then limited. Here ln(0.9424) /
  // ln(0.6763) is about 0.152, so the lower limit 0.237 applies and the latent heat at 349.8 K
  // becomes about 322 200.
  const double exponent =
      std::clamp(std::log(latent[1] / latent[0]) / std::log((425.1 - t2) / (425.1 - t1)), 0.237, 0.589);
  const double watson = latent[1] * std::pow((425.1 - above) / (425.1 - t2), exponent);
  ASSERT_NE(mean, vapour[0] + (vapour[1] - vapour[0]) * share - 0.5 * (latent[0] + (latent[1] - latent[0]) * share));
  EXPECT_EQ(EstimateComponentPropertiesAtT(tables, 1, above, 1e5, ComponentPhase::kSaturatedLiquid).enthalpy,
            mean - 0.5 * watson);
}

TEST_F(Components, TabulatedLiquidValuesAreCarriedToTheTemperatureByTheirVolumeFactors) {
  ComponentSlot& slot = tables.component(1);
  slot.ComponentConstants = {.critical_temperature = 469.7, .acentric_factor = 0.25, .vapour_pressure = {}};
  slot.ComponentConstants.ComponentPhaseIndicator = PhaseState::kTwoPhase;
  SaturationRows& saturation = slot.ComponentTableRecord.saturation;
  slot.ComponentTableRecord.saturation_count = 2;
  const double t1 = 290.3;
  const double t2 = 330.9;
  for (const Int p : {1, 2}) {
    saturation.temperature(p) = p == 1 ? t1 : t2;
    saturation.density(p) = p == 1 ? 626.3 : 588.7;
    saturation.specific_heat(p) = p == 1 ? 2291.3 : 2463.7;
    saturation.viscosity(p) = p == 1 ? 2.3e-4 : 1.7e-4;
    saturation.conductivity(p) = p == 1 ? 0.115 : 0.101;
    saturation.vapour_enthalpy(p) = p == 1 ? 412345.6 : 437891.2;
    saturation.latent_heat(p) = p == 1 ? 351234.5 : 330987.6;
  }
  // Depends on the temperature, critical temperature and acentric factor alone. The absolute size
  // of the factor cancels, since the tests use it as a ratio between two temperatures.
  const auto factor = [&](double t) { return ComputeGunnYamadaVolume(t, 469.7, 0.25); };
  const auto liquid = [&](double t) {
    return EstimateComponentPropertiesAtT(tables, 1, t, 1e5, ComponentPhase::kSaturatedLiquid);
  };

  // Inside the table each tabulated density is first carried to the temperature, rho g(T) / g(Tj).
  const double t = 311.7;
  const double share = (t - t1) / (t2 - t1);
  // At t = t1 the ratio is 1 and the tabulated 626.3 comes back unchanged. Multiplying before
  // dividing matters: taking the ratio first gives a different last digit, as the assertion below
  // confirms.
  const double at1 = 626.3 * factor(t) / factor(t1);
  const double at2 = 588.7 * factor(t) / factor(t2);
  ASSERT_NE(
      at1 + (at2 - at1) * share,
      626.3 * (factor(t) / factor(t1)) + (588.7 * (factor(t) / factor(t2)) - 626.3 * (factor(t) / factor(t1))) * share);
  EXPECT_EQ(liquid(t).density, at1 + (at2 - at1) * share);

  // Beyond the table the specific heat of the nearer end goes with the inverse of the factor, cp g(Tj) / g(T).
  ASSERT_NE(2463.7 * factor(t2) / factor(352.3), 2463.7 / (factor(352.3) / factor(t2)));
  // 352.3 K is above the table and starts from the value at t2; 271.9 K further down is below it
  // and starts from the value at t1.
  EXPECT_EQ(liquid(352.3).specific_heat, 2463.7 * factor(t2) / factor(352.3));
  ASSERT_NE(2291.3 * factor(t1) / factor(271.9), 2291.3 / (factor(271.9) / factor(t1)));
  EXPECT_EQ(liquid(271.9).specific_heat, 2291.3 * factor(t1) / factor(271.9));
}

TEST_F(Components, AboveTheTableThePhasesStayOneLatentHeatApart) {
  Add(kButane, 1.0, PhaseState::kTwoPhase, {280.0, 320.0});
  const ComponentProperties liquid =
      EstimateComponentPropertiesAtT(tables, 1, 410.0, 0.0, ComponentPhase::kSaturatedLiquid);
  const ComponentProperties vapour =
      EstimateComponentPropertiesAtT(tables, 1, 410.0, 0.0, ComponentPhase::kSaturatedVapour);
  EXPECT_NEAR(vapour.enthalpy - liquid.enthalpy, vapour.latent_heat, 1e-6);
  // Butane's critical temperature is near 425 K, so at 410 K the latent heat must already be
  // dropping quickly. The bound rules out an estimate that merely continues the textbook law
  // behind the table.
  EXPECT_LT(vapour.latent_heat, 0.8 * kButane.LatentHeat(410.0));
}

TEST_F(Components, APhaseThatCannotExistGivesWayToTheOneThatDoes) {
  Add(kPropane, 1.0);
  Add(kNitrogen, 0.0, PhaseState::kVapour);
  const double saturation = kPropane.VapourPressure(300.0);
  const auto density = [&](double t, double p, ComponentPhase phase) {
    return EstimateComponentPropertiesAtT(tables, 1, t, p, phase).density;
  };
  // Exactly at saturation either phase may exist, so the requested one is kept. The next two
  // checks show that 6 % to either side is enough for the stable phase to replace the requested
  // one: vapour for a liquid below saturation, liquid for a vapour above it.
  EXPECT_NEAR(density(300.0, saturation, ComponentPhase::kVapour), 21.6, 0.7) << "saturated propane vapour";
  EXPECT_LT(density(300.0, 0.94 * saturation, ComponentPhase::kLiquid), 25.0);
  EXPECT_NEAR(density(300.0, 1.06 * saturation, ComponentPhase::kVapour), 500.0, 2.0);
  // Just short of propane's critical temperature the surface tension is returned as exactly zero.
  EXPECT_EQ(EstimateComponentPropertiesAtT(tables, 1, 369.75, 0.0, ComponentPhase::kSaturatedLiquid).surface_tension,
            0.0);

  // Nitrogen was added second, so it is slot 2. Being vapour only, it answers a request for
  // saturated liquid as a gas at the given pressure: 28.013 * 1e5 / (8314 * 300) = 1.123 kg/m3.
  const ComponentProperties gas =
      EstimateComponentPropertiesAtT(tables, 2, 300.0, 1e5, ComponentPhase::kSaturatedLiquid);
  EXPECT_EQ(gas.pressure, 1e5);
  EXPECT_NEAR(gas.density, 1.123, 0.001);
}

// The slot gets a phase and a critical temperature but no points. Whatever the phase indicator
// says, the enthalpy must come back as kNotGiven rather than as a number formed from empty rows.
TEST_F(Components, ATableWithoutPointsIsNotRead) {
  for (const PhaseState phases : {PhaseState::kLiquid, PhaseState::kVapour, PhaseState::kTwoPhase}) {
    tables.component(1).ComponentConstants.ComponentPhaseIndicator = phases;
    tables.component(1).ComponentConstants.critical_temperature = 500.0;
    EXPECT_EQ(EstimateComponentPropertiesAtT(tables, 1, 300.0, 1e5, ComponentPhase::kSaturatedVapour).enthalpy,
              kNotGiven);
  }
}

TEST_F(Components, DenseNitrogenGainsViscosityAndConductivityAsMeasured) {
  Add(kNitrogen, 1.0, PhaseState::kVapour);
  const auto at = [&](double density) {
    // The third argument is a molar volume, so a density is converted first: 28.013 / 212.5 =
    // 0.132 m3/kmol. The range {1, 1} names the first and last slot.
    return CorrectDenseGasTransport(tables.component, {1, 1}, 28.013 / density, BySlot({1.0}));
  };
  // At 300 K and 200 bar, 212.5 kg/m3: 23.5 against 17.9 uPa s, and 38.5 against 25.9 mW/(m K).
  EXPECT_NEAR(at(212.5).viscosity, 5.6e-6, 1.0e-6);
  EXPECT_NEAR(at(212.5).conductivity, 12.6e-3, 2.5e-3);
  EXPECT_NEAR(at(15.6).viscosity, at(31.2).viscosity / 2.0, 1e-15);
  // 312 kg/m3 is about nitrogen's critical density. The conductivity correlation changes its
  // expression at reduced densities of 0.5 and 2, and the pieces have to meet there within 0.5 %.
  for (const double joint : {0.5 * 312.0, 2.0 * 312.0}) {
    EXPECT_NEAR(at(joint - 1e-6).conductivity / at(joint + 1e-6).conductivity, 1.0, 0.005);
  }
}

TEST_F(Components, ADiluteGasGetsItsViscosityIncrementScaledAfterTheCorrelation) {
  // Below a reduced density of 0.1 the increment at 0.1, already divided by xi, falls in proportion to the density.
  Add(kNitrogen, 1.0, PhaseState::kVapour);
  const PureComponentConstants& n2 = tables.component(1).ComponentConstants;
  const double zc = n2.critical_pressure * n2.critical_volume / (8314.3 * n2.critical_temperature);
  // Algebraically this is just the critical pressure in atmospheres. Going through zc, like the
  // rounded exponent 0.166667 in the next line, can alter the last digits, which the exact
  // comparison would notice.
  const double pc = zc * 8314.3 * n2.critical_temperature / (n2.critical_volume * 101325.0);
  const double xi = std::pow(n2.critical_temperature / (IntPow(n2.molecular_weight, 3) * IntPow(pc, 4)), 0.166667);
  const double p = 1.023 + 0.23364 * 0.1 + 0.58533 * Square(0.1) - 0.40758 * IntPow(0.1, 3) + 0.093324 * IntPow(0.1, 4);
  // The value at the lower end of the correlation, reduced density 0.1: p is about 1.0518, so the
  // increment before division by xi is about 2.24e-8.
  const double at_lower_end = 1e-7 * (IntPow(p, 4) - 1.0);
  Int told_apart = 0;
  for (const double reduced : {0.01, 0.02, 0.03, 0.05, 0.07, 0.09}) {
    const DenseGasIncrements dilute =
        CorrectDenseGasTransport(tables.component, {1, 1}, n2.critical_volume / reduced, BySlot({1.0}));
    // Taken from the result, not from the loop variable, because dividing the critical volume by
    // the molar volume need not return the same last bit.
    const double rho_r = dilute.reduced_density;
    EXPECT_EQ(dilute.viscosity, at_lower_end / xi * (rho_r / 0.1)) << reduced;
    // The two orders of operation agree by chance at some densities, so the sample as a whole is
    // required to contain at least one that separates them.
    if (at_lower_end / xi * (rho_r / 0.1) != at_lower_end * (rho_r / 0.1) / xi) ++told_apart;
  }
  EXPECT_GT(told_apart, 0);
}

class Mixing : public testing::Test {
 protected:
  // An unchecked cast that lets the loops run over rules 1 to 8 by number; a rule added to the
  // enumeration needs the loop bounds raised to be covered.
  static constexpr PropertyMixingRule Rule(Int number) { return static_cast<PropertyMixingRule>(number); }
};

TEST_F(Mixing, EveryRuleReturnsTheCommonValueOfIdenticalComponents) {
  // Slot 1 has no share and the range starts at 2, so the range does not begin at the first slot.
  // The shares in the range add up to 1.
  const ComponentRow fractions = BySlot({0.0, 0.2, 0.3, 0.5});
  const ComponentRow same = Filled(44.0);
  for (Int rule = 1; rule <= 8; ++rule) {
    for (const CompositionBasis basis : {CompositionBasis::kMole, CompositionBasis::kMass}) {
      EXPECT_NEAR(MixComponentProperty(Rule(rule), {{2, 4}, fractions, same, basis}, same, {same, same, same, 300.0}),
                  44.0, 1e-10)
          << rule;
    }
  }
}

TEST_F(Mixing, MassAndMoleFractionsOfOneMixtureAgree) {
  const ComponentRow weights = BySlot({20.0, 60.0});
  const ComponentRow values = BySlot({3.0, 1.0});
  const MixingData data{weights, values, weights, 300.0};
  for (Int rule = 1; rule <= 8; ++rule) {
    // Equal moles of weights 20 and 60 have masses 10 and 30, that is mass fractions 0.25 and
    // 0.75, so both calls describe one mixture.
    EXPECT_NEAR(MixComponentProperty(Rule(rule), {{1, 2}, BySlot({0.5, 0.5}), weights}, values, data),
                MixComponentProperty(Rule(rule), {{1, 2}, BySlot({0.25, 0.75}), weights, CompositionBasis::kMass},
                                     values, data),
                1e-12)
        << rule;
  }
  const ComponentRow moles = BySlot({0.5, 0.5});
  // Mass fractions 0.25 and 0.75 with values 3 and 1 give 1 / (0.25 / 3 + 0.75 / 1) = 1.2.
  EXPECT_DOUBLE_EQ(MixComponentProperty(PropertyMixingRule::kMassHarmonicMean, {{1, 2}, moles, weights}, values), 1.2);
  // The mass-weighted mean 1.5 is reduced by the difference of the values, 3 - 1 = 2, times 0.75
  // and 1 - sqrt(0.75), which leaves about 1.299.
  EXPECT_DOUBLE_EQ(MixComponentProperty(PropertyMixingRule::kFilippov, {{1, 2}, moles, weights}, values),
                   1.5 - 2.0 * 0.75 * (1.0 - std::sqrt(0.75)));
}

TEST_F(Mixing, TheLiquidDensityIsTheReciprocalOfTheMeanSpecificVolume) {
  // 1 / (sum of x M / rho over sum of x M): the mass-weighted mean of the specific volumes, then its reciprocal. The
  // total mass over the total volume is the same number but for the last bit here.
  const ComponentRow moles = BySlot({0.3, 0.7});
  const ComponentRow weights = BySlot({30.0, 100.0});
  const ComponentRow densities = BySlot({500.0, 1100.0});
  // 0.018 + 0.0636 = 0.0816 m3 for 79 kg, a density of about 967.7 kg/m3.
  const double volume = 0.3 * 30.0 / 500.0 + 0.7 * 100.0 / 1100.0;
  const double mass = 0.3 * 30.0 + 0.7 * 100.0;
  ASSERT_NE(1.0 / (volume / mass), mass / volume);
  EXPECT_EQ(MixComponentProperty(PropertyMixingRule::kMassHarmonicMean, {{1, 2}, moles, weights}, densities),
            1.0 / (volume / mass));
}

TEST_F(Mixing, WilkeGivesTheWorkedViscosityOfMethaneAndButane) {
  // A plain mole average would give 0.697 * 109.4 + 0.303 * 72.74 = 98.3, so the narrow tolerance
  // around 92.26 does test Wilke's interaction terms.
  EXPECT_NEAR(MixComponentProperty(PropertyMixingRule::kWilke,
                                   {{1, 2}, BySlot({0.697, 0.303}), BySlot({16.043, 58.124})}, BySlot({109.4, 72.74})),
              92.26, 0.05);
}

TEST(DiffusionVolume, ComesFromTheTableOrTheClass) {
  // A code in the table wins over the molecular weight, hence the deliberately wrong 99. Negative
  // codes select a class whose volume depends on the weight. Code 40 is still answered from the
  // table, while 41 with weight 100 gives the same 120 as class -3.
  const struct {
    Int code;
    double molecular_weight, volume;
  } cases[] = {{3, 99, 6.12}, {40, 99, 132.6}, {0, 2.016, 6.12}, {-1, 4, 2.67},  {-1, 100, 150},
               {-2, 100, 76}, {-3, 100, 120},  {-4, 18, 13.1},   {-5, 29, 19.7}, {41, 100, 120}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(GetDiffusionVolume(c.code, c.molecular_weight).volume, c.volume) << c.code;
  // The weight passed in is replaced by the table's own.
  EXPECT_EQ(GetDiffusionVolume(3, 99.0).molecular_weight, 2.0);
}

TEST(BuiltInComponents, AreFoundByTheFirstFiveCharacters) {
  // Leading blanks are skipped before comparing. METHANOL shares METHA with METHANE and therefore
  // yields 15; methanol is reached as MEOH. Codes belong to a source: PETROLEUM CUT is 9999 in one
  // and unknown in another. Zero means no match, which is also the answer for a blank name.
  const struct {
    DataSource source;
    const char* name;
    Int code;
  } cases[] = {{DataSource::kComponents, "  METHANE", 15}, {DataSource::kComponents, "METHANOL", 15},
               {DataSource::kComponents, "CH4", 15},       {DataSource::kComponents, "MEOH", 33},
               {DataSource::kComponents, "C4H8", 0},       {DataSource::kComponents, "     ", 0},
               {DataSource::kDippr, "CH3OH", 1101},        {DataSource::kNel40Component, "STEAM", 63},
               {DataSource::kPpds, "PETROLEUM CUT", 9999}, {DataSource::kComponents, "PETROLEUM CUT", 0},
               {DataSource::kUserBank, "WATER", 0}};
  for (const auto& c : cases) EXPECT_EQ(LookUpBuiltInComponentCode(c.source, c.name), c.code) << c.name;
}

TEST_F(Components, KnownPairsGetTheirInteractionParameters) {
  for (const TextbookComponent& component : {kPropane, kNitrogen, kButane}) Add(component, 0.3);
  // Slots follow the order of Add, so nitrogen is 2. A known pair is written on both sides of the
  // diagonal, while a pair without a built-in value stays kNotGiven rather than becoming zero.
  SetBuiltInInteractionParameters({1, 3}, tables);
  EXPECT_EQ(tables.InteractionMatrix(1, 2), 0.085);
  EXPECT_EQ(tables.InteractionMatrix(2, 1), 0.085);
  EXPECT_EQ(tables.InteractionMatrix(2, 3), kNotGiven);
}

TEST_F(Components, SetUpReadsAComponentInEitherLayout) {
  PropertyInputStore& input = engine->property_input;
  input.counters.ComponentSetCount = 2;
  auto& by_point = input.component_sets(1).ComponentRows;
  auto& by_property = input.component_sets(2).ComponentRows;
  input.component_sets(1).ComponentTableLayout = TableLayout::kTabular;
  // One component is entered twice. In the tabular set a row is a point and a column a property:
  // point 8 is row 31 for temperature and point 10 is row 33. In the other set a property runs
  // along rows, where column 2 of row 25 is point 8 and column 4 of row 35 is point 10.
  by_point(21, 2) = by_property(21, 2) = 500.0;
  by_point(31, 1) = by_property(25, 2) = 380.0;   // Temperature of point 8.
  by_point(43, 2) = by_property(39, 2) = 3e5;     // Its latent heat.
  by_point(55, 3) = by_property(53, 2) = 1500.0;  // Its ideal-gas specific heat.
  by_point(33, 6) = by_property(35, 4) = 0.02;    // A surface tension beyond the last temperature.
  // The third argument selects stream sets and the fourth component sets; the stream test below
  // passes them the other way round.
  SetUpComponentConstants(input, tables, kNoSet, kEverySet);
  for (Int c = 1; c <= 2; ++c) {
    const PureComponentTables& record = tables.component(c).ComponentTableRecord;
    EXPECT_EQ(tables.component(c).ComponentConstants.critical_temperature, 500.0);
    // The count follows the last point with a temperature, even though points 1 to 7 are blank.
    EXPECT_EQ(record.saturation_count, 8);
    EXPECT_EQ(record.saturation.latent_heat(8), 3e5);
    EXPECT_EQ(record.ideal_gas.temperature(8), 380.0);
    // The value at point 10 is stored, but it lies past the count of 8, so it does not make the
    // table one that has surface tension.
    EXPECT_EQ(record.saturation.surface_tension(10), 0.02);
    EXPECT_FALSE(record.has_surface_tension);
  }
}

TEST_F(Components, SetUpReadsAStreamInEitherLayoutAndGuessesItsPhase) {
  PropertyInputStore& input = engine->property_input;
  // Set 3 is counted but left empty, to show what a stream without data turns into.
  input.counters.StreamSetCount = 3;
  StreamDataSetInput& liquid = input.stream_sets(1);
  liquid.TableValue(311, 7) = 300.0;
  liquid.TableValue(312, 7) = 990.0;
  liquid.PointRow(310)(7) = 5e4;
  liquid.HeaderRow(304)(3) = 5.0;
  StreamDataSetInput& vapour = input.stream_sets(2);
  vapour.DataSetLayout = TableLayout::kTabular;
  vapour.DataSetRows(29, 1) = 400.0;
  vapour.DataSetRows(53, 2) = 1.2;
  SetUpComponentConstants(input, tables, kEverySet, kNoSet);

  EXPECT_EQ(set.ThxTable.enthalpy(7), 5e4);
  EXPECT_EQ(set.TwoPhaseRange.count, 7);
  EXPECT_EQ(set.PhaseIndicator, PhaseState::kLiquid);
  EXPECT_EQ(tables.set(2).VapourPointCount, 2);
  EXPECT_EQ(tables.set(2).PhaseIndicator, PhaseState::kVapour);
  // A set with its own values is marked as direct input; the empty set 3 falls back to being built
  // from components.
  EXPECT_EQ(tables.set(2).DataSourceCode, DataSource::kDirectInput);
  EXPECT_EQ(tables.set(3).DataSourceCode, DataSource::kComponents);
  EXPECT_TRUE(CheckAnyStreamDataGiven(input).liquid);
  EXPECT_FALSE(CheckAnyStreamDataGiven(input).vapour);
}

}  // namespace
}  // namespace plate
