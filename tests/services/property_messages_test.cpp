/*
 * Exercises three helpers of the property package: the reporting of its messages, the labels of
 * its input items and the integration of specific heat to enthalpy along a curve. A reported
 * message may reach the message table, the counts and two print units held in memory, and the
 * message style in the shared state decides whether it is recorded or only counted and printed.
 * The fixture's printer ties these parts together; the label and curve tests need none of it.
 */
#include "services/property_messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "services/curve_integration.h"
#include "services/property_item_labels.h"

namespace plate {
namespace {

using ::testing::HasSubstr;

class PropertyMessages : public ::testing::Test {
 protected:
  PropertyMessages() {
    files_.OpenInMemory(control_.print_unit);
    files_.OpenInMemory(control_.second_unit);
  }

  std::string Listing() const { return std::string(files_.Contents(control_.print_unit)); }
  std::string Pad() const { return std::string(files_.Contents(control_.second_unit)); }

  const std::string rule_ = "\n " + std::string(78, '*') + "\n";
  PackagePrintControl control_ = {.print_unit = 31, .second_unit = 32, .lines_per_page = 60};
  RecordFiles files_;
  PackageState state_ = {.message_style = MessageStyle::kRecorded};
  MessageTable table_;
  ErrorWarningCounts counts_;
  // Declared last because members are built in this order and the printer takes those above. What
  // a test later sets in control_ or state_ still takes effect through it.
  PackagePrinter printer_ = {control_, files_, state_, {table_, counts_}};
};

TEST_F(PropertyMessages, AMessageWithItsOwnCodeLeavesOnlyItsRules) {
  ReportPropertyMessage(printer_, PropertyWarning::kUnlikelyCompressibility,
                        {.ref = 2, .value = 1.5e5, .reals = {0.3, 44.0}});
  EXPECT_EQ(table_.entries(1).code, 816);
  // The stream reference comes first among the integers, and value is put ahead of reals: 1.5e5,
  // then 0.3 and 44.0.
  EXPECT_EQ(table_.entries(1).parameters, (MessageParameters{{2}, {1.5e5, 0.3, 44.0}, {Quantity::kPressure}}));
  EXPECT_EQ(counts_, (ErrorWarningCounts{0, CheckResult::kWarning, 1}));
  EXPECT_EQ(Listing(), rule_ + rule_);
  EXPECT_EQ(Pad(), rule_);
}

TEST_F(PropertyMessages, OtherMessagesAreRecordedAndWritten) {
  ReportPropertyMessage(printer_, PropertyError::kNoPropertyData, {.ref = 2, .text = "STRE "});
  ReportPropertyMessage(printer_, PropertyWarning::kPhaseTakenFromComponents, {.ref = 1, .ints = {2}});
  EXPECT_EQ(table_.entries(1).parameters, (MessageParameters{{2, 2}}));
  EXPECT_EQ(table_.entries(2).code, 832);
  // Code 832 carries the message's own number, 51, as its first parameter; the printed text shows
  // it as P51.
  EXPECT_EQ(table_.entries(2).parameters, (MessageParameters{{51, 1, 2}}));
  EXPECT_THAT(Pad(), HasSubstr(rule_ + "\n *** ERROR P10 *** NO PROPERTY DATA GIVEN FOR STREAM 2:\n" +
                               std::string(19, ' ') + "STRE DATA EXPECTED.\n" + rule_ + "\n ** WARNING P51 **"));
}

TEST_F(PropertyMessages, UnrecordedMessagesAreCountedAndWrittenInTheReportUnits) {
  state_.message_style = MessageStyle::kPrinted;
  const std::pair<UnitSystemCode, const char*> cases[] = {
      {UnitSystemCode::kInternal, "  100.00 AND  100.00 C :"},
      {UnitSystemCode::kBritish, "  212.00 AND  212.00 F :"},
      {UnitSystemCode::kMetricAbsolute, "  373.15 AND  373.15 K :"}};
  for (const auto& [system, text] : cases) {
    control_.ReportUnitSystem = system;
    // Both temperatures go in as 373.15 K; the report system alone decides whether 100 C, 212 F or
    // 373.15 K is printed.
    ReportPropertyMessage(printer_, PropertyError::kSaturationPointsTooClose,
                          {.ref = 1, .value = 1.0, .ints = {1, 2}, .reals = {373.15, 373.15}});
    EXPECT_THAT(Pad(), HasSubstr(text));
  }
  EXPECT_THAT(Pad(), HasSubstr("P54 ***    DEW POINTS AT PRESSURE LEVELS 1 AND 2 FOR STREAM  1,"));
  EXPECT_EQ(counts_.errors, 3);
  EXPECT_EQ(table_.count, 0);
}

TEST_F(PropertyMessages, FailedEquilibriumPointsCountOnEachUnit) {
  const Array<Int, 4> status = {0, 1, 3, 1};
  const Array<double, 4> temperature = {300.15, 310.15, 320.15, 330.15};
  ReportPropertyMessage(printer_, EquilibriumFailures{2, 4, 2e5, "ZOLT ", status, temperature});
  EXPECT_EQ(CountMessages(table_, 834), 3);
  // Three of the four points have a status other than 0, and each adds two warnings but one table
  // entry.
  EXPECT_EQ(counts_.warnings, 6);
  EXPECT_THAT(Pad(), HasSubstr("CALCULATIONS,  AT    2.00  BAR \n"));
  // The two points of status 1 print under different numbers, P61 and P62, and the pattern also
  // fixes the order of the texts.
  EXPECT_THAT(Pad(), ::testing::ContainsRegex("P61.*   37.0 C .*P63.*   47.0 C .*P62.*   57.0 C "));
  EXPECT_EQ(Listing(), Pad() + rule_);
}

TEST_F(PropertyMessages, StartsAPageWhenTheLinesDoNotFit) {
  control_.line_counter = 55;
  control_.run_number = 3;
  // 55 + 4 = 59 still fits the 60 lines, so nothing is written; 55 + 6 = 61 does not.
  PrintPackagePageHeader(printer_, 4);
  EXPECT_EQ(Listing(), "");
  PrintPackagePageHeader(printer_, 6);
  EXPECT_EQ(Listing(), "1 ZOLT Physical Property Package: MOD  7.00   15.04.08     RUN  3    PAGE  P01\n");
  EXPECT_EQ(control_.line_counter, 7);
}

TEST(PropertyItemLabels, CarryStreamAndComponentNumbers) {
  EXPECT_EQ(GetPropertyItemLabel(1, 312, 7).trimmed(), "Str.1 Liq.density");
  EXPECT_EQ(GetPropertyItemLabel(12, 303, 1).trimmed(), "Str12 Pressure for Props");
  // The results fit six positions to a component: (14 - 1) / 6 + 1 = 3 and, below, (61 - 1) / 6 +
  // 1 = 11 in whole numbers.
  EXPECT_EQ(GetPropertyItemLabel(2, 350, 14).trimmed(), "Str.2 Comp.3 Mol.wt");
  EXPECT_EQ(GetPropertyItemLabel(2, 351, 61).trimmed(), "Str.2 Comp11 Mol/mass.fr");
  EXPECT_EQ(GetPropertyItemLabel(3, 455, 1).trimmed(), "Str.3 Comp.5 Vap.mol.frac");
  // The stream number is written over the fifth character of a label given by the caller.
  EXPECT_EQ(GetPropertyItemLabel(1, 306, 1, "abcdefg").trimmed(), "abcd1fg");

  ItemLabelSlots slots;
  BuildPropertyItemLabels(slots);
  EXPECT_EQ(slots(318), 67);
  EXPECT_EQ(slots(346), 205);
  EXPECT_EQ(slots(317), 0);
}

TEST(RefineAndIntegrateCurve, SubdividesTheCurvesOwnTemperatures) {
  ThxRows curve;
  curve.temperature(1) = 0.0;
  curve.temperature(2) = 1.0;
  const Array<double, 2> specific_heat = {0.0, 1.0};
  // The input is the same row that receives the result, so the 1.0 at point 2 has to be used
  // before 0.2 takes its place. One interval becomes five steps, hence six points.
  ASSERT_EQ(RefineAndIntegrateCurve(Row(curve.temperature).First(2), specific_heat, 1.0, Refinement::kSubdivide, curve),
            6);
  for (Int point = 1; point <= 6; ++point) {
    EXPECT_NEAR(curve.temperature(point), 0.2 * Real(point - 1), 1e-12);
    // With a specific heat equal to the temperature the integral is T squared over two, 0.08 at
    // 0.4.
    EXPECT_NEAR(curve.enthalpy(point), Square(curve.temperature(point)) / 2.0, 1e-12);
  }
}

// The specific heat of each step is interpolated at the step's temperature. By hand: 0.5 (2076.3 + 1299.5) 0.16 =
// 270.064 and 0.5 (1299.5 + 4322.7) 88.02 = 247433.022, so 247703.086 J/kg at the last point.
TEST(RefineAndIntegrateCurve, InterpolatesTheSpecificHeatAtEachStepsTemperature) {
  ThxRows curve;
  const Array<double, 3> temperature = {297.0, 297.16, 385.18};
  const Array<double, 3> specific_heat = {2076.3, 1299.5, 4322.7};
  ASSERT_EQ(RefineAndIntegrateCurve(temperature, specific_heat, 0.0, Refinement::kKeepPoints, curve), 3);
  EXPECT_EQ(curve.enthalpy(1), 0.0);
  EXPECT_NEAR(curve.enthalpy(2), 270.064, 1e-9);
  EXPECT_EQ(curve.enthalpy(3), 247703.086);
  EXPECT_EQ(curve.temperature(3), 385.18);
}

}  // namespace
}  // namespace plate
