/*
 * Rates whole exchangers and compares duty, area ratio, pressure drops and messages with closed
 * forms or with a second run. A test fills a TestExchanger with fluids, sets its route and
 * coefficient, and then calls Check, which takes a duty and yields an area ratio, or Simulate,
 * which takes a first guess and searches for the duty that the area allows. Unless a test changes
 * them, stream 1 is hot at 360 K with 5 kg/s and stream 2 cold at 300 K with 10 kg/s. The last
 * tests follow the flow distribution, which splits the sections into groups and shares the flow
 * among them until their pressure drops agree.
 */
#include "exchanger/rating/rating.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "exchanger/rating/distribution_control.h"
#include "exchanger/rating/end_states.h"
#include "exchanger/rating/rating_state.h"
#include "support/effectiveness.h"
#include "support/test_exchanger.h"

namespace plate {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using namespace testing_support;

constexpr double kSmallerCapacity = 5.0 * kPlainWater.specific_heat;  // W/K
// The most that can be exchanged: the stream of smaller capacity taken through the whole 60 K
// between the inlets. Effectiveness in these tests is a duty divided by this one.
constexpr double kLargestDuty = kSmallerCapacity * 60.0;              // W

/// The search aims just below the full area, so the duty may fall short by 1 % but hardly exceed the theory.
void ExpectDuty(const TestExchanger& exchanger, double expected) {
  // The absolute value lets either stream be the hot one. The bounds are lopsided because of the
  // search, but the two heat gains have to cancel almost exactly.
  EXPECT_EQ(exchanger.counts.errors, 0);
  EXPECT_GT(std::abs(exchanger.HeatGain(1)), 0.99 * expected);
  EXPECT_LT(std::abs(exchanger.HeatGain(1)), 1.001 * expected);
  EXPECT_NEAR(exchanger.HeatGain(1), -exchanger.HeatGain(2), 1e-9 * expected);
}

// Chooses the coefficient so that U x A / C equals the wanted NTU. It uses the area at the time of
// the call, so the route has to be set before, and a new route needs a new call.
void SimulateAt(TestExchanger& exchanger, double ntu, double first_effectiveness = 0.6) {
  exchanger.SetOverallCoefficient(ntu * kSmallerCapacity / exchanger.Area());
  exchanger.Simulate(first_effectiveness * kLargestDuty);
}

TEST(Checking, CounterCurrentAreaRatioIsUaLmtdOverDuty) {
  for (Int passes = 1; passes <= 5; ++passes) {
    SCOPED_TRACE(passes);
    TestExchanger exchanger;
    exchanger.FillWithWater();
    exchanger.RouteCounterCurrent(passes);
    exchanger.SetOverallCoefficient(1000.0);
    exchanger.Check(kSmallerCapacity * 40.0);

    // A duty of 40 K on stream 1 heats stream 2, of twice the capacity, by 20 K. Both leave at 320
    // K, with differences of 40 K and 20 K at the ends and a mean of 28.85 K. Equal passes in
    // counter-current do not change this, whatever their number.
    const double lmtd = (40.0 - 20.0) / std::log(40.0 / 20.0);
    EXPECT_NEAR(exchanger.AreaRatio(), 1000.0 * exchanger.Area() * lmtd / (kSmallerCapacity * 40.0), 1e-3);
    EXPECT_NEAR(exchanger.streams.arOutletTemperature(1), 320.0, 1e-9);
    EXPECT_NEAR(exchanger.streams.arOutletTemperature(2), 320.0, 1e-9);
    EXPECT_THAT(exchanger.Messages(), IsEmpty());
  }
}

TEST(Checking, ExchangersInParallelShareTheFlow) {
  TestExchanger one;
  TestExchanger three;
  three.control.ExchangerNumber = 3;
  three.streams.arMassFlowRate = {15.0, 30.0};
  for (TestExchanger* exchanger : {&one, &three}) {
    exchanger->FillWithWater();
    exchanger->Route({1, 1}, {3, 4});
    // Three times the flow and three times the duty leave each of the three exchangers with the
    // load of the single one, so the area ratio and the pressure drop must be the same.
    exchanger->Check(Real(exchanger->control.ExchangerNumber) * 0.5 * kLargestDuty);
  }
  EXPECT_NEAR(three.AreaRatio(), one.AreaRatio(), 1e-9);
  EXPECT_NEAR(three.engine.overall.DPTotal(2), one.engine.overall.DPTotal(2), 1e-6);
}

// Tests the reference formulas themselves, since the simulations below are judged by them. For
// example, counter-current flow gives (1 - exp(-1)) / (1 - 0.5 exp(-1)) = 0.7746 and co-current
// flow (1 - exp(-3)) / 1.5 = 0.6335.
TEST(Simulation, TheClosedFormsGiveTheTextbookValues) {
  EXPECT_NEAR(CounterCurrentEffectiveness(2.0, 0.5), 0.77460, 1e-5);
  EXPECT_NEAR(CoCurrentEffectiveness(2.0, 0.5), 0.63348, 1e-5);
  EXPECT_NEAR(OneAgainstTwoEffectiveness(2.0, 0.5), 0.70303, 1e-5);
}

TEST(Simulation, EqualPassesGiveTheEffectivenessOfTheory) {
  for (const double ntu : {0.25, 1.0, 2.0, 4.0}) {
    // At a ratio of 1 the general counter-current formula becomes 0 / 0 and its limit is NTU / (1
    // + NTU).
    for (const double ratio : {0.5, 1.0}) {
      for (Int passes = 1; passes <= 5; ++passes) {
        SCOPED_TRACE(testing::Message() << "NTU " << ntu << ", ratio " << ratio << ", passes " << passes);
        TestExchanger exchanger;
        exchanger.FillWithWater();
        exchanger.streams.arMassFlowRate(2) = 5.0 / ratio;
        exchanger.RouteCounterCurrent(passes);
        // The first guess of 0.8 lies far above the answer at NTU 0.25 and ratio 0.5, which is
        // 0.21, and below it at NTU 4, which is 0.93, so the search has to work in both
        // directions.
        SimulateAt(exchanger, ntu, 0.8);
        ExpectDuty(exchanger, CounterCurrentEffectiveness(ntu, ratio) * kLargestDuty);

        exchanger.Route({passes, 1}, {passes, 1});
        SimulateAt(exchanger, ntu, 0.4);
        ExpectDuty(exchanger, CoCurrentEffectiveness(ntu, ratio) * kLargestDuty);
      }
    }
  }
}

TEST(Simulation, OnePassAgainstTwoGivesTheSameFromEveryPort) {
  for (Int inlet_1 = 1; inlet_1 <= 4; ++inlet_1) {
    for (Int inlet_2 = 1; inlet_2 <= 4; ++inlet_2) {
      SCOPED_TRACE(testing::Message() << "inlets " << inlet_1 << ", " << inlet_2);
      TestExchanger exchanger;
      exchanger.FillWithWater();
      // With one channel more than stream 2, stream 1 gives each section 1 + 29 + 0.5 = 30.5 of
      // its 61 channels. The halves are then alike, and no inlet can favour one of them.
      exchanger.Route({1, inlet_1}, {2, inlet_2}, 61, 60);
      SimulateAt(exchanger, 2.0);
      ExpectDuty(exchanger, OneAgainstTwoEffectiveness(2.0, 0.5) * kLargestDuty);
    }
  }
}

// A condensing stream at constant temperature acts like one of infinite capacity, so the capacity
// ratio is zero and the flow arrangement does not matter. The smaller capacity is that of stream 2
// here, which also has 5 kg/s and enters 60 K colder.
TEST(Simulation, IsothermalCondensingGivesOneLessExpOfNtu) {
  for (const double ntu : {0.5, 2.0, 4.0}) {
    TestExchanger exchanger;
    AddWaterAndSteam(exchanger.engine.properties, 1);
    AddConstantLiquid(exchanger.engine.properties, 2);
    exchanger.streams.arMassFlowRate = {1.0, 5.0};
    exchanger.SetInlet(1, FlashKind::kQuality, 0.99);
    exchanger.SetInlet(2, FlashKind::kTemperature, kWaterAt1Atm.temperature - 60.0);
    SimulateAt(exchanger, ntu);
    ExpectDuty(exchanger, (1.0 - std::exp(-ntu)) * kLargestDuty);
  }
}

TEST(Simulation, AFirstGuessThatCrossesDoesNoHarm) {
  TestExchanger exchanger;
  exchanger.FillWithWater();
  exchanger.Route({2, 1}, {2, 1});
  // In co-current flow at this capacity ratio the streams meet at an effectiveness of 1 / 1.5 =
  // 0.667, so a guess of 0.9 crosses. The search has to come back down to 0.633.
  SimulateAt(exchanger, 2.0, 0.9);
  ExpectDuty(exchanger, CoCurrentEffectiveness(2.0, 0.5) * kLargestDuty);
}

TEST(Simulation, AFarTooLargeExchangerEndsAtThePinchWithAreaToSpare) {
  TestExchanger exchanger;
  exchanger.FillWithWater();
  exchanger.Route({1, 1}, {1, 1});
  SimulateAt(exchanger, 14.0);
  // At NTU 14 the term exp(-21) vanishes and the duty is the limit at which both streams leave at
  // one temperature. More area cannot add to it, so the search ends at the pinch with a ratio
  // above 1, and the message there does not count as an error.
  ExpectDuty(exchanger, kLargestDuty / 1.5);
  EXPECT_THAT(exchanger.Messages(), ElementsAre(message::kSectionPinched));
  EXPECT_GT(exchanger.AreaRatio(), 1.0);
}

TEST(Simulation, CheckingItsDutyFindsTheAreaJustSufficient) {
  const std::pair<Routing, Routing> kRoutes[] = {{{1, 1}, {1, 4}}, {{1, 1}, {2, 4}}, {{3, 2}, {1, 3}},
                                                 {{2, 1}, {2, 2}}, {{4, 3}, {4, 4}}, {{5, 1}, {5, 3}}};
  for (const auto& [first, second] : kRoutes) {
    SCOPED_TRACE(testing::Message() << first.passes << "/" << second.passes);
    TestExchanger exchanger;
    exchanger.FillWithWater();
    exchanger.Route(first, second);
    SimulateAt(exchanger, 2.0);
    // Feeds the duty found by the simulation back as the duty to be checked, with the coefficient
    // unchanged. The hot stream has a negative gain, hence the minus sign. The band up to 1.011
    // allows for the search stopping just below the full area.
    exchanger.Check(-exchanger.HeatGain(1));
    EXPECT_EQ(exchanger.counts.errors, 0);
    EXPECT_GT(exchanger.AreaRatio(), 0.999);
    EXPECT_LT(exchanger.AreaRatio(), 1.011);
  }
}

TEST(Rating, ExchangingTheStreamsChangesOnlyTheLabels) {
  for (const bool simulate : {false, true}) {
    TestExchanger straight;
    straight.FillWithWater(360.0, 300.0);
    straight.Route({1, 1}, {3, 4}, 31, 30);
    TestExchanger exchanged;
    exchanged.FillWithWater(300.0, 360.0);
    exchanged.streams.arMassFlowRate = {10.0, 5.0};
    // Inlet temperatures, flows, routes and channel numbers all change places, so each result of
    // one stream must turn up under the other. The unequal routes, one pass against three, would
    // expose a rule that favours one stream number.
    exchanged.Route({3, 4}, {1, 1}, 30, 31);
    for (TestExchanger* exchanger : {&straight, &exchanged}) {
      simulate ? exchanger->Simulate(0.5 * kLargestDuty) : exchanger->Check(0.5 * kLargestDuty);
    }
    EXPECT_EQ(exchanged.Messages(), straight.Messages());
    EXPECT_NEAR(exchanged.AreaRatio(), straight.AreaRatio(), 1e-6);
    for (Int s = 1; s <= 2; ++s) {
      EXPECT_NEAR(exchanged.streams.arOutletTemperature(OtherStream(s)), straight.streams.arOutletTemperature(s), 1e-6);
      EXPECT_NEAR(exchanged.engine.overall.DPTotal(OtherStream(s)), straight.engine.overall.DPTotal(s), 1e-3);
    }
  }
}

TEST(Rating, AnAreaThatLiesMostlyInTheFirstIncrementIsStillSharedOut) {
  TestExchanger exchanger;
  exchanger.FillWithWater(300.0, 360.0);
  // Stream 1 is cold here and has 100 times the flow of stream 2, so it warms by 0.599 K and the
  // differences are 0.1 K and 59.401 K. With 25 equal steps of duty, the first would run from 0.1
  // K to 2.47 K and need ln(24.7) / ln(594), about half of the area. The wide port and the tiny
  // friction multiplier keep the pressure drop of 500 kg/s out of the result.
  exchanger.streams.arMassFlowRate = {500.0, 5.0};
  exchanger.geometry.PortDiameter = 0.7;
  exchanger.engine.multipliers.arDPMultiplier(1) = 1e-6;
  exchanger.RouteCounterCurrent(5);
  exchanger.SetOverallCoefficient(3000.0);
  exchanger.Check(kSmallerCapacity * 59.9);  // The hot stream leaves 0.1 K above the cold inlet.

  const double lmtd = (59.401 - 0.1) / std::log(59.401 / 0.1);
  EXPECT_EQ(exchanger.counts.errors, 0);
  EXPECT_NEAR(exchanger.AreaRatio(), 3000.0 * exchanger.Area() * lmtd / (kSmallerCapacity * 59.9), 2e-3);
}

TEST(Rating, PressureDropsAddUpFromPlatesPortsAndNozzles) {
  TestExchanger exchanger;
  exchanger.FillWithWater();
  exchanger.RouteCounterCurrent(3);
  exchanger.control.IncludeNozzDPCalc = YesNo::kYes;
  exchanger.control.CorrelationVersionNumber = CorrelationVersion::kAngleTables;
  exchanger.geometry.ChevronAngle = 0.5;
  exchanger.streams.arMaxDP = {1e3, 1e6};
  exchanger.Check(0.5 * kLargestDuty);

  // Each of the three passes has 20 channels of 0.42 m x 0.003 m, which gives a flux of 198
  // kg/m2s, a Reynolds number near 1017 and about 35.5 kPa over three plate lengths of 0.9 m.
  const double flux = 5.0 / (20 * 0.42 * 0.003);
  const double diameter = 2.0 * 0.003 / 1.17;
  const double friction = 1.27 * std::pow(flux * diameter / 1e-3 / 100.0, -0.17);
  const double plates = 3 * 0.9 * 2.0 * friction * flux * flux / (1000.0 * diameter);
  const double velocity_head = Square(5.0 / (0.7854 * 0.15 * 0.15)) / 2000.0;
  // The bracket is the port coefficient at 0.15 m, and 1.2 is 1 + 0.01 x 20 for the 20 channels of
  // a pass. The nozzles add 1.55 velocity heads below. Stream 1 exceeds its allowed 1 kPa while
  // stream 2 stays within 1 MPa, so there is one message.
  const double ports = 3 * (0.8 - 0.1515 + 0.08) * 1.2 * velocity_head;
  const OverallResults& overall = exchanger.engine.overall;
  EXPECT_NEAR(overall.DPPlateTotal(1), plates, 1e-6 * plates);
  EXPECT_NEAR(overall.DPPortTotal(1), ports, 1e-6 * ports);
  EXPECT_NEAR(overall.DPTotal(1), plates + ports + 1.55 * velocity_head, 1e-6 * plates);
  EXPECT_DOUBLE_EQ(exchanger.streams.arOutletPressure(1), 1e6 - overall.DPTotal(1));
  EXPECT_THAT(exchanger.Messages(), ElementsAre(message::kPressureDropAboveAllowed));
}

TEST(Rating, TroubleEndsInAnError) {
  const struct {
    const char* name;
    std::function<void(TestExchanger&)> spoil;
    Int expected;
  } kCases[] = {
      {"no film", [](TestExchanger& x) { x.engine.multipliers.arHTCMultiplier(1, kLiquidRegime) = 0.0; }, 30},
      {"negative film", [](TestExchanger& x) { x.engine.multipliers.arHTCMultiplier(2, kLiquidRegime) = -50.0; }, 30},
      {"no gap", [](TestExchanger& x) { x.geometry.PitchOnSide(2) = x.geometry.PlateThickness; }, 30},
      {"friction not a number", [](TestExchanger& x) { x.engine.multipliers.arDPMultiplier(2) = NAN; }, 30},
      {"no port", [](TestExchanger& x) { x.geometry.PortDiameter = 0.0; }, 30},
      {"choked", [](TestExchanger& x) { x.engine.multipliers.arDPMultiplier(2) = 1e4; }, 53},
  };
  // Each fault is put in after the fluids and the route and runs through checking and simulation,
  // with one section and with several. A value that is not a number is a case of its own, because
  // it makes comparisons such as x <= 0 false. Other messages may come along, so the test asks
  // that the expected one is among them and that an error is counted.
  for (const auto& trouble : kCases) {
    for (const Int passes : {1, 3}) {
      for (const bool simulate : {false, true}) {
        SCOPED_TRACE(testing::Message() << trouble.name << ", passes " << passes << ", simulating " << simulate);
        TestExchanger exchanger;
        exchanger.FillWithWater();
        exchanger.RouteCounterCurrent(passes);
        trouble.spoil(exchanger);
        simulate ? exchanger.Simulate(0.5 * kLargestDuty) : exchanger.Check(0.5 * kLargestDuty);
        EXPECT_THAT(exchanger.Messages(), Contains(trouble.expected));
        EXPECT_GT(exchanger.counts.errors, 0);
      }
    }
  }
}

TEST(Checking, ADutyBeyondTheArrangementIsACrossInWhicheverSectionItShows) {
  // However large it is, one pass against two cannot exceed an effectiveness of 0.8 at this capacity ratio.
  for (const Int inlet : {1, 2, 3, 4}) {
    for (const double ntu : {0.3, 0.6, 1.0, 2.0, 4.0}) {
      SCOPED_TRACE(testing::Message() << "inlet " << inlet << ", NTU " << ntu);
      TestExchanger exchanger;
      exchanger.FillWithWater();
      exchanger.Route({1, 1}, {2, inlet});
      exchanger.SetOverallCoefficient(ntu * kSmallerCapacity / exchanger.Area());
      // The duty lies just above the limit of 0.8, so no area would be enough. At a low NTU the
      // area is also far too small, and the pinch still has to be reported beside the failure to
      // converge.
      exchanger.Check(0.81 * kLargestDuty);
      EXPECT_THAT(exchanger.Messages(), IsSupersetOf({message::kRatingNotConverged, message::kSectionPinched}));
    }
  }
}

TEST(Checking, ACrossStopsTheProfileWhereItHappens) {
  for (const Int inlet : {1, 4}) {
    TestExchanger exchanger;
    exchanger.FillWithWater();
    exchanger.Route({1, inlet}, {1, inlet});
    // The streams meet at an effectiveness of 0.667, and 0.667 / 0.9 x 25 = 18.5. Eighteen whole
    // increments therefore stand: points 1 to 19 from the first end, or 26 down to 8 from the
    // other. The section is then given an inverse area ratio of 10.
    exchanger.Check(0.9 * kLargestDuty);  // The temperatures meet after 18.5 of the 25 increments.
    EXPECT_THAT(exchanger.Messages(),
                ElementsAre(message::kTemperatureCross, message::kRatingNotConverged, message::kSectionPinched));
    EXPECT_EQ(exchanger.engine.profiles.ProfileFirstPoint(1), inlet == 1 ? 1 : 8);
    EXPECT_EQ(exchanger.engine.profiles.ProfileLastPoint(1), inlet == 1 ? 19 : 26);
    EXPECT_EQ(exchanger.passes.SectionAreaRatioInverse(1), 10.0);
  }
}

TEST(Checking, OverTenTimesTooSmallIsAnErrorButNoCross) {
  TestExchanger exchanger;
  exchanger.FillWithWater();
  // The coefficient is so low that the area falls short more than tenfold, although the
  // temperatures stay apart. Only the failure to converge may be reported, with no pinch or cross.
  exchanger.SetOverallCoefficient(20.0);
  exchanger.Check(0.5 * kLargestDuty);
  EXPECT_THAT(exchanger.Messages(), ElementsAre(message::kRatingNotConverged));
}

TEST(Rating, ABoilingStreamLeadsTheIntegrationAndKeepsTheBalance) {
  TestExchanger exchanger;
  AddConstantLiquid(exchanger.engine.properties, 1);
  // Two saturation pressures, 1 and 10 bar, enclose the inlet pressure of 2 bar, so the boiling
  // temperature can follow the pressure as it falls along the plates.
  AddWaterAndSteam(exchanger.engine.properties, 2, kWaterAt1Bar);
  AddWaterAndSteam(exchanger.engine.properties, 2, kWaterAt10Bar);
  exchanger.streams.arMassFlowRate = {10.0, 1.0};
  exchanger.streams.arInletPressure(2) = 2e5;
  exchanger.streams.arEstimatedDP(2) = 1e4;
  exchanger.SetInlet(1, FlashKind::kTemperature, 420.0);
  exchanger.SetInlet(2, FlashKind::kTemperature, 370.0);
  exchanger.Simulate(5e5);

  EXPECT_EQ(exchanger.counts.errors, 0);
  EXPECT_NEAR(exchanger.HeatGain(1), -exchanger.HeatGain(2), 1e-3);
  EXPECT_GT(exchanger.streams.arQualityOut(2), 0.1);
  const PassProfiles& profiles = exchanger.engine.profiles;
  // The hot stream enters at point 1 and the cold stream at the last point, where the heat load
  // starts from zero. Each pressure must fall in the direction of its own flow, so the two run
  // opposite ways along the points. Vapour is lighter than liquid, hence a void fraction no
  // smaller than the quality.
  EXPECT_EQ(profiles.arHeatLoad(kProfilePoints, 1), 0.0);
  for (Int point = 1; point < kProfilePoints; ++point) {
    EXPECT_LT(profiles.arPressCold(point, 1), profiles.arPressCold(point + 1, 1));
    EXPECT_GT(profiles.arPressHot(point, 1), profiles.arPressHot(point + 1, 1));
    EXPECT_GE(profiles.arVoid(point, 1), profiles.arQualityCold(point, 1));
  }
}

/// Narrow ports, which take much of the pressure drop.
void RateWithNarrowPorts(TestExchanger& exchanger, FlowDistribution option, bool simulate = false) {
  exchanger.FillWithWater();
  // A third of the usual 0.15 m raises the velocity head in the port by 3^4 = 81. The route and
  // the multipliers are left alone, so callers set them beforehand.
  exchanger.geometry.PortDiameter = 0.05;
  exchanger.control.FlowDistributionCalcs = option;
  simulate ? exchanger.Simulate(0.5 * kLargestDuty) : exchanger.Check(0.5 * kLargestDuty);
}

TEST(FlowDistributionRun, EqualisesThePressureDropsOfParallelSectionsAndKeepsTheBalance) {
  const struct {
    Routing first, second;
    Int sections;
  } kCases[] = {
      {{1, 1}, {1, 4}, 5}, {{1, 2}, {1, 3}, 5}, {{1, 1}, {2, 4}, 4}, {{2, 2}, {1, 4}, 4}, {{1, 1}, {3, 3}, 3}};
  for (const auto& [first, second, count] : kCases) {
    for (const bool simulate : {false, true}) {
      SCOPED_TRACE(testing::Message() << first.passes << "/" << second.passes << ", simulating " << simulate);
      TestExchanger exchanger;
      exchanger.Route(first, second);
      exchanger.engine.multipliers.arDPMultiplier = {5.0, 5.0};
      RateWithNarrowPorts(exchanger, FlowDistribution::kOn, simulate);
      ASSERT_EQ(exchanger.passes.SectionCount, count);
      EXPECT_EQ(exchanger.counts.errors, 0);
      EXPECT_THAT(exchanger.Messages(), Not(Contains(message::kParallelFlowsNotBalanced)));
      EXPECT_NEAR(exchanger.HeatGain(1), -exchanger.HeatGain(2), 1e-3);

      // The balance concerns the stream with a single pass, whose sections lie in parallel. Its
      // plate and port losses together must agree within about 1 % from group to group.
      const Int s = first.passes == 1 ? 1 : 2;
      const PassResults& passes = exchanger.passes;
      const SectionData& sections = exchanger.engine.sections;
      const auto drop = [&](Int k) { return passes.section_plate_dp(k, s) + passes.section_port_dp(k, s); };
      double flow = 0.0;
      double duty = 0.0;
      for (Int k = 1; k <= count; ++k) {
        EXPECT_NEAR(drop(k) / drop(1), 1.0, 0.0102);
        flow += sections.SectionFlowFraction(k, s);
        duty += sections.SectionDutyFraction(k);
      }
      EXPECT_NEAR(flow, 1.0, 1e-12);
      EXPECT_NEAR(duty, 1.0, 1e-9);
      // The group next to the inlet has the shortest way through the ports. To reach the same
      // total drop it must lose more in its plates, so it takes more than its uniform share of the
      // flow.
      const Int nearest = exchanger.control.InletPortPoint(s) == 2 ? count : 1;
      EXPECT_GT(sections.SectionFlowFraction(nearest, s), sections.UniformFlowFraction(nearest, s));
      EXPECT_GT(sections.UniformOverallAreaRatio, 0.99);
    }
  }
}

TEST(FlowDistributionRun, TheSecondPassOverFourGroupsIsFedByWhatLeavesTheFirst) {
  // The two groups of the first pass take the inlet state; the first group of the second pass the flow-weighted mix
  // of what leaves them, and the other group of the second pass the same enthalpy.
  const struct {
    Routing first, second;
    Int stream;
  } kCases[] = {{{1, 1}, {2, 4}, 2}, {{1, 1}, {2, 2}, 2}, {{2, 1}, {1, 4}, 1}};
  for (const auto& [first, second, s] : kCases) {
    SCOPED_TRACE(testing::Message() << first.passes << "/" << second.passes << " from " << second.inlet_point);
    TestExchanger exchanger;
    exchanger.Route(first, second);
    exchanger.engine.multipliers.arDPMultiplier = {5.0, 5.0};
    RateWithNarrowPorts(exchanger, FlowDistribution::kOn);
    ASSERT_EQ(exchanger.passes.SectionCount, 4);
    ASSERT_EQ(exchanger.counts.errors, 0);
    // Balanced at the end, so the flow fractions are still those with which the last states were formed.
    ASSERT_THAT(exchanger.Messages(), Not(Contains(message::kParallelFlowsNotBalanced)));

    PassResults& passes = exchanger.passes;
    const SectionData& sections = exchanger.engine.sections;
    const bool from_last = exchanger.control.InletPortPoint(s) == 2 || exchanger.control.InletPortPoint(s) == 3;
    // Numbers the groups as the stream meets them: places 1 and 2 are its first pass, 3 and 4 its
    // second. A stream entering at point 2 or 3 starts from the last section, so place 1 is then
    // group 4.
    const auto group = [&](Int place) { return from_last ? 5 - place : place; };  // in the order of the flow
    for (Int place = 1; place <= 2; ++place) {
      EXPECT_EQ(SectionInlet(passes, group(place), s).EndEnthalpy, exchanger.streams.arInletEnthalpy(s));
    }
    const auto leaving = [&](Int place) {
      return sections.SectionFlowFraction(group(place), s) * SectionOutlet(passes, group(place), s).EndEnthalpy;
    };
    // The flow fractions of one pass add up to 1, so the sum of fraction x enthalpy is already the
    // mean. The comparison is exact, which holds as long as the rating forms the same products and
    // adds them in the same order.
    const double mixed = leaving(1) + leaving(2);
    EXPECT_NE(mixed, exchanger.streams.arInletEnthalpy(s));
    EXPECT_EQ(SectionInlet(passes, group(3), s).EndEnthalpy, mixed);
    EXPECT_EQ(SectionInlet(passes, group(4), s).EndEnthalpy, mixed);
    // The stream turns between its passes, so the second is entered at the end where the first was
    // left.
    EXPECT_EQ(InletEnd(passes, group(3), s), OtherEnd(InletEnd(passes, group(1), s)));
  }
}

TEST(FlowDistributionRun, IsSwitchedOnByHighPortLossesUnlessForbidden) {
  TestExchanger automatic;
  automatic.engine.multipliers.arDPMultiplier = {3.0, 3.0};
  RateWithNarrowPorts(automatic, FlowDistribution::kAutomatic);
  EXPECT_THAT(automatic.Messages(), ElementsAre(32, 32, 42));
  EXPECT_EQ(automatic.control.FlowDistributionCalcs, FlowDistribution::kSwitchedOn);
  EXPECT_EQ(automatic.passes.SectionCount, 5);

  TestExchanger forbidden;
  RateWithNarrowPorts(forbidden, FlowDistribution::kOff);
  EXPECT_THAT(forbidden.Messages(), ElementsAre(32, 32));
  EXPECT_TRUE(forbidden.passes.MaldistributionFlag);
  EXPECT_EQ(forbidden.passes.SectionCount, 1);

  // Two passes against two leave the whole flow in each section, so there is nothing to share out
  // and the option stays automatic. Message 32 comes four times here, against twice for the
  // exchangers with one pass.
  TestExchanger in_series;
  in_series.RouteCounterCurrent(2);
  RateWithNarrowPorts(in_series, FlowDistribution::kAutomatic);
  EXPECT_THAT(in_series.Messages(), ElementsAre(32, 32, 32, 32, 42, 35, 35));
  EXPECT_EQ(in_series.control.FlowDistributionCalcs, FlowDistribution::kAutomatic);
}

TEST(FlowDistributionRun, IsSkippedWhenAPressureHadToBeHeld) {
  TestExchanger exchanger;
  exchanger.FillWithWater();
  exchanger.control.FlowDistributionCalcs = FlowDistribution::kOn;
  // The friction is high enough for a pressure to be held at its minimum, but the run does not
  // continue with groups: the section count stays at 1, where a distribution of this arrangement
  // would have made it 5.
  exchanger.engine.multipliers.arDPMultiplier(2) = 400.0;
  exchanger.Check(0.5 * kLargestDuty);
  EXPECT_THAT(exchanger.Messages(), ElementsAre(message::kFlowDistributionSkipped, message::kPressureHeldAtMinimum));
  EXPECT_EQ(exchanger.passes.SectionCount, 1);
}

TEST(FlowDistributionRun, IsSkippedForACrossOnlyWhenTheLastSectionIntegratedMetIt) {
  // A converged uniform run in which some section, but not the one integrated last, crossed: the distribution goes on.
  const struct {
    bool last_crossed;
    bool expect_skipped;
  } kCases[] = {{false, false}, {true, true}};
  for (const auto& [last_crossed, expect_skipped] : kCases) {
    SCOPED_TRACE(testing::Message() << "last crossed " << last_crossed);
    TestExchanger exchanger;
    exchanger.FillWithWater();
    exchanger.Route({1, 1}, {2, 4});
    exchanger.Check(0.5 * kLargestDuty);
    ASSERT_EQ(exchanger.passes.SectionCount, 2);
    exchanger.control.FlowDistributionCalcs = FlowDistribution::kOn;
    // The state is made by hand as if a converged round had just ended. The crossed flag is set in
    // both cases, so the result can depend only on the flag of the last integration. Going on
    // splits the two sections into four; skipping leaves them and adds the message.
    RatingState state{.distribution = FlowDistribution::kOn};
    state.converged = true;
    state.crossed = true;
    state.last_integration_crossed = last_crossed;
    const bool goes_on = PrepareNextDistributionRound(exchanger.rating, state, exchanger.log);
    EXPECT_EQ(goes_on, !expect_skipped);
    EXPECT_EQ(CountMessages(exchanger.engine.messages, message::kFlowDistributionSkipped), expect_skipped ? 1 : 0);
    EXPECT_EQ(exchanger.passes.SectionCount, expect_skipped ? 2 : 4);
  }
}

TEST(FlowDistributionRun, FollowsAMarchWhoseFirstGuessCrossed) {
  // A guess of 1.02 asks for more than the largest possible duty and must cross, while 0.5 is
  // within it. Both have to end with four groups and the same single message, so a cross met early
  // in the search must not linger and stop the distribution.
  for (const double first_effectiveness : {0.5, 1.02}) {
    SCOPED_TRACE(first_effectiveness);
    TestExchanger exchanger;
    exchanger.FillWithWater();
    exchanger.Route({1, 1}, {2, 1});
    exchanger.control.FlowDistributionCalcs = FlowDistribution::kOn;
    SimulateAt(exchanger, 0.5, first_effectiveness);
    EXPECT_THAT(exchanger.Messages(), ElementsAre(message::kFlowDistributionWithPasses));
    EXPECT_EQ(exchanger.passes.SectionCount, 4);
  }
}

}  // namespace
}  // namespace plate
