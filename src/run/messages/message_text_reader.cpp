/*
 * Finds a numbered message in a file of records and copies its text into a buffer of seven lines,
 * replacing codes by inserts and wrapping at words. The preamble has to be read first, because it
 * sets the escape character and the insert texts that later requests use. record_ and column_
 * outlive a call, so a search or a text goes on from the record in hand, while the buffer, its
 * position and its line count start afresh. CopyText drives the copying and stops as soon as
 * CopyCode or CopyCharacter returns a state.
 */
#include "run/messages/message_text_reader.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace plate {
namespace {

// A code fills three columns, so in a record of 80 the last one can begin at 78.
constexpr Int kLastCodeColumn = 78;
constexpr Int kCodeLength = 3;

// The insert texts of the preamble.
constexpr Int kNumberedStreamInsert = 3;
constexpr Int kFirstSideInsert = 4;
constexpr Int kUnknownInsert = 7;
constexpr Int kFirstEndInsert = 8;

// The whole trimmed field must be a number: " 12" and "012" match 12, but "1A2" and a blank field
// match nothing.
bool ReadsAs(std::string_view field, Int number) {
  field = Trim(field);
  Int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc() && end == field.data() + field.size() && value == number;
}

}  // namespace

ReaderState MessageTextReader::ReadMessageText(ReaderState request, Int number, const MessageInserts& inserts) {
  if (unit_ == 0) return request;
  buffer_ = {};
  position_ = 1;
  line_count_ = 0;
  line_ended_by_code_ = false;
  if (request == ReaderState::kPreamble) return ReadPreamble();
  if (request == ReaderState::kContinued) return CopyText(inserts);

  // Moving on one record first keeps a repeated search from finding the header in hand again.
  if (request == ReaderState::kSearchOn && !ReadRecord()) return ReaderState::kNotFound;
  if (!FindHeader(number)) return ReaderState::kNotFound;
  // Copied now, because the next ReadRecord overwrites record_.
  const FixedText<3> header_number = Columns(record_, 3, 5);
  if (ReadRecord() && AtTextRecord()) return CopyText(inserts);
  buffer_.Put(1, FormatRecord("' MESSAGE ',A3,' HAS NO MESSAGE TEXT'", header_number));
  line_count_ = 1;
  return ReaderState::kComplete;
}

bool MessageTextReader::ReadRecord() {
  const std::optional<std::string> line = files_.ReadLine(unit_);
  // At the end of the file the record turns blank, so nothing of the last one is taken for a
  // header or text.
  record_ = line ? std::string_view(*line) : std::string_view();
  column_ = 1;
  return line.has_value();
}

ReaderState MessageTextReader::ReadPreamble() {
  do {
    if (!ReadRecord()) return ReaderState::kNotFound;
  } while (record_(1) == ' ');
  escape_ = record_(1);
  for (Int k = 1; k <= insert_texts_.size(); ++k) {
    // The first insert is in the record that gave the escape character, so reading starts with the
    // second.
    if (k > 1 && !ReadRecord()) return ReaderState::kNotFound;
    const std::string_view insert = TrimRight(Columns(record_, 5, 80));
    insert_texts_(k) = insert.empty() ? " " : insert;
  }
  return ReaderState::kPreamble;
}

// Tests the record in hand before it reads on, and does not go back: a message that lies before
// that record is not found.
bool MessageTextReader::FindHeader(Int number) {
  while (!AtHeader() || !ReadsAs(Columns(record_, 3, 5), number)) {
    if (!ReadRecord()) return false;
  }
  return true;
}

ReaderState MessageTextReader::CopyText(const MessageInserts& inserts) {
  line_count_ = 1;
  do {
    while (column_ <= record_.size()) {
      if (position_ <= kBufferSize && position_ > LineEnd()) StartNextLine();
      if (position_ > kBufferSize) return ReaderState::kContinued;
      const bool at_code = record_(column_) == escape_ && column_ <= kLastCodeColumn;
      if (const Outcome outcome = at_code ? CopyCode(inserts) : CopyCharacter()) return *outcome;
    }
  } while (ReadRecord() && AtTextRecord());
  return ReaderState::kComplete;
}

/// Opens a line and brings down the word that did not fit the last one, with the blank before it.
void MessageTextReader::StartNextLine() {
  const Int full_line_end = LineEnd();
  const std::size_t last_blank = line(line_count_).rfind(' ');
  ++line_count_;
  // A blank that comes next, just after the last column, shows that the word ended with the line.
  const bool word_fitted = record_(column_) == ' ' && position_ == full_line_end + 1;
  if (std::exchange(line_ended_by_code_, false) || word_fitted || last_blank == std::string_view::npos) return;

  const Int blank = full_line_end - kWidth + 1 + static_cast<Int>(last_blank);
  const std::string word(Columns(buffer_, blank, position_ - 1));
  buffer_.Put(full_line_end + 1, word);
  Blank(blank, full_line_end);
  position_ = std::min(full_line_end + std::ssize(word), kBufferSize) + 1;
}

MessageTextReader::Outcome MessageTextReader::CopyCode(const MessageInserts& inserts) {
  const std::string_view code = Columns(record_, column_ + 1, column_ + 2);
  if (code.starts_with('$')) {
    Blank(position_, LineEnd());
    return ReaderState::kComplete;
  }
  if (code == "NL") {
    Blank(position_, LineEnd());
    line_ended_by_code_ = true;
    // One column past the line makes CopyText open the next one.
    position_ = LineEnd() + 1;
  } else {
    const std::string replacement = Replacement(code, inserts);
    // At position 550 a text of 20 characters would end in column 569, beyond 560, so it waits for
    // an empty buffer.
    if (position_ + std::ssize(replacement) - 1 > kBufferSize) {
      // The next call begins with this code again. A new line that followed a long insert may have left text of it
      // here, beyond the position.
      Blank(position_, kBufferSize);
      return ReaderState::kContinued;
    }
    buffer_.Put(position_, replacement);
    position_ += std::ssize(replacement);
  }
  column_ += kCodeLength;
  return std::nullopt;
}

/// Every line begins with a blank, and a run of blanks shrinks to one.
MessageTextReader::Outcome MessageTextReader::CopyCharacter() {
  const char character = record_(column_);
  if (character == escape_) {
    // The escape character that ends a text is not shown, even where a long insert has run the text past the end of
    // its line and nothing is left there to blank.
    Blank(position_, LineEnd());
    return ReaderState::kComplete;
  }
  const bool line_start = position_ == LineEnd() - kWidth + 1;
  if (line_start && character != ' ') buffer_(position_++) = ' ';
  buffer_(position_) = character;
  // A repeated blank is stored without moving on, so the next character overwrites it. This
  // shrinks the blank tail of a record to one blank between words. Testing line_start first avoids
  // looking at column 0.
  if (line_start || character != ' ' || buffer_(position_ - 1) != ' ') ++position_;
  ++column_;
  return std::nullopt;
}

/// Nothing for a code that is not known.
std::string MessageTextReader::Replacement(std::string_view code, const MessageInserts& inserts) const {
  const auto choice = [&](Int value, Int choices, Int first_insert) {
    return insert_texts_(value >= 1 && value <= choices ? first_insert + value - 1 : kUnknownInsert);
  };
  if (code == "ST") {
    const Int stream = inserts.integers[0];
    if (stream == -1 || stream == -2) return insert_texts_(-stream);
    return insert_texts_(kNumberedStreamInsert) + ' ' + inserts.texts.integers[0];
  }
  if (code == "SI") return choice(inserts.integers[1], 3, kFirstSideInsert);
  if (code == "IO") return choice(inserts.integers[2], 2, kFirstEndInsert);
  // Parameters are numbered from 1 to 4, so "R3" takes reals[2] and "I5" gives nothing.
  if (code[1] < '1' || code[1] > '4') return {};
  const auto k = static_cast<std::size_t>(code[1] - '1');
  if (code[0] == 'I') return inserts.texts.integers[k];
  return code[0] == 'R' ? inserts.texts.reals[k] : std::string();
}

void MessageTextReader::Blank(Int first, Int last) {
  for (Int column = first; column <= last; ++column) buffer_(column) = ' ';
}

}  // namespace plate
