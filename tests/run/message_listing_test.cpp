/*
 * Lists recorded messages and compares two outputs of the same call: the text printed on an
 * in-memory unit and the messages and records sent to the host. The fixture sets up a full run
 * with a printer unit; a test then records codes, may supply a message text file, and calls the
 * listing, while a recording monitor keeps what the host receives. Unless a test supplies texts,
 * headers come out empty, which keeps the expected output short.
 */
#include "run/messages/message_listing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/message_log.h"
#include "support/recording_monitor.h"

namespace plate {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr Int kPrinter = 16;
constexpr Int kTextUnit = 18;

// The log is built from the engine's message table and the counts, so both must be declared before
// it.
class MessageListingTest : public testing::Test {
 protected:
  MessageListingTest() {
    engine->run.parameters.InvocationKind = Invocation::kFullRun;
    engine->run.parameters.lines_per_page = 64;
    engine->run.file_table(FileSlot::LinePrinterReport) = {.unit = kPrinter, .requested = true};
    engine->files.OpenInMemory(kPrinter);
    FillInputValueLabels(engine->label_slots);
  }

  void Record(std::initializer_list<Int> codes) {
    for (const Int code : codes) log.Error(code, {.integers = {204, 3, 1, engine->label_slots(204) + 2}});
  }

  void UseTexts(const std::string& messages) {
    engine->run.file_table(FileSlot::MessageTextFile) = {.unit = kTextUnit, .requested = true};
    // The reader expects ten preamble records before the first message; here they are one starting
    // with & and nine blank ones.
    engine->files.OpenInMemory(kTextUnit, "&" + std::string(10, '\n') + messages);
  }

  /// Lists the messages and gives what was printed.
  std::string List() {
    WriteMessages(*engine, ListingMode::kWithReports, {});
    return std::string(engine->files.Contents(kPrinter));
  }

  std::vector<int> MessageNumbers() const {
    std::vector<int> numbers;
    for (const auto& sent : monitor.messages) numbers.push_back(sent.number);
    return numbers;
  }

  const std::string box = "\n " + std::string(79, '*') + "\n \n";
  const std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  ErrorWarningCounts counts;
  MessageLog log{engine->messages, counts};
  testing_support::RecordingMonitor monitor;
};

// Code 3 was recorded twice and is sent three times, because its header goes out under the same
// number. Codes 860 and 40 follow without a header, in recorded order, and 8, 5 and 97 are not
// sent. Headers make no record; in records 1, 3 and 7 become 121, 123 and 127, while the other
// codes stay as they are.
TEST_F(MessageListingTest, InputClassesComeFirstUnderOneHeaderEach) {
  Record({860, 7, 3, 8, 5, 97, 95, 3, 40, 1});
  List();
  EXPECT_THAT(MessageNumbers(), ElementsAre(1, 1, 3, 3, 3, 95, 95, 7, 7, 860, 40));
  EXPECT_THAT(monitor.RecordNumbers(), ElementsAre(121, 123, 123, 95, 127, 860, 40));
  std::vector<int> categories;
  for (const auto& record : monitor.records) categories.push_back(record.category);
  EXPECT_THAT(categories, ElementsAre(2, 1, 1, 8, 2, 8, 1));
}

TEST_F(MessageListingTest, OnlyTheHostIsToldWhatAnOmissionMeans) {
  Record({3});
  const std::string item = "#204.3  (1)  " + std::string(ItemLabel(engine->label_slots(204) + 2));
  EXPECT_THAT(item, HasSubstr("Pressure"));
  EXPECT_EQ(List(), box + "\n" + item + "\n\n");
  ASSERT_EQ(monitor.messages.size(), 2U);
  EXPECT_EQ(monitor.messages[0].text, "");
  EXPECT_EQ(monitor.messages[1].text, item + "  Omission is an Error" + std::string(20, ' '));
  // The first 13 characters, "#204.3  (1)  ", are dropped, so the record carries just the item's
  // label.
  EXPECT_THAT(monitor.records[0].text, EndsWith(item.substr(13) + ";" + std::string(15, ' ')));
}

// The second real, 2.5, is printed in brackets as the other value. The host gets the note in its
// place, after the same 16 blanks.
TEST_F(MessageListingTest, TubeLayoutNoteReplacesTheOtherValueOnlyForTheHost) {
  log.Error(95, {.integers = {204, 3, 1, engine->label_slots(204) + 2}, .reals = {1.5, 2.5}});
  const std::string item = "#204.3  (1)  " + std::string(ItemLabel(engine->label_slots(204) + 2)) + " 1.50";
  const std::string listed = item + std::string(16, ' ') + "[2.50] ";
  EXPECT_EQ(List(), box + "\n" + listed + "\n\n");
  ASSERT_EQ(monitor.messages.size(), 2U);
  EXPECT_EQ(monitor.messages[1].text, item + std::string(16, ' ') + "  from Tube Layout   ");
}

TEST_F(MessageListingTest, CheckPrintsNothingButTellsTheHost) {
  engine->run.parameters.InvocationKind = Invocation::kCheckOrImport;
  Record({2, 40});
  EXPECT_EQ(List(), "");
  EXPECT_THAT(MessageNumbers(), ElementsAre(2, 2, 40));
}

TEST_F(MessageListingTest, HeaderIsSentAgainOnceThePageIsFull) {
  for (int k = 0; k < 63; ++k) Record({1});
  const std::string printed = List();
  // The header counts 3 lines, so entries 62 and 63 find the page full.
  EXPECT_EQ(monitor.messages.size(), 63U + 3U);
  // Searching from the end finds the box at position 0, so the repeated headers reached the host
  // but no second box was printed.
  EXPECT_EQ(printed.rfind(box), 0U);
}

// Numbers must fit their fields: 1234567 is held at 999999 and -123456 at -99999, six characters
// each, and -1e7 turns into twelve asterisks. The quantity -2 gives the unit code 0, as does one
// not set, and the block of integers appears twice.
TEST_F(MessageListingTest, RecordHasFixedFields) {
  log.Warning(864, {.integers = {1234567, -123456, 5},
                    .reals = {0.5, 123.4, 12345678.0, -1e7},
                    .quantities = {Quantity::kTemperature, Quantity::kHeatLoad, static_cast<Quantity>(-2)}});
  List();
  const std::string integers = "999999;-99999;     5;     0;";
  EXPECT_EQ(monitor.records.at(0).text, " 0.500000000; 11;  123.400000; 14; 0.12346E+08;  0;************;  0;" +
                                            integers + integers + std::string(41, ' '));
}

TEST_F(MessageListingTest, ClassesAreRebuiltByEveryListing) {
  const auto classes = [&] {
    // The address of element 5 is the exclusive end, so elements 1 to 4 are copied.
    return std::vector(engine->host_status.arVelkaMsgs.begin(), &engine->host_status.arVelkaMsgs(5));
  };
  Record({54, 2, 860, 54, 30});
  List();
  EXPECT_THAT(classes(), ElementsAre(12, 6, 17, 0));
  TruncateMessageTable(engine->messages, 0, counts);
  List();
  EXPECT_THAT(classes(), ElementsAre(0, 0, 0, 0));
}

// Code 901 is wanted before 40 although its text stands later in the file, so the search has to go
// back. Code 41 has no text of its own and takes that of message 10.
TEST_F(MessageListingTest, TextsAreFoundInAnyOrderAndFallBackToTheGeneralOne) {
  UseTexts("&M  2\nOut of range\n&M 10\nGeneral\n&M 40\nLine &I1\n&M901\nSequel\n");
  Record({901, 40, 41, 2});
  const std::string printed = List();
  std::vector<std::string> texts;
  for (const auto& sent : monitor.messages) texts.emplace_back(Trim(sent.text).substr(0, 12));
  EXPECT_THAT(texts, ElementsAre("Out of range", testing::_, "Sequel", "Line 204", "General"));
  EXPECT_THAT(printed, HasSubstr(box + " Line 204 "));
  EXPECT_THAT(printed, testing::Not(HasSubstr(box + " Sequel")));
}

TEST_F(MessageListingTest, ForeignTextFileIsReported) {
  UseTexts("something else\n");
  Record({40});
  EXPECT_THAT(List(), HasSubstr(" MESSAGE FILE NOT RECOGNISED (OR DOES NOT CONTAIN MESSAGE 10)"));
  // The complaint about the file goes to the host as number -1, and the message itself is still
  // sent.
  EXPECT_THAT(MessageNumbers(), ElementsAre(-1, 40));
}

}  // namespace
}  // namespace plate
