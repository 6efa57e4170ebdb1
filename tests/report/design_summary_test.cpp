#include "report/summary/design_summary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/test_exchanger.h"

namespace plate {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace testing_support;

constexpr double kDuty = 5.0 * kPlainWater.specific_heat * 40.0;  // 360 to 320 K against 300 K.
constexpr Int kSummarised = 2;
constexpr double kLmtd = 25.0;  // K
constexpr double kCorrection = 0.95;
constexpr double kUDirty = 2500.0;                   // W/(m2 K)
constexpr StreamPair kFilm = {8000.0, 9000.0};       // W/(m2 K)
constexpr StreamPair kPlateDp = {30000.0, 12000.0};  // Pa
constexpr StreamPair kPortDp = {4000.0, 2000.0};     // Pa

/// The five passes of one stream.
template <typename T>
std::vector<T> PassesOf(const Array<T, kMaxPasses, kStreamCount>& table, Int stream) {
  std::vector<T> values;
  for (Int pass = 1; pass <= kMaxPasses; ++pass) values.push_back(table(pass, stream));
  return values;
}

/// A design run that stored two designs of one plate type and ranked the first best, summarised by the five-point
/// estimate: the figures come from the design table alone.
class DesignSummary : public testing::Test, protected TestExchanger {
 protected:
  DesignSummary() {
    FillWithWater();
    SetDuty(kDuty);
    control.CalcMode = CalculationMode::kDesign;
    control.DesignCalcMethod = DesignMethod::kFivePointEstimate;
    streams.FoulingMargin = 10.0;
    DesignResults& designs = engine.designs;
    designs.NumberOfDesigns = 2;
    designs.NumberOfPlateTypes = 1;
    designs.DesignPlateThickness = 0.0006;
    designs.DesignLmtd = kLmtd;
    designs.TypeHorizDist(1) = 0.25;
    designs.TypeVertDist(1) = 0.9;
    designs.TypePortDiam(1) = 0.15;
    designs.TypePitch(1) = 0.0036;
    designs.TypeWidth(1) = 0.42;
    designs.TypeArea(1) = kPlateArea;
    designs.TypeChevAngle(1) = 1.0;
    for (Int design = 1; design <= 2; ++design) {
      designs.arPlateType(design) = 1;
      designs.arNumberExchangers(design) = design;
      designs.arCorrectionFactor(design) = 0.5;
      designs.arAreaRatio(design) = 0.5;
      designs.arUDirty(design) = 1000.0;
      for (Int s = 1; s <= kStreamCount; ++s) {
        const auto side = SideOf(designs, s);
        side.passes(design) = side.channels_per_pass(design) = 1;
        side.inlet_port_point(design) = 1;
        side.outlet_port_point(design) = 4;
      }
    }
    // Design 2: two passes of 10 channels against one pass of 19, in two exchangers.
    designs.arNumberPassHot(kSummarised) = 2;
    designs.arChannelsPerPassHot(kSummarised) = 10;
    designs.arOutletPortPointHot(kSummarised) = 3;
    designs.arNumberPassCold(kSummarised) = 1;
    designs.arChannelsPerPassCold(kSummarised) = 19;
    designs.arCorrectionFactor(kSummarised) = kCorrection;
    designs.arAreaRatio(kSummarised) = 1.2;
    designs.arUDirty(kSummarised) = kUDirty;
    designs.arMaldDis(kSummarised) = 2;
    designs.arChannelVelocityHot(kSummarised) = 0.3;
    designs.arChannelVelocityCold(kSummarised) = 0.4;
    engine.selection.arWeight(kSummarised) = 250.0;
    engine.selection.ChosenDesign = 1;
    for (Int s = 1; s <= kStreamCount; ++s) {
      const auto side = SideOf(designs, s);
      side.film_coefficient(kSummarised) = kFilm(s);
      side.plate_dp(kSummarised) = kPlateDp(s);
      side.port_dp(kSummarised) = kPortDp(s);
      side.total_dp(kSummarised) = kPlateDp(s) + kPortDp(s);
    }
  }

  void Summarise(Int design) {
    SummariseDesignResults(MakeSummaryContext(engine), engine.selection, engine.input, design, log);
  }

  const OverallResults& overall = engine.overall;
  const SupplementaryResults& results = engine.supplementary;
};

TEST_F(DesignSummary, TheNamedDesignBecomesTheExchangerWithItsOwnFigures) {
  Summarise(kSummarised);
  EXPECT_THAT(Messages(), IsEmpty());

  // 39 channels make 38 thermal plates and 40 plates in each of the two exchangers.
  EXPECT_EQ(geometry.DescribedDesignCase, kSummarised);
  EXPECT_EQ(overall.ExchangerNumber, 2);
  EXPECT_EQ(overall.PlatesTotal, 80);
  EXPECT_EQ(results.PlatesPerExch, 40);
  EXPECT_DOUBLE_EQ(overall.EffSurfTotal, 38.0 * 2.0 * kPlateArea);
  EXPECT_THAT(control.TotalNumberChannels, ElementsAre(20, 19));
  EXPECT_THAT(PassesOf(control.ChannelsPerPass, 1), ElementsAre(10, 10, 0, 0, 0));
  EXPECT_THAT(PassesOf(control.ChannelsPerPass, 2), ElementsAre(19, 0, 0, 0, 0));
  EXPECT_EQ(control.OutletPortPoint(1), 3);

  // The wall takes what the films and the fouling leave of the dirty resistance.
  const double wall = 1.0 / (1.0 / kUDirty - 1.0 / kFilm(1) - 1.0 / kFilm(2) - 2.0 * kFoulingResistance);
  EXPECT_NEAR(overall.HTCWall, wall, 1e-9 * wall);
  EXPECT_NEAR(overall.HTCDirty, kUDirty, 1e-9);
  EXPECT_NEAR(overall.HTCMargin, kUDirty / 1.1, 1e-9);
  EXPECT_DOUBLE_EQ(overall.MTDCorrected, kCorrection * kLmtd);
  EXPECT_EQ(overall.OverallLmtd, kLmtd);
  EXPECT_DOUBLE_EQ(overall.RatingRatio, 1.0 / (1.2 * 1.1));
  const double area_ratio = overall.EffSurfTotal * kUDirty * kCorrection * kLmtd / kDuty;
  EXPECT_NEAR(results.arAreaRatio2(kDirtyBasis), area_ratio, 1e-9 * area_ratio);
  EXPECT_NEAR(results.arAreaRatio2(kMarginBasis), area_ratio / 1.1, 1e-9 * area_ratio);

  // Each pass takes its share of the stored drops; the shear stress is that of one pass along the plate.
  EXPECT_THAT(PassesOf(passes.section_plate_dp, 1), ElementsAre(15000, 15000, kNotGiven, kNotGiven, kNotGiven));
  EXPECT_THAT(PassesOf(passes.section_port_dp, 2), ElementsAre(2000, kNotGiven, kNotGiven, kNotGiven, kNotGiven));
  EXPECT_NEAR(walls.arWallStress(1), 15000.0 / 0.9 * 0.003 * 0.5, 1e-9);
  EXPECT_EQ(overall.DpNozzTotal(1), kNotGiven);

  EXPECT_EQ(streams.arMaxPlateVel(2), 0.4);
  EXPECT_NEAR(overall.arMaxPortVel(1), 5.0 / (1000.0 * 3.14286 * 0.25 * 0.15 * 0.15 * 2.0), 1e-12);
  EXPECT_NEAR(results.TotalFlowArea(1), 20.0 * 2.0 * 0.42 * 0.003, 1e-15);
  EXPECT_NEAR(results.PlateGap, 0.003, 1e-15);
  EXPECT_EQ(results.PackWeight, 250.0);
  EXPECT_EQ(results.MalDistribution, 2);
}

TEST_F(DesignSummary, TheStoredWallIsWhatIsLeftAfterEachFoulingLayerInTurn) {
  // Fouling on which taking the two layers off one by one and taking off their sum differ in the last bit.
  walls.arFoulResistance = {1e-5, 2.3e-5};
  Summarise(kSummarised);
  const double films = 1.0 / kUDirty - 1.0 / kFilm(1) - 1.0 / kFilm(2);
  const double wall = 1.0 / (films - 1e-5 - 2.3e-5);
  ASSERT_NE(wall, 1.0 / (films - (1e-5 + 2.3e-5)));
  EXPECT_EQ(overall.HTCWall, wall);
  const double clean = 1.0 / (1.0 / kFilm(1) + 1.0 / kFilm(2) + 1.0 / wall);
  EXPECT_EQ(overall.HTCClean, clean);
  EXPECT_EQ(overall.HTCDirty, 1.0 / (1.0 / clean + 1e-5 + 2.3e-5));
  EXPECT_EQ(overall.HTCMargin, overall.HTCDirty / (10.0 / 100.0 + 1.0));
}

}  // namespace
}  // namespace plate
