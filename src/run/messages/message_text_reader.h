// The file of message texts. Its records have 80 columns.
//
// The first record that does not begin with a blank opens the preamble of ten records. Its first character is the
// escape character of the file ("&" below), and columns 5 to 80 of each are an insert text. Then come the messages:
//
//   &Mnnn       the header of message nnn, followed by its text records
//   &&          the end of a text
//   &In  &Rn    integer or real parameter n
//   &ST         insert 1 or 2 when integer 1 is -1 or -2, else insert 3 with that integer
//   &SI         insert 4, 5 or 6 when integer 2 is 1, 2 or 3, else insert 7
//   &IO         insert 8 or 9 when integer 3 is 1 or 2, else insert 7
//   &NL         a new line
//   &$          the end of a text, as is an escape character in column 79 or 80
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/array.h"
#include "base/fixed_text.h"
#include "base/numeric.h"
#include "base/record_files.h"
#include "run/messages/message_parameters.h"

namespace plate {

/// What the reader is asked to do, and what it has done.
enum class ReaderState : Int {
  kPreamble = -10,  ///< Read the preamble; on return, it has been read.
  kSearchOn = -9,   ///< Search from the next record.
  kNotFound = -1,   ///< The end of the file came first.
  kSearch = 0,      ///< Search from the record read last, which may be the header that ended a text.
  kContinued = 1,   ///< Go on with the current text; on return, the buffer is full and the text goes on.
  kComplete = 2,    ///< The text has ended.
};

/// The parameters that a text may quote.
struct MessageInserts {
  std::array<Int, 4> integers{};
  ParameterTexts texts;
};

/// Reads a file of message texts forwards, filling in parameters and wrapping the text into lines.
class MessageTextReader {
 public:
  static constexpr Int kWidth = 80;
  static constexpr Int kBufferSize = 7 * kWidth;

  /// With unit 0 there is no file: every request comes back as it was and the text stays empty.
  MessageTextReader(RecordFiles& files, Int unit) : files_(files), unit_(unit) {}

  /// Reads the preamble, or up to seven lines of the text of a message.
  ReaderState ReadMessageText(ReaderState request, Int number = 0, const MessageInserts& inserts = {});

  /// The whole buffer, blank-padded; empty without a file.
  std::string_view text() const { return unit_ == 0 ? std::string_view() : buffer_.view(); }
  /// The lines of the buffer that hold text.
  Int line_count() const { return line_count_; }
  /// One line of the buffer, counted from 1.
  std::string_view line(Int k) const { return Columns(buffer_, (k - 1) * kWidth + 1, k * kWidth); }

 private:
  using Outcome = std::optional<ReaderState>;  ///< Nothing while the copying goes on.

  bool ReadRecord();
  ReaderState ReadPreamble();
  bool FindHeader(Int number);
  bool AtHeader() const { return record_(1) == escape_ && record_(2) == 'M'; }
  bool AtTextRecord() const { return !AtHeader() && !(record_(1) == escape_ && record_(2) == escape_); }

  ReaderState CopyText(const MessageInserts& inserts);
  void StartNextLine();
  Outcome CopyCode(const MessageInserts& inserts);
  Outcome CopyCharacter();
  std::string Replacement(std::string_view code, const MessageInserts& inserts) const;
  void Blank(Int first, Int last);
  Int LineEnd() const { return line_count_ * kWidth; }

  RecordFiles& files_;
  const Int unit_;

  char escape_ = '\0';
  Array<std::string, 10> insert_texts_;
  FixedText<80> record_;
  Int column_ = 1;  ///< Next column of the record to copy.

  FixedText<kBufferSize> buffer_;
  Int position_ = 1;  ///< Next column of the buffer to fill.
  Int line_count_ = 0;
  bool line_ended_by_code_ = false;
};

}  // namespace plate
