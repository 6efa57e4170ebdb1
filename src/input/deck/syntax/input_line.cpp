#include "input/deck/syntax/input_line.h"

#include <algorithm>
#include <array>

namespace plate {
namespace {

constexpr Int kFirstValueColumn = 5;
constexpr Int kAnswerLength = 4;
constexpr std::string_view kYesWords[] = {"Y", "YES", "JA", "OK", "OUI", "SI"};
constexpr std::string_view kNoWords[] = {"N", "NO", "NON", "NEIN", "NE"};

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

LineKind KindOf(char lead) {
  switch (lead) {
    case 'S':
      return LineKind::kStart;
    case 'E':
      return LineKind::kExec;
    case 'C':
      return LineKind::kChange;
    case 'F':
      return LineKind::kFinish;
    case ' ':
      return LineKind::kBlank;
    case '*':
      return LineKind::kComment;
    default:
      return LineKind::kNumbered;
  }
}

void ReadLineNumber(InputLine& line) {
  for (Int column = 1; column <= 3; ++column) {
    if (!IsDigit(line.At(column))) {
      line.kind = LineKind::kUnrecognised;
      line.number = 0;
      line.error_column = column + line.shift();
      return;
    }
    line.number = 10 * line.number + (line.At(column) - '0');
  }
}

/// A field that is no number may still be a yes or a no.
ParsedNumber ReadAnswer(std::string_view text, LineFormat format, const ParsedNumber& unreadable) {
  const Int first = unreadable.error_column;
  std::string_view word = Columns(text, first, std::min(first + kAnswerLength - 1, format.width));
  word = word.substr(0, word.find_first_of(" ,/"));
  const Int next = unreadable.next + std::ssize(word);
  if (std::ranges::count(kYesWords, word) > 0) return {.value = 1.0, .next = next};
  if (std::ranges::count(kNoWords, word) > 0) return {.value = 0.0, .next = next};
  return unreadable;
}

void ReadValues(InputLine& line, LineFormat format, Int value_count) {
  Int column = kFirstValueColumn + line.shift();
  for (Int i = 1; i <= value_count && column <= format.width && line.error_column == 0; ++i) {
    ParsedNumber field = ParseNumber(format, line.text, column);
    if (field.error_column > 0) field = ReadAnswer(line.text, format, field);
    line.values(i) = field.value;
    line.error_column = field.error_column;
    column = format.fixed_fields ? column + kFixedFieldWidth : field.next + 1;
  }
}

}  // namespace

InputLine SplitInputLine(std::string_view text, LineFormat format, Int value_count) {
  InputLine line{.text = text};
  line.kind = KindOf(line.At(1));
  if (line.kind == LineKind::kNumbered) ReadLineNumber(line);
  if (line.kind == LineKind::kNumbered) ReadValues(line, format, value_count);
  return line;
}

// The whole record is taken, also past the line's width: the title and the text lines read up to column 72, beyond
// the width of fixed fields, and the characters that a previous record left there would turn up in them.
std::optional<InputLine> ReadInputLine(const UnitRecords& units, Int unit, LineFormat format, Int value_count) {
  std::array<char, kRecordWidth> record{};
  if (!DispatchReadUnitString(units, unit, record)) return std::nullopt;
  return SplitInputLine({record.data(), record.size()}, format, value_count);
}

}  // namespace plate
