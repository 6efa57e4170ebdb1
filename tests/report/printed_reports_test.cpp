/*
 * Runs the report writers on a finished case that the FinishedCase fixture provides and compares
 * the printed text column for column. A test changes a few engine fields, calls one writer, then
 * takes back the lines printed on a unit and checks them together with the page and line counters
 * in print. Small fixtures derived from FinishedCase wrap one writer each, so that writing and
 * taking happen in one step. Engine and print keep their state between writes within a test, so
 * the order of changes matters there. Several rounding tests use values that lie on the edge
 * between two printed digits, to pin down the order of summing and unit conversion.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "finished_case.h"
#include "report/print/print_sections.h"

namespace plate {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::StartsWith;
using Lines = std::vector<std::string>;

bool IsPageHeading(const std::string& line) { return line.starts_with("Velka KORVEX 2006"); }

/// The lines as one text that starts with a line feed, without page headings and trailing blanks.
std::string Body(const Lines& lines) {
  // The leading line feed lets a raw string begin on its own source line, and lets a search for a
  // line feed, a line and another line feed match the first line too.
  std::string text = "\n";
  for (auto line = lines.begin(); line != lines.end(); ++line) {
    if (IsPageHeading(*line)) {
      // A page heading takes two lines: this step passes the second and the loop's own increment
      // moves on. A heading must therefore never be the last line, or the iterator would run past
      // the end.
      ++line;
    } else {
      text.append(TrimRight(*line)).push_back('\n');
    }
  }
  return text;
}

/// The first lines below the last page heading.
Lines TopOfLastPage(const Lines& lines, int count) {
  // The base of a reverse iterator points one element behind the match, here at the second heading
  // line, and adding 1 steps over that as well. At least count lines must follow. Without any
  // heading the search ends at the beginning and the result starts at the second line.
  const auto body = std::find_if(lines.rbegin(), lines.rend(), IsPageHeading).base() + 1;
  return {body, body + count};
}

using HeatBalanceReport = FinishedCase;

// The terms hang together: 7200 kg/h is 2 kg/s, and 2 kg/s times the fall from 400 to 200 kJ/kg
// gives the 400 kW heat load, negative for the stream that gives off heat.
TEST_F(HeatBalanceReport, IsLaidOutColumnForColumn) {
  WriteHeatBalance(report, print);
  EXPECT_EQ(Body(Take()), R"(

 *** RESULTS OF HEAT BALANCE, BASED ON SPECIFIED INLET/OUTLET VALUES :-

 STREAM 1 :  MASS FLOW (kg/h)   7200.0 :  GIVEN HEAT LOAD (    kW)      -400.0
 STREAM 2 :  MASS FLOW (kg/h)  14400.0 :  GIVEN HEAT LOAD (    kW)       400.0
                                ASSUMED OVERALL HEAT LOAD (    kW)       400.0

                        PRESSURE  TEMPERATURE     ENTHALPY      QUALITY
                             bar        deg C        kJ/kg

 EXCHANGER INLET      3.000       100.00       400.00        0.000       STR 1
 EXCHANGER INLET           1.000        20.00        80.00        0.000  STR 2
 EXCHANGER OUTLET     2.800        50.00       200.00        0.000       STR 1
 EXCHANGER OUTLET          0.700        45.00       180.00        0.000  STR 2

 ------------------------------------------------------------------------------
)");
  // The counter equals the 16 lines of the text, blank ones included, because no page heading is
  // written when the report starts on a page with enough room.
  EXPECT_EQ(print.lines_used, 16);
}

TEST_F(HeatBalanceReport, PrintsInTheOutputUnits) {
  const struct {
    // Held as a plain number and cast below, so that the table can also hold code 7, which prints
    // the same labels and values as code 0.
    Int units;
    const char* labels;
    // Start of the stream 1 inlet row: 1e5 Pa, 373.15 K and 400 kJ/kg. In code 2, for example, 100
    // deg C becomes 100 x 1.8 + 32 = 212 deg F, and 400 / 2.326 gives 171.97 Btu/lb.
    const char* boiling_water_at_one_bar;
  } cases[] = {
      {0, "    bar        deg C        kJ/kg", "  1.000       100.00       400.00"},
      {2, "   psia        deg F       Btu/lb", " 14.504       212.00       171.97"},
      {3, "kgf/cm2        deg C      kCal/kg", "  1.020       100.00        95.54"},
      {4, "    bar        deg K        kJ/kg", "  1.000       373.15       400.00"},
      {5, "   psia        deg K       Btu/lb", " 14.504       373.15       171.97"},
      {7, "    bar        deg C        kJ/kg", "  1.000       100.00       400.00"},
  };
  // Replaces the 3 bar of the finished case by exactly 1 bar, so the pressure column shows the
  // bare unit factor in each system.
  engine.streams.arInletPressure(1) = 1e5;
  for (const auto& expected : cases) {
    engine.control.OutputUnits = static_cast<UnitSystemCode>(expected.units);
    WriteHeatBalance(report, print);
    const std::string text = Body(Take());
    EXPECT_THAT(text, HasSubstr(expected.labels));
    EXPECT_THAT(text, HasSubstr(expected.boiling_water_at_one_bar));
  }
}

// The values are multiplied by the reciprocal of the bar, 1e-5, which lies a little above it, so these pressures,
// halfway between two printed digits, round up where a division by 1e5 would round them down.
TEST_F(HeatBalanceReport, PrintsValuesTimesTheReciprocalOfTheirUnit) {
  engine.streams.arInletPressure = {100050.0, 123450.0};
  engine.streams.arOutletPressure(1) = 400050.0;
  // 0.01 kg/s times 3600 prints as 36.0 kg/h. The heat load beside it stays at -400.0, which shows
  // that it comes from a stored value and is not worked out again from the flow.
  engine.streams.arMassFlowRate(1) = 0.01;
  WriteHeatBalance(report, print);
  EXPECT_THAT(Take(), IsSupersetOf({" STREAM 1 :  MASS FLOW (kg/h)     36.0 :  GIVEN HEAT LOAD (    kW)      -400.0",
                                    " EXCHANGER INLET      1.001       100.00       400.00        0.000       STR 1",
                                    " EXCHANGER INLET           1.235        20.00        80.00        0.000  STR 2",
                                    " EXCHANGER OUTLET     4.001        50.00       200.00        0.000       STR 1"}));
}

TEST_F(HeatBalanceReport, OnlyTheLinePrinterCopyIsPagedAndCounted) {
  print.terminal_unit = kTerminal;
  // With 48 lines used, the 16 lines of this report no longer fit, so a new page begins. The
  // counter then restarts with 3 for the heading and ends at 3 + 16 = 19.
  print.lines_used = 48;
  WriteHeatBalance(report, print);
  const Lines paged = Take();
  // Must hold before the next check, because TopOfLastPage only skips the right lines when there
  // is a heading to find.
  ASSERT_TRUE(IsPageHeading(paged.front()));
  // The terminal receives the same 16 lines but no page heading, so its copy equals what stands
  // below the heading on the line printer.
  EXPECT_EQ(Take(kTerminal), TopOfLastPage(paged, 16));
  EXPECT_EQ(print.lines_used, 19);
}

class SimulationReport : public FinishedCase {
 protected:
  // Taking the lines empties the unit, so a second call in the same test returns only its own
  // output. The counters in print are not reset here and carry on from the call before.
  Lines Write() {
    WriteSimulationResults(report, print);
    return Take();
  }
};

// The closing judgement follows from the area ratio: the required share is 0.8 of the actual area,
// 1 / 0.8 = 1.250, hence 25.0 percent over the required value, which exceeds the margin of 10.0.
TEST_F(SimulationReport, SinglePassCheckIsLaidOutColumnForColumn) {
  EXPECT_EQ(Body(Write()), R"(

 *** RESULTS OF CHECKING CALCULATION :-

     STREAM 1 IS IN SINGLE PASS DOWN-FLOW
     STREAM 2 IS IN SINGLE PASS UP-FLOW

 *** THE FOLLOWING PLATE TYPE WAS USED:-     PLATE MATERIAL:- STAINLESS STEEL

     PORT CENTRES SEPN.      PLATE   PLATE    PORT   PLATE   PLATE   CHEVRON
       HORIZ.     VERT.  THICKNESS   PITCH   DIAM.   WIDTH    AREA     ANGLE
           MM        MM         MM      MM      MM      MM      M2
        254.0     762.0      0.600   3.000   101.6   381.0  0.2500      60.0

 *** STREAM           PRESSURE DROP       TEMPERATURE       QUALITY   HEAT LOAD
     CONDITIONS                 bar             deg C                        kW
                      STR 1   STR 2     STR 1   STR 2   STR 1 STR 2
 EXCHANGER INLET      0.000             100.0           0.000
 EXCHANGER OUTLET             0.300              45.0         0.000
    TOP OF PASS  1    0.010   0.280     100.0    45.0   0.000 0.000
 BOTTOM OF PASS  1    0.190   0.020      50.0    20.0   0.000 0.000      400.00
 EXCHANGER INLET              0.000              20.0         0.000
 EXCHANGER OUTLET     0.200              50.0           0.000

 MASS FLOW RATE: STREAM 1   7200.0  kg/h
                 STREAM 2  14400.0  kg/h

 SPECIFIED FOULING MARGIN     10.0  PERCENT

 ACTUAL/REQUIRED AREA        1.250
 ACTUAL SURFACE AREA   m2    6.000
 EFFECTIVE N0. OF PLATES:     20.0
 FLOW AREA, STREAM 1   m2   0.0120
 FLOW AREA, STREAM 2   m2   0.0240
 EFF.NO.CHANNELS, STRM.1      10.0
 EFF.NO.CHANNELS, STRM.2      11.0
 PLATES PACK WEIGHT    kg    34.59
 HEAT TR.COEFF.    W/m2 K
    STREAM 1 (CLEAN)         4000.
    STREAM 2 (CLEAN)         5000.
    FOULING/WALL          10000./ 20000.
 MEAN TEMP.DIFF.    deg C    40.00

 PRESSURE DROP IN STREAM 1 IS    0.40  TIMES THE SPECIFIED MAXIMUM

 MEAN WALL SHEAR STRESS IN STREAM 1 IS    25.0  N/M2
 MEAN WALL SHEAR STRESS IN STREAM 2 IS    68.9  N/M2

 SURFACE AREA IS  25.0  PERCENT OVER THE REQUIRED VALUE:
                           THIS IS HIGHER THAN THE SPECIFIED FOULING MARGIN.
)");
  // The heading counts 3 and the rest are the sizes that the blocks announce. They are not the
  // number of lines in the text above, which has 49 below the heading, so this sum can't be
  // checked by counting lines.
  EXPECT_EQ(print.lines_used, 3 + 29 + 8 + 10);
}

TEST_F(SimulationReport, NamesTheFlowArrangement) {
  // Three sections with stream 1 in parallel and stream 2 in series. The overall flow area of the
  // parallel stream is the sum, 3 x 0.0040 = 0.0120, while the stream in series keeps the 0.0080
  // of a single section.
  SetSections(1, 3, 3);
  EXPECT_THAT(Write(), IsSupersetOf({"     TO MATCH THE OTHER STREAM,  STREAM  1  IS SPLIT INTO 3 PARALLEL PASSES",
                                     "     STREAM 2 IS IN MULTI-PASS (  3 ) FLOW",
                                     " FLOW AREA, STREAM 1   m2   0.0120   0.0040   0.0040   0.0040",
                                     " FLOW AREA, STREAM 2   m2   0.0080   0.0080   0.0080   0.0080"}));
  SetSections(2, 2, 2);
  EXPECT_THAT(Write(), Contains("     STREAMS IN MIXED CO-/COUNTER-CURRENT FLOW, IN 2 PASSES"));
  // The two port changes build on each other. Moving the inlet of stream 2 to point 1, where
  // stream 1 also enters, turns mixed flow into co-current flow; with that inlet kept, moving its
  // outlet to point 1 gives countercurrent flow.
  engine.control.InletPortPoint(2) = 1;
  EXPECT_THAT(Write(), Contains("     STREAMS ARE IN OVERALL CO-CURRENT FLOW, IN 2 PASSES"));
  engine.control.OutletPortPoint(2) = 1;
  EXPECT_THAT(Write(), Contains("     STREAMS ARE IN OVERALL COUNTERCURRENT FLOW, IN 2 PASSES"));
}

TEST_F(SimulationReport, ComparesWithUniformFlowOnlyWhenThatWasRated) {
  SetSections(2, 1, 4);
  // Switching the option on is not enough to print the comparison: until results for uniform flow
  // are filled in, the word UNIFORM must not appear.
  engine.control.FlowDistributionCalcs = FlowDistribution::kOn;
  EXPECT_THAT(Body(Write()), Not(HasSubstr("UNIFORM")));

  SectionData& uniform = engine.sections;
  // These give the FLOW DISTRIBUTION row as differences from the inlet: 3.00 - 2.75 = 0.250 bar
  // and 1.00 - 0.65 = 0.350 bar. The temperatures are in kelvin, so 321.15 prints as 48.0 deg C.
  uniform.UniformOutletPressure = {2.75e5, 0.65e5};
  uniform.UniformOutletTemperature = {321.15, 319.15};
  // The heat load of 420.00 kW follows from this value: the inlet enthalpy of 400 kJ/kg less 190,
  // times the mass flow of 2 kg/s.
  uniform.UniformOutletEnthalpy(1) = 190e3;
  uniform.UniformFlowFraction.fill(0.2);
  uniform.UniformSectionAreaRatio.fill(1.4);
  uniform.UniformOverallAreaRatio = 1.3;
  // The overall flow area of stream 1 also shows how sections and passes combine: four sections of
  // 0.0030 shared by two passes give 4 x 0.0030 / 2 = 0.0060.
  EXPECT_THAT(Write(), IsSupersetOf({"     TO FIND FLOW DISTRIBUTION, THE EXCHANGER IS TREATED AS 4 PARALLEL SECTIONS",
                                     " FLOW DISTRIBUTION    0.250   0.350      48.0    46.0   0.000 0.000      420.00",
                                     "  (UNIFORM FLOW DISTRIB.)  (1.300)  (1.400)  (1.400)",
                                     " FLOW AREA, STREAM 1   m2   0.0060   0.0030   0.0030   0.0030   0.0030",
                                     "   (UNIFORM DISTRIBUTION)          (0.2000) (0.2000) (0.2000) (0.2000)",
                                     "    RELATIVE FLOW/CHANNEL            1.2500   1.2500   1.2500   1.2500"}));
}

TEST_F(SimulationReport, TableContinuedOnANewPageRepeatsItsHeading) {
  SetSections(3, 3, 3);
  // At this page length the table of the three sections breaks just before the row of the pack
  // weight. Another value moves the break to a different row and changes the counter checked
  // below.
  print.lines_per_page = 55;
  EXPECT_THAT(
      TopOfLastPage(Write(), 4),
      ElementsAre("", "                           OVERALL     PASS     PASS     PASS",
                  "                            VALUES        1        2        3", StartsWith(" PLATES PACK WEIGHT")));
  EXPECT_EQ(print.lines_used, 3 + 10 + 3);
}

TEST_F(SimulationReport, JudgesTheSurfaceAgainstTheMargin) {
  // A reference into the engine, so each assignment below changes the case itself. It is the
  // required area divided by the actual one, taken at the last point of section 1.
  double& required_share = engine.passes.AreaRatioProfile(kSectionIncrements, 1);
  // 1 / 0.95 is only 5.3 percent over the required area, which is below the margin of 10. The
  // resistance follows from 1.1 x 0.95 - 1 = 0.045 times the summed film and wall resistances of
  // 0.0005 m2 K/W, which is 0.0000225.
  required_share = 0.95;
  engine.overall.ExtraFoulingResistance = 0.0000225;
  EXPECT_THAT(Write(), IsSupersetOf({"                           THIS IS LOWER THAN THE SPECIFIED FOULING MARGIN.",
                                     " EFFECTIVE RESISTANCE BEYOND SPECIFIED MARGIN (M2 K/W)    0.0000225"}));
  // More area is required than there is: 1 / 1.25 = 80.0 percent, so the text switches from the
  // percentage over to the percentage of the required value.
  required_share = 1.25;
  EXPECT_THAT(Write(), IsSupersetOf({" SURFACE AREA IS ONLY   80.0 PERCENT OF THE REQUIRED VALUE:",
                                     "                                EFFECTIVE FOULING MARGIN IS NEGATIVE."}));
  required_share = kNotGiven;
  EXPECT_THAT(Body(Write()), Not(HasSubstr("SURFACE AREA IS")));
  // Puts back a share that is judged in a checking calculation, so the missing judgement below can
  // only come from the change of mode.
  required_share = 0.8;
  engine.control.CalcMode = CalculationMode::kSimulation;
  EXPECT_THAT(Body(Write()), Not(HasSubstr("SURFACE AREA IS")));
}

TEST_F(SimulationReport, ResistanceBeyondTheMarginIsFormedFromTheSection) {
  // With a margin of 10 percent and films of 4000, 5000 and 20000 W/m2 K, this share of the required area gives
  // 0.00021965 and a hair more as the product of the excess and the summed resistances, but a hair less when the
  // excess is divided by the clean coefficient instead.
  constexpr double kRequiredShare = 1.3084545454545453;
  // 1.1 is the margin of 10 percent. The excess comes to about 0.4393, and times the summed
  // resistances of 0.0005 it gives the 0.00021965 that lies between two printed digits.
  constexpr double kExcess = 1.1 * kRequiredShare - 1.0;
  const double divided = kExcess / (1.0 / (1.0 / 4000.0 + 1.0 / 5000.0 + 1.0 / 20000.0));
  // Confirms that the other formula really prints a different last digit for this share. Without
  // that, the expectation below would pass for either way of calculating. The rounding tests
  // further down guard their examples in the same way.
  ASSERT_EQ(FormatRecord("F10.7", divided), " 0.0002196");
  engine.passes.AreaRatioProfile(kSectionIncrements, 1) = kRequiredShare;
  engine.overall.ExtraFoulingResistance = divided;  // What the summary stores.
  EXPECT_THAT(Write(), Contains(" EFFECTIVE RESISTANCE BEYOND SPECIFIED MARGIN (M2 K/W)    0.0002197"));
}

TEST_F(SimulationReport, FlowAreaOfParallelSectionsIsConvertedAfterSumming) {
  // Summed and then converted to square feet the two areas lie a hair below 0.22815; converted one by one and then
  // summed, a hair above it.
  constexpr double kFirst = 0.0152;
  constexpr double kSecond = 0.00599581945;
  constexpr double kSquareFeet = 0.092903;
  // Converting first gives 0.2282, where the report must show 0.2281. Changing either area or the
  // factor by a hair can take the example off the rounding edge.
  ASSERT_EQ(FormatRecord("F8.4", kFirst / kSquareFeet + kSecond / kSquareFeet), "  0.2282");
  engine.control.OutputUnits = UnitSystemCode::kBritish;
  // One pass in each stream and two sections puts the sections in parallel, which is the
  // arrangement in which their flow areas are summed.
  SetSections(1, 1, 2);
  engine.passes.SectionFlowArea(1, 1) = kFirst;
  engine.passes.SectionFlowArea(2, 1) = kSecond;
  EXPECT_THAT(Write(), Contains(" FLOW AREA, STREAM 1  ft2   0.2281   0.1636   0.0645"));
}

TEST_F(SimulationReport, SurfaceAreasAreConvertedAfterSumming) {
  // In square feet the summed areas lie a hair below 87.8955; the sum of the converted areas a hair above it.
  constexpr double kFirst = 1.366;
  constexpr double kSecond = 6.7997556365000005;
  constexpr double kSquareFeet = 0.092903;
  ASSERT_EQ(FormatRecord("F8.3", kFirst / kSquareFeet + kSecond / kSquareFeet), "  87.896");
  engine.control.OutputUnits = UnitSystemCode::kBritish;
  engine.control.DoubleBankingOption = 1;
  SetSections(2, 2, 2);
  // Both kinds of area get the same pair, so both rows meet the same rounding edge. The printed
  // total of 87.895 is deliberately not the sum of the printed columns, 14.704 + 73.192 = 87.896.
  for (auto* areas : {&engine.passes.SectionActualArea, &engine.passes.SectionEffectiveArea}) {
    (*areas)(1) = kFirst;
    (*areas)(2) = kSecond;
  }
  EXPECT_THAT(Write(), IsSupersetOf({" ACTUAL SURFACE AREA  ft2   87.895   14.704   73.192",
                                     " EFF. HEAT TR. AREA   ft2   87.895   14.704   73.192"}));
}

TEST_F(SimulationReport, BritishUnits) {
  engine.control.OutputUnits = UnitSystemCode::kBritish;
  // Temperatures and temperature differences convert differently: 100 deg C becomes 212.0 deg F
  // with the offset of 32, but a mean difference of 40 becomes 40 x 1.8 = 72.00 without it.
  EXPECT_THAT(Write(), IsSupersetOf({"         10.0      30.0      0.024   0.118     4.0    15.0  2.6910      60.0",
                                     " EXCHANGER INLET      0.000             212.0           0.000",
                                     " MEAN TEMP.DIFF.    deg F    72.00",
                                     " MEAN WALL SHEAR STRESS IN STREAM 2 IS  0.0100  PSI"}));
}

TEST_F(SimulationReport, OverallMeanTemperatureDifferenceIsConvertedAfterAveraging) {
  // Two sections whose mean, converted to Fahrenheit degrees, lies a hair below 42.535; converting each first and
  // then averaging lands a hair above it.
  constexpr double kFirst = 38.705;
  constexpr double kSecond = 8.556110638500002;
  // This is 5/9 cut off after eight digits. The example sits on the rounding edge for this very
  // value, and with a fuller 5/9 the assertion below would no longer hold.
  constexpr double kFahrenheit = 0.55555555;
  ASSERT_EQ(FormatRecord("F8.2", (kFirst / kFahrenheit + kSecond / kFahrenheit) / 2.0), "   42.54");
  engine.control.OutputUnits = UnitSystemCode::kBritish;
  SetSections(2, 2, 2);
  engine.passes.SectionMeanTempDiff(1) = kFirst;
  engine.passes.SectionMeanTempDiff(2) = kSecond;
  EXPECT_THAT(Write(), Contains(StartsWith(" MEAN TEMP.DIFF.    deg F    42.53    69.67    15.40")));
}

TEST_F(SimulationReport, OverallFilmCoefficientIsConvertedAfterWeighting) {
  // Weighted by duty and converted to British units once, the two sections give exactly 2754.5; converted section by
  // section first, the sum falls a hair short of it.
  constexpr double kSecond = 19221.02289333333;
  constexpr double kBritish = 5.67826;
  // 0.25 x 4900 + 0.75 x 19221.02 is about 15640.77, and divided by 5.67826 that is 2754.5. The
  // report must print this exact half as 2755, so it rounds away from zero and not to the even
  // digit.
  ASSERT_EQ(FormatRecord("F8.0", 0.25 * (4900.0 / kBritish) + 0.75 * (kSecond / kBritish)), "   2754.");
  engine.control.OutputUnits = UnitSystemCode::kBritish;
  SetSections(2, 2, 2);
  engine.sections.SectionDutyFraction(1) = 0.25;
  engine.sections.SectionDutyFraction(2) = 0.75;
  engine.passes.SectionFilmCoeff(1, 1) = 4900.0;
  engine.passes.SectionFilmCoeff(2, 1) = kSecond;
  EXPECT_THAT(Write(), Contains("    STREAM 1 (CLEAN)         2755.     863.    3385."));
}

class PassDetailsReport : public FinishedCase {
 protected:
  Lines Write(Int passes) {
    WritePassDetails(report, print, passes);
    return Take();
  }

  // Counts table rows by their last column, which is 6667 at each rated point of the finished
  // case. Headings, rules and the row of zeros of an unrated section end differently and are left
  // out.
  static auto CountRows(const Lines& lines) {
    return std::ranges::count_if(lines, [](const std::string& line) { return line.ends_with("6667."); });
  }
};

// Starting at 10 used lines leaves room for the 39 that follow, so no page heading comes and a
// rule of dashes separates the table from what stands above it.
TEST_F(PassDetailsReport, SingleSectionFollowsARuleOnTheCurrentPage) {
  print.lines_used = 10;
  print.terminal_unit = kTerminal;
  const Lines lines = Write(1);
  EXPECT_EQ(lines.at(1), " " + std::string(103, '-'));
  EXPECT_EQ(lines.at(9),
            "       0.040      2.992    0.712     98.00   68.60   44.00    0.000 0.000        16.0     4000.   5000."
            "    6667.");
  EXPECT_EQ(lines.back(), "                             (BOTTOM)     1500.0       0.0     1400.0       0.0");
  EXPECT_EQ(CountRows(lines), 26);
  EXPECT_EQ(print.lines_used, 10 + 39);
  // A terminal unit is set, yet the pass details go to the line printer alone.
  EXPECT_THAT(Take(kTerminal), IsEmpty());
}

TEST_F(PassDetailsReport, EveryNewPageStartsWithTheHeading) {
  SetSections(2, 2, 2);
  print.lines_used = 40;
  const Lines lines = Write(2);
  EXPECT_EQ(print.page, 2);
  // Index 3 is the title because the two heading lines and a blank come first. The check after it
  // shows that the second page repeats this title in the same place.
  EXPECT_EQ(lines.at(3), " *** DETAILED RESULTS ALONG EACH PASS:-");
  EXPECT_EQ(TopOfLastPage(lines, 2).back(), lines.at(3));
  EXPECT_EQ(TopOfLastPage(lines, 7).back(), " PASS 2");
  // Only the last page counts here: 3 for its heading, then the blocks of 32 and 6 printed below
  // it.
  EXPECT_EQ(print.lines_used, 3 + 32 + 6);
}

TEST_F(PassDetailsReport, LaterParallelSectionsShowEveryFifthPointAndAnUnratedOneARowOfZeros) {
  SetSections(1, 1, 4);
  engine.passes.SectionCount = 5;  // Section 5 runs from point 0 to point 0.
  const Lines lines = Write(1);
  // Section 1 prints all of its 26 points, from 0 to 25. Sections 2 to 4 print points 0, 5, 10,
  // 15, 20 and 25, which makes 6 rows each. Section 5 adds nothing, since its row of zeros is not
  // counted.
  EXPECT_EQ(CountRows(lines), 26 + 3 * 6);
  const auto section_5 = std::ranges::find(lines, " SECTION 5");
  // Makes sure that the section was found and that two more lines follow, because both are read
  // through the iterator below. If the title were missing, the distance would be 0.
  ASSERT_GE(std::distance(section_5, lines.end()), 3);
  const std::string zeros = std::string(7, ' ') + "0.000" + "  " + "    0.000    0.000" + "  " +
                            "    0.00    0.00    0.00" + "   " + " 0.000 0.000" + "  " + "       0.0" + "  " +
                            "      0.      0." + " " + "      0.";
  EXPECT_EQ(*std::next(section_5), zeros);
  EXPECT_EQ(*std::next(section_5, 2), "");
}

TEST_F(PassDetailsReport, NoOpeningRuleWhenLinesUsedAreBelowTheAnnouncedBlock) {
  engine.run.parameters.InvocationKind = Invocation::kNoFiles;  // Nothing is counted: the page stays at 10 lines.
  print.lines_used = 10;
  const Lines lines = Write(1);
  // The test of the single section above also starts at 10 used lines but has the rule of dashes
  // at this index. Here the counter never moves, so the title comes at once, while all 26 rows are
  // still printed.
  EXPECT_EQ(lines.at(1), " *** DETAILED RESULTS ALONG EACH PASS:-");
  EXPECT_EQ(print.lines_used, 10);
  EXPECT_EQ(CountRows(lines), 26);
}

class DesignResultsReport : public FinishedCase {
 protected:
  Lines Write(DesignReport extent = DesignReport::kWhole) {
    WriteDesignResults(report, print, extent);
    return Take();
  }
};

TEST_F(DesignResultsReport, IsLaidOutColumnForColumn) {
  SetDesigns(5);
  // Puts ** beside the margin of design 1 and brings in the matching note at the end of the
  // report.
  engine.designs.arVelocityLimited(1) = 1;
  engine.selection.arMaldFlagCold(2) = 1;
  // The count is stored apart from the flags of the designs, so both must be set to agree. It
  // supplies the number in the note, while the flag places the * beside the port loss of design 2
  // and in the summary.
  engine.selection.NumberMaldDesigns = 1;
  const Lines lines = Write();
  EXPECT_THAT(Body(lines), StartsWith(R"(

 *** RESULTS OF  DESIGN  CALCULATION FOR THE DUTY:-

           MASS    INLET   OUTLET   INLET     PRESSURE  HEAT   MIN.FOULING
           FLOW    TEMP.   TEMP.    PRESSURE  DROP      LOAD   MARGIN      LMTD
           KG/H    DEG C   DEG C    BAR       BAR       KW     PERCENT    DEG C
                                             (ALLOWED)
 STR 1    7200.    100.0    50.0     3.00     0.50
 STR 2   14400.     20.0    45.0     1.00     0.00
                                                         400.     10.0     40.0

 *** THE FOLLOWING PLATE TYPES WERE USED:-     PLATE MATERIAL:- ST.STEEL (SS-304)

 PLATE  PORT CENTRES SEPN.      PLATE   PLATE    PORT   PLATE   PLATE   CHEVRON
  TYPE    HORIZ.     VERT.  THICKNESS   PITCH   DIAM.   WIDTH    AREA     ANGLE
              MM        MM         MM      MM      MM      MM      M2
   A       250.0     700.0      0.600   3.000   112.5   400.0  0.5000      45.0
   B       250.0     700.0      0.600   3.000   100.0   400.0  0.5000      45.0


 ***   5  DESIGNS WERE IDENTIFIED:-
 ***  DESIGN NO. ( 1) HAS THE LOWEST AREA AND/OR NO DANGER OF MALDISTRIBUTION


  SUMMARY OF DESIGNS:-
   DESIGN  PLATE    NO. PASSES/CHANNELS      AREA   DANGER OF
      NO.   TYPE  EXCH.   STR-1   STR-2        M2   MALDISTRIBUTION
        1      A     2    2/  5   1/ 10     19.00
        2      B     2    2/ 10   1/ 20     39.00       *
        3      A     2    2/ 15   1/ 30     59.00
        4      B     2    2/ 20   1/ 40     79.00
        5      A     2    2/ 25   1/ 50     99.00


 DESIGN NO.                      ( 1)              ( 2)              ( 3)
 ==========
 NO.OF EXCHANGERS                  2                 2                 2
 PLATE TYPE, NO.OF PLATES          A,  19            B,  39            A,  59
 APPROX. SIZE H,W,L     MM  1000, 450,   50    950, 400,  100   1000, 450,  200
 TOTAL AREA             M2     19.00             39.00             59.00
 ==========
 CMTD (CORR.FACTOR)  DEG C      36.0 (0.900)      36.0 (0.900)      36.0 (0.900)
 DESIGN/FOULING MARGIN 0/0      21.0 **           21.0              21.0
 PLATES PACK WEIGHT     kg    100.00            200.00            300.00

                             STR 1   STR 2     STR 1   STR 2     STR 1   STR 2
 PASSES, CHANNELS/PASS      2,   5  1,  10    2,  10  1,  20    2,  15  1,  30

 PRESSURE DROP PORT    BAR    0.05    0.10      0.05    0.10*     0.05    0.10
              PLATE    BAR    0.20    0.40      0.20    0.40      0.20    0.40
              TOTAL    BAR    0.25    0.50      0.25    0.50      0.25    0.50
 FRACTION OF ALLOWED DROP    0.400   0.800     0.400   0.800     0.400   0.800
 WALL SHEAR STRESS    N/M2    30.0    60.0      30.0    60.0      30.0    60.0

 HEAT TR. COEFF     W/M2 K   3000.   6000.     3000.   6000.     3000.   6000.
 (OVERALL, DIRTY)              ( 1650.)          ( 1650.)          ( 1650.)
 (OVERALL, MARGIN)             ( 1500.)          ( 1500.)          ( 1500.)

 MAX. PLATE VELOCITY   M/S    0.40    0.80      0.40    0.80      0.40    0.80
 MAX. PORT VELOCITY    M/S    0.20    0.80      0.40    1.60      0.60    2.40
 HOLD-UP                M3    0.04    0.04      0.04    0.04      0.04    0.04
 RESIDENCE TIME        SEC    12.0     6.0      12.0     6.0      12.0     6.0
)"));
  // Designs are printed in blocks of three, so the fourth and fifth go to a block of their own on
  // the next page.
  EXPECT_THAT(TopOfLastPage(lines, 3), ElementsAre("", "", " DESIGN NO.                      ( 4)              ( 5)"));
  EXPECT_THAT(lines, IsSupersetOf({" NOTE THAT IN  1  OF THE ABOVE CASES,  *  APPEARS NEXT TO THE PORT LOSS,",
                                   " NOTE THAT IN  1  OF THE ABOVE CASES,  **  APPEARS"}));
}

TEST_F(DesignResultsReport, FewDesignsHaveNoSummaryAndTheTerminalNoRules) {
  SetDesigns(2);
  // With all the designs in danger, 2 of 2, the line on the lowest area ends in AND DANGER. With 1
  // of 5, as in the test above, it ends in AND/OR NO DANGER.
  engine.selection.NumberMaldDesigns = 2;
  print.terminal_unit = kTerminal;
  Lines lines = Write(DesignReport::kDesignsOnly);
  EXPECT_THAT(TopOfLastPage(lines, 4),
              ElementsAre("", "", " ***   2  DESIGNS WERE IDENTIFIED:-",
                          " ***  DESIGN NO. ( 1) HAS THE LOWEST AREA AND DANGER OF MALDISTRIBUTION"));
  EXPECT_THAT(Body(lines), Not(HasSubstr("SUMMARY")));
  EXPECT_EQ(print.lines_used, 3 + 22 + 27);
  // Removes the two rules and checks their number in one step. What is left must equal the
  // terminal copy, so this has to come before that comparison.
  EXPECT_EQ(std::erase(lines, " =========="), 2u);
  EXPECT_EQ(Body(Take(kTerminal)), Body(lines));
}

TEST_F(DesignResultsReport, FirstDesignOfABlockChoosesTheShearStressColumns) {
  SetDesigns(2);
  // Only design 1 loses its value, yet the STR 1 column goes blank for design 2 as well, because
  // the first design of a block decides for the whole block. When its cold value is missing too,
  // the row disappears.
  engine.designs.arShearStressHot(1) = kNotGiven;
  EXPECT_THAT(Write(), Contains(" WALL SHEAR STRESS    N/M2            60.0              60.0"));
  engine.designs.arShearStressCold(1) = kNotGiven;
  EXPECT_THAT(Body(Write()), Not(HasSubstr("SHEAR")));
}

TEST_F(DesignResultsReport, AbsoluteUnitsAreKelvinExceptTheBritish) {
  SetDesigns(1);
  engine.streams.arInletPressure(1) = 1e5;
  engine.control.OutputUnits = UnitSystemCode::kBritish;
  const std::string british = Body(Write());
  EXPECT_THAT(british, HasSubstr(" STR 1   15873.    212.0   122.0    14.50     7.25"));
  EXPECT_THAT(british, HasSubstr(" APPROX. SIZE H,W,L INCHES    38,  18,    2\n"));
  engine.control.OutputUnits = UnitSystemCode::kBritishAbsolute;
  // Both British codes must give the same text, in deg F. The metric absolute code below does
  // change its temperatures to deg K.
  EXPECT_EQ(Body(Write()), british);
  engine.control.OutputUnits = UnitSystemCode::kMetricAbsolute;
  EXPECT_THAT(Write(), Contains("           KG/H    DEG K   DEG K    KG/CM2    KG/CM2   KCAL/H  PERCENT    DEG K"));
}

TEST_F(DesignResultsReport, NoteAnnouncesOneLineLessThanItWrites) {
  print.lines_used = 46;
  WriteDesignNote(report, print);
  // Exactly 18 lines also means that no page heading was written. The counter moves by 17, from 46
  // to 63.
  EXPECT_EQ(Take().size(), 18u);
  EXPECT_EQ(print.lines_used, 63);
}

class BriefOutput : public FinishedCase {
 protected:
  // This writer gets a unit number in place of print, so there are no page headings and no line
  // counting. With the default stage the whole summary is written; the other stages used below
  // give the message for a failed case.
  Lines Write(RunStage stage = RunStage::kNone) {
    WriteBriefOutput(report, kLinePrinter, stage, {.errors = 1, .warnings = 2});
    return Take();
  }
};

TEST_F(BriefOutput, IsLaidOutColumnForColumn) {
  // The overall coefficients can be checked by hand: 1 / (1/4000 + 1/5000 + 1/20000) = 2000 clean,
  // with the fouling resistance of 0.0001 added 1 / 0.0006 = 1667 dirty, and 1667 / 1.1 = 1515
  // with the margin of 10 percent.
  EXPECT_EQ(Body(Write()), R"(

     VELKA KORVEX 2006  -  CHECKING  - FOR JOB NUMBER:- E-101
                  2 WARNING MESSAGES   1 ERROR MESSAGES

        GEOMETRIC DETAILS -  S. I.  UNITS
 TOTAL PLATES / EXCHANGERS / AREA .......        44 /          2 /      10.00
 PASSES : CHANNELS       STR1/STR2 ......    1 :  10 /    1 :  11
 INLET : OUTLET POINT    STR1/STR2 ......      1 : 3 /      4 : 2
 PLATE LENGTH / WIDTH / PORT DIAMETER ...      889.0 /      381.0 /      101.6
 PLATE PITCH / THICKNESS / CHEV. ANGLE ..       3.00 /      0.600 /       60.0
          PROCESS DETAILS -  S. I.  UNITS
 TOTAL MASS FLOW RATE    STR1/STR2 ......      7200. /     14400.
 INLET TEMPERATURE       STR1/STR2 ......     100.00 /      20.00
 OUTLET TEMPERATURE      STR1/STR2 ......      50.00 /      45.00
                  RESULTS -  S. I.  UNITS
 TOTAL PRESSURE DROP     STR1/STR2 ......       0.20 /       0.30
 MAX PLATE:PORT VELOCITY STR1/STR2 ......   0.25 : 1.75  /  0.50 : 3.50
 COEFFICIENT        STR1/STR2/WALL ......      4000. /      5000. /     20000.
 FOULING RESISTANCE      STR1/STR2 ......  0.0001000 /      ----
 OVERALL COEFF.  CLEAN/DIRTY/+MARGIN ....      2000. /      1667. /      1515.
 HEAT DUTY / EFF WTD MTD / 1 PASS MTD ...      400.0 /       40.0 /       41.2
 AREA RATIO - ACTUAL/REQD ...............      1.250
)");
}

TEST_F(BriefOutput, BannerNamesTheSummarisedDesign) {
  SetDesigns(5);
  engine.selection.ChosenDesign = 5;
  // The banner takes its number from the design that the geometry describes, not from the chosen
  // one, so the two are set apart here. The expected line keeps its trailing blanks, since it is
  // compared without Body.
  engine.geometry.DescribedDesignCase = 3;
  EXPECT_EQ(Write().at(1), "     VELKA KORVEX 2006  DESIGN ( 3) FOR JOB NUMBER:- E-101     ");
}

TEST_F(BriefOutput, VelocityFieldsWidenWithTheLargestVelocity) {
  // All four fields share one format. As the largest velocity grows, they first get wider, then
  // lose decimals: 0.25 prints as 0.3 once 120.0 has to fit, and as 0. beside 1200.
  const std::pair<double, std::string> cases[] = {{9.0, "   0.25 : 1.75  /  0.50 : 9.00"},
                                                  {12.0, "    0.25 :  1.75  /   0.50 : 12.00"},
                                                  {120.0, "      0.3 :   1.8  /    0.5 : 120.0"},
                                                  {1200.0, "       0. :    2.  /     1. : 1200."},
                                                  {12000.0, "        0. :     2.  /      1. : 12000."}};
  for (const auto& [velocity, fields] : cases) {
    // The stored maximum and the printed port velocity of stream 2 are raised together, so that
    // the width always suits the value it has to hold.
    engine.overall.MaxVelocity = engine.overall.arMaxPortVel(2) = velocity;
    EXPECT_THAT(Write(), Contains(" MAX PLATE:PORT VELOCITY STR1/STR2 ......" + fields));
  }
}

TEST_F(BriefOutput, PhaseChangeSimulationWithExtraFoulingInBritishUnits) {
  engine.control.CalcMode = CalculationMode::kSimulation;
  engine.control.OutputUnits = UnitSystemCode::kBritish;
  engine.overall.PhaseChangeFlag = 1;
  engine.overall.ExtraFoulingResistance = 0.0002;
  // Resistances are multiplied by 5.67826, so 0.0001 becomes 0.0005678 and the extra 0.0002
  // becomes 0.0011357. The duty of 400 kW becomes 1364861.6 Btu/h.
  EXPECT_THAT(Write(), IsSupersetOf({" FOULING RESISTANCE STR1/STR2/EXTRA .....  0.0005678 /      ----  /  0.0011357",
                                     " HEAT DUTY / EFFECTIVE MTD ..............  1364861.6 /       72.0",
                                     " DUTY RATIO - ACTUAL/INITIAL.............      1.250"}));
}

TEST_F(BriefOutput, FoulingResistanceIsPrintedAsTheResistanceTimesTheUnitFactor) {
  // Times the British factor 5.67826 this lies a hair above 0.00038825 and rounds up; divided by the reciprocal of the
  // factor it lies a hair below and would round down.
  constexpr double kResistance = 6.83748190466798e-05;
  ASSERT_EQ(FormatRecord("F10.7", kResistance / (1.0 / 5.67826)), " 0.0003882");
  engine.control.OutputUnits = UnitSystemCode::kBritish;
  engine.walls.arFoulResistance(1) = kResistance;
  EXPECT_THAT(Write(), Contains(StartsWith(" FOULING RESISTANCE      STR1/STR2 ......  0.0003883 /")));
}

TEST_F(BriefOutput, FailedCaseNamesItsStage) {
  const std::pair<RunStage, std::string> cases[] = {{RunStage::kInputDone, "WHILE CHECKING INPUT"},
                                                    {RunStage::kPropertiesDone, "IN PHYSICAL PROPERTIES DATA"},
                                                    {RunStage::kHeatLoadDone, "WHILE CHECKING HEAT LOADS"},
                                                    {RunStage::kMainCalculation, "- PASS LAYOUT TOO COMPLEX"},
                                                    {RunStage::kResults, "WHILE ATTEMPTING A DESIGN"}};
  for (const auto& [stage, failure] : cases) {
    // The match covers the whole output: a failed case gets these six lines only, without banner
    // or results.
    EXPECT_THAT(Write(stage), ElementsAre("", "", " *** FATAL ERROR FOUND " + failure, "", "",
                                          "     SEE LINEPRINTER OR 80 COLUMN OUTPUT FOR DETAILS"));
  }
}

using MessagePadCopy = FinishedCase;

TEST_F(MessagePadCopy, EveryCopyHasAllRecordsAtEightyColumns) {
  engine.property_files.message_pad_unit = 32;
  engine.files.OpenInMemory(32);
  engine.files.WriteLine(32, "short");
  engine.files.WriteLine(32, std::string(100, 'x'));
  // The pad is written once and copied twice. The second copy is complete only if each call reads
  // the pad again from its first record. Short records are filled with blanks to 80 columns and
  // longer ones are cut there.
  for (const Int unit : {kLinePrinter, kTerminal}) {
    CopyPropertyMessagePad(report, unit);
    EXPECT_THAT(Take(unit), ElementsAre("short" + std::string(75, ' '), std::string(80, 'x')));
  }
}

class InputDataEcho : public FinishedCase {
 protected:
  void Give(Int line, Int stream, std::initializer_list<double> values, Int item = 1) {
    // Each value goes to the next item, counting up from the given one. Give(203, 2, {7}, 13), for
    // example, sets item 13 alone. Lines that belong to neither stream use stream 0.
    for (const double value : values) engine.input.At({.line = line, .item = item++, .stream = stream}).value = value;
  }

  std::string Echo(EchoSection section = EchoSection::kAll, bool with_performance_data = true) {
    EchoInputData(report, print, section, with_performance_data);
    return Body(Take());
  }
};

TEST_F(InputDataEcho, CaseFromTheHostTakesAnEmptyPage) {
  constexpr UnitSystemCode kNone = UnitSystemCode::kInternal;
  // With internal units throughout, the input was not typed in by a user and nothing is echoed. A
  // page is still begun and 21 lines are counted on it, although the body stays empty.
  engine.input.units = {kNone, kNone, kNone, kNone};
  EXPECT_EQ(Echo(), "\n");
  EXPECT_EQ(print.page, 1);
  EXPECT_EQ(print.lines_used, 3 + 21);
}

TEST_F(InputDataEcho, ValuesStandAsGivenAndMissingOnesAreTagged) {
  engine.input.units.geom = engine.input.units.proc = UnitSystemCode::kBritish;
  Give(10, 0, {2});
  Give(102, 0, {10, 30, 0.024, 0.118, 4, 15});
  Give(111, 2, {2, 11});
  Give(202, 2, {2, 14400});
  Give(203, 1, {0.5, 0.5});
  Give(203, 2, {1.002});
  Give(203, 2, {7}, 13);
  Give(204, 2, {68, 113, 14.5, 7.25, 0.0005});
  Give(205, 2, {1.2345678e7});
  using std::string_literals::operator""s;
  // The explicit length of 7 keeps the NUL and the X behind it; a plain literal would end at the
  // NUL. The expected text needs the s suffix for the same reason. Trimming removes blanks but not
  // the closing NUL.
  engine.texts.PlateName = std::string_view("M10-B\0X", 7);  // The manufacturer is not given: a NUL and blanks.
  const std::string text = Echo();
  EXPECT_THAT(text, HasSubstr("\n 101   M10-B\0X"s + std::string(18 + 7, ' ') + "\0\n"s));
  for (const char* line : {
           " 010       2.          0.D=2",
           " 011       0.D=1       0.D=1       0.U      0.D=1       0.D=1       0.D=1",
           " 102    10.00       30.00       0.024        0.12        4.00       15.00",
           " 111       2.        11.0         0.0D=1       0.D=4       0.D=2",
           " 202       2.      14400.       0.000U      0.000U         0.U            STR 2",
           " 203    0.500       0.500       0.000       0.000       0.000       0.000 STR 0",
           " 203       7.          0.          0.          0.          0.          0. STR 2",
           "        deg F       deg F        psia        psia  ft2F h/Btu",
           " 204    68.00      113.00       14.50       7.250     0.00050             STR 2",
           " 205  12.35E6          0.U                                                STR 2",
           "   OPTIONAL LINE 206 NOT INPUT",
       }) {
    // The line feeds on both sides make each entry match a complete line, so extra text before or
    // after it would be noticed.
    EXPECT_THAT(text, HasSubstr("\n" + std::string(line) + "\n"));
  }
}

TEST_F(InputDataEcho, ShowsEveryPerformancePointTwoToALine) {
  engine.performance.PerfMethod(1) = PerformanceMethod::kFrictionAndColburn;
  engine.performance.PerfPointCount(1) = 3;
  for (Int point = 1; point <= 3; ++point) {
    // PerformancePointItem gives the item number of the first value of a point, and the three
    // values then fill the items that follow.
    Give(710, 1, {100.0 * Real(point), 0.5, 0.02}, PerformancePointItem(point, 1));
  }
  // Three points need two lines. The empty fourth place is filled with tagged zeros, and the blank
  // line after it shows that no further row is printed.
  EXPECT_THAT(Echo(), HasSubstr(" 710     100.      0.5000      0.0200        200.      0.5000      0.0200\n"
                                " 710     300.      0.5000      0.0200          0.U     0.0000U     0.0000U\n\n"));
  EXPECT_THAT(Echo(EchoSection::kAll, false), Not(HasSubstr("P E R F")));
}

TEST_F(InputDataEcho, DesignShowsOfTheGeometryOnlyAGivenConductivity) {
  engine.control.CalcMode = CalculationMode::kDesign;
  EXPECT_THAT(Echo(), AllOf(Not(HasSubstr("G E O M")), HasSubstr("OPTIONAL LINE 207 NOT INPUT")));
  engine.geometry.PlateMaterial = PlateMetal::kUnspecified;
  Give(105, 0, {16.2});
  Give(207, 1, {5e4, 30, 0.1, 6});
  EXPECT_THAT(Echo(), AllOf(HasSubstr("\n 105     16.2\n"), Not(HasSubstr("\n 102 ")),
                            HasSubstr("\n 207   50000.        30.0        0.10        6.00  ")));
}

TEST_F(InputDataEcho, PartsComeWithoutTitlesOrPageControl) {
  EXPECT_THAT(Echo(EchoSection::kOptions),
              AllOf(HasSubstr("\n 020 "), Not(HasSubstr("\n 102 ")), Not(HasSubstr("D A T A"))));
  EXPECT_THAT(Echo(EchoSection::kExchangerData),
              AllOf(Not(HasSubstr("\n 020 ")), HasSubstr("\n 204 "), Not(HasSubstr("D A T A"))));
  // Echoing single parts must leave the page state alone, so that a caller can place them inside
  // its own output. Both counters still have their starting value after two calls.
  EXPECT_EQ(print.page, 0);
  EXPECT_EQ(print.lines_used, 0);
}

}  // namespace
}  // namespace plate
