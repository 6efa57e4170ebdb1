#include "proppkg/checks/range_check.h"

#include <cmath>

#include "proppkg/checks/item_rows.h"
#include "services/property_item_labels.h"
#include "support/package_case.h"

namespace plate::testing_support {
namespace {

using ::testing::HasSubstr;

class RangeCheckTest : public PackageCase {
 protected:
  RangeCheckTest() {
    engine_->package.message_style = MessageStyle::kRecorded;
    BuildPropertyItemLabels(engine_->label_slots);
  }

  CheckedValue Check(Int line, double value, RangeCheckKind kind = RangeCheckKind::kRequired) {
    RangeCheck check = ItemRowCheck(line);
    check.kind = kind;
    return CheckInputValueRange(package_, print_, {2, 1, line, 8}, check, value);
  }

  PackagePrintControl print_ = {kListing, kPad, 60, 0, 0, 0, UnitSystemCode::kInternal};
};

TEST_F(RangeCheckTest, ClassifiesAndStores) {
  using enum RangeCheckKind;
  constexpr double kPresetValue = 7.0;
  const struct {
    double value;
    RangeCheckKind kind;
    CheckResult result;
    double stored;
  } cases[] = {
      {300.0, kRequired, CheckResult::kAccepted, 300.0},
      {1500.0015, kRequired, CheckResult::kAccepted, 1500.0015},
      {1500.002, kRequired, CheckResult::kWarning, 1500.002},
      {5.0, kRequired, CheckResult::kWarning, 5.0},
      {0.0, kRequired, CheckResult::kError, kPresetValue},
      {1e16, kOptional, CheckResult::kError, kPresetValue},
      {NAN, kOptional, CheckResult::kError, kPresetValue},
      {kNotGiven, kRequired, CheckResult::kError, kNotGiven},
      {INFINITY, kOptional, CheckResult::kMissing, kNotGiven},
      {0.0, kPresetNonZero, CheckResult::kMissing, kPresetValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    counts_ = {};
    double target = kPresetValue;
    Check(321, c.value, c.kind).StoreIn(target);
    EXPECT_EQ(target, c.stored);
    EXPECT_EQ(counts_,
              (ErrorWarningCounts{c.result == CheckResult::kError, c.result, c.result == CheckResult::kWarning}));
  }
}

TEST_F(RangeCheckTest, ConvertsBeforeItChecks) {
  print_.ReportUnitSystem = UnitSystemCode::kBritish;
  EXPECT_NEAR(Check(321, 212.0).value, 373.15, 1e-4);
  print_.ReportUnitSystem = UnitSystemCode::kBritishAbsolute;
  EXPECT_NEAR(Check(321, 671.67).value, 373.15, 1e-4);
}

TEST_F(RangeCheckTest, RecordsThePlaceAndTheViolatedRange) {
  Check(312, 100.0);
  constexpr Quantity kDensity = Quantity::kDensity;
  EXPECT_EQ(Message(1), (MessageParameters{{312, 8, 2, 38}, {100.0, 200.0, 3000.0}, {kDensity, kDensity, kDensity}}));
  EXPECT_EQ(Printed(kListing), "");
}

TEST_F(RangeCheckTest, AFloodOfWarningsLeavesLaterErrorsCounted) {
  for (int i = 0; i < 600; ++i) Check(312, 100.0);
  package_.log.Error(message::kNoPropertyData);
  EXPECT_EQ(counts_.warnings, 600);
  EXPECT_EQ(counts_.errors, 1);
}

TEST_F(RangeCheckTest, PrintsWhenMessagesAreNotRecorded) {
  engine_->package.message_style = MessageStyle::kPrinted;
  Check(313, 100.0);
  Check(312, kNotGiven);
  EXPECT_EQ(engine_->messages.count, 0);
  EXPECT_THAT(Printed(kPad), HasSubstr(" ** WARNING P11 *  Stream 2 item 313.8  :  Str.2 Liq.specific heat : kJ/kg"));
  EXPECT_THAT(Printed(kPad), HasSubstr("\n Input value ( 0.10000 ) is below expected range (  0.50   /   30.00 )\n"
                                       " ( Pressure level 1 of this stream )\n"));
  EXPECT_THAT(Printed(kListing), HasSubstr("\n Input value omitted\n"));
}

TEST_F(RangeCheckTest, OldStyleNamesTheLineOfEitherLayout) {
  const struct {
    OldStyleItem item;
    Int line, number;
  } cases[] = {
      {{OldLineGroup::kStreamHeader, TableLayout::kTabular, 1, 4}, 302, 4},
      {{OldLineGroup::kStreamHeader, TableLayout::kTabular, 0, 14}, 305, 2},
      {{OldLineGroup::kComponentHeader, TableLayout::kTabular, 0, 7}, 404, 1},
      {{OldLineGroup::kInteraction, TableLayout::kTabular, 2, 3}, 441, 3},
      {{OldLineGroup::kComponentLiquid, TableLayout::kTabular, 9, 8}, 420, 2},
      {{OldLineGroup::kComponentLiquid, TableLayout::kPerProperty, 9, 8}, 422, 3},
  };
  for (const auto& c : cases) {
    TruncateMessageTable(engine_->messages, 0, counts_);
    double value = 1.0;
    EXPECT_EQ(CheckInputValueRangeOldStyle(package_, print_, c.item, {.limits = {1, 2, 3, 4}}, value),
              CheckResult::kError);
    EXPECT_EQ(Message(2).integers[0], c.line);
    EXPECT_EQ(Message(2).integers[1], c.number);
  }
}

TEST_F(RangeCheckTest, OldStyleTreatsAForbiddenOptionalValueAsOmitted) {
  engine_->package.message_style = MessageStyle::kPrinted;
  double value = 5.0;
  CheckInputValueRangeOldStyle(package_, print_, {OldLineGroup::kComponentIdealGas, TableLayout::kPerProperty, 7, 2, 3},
                               {.required = false, .limits = {1, 2, 3, 4}}, value);
  EXPECT_EQ(value, kNotGiven);
  EXPECT_EQ(counts_, (ErrorWarningCounts{0, CheckResult::kMissing, 0}));
  EXPECT_THAT(Printed(kPad), HasSubstr(" ** WARNING P11 ** LINE 432A ITEM 1, IN SET  3  OF COMPONENT DATA:\n"));
  EXPECT_THAT(Printed(kPad), HasSubstr("INPUT VALUE IS ABOVE PERMITTED RANGE - TREATED AS IF OMITTED"));
}

// A gas density varies as 1 / (T + 100) between its values. At 310 K between 1.1 at 300 K and 0.6 at 340 K, by hand:
// 0.75 x 1.1 x 400 = 330 and 0.25 x 0.6 x 440 = 66, so exactly 396 / 410 kg/m3, to the last digit.
TEST(FillMissingItemValues, FormsTheGasDensityLawTermByTerm) {
  const Array<bool, 3> all = Filled(true);
  const Array<double, 3> temperature = {300, 310, 340};
  std::vector<double> values = {1.1, kGap, 0.6};
  ASSERT_EQ(FillMissingItemValues(all, temperature, {FillLaw::kGasDensity}, values), 1);
  EXPECT_EQ(values[1], 396.0 / 410.0);
}

TEST(FillMissingItemValues, FollowsTheLawWithinItsLimits) {
  const struct {
    FillRule rule;
    std::vector<double> values, expected;
  } cases[] = {
      {{}, {1, kGap, 2, kGap}, {1, 1.5, 2, 2.5}},
      {{}, {kGap, 3, kGap, kGap}, {3, 3, 3, 3}},
      {{}, {kGap, 1, 2, kGap}, {0.5, 1, 2, 2.8}},
      {{}, {-1, kGap, -2, kGap}, {-1, -1.5, -2, -2.5}},
      {{}, {kGap, -1, -2, kGap}, {-0.5, -1, -2, -2.8}},
      {{}, {1, 2, kGap, 8}, {1, 2, 5, 8}},
      {{FillLaw::kLogarithmic, FillFloor::kTwentieth}, {16, kGap, 1, kGap}, {16, 4, 1, 0.25}},
      {{FillLaw::kGasDensity}, {1, kGap, 2, 2}, {1, (200.0 + 440.0) / 420.0, 2, 2}},
      {{.floor = FillFloor::kMolecularWeight}, {kGap, 2, 4, 6}, {1.9, 2, 4, 6}},
      {{.upper_bound = 1.0}, {0.1, 0.5, 0.9, kGap}, {0.1, 0.5, 0.9, 1}},
  };
  const Array<bool, 4> all = Filled(true);
  const Array<double, 4> temperature = {300, 320, 340, 360};
  for (const auto& c : cases) {
    std::vector<double> values = c.values;
    EXPECT_EQ(FillMissingItemValues(all, temperature, c.rule, values), std::ranges::count(c.values, kGap));
    EXPECT_THAT(values, AllNear(c.expected));
  }
}

// The floor is half the smallest given value and the cap 1.4 times the largest, as written, whatever their signs; only
// where the floor would lie above the cap, in a row of negative values, do they go by magnitude.
TEST(FillMissingItemValues, KeepsTheLimitsAsWrittenWhereTheyDoNotInvert) {
  const Array<bool, 3> all = Filled(true);
  const struct {
    std::vector<double> temperature, values;
    double filled;
  } cases[] = {
      // A liquid phase enthalpy, J/kg: the blend 0.75 (-100000) + 0.25 (50000) = -62500 lies below the floor -50000.
      {{300, 310, 340}, {-100000, kGap, 50000}, -50000},
      // Temperatures in deg C and deg F about 0: the blends -15 and -25 lie below the floors -10 and -15.
      {{-20, -15, 30}, {-20, kGap, 30}, -10},
      {{-30, -25, 20}, {-30, kGap, 20}, -15},
      // All negative, yet the floor -500 lies below the cap -1.4: the blend -750.25 is raised to the floor.
      {{300, 310, 340}, {-1000, kGap, -1}, -500},
      // The floor -1 would lie above the cap -1.4: by magnitude the blend -1.75 stands.
      {{300, 310, 340}, {-2, kGap, -1}, -1.75},
  };
  for (const auto& c : cases) {
    std::vector<double> values = c.values;
    ASSERT_EQ(FillMissingItemValues(all, c.temperature, {}, values), 1);
    EXPECT_EQ(values[1], c.filled) << c.values[0];
  }
}

// The temperatures of a row are those of its input, so 0 is the freezing point of a set given in deg C.
TEST(FillMissingItemValues, TakesNoNodeWithinAThousandthOfZero) {
  const Array<bool, 4> all = Filled(true);
  const struct {
    std::vector<double> temperature, values, expected;
  } cases[] = {
      // The value at 0 is no node: the one at 20 alone fills the gaps.
      {{0.0, 10.0, 20.0, 30.0}, {1, kGap, 3, kGap}, {1, 3, 3, 3}},
      {{0.0009, 10.0, 20.0, 30.0}, {1, kGap, 3, kGap}, {1, 3, 3, 3}},
      // Neither is a second point near 0 once the first was refused.
      {{-0.0005, 0.0005, 20.0, 30.0}, {1, 2, 3, kGap}, {1, 2, 3, 3}},
      // Just outside the thousandth the point is a node: 1 at 0.001, 3 at 20.001.
      {{0.001, 10.001, 20.001, 30.001}, {1, kGap, 3, kGap}, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    std::vector<double> values = c.values;
    EXPECT_EQ(FillMissingItemValues(all, c.temperature, {}, values), std::ranges::count(c.values, kGap));
    EXPECT_THAT(values, AllNear(c.expected));
  }
}

}  // namespace
}  // namespace plate::testing_support
