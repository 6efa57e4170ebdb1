// Keeps docs/keys.md and docs/messages.md true.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/host_case.h"
#include "support/scratch_folder.h"

namespace plate::testing_support {
namespace {

using testing::UnorderedElementsAreArray;

/// The cells of a table row, by the headings of their columns.
using TableRow = std::map<std::string, std::string>;

// A leading separator yields an empty first piece, a trailing one adds nothing: "| a | b |" gives
// "", "a" and "b". Headings and cells are split alike, so they stay aligned.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::istringstream stream(text);
  std::vector<std::string> pieces;
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(host::Trimmed(piece));
  return pieces;
}

/// The rows of all tables in one chapter of a page.
std::vector<TableRow> RowsOfChapter(const std::string& page, const std::string& chapter) {
  // The path is relative, so the tests must run from the root of the source tree. A file that
  // cannot be opened gives no rows.
  std::ifstream file(page);
  std::vector<TableRow> rows;
  std::vector<std::string> headings;
  bool inside = false;
  for (std::string line; std::getline(file, line);) {
    // A chapter lasts until the next heading of the same level. Deeper headings start with "###"
    // and do not end it.
    if (line.starts_with("## ")) inside = host::Trimmed(line) == "## " + chapter;
    if (!inside || !line.starts_with('|')) {
      // Any line outside a table ends it, so that the next table starts with its own headings.
      headings.clear();
    } else if (headings.empty()) {
      headings = Split(line, '|');
    } else if (!line.starts_with("|-")) {
      const std::vector<std::string> cells = Split(line, '|');
      // Catches a row with a missing cell or a stray bar. The loop below then stays within the
      // shorter of the two.
      EXPECT_EQ(cells.size(), headings.size()) << line;
      TableRow& row = rows.emplace_back();
      for (std::size_t i = 0; i < std::min(cells.size(), headings.size()); ++i) row[headings[i]] = cells[i];
    }
  }
  return rows;
}

std::vector<std::string> KeysOf(const TableRow& row) {
  // A row may describe several keys at once: "`A`, `B`" gives A and B. A table without a Key
  // column makes at() throw.
  std::string cell = row.at("Key");
  std::erase(cell, '`');
  return Split(cell, ',');
}

/// Nothing for a default that the page gives in words.
std::optional<double> PlainDefaultOf(const TableRow& row) {
  // The test for an empty cell is needed because strtod would stop at once on its terminator and
  // so pass it off as a default of 0.
  if (!row.contains("Default") || row.at("Default").empty()) return std::nullopt;
  char* end = nullptr;
  const double number = std::strtod(row.at("Default").c_str(), &end);
  // Only a cell that is a number to its very end counts: "5 for water" stops at the blank and
  // gives nothing.
  return *end == '\0' ? std::optional(number) : std::nullopt;
}

/// What a check fills in for a key that is taken out of a case; nothing when the case does not use the key.
std::vector<double> DefaultsSentBack(const std::string& case_text, const std::string& key) {
  host::HostValues inputs = InputsOf(case_text);
  // Empties what the case gives for the key, so that a value found there after CheckData is the
  // engine's own.
  for (int element = inputs.Size(key); element >= 1; --element) inputs.Set(key, element, std::nullopt);
  CPlateEngine engine;
  EXPECT_TRUE(engine.TransferData(inputs.scalars(), inputs.arrays()));
  EXPECT_TRUE(engine.CheckData(inputs.scalars(), inputs.arrays()));
  std::vector<double> defaults;
  for (int element = 1; element <= inputs.Size(key); ++element) {
    // An element still empty becomes NaN, which equals no number, so a stated default that is not
    // filled in fails the comparison.
    defaults.push_back(inputs.Number(key, element).value_or(NAN));
  }
  return defaults;
}

/// A message number and its kind, such as "warning".
using Message = std::pair<int, std::string>;

std::string FirstWordInLowerCase(const std::string& text) {
  std::string word;
  // The letters are unsigned because isalpha and tolower are undefined for negative values, which
  // a plain char may hold.
  for (const unsigned char letter : text) {
    if (std::isalpha(letter) == 0) break;
    word += static_cast<char>(std::tolower(letter));
  }
  return word;
}

/// The comment on each constant begins with its kind.
std::vector<Message> MessagesOfTheEngine() {
  // Reads the source as text, because the kind of a message stands only in the comment on its
  // constant.
  std::ifstream header("src/data/message_numbers.h");
  std::vector<Message> messages;
  std::string comment;
  for (std::string line; std::getline(header, line);) {
    if (line.starts_with("/// ")) {
      comment += line.substr(4);
      continue;
    }
    if (line.starts_with("inline constexpr")) {
      messages.emplace_back(std::stoi(line.substr(line.find('=') + 1)), FirstWordInLowerCase(comment));
    }
    // Any line that is not a comment uses up the text gathered so far, so a kind cannot pass to a
    // later constant.
    comment.clear();
  }
  return messages;
}

TEST(DocumentationTest, EveryKeyIsDescribedOnce) {
  for (const auto& [chapter, keys] : {std::pair{"Inputs", host::InputKeys()}, {"Results", host::ResultKeys()}}) {
    std::multiset<std::string> described;
    for (const TableRow& row : RowsOfChapter("docs/keys.md", chapter)) {
      for (const std::string& key : KeysOf(row)) described.insert(key);
    }
    // Erasing from a multiset returns how many entries went: 0 for a key that is not described, 2
    // for one described twice. What is left afterwards are names on the page that the engine does
    // not know.
    for (const host::Key& key : keys) EXPECT_EQ(described.erase(key.name), 1U) << chapter << ": " << key.name;
    EXPECT_THAT(described, testing::IsEmpty()) << chapter << " that are no keys";
  }
}

TEST(DocumentationTest, TheStatedDefaultsAreThoseThatACheckSendsBack) {
  const ScratchFolder reports;
  // Between them, these two cases use every input that has a default.
  const std::string rating =
      ExampleText("water-check") + "IncludeNozzDPCalc = 1\nPlateMaterial = 3\nPlateSymmetry = 2\n";
  const std::string design = ExampleText("water-design") + "FoulingResistance = 0 0\n";
  int compared = 0;
  for (const TableRow& row : RowsOfChapter("docs/keys.md", "Inputs")) {
    const std::optional<double> stated = PlainDefaultOf(row);
    if (!stated) continue;
    for (const std::string& key : KeysOf(row)) {
      std::vector<double> defaults = DefaultsSentBack(rating, key);
      for (const double value : DefaultsSentBack(design, key)) defaults.push_back(value);
      // Empty means that neither case uses the key, so its stated default would go unchecked.
      EXPECT_FALSE(defaults.empty()) << key;
      EXPECT_THAT(defaults, testing::Each(*stated)) << key;
      ++compared;
    }
  }
  // Fails if no default could be read from the page, when the loop would otherwise pass without
  // comparing anything.
  EXPECT_GT(compared, 0);
}

TEST(DocumentationTest, EveryMessageIsExplainedWithItsKind) {
  constexpr int kLastInputMessage = 7;
  constexpr int kRecordOffset = 120;  // A message about an input has a second number, that of its record.
  std::vector<Message> expected = MessagesOfTheEngine();
  ASSERT_FALSE(expected.empty());
  // Reads the header again instead of looping over expected, whose iterators emplace_back may
  // invalidate. Message 7 is thus expected as 7 and as 127, message 8 only as 8.
  for (const auto& [number, kind] : MessagesOfTheEngine()) {
    if (number <= kLastInputMessage) expected.emplace_back(number + kRecordOffset, kind);
  }

  std::vector<Message> explained;
  for (const TableRow& row : RowsOfChapter("docs/messages.md", "The messages")) {
    for (const std::string& number : Split(row.at("Number"), ',')) {
      explained.emplace_back(std::stoi(number), FirstWordInLowerCase(row.at("Kind")));
    }
  }
  // Order does not matter but number does: a message explained twice fails just like one left out
  // or given the wrong kind.
  EXPECT_THAT(explained, UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace plate::testing_support
