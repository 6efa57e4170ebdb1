/*
 * Checks the derivation of plate dimensions, the weight of the plate pack, the division of passes
 * into sections and the losses in ports and nozzles against figures worked out by hand. The
 * section and port tests give a TestExchanger its route and then call SetUpSections, which fills
 * the passes and the flow fractions. Faulty input has to be set between these two calls; channel
 * counts and flow fractions forced by a test have to follow SetUpSections, which would write over
 * them. PortPressureDropPerPass then reads that layout, returns one loss and enters the loss of
 * each group in the array passed to it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "exchanger/correlations/port_losses.h"
#include "exchanger/geometry/pack_layout.h"
#include "exchanger/geometry/pass_arrangement.h"
#include "exchanger/geometry/plate_geometry.h"
#include "exchanger/geometry/plate_pack_weight.h"
#include "support/test_exchanger.h"

namespace plate {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace testing_support;

TEST(PlateGeometry, CompletesWhateverIsMissing) {
  using Dimensions = std::array<double, 4>;  // Horizontal and vertical port distance, width, area.
  constexpr double kNo = kNotGiven;
  constexpr Dimensions kWhole{0.25, 0.9, 0.42, 0.378};
  // Two relations tie the four dimensions: area = vertical distance x width (0.9 x 0.42 = 0.378)
  // and width = horizontal distance + port diameter + 0.02 (0.25 + 0.15 + 0.02 = 0.42). Each set
  // leaves enough to solve for the rest. The third finds its width from 0.25 and then 0.378 / 0.42
  // = 0.9; the fourth finds 0.378 / 0.9 = 0.42 and then the horizontal distance.
  for (const Dimensions& given : {kWhole, Dimensions{kNo, 0.9, 0.42, 0.378}, Dimensions{0.25, kNo, kNo, 0.378},
                                  Dimensions{kNo, 0.9, kNo, 0.378}, Dimensions{0.25, 0.9, kNo, kNo}}) {
    ExchangerGeometry plate{.HorizontalPortCentreDistance = given[0],
                            .VerticalPortCentreDistance = given[1],
                            .PlateThickness = 0.0006,
                            .CompressedPlatePitch = 0.0036,
                            .PortDiameter = 0.15,
                            .PlateWidth = given[2],
                            .AreaOfPlate = given[3],
                            .PitchOnSide = {0.003, 0.004},
                            .SymmetryCode = PlateSymmetry::kAsymmetric};
    DerivePlateGeometry(plate, CalculationMode::kChecking);
    EXPECT_THAT((Dimensions{plate.HorizontalPortCentreDistance, plate.VerticalPortCentreDistance, plate.PlateWidth,
                            plate.AreaOfPlate}),
                testing::Pointwise(testing::DoubleNear(1e-12), kWhole));
    // A gap is a pitch less the plate thickness. The flow area agrees with the compressed pitch,
    // 0.0036 - 0.0006 = 0.003, while side 2 of this asymmetric plate takes its own pitch, 0.004 -
    // 0.0006 = 0.0034.
    EXPECT_NEAR(plate.ChannelFlowArea, 0.42 * 0.003, 1e-12);
    EXPECT_NEAR(plate.HydraulicDiameterOnSide(2), 2.0 * 0.0034 / 1.17, 1e-12);
    EXPECT_NEAR(plate.ChannelVolume, 1.351449e-3, 1e-9);
  }
}

TEST(PlateGeometry, LimitsTheEnlargementAndLeavesThatOfADesignedPlate) {
  TestExchanger exchanger;
  ExchangerGeometry& plate = exchanger.geometry;
  // The enlargement grows in proportion to the plate area, from 1.17 at 0.378 m2, and is held
  // between 1.1 and 1.25. A stretch of 0.9 would give 1.053 and is raised to 1.1; 1.2 would give
  // 1.404 and is cut to 1.25.
  for (const auto& [stretch, enlargement] : {std::pair{0.9, 1.1}, {1.05, 1.17 * 1.05}, {1.2, 1.25}}) {
    plate.AreaOfPlate = stretch * 0.378;
    DerivePlateGeometry(plate, CalculationMode::kSimulation);
    EXPECT_NEAR(plate.EnlargementFactor, enlargement, 1e-12);
  }
  // The design continues from the last pass of the loop, so the stretch of 1.2 has to stay last:
  // its area of 0.4536 gives the vertical distance 0.4536 / 0.42 = 1.08, and its enlargement of
  // 1.25 must come through unchanged.
  plate.PortDiameter = 0.05;
  DerivePlateGeometry(plate, CalculationMode::kDesign);
  EXPECT_EQ(plate.EnlargementFactor, 1.25);
  EXPECT_NEAR(plate.VerticalPortCentreDistance, 1.08, 1e-12);
  EXPECT_NEAR(plate.HorizontalPortCentreDistance, 0.42 - 0.05 - 2 * 0.005, 1e-12);
}

TEST(PlatePack, WeighsTheCaseOrADesign) {
  CaseControl control{.CalcMode = CalculationMode::kChecking, .TotalNumberChannels = {50, 50}};
  ExchangerGeometry plate{.HorizontalPortCentreDistance = 0.5,
                          .VerticalPortCentreDistance = 1.0,
                          .PlateThickness = 0.0006,
                          .PortDiameter = 0.1};
  DesignResults designs;
  EXPECT_NEAR(PlatePackWeight(control, plate, designs, 1), 336.309, 1e-3);

  control.CalcMode = CalculationMode::kDesign;
  // Clearing the plate leaves nothing but the metal, so in design mode the dimensions have to come
  // from the design results. While those are still empty the weight is kNotGiven.
  plate = {.PlateMaterial = PlateMetal::kTitanium};
  EXPECT_EQ(PlatePackWeight(control, plate, designs, 3), kNotGiven);
  // The plate type is an index into the Type arrays, here entry 2 for design 3. With 2 x 25 and 1
  // x 50 channels the pack equals the one checked above, so the lower weight is due to the metal.
  designs.arPlateType(3) = 2;
  designs.TypeHorizDist(2) = 0.5;
  designs.TypeVertDist(2) = 1.0;
  designs.TypePortDiam(2) = 0.1;
  designs.DesignPlateThickness = 0.0006;
  designs.arNumberPassHot(3) = 2;
  designs.arChannelsPerPassHot(3) = 25;
  designs.arNumberPassCold(3) = 1;
  designs.arChannelsPerPassCold(3) = 50;
  EXPECT_NEAR(PlatePackWeight(control, plate, designs, 3), 197.012, 1e-3);
}

TEST(PassArrangement, AStreamRunsFromItsInletPortToItsOutletPort) {
  for (Int count = 2; count <= 5; ++count) {
    for (Int inlet = 1; inlet <= 4; ++inlet) {
      TestExchanger exchanger;
      exchanger.Route({count, inlet}, {1, 4});
      exchanger.SetUpSections();
      const Int outlet = exchanger.control.OutletPortPoint(1);
      // With two or more passes a stream leaves at another section than it enters. In the outlet
      // section it must come in at the end away from the outlet port, or it would have no plate
      // length left to flow along.
      EXPECT_NE(SectionOfPort(inlet, count), SectionOfPort(outlet, count));
      EXPECT_EQ(InletEnd(exchanger.passes, SectionOfPort(inlet, count), 1), EndOfPort(inlet));
      EXPECT_NE(InletEnd(exchanger.passes, SectionOfPort(outlet, count), 1), EndOfPort(outlet));
      EXPECT_EQ(exchanger.passes.SectionFlowDirection(count, 2), FlowDirection::kUp);
    }
  }
}

TEST(PassArrangement, ASinglePassSharesItsChannelsAmongTheOtherStreamsPasses) {
  TestExchanger exchanger;
  exchanger.Route({1, 1}, {3, 4}, 31, 30);
  exchanger.SetUpSections();
  EXPECT_THAT(exchanger.Messages(), IsEmpty());
  for (Int k = 1; k <= 3; ++k) {
    // The 31 channels of stream 1 enclose the 30 of stream 2. A channel on the border of two
    // sections counts half in each, so an end section has 1 + 9 + 0.5 = 10.5 and the middle one
    // 0.5 + 9 + 0.5 = 10. Stream 2 passes through the sections in series and keeps its whole flow
    // in each.
    EXPECT_DOUBLE_EQ(exchanger.engine.sections.SectionFlowFraction(k, 1), (k == 2 ? 10.0 : 10.5) / 31.0);
    EXPECT_EQ(exchanger.engine.sections.SectionFlowFraction(k, 2), 1.0);
    EXPECT_DOUBLE_EQ(exchanger.passes.SectionEffectiveArea(k), 20 * TestExchanger::kPlateArea);
  }
}

TEST(PassArrangement, CorrectsPortsAndChannelsWithAWarning) {
  TestExchanger exchanger;
  exchanger.Route({3, 1}, {1, 1}, 30, 33);
  exchanger.control.OutletPortPoint = {2, 2};
  exchanger.control.ChannelsPerPass(3, 1) = 9;
  exchanger.SetUpSections();

  // Stream 1 is corrected first, its outlet to point 3 and its total from 30 to the sum of its
  // passes, 10 + 10 + 9 = 29. Then come the outlet of stream 2, to point 4, and the comparison of
  // the streams: alternating channels may differ by one at most, so 33 becomes 30.
  ASSERT_THAT(exchanger.Messages(), ElementsAre(25, 26, 25, 29));
  const auto& entries = exchanger.engine.messages.entries;
  EXPECT_THAT(entries(1).parameters.integers, ElementsAre(1, 3, 0, 0));
  EXPECT_THAT(entries(2).parameters.integers, ElementsAre(29, 1, 30, 29));
  EXPECT_THAT(entries(3).parameters.integers, ElementsAre(2, 4, 0, 0));
  EXPECT_THAT(entries(4).parameters.integers, ElementsAre(29, 33, 33, 30));
  EXPECT_THAT(exchanger.control.TotalNumberChannels, ElementsAre(29, 30));
}

TEST(PassArrangement, DoubleBankingAddsPlatesThatTransferNoHeat) {
  TestExchanger exchanger;
  exchanger.Route({1, 1}, {1, 4}, 21, 10);
  exchanger.control.DoubleBankingOption = 1;
  exchanger.SetUpSections();
  EXPECT_THAT(exchanger.Messages(), IsEmpty());
  // The 21 + 10 channels have 30 plates between them. Stream 1 lies in 10 groups, so 21 - 10 = 11
  // plates have it on both sides and 19 separate the two streams.
  EXPECT_DOUBLE_EQ(exchanger.passes.SectionEffectiveArea(1), 19 * TestExchanger::kPlateArea);
  EXPECT_DOUBLE_EQ(exchanger.passes.SectionActualArea(1), 30 * TestExchanger::kPlateArea);
}

TEST(PassArrangement, RefusesPassesOrPortsThatDoNotGoTogether) {
  // Two passes do not fit three. In the second case the numbers agree, but both streams start in
  // the same section from opposite ends, which is refused as well.
  for (const Routing second : {Routing{3, 1}, Routing{2, 4}}) {
    TestExchanger exchanger;
    exchanger.Route({2, 1}, second);
    exchanger.SetUpSections();
    EXPECT_THAT(exchanger.Messages(), ElementsAre(message::kPassArrangementImpossible));
    EXPECT_EQ(exchanger.passes.SectionCount, 0);
  }
}

TEST(PortLosses, AManifoldLosesLessAsItsFlowDwindles) {
  for (const Int inlet : {1, 2}) {
    TestExchanger exchanger;
    exchanger.FillWithWater();
    exchanger.geometry.PortDiameter = 0.1;
    exchanger.Route({1, inlet}, {3, 4}, 30, 30);
    exchanger.SetUpSections();
    exchanger.passes.SectionChannels.fill(10.0);
    exchanger.engine.sections.SectionFlowFraction.fill(1.0 / 3.0);
    PortEndLosses losses{};
    const Int nearest = SectionOfPort(inlet, 3);
    const double mean =
        PortPressureDropPerPass(exchanger.rating, {PortKind::kInlet, kTopEnd, nearest, 1}, 2e5, 1e6, losses);

    // A group that cuts the flow fraction from a to b adds ((a^3 - b^3) + 0.01 n / f x (a^4 -
    // b^4)) / a base losses, where n is its channels and f its share of the flow. For 10 channels
    // and a third of the flow this gives 0.944, 0.472 and 0.122. The mean of the three running
    // sums is 1.3, the same as 1 + 0.01 x 30 for one undivided group.
    const double base = 0.25 * 0.819 * Square(5.0 / 0.007854) / 1000.0;
    const double first = base * (19.0 / 27.0 + 0.3 * 65.0 / 81.0);
    const double second = first + base * (7.0 / 18.0 + 0.45 * 15.0 / 81.0);
    const double third = second + base * (1.0 / 9.0 + 0.9 / 81.0);
    EXPECT_NEAR(losses(kTopEnd, nearest, 1), first, 1e-9);
    EXPECT_NEAR(losses(kTopEnd, 4 - nearest, 1), third, 1e-9);
    EXPECT_NEAR(mean, (first + second + third) / 3.0, 1e-9);
  }
}

// Stream 1, 5 kg/s of water at 1000 kg/m3, through a 0.1 m port: K = 0.819.
double BasePortLossOfStream1() { return 0.25 * 0.819 * Square(5.0 / 0.007854) / 1000.0; }

TEST(PortLosses, ATurnCountsTheChannelsOfThePassOnEitherSide) {
  // Three passes of 10, 30 and 50 channels; the turn into section 2 comes from section 1 when the stream enters at
  // port point 1 and from section 3 when it enters at point 3.
  const double base = BasePortLossOfStream1();
  for (const auto& [inlet, previous, previous_channels] : {std::tuple{1, 1, 10.0}, {3, 3, 50.0}}) {
    TestExchanger exchanger;
    exchanger.FillWithWater();
    exchanger.geometry.PortDiameter = 0.1;
    exchanger.Route({3, inlet}, {1, 4}, 60, 60);
    exchanger.SetUpSections();
    exchanger.passes.SectionChannels(1, 1) = 10.0;
    exchanger.passes.SectionChannels(2, 1) = 30.0;
    exchanger.passes.SectionChannels(3, 1) = 50.0;
    PortEndLosses losses{};
    const double loss =
        PortPressureDropPerPass(exchanger.rating, {PortKind::kTurn, kBottomEnd, 2, 1}, 2e5, 1e6, losses);
    // The returned loss belongs to the pass being left, 1.1 or 1.5 base losses for 10 or 50
    // channels. The pass being entered has its own entry, 1.3 for 30 channels. The array starts at
    // zero, so the zeros below show that nothing else was written.
    EXPECT_NEAR(loss, base * (1.0 + 0.01 * previous_channels), 1e-9) << inlet;
    EXPECT_NEAR(losses(kBottomEnd, previous, 1), loss, 1e-9) << inlet;
    EXPECT_NEAR(losses(kBottomEnd, 2, 1), 1.3 * base, 1e-9) << inlet;
    EXPECT_EQ(losses(kBottomEnd, 4 - previous, 1), 0.0) << inlet;
    EXPECT_EQ(losses(kTopEnd, 2, 1), 0.0) << inlet;
  }
}

TEST(PortLosses, TheTurnOfTwoPassesOverFourGroupsSweepsBothManifolds) {
  // Two groups of 10 channels and half the flow in each pass. By hand, a manifold of two such groups loses
  // (7/8 + 0.1 x 15/16 / 0.5) = 1.0625 base losses up to its first group and 0.275 more up to its second.
  const double base = BasePortLossOfStream1();
  const double first = 1.0625 * base;
  const double second = first + 0.275 * base;
  for (const Int inlet : {1, 2}) {
    TestExchanger exchanger;
    exchanger.FillWithWater();
    exchanger.geometry.PortDiameter = 0.1;
    exchanger.Route({2, inlet}, {1, 4}, 40, 40);
    exchanger.SetUpSections();
    // Four groups are forced here by hand. The turn lies between groups 2 and 3, so these are the
    // first of their manifolds and groups 1 and 4 the second, from whichever side the stream came.
    exchanger.passes.SectionCount = 4;
    exchanger.passes.SectionChannels.fill(10.0);
    exchanger.engine.sections.SectionFlowFraction.fill(0.5);
    PortEndLosses losses{};
    const double loss =
        PortPressureDropPerPass(exchanger.rating, {PortKind::kTurn, kBottomEnd, 3, 1}, 2e5, 1e6, losses);
    EXPECT_NEAR(losses(kBottomEnd, 2, 1), first, 1e-9) << inlet;
    EXPECT_NEAR(losses(kBottomEnd, 1, 1), second, 1e-9) << inlet;
    EXPECT_NEAR(losses(kBottomEnd, 3, 1), first, 1e-9) << inlet;
    EXPECT_NEAR(losses(kBottomEnd, 4, 1), second, 1e-9) << inlet;
    // Only a stream that entered at the last section takes the loss of the second manifold with it.
    EXPECT_NEAR(loss, inlet == 2 ? 0.5 * (first + second) : 0.0, 1e-9) << inlet;
  }
}

TEST(PortLosses, AVeryWidePortGainsNoPressure) { EXPECT_EQ(PortLossCoefficient(0.9), 0.0); }

TEST(NozzleLosses, UseTheMixtureDensityAndInADesignThePortDiameter) {
  TestExchanger exchanger;
  AddWaterAndSteam(exchanger.engine.properties, 1);
  const SaturatedWater& water = kWaterAt1Atm;
  const double volume = 0.5 / water.liquid.density + 0.5 / water.vapour.density;
  exchanger.geometry.arNozID(2) = 0.3;
  // Checking has to come first, because the design run overwrites the nozzle diameter of 0.3 with
  // the port diameter of 0.15. Half the diameter means 16 times the loss.
  for (const auto& [mode, diameter] : {std::pair{CalculationMode::kChecking, 0.3}, {CalculationMode::kDesign, 0.15}}) {
    exchanger.control.CalcMode = mode;
    const double expected = 0.5 * Square(5.0 / (0.7853975 * diameter * diameter)) * volume / 2.0;
    EXPECT_NEAR(NozzlePressureDrop(exchanger.rating, 1, NozzleEnd::kOutlet,
                                   water.liquid_enthalpy + 0.5 * water.latent_heat(), water.pressure),
                expected, 1e-9 * expected);
    EXPECT_EQ(exchanger.geometry.arNozID(2), diameter);
  }
}

}  // namespace
}  // namespace plate
