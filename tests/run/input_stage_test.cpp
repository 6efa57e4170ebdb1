/*
 * Checks two steps of input handling: filling in or refusing port positions, and warning about
 * stream data from which the heat balance cannot be worked out. Both tests write values straight
 * into input places addressed by line, item and stream, call one function, and then read back the
 * control block or the message table. The stream checks share one engine across their rows, so
 * messages and counts must be cleared before each call.
 */
#include "run/stages/input_stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "run/contexts/input.h"

namespace plate {
namespace {

// A zero port is one not given. With one pass each, the stream given the 350.0 inlet temperature
// enters at 1 and leaves at 4, and the other runs from 4 to 1. With two passes, a given 1 to 2 for
// stream 1 makes stream 2 run from 2 to 1. Pairs that do not suit the number of passes cost one
// error each and are left unchanged.
TEST(PortPoints, AreCompletedOrRejected) {
  using Ports = std::array<Int, 4>;  // Inlet and outlet of stream 1, then of stream 2.
  const struct {
    const char* name;
    Array<Int, 2> passes;
    Int hotter;
    Ports given, completed;
    Int errors;
  } cases[] = {
      {"the hotter stream flows down", {1, 1}, 1, {0, 0, 0, 0}, {1, 4, 4, 1}, 0},
      {"stream 2 is the hotter", {1, 1}, 2, {0, 0, 0, 0}, {4, 1, 1, 4}, 0},
      {"stream 2 follows stream 1", {2, 2}, 1, {1, 2, 0, 0}, {1, 2, 2, 1}, 0},
      {"stream 1 follows a lone inlet", {3, 3}, 1, {0, 0, 2, 0}, {4, 2, 2, 4}, 0},
      {"unequal passes are not aligned", {2, 3}, 1, {0, 3, 0, 0}, {4, 3, 4, 2}, 0},
      {"one pass may cross the pack", {1, 3}, 1, {1, 3, 1, 3}, {1, 3, 1, 3}, 0},
      {"impossible pairs stay as given", {1, 3}, 1, {1, 2, 1, 4}, {1, 2, 1, 4}, 2},
  };
  for (const auto& c : cases) {
    InputValues input;
    input.At({.line = 204, .item = 1, .stream = c.hotter}).value = 350.0;
    // The table lists ports stream by stream, while the control block keeps inlets and outlets
    // apart, hence the indices 0, 2 and 1, 3.
    CaseControl control{.NumberOfPasses = c.passes,
                        .InletPortPoint = {c.given[0], c.given[2]},
                        .OutletPortPoint = {c.given[1], c.given[3]}};
    MessageTable table;
    ErrorWarningCounts counts;
    CompletePortPoints(input, control, {table, counts});

    const auto& in = control.InletPortPoint;
    const auto& out = control.OutletPortPoint;
    EXPECT_EQ((Ports{in(1), out(1), in(2), out(2)}), c.completed) << c.name;
    EXPECT_EQ(counts.errors, c.errors) << c.name;
    if (c.errors > 0) {
      // The second entry belongs to stream 2 and holds its inlet, outlet and stream number: 1 to 4
      // is refused for three passes.
      EXPECT_THAT(table.entries(2).parameters.integers, testing::ElementsAre(1, 4, 2, 0));
    }
  }
}

/// The letters name what is given: (i)nlet and (o)utlet temperature, their qualities (x, y), (f)low and (l)oad.
StreamSpecification Specified(std::string_view letters) {
  const auto result = [&](char item) {
    return letters.find(item) == std::string_view::npos ? CheckResult::kMissing : CheckResult::kAccepted;
  };
  // The order is positional and must follow the members of StreamSpecification, with the inlet
  // pair first and the outlet pair last.
  return {result('i'), result('x'), result('f'), result('l'), result('o'), result('y')};
}

// What one stream lacks may follow from the other: "io" with "ofl" gives no warning, but "io" with
// "io" leaves both flow and load open and warns twice for each stream.
TEST(StreamSpecifications, WarnOfWhatTheHeatBalanceCannotSupply) {
  const struct {
    const char *first, *second;
    CalculationMode mode;
    double application;
    const char* warnings;  // As line.item(stream).
  } cases[] = {
      {"iof", "iof", CalculationMode::kChecking, 0, ""},
      {"if", "iof", CalculationMode::kChecking, 0, ""},
      {"io", "ofl", CalculationMode::kChecking, 0, ""},
      {"io", "io", CalculationMode::kChecking, 0, "202.2(1) 205.1(1) 202.2(2) 205.1(2) "},
      {"i", "iof", CalculationMode::kChecking, 0, "204.2(1) 202.2(1) "},
      {"if", "if", CalculationMode::kSimulation, 0, ""},
      {"xyf", "if", CalculationMode::kChecking, 3, ""},
      {"xyf", "iof", CalculationMode::kChecking, 1, "204.1(1) 204.2(1) "},
  };
  const auto engine = std::make_unique<Engine>();
  for (const auto& c : cases) {
    ErrorWarningCounts counts;
    // Without this, warnings of the previous row would still be in the table and be added to this
    // row's text.
    TruncateMessageTable(engine->messages, 0, counts);
    engine->control.CalcMode = c.mode;
    engine->streams.HeatBalanceMethod.fill(BalanceRevision::kOutletState);
    engine->stream_specs = {Specified(c.first), Specified(c.second)};
    for (const Int s : {1, 2}) engine->input.At({.line = 202, .item = 1, .stream = s}).value = Real(s);
    engine->input.At({.line = 213, .item = 1, .stream = 1}).value = c.application;
    CheckStreamSpecifications(MakeInputContext(*engine, counts));

    std::string warnings;
    for (const MessageEntry& entry : Row(engine->messages.entries).First(engine->messages.count)) {
      const auto& place = entry.parameters.integers;
      // The first three integers of an entry are line, item and stream, so 204, 2, 1 becomes
      // "204.2(1) " with a closing blank.
      AppendRecord(warnings, "I3,'.',I1,'(',I1,') '", place[0], place[1], place[2]);
      EXPECT_EQ(entry.code, 7);
    }
    EXPECT_EQ(warnings, c.warnings) << c.first << " and " << c.second;
    EXPECT_EQ(counts.errors, 0);
  }
}

TEST(StreamSpecifications, LookAtTheApplicationThroughTheCheckedFetch) {
  // Everything is given, so no warning is fetched and the counts keep what the quiet look at stream 2's application
  // left there: not given, or accepted.
  const auto engine = std::make_unique<Engine>();
  for (const double application : {kNotGiven, 3.0}) {
    ErrorWarningCounts counts;
    TruncateMessageTable(engine->messages, 0, counts);
    engine->control.CalcMode = CalculationMode::kChecking;
    engine->stream_specs = {Specified("iofl"), Specified("iofl")};
    for (const Int s : {1, 2}) {
      engine->input.At({.line = 202, .item = 1, .stream = s}).value = Real(s);
      engine->input.At({.line = 213, .item = 1, .stream = s}).value = application;
    }
    CheckStreamSpecifications(MakeInputContext(*engine, counts));
    // Comparing with == works because kNotGiven is an ordinary number that equals itself, not a
    // NaN.
    EXPECT_EQ(counts.last_check, application == kNotGiven ? CheckResult::kMissing : CheckResult::kAccepted);
    EXPECT_EQ(engine->messages.count, 0);
    EXPECT_EQ(engine->input.At({.line = 213, .item = 1, .stream = 2}).value, application);
  }
}

}  // namespace
}  // namespace plate
