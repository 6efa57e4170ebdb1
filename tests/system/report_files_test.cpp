// The report files that whole runs leave, read as an engineer or another program would read them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/host_case.h"
#include "support/interface_reader.h"
#include "support/scratch_folder.h"

namespace plate::testing_support {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kReport = "FNAME.QVL";
constexpr const char* kBriefOutput = "FNAME.QVV";
constexpr const char* kPropertyListing = "FNAME.QVP";
constexpr const char* kInterfaceFile = "FNAME.QVF";

/// The blocks of a case with one data set for each stream, up to its results.
constexpr const char* kCaseBlocks = "TITL CONT CONP PROP STHX PROP STHX PROC PROC PLAT GEOM";

/// The six digits of the interface file.
testing::Matcher<double> ToSixDigits(double expected) {
  // Rounding to six significant digits shifts a value by at most 5e-6 of itself, as from 1.000005
  // to 1.00000; the extra 0.1e-6 absorbs noise in the arithmetic. An expected zero allows no
  // deviation.
  return testing::DoubleNear(expected, 5.1e-6 * std::abs(expected));
}

// The number is a double because some counts come straight from the fields of a block. Zero gives
// an empty text.
std::string Repeated(const std::string& text, double times) {
  std::string repeated;
  for (int count = 0; count < times; ++count) repeated += text;
  return repeated;
}

class ReportFilesTest : public testing::Test {
 protected:
  // The file is read anew on each call, so the blocks are those of the latest run.
  std::vector<InterfaceBlock> Blocks() const { return ReadInterfaceBlocks(folder.Read(kInterfaceFile)); }

  /// Imports and runs the example deck with a block of options, and with other process data for the hot stream.
  Outcome RunDeck(const std::string& options, const std::string& hot_conditions = "80 50 4 1") {
    std::string deck = ReadFile("examples/water-check.deck");
    // The options go in directly before the geometry line, so they must end with a newline of
    // their own.
    deck.insert(deck.find("101 GEOM"), "001 OPTS S\n" + options);
    // The search comes after the insertion, which may have shifted the line. The 5 skips the
    // newline, the three digits and the space, so only the data up to the end of the line is
    // replaced.
    const std::size_t conditions = deck.find("\n204 ") + 5;
    deck.replace(conditions, deck.find('\n', conditions) - conditions, hot_conditions);
    CPlateEngine engine;
    host::HostValues imported(host::InputKeys());
    engine.ImportDXI(folder.Write("case.deck", deck).c_str(), imported.scalars(), imported.arrays());
    // The import has already loaded the case into this engine, so no transfer is needed.
    return Execute(engine);
  }

  ScratchFolder folder;
};

/// What RES holds in every mode.
void ExpectOverallResults(const InterfaceBlock& res, Outcome& run) {
  EXPECT_THAT(res(10), ToSixDigits(run("HTCClean")));
  EXPECT_THAT(res(11), ToSixDigits(run("HTCDirty")));
  EXPECT_THAT(res(12), ToSixDigits(run("HTCMargin")));
  EXPECT_THAT(res(13), ToSixDigits(run("HTCWall")));
  EXPECT_THAT(res(14), ToSixDigits(run("TotalHeatExchanged")));
  // The fields of stream 2 lie 12 after those of stream 1: 26 and 38.
  EXPECT_THAT(res(26), ToSixDigits(run("arMaxPlateVel", 1)));
  EXPECT_THAT(res(38), ToSixDigits(run("arMaxPlateVel", 2)));
}

void ExpectPlatePack(const std::vector<InterfaceBlock>& blocks, Outcome& run) {
  const InterfaceBlock plate = FindBlock(blocks, "PLAT");
  EXPECT_THAT(plate(5), ToSixDigits(run("PortDiameter")));
  EXPECT_THAT(plate(8), ToSixDigits(run("PlateLength")));
  const InterfaceBlock pack = FindBlock(blocks, "GEOM");
  EXPECT_THAT(pack(4) * pack(5), ToSixDigits(run("EffSurfTotal")));
  EXPECT_THAT(pack(7), ToSixDigits(run("PackWeight")));
  // Counts are small whole numbers that six digits hold exactly, so they are compared without a
  // tolerance.
  EXPECT_EQ(pack(14), run("TotalNumberChannels", 1));
  EXPECT_EQ(pack(27), run("NumberOfPasses", 2));
}

TEST_F(ReportFilesTest, InterfaceFileOfARatingHoldsTheHostsResults) {
  struct Case {
    const char* example;
    int sections;
  };
  for (const Case& test :
       {Case{"water-check", 1}, Case{"water-simulation", 2}, Case{"steam-condenser", 1}, Case{"water-boiler", 1}}) {
    SCOPED_TRACE(test.example);
    Outcome run = RunCase(ExampleText(test.example));
    const auto blocks = Blocks();
    // Each section adds one RESP and one PASS, all RESP first: the simulation ends in "RES RESP
    // RESP PASS PASS". Only the end is compared, as the number of property blocks before it
    // depends on the case.
    ASSERT_THAT(NamesOf(blocks), testing::EndsWith("PLAT GEOM RES" + Repeated(" RESP", test.sections) +
                                                   Repeated(" PASS", test.sections)));
    ExpectPlatePack(blocks, run);

    const InterfaceBlock res = FindBlock(blocks, "RES");
    ExpectOverallResults(res, run);
    EXPECT_THAT(res(8), ToSixDigits(run("MTDCorrected")));
    for (const int stream : {1, 2}) {
      // The base is 18 for stream 1 and 30 for stream 2, so the total pressure drops are fields 19
      // and 31.
      const int side = 6 + 12 * stream;
      EXPECT_THAT(res(side + 1), ToSixDigits(run("DPTotal", stream)));
      EXPECT_THAT(res(side + 4), ToSixDigits(run(stream == 1 ? "HTCHotSide" : "HTCColdSide")));
      EXPECT_THAT(res(side + 5), ToSixDigits(run("arWallStress", stream)));
      EXPECT_THAT(res(side + 7), ToSixDigits(run("arMaxPortVel", stream)));

      const InterfaceBlock process = FindBlock(blocks, "PROC", stream);
      EXPECT_THAT(process(13), ToSixDigits(run("arOutletPressure", stream)));
      EXPECT_THAT(process(14), ToSixDigits(run("arOutletTemperature", stream)));
      // One stream loses heat and the other gains it, hence the absolute value. The tolerance is
      // wider than six digits because subtracting two rounded enthalpies magnifies their rounding.
      EXPECT_NEAR(process(11) * std::abs(process(15) - process(9)) / res(14), 1.0, 1e-4);  // Flow times enthalpy.
    }
  }
}

TEST_F(ReportFilesTest, InterfaceFileOfADesignHoldsTheHostsResults) {
  const std::string design = ExampleText("water-design");
  for (const std::string& text :
       {design, design + "OptItemNum = 2", design + "DesignCalcMethod = 1", ExampleText("water-given-plate")}) {
    // The last line of the text tells the variants of one example apart.
    SCOPED_TRACE(text.substr(text.rfind('\n')));
    Outcome run = RunCase(text);
    ASSERT_TRUE(run.succeeded);
    const auto blocks = Blocks();
    const InterfaceBlock index = FindBlock(blocks, "INDE");
    const double designs = index(2);
    // The parentheses make a std::string first, since two character pointers cannot be added. Two
    // plates and three designs, for instance, give two PLAT0, three GEOM0 and three RES0. This is
    // an assertion because the numbered blocks are looked up below.
    ASSERT_EQ(NamesOf(blocks), kCaseBlocks + (" RES DESI INDE" + Repeated(" PLAT0", index(3))) +
                                   Repeated(" GEOM0", designs) + Repeated(" RES0", designs));
    // Up to ten designs the two counts agree; beyond that the host's is two higher, so 10 stays 10
    // and 11 becomes 13.
    EXPECT_EQ(run("NumberOfDesigns"), designs > 10 ? designs + 2 : designs);
    ExpectPlatePack(blocks, run);

    const InterfaceBlock res = FindBlock(blocks, "RES");
    ExpectOverallResults(res, run);
    // The design shown is the one that the input asks for, or else the one recorded in field 11 of
    // CONT.
    EXPECT_EQ(res(2), InputsOf(text).Number("OptItemNum").value_or(FindBlock(blocks, "CONT")(11)));
    EXPECT_EQ(res(2), FindBlock(blocks, "GEOM")(2));
    // The number is rounded to an integer first, as std::to_string would turn 2.0 into "2.000000".
    // The optional space allows for padding, as in "( 2)".
    EXPECT_THAT(folder.Read(kBriefOutput),
                ContainsRegex("\\( ?" + std::to_string(std::lround(res(2))) + "\\) FOR JOB"));
    // In a design, fields 19 and 20 split the drop of stream 1 into ports and plates, and 31 and
    // 32 do so for stream 2. In a rating, field 19 holds the total.
    EXPECT_THAT(res(19), ToSixDigits(run("DPPortTotal", 1)));
    EXPECT_THAT(res(32), ToSixDigits(run("DPPlateTotal", 2)));
    for (int number = 1; number <= designs; ++number) {
      EXPECT_THAT(FindBlock(blocks, "GEOM0", number)(5), ToSixDigits(run("arTotalArea", number)));
      EXPECT_THAT(FindBlock(blocks, "GEOM0", number)(7), ToSixDigits(run("arWeight", number)));
      EXPECT_THAT(FindBlock(blocks, "RES0", number)(20), ToSixDigits(run("arPlateDPHot", number)));
      EXPECT_THAT(FindBlock(blocks, "RES0", number)(31), ToSixDigits(run("arPortDpCold", number)));
    }
  }
}

TEST_F(ReportFilesTest, PrintedExamplesHaveNoOverflowingOrUndefinedField) {
  for (const char* example :
       {"water-check", "water-simulation", "steam-condenser", "water-boiler", "water-design", "water-given-plate"}) {
    RunCase(ExampleText(example));
    for (const char* file : {kReport, kBriefOutput, kPropertyListing, kInterfaceFile}) {
      // Headings begin with three asterisks, and the rules between messages have many more than any field.
      EXPECT_THAT(folder.Read(file), Not(ContainsRegex("[^*]\\*{4,12}[^*]|NaN|Inf|-273\\."))) << example << file;
    }
  }
}

TEST_F(ReportFilesTest, AFailedCaseWritesItsBannerAndOnlyTheBlocksOfItsStage) {
  struct Case {
    std::string text;
    std::string blocks;
    const char* banner;
  };
  const std::string check = ExampleText("water-check");
  const std::string case_blocks = kCaseBlocks;
  // The cases fail at ever later stages, so each leaves at least as many blocks as the one before.
  // In the second, the hot water would have to leave at 285 K, colder than the 293.15 K at which
  // the cold water enters.
  for (const Case& test : {
           Case{check + "LiquidDensity[1,1] = -1 -1 -1 -1 -1", "TITL CONT", "IN PHYSICAL PROPERTIES DATA"},
           Case{check + "OutletTemperature = 285 -", case_blocks, "WHILE CHECKING HEAT LOADS"},
           // No allowed number of exchangers passes this flow.
           Case{ExampleText("water-given-plate") + "FlowRate = 900 1500\nAllowablePressureDrop = 5 5", case_blocks,
                "- PASS LAYOUT TOO COMPLEX"},
           // A temperature cross cuts the profiles of both passes short.
           Case{check + "NumberOfPasses = 1 2\nOutletTemperature = 298.15 -", case_blocks + " RES RESP RESP PASS PASS",
                "WHILE ATTEMPTING A DESIGN"},
       }) {
    SCOPED_TRACE(test.banner);
    EXPECT_TRUE(RunCase(test.text).reported_failure);
    const auto blocks = Blocks();
    // The whole list is compared, so a block written beyond the stage of the failure is an error
    // too.
    EXPECT_EQ(NamesOf(blocks), test.blocks);
    EXPECT_GE(FindBlock(blocks, "CONT")(19), 1.0);  // The error count.
    EXPECT_THAT(folder.Read(kBriefOutput), HasSubstr(std::string(" *** FATAL ERROR FOUND ") + test.banner));
    EXPECT_THAT(folder.Read(kReport), HasSubstr("TERMINATED"));
  }
}

TEST_F(ReportFilesTest, BritishUnitsChangeThePrintedReportsAndNotTheInterfaceFile) {
  const std::string boiling_point_at_one_bar = "100 70 1 0.5";
  RunDeck("010 1\n", boiling_point_at_one_bar);
  // These values are copied before the second run overwrites the file.
  const InterfaceBlock si_results = FindBlock(Blocks(), "RES");
  ASSERT_TRUE(RunDeck("010 2\n", boiling_point_at_one_bar).succeeded);
  EXPECT_EQ(FindBlock(Blocks(), "RES").values, si_results.values);

  const std::string report = folder.Read(kReport);
  // 1 bar is 14.504 psi and 100 C is 212 F.
  EXPECT_THAT(report, ContainsRegex("psia +deg F +Btu/lb\n\n EXCHANGER INLET +14\\.504 +212\\.00 "));
  EXPECT_THAT(report, ContainsRegex("EXCHANGER INLET +0\\.000 +212\\.0 "));
  EXPECT_THAT(report, HasSubstr("STREAM 1  79366.4  lb/h"));  // 36000 kg/h.
  // The cold stream enters at 20 C, which is 68 F.
  EXPECT_THAT(folder.Read(kBriefOutput), ContainsRegex("INLET TEMPERATURE +STR1/STR2 \\.+ +212\\.00 / +68\\.00"));
}

TEST_F(ReportFilesTest, ALongReportBreaksIntoNumberedPagesUnderTheirHeadings) {
  // The pass details of five parallel sections.
  ASSERT_TRUE(RunDeck("002 JOB-17      Long cooler\n011 1 1 1\n020 0 1 1\n").succeeded);
  const std::string report = folder.Read(kReport);
  const std::string heading = "Velka KORVEX";
  std::vector<std::string> pages;
  for (std::size_t start = report.find(heading); start != std::string::npos;) {
    // The search starts one character further on, or it would find the same heading again. On the
    // last page it gives npos, and substr then takes all that is left.
    const std::size_t next = report.find(heading, start + 1);
    pages.push_back(report.substr(start, next - start));
    start = next;
  }
  // This must be an assertion, as the fourth and fifth pages are indexed below.
  ASSERT_EQ(pages.size(), 5u);
  for (std::size_t page = 1; page <= pages.size(); ++page) {
    EXPECT_THAT(pages[page - 1], ContainsRegex("^[^\n]*PAGE +" + std::to_string(page) + "\n +Long cooler"));
  }
  // A table that starts or goes on at the top of a page must have its heading there, directly
  // after the job's title.
  EXPECT_THAT(pages[3], ContainsRegex("Long cooler *\n\n +OVERALL +SECTION"));
  EXPECT_THAT(pages[4], ContainsRegex("Long cooler *\n\n \\*\\*\\* DETAILED RESULTS ALONG EACH PASS"));
}

TEST_F(ReportFilesTest, ASecondShorterRunLeavesNothingOfTheFirst) {
  // This returns copies of all four files, so one set can be kept while later runs overwrite them.
  const auto files = [&] {
    return std::vector{folder.Read(kReport), folder.Read(kBriefOutput), folder.Read(kPropertyListing),
                       folder.Read(kInterfaceFile)};
  };
  // The first ends in its input and so writes no results at all, the second in its properties.
  for (const char* fault : {"InletPressure = - -", "LiquidDensity[1,1] = -1 -1 -1 -1 -1"}) {
    const std::string short_case = ExampleText("water-check") + fault;
    RunCase(short_case);
    // The reference is taken before the longer run. Afterwards a tail of its text, or a whole file
    // that the short case does not write, would make the sets differ.
    const std::vector<std::string> on_its_own = files();
    RunCase(ExampleText("water-simulation"));
    RunCase(short_case);
    EXPECT_EQ(files(), on_its_own) << fault;
  }
}

}  // namespace
}  // namespace plate::testing_support
