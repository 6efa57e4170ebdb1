/*
 * Sends messages through a log into a bounded table and a set of running counts, and checks that
 * the two records stay in step. The log writes to the fixture's own table and counts, so a test
 * can read both directly after a call. Messages are taken out again by free functions that work on
 * the same pair and lower the counts to match.
 */
#include "services/message_log.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/message_codes.h"

namespace plate {
namespace {

class MessageLogTest : public testing::Test {
 protected:
  std::vector<Int> Codes() const { return testing_support::CodesOf(table); }

  MessageTable table;
  ErrorWarningCounts counts;
  const MessageLog log{table, counts};
};

TEST_F(MessageLogTest, OnlyErrorsAndWarningsAreCountedForTheCaller) {
  log.Error(30);
  EXPECT_EQ(counts, (ErrorWarningCounts{1, CheckResult::kError, 0}));
  log.Warning(31);
  EXPECT_EQ(counts, (ErrorWarningCounts{1, CheckResult::kWarning, 1}));
  log.Note(32);
  log.Record(MessageKind::kResultRemark, 57);
  // Notes and remarks leave both totals alone, yet the result falls back to kAccepted because it
  // follows the latest message.
  EXPECT_EQ(counts, (ErrorWarningCounts{1, CheckResult::kAccepted, 1}));
  EXPECT_EQ(Codes(), (std::vector<Int>{30, 31, 32, 57}));
}

TEST_F(MessageLogTest, AFullTableKeepsTheLatestMessageAndGoesOnCounting) {
  for (int i = 0; i < 600; ++i) log.Warning(10);
  log.Error(30);
  // The table stops at 499 entries, so the error replaces the last one while the warnings go on to
  // 600.
  EXPECT_EQ(table.count, 499);
  EXPECT_EQ(table.entries(499).code, 30);
  EXPECT_EQ(counts, (ErrorWarningCounts{1, CheckResult::kError, 600}));
  TruncateMessageTable(table, 0, counts);
  EXPECT_EQ(counts, ErrorWarningCounts{});
  EXPECT_EQ(table.count, 0);
}

TEST_F(MessageLogTest, RemovedMessagesTakeBackWhatTheyCounted) {
  for (const Int code : {11, 12, 13, 12, 14}) log.Error(code);
  log.Warning(15);
  // Keeping four leaves 11, 12, 13 and 12, so four errors remain and the warning goes.
  TruncateMessageTable(table, 4, counts);
  EXPECT_EQ(counts, (ErrorWarningCounts{4, CheckResult::kAccepted, 0}));
  EXPECT_EQ(CountMessages(table, 12), 2);

  // The 11 at position 1 lies before the range and survives; both 12s go.
  DeleteMessages(table, {.first_code = 11, .last_code = 12, .first_position = 2}, counts);
  EXPECT_EQ(Codes(), (std::vector<Int>{11, 13}));
  EXPECT_EQ(counts.errors, 2);
}

TEST_F(MessageLogTest, EachCodeIsDeletedOverThePositionsAsTheEarlierCodesLeftThem) {
  // Deleting 11 moves both 12s up into positions 1 and 2, where the search for 12 then finds them.
  for (const Int code : {11, 12, 12}) log.Error(code);
  DeleteMessages(table, {.first_code = 11, .last_code = 12, .first_position = 1, .last_position = 2}, counts);
  EXPECT_EQ(Codes(), std::vector<Int>{});
  EXPECT_EQ(counts.errors, 0);
  EXPECT_EQ(table.error_count, 0);

  // After 11 has gone, position 2 lies beyond the count: the copy of 12 left there is no message.
  for (const Int code : {11, 12}) log.Warning(code);
  DeleteMessages(table, {.first_code = 11, .last_code = 12, .first_position = 1, .last_position = 2}, counts);
  EXPECT_EQ(table.count, 0);
  EXPECT_EQ(counts.warnings, 0);
  EXPECT_EQ(table.warning_count, 0);
}

}  // namespace
}  // namespace plate
