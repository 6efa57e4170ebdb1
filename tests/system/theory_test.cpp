// With constant properties and given film coefficients, an exchanger has closed-form answers.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/effectiveness.h"
#include "support/host_case.h"
#include "support/scratch_folder.h"

namespace plate::testing_support {
namespace {

// Both liquids share this value, so the ratio of heat capacity rates is simply the ratio of flows:
// 10 against 20 kg/s is 0.5.
constexpr double kSpecificHeat = 4000.0;
constexpr double kHotInlet = 360.0;
constexpr double kColdInlet = 290.0;
constexpr double kChannels = 60.0;
constexpr double kPlateArea = 0.378;
// Wall plus both foulings: 3e-5 + 2e-5 + 3e-5 = 8e-5. The thickness, conductivity and fouling
// figures are repeated in the text of Simulation(), and the two must change together or the film
// derived from this misses the intended NTU.
constexpr double kFixedResistance = 0.0006 / 20.0 + 2e-5 + 3e-5;
// Channels of one stream in a single pass, times plate width, times the gap left by the pitch:
// 0.0036 - 0.0006 = 0.003. That gives 0.0756 m2.
constexpr double kFlowArea = kChannels * 0.42 * 0.003;

// Must equal EnhancementColburnJ in the text below, which is not built from this constant.
constexpr double kColburn = 0.02;
constexpr const char* kFlatCurves = R"(
  PlatePerfAnalMethod = 1
  EnhancementRe = 10 1e5
  EnhancementFrictionFactor = 1 1
  EnhancementColburnJ = 0.02 0.02
)";

/// 2 f G^2 L / D of one pass with the flat curves, whose f is 1.
double FrictionTimesDensity(double mass_flux) { return 2.0 * mass_flux * mass_flux * 0.9 / (0.006 / 1.17); }

// Each property has a single point on the curve, which makes it a constant. The stream number
// becomes part of the key, as in LiquidDensity[1,1].
std::string ConstantLiquid(const std::string& stream) {
  const std::string curve = '[' + stream + ",1]";
  return CaseLine("PressureReference[" + stream + ']', {4e5}) + CaseLine("Temperature" + curve, {320.0}) +
         CaseLine("LiquidDensity" + curve, {1000.0}) + CaseLine("LiquidSpecificHeat" + curve, {kSpecificHeat}) +
         CaseLine("LiquidViscosity" + curve, {5e-4}) + CaseLine("LiquidThermalConductivity" + curve, {0.6});
}

// Works backwards from the wanted NTU to the film coefficient that produces it, so a test can name
// the NTU and compare with theory. It has to stay an aggregate, and designated initialisers must
// follow the order of the fields.
struct Exchanger {
  // Counted on the heat capacity rate of hot_flow.
  double ntu = 2.0;
  double hot_flow = 10.0;  ///< Never the larger.
  double cold_flow = 20.0;
  double hot_passes = 1;
  double cold_passes = 1;
  double cold_inlet_port = 4;
  double hot_channels = kChannels;

  // Plates that separate two channels number one less than the channels: 60 + 60 - 1 = 119, or
  // 44.982 m2.
  double Area() const { return (hot_channels + kChannels - 1.0) * kPlateArea; }
  // Overall coefficient from NTU = U A / C. The defaults give 80000 / 44.982, about 1778 W/m2K.
  double Coefficient() const { return ntu * hot_flow * kSpecificHeat / Area(); }
  // Uses the hot flow because theory refers effectiveness to the smaller capacity rate; 10 * 4000
  // * 70 = 2.8 MW by default.
  double LargestDuty() const { return hot_flow * kSpecificHeat * (kHotInlet - kColdInlet); }

  std::string Simulation() const {
    // Two equal films in series with the fixed resistance make up 1/U. For U = 1778 this is 2 /
    // (5.623e-4 - 8e-5), about 4147. U must stay below 1 / 8e-5 = 12500, or no positive film
    // exists.
    const double film = 2.0 / (1.0 / Coefficient() - kFixedResistance);
    return R"(
      PlateProgMode = 3
      FlowDistributionCalcs = -1
      HorizontalPortCentreDistance = 0.25
      VerticalPortCentreDistance = 0.9
      PlateThickness = 0.0006
      PlateMaterial = 3
      PlateThermalCond = 20
      CompressedPlatePitch = 0.0036
      PortDiameter = 0.15
      PlateWidth = 0.42
      ChevronAngleToHorizontal = 1
      InletPressure = 2e6 2e6
      AllowablePressureDrop = 1e6 1e6
      FoulingResistance = 2e-5 3e-5
      NumberOfCurves = 1 1
    )" + CaseLine("AreaOfPlateS", {kPlateArea}) +
           CaseLine("TotalNumberChannels", {hot_channels, kChannels}) +
           CaseLine("NumberOfPasses", {hot_passes, cold_passes}) + CaseLine("InletPortPoint", {1, cold_inlet_port}) +
           CaseLine("FlowRate", {hot_flow, cold_flow}) + CaseLine("InletTemperature", {kHotInlet, kColdInlet}) +
           CaseLine("LiquidHeatTrCoeff", {film, film}) + CaseLine("TwoPhaseHeatTrCoeff", {film, film}) +
           CaseLine("VaporHeatTrCoeff", {film, film}) + ConstantLiquid("1") + ConstantLiquid("2");
  }

  // Relies on a later line for a key replacing an earlier one, as the tests that append text to
  // Simulation() also do. Overrides therefore go at the end.
  std::string Checking(double hot_outlet) const {
    return Simulation() + "PlateProgMode = 2\n" + CaseLine("OutletTemperature", {hot_outlet});
  }
};

/// The cold stream enters where the hot one leaves: at the bottom after an odd number of passes.
Exchanger CounterCurrent(int passes, double ntu = 2.0, double cold_flow = 20.0) {
  // Ports 4 and 3 are both at the bottom; an even number of passes brings the hot stream back to
  // the top, hence 2.
  const double port = passes == 1 ? 4 : (passes % 2 == 1 ? 3 : 2);
  // The factor 1.0 makes the pass counts doubles, since braces refuse to narrow an int variable to
  // double.
  return {.ntu = ntu,
          .cold_flow = cold_flow,
          .hot_passes = 1.0 * passes,
          .cold_passes = 1.0 * passes,
          .cold_inlet_port = port};
}

void ExpectWithinTheBandOfTheory(double found, double theory) {
  // The band is lopsided: a result may fall 1 % short of theory but exceed it by only 0.1 %.
  EXPECT_GE(found / theory, 0.99) << found << " against " << theory;
  EXPECT_LE(found / theory, 1.001) << found << " against " << theory;
}

class TheoryTest : public testing::Test {
 protected:
  // A failed ASSERT leaves only this function, so the calling test goes on to its next
  // arrangement; the trace tells which one failed.
  static void ExpectEffectiveness(const Exchanger& exchanger, double theory) {
    SCOPED_TRACE(testing::Message() << exchanger.hot_passes << '/' << exchanger.cold_passes << " NTU "
                                    << exchanger.ntu);
    Outcome run = RunCase(exchanger.Simulation());
    ASSERT_TRUE(run.succeeded) << testing::PrintToString(run.messages);
    const double duty = run("TotalHeatExchanged");
    ExpectWithinTheBandOfTheory(duty / exchanger.LargestDuty(), theory);
    // Heat given up by stream 1 and heat taken up by stream 2 must each equal the reported duty,
    // so a right effectiveness with wrong outlets still fails.
    EXPECT_NEAR(exchanger.hot_flow * kSpecificHeat * (kHotInlet - run("arOutletTemperature", 1)) / duty, 1.0, 1e-3);
    EXPECT_NEAR(exchanger.cold_flow * kSpecificHeat * (run("arOutletTemperature", 2) - kColdInlet) / duty, 1.0, 1e-3);
  }

  ScratchFolder reports;
};

TEST_F(TheoryTest, CheckingGivesTheAreaRatioOfTheLogMean) {
  for (int passes = 1; passes <= 5; ++passes) {
    const Exchanger exchanger = CounterCurrent(passes);
    Outcome run = RunCase(exchanger.Checking(320.0));
    ASSERT_TRUE(run.succeeded) << testing::PrintToString(run.messages);
    // Cooling the hot stream from 360 to 320 K takes 1.6 MW, which warms the cold one from 290 to
    // 310 K. The end differences are 360 - 310 = 50 and 320 - 290 = 30.
    const double log_mean = (50.0 - 30.0) / std::log(50.0 / 30.0);
    // Duty the area could transfer over duty required: 80000 * 39.15 / 1.6e6, about 1.96.
    const double theory = exchanger.Coefficient() * exchanger.Area() * log_mean / (10.0 * kSpecificHeat * 40.0);
    EXPECT_NEAR(run("AreaRatio") / theory, 1.0, 1e-3) << passes << " passes";
  }
}

TEST_F(TheoryTest, SimulationGivesTheEffectivenessOfEachArrangement) {
  // Equal passes in counter-current keep the single-pass value whatever their number: (1 - e^-1) /
  // (1 - 0.5 e^-1) = 0.77460.
  for (int passes = 1; passes <= 5; ++passes) ExpectEffectiveness(CounterCurrent(passes), 0.77460);
  // Both streams enter at port 1 and run side by side: (1 - e^-3) / 1.5 = 0.63348.
  ExpectEffectiveness({.cold_inlet_port = 1}, 0.63348);
  // Half the hot flow meets each cold pass, at NTU 2 and capacity ratio 0.25: one half co-current
  // with 0.73433, the other counter-current with 0.82276. The cold stream carries the first half's
  // heat into the second, so the mean is (0.73433 + 0.82276 * (1 - 0.73433 / 4)) / 2 = 0.70303.
  ExpectEffectiveness({.cold_passes = 2}, 0.70303);
  for (const double ntu : {0.25, 1.0, 3.0, 4.0}) {
    ExpectEffectiveness(CounterCurrent(1, ntu), CounterCurrentEffectiveness(ntu, 0.5));
    // With equal flows the general counter-current formula becomes 0/0, so its limit is used; NTU
    // 4 gives 0.8.
    ExpectEffectiveness(CounterCurrent(5, ntu, 10.0), ntu / (1.0 + ntu));
    ExpectEffectiveness({.ntu = ntu, .cold_inlet_port = 1}, CoCurrentEffectiveness(ntu, 0.5));
    // With one channel more, the single pass lies half beside each of the other stream's passes.
    ExpectEffectiveness({.ntu = ntu, .cold_passes = 2, .hot_channels = kChannels + 1},
                        OneAgainstTwoEffectiveness(ntu, 0.5));
  }
}

TEST_F(TheoryTest, IsothermalCondensingGivesOneLessTheExponential) {
  // Temperature stands still at 373.15 K while enthalpy rises by 2675600 - 419100 = 2256500 J/kg.
  // The cold flow is now 10 kg/s, the flow from which Exchanger derived its film, so the NTU holds
  // for the cold stream.
  const std::string steam = R"(
    FlowRate = 2 10
    InletTemperature = 373.15 290
    InletMassQuality = 1 -
    InletPressure = 101325 2e6
    AllowablePressureDrop = 5e4 1e6
    PressureReference[1] = 101325
    Temperature[1,1] = 280 373.15 373.15 400
    SpecificEnthalpy[1,1] = 28800 419100 2675600 2730000
    VaporMassFraction[1,1] = 0 0 1 1
    LiquidDensity[1,1] = 1000 958
    LiquidSpecificHeat[1,1] = 4190 4190
    LiquidViscosity[1,1] = 1.4e-3 2.8e-4
    LiquidThermalConductivity[1,1] = 0.57 0.68
    LiquidSurfaceTension[1,1] = 0.075 0.059
    VaporDensity[1,1] = - - 0.598 0.555
    VaporSpecificHeat[1,1] = - - 2030 2030
    VaporViscosity[1,1] = - - 1.2e-5 1.3e-5
    VaporThermalConductivity[1,1] = - - 0.025 0.027
  )";
  for (const double ntu : {0.5, 2.0, 4.0}) {
    Outcome run = RunCase(Exchanger{.ntu = ntu}.Simulation() + steam);
    ASSERT_TRUE(run.succeeded) << testing::PrintToString(run.messages);
    // The steam can give up 4.51 MW and the liquid can take at most 3.33 MW, so condensation never
    // finishes and the hot side stays at 373.15 K.
    const double effectiveness = (run("arOutletTemperature", 2) - kColdInlet) / (373.15 - kColdInlet);
    ExpectWithinTheBandOfTheory(effectiveness, 1.0 - std::exp(-ntu));
    EXPECT_NEAR(2.0 * (1.0 - run("arQualityOut", 1)) * 2256500.0 / run("TotalHeatExchanged"), 1.0, 1e-3);
  }
}

TEST_F(TheoryTest, AMixtureWithAStraightGlideActsAsALiquidOfThatHeatCapacity) {
  // 1000 kJ/kg over a glide of 100 K: 4 kg/s of it match the 10 kg/s of the liquid, and 8 kg/s the 20 kg/s.
  const auto mixture = [](const std::string& stream) {
    const std::string curve = '[' + stream + ",1]";
    std::string lines = CaseLine("Temperature" + curve, {275, 300, 325, 350, 375}) +
                        CaseLine("SpecificEnthalpy" + curve, {1e5, 3.5e5, 6e5, 8.5e5, 11e5}) +
                        CaseLine("VaporMassFraction" + curve, {0, 0.25, 0.5, 0.75, 1});
    // The first entry alone fixes the element type of the list, so it has to spell out std::pair.
    for (const auto& [key, value] : {std::pair{"LiquidDensity", 600.0},
                                     {"LiquidSpecificHeat", 2300.0},
                                     {"LiquidViscosity", 2e-4},
                                     {"LiquidThermalConductivity", 0.1},
                                     {"LiquidSurfaceTension", 0.01},
                                     {"VaporDensity", 10.0},
                                     {"VaporSpecificHeat", 1800.0},
                                     {"VaporViscosity", 1e-5},
                                     {"VaporThermalConductivity", 0.02}}) {
      // Parentheses make five copies of the value, one per point of the temperature curve; braces
      // would make a list of two numbers.
      lines += CaseLine(key + curve, std::vector(5, value));
    }
    return lines;
  };
  for (const int passes : {1, 3}) {
    const Exchanger exchanger = CounterCurrent(passes);
    // Mixture on the hot side, on the cold side, then on both. Each keeps 40 against 80 kW/K, so
    // LargestDuty() and the effectiveness remain those of the liquids.
    for (const std::string& streams : {mixture("1") + "FlowRate = 4 20", mixture("2") + "FlowRate = 10 8",
                                       mixture("1") + mixture("2") + "FlowRate = 4 8"}) {
      Outcome run = RunCase(exchanger.Simulation() + streams);
      ASSERT_TRUE(run.succeeded) << testing::PrintToString(run.messages);
      ExpectWithinTheBandOfTheory(run("TotalHeatExchanged") / exchanger.LargestDuty(), 0.77460);
    }
  }
}

TEST_F(TheoryTest, UserCurvesGiveTheCoefficientAndFrictionOfTheirDefinitions) {
  // The dash withdraws the given liquid film coefficient, so that it must come from the curves.
  Outcome run = RunCase(Exchanger{}.Simulation() + kFlatCurves + "LiquidHeatTrCoeff = -\nExchangerNumber = 2");
  ASSERT_TRUE(run.succeeded);
  const double prandtl = kSpecificHeat * 5e-4 / 0.6;
  for (const auto& [stream, film] : {std::pair{1, "HTCHotSide"}, {2, "HTCColdSide"}}) {
    // Two exchangers share the stream: 10 / (2 * 0.0756) is about 66 kg/m2s on the hot side.
    const double mass_flux = run("arMassFlowRate", stream) / (2.0 * kFlowArea);
    EXPECT_NEAR(run(film) / (kColburn * mass_flux * kSpecificHeat * std::pow(prandtl, -2.0 / 3.0)), 1.0, 1e-3);
    EXPECT_NEAR(run("DPPlateTotal", stream) * 1000.0 / FrictionTimesDensity(mass_flux), 1.0, 1e-3);
  }
}

TEST_F(TheoryTest, AGasLosesPressureAsItExpands) {
  // Cooled by 1 K only, so p_in^2 - p_out^2 is twice the loss at the inlet density times the inlet pressure.
  const std::string gas = R"(
    FlowRate = 2 1
    InletPressure = 4e5 4e5
    AllowablePressureDrop = 1.5e5 1.5e5
    LiquidDensity[1,1] = -
    LiquidSpecificHeat[1,1] = -
    LiquidViscosity[1,1] = -
    LiquidThermalConductivity[1,1] = -
    Temperature[1,1] = 360
    VaporDensity[1,1] = 4
    VaporSpecificHeat[1,1] = 1000
    VaporViscosity[1,1] = 2e-5
    VaporThermalConductivity[1,1] = 0.03
  )";
  Outcome run = RunCase(Exchanger{}.Checking(kHotInlet - 1.0) + kFlatCurves + gas);
  ASSERT_TRUE(run.succeeded) << testing::PrintToString(run.messages);
  // Loss if the density stayed at 4 kg/m3: about 61.4 kPa.
  const double incompressible = FrictionTimesDensity(2.0 / kFlowArea) / 4.0;
  const double inlet = run("arPressHot", 1);
  // Density is 4 at 4e5 Pa and falls in proportion to pressure, hence the 4e5 whatever the plate
  // inlet pressure is. From an inlet of 4e5 the loss would be about 67 kPa, clearly apart from the
  // 61.4 kPa without expansion.
  EXPECT_NEAR(run("DPPlateTotal", 1) / (inlet - std::sqrt(inlet * inlet - 2.0 * incompressible * 4e5)), 1.0, 0.005);
}

TEST_F(TheoryTest, TheLaminarFrictionOfAPowerLawLiquidGoesWithTheFlowToItsIndex) {
  const auto friction = [](double flow, const std::string& liquid) {
    return RunCase(Exchanger{.hot_flow = flow}.Simulation() + "LiquidViscosity[1,1] = 2\n" + liquid)("DPPlateTotal", 1);
  };
  const auto power_law = [](double index) {
    return "NonNewtonianFlowKValue[1,1] = 2\n" + CaseLine("NonNewtonianFlownValue[1,1]", {index});
  };
  for (const double index : {0.4, 0.7}) {
    // Doubling the flow multiplies the loss by 2^0.4 = 1.32 or 2^0.7 = 1.62. The high viscosity
    // keeps the flow laminar, without which this rule fails.
    EXPECT_NEAR(friction(2.0, power_law(index)) / friction(1.0, power_law(index)), std::pow(2.0, index), 0.005);
  }
  // At index 1 the K value is the viscosity, and both are 2 here, so the two liquids nearly
  // coincide.
  EXPECT_NEAR(friction(1.0, power_law(0.999)) / friction(1.0, ""), 1.0, 0.01);
}

TEST_F(TheoryTest, ExchangingTheStreamsChangesOnlyLabels) {
  // Channel counts and pressures are not exchanged because they are equal for both streams here;
  // an arrangement with other hot_channels would need them swapped too.
  const std::string exchange = "FlowRate = 20 10\nInletTemperature = 290 360\nFoulingResistance = 3e-5 2e-5\n";
  for (const Exchanger& exchanger : {CounterCurrent(1), CounterCurrent(3), Exchanger{.cold_passes = 2}}) {
    const std::string arrangement = CaseLine("NumberOfPasses", {exchanger.cold_passes, exchanger.hot_passes}) +
                                    CaseLine("InletPortPoint", {exchanger.cold_inlet_port, 1});
    // The shares of several sections are iterated from stream 1's end, and only until their ratios agree to 1 %.
    const double tolerance = exchanger.cold_passes == 1 ? 1e-6 : 0.005;
    Outcome given = RunCase(exchanger.Checking(320.0));
    // The target outlet moves to stream 2 with the hot liquid, and the dash clears the one
    // Checking() set for stream 1.
    Outcome exchanged = RunCase(exchanger.Checking(320.0) + exchange + arrangement + "OutletTemperature = - 320");
    ASSERT_TRUE(exchanged.succeeded);
    EXPECT_NEAR(exchanged("AreaRatio") / given("AreaRatio"), 1.0, tolerance);
    EXPECT_NEAR(exchanged("DPTotal", 2) / given("DPTotal", 1), 1.0, tolerance);
    EXPECT_NEAR(exchanged("arOutletTemperature", 1), given("arOutletTemperature", 2), 1e-6);

    Outcome simulated = RunCase(exchanger.Simulation());
    Outcome simulated_exchanged = RunCase(exchanger.Simulation() + exchange + arrangement);
    EXPECT_NEAR(simulated_exchanged("TotalHeatExchanged") / simulated("TotalHeatExchanged"), 1.0, tolerance);
  }
}

TEST_F(TheoryTest, CheckingTheOutletOfASimulationFindsJustEnoughArea) {
  for (const Exchanger& exchanger : {CounterCurrent(1), CounterCurrent(3), Exchanger{.cold_passes = 2}}) {
    // Feeds the simulated hot outlet back as the target, so the area needed should be the area
    // present and the ratio close to 1.
    Outcome check = RunCase(exchanger.Checking(RunCase(exchanger.Simulation())("arOutletTemperature", 1)));
    ASSERT_TRUE(check.succeeded);
    EXPECT_GE(check("AreaRatio"), 0.999);
    EXPECT_LE(check("AreaRatio"), 1.011);
  }
}

}  // namespace
}  // namespace plate::testing_support
