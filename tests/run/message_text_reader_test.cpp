/*
 * Reads message texts from a record file held in memory and checks how they are ended, filled with
 * inserts and wrapped into lines. The preamble has to be read first, since it supplies the words
 * that codes in the texts stand for. After that a search by number moves forward through the file,
 * and a text too long for the buffer is fetched in parts by calling again with the continued
 * state.
 */
#include "run/messages/message_text_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plate {
namespace {

using testing::ElementsAre;

constexpr Int kUnit = 18;
// Records before the first & are skipped. From there ten records count as preamble, and their
// words start in column 5; the order of the words decides which code value selects them.
constexpr const char* kPreamble =
    " comment\n&   hot stream\n    cold stream\n    stream\n    top\n    bottom\n    middle\n    unknown\n"
    "    inlet\n    outlet\n\n";

class MessageTextReaderTest : public testing::Test {
 protected:
  void Open(const std::string& messages) {
    files.OpenInMemory(kUnit, kPreamble + messages);
    ASSERT_EQ(reader.ReadMessageText(ReaderState::kPreamble), ReaderState::kPreamble);
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (Int k = 1; k <= reader.line_count(); ++k) lines.emplace_back(TrimRight(reader.line(k)));
    return lines;
  }

  std::vector<std::string> TextOf(Int number, const MessageInserts& inserts = {}) {
    // This has to be EXPECT, because a fatal ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_EQ(reader.ReadMessageText(ReaderState::kSearch, number, inserts), ReaderState::kComplete);
    return Lines();
  }

  RecordFiles files;
  // The reader is built from the files, so it must be declared after them.
  MessageTextReader reader{files, kUnit};
};

// Texts end at the next &M (12), at &$ within a record (13), at && (14), at a lone & in the last
// of 80 columns (15), as 4 letters and 75 blanks come before it, and at the end of the file (16).
// Records are joined by one blank and double blanks shrink to one.
TEST_F(MessageTextReaderTest, EveryWayOfEndingATextEndsIt) {
  Open(
      "&M 11\n&Mxyz\nstray\n&M 12\nShort\n&M 13\nPressure  is high&$ hidden\nhidden\n&M 14\nTwo\nrecords\n&&\nhidden\n"
      "&M 15\nEdge" +
      std::string(75, ' ') + "&\nhidden\n&M 16\nLast\n");
  EXPECT_THAT(TextOf(11), ElementsAre(" MESSAGE  11 HAS NO MESSAGE TEXT"));
  EXPECT_THAT(TextOf(12), ElementsAre(" Short"));
  EXPECT_THAT(TextOf(13), ElementsAre(" Pressure is high"));
  EXPECT_THAT(TextOf(14), ElementsAre(" Two records"));
  EXPECT_THAT(TextOf(15), ElementsAre(" Edge"));
  EXPECT_THAT(TextOf(16), ElementsAre(" Last"));
  // Message 12 lies behind the reading position, and the search does not go back for it.
  EXPECT_EQ(reader.ReadMessageText(ReaderState::kSearch, 12), ReaderState::kNotFound);
  EXPECT_EQ(reader.line_count(), 0);
}

// Integers 1 to 3 choose the words for &ST, &SI and &IO: -2 gives "cold stream", while 3 gives
// "stream" and the number's text. Side 4 and direction 0 are out of range and give "unknown". &I9
// and &XY vanish without a trace.
TEST_F(MessageTextReaderTest, CodesAreReplacedAndUnknownOnesSkipped) {
  const std::string text = "\nThe &ST &SI &IO&NLis &R2, not &I4&I9&XY.\n";
  Open("&M 20" + text + "&M 21" + text);
  const ParameterTexts texts{.integers = {"3", "", "", "7"}, .reals = {"", "2.5 bar", "", ""}};
  EXPECT_THAT(TextOf(20, {{-2, 2, 2, 7}, texts}), ElementsAre(" The cold stream bottom outlet", " is 2.5 bar, not 7."));
  EXPECT_THAT(TextOf(21, {{3, 4, 0, 7}, texts}), ElementsAre(" The stream 3 unknown unknown", " is 2.5 bar, not 7."));
}

// A line takes a leading blank and eight words, 72 columns; a ninth would need 81. Seven lines
// therefore hold 56 of the 100 words, and the rest needs a second call.
TEST_F(MessageTextReaderTest, LongTextIsWrappedBetweenWordsAndComesInParts) {
  std::string file = "&M 30\n";
  for (int word = 0; word < 100; ++word) file += "word" + std::to_string(1000 + word) + "\n";
  Open(file);
  const std::string first_line = " word1000 word1001 word1002 word1003 word1004 word1005 word1006 word1007";

  EXPECT_EQ(reader.ReadMessageText(ReaderState::kSearch, 30), ReaderState::kContinued);
  ASSERT_EQ(reader.line_count(), 7);
  EXPECT_EQ(Lines()[0], first_line);
  EXPECT_THAT(Lines()[1], testing::StartsWith(" word1008 "));
  // The text is copied before the next call, which refills the buffer.
  std::string whole(reader.text());
  EXPECT_EQ(reader.ReadMessageText(ReaderState::kContinued), ReaderState::kComplete);
  whole += reader.text();

  const auto letters = [](std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
  };
  // Wrapping moves blanks and line ends, so only the other characters are compared; the first 6
  // characters are the "&M 30" record.
  EXPECT_EQ(letters(whole), letters(file.substr(6)));
}

TEST(MessageTextReader, AnInsertCutAtTheBufferEndLeavesTheRestOfTheBufferBlank) {
  // Insert 3 and the stream's number make a word longer than a line. The new line code after it brings the position
  // back to the start of line 7, over the tail of that word; the insert that is then cut at the buffer's end blanks
  // line 7 before the call returns.
  const std::string stream_insert = "&   " + std::string(76, 'I');
  RecordFiles files;
  // The long insert is the third of the ten preamble records, the one used for a stream given by
  // number.
  files.OpenInMemory(kUnit, "&\n\n" + stream_insert + "\n\n\n\n\n\n\n\n&M 40\n&NL&NL&NL&NLabcd&ST&NL&ST\n");
  MessageTextReader reader{files, kUnit};
  ASSERT_EQ(reader.ReadMessageText(ReaderState::kPreamble), ReaderState::kPreamble);
  const MessageInserts stream_5{{5, 0, 0, 0}, {.integers = {std::string(20, 'P'), "", "", ""}}};

  EXPECT_EQ(reader.ReadMessageText(ReaderState::kSearch, 40, stream_5), ReaderState::kContinued);
  EXPECT_EQ(reader.line_count(), 7);
  EXPECT_EQ(reader.line(6), " abcd" + std::string(75, 'I'));
  EXPECT_EQ(reader.line(7), std::string(80, ' '));
}

}  // namespace
}  // namespace plate
