/*
 * Checks how raw input values are tested, converted, replaced by defaults and reported. The reader
 * looks up a place, returns or stores a value, and leaves traces in three spots that the tests
 * compare: the status of the place, the error and warning counts, and the message list.
 * Table-driven tests build a fresh InputStage per row because counts and messages accumulate; the
 * others use the fixture's single stage and may rely on what an earlier step left in it.
 */
#include "input/checked_input.h"

#include <limits>

#include "input_stage.h"

namespace plate {
namespace {

using enum InputItemStatus;
using CheckedInput = InputStageTest;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr InputPlace kPlace{.line = 204, .item = 1, .stream = 2};
// The outer pair 0.5 and 2000 limits what is accepted at all; values outside the inner pair 250
// and 520 are used, but with a warning.
constexpr InputCheck kTemperature = Measured(kPlace, Quantity::kTemperature, {0.5, 250.0, 520.0, 2000.0});

// Limits belong to the better side and have a little slack: 520.0005 passes without a warning
// while 520.001 gets one, and 2000.0005 is still not rejected. A rejected value stays in the input
// but doesn't reach the caller, whose -1 remains. The message quotes the pair of limits that was
// broken.
TEST(CheckedValue, BandsDecideStatusCountsAndMessage) {
  const struct {
    double raw;
    InputItemStatus status;
    Int message;
    double low, high;
  } cases[] = {{300.0, kAccepted, 0, 0, 0},
               {520.0005, kAccepted, 0, 0, 0},
               {520.001, kInWarningBand, 1, 250, 520},
               {2000.0005, kInWarningBand, 1, 250, 520},
               {0.5, kInWarningBand, 1, 250, 520},
               {5000.0, kRejected, 2, 0.5, 2000},
               {0.0, kRejected, 2, 0.5, 2000},
               {-1e300, kRejected, 2, 0.5, 2000}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.raw);
    InputStage stage;
    stage.input.At(kPlace).value = expected.raw;
    double value = -1.0;
    stage.context.reader.Required(kTemperature, value);

    EXPECT_EQ(value, expected.status == kRejected ? -1.0 : expected.raw);
    EXPECT_EQ(stage.input.At(kPlace).status, expected.status);
    EXPECT_EQ(stage.input.At(kPlace).value, expected.raw);
    // The comparison yields 0 or 1, which is the count expected from a single check.
    EXPECT_EQ(stage.counts.errors, expected.message == 2);
    EXPECT_EQ(stage.counts.warnings, expected.message == 1);
    const MessageEntry& entry = stage.engine->messages.entries(1);
    EXPECT_EQ(entry.code, expected.message);
    if (expected.message == 0) continue;
    constexpr Quantity q = Quantity::kTemperature;
    EXPECT_EQ(entry.parameters,
              (MessageParameters{{204, 1, 2, 121}, {expected.raw, expected.low, expected.high}, {q, q, q}}));
  }
}

// The caller's 300 survives in each case; the kind decides just the status, the counts and the
// message. A silently required value counts as an error without a message, and an omission that is
// warned about still has the result kMissing.
TEST(CheckedValue, KindDecidesWhatAMissingValueMeans) {
  const struct {
    ValueKind kind;
    InputItemStatus status;
    ErrorWarningCounts counts;
    Int message;
  } cases[] = {{ValueKind::kRequired, kRequiredNotGiven, {1, CheckResult::kError, 0}, 3},
               {ValueKind::kOptional, kOptionalNotGiven, {0, CheckResult::kMissing, 0}, 0},
               {ValueKind::kRealDefault, kRealDefaultUsed, {0, CheckResult::kMissing, 0}, 0},
               {ValueKind::kIntegerDefault, kIntegerDefaultUsed, {0, CheckResult::kMissing, 0}, 0},
               {ValueKind::kWarnIfMissing, kOmissionWarned, {0, CheckResult::kMissing, 1}, 7},
               {ValueKind::kRequiredSilently, kRequiredNotGiven, {1, CheckResult::kError, 0}, 0},
               {ValueKind::kQuiet, kNotChecked, {0, CheckResult::kMissing, 0}, 0}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(Code(expected.kind));
    InputStage stage;
    stage.input.At(kPlace) = {};
    double value = 300.0;
    stage.context.reader.Fetch(expected.kind, kTemperature, value);
    EXPECT_EQ(value, 300.0);
    EXPECT_EQ(stage.input.At(kPlace).status, expected.status);
    EXPECT_EQ(stage.counts, expected.counts);
    EXPECT_EQ(stage.engine->messages.entries(1).code, expected.message);
  }
}

// NaN compares false with any limit, so a plain range test could let it through. It must be
// reported, as message 2 for a measured value and 4 for an option, and the default used.
TEST_F(CheckedInput, NanIsNeitherAValueNorACode) {
  input.At(kPlace).value = kNan;
  EXPECT_EQ(context.reader.WithDefault(kTemperature, 300.0), 300.0);
  EXPECT_EQ(context.reader.WithDefault(OneOf(kPlace, {0, 1}), 1), 1);
  EXPECT_EQ(Errors(), (Reports{{2, 204, 1, 2}, {4, 204, 1, 2}}));
}

// A default is written back in the units of the block, so that reading it again gives the same SI
// value: 300 K is 300 * 1.8 - 459.67 = 80.33 °F.
TEST_F(CheckedInput, ValuesArriveInSiAndDefaultsGoBackInTheBlocksUnits) {
  input.units.proc = UnitSystemCode::kBritish;
  input.At(kPlace) = {};
  EXPECT_EQ(context.reader.WithDefault(kTemperature, 300.0), 300.0);
  EXPECT_NEAR(input.At(kPlace).value, 80.33, 1e-4);
  // The default is now 0, so a result of 300 can only come from the value written back.
  EXPECT_NEAR(context.reader.WithDefault(kTemperature, 0.0), 300.0, 1e-9);

  input.At(kPlace) = {};
  // The mark for a missing value must not be converted like a temperature, or it would no longer
  // be recognised.
  context.reader.WithDefault(kTemperature, kNotGiven);
  EXPECT_EQ(input.At(kPlace).value, kNotGiven);

  input.units.proc = UnitSystemCode::kSiAbsolute;
  input.At(kPlace).value = 5.0;
  EXPECT_EQ(context.reader.WithDefault(kTemperature, 0.0), 5.0);
  // Heat flux is entered in thousands here, so 5 becomes 5000, while the temperature of 5 above
  // needs no conversion.
  EXPECT_EQ(context.reader.WithDefault(Measured(kPlace, Quantity::kHeatFlux, Between(1, 1e6)), 0.0), 5000.0);
}

// 2.4 is taken as code 2, but the stored input keeps its 2.4. Where 2 isn't among the allowed
// codes, the peek gives its fallback.
TEST_F(CheckedInput, OptionsAreRoundedAndAZeroMayMeanMissing) {
  input.At(kPlace).value = 2.4;
  EXPECT_EQ(context.reader.WithDefault(OneOf(kPlace, {1, 2}), 1), 2);
  EXPECT_EQ(PeekOption(input, OneOf(kPlace, {1, 2}), YesNo::kUnset), YesNo::kNo);
  EXPECT_EQ(PeekOption(input, OneOf(kPlace, {1, 3}), YesNo::kUnset), YesNo::kUnset);
  EXPECT_EQ(input.At(kPlace).value, 2.4);
  EXPECT_EQ(context.reader.WithDefault(CodeInRange(kPlace, 1, 5), 1), 2);

  input.At(kPlace).value = 0.0;
  EXPECT_EQ(context.reader.WithDefault(OneOf(kPlace, {0, 1}), 1), 0);
  // Zero is a valid code just where the list contains it. Here it counts as not given, so the
  // default is used without a message.
  EXPECT_EQ(context.reader.WithDefault(OneOf(kPlace, {1, 2}), 2), 2);
  EXPECT_EQ(input.At(kPlace).status, kIntegerDefaultUsed);
  EXPECT_EQ(engine->messages.count, 0);
}

// A quiet check returns its verdict but leaves the status and messages alone. The 5000 is returned
// as an error without being counted, whereas the 600 in the warning band does raise the warning
// count.
TEST_F(CheckedInput, AQuietLookCountsOnlyWarnings) {
  double value = 0.0;
  input.At(kPlace).value = 5000.0;
  EXPECT_EQ(context.reader.Quiet(kTemperature, value), CheckResult::kError);
  input.At(kPlace).value = 600.0;
  context.reader.Quiet(kTemperature, value);
  EXPECT_EQ(counts, (ErrorWarningCounts{0, CheckResult::kWarning, 1}));
  EXPECT_EQ(input.At(kPlace).status, kNotChecked);
  EXPECT_EQ(engine->messages.count, 0);
}

// The list is full at 100 entries; further errors must still be counted, since the total would
// otherwise be too low.
TEST_F(CheckedInput, MessagesStopAtAHundredButCountingGoesOn) {
  input.At(kPlace).value = 5000.0;
  for (int i = 0; i < 120; ++i) context.reader.WithDefault(kTemperature, 0.0);
  EXPECT_EQ(engine->messages.count, 100);
  EXPECT_EQ(counts.errors, 120);
}

}  // namespace
}  // namespace plate
