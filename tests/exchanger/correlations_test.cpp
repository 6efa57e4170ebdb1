// Where no closed form is written out, the expected values were worked from the formulas apart from this code.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "exchanger/correlations/boiling.h"
#include "exchanger/correlations/condensing.h"
#include "exchanger/correlations/dimensionless_numbers.h"
#include "exchanger/correlations/duty_zones.h"
#include "exchanger/correlations/local_coefficients.h"
#include "exchanger/correlations/mean_temperature_difference.h"
#include "exchanger/correlations/plate_performance.h"
#include "exchanger/correlations/two_phase_flow.h"
#include "support/test_exchanger.h"

namespace plate {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using namespace testing_support;

constexpr SaturatedWater kSteam = kWaterAt1Atm;

// The tolerance is a share of the expected value: 1e-5 of 500 allows 0.005. The absolute value
// keeps it from going negative for negative exponents, which DoubleNear does not accept. An
// expected 0 leaves no tolerance, so zeros have to match exactly.
testing::Matcher<double> Near(double expected, double share = 1e-5) {
  return DoubleNear(expected, share * std::abs(expected));
}

// Saturated water and steam at 1 atm in a 5 mm channel. The temperature slope is not set here;
// tests that need one set it on the returned flow.
TwoPhaseFlow WetSteam(double mass_flux, double quality) {
  return {
      .mass_flux = mass_flux, .quality = quality, .diameter = 0.005, .liquid = kSteam.liquid, .vapour = kSteam.vapour};
}

TEST(MeanTemperatureDifference, GivesTheChartValues) {
  // The order is hot inlet, cold inlet, hot outlet, cold outlet. Here the end differences are 50
  // and 40 K, so the logarithmic mean is 10 / ln(1.25) = 44.814 K.
  constexpr EndTemperatures kUnbalanced{373.15, 293.15, 333.15, 323.15};
  // Both end differences are 50 K, where the logarithmic formula becomes 0 / 0; the result has to
  // be the limit, 50 K.
  constexpr EndTemperatures kBalanced{373.15, 293.15, 343.15, 323.15};
  const struct {
    EndTemperatures temperatures;
    Int shells, code;
    double lmtd, correction;
  } kCases[] = {{kUnbalanced, 1, 1, 44.814, 1.0},    {kUnbalanced, 1, 2, 44.814, 0.8906},
                {kUnbalanced, 1, 3, 44.814, 0.9125}, {kUnbalanced, 1, -1, 44.814, 0.7512},
                {kUnbalanced, 2, 2, 44.814, 0.01},   {kBalanced, 1, 2, 50.0, 0.9368},
                {kBalanced, 2, 2, 50.0, 0.9848}};
  for (const auto& chart : kCases) {
    const CorrectedLmtd found = ComputeLmtdAndCorrection(chart.temperatures, chart.shells, chart.code);
    EXPECT_NEAR(found.lmtd, chart.lmtd, 1e-3);
    EXPECT_NEAR(found.correction, chart.correction, 1e-4);
  }
}

TEST(PlateCorrelation, TablesHoldAtTheirAnglesAndBlendBetweenThem) {
  // Expected values follow an anchor times (Re / reference)^exponent. The 47.5 degree row lies
  // halfway between the tables for 45 and 50 degrees, so its friction is the mean of 0.44 and
  // 0.265, and its heat-transfer exponent, 0.699, the mean of 0.679 and 0.719.
  const struct {
    double degrees, reynolds, friction, friction_exponent, heat_transfer, heat_transfer_exponent;
  } kCases[] = {
      {20.0, 5.0, 10.0, -1.0, 1.55 * std::pow(0.5, 0.33), 0.33},
      {30.0, 10.0, 5.0, -0.575, 1.55, 0.651},
      {30.0, 100.0, 1.27, -0.17, 5.4 * std::pow(100.0 / 70.0, 0.677), 0.677},
      {45.0, 20.0, 2.3, -0.611, 1.55 * std::pow(2.0, 0.531), 0.531},
      {47.5, 300.0, (0.44 + 0.265) / 2, -0.1805, 2.4 * std::pow(300.0 / 70.0, 0.679) + 3.0 * std::pow(1.5, 0.719),
       0.699},
      {50.0, 16.0, 2.3 * std::pow(1.6, -0.635), -0.635, 1.3, 0.606},
      {70.0, 40.0, 0.49, -0.419, 1.4 * std::pow(2.0, 0.509), 0.509},
      {70.0, 500.0, 0.17, -0.19, 7.2, 0.73},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(testing::Message() << row.degrees << " degrees, Re " << row.reynolds);
    const PlateFactors found =
        BuiltInPlateCorrelation(CorrelationVersion::kAngleTables, 0.005, row.reynolds, row.degrees * kRadiansPerDegree);
    EXPECT_THAT(found.friction.value, Near(row.friction));
    EXPECT_THAT(found.friction.exponent, Near(row.friction_exponent));
    EXPECT_THAT(found.heat_transfer.value, Near(row.heat_transfer));
    EXPECT_THAT(found.heat_transfer.exponent, Near(row.heat_transfer_exponent));
  }
}

TEST(PlateCorrelation, TheGeneralModelReplacesTheFactorsButNotTheExponents) {
  const auto at = [](double reynolds, double degrees) {
    return BuiltInPlateCorrelation(CorrelationVersion::kGeneralisedChevron, 0.005, reynolds,
                                   degrees * kRadiansPerDegree);
  };
  EXPECT_THAT(at(2000.0, 30.0).friction.value, Near(0.698706));
  EXPECT_THAT(at(2000.0, 30.0).heat_transfer.value, Near(49.0461));
  // This is the exponent that the angle tables give for 30 degrees at Re 100 in the test above,
  // although the friction value comes from the general model.
  EXPECT_THAT(at(2000.0, 30.0).friction.exponent, Near(-0.17));
  EXPECT_THAT(at(2000.0, 60.0).heat_transfer.value, Near(22.9319));
  EXPECT_THAT(at(20.0, 45.0).friction.value, Near(2.20842));
  EXPECT_THAT(at(20.0, 45.0).heat_transfer.value, Near(2.12212));
  // Below 25 and above 80 degrees the angle has no further effect: 20 degrees gives the friction
  // of 25, and 85 the heat transfer of 80.
  EXPECT_THAT(at(500.0, 20.0).friction.value, Near(at(500.0, 25.0).friction.value));
  EXPECT_THAT(at(500.0, 85.0).heat_transfer.value, Near(at(500.0, 80.0).heat_transfer.value));
}

/// f = 2 Re^-0.25 and j Re = 0.3 Re^0.7, from Re 100 to 10000.
void GiveCurves(PerformanceCurves& curves, Int set, PerformanceMethod method) {
  curves.PerfMethod(set) = method;
  curves.PerfFirstPoint(set) = 1;
  curves.PerfLastPoint(set) = curves.PerfPointCount(set) = 3;
  for (Int point = 1; point <= 3; ++point) {
    // Points 1 to 3 lie at Re 100, 1000 and 10000. A power law is a straight line in logarithms,
    // so interpolation between the points can reproduce it exactly and the tests can compare with
    // the closed form.
    const double ln_reynolds = curves.LnReynolds(set, point) = Real(point + 1) * std::log(10.0);
    curves.LnFriction(set, point) = std::log(2.0) - 0.25 * ln_reynolds;
    curves.LnColburnRe(set, point) = std::log(0.3) + 0.7 * ln_reynolds;
  }
}

TEST(UserCurves, ReplaceWhatTheirMethodCoversAndReportExtrapolation) {
  TestExchanger exchanger;
  // Taken before any curve is given, to serve as the reference for whatever a curve must leave
  // alone.
  const PlateFactors built_in = PlatePerformanceFactors(exchanger.rating, 2, 500.0, 1.0, 1.1);
  GiveCurves(exchanger.engine.performance, 1, PerformanceMethod::kColburnOnly);
  GiveCurves(exchanger.engine.performance, 2, PerformanceMethod::kFrictionOnly);

  const PlateFactors symmetric = PlatePerformanceFactors(exchanger.rating, 2, 500.0, 1.0, 1.1);
  // Stream 2 of a symmetric plate reads set 1, which covers heat transfer only. The last argument,
  // 1.1, divides the value from the curve, while the friction remains the built-in one to the last
  // bit.
  EXPECT_THAT(symmetric.heat_transfer.value, Near(0.3 * std::pow(500.0, 0.7) / 1.1));
  EXPECT_EQ(symmetric.friction.value, built_in.friction.value);
  ReportPerformanceDataRange(exchanger.engine.performance, exchanger.log);
  EXPECT_THAT(exchanger.Messages(), ElementsAre(50, 51));

  // With asymmetric plates stream 2 reads set 2 instead, which covers friction only.
  exchanger.geometry.SymmetryCode = PlateSymmetry::kAsymmetric;
  const PlateFactors extrapolated = PlatePerformanceFactors(exchanger.rating, 2, 16.0, 1.0, 1.1);
  // Re 16 lies below the curve's first point at 100, and the line is extended: 2 * 16^-0.25 = 1.
  EXPECT_THAT(extrapolated.friction.value, Near(1.0));
  EXPECT_THAT(extrapolated.friction.exponent, Near(-0.25));
  ReportPerformanceDataRange(exchanger.engine.performance, exchanger.log);
  // The log accumulates, so the first two codes are from the earlier report. Codes 46 and 47
  // appear only after the extrapolation.
  EXPECT_THAT(exchanger.Messages(), ElementsAre(50, 51, 50, 51, 46, 47));
}

TEST(TwoPhase, FrictionLiesAboveThatOfThePhasesAlone) {
  // The liquid alone would lose 100 and the vapour alone 400; the sign turns both round together.
  const auto gradient = [](double flux, double quality, double roughness = 0.0, double sign = 1.0) {
    return TwoPhaseFrictionGradient(WetSteam(flux, quality), roughness, sign * 100.0, sign * 400.0).gradient;
  };
  EXPECT_THAT(gradient(100.0, 0.5), Near(3223.046));
  EXPECT_THAT(gradient(500.0, 0.5), Near(4422.008));
  EXPECT_THAT(gradient(100.0, 0.01), Near(5382.251));
  // The smooth result exceeds the sum of the single-phase gradients, 500, by 2723.046. At
  // roughness 1 only half of that excess remains.
  EXPECT_THAT(gradient(100.0, 0.5, 1.0), Near(500.0 + 2723.046 / 2.0));
  EXPECT_THAT(gradient(100.0, 0.5, 0.0, -1.0), Near(-3223.046));
  // Very near either end of the quality range the gradient of the single phase is returned
  // unchanged, hence the exact comparison.
  EXPECT_EQ(gradient(100.0, 0.5e-6), 100.0);
  EXPECT_EQ(gradient(100.0, 0.99995), 400.0);
}

TEST(TwoPhase, VoidFractionDependsOnTheInclinationAndFlagsItsRange) {
  TwoPhaseFlow flow = WetSteam(100.0, 0.05);
  // The fraction does not rise steadily with the sine: 0.646 at 0.5 is less than both 0.716 at 0
  // and 0.788 at 1. Values between level and vertical therefore cannot be judged from the two
  // ends.
  for (const auto& [sine, fraction] :
       {std::pair{1.0, 0.788060}, {0.0, 0.715771}, {-1.0, 0.896409}, {0.5, 0.646383}, {-0.5, 0.939568}}) {
    EXPECT_THAT(TwoPhaseVoidFraction(flow, sine).void_fraction, Near(fraction));
  }
  // The slip is the ratio of the velocities at which the phases pass through their shares of the cross-section.
  const TwoPhaseVoid level = TwoPhaseVoidFraction(flow, 0.0);
  // Both velocities are per unit of mass flux, which cancels in their ratio.
  const double vapour_velocity = flow.quality / (flow.vapour.density * level.void_fraction);
  const double liquid_velocity = (1.0 - flow.quality) / (flow.liquid.density * (1.0 - level.void_fraction));
  EXPECT_THAT(level.slip_ratio, Near(vapour_velocity / liquid_velocity, 1e-3));
  // The 5 mm channel is out of range, yet a usable fraction came back above; the flag only
  // accompanies the result. At 10 mm the same flow is valid.
  EXPECT_EQ(level.validity, CorrelationValidity::kOutOfRange);
  flow.diameter = 0.01;
  EXPECT_EQ(TwoPhaseVoidFraction(flow, 0.0).validity, CorrelationValidity::kValid);
  // A zero viscosity is reported through the validity by both correlations.
  flow.vapour.viscosity = 0.0;
  EXPECT_EQ(TwoPhaseVoidFraction(flow, 0.0).validity, CorrelationValidity::kInvalidInput);
  EXPECT_EQ(TwoPhaseFrictionGradient(flow, 0.0, 100.0, 400.0).validity, CorrelationValidity::kInvalidInput);
}

TEST(Condensing, EveryModeAndFilmRegime) {
  // Mode 99 is not a known mode and gives the same value as mode 3 at flux 50. Modes 3 and 10 are
  // run over several fluxes because their coefficient first falls and then rises as the flux
  // grows.
  const struct {
    Int mode;
    double mass_flux, coefficient;
  } kCases[] = {{3, 2, 13828.40},   {3, 50, 6478.295},   {3, 250, 4901.981}, {3, 1000, 6808.232}, {10, 2, 39467.29},
                {10, 50, 12468.63}, {10, 250, 9798.121}, {1, 50, 28316.74},  {2, 50, 8620.912},   {4, 50, 13414.71},
                {5, 50, 14051.16},  {6, 50, 28316.74},   {7, 50, 17397.52},  {99, 50, 6478.295}};
  for (const auto& [mode, mass_flux, coefficient] : kCases) {
    EXPECT_THAT(
        CondensingHeatTransferCoefficient(CondensingMode{mode}, WetSteam(mass_flux, 0.5), {2000.0, 1000.0, 50.0}),
        Near(coefficient))
        << "mode " << mode << ", flux " << mass_flux;
  }
  TwoPhaseFlow flow = WetSteam(50.0, 0.5);
  EXPECT_THAT(CondensingHeatTransferCoefficient(CondensingMode::kShear, flow, {2000.0, 0.0, 50.0}), Near(25198.05));
  // A temperature slope adds a vapour resistance, quality times heat capacity times slope over the
  // vapour coefficient: 0.5 * 2080 * 1e-5 / 50 = 2.08e-4. In series with the film it lowers
  // 28316.74 to about 4110.
  flow.temperature_slope = 1e-5;
  EXPECT_THAT(CondensingHeatTransferCoefficient(CondensingMode::kShear, flow, {2000.0, 1000.0, 50.0}),
              Near(1.0 / (1.0 / 28316.74 + 0.5 * 2080.0 * 1e-5 / 50.0)));
}

TEST(Condensing, AViscousFilmHasACoefficientOnBothSidesOfReynolds50) {
  TwoPhaseFlow flow = WetSteam(0.0, 0.5);
  flow.liquid.viscosity = 0.05;
  const auto at = [&](double reynolds) {
    // Solves the film Reynolds number for the mass flux. With this viscosity and diameter, Re 50
    // needs a flux times liquid share of 500. Each call sets the flux itself, so the order of
    // calls does not matter.
    flow.mass_flux = reynolds * 0.05 / (0.005 * flow.LiquidShare());
    return CondensingHeatTransferCoefficient(CondensingMode::kShearFilm, flow, {2000.0, 1000.0, 50.0});
  };
  // The points lie close to the regime change at 50, and a 3 % band around the value just below it
  // exposes a jump or a missing solution just above.
  for (const double reynolds : {50.01, 50.5, 51.0, 51.5}) EXPECT_THAT(at(reynolds), Near(at(49.99), 0.03));
}

TEST(Boiling, AGlideSlowsNucleationAndTheVapourAddsAResistance) {
  TwoPhaseFlow flow = WetSteam(30.0, 0.2);
  TwoPhaseData saturation{
      .bubble_temperature = 373.0, .dew_temperature = 373.0, .bubble_slope = 28.0, .latent_heat = 2.2e6};
  const BoilingConditions nucleate_only{1e5, 2.0, 400.0, 0.3, 0.1, 0.0, 50.0, 1.0};
  // Bubble and dew temperatures are equal and the slope is 0, so neither mixture correction acts
  // on this reference value.
  const double pure = BoilingHeatTransferCoefficient(flow, saturation, nucleate_only);
  saturation.dew_temperature += 10.0;
  flow.temperature_slope = 1e-5;
  // The 10 K glide divides the nucleate coefficient by about 1.305. The vapour resistance, 0.2 *
  // 2080 * 1e-5 / 50 = 8.32e-5, is then added in series to the slowed coefficient, not to the pure
  // one.
  const double slowed = pure / (1.0 + 0.35 * std::pow(2080.0 * 1e-5, 0.16) * std::pow(10.0, 0.21));
  EXPECT_THAT(BoilingHeatTransferCoefficient(flow, saturation, nucleate_only),
              Near(1.0 / (1.0 / slowed + 0.2 * 2080.0 * 1e-5 / 50.0)));
}

// Evaluates stream 1 locally in a 5 mm channel. All calls within a test share the exchanger's
// property cache, so a result can depend on the calls before it. The exchanger must stay declared
// ahead of the tables reference, which is bound into it.
class LocalCoefficientsTest : public testing::Test {
 protected:
  LocalCoefficientsTest() { exchanger.geometry.HydraulicDiameterOnSide.fill(0.005); }

  // Reads the current temperature and flux members, which tests change between calls. A positive
  // superheat means a wall hotter than the stream.
  LocalCoefficients At(double quality, double wall_superheat, FlowDirection direction = FlowDirection::kUp) {
    return LocalHeatTransferAndFriction(
        exchanger.rating,
        {1, direction, kSteam.pressure, temperature, temperature + wall_superheat, quality, 0.0, flux, 0.005, 1.0});
  }

  // The plate factors without any wall effect; tests multiply the wall viscosity correction in
  // themselves.
  PlateFactors Factors(double reynolds) { return PlatePerformanceFactors(exchanger.rating, 1, reynolds, 1.0, 1.0); }

  TestExchanger exchanger;
  PropertyPackageTables& tables = exchanger.engine.properties;
  double temperature = kSteam.temperature;
  double flux = 30.0;
};

TEST_F(LocalCoefficientsTest, TheWallTemperatureChoosesCondensingOrBoiling) {
  AddWaterAndSteam(tables, 1);
  // A hotter wall selects boiling and a colder one condensing. With no difference neither applies,
  // and the coefficient is only about an eighth of that at 2 K.
  EXPECT_THAT(At(0.2, 2.0).film_coefficient, Near(16795.09));
  EXPECT_THAT(At(0.2, 10.0).film_coefficient, Near(17488.42));
  EXPECT_THAT(At(0.2, 0.0).film_coefficient, Near(2076.322));
  EXPECT_THAT(At(0.2, -2.0, FlowDirection::kDown).film_coefficient, Near(28136.33));
  EXPECT_THAT(At(0.2, -2.0, FlowDirection::kDown).friction_gradient, Near(3814.763));
  EXPECT_THAT(At(0.2, -2.0).friction_gradient, Near(8752.105));
}

TEST_F(LocalCoefficientsTest, TheCacheNeverLendsOnePhaseTheValuesOfAnother) {
  AddWaterAndSteam(tables, 1);
  // The order of qualities makes liquid, vapour and the two limits follow one another, so that
  // each call meets a cache left by a different state.
  for (const double quality : {0.0, 1.0, kLiquidQualityLimit, 0.0, kVapourQualityLimit}) {
    const double after_another_phase = At(quality, -2.0).film_coefficient;
    const LocalPropertyCache used = exchanger.engine.property_cache;
    // Repeating the call with an empty cache shows what the value should be without any history;
    // the match must be exact.
    exchanger.engine.property_cache = {};
    EXPECT_EQ(At(quality, -2.0).film_coefficient, after_another_phase) << quality;
    // Catches an absurd coefficient that the cached and the fresh call would share.
    EXPECT_LT(after_another_phase, 1e6);
    // Puts the used cache back, so the next quality starts from it and not from the fresh one.
    exchanger.engine.property_cache = used;
  }
}

TEST_F(LocalCoefficientsTest, AWallViscosityHeldIsKeptThroughTheTwoPhaseRangeButNotLentToTheVapour) {
  DataSetTables& set = AddWaterAndSteam(tables, 1);
  set.LiquidPropertyTable.viscosity(1) *= 3.0;  // The subcooled liquid is more viscous.
  // Changing one end of each table makes the viscosities vary with temperature, so a wall
  // viscosity taken elsewhere shows up in the film coefficient.
  set.VapourPropertyTable.viscosity(2) *= 2.0;
  // Replays a sequence of quality and superheat from an empty cache and returns the last film
  // coefficient, which makes the influence of the earlier points visible.
  const auto last_of = [&](std::initializer_list<std::pair<double, double>> points) {
    exchanger.engine.property_cache = {};
    double film = 0.0;
    for (const auto& [quality, superheat] : points) film = At(quality, superheat).film_coefficient;
    return film;
  };
  // Within 0.1 K of the wall temperature at which it was taken, the liquid's wall viscosity stands.
  const double kept = last_of({{0.0, -20.0}, {0.0, -20.05}});
  // Proves that the held value differs from a fresh one; without this the comparisons below could
  // pass with nothing held.
  EXPECT_NE(kept, last_of({{0.0, -20.05}}));
  // The two-phase point between the liquid ones neither replaces nor drops the held viscosity.
  EXPECT_EQ(last_of({{0.0, -20.0}, {0.5, -20.0}, {0.0, -20.05}}), kept);
  // The vapour never takes the liquid's.
  EXPECT_EQ(last_of({{0.0, -20.0}, {0.5, -20.0}, {1.0, -20.05}}), last_of({{1.0, -20.05}}));
  EXPECT_EQ(last_of({{0.0, -20.0}, {1.0, -20.05}}), last_of({{1.0, -20.05}}));
}

TEST_F(LocalCoefficientsTest, TheWallViscosityActsOnHeatTransferAndOnLaminarFriction) {
  AddConstantLiquid(tables, 1).LiquidPropertyTable.viscosity(2) = 1e-3 * std::exp(-4.0);  // Falls by 2 % a kelvin.
  temperature = kEnthalpyDatum;
  // The viscosity ratio to the power 0.17, for a wall 50 K hotter: exp(0.17), about 1.185.
  const double wall_factor = std::exp(0.17 * 0.02 * 50.0);
  // At Re 99 friction is divided by the whole wall factor, at 300 by the mean of that factor and
  // 1, and at 501 it is untouched. Heat transfer takes the full factor at all three.
  for (const auto& [reynolds, relief] :
       {std::pair{99.0, wall_factor}, {300.0, (wall_factor + 1.0) / 2.0}, {501.0, 1.0}}) {
    // Inverts the Reynolds number with the viscosity at the datum; Re 99 needs a flux of 19.8.
    flux = reynolds * 1e-3 / 0.005;
    const LocalCoefficients local = At(0.0, 50.0);
    const PlateFactors factors = Factors(reynolds);
    // The Prandtl number is 4200 * 1e-3 / 0.6 = 7.
    EXPECT_THAT(local.film_coefficient, Near(factors.heat_transfer.value * wall_factor * std::cbrt(7.0) * 0.6 / 0.005));
    EXPECT_THAT(local.friction_gradient, Near(2.0 * factors.friction.value * flux * flux / (0.005 * 1000.0) / relief));
  }

  const double reynolds = At(0.0, 50.0).liquid_reynolds;
  // A drift of 0.09 K still uses the cached properties. The next 0.02 K makes 0.11 K from where
  // they were taken, and they are renewed. Were the reference temperature moved at every call,
  // small steps could add up without any renewal.
  temperature += 0.09;
  EXPECT_EQ(At(0.0, 50.0).liquid_reynolds, reynolds);
  temperature += 0.02;
  EXPECT_GT(At(0.0, 50.0).liquid_reynolds, reynolds);
}

TEST_F(LocalCoefficientsTest, APowerLawLiquidUsesItsApparentViscosity) {
  AddPowerLawLiquid(tables, 1, 1.0, 0.5);
  // With exponent 0.5, the constant 0.125 * sqrt(10) equals 8^(n-1) * ((3n+1) / 4n)^n. A velocity
  // of 0.03 m/s over 5 mm gives a rate of 6 per second, hence a viscosity of about 0.161 and a
  // Reynolds number of about 0.93.
  const double apparent = 0.125 * std::sqrt(10.0) / std::sqrt(30.0 / (1000.0 * 0.005));
  const double reynolds = 30.0 * 0.005 / apparent;
  EXPECT_THAT(At(0.0, 20.0).liquid_reynolds, Near(reynolds));
  EXPECT_THAT(At(0.0, 20.0).film_coefficient,
              Near(Factors(reynolds).heat_transfer.value * std::cbrt(apparent * 4200.0 / 0.6) * 0.6 / 0.005, 1e-4));
  // The stream-wide calculation has to agree with the local one on the apparent viscosity.
  EXPECT_THAT(StreamReynoldsAndPrandtl(tables, 1, {1e5, 300.0, 0.0, 0.0}, 30.0, 0.005).liquid_reynolds, Near(reynolds));
}

TEST_F(LocalCoefficientsTest, AUserCoefficientServesItsOwnPhaseAndIsStillMultiplied) {
  AddWaterAndSteam(tables, 1);
  exchanger.walls.arUserLiquidHTC(1) = 1000.0;
  exchanger.walls.arUserTwoPhaseHTC(1) = 2000.0;
  exchanger.walls.arUserVaporHTC(1) = 300.0;
  exchanger.engine.multipliers.arHTCMultiplier(1) = {2.0, 3.0, 5.0};
  // Each phase takes its own coefficient and its own multiplier: 1000 * 2, 2000 * 3 and 300 * 5.
  // The exponent is 0 because a fixed coefficient does not change with the flow.
  for (const auto& [quality, coefficient] : {std::pair{0.0, 2000.0}, {0.5, 6000.0}, {1.0, 1500.0}}) {
    EXPECT_EQ(At(quality, 1.0).film_coefficient, coefficient);
    EXPECT_EQ(At(quality, 1.0).heat_transfer_exponent, 0.0);
  }
}

TEST(DutyZoneSplit, SeparatesSubcoolingLatentHeatAndSuperheat) {
  TestExchanger exchanger;
  AddWaterAndSteam(exchanger.engine.properties, 1);
  // The end states lie 20 K below and 10 K above saturation, which gives 84320 J/kg of subcooling
  // and 20800 J/kg of superheat around the latent heat.
  const StatePoint subcooled{1e5, 353.15, kSteam.liquid_enthalpy - 20.0 * 4216.0, 0.0};
  const StatePoint wet{1e5, 373.15, kSteam.liquid_enthalpy + 0.5 * kSteam.latent_heat(), 0.5};
  const StatePoint superheated{1.1e5, 383.15, kSteam.vapour_enthalpy + 10.0 * 2080.0, 1.0};
  const auto split = [&](const StatePoint& a, const StatePoint& b) {
    return SplitDutyIntoPhaseZones(exchanger.engine.properties, 1, a, b);
  };

  const double whole = superheated.enthalpy - subcooled.enthalpy;
  // The states are passed hot end first, yet the shares still run from subcooling to superheat.
  EXPECT_THAT(split(superheated, subcooled).fractions,
              ElementsAre(Near(84320.0 / whole), 0.0, Near(kSteam.latent_heat() / whole), 0.0, Near(20800.0 / whole)));
  // The bubble pressure is interpolated by enthalpy: the subcooling share of the 1e4 Pa between
  // the ends.
  EXPECT_THAT(split(subcooled, superheated).pressures.bubble, Near(1e5 + 1e4 * 84320.0 / whole));
  EXPECT_EQ(split(wet, superheated).fractions(1), 0.0);
  // 3e4 J/kg is less than the 84320 needed to reach saturation, so the whole duty is subcooling.
  EXPECT_THAT(split(subcooled, {1e5, 360.0, subcooled.enthalpy + 3e4, 0.0}).fractions, ElementsAre(1, 0, 0, 0, 0));
  // Equal end states have no duty to divide by; the shares are all 0 rather than not a number.
  EXPECT_THAT(split(wet, wet).fractions, ElementsAre(0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace plate
