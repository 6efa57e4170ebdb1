/*
 * Checks how the pass arrangement typed for two streams becomes channel counts per pass, port
 * numbers and messages. A test writes values into the input block by line, item and stream, runs
 * the reader, and compares the control data or the recorded messages with what is expected. The
 * first test calls the pass reader directly and repeatedly on one fixture, while the table tests
 * build a fresh InputStage for each row, so that no default or message of one row reaches the
 * next.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "input/case/pass_input.h"
#include "input_stage.h"

namespace plate {
namespace {

using Counts = std::vector<Int>;
using PassInput = InputStageTest;
using ::testing::Contains;

// Slots past the last pass are included, so a comparison also shows that they hold 0.
Counts ChannelsOf(const CaseControl& control, Int stream) {
  Counts counts;
  for (Int pass = 1; pass <= kMaxPasses; ++pass) counts.push_back(control.ChannelsPerPass(pass, stream));
  return counts;
}

// The total starts at 5 because each of up to five passes must get a channel; with fewer, more
// slots would be zero than the check allows. For 7 channels in 3 passes the checks together admit
// just 3, 2, 2, 0, 0.
TEST_F(PassInput, EveryTotalIsSplitEvenly) {
  const InputValues untouched = input;
  for (Int total = 5; total <= 60; ++total) {
    for (Int passes = 1; passes <= kMaxPasses; ++passes) {
      SCOPED_TRACE(testing::Message() << total << " channels in " << passes);
      // Defaults filled in for one combination would otherwise count as given values in the next.
      input = untouched;
      for (const Int s : {1, 2}) SetLine(111, s, {Real(total), Real(passes)}, 2);
      // The second reading meets the defaults that the first has left in the block.
      for (int reading = 0; reading < 2; ++reading) {
        control = {};
        ReadPassArrangement(context);
        const Counts split = ChannelsOf(control, 2);
        EXPECT_EQ(ChannelsOf(control, 1), split);
        EXPECT_EQ(std::accumulate(split.begin(), split.begin() + passes, Int{0}), total);
        EXPECT_EQ(std::count(split.begin(), split.end(), 0), kMaxPasses - passes);
        // Sorted when read backwards means that the counts do not rise from the first pass on, so
        // any odd channels go to the earliest passes.
        EXPECT_TRUE(std::is_sorted(split.rbegin(), split.rend()));
        EXPECT_LE(split.front() - split[passes - 1], 1);
      }
    }
  }
  EXPECT_EQ(counts.errors, 0);
}

// Given counts win over the total: 10 + 10 against 30 is kept with a warning. Counts left out are
// errors, yet are filled from the rest: (30 - 20) / 2 = 5 each. A value past the number of passes,
// the 7 in the last row, is ignored.
TEST(PassCounts, AreCheckedAgainstTheTotal) {
  constexpr double no = kNotGiven;
  const struct {
    double passes, first, second, third;
    Counts channels;
    Reports errors, warnings;
  } cases[] = {
      {3, 14, 10, 6, {14, 10, 6, 0, 0}, {}, {}},
      {2, 10, 10, no, {10, 10, 0, 0, 0}, {}, {{1, 111, 2, 1}}},
      {3, 20, no, no, {20, 5, 5, 0, 0}, {{3, 112, 3, 1}, {3, 112, 4, 1}}, {}},
      {2, 0.99998, 29, no, {1, 29, 0, 0, 0}, {}, {{1, 112, 2, 1}, {1, 112, 2, 1}}},
      {1, 30, 7, no, {30, 0, 0, 0, 0}, {}, {}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.first);
    InputStage stage;
    stage.SetLine(111, 1, {30, expected.passes}, 2);
    stage.SetLine(111, 2, {30}, 2);
    stage.SetLine(112, 1, {expected.first, expected.second, expected.third}, 2);
    stage.Read();
    EXPECT_EQ(ChannelsOf(stage.control, 1), expected.channels);
    EXPECT_EQ(stage.Errors(), expected.errors);
    EXPECT_EQ(stage.Warnings(), expected.warnings);
  }
}

// Here 20 + 20 = 40 exceeds the total of 30, which is an error, whereas a sum that falls short of
// it only warns.
TEST(PassCounts, ThatCannotBeAreErrors) {
  for (const double second : {20.0, 0.0, -3.0, 1e9, std::nan("")}) {
    InputStage stage;
    stage.SetLine(111, 1, {30, 2}, 2);
    stage.SetLine(112, 1, {20, second}, 2);
    stage.Read();
    EXPECT_THAT(stage.Errors(), Contains(Reported{2, 112, 3, 1})) << second;
  }
}

// In each row the second stream enters at the number where the first leaves. An outlet given equal
// to the inlet, 4 and 4 in the last row, is replaced by 2 without an error.
TEST(Ports, FollowFromTheInletAndThePasses) {
  constexpr double no = kNotGiven;
  const struct {
    double passes, inlet, outlet;
    Array<Int, 2> inlets, outlets;
  } cases[] = {{1, no, no, {1, 4}, {4, 1}}, {1, 2, no, {2, 4}, {4, 1}}, {1, 3, no, {3, 1}, {1, 4}},
               {1, no, 3, {2, 3}, {3, 1}},  {2, 1, no, {1, 2}, {2, 1}}, {3, 1, no, {1, 3}, {3, 1}},
               {3, 4, 4, {4, 2}, {2, 4}}};
  for (const auto& expected : cases) {
    InputStage stage;
    stage.SetLine(111, 1, {expected.passes, expected.inlet, expected.outlet}, 3);
    stage.SetLine(111, 2, {expected.passes}, 3);
    stage.Read();
    EXPECT_EQ(stage.Errors(), Reports{});
    EXPECT_EQ(stage.control.InletPortPoint, expected.inlets);
    EXPECT_EQ(stage.control.OutletPortPoint, expected.outlets);
  }
}

TEST(SecondStream, IsLimitedByTheFirst) {
  const struct {
    double double_banked, total;
    Int message;
  } cases[] = {{0, 39, 0}, {0, 41, 0}, {0, 42, 1}, {2, 82, 0}, {2, 83, 2},
               {2, 38, 2}, {1, 19, 0}, {1, 18, 2}, {1, 42, 2}};
  for (const auto& expected : cases) {
    InputStage stage;
    stage.Set(104, 1, expected.double_banked);
    stage.Item(111, 2, 1).value = 40;
    stage.Item(111, 2, 2).value = expected.total;
    stage.Read();
    EXPECT_EQ(stage.engine->messages.entries(1).code, expected.message) << expected.total;
  }
}

TEST_F(PassInput, TheSecondLineNeedsTheOtherStreamAndMatchingPasses) {
  SetLine(111, 1, {1, 20, 2});
  SetLine(111, 2, {1, 20, 3});
  Item(112, 1, 2) = {};
  Read();
  EXPECT_EQ(Errors(), (Reports{{4, 111, 3, 2}, {4, 111, 1, 2}}));
  EXPECT_EQ(control.TotalNumberChannels(2), 0);
}

TEST_F(PassInput, DoubleBankingNeedsSinglePasses) {
  Set(104, 1, 2);
  Set(111, 3, 2);
  Read();
  EXPECT_EQ(Errors(), (Reports{{2, 104, 1, 1}, {2, 111, 3, 1}, {53, 2, 1}}));
}

}  // namespace
}  // namespace plate
