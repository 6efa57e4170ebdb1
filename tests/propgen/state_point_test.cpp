/*
 * Checks how a stream's temperature, enthalpy and quality are completed from whichever of them are
 * given. A shared routine builds three fluids, runs a list of cases against them and compares the
 * status, the completed state and the message codes in their order. The liquid gains 4000 in
 * enthalpy per kelvin above 300 K, and the boiling fluids gain 2e6 between liquid and vapour,
 * which is enough to work out the expected numbers by hand.
 */
#include "propgen/state_point.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/straight_curves.h"

namespace plate {
namespace {

constexpr double kNo = kNotGiven;
constexpr Int kLiquid = 1;
constexpr Int kPure = 2;     // Boils at 400 K.
constexpr Int kMixture = 3;  // Boils from 400 to 420 K.

// Cases are filled by position. A case that sets the quality rule must therefore write its message
// list first, even when it is empty.
struct Case {
  const char* name;
  Int stream;
  EndRule end_rule;
  ThxPoint given;
  ThxPoint completed;
  StateStatus status;
  std::vector<Int> messages = {};
  QualityRule quality_rule = QualityRule::kPhaseOnly;
};

void Check(const std::vector<Case>& cases) {
  const auto tables = std::make_unique<PropertyPackageTables>();
  testing_support::SetLiquid(*tables, kLiquid);
  testing_support::SetBoilingFluid(*tables, kPure);
  testing_support::SetBoilingFluid(*tables, kMixture, 20.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh table and fresh counts for each case keep the messages of one case out of the next.
    MessageTable table;
    ErrorWarningCounts counts;
    const MessageLog log{table, counts};
    StatePoint state{testing_support::kCurvePressure, c.given.temperature, c.given.enthalpy, c.given.quality};
    EXPECT_EQ(CompleteStreamStatePoint(*tables, c.stream, c.end_rule, c.quality_rule, &log, state), c.status);
    // A quantity that stays open is compared as a number too, so kNotGiven must come back
    // unchanged.
    EXPECT_NEAR(state.temperature, c.completed.temperature, 1e-6);
    EXPECT_NEAR(state.enthalpy, c.completed.enthalpy, 1e-2);
    EXPECT_NEAR(state.quality, c.completed.quality, 1e-8);
    std::vector<Int> recorded;
    for (const MessageEntry& entry : Row(table.entries).First(table.count)) recorded.push_back(entry.code);
    EXPECT_EQ(recorded, c.messages);
  }
}

using enum EndRule;
constexpr StateStatus kConsistent = StateStatus::kConsistent;
constexpr StateStatus kAdjusted = StateStatus::kAdjusted;
constexpr StateStatus kOpen = StateStatus::kUndetermined;

// An enthalpy of 2e5 puts the liquid at 300 + 2e5 / 4000 = 350 K. A given 350.05 K passes
// silently, 1 K off is replaced with a message, and 3 K off adds a second one. In the boiling
// fluid (1.4e6 - 4e5) / 2e6 gives the quality 0.5.
TEST(StatePoint, EnthalpyOverridesTheOthers) {
  Check({
      {"within tolerance", kLiquid, kSinglePhase, {350.05, 2e5, kNo}, {350, 2e5, 0}, kConsistent},
      {"a little off", kLiquid, kSinglePhase, {351, 2e5, kNo}, {350, 2e5, 0}, kAdjusted, {851}},
      {"far off", kLiquid, kSinglePhase, {353, 2e5, kNo}, {350, 2e5, 0}, kAdjusted, {851, 861}},
      {"quality off", kPure, kLiquidEnd, {kNo, 1.4e6, 0.4}, {400, 1.4e6, 0.5}, kAdjusted, {852}},
  });
}

// At 400 K the pure fluid may have any enthalpy from 4e5 to 2.4e6. A quality of 0.25 settles it at
// 9e5, otherwise the end rule picks an end. At 450 K the temperature alone is enough, and the end
// rule has no effect.
TEST(StatePoint, BoilingPointNeedsAQualityOrAnEndRule) {
  Check({
      {"vapour end", kPure, kVapourEnd, {400, kNo, kNo}, {400, 2.4e6, 1}, kAdjusted},
      {"liquid end", kPure, kLiquidEnd, {400, kNo, kNo}, {400, 4e5, 0}, kAdjusted},
      {"no end", kPure, kUndetermined, {400, kNo, kNo}, {400, kNo, kNo}, kOpen, {853}},
      {"quality", kPure, kVapourEnd, {400, kNo, 0.25}, {400, 9e5, 0.25}, kConsistent},
      {"superheated", kPure, kLiquidEnd, {450, kNo, kNo}, {450, 2.5e6, 1}, kConsistent},
  });
}

// Half a kelvin beside the boiling point moves the temperature and keeps the quality, while 5 K
// beside it moves the quality. In the 20 K glide 410 K means 0.5, and a quality of 0.5005 still
// agrees.
TEST(StatePoint, OfTemperatureAndQualityTheNearerGivesWay) {
  Check({
      {"temperature", kPure, kVapourEnd, {399.5, kNo, 0.2}, {400, 8e5, 0.2}, kAdjusted, {854}},
      {"temperature, far", kPure, kVapourEnd, {397, kNo, 1}, {400, 2.4e6, 1}, kAdjusted, {854, 861}},
      {"quality", kPure, kVapourEnd, {395, kNo, 0.01}, {395, 3.8e5, 0}, kAdjusted, {855}},
      {"quality in a glide", kMixture, kGliding, {410, kNo, 0.6}, {410, 1.4e6, 0.5}, kAdjusted, {855}},
      {"agreement", kMixture, kGliding, {410, kNo, 0.5005}, {410, 1.4e6, 0.5}, kConsistent},
      {"no phase change", kLiquid, kSinglePhase, {350, kNo, 0.01}, {350, 2e5, 0}, kAdjusted, {855}},
      {"no two-phase data", kLiquid, kGliding, {301, kNo, 0.5}, {301, 4000, 0}, kAdjusted, {855}},
  });
}

// A quality of 0.25 lies a quarter of the way through the glide, at 405 K. A quality of 1 names
// just the phase, unless the saturated rule reads it as the dew point.
TEST(StatePoint, LoneQualityFixesOnlyATwoPhaseState) {
  Check({
      {"two-phase", kMixture, kGliding, {kNo, kNo, 0.25}, {405, 9e5, 0.25}, kConsistent},
      {"names the phase", kPure, kVapourEnd, {kNo, kNo, 1}, {kNo, kNo, 1}, StateStatus::kOnlyPhaseGiven},
      {"dew point", kPure, kVapourEnd, {kNo, kNo, 1}, {400, 2.4e6, 1}, kConsistent, {}, QualityRule::kSaturated},
      {"liquid", kLiquid, kSinglePhase, {kNo, kNo, 0}, {kNo, kNo, 0}, kOpen},
      {"no two-phase data", kLiquid, kSinglePhase, {kNo, kNo, 0.5}, {kNo, kNo, 0.5}, kOpen},
      {"nothing", kPure, kVapourEnd, {}, {}, kOpen},
  });
}

}  // namespace
}  // namespace plate
