/*
 * Checks the interface file block by block: each test adjusts the finished case, has
 * WriteInterfaceFile write it to a unit in memory, and compares the blocks read back from that
 * text. The checks cover which blocks appear at a stage, the figures at their positions, and the
 * sizes and start positions that many blocks state about themselves. Values stand six to a line
 * and are counted from 1, so Line(3) begins with value 13. An expected table therefore changes as
 * a whole when a value is added to a block, and so do the sizes and positions it quotes.
 */
#include "report/interface/interface_file.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "finished_case.h"
#include "support/interface_reader.h"
#include "support/stream_tables.h"

namespace plate {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// A short name keeps the columns of the expected tables in line.
constexpr double kNg = kNotGiven;

class InterfaceFileTest : public FinishedCase {
 protected:
  // Runs after the constructor of FinishedCase, so the engine is already filled. The sets are
  // added in stream order, which is why the tests reach the cold stream's set as set 2.
  InterfaceFileTest() {
    AddLiquidSet(1, 3e5, 1000.0);
    AddLiquidSet(2, 1e5, 800.0);
  }

  /// A liquid of specific heat 4000 J/(kg K) from 273.15 to 373.15 K.
  DataSetTables& AddLiquidSet(Int stream, double pressure, double density) {
    DataSetTables& set = testing_support::AddDataSet(engine.properties, stream, pressure, PhaseState::kLiquid);
    for (const double celsius : {0.0, 50.0, 100.0}) {
      // Enthalpy is 4000 per degree above 273.15 K, which agrees with the stream data of the
      // finished case: the cold inlet at 293.15 K has 4000 x 20 = 80e3.
      testing_support::AddCurvePoint(set, 273.15 + celsius, 4000.0 * celsius, 0.0);
      testing_support::AddLiquidPoint(set, 273.15 + celsius, {density, 4000.0, 0.001, 0.6, 0.07});
    }
    set.ThxExtrapolationSlopes = {4000.0, 4000.0};
    return set;
  }

  // Opens the unit anew for each call, so that the blocks returned are those of this call. The
  // counts of 3 errors and 2 warnings come back at the start of the fourth line of CONT.
  std::vector<InterfaceBlock> Write(RunStage stage = RunStage::kResults) {
    constexpr Int kUnit = 62;
    engine.files.OpenInMemory(kUnit);
    WriteInterfaceFile(report, kUnit, stage, flags, {.errors = 3, .warnings = 2});
    return ReadInterfaceBlocks(engine.files.Contents(kUnit));
  }

  OutputFlags flags{.input_echo = true,
                    .pass_details = true,
                    .brief_output = BriefDestination::kFileAndLinePrinter,
                    .property_output = PropertyDestination::kNone};
};

// Before the results stage no result block is written, and before the heat load only the two
// heading blocks are. Two sections give two RESP and two PASS blocks; a design run has neither.
// The steps build on one another, as SetDesigns leaves the engine in design mode: without a stored
// design RES is missing too, and with three there is one GEOM0 and one RES0 for each.
TEST_F(InterfaceFileTest, StageAndModeChooseTheBlocks) {
  const std::string case_data = "TITL CONT CONP PROP STHX PROP STHX PROC PROC PLAT GEOM";
  SetSections(2, 2, 2);
  EXPECT_EQ(NamesOf(Write(RunStage::kPropertiesDone)), "TITL CONT");
  EXPECT_EQ(NamesOf(Write(RunStage::kHeatLoadDone)), case_data);
  EXPECT_EQ(NamesOf(Write(RunStage::kMainCalculation)), case_data);
  EXPECT_EQ(NamesOf(Write()), case_data + " RES RESP RESP PASS PASS");
  SetDesigns(0);
  EXPECT_EQ(NamesOf(Write()), case_data + " DESI INDE PLAT0 PLAT0");
  SetDesigns(3);
  EXPECT_EQ(NamesOf(Write()), case_data + " RES DESI INDE PLAT0 PLAT0 GEOM0 GEOM0 GEOM0 RES0 RES0 RES0");
}

// Texts are padded to fixed widths behind a leading blank: 58 columns for the title, 10 for the
// item number and 68 for each text line, blank lines included. The values show the date as day,
// month, year and the three input units as 1, 2, 3.
TEST_F(InterfaceFileTest, TitleAndControl) {
  engine.texts.text_lines(2) = "Second card";
  engine.input.units = {UnitSystemCode::kSi, UnitSystemCode::kBritish, UnitSystemCode::kMetric};
  engine.echo = {EchoLevel::kLinePrinter, EchoTarget::kBoth};
  const auto blocks = Write();
  EXPECT_THAT(FindBlock(blocks, "TITL").texts,
              ElementsAre(" Water cooler" + std::string(46, ' '), " E-101     ", std::string(69, ' '),
                          " Second card" + std::string(57, ' '), std::string(69, ' ')));
  EXPECT_EQ(FindBlock(blocks, "CONT").values, (std::vector<double>{42, 31, 21,  16,  7,   2006,  //
                                                                   2,  2,  1,   kNg, kNg, 1,     //
                                                                   1,  2,  3,   kNg, 3,   1,     //
                                                                   3,  2,  kNg, kNg, kNg, kNg,   //
                                                                   1,  0,  kNg, kNg, kNg, kNg,   //
                                                                   1,  0,  1,   0,   2,   kNg,   //
                                                                   10, 1,  0,   kNg, kNg, kNg}));
}

TEST_F(InterfaceFileTest, PropertyTablesStandWhereTheirDirectorySays) {
  DataSetTables& set = AddLiquidSet(2, 2e5, 810.0);
  set.PhaseIndicator = PhaseState::kTwoPhase;
  set.DataSourceCode = DataSource::kUserBankSetNotFound;
  set.OutputCodeDigits = {1, 2, 0, 3};
  set.TwoPhaseRange = {.bubble = 2, .dew = 3, .count = 3};
  set.ThxTable.quality(3) = 1.0;
  set.TwoPhaseSlopeRows.latent_heat.fill(2e5);
  set.VapourPointCount = 1;
  set.VapourPropertyTable.temperature(1) = 380.0;
  set.PhaseMolecularWeightTable.vapour(1) = 18.0;
  engine.property_input.stream_sets(3).name = "STEAM";

  const auto blocks = Write();
  EXPECT_THAT(FindBlock(blocks, "CONP").values, ElementsAre(12, 31, 7, 15, 4, 8, 2, 3, kNg, kNg, kNg, kNg));
  EXPECT_EQ(FindBlock(blocks, "PROP").texts.size(), 2u) << "no vapour heading without vapour points";
  const InterfaceBlock prop = FindBlock(blocks, "PROP", 3);
  EXPECT_EQ(prop.opening_line, " %%PROP Stream  2   STEAM               ");
  EXPECT_THAT(prop.Line(1), ElementsAre(84, 2, 2, 3, 2e5, 0));
  EXPECT_THAT(prop.Line(2), ElementsAre(43, 6, 3, 61, 6, 1));
  EXPECT_THAT(prop.Line(3), ElementsAre(67, 6, 3, 2, 3, kNg));
  EXPECT_EQ(prop(23), 9);
  // The four output digits 1, 2, 0, 3 are packed into one decimal number.
  EXPECT_EQ(prop(25), 1203);
  EXPECT_THAT(prop.Line(8), ElementsAre(273.15, 810, 4000, 0.001, 0.6, 0.07));
  EXPECT_THAT(prop.Line(11), ElementsAre(380, kNg, kNg, kNg, kNg, 18));
  // Latent heat was filled in for every row, yet row 1 lies before the bubble point at row 2 and
  // shows none; the next line, for row 2, has it.
  EXPECT_THAT(prop.Line(12), ElementsAre(273.15, 0, 0, kNg, kNg, kNg));
  EXPECT_EQ(prop.Line(13)[3], 2e5);
  // The two-phase set has one table of 120 values more than the liquid sets: 12 + 3 x 120 = 372
  // against 12 + 2 x 120 = 252.
  EXPECT_EQ(FindBlock(blocks, "STHX", 3)(1), 372);
}

TEST_F(InterfaceFileTest, EnthalpyGridOverhangsTheCurveAndKeepsItsPoints) {
  // A set whose two-phase range has a count of 0 gets its PROP block but no STHX block.
  engine.properties.set(2).TwoPhaseRange.count = 0;
  const auto blocks = Write();
  EXPECT_THAT(NamesOf(blocks), ::testing::HasSubstr("PROP STHX PROP PROC"));
  const InterfaceBlock sthx = FindBlock(blocks, "STHX");
  ASSERT_EQ(sthx(1), 252);
  // Two lines of six come first, then 120 temperatures as values 13 to 132, then 120 enthalpies
  // from value 133, which is index 132 of the vector.
  const std::vector<double> enthalpies(sthx.values.begin() + 132, sthx.values.end());
  // The curve runs from 0 to 400e3, and the grid goes 5 percent of that span, 20e3, beyond either
  // end.
  EXPECT_EQ(enthalpies.front(), -20e3);
  EXPECT_EQ(enthalpies.back(), 420e3);
  EXPECT_TRUE(std::ranges::is_sorted(enthalpies));
  // The curve's own points have to be met exactly. Even steps of 440e3 / 119 would pass them by,
  // so the grid cannot be equally spaced throughout.
  for (const double corner : {0.0, 200e3, 400e3}) EXPECT_THAT(enthalpies, Contains(corner));
  for (std::size_t point = 0; point < 120; ++point) {
    // The tolerance leaves room for the rounding of the figures in the text. Beyond the ends the
    // same line holds because the extrapolation slopes equal the slope of the curve.
    EXPECT_NEAR(sthx(13 + point), 273.15 + enthalpies[point] / 4000.0, 0.002);
  }
}

// The component numbers are kept by slot, here 3 to 6, but the compositions by position 1 to 4
// within the stream. Reading the compositions by slot would miss the first two components.
TEST_F(InterfaceFileTest, CompositionsAreReadByPositionInTheStream) {
  StreamTables& stream = engine.properties.stream(2);
  DataSetTables& set = engine.properties.set(2);
  stream.FirstComponentSlot = 3;
  stream.LastComponentSlot = 6;
  set.SetComponentCount = 4;
  for (Int position = 1; position <= 4; ++position) {
    stream.ComponentNumberBySlot(position + 2) = position;
    set.PhaseCompositionTable.liquid(2, position) = Real(position) / 10.0;
    set.PhaseCompositionTable.vapour(2, position) = Real(5 - position) / 10.0;
  }
  engine.property_input.component_sets(3).name = "METHANE";
  // Without a phase range the slots are still reported, and the first and last row are 0.
  EXPECT_THAT(FindBlock(Write(), "FRAC").Line(2), ElementsAre(3, 6, 0, 0, kNg, kNg));

  // An extrapolated bubble point is left out, and without a dew point the rows run to the end.
  set.PhasePointRows.PhasePointBubbleIndex = 1;
  set.PhasePointRows.ExtraBubbleRow = ExtraRow::kExtrapolated;
  set.PhasePointRows.PhasePointCount = 6;
  const auto blocks = Write();
  const InterfaceBlock frac = FindBlock(blocks, "FRAC");
  EXPECT_EQ(frac(1), 126);
  EXPECT_THAT(frac.Line(2), ElementsAre(3, 6, 2, 6, kNg, kNg));
  EXPECT_THAT(frac.Line(12), ElementsAre(0.1, 0.4, 0.2, 0.3, 0.3, 0.2));
  EXPECT_THAT(frac.Line(13), ElementsAre(0.4, 0.1, kNg, kNg, kNg, kNg));
  EXPECT_EQ(frac.texts.back(), " %* Phase compositions, x1,y1; x2,y2; etc. for  4 components,  at  5 T points");
  const InterfaceBlock names = FindBlock(blocks, "CNAM");
  ASSERT_EQ(names.texts.size(), 20u);
  EXPECT_EQ(names.texts[2], " METHANE             ");
}

TEST_F(InterfaceFileTest, EachStreamHasItsOwnProcessData) {
  engine.streams.arPortDPFraction(2) = 0.3;
  engine.streams.arMinPlateVel(2) = 0.1;
  engine.multipliers.arHTCMultiplier(2) = {1.1, 1.2, 1.3};
  engine.multipliers.arDPMultiplier(2) = 1.4;
  engine.walls.arUserTwoPhaseHTC(2) = 7000.0;
  const auto blocks = Write();
  EXPECT_THAT(FindBlock(blocks, "PROC").Line(1), ElementsAre(54, 1, 0, kNg, kNg, 0.0001));
  EXPECT_EQ(FindBlock(blocks, "PROC")(19), 1000);
  const InterfaceBlock cold = FindBlock(blocks, "PROC", 2);
  EXPECT_THAT(cold.Line(2), ElementsAre(1e5, 293.15, 80e3, 0, 4, kNg));
  EXPECT_THAT(cold.Line(3), ElementsAre(0.7e5, 318.15, 180e3, 0, 4, kNg));
  EXPECT_THAT(cold.Line(6), ElementsAre(800, 4000, 0.001, 0.6, 0.07, kNg));
  EXPECT_THAT(cold.Line(8), ElementsAre(kNg, 7000, kNg, 1.1, 1.2, 1.3));
  EXPECT_THAT(cold.Line(9), ElementsAre(kNg, 0.3, 0.1, 0.5, 1.4, kNg));
}

// The stored curve is the logarithm of Colburn factor times Reynolds number, so the factor written
// is 6 / Re: 0.006 at 1000, 0.003 at 2000 and 0.002 at 3000. The fourth point lies beyond the
// count of 3 and is left out, and the friction column stays empty for the Colburn-only method. The
// asymmetric plate adds a second curve heading, here without points.
TEST_F(InterfaceFileTest, PerformanceCurvesComeBackFromTheirLogarithms) {
  PerformanceCurves& curves = engine.performance;
  engine.geometry.SymmetryCode = PlateSymmetry::kAsymmetric;
  curves.PerfMethod(1) = PerformanceMethod::kColburnOnly;
  curves.PerfPointCount = {3, 1};
  for (Int point = 1; point <= 4; ++point) {
    curves.LnReynolds(1, point) = std::log(1000.0 * Real(point));
    curves.LnColburnRe(1, point) = std::log(6.0);
  }
  EXPECT_EQ(FindBlock(Write(), "PLAT").values, (std::vector<double>{0.254, 0.762, 0.0006,  0.003, 0.1016, 0.381,  //
                                                                    0.25,  0.889, 1.04718, kNg,   kNg,    kNg,    //
                                                                    18,    1,     kNg,     3,     3,      kNg,    //
                                                                    1000,  kNg,   0.006,   2000,  kNg,    0.003,  //
                                                                    3000,  kNg,   0.002,   kNg,   kNg,    kNg,    //
                                                                    18,    1,     kNg,     1,     0,      kNg}));
}

// The area of 5 is half the total surface of 10, as there are two exchangers. The weight is value
// 7 and appears only once a design case has been described.
TEST_F(InterfaceFileTest, GeometryIsThatOfOneExchangerAndHasNoWeightBeforeTheSummary) {
  const InterfaceBlock geom = FindBlock(Write(), "GEOM");
  EXPECT_THAT(geom.Line(1), ElementsAre(36, 1, 1, 2, 5, 1));
  EXPECT_GT(geom(7), 1.0);
  EXPECT_THAT(geom.Line(5), ElementsAre(2, 11, 1, 4, 2, kNg));
  EXPECT_THAT(geom.Line(6), ElementsAre(kNg, 11, 0, 0, 0, 0));
  engine.geometry.DescribedDesignCase = 0;
  EXPECT_EQ(FindBlock(Write(RunStage::kMainCalculation), "GEOM")(7), kNg);
}

// Several figures are derived: the ratio 0.8 gives -20 percent and 1 / 0.8 = 1.25, and the volumes
// are channels x channel volume x exchangers, 10 x 0.0005 x 2 = 0.01 and 0.011 for the cold side.
TEST_F(InterfaceFileTest, RatingResults) {
  const auto blocks = Write();
  EXPECT_EQ(FindBlock(blocks, "RES").values, (std::vector<double>{42,    1,     1,     kNg,  kNg,     kNg,   //
                                                                  41.2,  40,    -20,   2000, 1667,    1515,  //
                                                                  20000, 400e3, 1.25,  kNg,  kNg,     kNg,   //
                                                                  0.2e5, kNg,   kNg,   4000, 25,      kNg,   //
                                                                  1.75,  0.25,  0.01,  0,    kNg,     kNg,   //
                                                                  0.3e5, kNg,   kNg,   5000, 68.9476, kNg,   //
                                                                  3.5,   0.5,   0.011, 0,    kNg,     kNg}));
  const InterfaceBlock profile = FindBlock(blocks, "RESP");
  EXPECT_THAT(profile.Line(1), ElementsAre(486, 1, 26, kNg, 1, 26));
  EXPECT_THAT(profile.Line(2), ElementsAre(3000, 2500, 1500, 1400, kNg, kNg));
  EXPECT_THAT(profile.Line(76), ElementsAre(0.96, 384e3, 4000, 5000, 6667, 0.8));
  EXPECT_THAT(profile.Line(79), ElementsAre(1, 400e3, 4000, 5000, 6667, kNg));
  EXPECT_THAT(profile.Line(80), ElementsAre(2.8e5, 323.15, 0, 1e5, 293.15, 0));
  const InterfaceBlock pass = FindBlock(blocks, "PASS");
  EXPECT_THAT(pass.Line(1), ElementsAre(42, 1, kNg, 5, 40, kNg));
  // The second coefficient includes the fouling: 1 / (1/4000 + 0.0001) = 2857.14. The cold side
  // has none, so both its figures are 5000.
  EXPECT_THAT(pass.Line(2), ElementsAre(10, 0.012, 4000, 2857.14, kNg, kNg));
  EXPECT_THAT(pass.Line(3), ElementsAre(11, 0.024, 5000, 5000, kNg, kNg));
  EXPECT_THAT(pass.Line(5), ElementsAre(2.81e5, 323.15, 200e3, 0, kNg, kNg));
}

TEST_F(InterfaceFileTest, SectionThatWasNotRatedStillMatchesItsHeadCount) {
  // Raises the count alone, without SetSections, so section 2 has no profile. Its block still
  // holds one point of empty values: three heading lines and three for the point make 36.
  engine.passes.SectionCount = 2;
  const InterfaceBlock profile = FindBlock(Write(), "RESP", 2);
  EXPECT_THAT(profile.Line(1), ElementsAre(36, 2, 1, kNg, 0, 0));
  EXPECT_THAT(profile.Line(4), ::testing::Each(kNg));
}

TEST_F(InterfaceFileTest, DesignResultsAreThoseOfTheSummarisedDesign) {
  SetDesigns(5);
  engine.selection.ChosenDesign = 5;
  // The described design differs from the chosen one here, so the test can tell them apart: RES
  // follows design 2, while CONT reports 5 as chosen.
  engine.geometry.DescribedDesignCase = 2;
  engine.selection.arMaldFlagCold(2) = 1;
  const auto blocks = Write();
  EXPECT_THAT(FindBlock(blocks, "CONT").Line(2), ElementsAre(1, 2, 2, 5, 5, kNg));
  // The mean temperature difference is 40 x 0.9 = 36 and the excess 1.1 x 1.1 - 1 = 21 percent.
  // Port velocity is channel velocity x area ratio x channels per pass: 0.4 x 0.1 x 10 = 0.4 hot
  // and 0.8 x 0.1 x 20 = 1.6 cold. Clean, dirty and margin coefficients come from the overall
  // results.
  EXPECT_EQ(FindBlock(blocks, "RES").values, (std::vector<double>{42,    2,     2,    1,    0,    kNg,   //
                                                                  40,    36,    21,   2000, 1667, 1515,  //
                                                                  20000, 400e3, 1.25, kNg,  kNg,  kNg,   //
                                                                  5000,  20000, 0.4,  3000, 30,   kNg,   //
                                                                  0.4,   0.4,   0.04, 12,   kNg,  kNg,   //
                                                                  10000, 40000, 0.8,  6000, 60,   kNg,   //
                                                                  1.6,   0.8,   0.04, 6,    kNg,  kNg}));
  const InterfaceBlock other = FindBlock(blocks, "RES0", 3);
  EXPECT_THAT(other.Line(1), ElementsAre(42, 3, 1, 0, 0, kNg));
  // For a design that is not the summarised one, the clean and margin coefficients are left empty
  // and the dirty one is taken from the design table.
  EXPECT_THAT(other.Line(2), ElementsAre(40, 36, 21, kNg, 1650, kNg));
  EXPECT_THAT(other.Line(3), ::testing::Each(kNg));
  // The index holds pairs of design and plate type, three to a line after the first line, so this
  // line starts with design 4.
  EXPECT_THAT(FindBlock(blocks, "INDE").Line(3), ElementsAre(4, 2, 5, 1, kNg, kNg));
  EXPECT_THAT(FindBlock(blocks, "PLAT0", 2).values, ElementsAre(18, 2, kNg, 0, kNg, kNg, 0.25, 0.7, 0.0006, 0.003, 0.1,
                                                                0.4, 0.5, 0.85, 0.785385, kNg, kNg, kNg));
  const InterfaceBlock geometry = FindBlock(blocks, "GEOM0", 2);
  EXPECT_THAT(geometry.Line(1), ElementsAre(36, 2, 2, 2, 39, 1));
  EXPECT_THAT(geometry.Line(3), ElementsAre(1, 20, 2, 1, 3, kNg));
  EXPECT_THAT(geometry.Line(4), ElementsAre(kNg, 10, 10, 0, 0, 0));
  EXPECT_THAT(geometry.Line(6), ElementsAre(kNg, 20, 0, 0, 0, 0));
}

TEST_F(InterfaceFileTest, PlateTypesStopAtTheEndOfTheTable) {
  SetDesigns(12);
  // The count is set beyond the 12 types that are written, and both CONT and INDE have to report
  // the 12 rather than the 17.
  engine.designs.NumberOfPlateTypes = 17;
  const auto blocks = Write();
  EXPECT_EQ(std::ranges::count(blocks, "PLAT0", &InterfaceBlock::name), 12);
  EXPECT_EQ(FindBlock(blocks, "CONT")(9), 12);
  EXPECT_THAT(FindBlock(blocks, "INDE").Line(1), ElementsAre(30, 12, 12, kNg, kNg, kNg));
}

// WriteInterfaceFile changes the stored number of designs even when given unit 0: 11 becomes 13
// and 12 becomes 14, while 10 stays. SetDesigns therefore has to run in every round, or the next
// call would start from the raised count.
TEST_F(InterfaceFileTest, MoreThanTenDesignsRaiseTheCountEvenWithoutAFile) {
  for (const auto& [stored, reported] : {std::pair{10, 10}, {11, 13}, {12, 14}}) {
    SetDesigns(stored);
    WriteInterfaceFile(report, 0, RunStage::kResults, flags, {});
    EXPECT_EQ(engine.designs.NumberOfDesigns, reported);
  }
}

}  // namespace
}  // namespace plate
