/*
 * Runs a small exchanger through a rating or a simulation and checks the figures that
 * SummariseSimulationResults derives from what the run left in the engine. The fixture tests share
 * one order of calls: fill in fluids and flows, Check or Simulate, then Summarise, which writes
 * back to the same engine. One of them instead calls two summary steps directly on inputs set by
 * hand. The log mean and the cost estimate are plain functions, tested on small structs without an
 * engine.
 */
#include "report/summary/simulation_summary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "report/summary/cost_estimate.h"
#include "report/summary/summary_steps.h"
#include "support/test_exchanger.h"

namespace plate {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace testing_support;

// The two streams must agree on this duty: 5 kg/s cooled by 40 K and 10 kg/s warmed by 20 K both
// come to 200 times the specific heat.
constexpr double kDuty = 5.0 * kPlainWater.specific_heat * 40.0;  // 360 to 320 K against 300 to 320 K.

class SimulationSummary : public testing::Test, protected TestExchanger {
 protected:
  // Call it after Check or Simulate, since it passes on the total heat that the run left in
  // streams.
  void Summarise() { SummariseSimulationResults(MakeSummaryContext(engine), streams.TotalHeatExchanged, log); }

  // These refer into the engine, which a base class holds and so builds first; they show what
  // Summarise writes without a new lookup.
  const OverallResults& overall = engine.overall;
  const SupplementaryResults& results = engine.supplementary;
};

TEST_F(SimulationSummary, AWaterCheckAgreesWithTheHandCalculation) {
  FillWithWater();
  streams.FlowArrangementCode = FlowArrangement::kCounterCurrent;
  streams.FoulingMargin = 10.0;
  SetOverallCoefficient(1000.0);
  Check(kDuty);
  Summarise();

  // The counter-current ends differ by 360 - 320 = 40 K and 320 - 300 = 20 K, so the mean is 20 /
  // ln 2 = 28.85 K.
  const double lmtd = 20.0 / std::log(2.0);
  // Heat that the area can pass at 1000 W/m2 K over the heat asked for.
  const double area_ratio = 1000.0 * Area() * lmtd / kDuty;
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_NEAR(overall.HTCDirty, 1000.0, 1e-6);
  EXPECT_NEAR(overall.HTCMargin, 1000.0 / 1.1, 1e-6);
  EXPECT_NEAR(overall.MTDCorrected, lmtd, 1e-3);
  EXPECT_NEAR(overall.OverallLmtd, lmtd, 1e-9);
  EXPECT_NEAR(results.ExchLMTD, lmtd, 1e-9);
  // The clean resistance is 90 % of the dirty one, as the percentages below show, so the clean
  // ratio is the dirty one over 0.9. The third basis has no value here.
  EXPECT_THAT(results.arAreaRatio2,
              ElementsAre(DoubleNear(area_ratio / 0.9, 1e-3), DoubleNear(area_ratio, 1e-3), kNotGiven));
  // 0.9e-3 is the clean resistance, 90 % of 1 / 1000, and 1.1 stands for the 10 % margin.
  EXPECT_NEAR(overall.ExtraFoulingResistance, (1.1 / area_ratio - 1.0) * 0.9e-3, 1e-7);
  // Film, fouling, wall, fouling and film, adding up to 100.
  EXPECT_THAT(results.TRDirtyPercent, testing::Pointwise(DoubleNear(1e-6), {43.5, 5.0, 3.0, 5.0, 43.5}));
  EXPECT_EQ(overall.PlatesTotal, 121);
  EXPECT_NEAR(overall.PlateLength, 1.07, 1e-12);
  EXPECT_NEAR(streams.arMaxPlateVel(2), 10.0 / (1000.0 * 60 * 0.42 * 0.003), 1e-12);
  // The cold 10 kg/s are 0.01 m3/s through a 0.15 m port, or 0.566 m/s, against 0.132 m/s between
  // the plates, so the port sets the maximum. The rounded 3.14286 has to stay: a finer pi would
  // miss by far more than 1e-12.
  EXPECT_NEAR(overall.MaxVelocity, 0.01 / (3.14286 * 0.075 * 0.075), 1e-12);
  EXPECT_NEAR(walls.arWallStress(1), engine.profiles.arWallShearStressHot(13, 1), 1e-9);
  EXPECT_NEAR(geometry.arResidenceVolume(1), 60 * 0.003 * 0.75 * 0.4 + 3.14 * 0.0225 * 120 * 0.0036, 1e-12);
  EXPECT_NEAR(geometry.arResidenceTime(1), geometry.arResidenceVolume(1) * 1000.0 / 5.0, 1e-9);
  EXPECT_NEAR(results.PrLiqOut(2), 7.0, 1e-12);
  EXPECT_EQ(results.DensVapInHS, kNotGiven);
  EXPECT_EQ(results.LatHtCS, kNotGiven);
  // The last entry is the total. A stream that stays liquid has its whole load in the first.
  EXPECT_THAT(results.arHeatLoadPerCold, ElementsAre(100, 0, 0, 0, 0, 100));
  EXPECT_EQ(engine.designs.arAreaRatio(1), results.arAreaRatio2(kDirtyBasis));
}

TEST_F(SimulationSummary, PortVelocityAndDirtyCoefficientTakeTheirFactorsAndTermsInTurn) {
  // Inputs on which the grouped forms, the port area or the sum of the fouling taken first, differ in the last bit.
  const SummaryContext summary = MakeSummaryContext(engine);
  OverallResults& figures = engine.overall;
  streams.arMassFlowRate = {2.0, 4.0};
  // With the plate velocities at zero, a port velocity has to be the maximum.
  streams.arMaxPlateVel = {0.0, 0.0};
  geometry.PortDiameter = 0.1016;
  figures.ExchangerNumber = 3;
  // The outlet densities are the higher ones, so the inlet densities give the faster flow and
  // appear in the expected values.
  SetPortVelocities(summary, {.inlet = {1000.0, 990.0}, .outlet = {1010.0, 995.0}});
  const double port_velocity = 2.0 / (1000.0 * 3.14286 * 0.25 * 0.1016 * 0.1016 * 3.0);
  // Guards the test itself: if both groupings gave the same bits, the exact comparison below could
  // not tell them apart.
  ASSERT_NE(port_velocity, 2.0 / (1000.0 * (3.14286 * 0.25 * 0.1016 * 0.1016 * 3.0)));
  EXPECT_EQ(figures.arMaxPortVel(1), port_velocity);
  EXPECT_EQ(figures.arMaxPortVel(2), 4.0 / (990.0 * 3.14286 * 0.25 * 0.1016 * 0.1016 * 3.0));
  EXPECT_EQ(figures.MaxVelocity, figures.arMaxPortVel(2));

  figures.HTCHotSide = 4000.0;
  figures.HTCColdSide = 5000.0;
  figures.HTCWall = 20000.0;
  walls.arFoulResistance = {1e-5, 2e-5};
  streams.FoulingMargin = 10.0;
  SetOverallCoefficients(summary);
  // The resistances 2.5e-4, 2e-4 and 5e-5 add up to 5e-4, so the clean coefficient is about 2000,
  // the dirty one 1 / 5.3e-4 = 1887 and the one with margin 1887 / 1.1 = 1715.
  const double clean = 1.0 / (1.0 / 4000.0 + 1.0 / 5000.0 + 1.0 / 20000.0);
  const double dirty = 1.0 / (1.0 / clean + 1e-5 + 2e-5);
  ASSERT_NE(dirty, 1.0 / (1.0 / clean + (1e-5 + 2e-5)));
  EXPECT_EQ(figures.HTCClean, clean);
  EXPECT_EQ(figures.HTCDirty, dirty);
  EXPECT_EQ(figures.HTCMargin, dirty / (10.0 / 100.0 + 1.0));
}

TEST_F(SimulationSummary, TooSmallAnAreaIsARemarkAndNoError) {
  FillWithWater();
  SetOverallCoefficient(500.0);
  Check(kDuty);
  Summarise();
  ASSERT_THAT(Messages(), ElementsAre(message::kAreaTooSmall));
  // The remark carries the area needed, duty over coefficient and log mean, and then the area
  // there is; the unused places stay zero.
  EXPECT_THAT(engine.messages.entries(1).parameters.reals,
              ElementsAre(DoubleNear(kDuty * std::log(2.0) / (500.0 * 20.0), 1e-2), DoubleNear(Area(), 1e-9), 0, 0));
  EXPECT_EQ(counts, ErrorWarningCounts{});
}

TEST_F(SimulationSummary, ASimulationReportsTheDutyThatItFound) {
  FillWithWater();
  // Half the duty is only where the simulation starts; the total and the rating ratio below must
  // follow the duty it ends with.
  Simulate(0.5 * kDuty);
  Summarise();
  EXPECT_NEAR(streams.TotalHeatExchanged, HeatGain(2), 1e-3);
  EXPECT_NEAR(overall.RatingRatio, 0.5 * kDuty / HeatGain(2), 1e-9);
  // Accepts 0.9993 to 1.0097: a converged simulation uses just about the whole area.
  EXPECT_NEAR(results.arAreaRatio2(kDirtyBasis), 1.0045, 0.0052);
}

TEST_F(SimulationSummary, AnOutletAHairPastThePinchLeavesTheLogMeansNotGiven) {
  FillWithWater();
  streams.FlowArrangementCode = FlowArrangement::kCounterCurrent;
  Simulate(kDuty);
  // Set after the run, so that only the summary sees it. The cold end difference becomes -1e-5 K
  // while the hot end stays positive, and a ratio below zero has no logarithm.
  streams.arOutletTemperature(1) = streams.arInletTemperature(2) - 1e-5;
  Summarise();
  EXPECT_EQ(overall.OverallLmtd, kNotGiven);
  EXPECT_EQ(results.ExchLMTD, kNotGiven);
}

TEST_F(SimulationSummary, ChannelGroupsAreReportedAsThePassesThatTheyMakeUp) {
  FillWithWater();
  Route({1, 1}, {2, 4});
  control.FlowDistributionCalcs = FlowDistribution::kOn;
  Check(0.5 * kDuty);
  ASSERT_EQ(passes.SectionCount, 4);
  // A copy, because Summarise writes to the same results and the check is that it leaves this
  // total alone.
  const StreamPair rated = overall.DPPlateTotal;
  Summarise();

  EXPECT_EQ(overall.DPPlateTotal, rated);
  // Stream 2 makes two passes, each with half its pressure drop, while stream 1 makes one and so
  // has no value for a second.
  EXPECT_THAT(passes.section_plate_dp(1), ElementsAre(rated(1), rated(2) / 2.0));
  EXPECT_THAT(passes.section_plate_dp(2), ElementsAre(kNotGiven, rated(2) / 2.0));
  EXPECT_THAT(passes.section_port_dp(3), ElementsAre(kNotGiven, kNotGiven));
  // The channel gap is left out because it cancels: it divides the mass flux and multiplies the
  // equivalent diameter. With 30 channels a pass this gives about 1357.
  const double reynolds = 10.0 / (30 * 0.42) * 2.0 / 1.17 / 1e-3;
  EXPECT_NEAR(results.ReLiqIn(2), reynolds, 1e-9);
  EXPECT_NEAR(results.ReLiqOut(2), reynolds, 1e-9);
  // Stream 1 has half the flow spread over twice the channels, hence a quarter.
  EXPECT_NEAR(results.ReLiqIn(1), reynolds / 4.0, 1e-9);
}

TEST_F(SimulationSummary, ACondenserReportsEachPhaseWhereItExists) {
  const SaturatedWater& steam = kWaterAt10Bar;
  AddWaterAndSteam(engine.properties, 1, steam);
  AddPowerLawLiquid(engine.properties, 2, 0.01, 0.5);
  streams.arMassFlowRate(1) = 0.5;
  SetInlet(1, FlashKind::kTemperature, steam.temperature + 10.0);
  SetInlet(2, FlashKind::kTemperature, 300.0);
  control.IncludeNozzDPCalc = YesNo::kYes;
  // Given in advance to show that the summary fills in only missing nozzle diameters: entry 1 is
  // computed, entry 3 keeps 0.2.
  geometry.arNozOD(3) = 0.2;
  // Per kilogram, the steam loses its 10 K of superheat, its latent heat and then the subcooling
  // of the condensate. At 0.5 kg/s these give the 13555, latent and 22025 W found below, with
  // liquid listed first and vapour fifth.
  Check(0.5 * (27110.0 + steam.latent_heat() + 44050.0));
  Summarise();

  EXPECT_EQ(overall.PhaseChangeFlag, 1);
  EXPECT_EQ(overall.OverallLmtd, kNotGiven);
  EXPECT_THAT(results.arHeatLoadHot, testing::Pointwise(DoubleNear(1.0), {22025.0, 0.0, 0.5 * steam.latent_heat(), 0.0,
                                                                          13555.0, HeatGain(2)}));
  EXPECT_NEAR(results.LatHtHS, steam.latent_heat(), 1e-6);
  EXPECT_NEAR(results.TempDewPtHS, steam.temperature, 1e-9);
  EXPECT_NEAR(results.MolWtVapInHS, 18.015, 1e-9);
  EXPECT_NEAR(results.SpHtVapInHS, steam.vapour.specific_heat, 1e-9);
  EXPECT_NEAR(results.SurTenLiqOutHS, steam.liquid.surface_tension, 1e-12);
  // The stream enters as vapour alone and leaves as liquid alone, so outlet vapour and inlet
  // liquid have no properties to report.
  EXPECT_THAT((std::array{results.MolWtVapOutHS, results.DensLiqInHS, results.ViscVapOutHS, results.ReLiqIn(1)}),
              testing::Each(kNotGiven));
  EXPECT_THAT(streams.VaporMassHot, ElementsAre(0.5, 0.0));
  // For the power-law liquid the viscosity must be the one behind the reported Prandtl number, not
  // a constant of the fluid.
  EXPECT_NEAR(results.ViscLiqInCS, results.PrLiqIn(2) * 0.6 / 4200.0, 1e-12);
  EXPECT_NE(results.ViscLiqInCS, kPlainWater.viscosity);

  EXPECT_DOUBLE_EQ(overall.DpNozzTotal(1), overall.DpNozzInlet(1) + overall.DpNozzOutlet(1));
  EXPECT_NEAR(geometry.arNozOD(1), 0.15 + 2 * 0.432 * 0.0254, 1e-12);
  EXPECT_EQ(geometry.arNozOD(3), 0.2);
}

TEST(ExchangerLogMean, FollowsTheSignOfTheDifferencesAndIsNotGivenForACross) {
  const struct {
    FlowArrangement arrangement;
    StreamPair inlet, outlet;
    double expected;
  } kCases[] = {{FlowArrangement::kCounterCurrent, {360, 300}, {330, 330}, 30.0},
                {FlowArrangement::kCounterCurrent, {360, 300}, {330 + 1e-13, 330}, 30.0},
                {FlowArrangement::kCoCurrent, {360, 300}, {340, 310}, 30.0 / std::log(2.0)},
                {FlowArrangement::kCoCurrent, {300, 360}, {310, 340}, -30.0 / std::log(2.0)},
                {FlowArrangement::kCounterCurrent, {300, 360}, {330, 330}, -30.0},
                {FlowArrangement::kCoCurrent, {360, 300}, {320, 330}, kNotGiven},
                {FlowArrangement::kOther, {360, 300}, {340, 310}, kNotGiven}};
  for (const auto& [arrangement, inlet, outlet, expected] : kCases) {
    const StreamData streams{
        .arInletTemperature = inlet, .arOutletTemperature = outlet, .FlowArrangementCode = arrangement};
    EXPECT_NEAR(ExchangerLmtd(streams), expected, 1e-9 * std::abs(expected));
  }
}

// Unless the two end differences nearly agree, the mean is their difference over the log of their ratio, to the bit;
// at a close approach, the cold outlet 1e-7 K below the hot inlet, a log1p of the ratio less one would be off in the
// tenth digit.
TEST(ExchangerLogMean, IsTheDifferenceOverTheLogOfTheRatio) {
  const struct {
    FlowArrangement arrangement;
    StreamPair inlet, outlet;
  } kCases[] = {{FlowArrangement::kCounterCurrent, {360, 300}, {350, 359.9999999}},
                {FlowArrangement::kCounterCurrent, {373.15, 293.15}, {323.15, 318.15}},
                {FlowArrangement::kCounterCurrent, {360, 300}, {330, 330.5}},
                {FlowArrangement::kCoCurrent, {360, 300}, {340, 310}},
                {FlowArrangement::kCoCurrent, {300, 360}, {310.7, 340.2}}};
  for (const auto& [arrangement, inlet, outlet] : kCases) {
    // In counter-current flow each inlet faces the other stream's outlet; in co-current flow the
    // inlets face each other.
    const bool counter_current = arrangement == FlowArrangement::kCounterCurrent;
    const double first = inlet(1) - (counter_current ? outlet(2) : inlet(2));
    const double second = outlet(1) - (counter_current ? inlet(2) : outlet(2));
    const StreamData streams{
        .arInletTemperature = inlet, .arOutletTemperature = outlet, .FlowArrangementCode = arrangement};
    EXPECT_EQ(ExchangerLmtd(streams), (first - second) / std::log(first / second)) << first << " " << second;
  }
}

TEST(CostEstimate, GoesByThePlatesAndTheirMetal) {
  const OverallResults overall{.EffSurfTotal = 198.0, .ExchangerNumber = 2, .PlatesTotal = 202};
  DesignResults designs;
  // The unit cost is for one exchanger, so the equipment cost of the two is exactly double. Only
  // the metal differs between the cases.
  for (const auto& [metal, cost] : {std::pair{PlateMetal::kStainless304, 10090.0}, {PlateMetal::kTitanium, 103160.0}}) {
    EstimateCost({.PlateMaterial = metal}, overall, designs);
    EXPECT_NEAR(designs.UnitCost, cost, 5.0);
    EXPECT_EQ(designs.EquipCost, 2.0 * designs.UnitCost);
  }
}

}  // namespace
}  // namespace plate
