#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "exchanger/design/best_design.h"
#include "exchanger/design/candidate_evaluation.h"
#include "exchanger/design/channel_search.h"
#include "exchanger/design/design_search.h"
#include "exchanger/design/design_table.h"
#include "exchanger/design/plate_sizing.h"
#include "exchanger/design/stream_preparation.h"
#include "run/contexts/design.h"
#include "support/test_exchanger.h"

namespace plate::testing_support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kAngle30 = 0.52359;
constexpr PortDuty kTrickle{.mass_flow = {0.01, 0.01}, .density = {1000.0, 1000.0}, .allowed_dp = {1e4, 1e4}};

TEST(PlateSizingTest, ThePortIsTheNextStandardSizeAndThePlateFollowsFromIt) {
  const struct {
    double start, port, exchangers, width;
  } cases[] = {{0.02, 0.025, 1, 0.1325}, {0.04, 0.05, 1, 0.265}, {0.09, 0.1, 1, 0.38},
               {0.1, 0.15, 1, 0.495},    {0.35, 0.4, 1, 1.07},   {0.45, 0.4, 2, 1.07}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.start);
    ExchangerGeometry plate{.PlateThickness = 0.0006};
    const PlateSizing sizing =
        ChooseDesignPlateDimensions(plate, CalculationMode::kDesign, kTrickle, {kAngle30, expected.start, 1.0}, 99);
    EXPECT_EQ(sizing.exchangers, expected.exchangers);
    EXPECT_EQ(plate.PortDiameter, expected.port);
    EXPECT_NEAR(plate.PlateWidth, expected.width, 1e-12);
    EXPECT_NEAR(plate.CompressedPlatePitch, 0.003525, 1e-12);
    EXPECT_NEAR(plate.ChannelFlowArea, expected.width * (0.003525 - 0.0006), 1e-12);
    EXPECT_NEAR(plate.HeatTransferLength * expected.width, 0.4 * std::pow(10.0 * expected.port, 1.4), 1e-12);
  }
}

TEST(PlateSizingTest, TheUsersPlateGetsExchangersUntilItsPortsSuffice) {
  // 7.854 kg/s through 0.1 m is 1 m/s, which with K = 0.819 loses 409.5 Pa.
  ExchangerGeometry plate{.PortDiameter = 0.1};
  PortDuty duty{.mass_flow = {7.854, 1.0}, .density = {1000.0, 1000.0}, .allowed_dp = {409.5 / 2.25, 1e4}};
  const auto size = [&] {
    return ChooseDesignPlateDimensions(plate, CalculationMode::kDesignWithGivenPlate, duty, {0.0, 0.0, 1.0}, 99);
  };
  EXPECT_EQ(size().exchangers, 2.0);
  EXPECT_NEAR(size().port_dp(1), 409.5 / 4.0, 1e-9);

  plate.PortDiameter = 1.0;
  EXPECT_EQ(size().port_dp(1), 0.0) << "a very large port gains no pressure";
}

TEST(PlateSizingTest, ImpossiblePortsEndAtTheExchangerLimit) {
  for (const CalculationMode mode : {CalculationMode::kDesign, CalculationMode::kDesignWithGivenPlate}) {
    for (const double allowed : {0.0, 1e-15, std::nan("")}) {
      for (const double exchangers : {1.0, 99.0}) {
        ExchangerGeometry plate{.PlateThickness = 0.0006, .PortDiameter = 0.1};
        PortDuty duty = kTrickle;
        duty.allowed_dp(2) = allowed;
        EXPECT_TRUE(ChooseDesignPlateDimensions(plate, mode, duty, {kAngle30, 0.1, exchangers}, 99).limit_reached);
      }
    }
  }
}

TEST(PlateSizingTest, ThePlateThickensWithThePressure) {
  EXPECT_EQ(PlateThicknessFor(9e5, PlateMetal::kTitanium), 0.0006);
  EXPECT_EQ(PlateThicknessFor(12e5, PlateMetal::kTitanium), 0.0007);
  EXPECT_EQ(PlateThicknessFor(16e5, PlateMetal::kStainless304), 0.0008);
  EXPECT_EQ(PlateThicknessFor(16e5, PlateMetal::kTitanium), 0.0009);
  EXPECT_EQ(PlateThicknessFor(20e5, PlateMetal::kStainless304), 0.0009);
}

TEST(ChannelSearchTest, TheChannelsOfRatableArrangementsAlternate) {
  for (Int many = 1; many <= kMaxPasses; ++many) {
    for (const StreamCounts& passes : {StreamCounts{many, 1}, StreamCounts{1, many}, StreamCounts{many, many}}) {
      for (double channels = -2.0; channels < 80.0; channels += 0.3) {
        const StreamCounts per_pass = ChannelsPerPassFor(channels, passes);
        ASSERT_GE(std::min(per_pass(1), per_pass(2)), 1);
        ASSERT_LE(std::abs(per_pass(1) * passes(1) - per_pass(2) * passes(2)), 1) << channels;
      }
    }
  }
}

TEST(ChannelSearchTest, ChannelsPerPassAreWholeMultiplesOfTheOtherStreamsPasses) {
  // Worked by hand: the multiple is the whole number of times that the other stream's passes fit, and then the
  // smaller total is raised by a pass when it falls more than a channel short.
  const struct {
    double channels;
    StreamCounts passes, expected;
  } cases[] = {{10.0, {1, 2}, {10, 5}}, {11.0, {1, 2}, {11, 5}}, {5.0, {1, 3}, {4, 1}},
               {1.4, {2, 2}, {2, 2}},   {7.0, {3, 1}, {2, 6}},   {32.0, {2, 3}, {15, 10}}};
  for (const auto& c : cases) {
    EXPECT_EQ(ChannelsPerPassFor(c.channels, c.passes), c.expected) << c.channels;
  }
}

TEST(ChannelSearchTest, FindsTheFewestChannelsThatKeepBothLimits) {
  const struct {
    double for_area, for_dp, expected;
    bool velocity_limited;
  } cases[] = {{19.9, 5.0, 20, false}, {5.5, 30.5, 31, false}, {2.0, 2.0, 3, true}, {500.0, 5.0, 100, false}};
  for (const auto& need : cases) {
    RecordFiles files;
    ChannelSearch search(3.0, 100.0, files, 0);
    Candidate candidate;
    candidate.sides.fill({.fouled_film_coefficient = 5e3, .heat_transfer_exponent = 0.7, .friction_exponent = 1.8});
    do {
      candidate.overall.area_ratio = std::pow(search.channels() / need.for_area, 0.3);
      candidate.dp_ratios.fill(std::pow(need.for_dp / search.channels(), 1.8));
    } while (!search.Accepts(candidate));
    EXPECT_NEAR(search.channels(), need.expected, need.velocity_limited ? 0.0 : 1.0);
    EXPECT_GE(search.channels(), need.expected);
    EXPECT_EQ(candidate.velocity_limited, need.velocity_limited);
  }
}

TEST(ChannelSearchTest, AStepThatStaysAtOrFallsBelowTheLowerBoundTakesOneChannelAboveIt) {
  // Worked by hand from the update rule, on the first trial at 10 channels with at most 100 and the channel losses
  // well inside their allowance. An area ratio of exactly 1 leaves the number where it is, so it is neither stepped
  // down nor up a channel, and then lifted off the lower bound. A heat-transfer exponent above 1 turns the step for
  // too little area downwards, below the bound, from where it is lifted the same way.
  const struct {
    double area_ratio, exponent;
    const char* trace;
  } cases[] = {{1.0, 0.7, " CN0,Cnum,CNmin,CNmax=   10.0   10.0   10.0  100.0\n"},
               {0.5, 2.0, " CN0,Cnum,CNmin,CNmax=    5.0    5.0   10.0  100.0\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area_ratio);
    RecordFiles files;
    files.OpenInMemory(6);
    ChannelSearch search(10.0, 100.0, files, 6);
    Candidate candidate;
    candidate.sides.fill({.fouled_film_coefficient = 5e3, .heat_transfer_exponent = c.exponent});
    candidate.overall.area_ratio = c.area_ratio;
    candidate.dp_ratios.fill(0.5);
    EXPECT_FALSE(search.Accepts(candidate));
    EXPECT_FALSE(candidate.velocity_limited);
    EXPECT_EQ(search.channels(), 11.0);
    EXPECT_EQ(files.Contents(6), c.trace);
  }
}

TEST(ChannelSearchTest, AnUnboundedStepFromNoChannelsHalvesTheBracket) {
  // A full rating leaves the friction exponent at the not-given marker, so the step for too much pressure drop is
  // unbounded; from no channels it is not a number, and the step is the bound, half the bracket up from 0.
  RecordFiles files;
  files.OpenInMemory(6);
  ChannelSearch search(0.0, 10.0, files, 6);
  Candidate candidate;
  candidate.sides.fill({.friction_exponent = kNotGiven});
  candidate.overall.area_ratio = 2.0;
  candidate.dp_ratios.fill(2.0);
  EXPECT_FALSE(search.Accepts(candidate));
  EXPECT_EQ(search.channels(), 5.0);
  EXPECT_EQ(files.Contents(6), " CN0,Cnum,CNmin,CNmax=    5.0    5.0    0.0   10.0\n");
}

/// Cools 5 kg/s from 360 to 330 K with 10 kg/s from 300 to 315 K, at an overall coefficient of 2000 W/(m2 K).
class DesignSearchTest : public testing::Test, public TestExchanger {
 protected:
  static constexpr double kDuty = 5.0 * 4200.0 * 30.0;

  DesignSearchTest() {
    FillWithWater();
    SetOverallCoefficient(2000.0);
    SetDuty(kDuty);
    streams.arOutletPressure = {9.5e5, 9.5e5};
    streams.arMaxDP = {5e4, 5e4};
    streams.arPortDPFraction = {0.25, 0.25};
    control.CalcMode = CalculationMode::kDesignWithGivenPlate;
    control.PhaseChangeClass.fill(PhaseClass::kLiquid);
    engine.property_cache.Invalidate();
  }

  void Evaluate(EvaluationOption option, CandidateSide first, CandidateSide second) {
    PrepareDesignStreamData(design);
    engine.design_work.DesignExchangers = 1.0;
    engine.design_work.DesignCandidate = {first, second};
    EvaluateDesignCandidate(design, option, engine.messages);
  }

  const DesignContext design = MakeDesignContext(engine);
  const DesignWorkArrays& work = engine.design_work;
  DesignResults& designs = engine.designs;
};

TEST_F(DesignSearchTest, BothEvaluationsGiveTheAreaRatioOfTheory) {
  const double expected = 2000.0 * 39.0 * kPlateArea * (15.0 / std::log(45.0 / 30.0)) / kDuty;
  const StreamData before = streams;
  for (const EvaluationOption option : {EvaluationOption::kEstimate, EvaluationOption::kRating}) {
    for (const double pass_count : {1.0, 2.0, 4.0, 5.0}) {
      Evaluate(option, {pass_count, 20.0 / pass_count}, {pass_count, 20.0 / pass_count});
      EXPECT_NEAR(work.DesignOverall.area_ratio / expected, 1.0, 2e-3) << Code(option) << " " << pass_count;
      EXPECT_NEAR(work.DesignOverall.dirty_coefficient, 2000.0, 1e-3);
    }
  }
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_EQ(streams.arOutletEnthalpy, before.arOutletEnthalpy);
  EXPECT_EQ(streams.arOutletPressure, before.arOutletPressure);
}

TEST_F(DesignSearchTest, ACandidateThatTheRatingRejectsIsEstimatedWithoutAMessage) {
  Evaluate(EvaluationOption::kEstimate, {3.0, 8.0}, {2.0, 12.0});
  const double estimated = work.DesignOverall.area_ratio;
  log.Warning(message::kInletPressureHigh);
  Evaluate(EvaluationOption::kRating, {1.0, 10.0}, {1.0, 10.0});
  Evaluate(EvaluationOption::kRating, {3.0, 8.0}, {2.0, 12.0});
  EXPECT_DOUBLE_EQ(work.DesignOverall.area_ratio, estimated);
  EXPECT_THAT(Messages(), ElementsAre(message::kInletPressureHigh));
  EXPECT_EQ(engine.messages.error_count, 0);
}

TEST_F(DesignSearchTest, AFailedRatingLeavesTheNozzleLossesThatItFound) {
  // The hot stream is to leave at 280 K, below the cold inlet, so that the rating meets a temperature cross and fails,
  // and the candidate is estimated; only the outlet states go back to those from before it.
  SetDuty(5.0 * 4200.0 * 80.0);
  streams.arOutletPressure = {9.5e5, 9.5e5};
  control.IncludeNozzDPCalc = YesNo::kYes;
  Evaluate(EvaluationOption::kEstimate, {1.0, 20.0}, {1.0, 20.0});
  const double estimated = work.DesignOverall.area_ratio;
  engine.overall.DpNozzInlet = {1.0, 1.0};  // As an earlier plate might have left them.
  engine.overall.DpNozzOutlet = {1.0, 1.0};
  const StreamData before = streams;
  Evaluate(EvaluationOption::kRating, {1.0, 20.0}, {1.0, 20.0});
  ASSERT_DOUBLE_EQ(work.DesignOverall.area_ratio, estimated) << "the rating did not fail";
  EXPECT_THAT(Messages(), IsEmpty());

  // With one density, a nozzle loses the same at any state: K G^2 / 2 rho, K 1.05 at the inlet and 0.5 at the outlet,
  // G the whole flow over 0.7853975 d^2, and the port for the nozzle of a design.
  for (Int s = 1; s <= kStreamCount; ++s) {
    const double mass_flux = streams.arMassFlowRate(s) / (0.7853975 * Square(geometry.PortDiameter));
    const double velocity_head = Square(mass_flux) / (2.0 * kPlainWater.density);
    EXPECT_DOUBLE_EQ(engine.overall.DpNozzInlet(s), 1.05 * velocity_head) << s;
    EXPECT_DOUBLE_EQ(engine.overall.DpNozzOutlet(s), 0.5 * velocity_head) << s;
  }
  EXPECT_EQ(streams.arOutletPressure, before.arOutletPressure);
  EXPECT_EQ(streams.arOutletTemperature, before.arOutletTemperature);
  EXPECT_EQ(streams.arOutletEnthalpy, before.arOutletEnthalpy);
  EXPECT_EQ(streams.arQualityOut, before.arQualityOut);
}

TEST_F(DesignSearchTest, ARatedCandidateSumsItsSectionLossesBeforeDividingThem) {
  // A stream of one pass faces every section and loses their mean, one that runs through every section their sum. The
  // sum comes first, then the division, which tells it from adding each section's share in the last bits.
  const struct {
    CandidateSide first, second;
  } candidates[] = {{{1.0, 21.0}, {3.0, 7.0}}, {{1.0, 20.0}, {2.0, 10.0}}, {{1.0, 24.0}, {4.0, 6.0}},
                    {{1.0, 27.0}, {3.0, 9.0}}, {{1.0, 25.0}, {5.0, 5.0}},  {{1.0, 30.0}, {5.0, 6.0}}};
  Int told_apart = 0;
  for (const auto& candidate : candidates) {
    SCOPED_TRACE(candidate.second.passes);
    Evaluate(EvaluationOption::kRating, candidate.first, candidate.second);
    const Int sections = passes.SectionCount;
    ASSERT_EQ(sections, Int(candidate.second.passes));
    for (const auto* drops : {&passes.section_plate_dp, &passes.section_port_dp}) {
      double sum = 0.0;
      double shares = 0.0;
      for (Int k = 1; k <= sections; ++k) {
        sum += (*drops)(k, 1);
        shares += (*drops)(k, 1) * 1.0 / Real(sections);
      }
      const double part =
          drops == &passes.section_plate_dp ? work.DesignEvaluation(1).plate_dp : work.DesignEvaluation(1).port_dp;
      EXPECT_EQ(part, sum / Real(sections));
      if (part != shares) ++told_apart;
      double other = 0.0;
      for (Int k = 1; k <= sections; ++k) other += (*drops)(k, 2);
      const double other_part =
          drops == &passes.section_plate_dp ? work.DesignEvaluation(2).plate_dp : work.DesignEvaluation(2).port_dp;
      EXPECT_EQ(other_part, other);  // It runs through every section.
    }
  }
  EXPECT_GT(told_apart, 0) << "no candidate tells the two forms apart";
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(DesignSearchTest, ACandidateWhosePassesAreRejectedKeepsItsCountOfSections) {
  // Four passes against two cannot be arranged; the candidate is estimated, and its sections are still its own.
  Evaluate(EvaluationOption::kRating, {1.0, 20.0}, {1.0, 20.0});
  ASSERT_EQ(passes.SectionCount, 1);
  Evaluate(EvaluationOption::kRating, {4.0, 5.0}, {2.0, 10.0});
  EXPECT_EQ(passes.SectionCount, 4);
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(DesignSearchTest, ARatedCandidateEntersTheHotStreamAtTheTopAndFollowsThePortsBefore) {
  // Worked by hand from the outlet-port table. Equal passes above 2 take their ports from stream 2's as they stand, so
  // the same candidate after another one gets other ports; two passes each always go from 1 to 2 and from 2 to 1.
  const struct {
    CandidateSide first, second;
    std::array<Int, 4> ports;  // Inlet and outlet of stream 1, then of stream 2.
  } sequence[] = {{{3.0, 7.0}, {3.0, 7.0}, {1, 3, 3, 1}},
                  {{1.0, 20.0}, {2.0, 10.0}, {1, 4, 4, 3}},
                  {{3.0, 7.0}, {3.0, 7.0}, {3, 1, 1, 3}},
                  {{2.0, 10.0}, {2.0, 10.0}, {1, 2, 2, 1}},
                  {{3.0, 7.0}, {1.0, 21.0}, {1, 3, 4, 1}}};
  for (const auto& candidate : sequence) {
    Evaluate(EvaluationOption::kRating, candidate.first, candidate.second);
    EXPECT_EQ((std::array{control.InletPortPoint(1), control.OutletPortPoint(1), control.InletPortPoint(2),
                          control.OutletPortPoint(2)}),
              candidate.ports)
        << candidate.first.passes << " " << candidate.second.passes;
  }
  EXPECT_THAT(Messages(), IsEmpty());

  // Only the inlet temperatures, as given, tell which stream is hot.
  streams.arInletTemperature(1) = 290.0;
  Evaluate(EvaluationOption::kRating, {1.0, 20.0}, {1.0, 20.0});
  EXPECT_THAT(control.InletPortPoint, ElementsAre(4, 1));
  EXPECT_THAT(control.OutletPortPoint, ElementsAre(1, 4));
}

TEST_F(DesignSearchTest, APortThatIsJustTooSmallGivesTwoExchangers) {
  // 10 kg/s at 6 m/s needs 46.0 mm.
  geometry.PortDiameter = 0.045;
  RunDesign(design, log);
  ASSERT_THAT(Messages(), ElementsAre(message::kExchangersAddedForPorts));
  EXPECT_EQ(engine.messages.entries(1).parameters,
            (MessageParameters{.integers = {2, 1}, .reals = {6.0}, .quantities = {Quantity::kVelocity}}));
  EXPECT_EQ(designs.arNumberExchangers(1), 2);
}

TEST_F(DesignSearchTest, APlateWithoutAGapIsAnError) {
  geometry.CompressedPlatePitch = 0.0005;
  RunDesign(design, log);
  EXPECT_THAT(Messages(), ElementsAre(message::kRatingNotConverged));
  EXPECT_EQ(designs.NumberOfDesigns, 0);
}

TEST_F(DesignSearchTest, AFullTableKeepsTheSmallestDesignsAndReusesTheirPlateTypes) {
  PrepareDesignStreamData(design);
  const FlowLimits limits = FindFlowLimits(design);
  DesignTable table(design);
  const auto store = [&](Int channels, double port) {
    geometry.PortDiameter = port;
    Candidate candidate;
    candidate.passes = {1, 1};
    candidate.channels_per_pass = {channels, channels};
    table.Store(candidate, limits);
  };
  for (Int d = 1; d <= kMaxDesigns; ++d) store(d == 3 || d == 7 ? 50 : 20, 0.1 + 0.01 * Real(d));
  store(51, 0.3);
  EXPECT_EQ(table.last_slot(), 12);
  store(50, 0.3);
  EXPECT_EQ(table.last_slot(), 3);
  store(10, 0.4);
  EXPECT_EQ(table.last_slot(), 3);
  store(10, 0.4);
  EXPECT_EQ(table.last_slot(), 7);

  table.CopyPlateDimensions();
  EXPECT_EQ(designs.NumberOfDesigns, 12);
  EXPECT_EQ(designs.NumberOfPlateTypes, 14);
  EXPECT_EQ(designs.arPlateType(7), designs.arPlateType(3));
  for (Int d = 1; d <= kMaxDesigns; ++d) {
    EXPECT_DOUBLE_EQ(designs.arPortDiam(d), d == 3 || d == 7 ? 0.4 : 0.1 + 0.01 * Real(d)) << d;
  }
}

TEST_F(DesignSearchTest, AFullTableKeepsItsOnlyFeasibleDesignHoweverLarge) {
  PrepareDesignStreamData(design);
  const FlowLimits limits = FindFlowLimits(design);
  DesignTable table(design);
  const auto channels_after_storing = [&](Int channels, double area_ratio, double plate_dp = 1e4) {
    Candidate candidate;
    candidate.passes = {1, 1};
    candidate.channels_per_pass = {channels, channels};
    candidate.overall.area_ratio = area_ratio;
    candidate.sides(2).plate_dp = plate_dp;
    table.Store(candidate, limits);
    return designs.arNumberChannelHot(1);
  };
  for (Int d = 1; d <= kMaxDesigns; ++d) channels_after_storing(20, 0.5);
  EXPECT_EQ(channels_after_storing(50, 1.1, 6e4), 20) << "above the allowed pressure drop";
  EXPECT_EQ(channels_after_storing(50, 1.1), 50);
  EXPECT_EQ(channels_after_storing(10, 0.9), 50);
  EXPECT_EQ(channels_after_storing(60, 1.1), 50);
  EXPECT_EQ(channels_after_storing(40, 1.1), 40);
}

class BestDesignTest : public testing::Test {
 protected:
  struct Entry {
    Int channels;
    double area_ratio = 1.05;
    double port_share = 0.1;
    double dp_fraction = 0.9;
    Int passes = 1;
  };

  Int Choose(const std::vector<Entry>& entries) {
    designs = {};
    selection = {};
    designs.NumberOfPlateTypes = 1;
    designs.TypeArea(1) = 0.5;
    for (const Entry& entry : entries) {
      const Int d = ++designs.NumberOfDesigns;
      designs.arPlateType(d) = designs.arNumberExchangers(d) = 1;
      designs.arAreaRatio(d) = entry.area_ratio;
      for (Int s = 1; s <= kStreamCount; ++s) {
        const DesignSide side = SideOf(designs, s);
        side.passes(d) = s == 1 ? entry.passes : 1;
        side.channels_per_pass(d) = entry.channels;
        side.total_dp(d) = 1e4;
        side.port_dp(d) = entry.port_share * 1e4;
        side.dp_fraction(d) = entry.dp_fraction;
      }
    }
    SelectBestDesign(control, {}, designs, selection);
    return selection.ChosenDesign;
  }

  CaseControl control{.CalcMode = CalculationMode::kDesign};
  DesignResults designs;
  DesignSelection selection;
};

TEST_F(BestDesignTest, FeasibilityCountsFirstThenDistributionThenArea) {
  EXPECT_EQ(Choose({{30}, {20}, {20}}), 2);
  EXPECT_EQ(Choose({{30}, {20, 0.995}, {10, 0.98}, {10, 1.1, 0.1, 1.02}}), 2);
  EXPECT_EQ(Choose({{10, 0.5}, {30, 0.9}, {20, 0.9}}), 2);
  EXPECT_EQ(Choose({{10, 0.5}, {50, 1.05, 0.4}, {80}, {40, 1.05, 0.4}}), 3);
  EXPECT_EQ(Choose({{50, 1.05, 0.4}, {40, 1.05, 0.4}}), 2);
  EXPECT_EQ(Choose({{2, 1.05, 0.4}, {1, 1.05, 0.4}, {9}}), 2) << "a single channel cannot be badly distributed";
  EXPECT_EQ(selection.NumberMaldDesigns, 1);
  EXPECT_EQ(designs.arTotalArea(5), 0.5) << "the copy of the chosen design";
  EXPECT_EQ(Choose({}), 1);
}

TEST_F(BestDesignTest, AStreamCondensesDownwardsAndBoilsUpwards) {
  const auto ports = [&](PhaseClass first, PhaseClass second, Int passes) {
    control.PhaseChangeClass = {first, second};
    Choose({{.channels = 10, .passes = passes}});
    return std::vector{designs.arInletPortPointHot(1), designs.arOutletPortPointHot(1), designs.arInletPortPointCold(1),
                       designs.arOutletPortPointCold(1)};
  };
  EXPECT_THAT(ports(PhaseClass::kLiquid, PhaseClass::kLiquid, 1), ElementsAre(1, 4, 4, 1));
  EXPECT_THAT(ports(PhaseClass::kLiquid, PhaseClass::kCondensing, 1), ElementsAre(4, 1, 1, 4));
  EXPECT_THAT(ports(PhaseClass::kEvaporating, PhaseClass::kLiquid, 1), ElementsAre(4, 1, 1, 4));
  EXPECT_THAT(ports(PhaseClass::kCondensing, PhaseClass::kLiquid, 2), ElementsAre(1, 2, 2, 3));
  EXPECT_THAT(ports(PhaseClass::kLiquid, PhaseClass::kCondensing, 3), ElementsAre(3, 1, 1, 4));
  EXPECT_THAT(ports(PhaseClass::kLiquid, PhaseClass::kCondensing, 2), ElementsAre(3, 4, 1, 4));
  EXPECT_THAT(ports(PhaseClass::kLiquid, PhaseClass::kEvaporating, 2), ElementsAre(1, 2, 4, 1));
}

}  // namespace
}  // namespace plate::testing_support
