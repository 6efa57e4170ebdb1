#include "input/deck/syntax/heading_lines.h"

namespace plate {
namespace {

/// Warns at the last character that differs from the word expected from a column on.
void CheckSpelling(const InputWarningLog& log, const InputLine& line, Int first_column, std::string_view word) {
  // Runs from the end of the word and stops at one mismatch, so a word gives at most one warning:
  // STORT for START is reported at column 3, or 4 after a leading blank.
  for (Int i = std::ssize(word) - 1; i >= 0; --i) {
    if (line.At(first_column + i) == word[i]) continue;
    WriteInputWarning(log, InputWarningCode::kIncorrectCharacter, line.number, first_column + i + line.shift(),
                      line.text);
    return;
  }
}

// A digit that asks for a missing terminal falls back to the line printer; without a printer, only
// 2 can still echo. A blank or unknown digit counts as 1.
EchoLevel EchoLevelOfDigit(char digit, const PrintControl& print) {
  const bool printer = print.line_printer_unit != 0;
  const bool terminal = print.terminal_unit != 0;
  if (digit == '3' && printer && terminal) return EchoLevel::kBoth;
  if (digit == '2' && terminal) return EchoLevel::kTerminal;
  return digit == '0' || !printer ? EchoLevel::kNone : EchoLevel::kLinePrinter;
}

EchoLevel EchoOnAllUnits(const PrintControl& print) {
  if (print.terminal_unit == 0) return print.line_printer_unit == 0 ? EchoLevel::kNone : EchoLevel::kLinePrinter;
  return print.line_printer_unit == 0 ? EchoLevel::kTerminal : EchoLevel::kBoth;
}

/// The fields of a START line are found by position, with a little slack between them.
ControlLine ParseStartFields(const InputLine& line, PrintControl& print, EchoControl& echo) {
  ControlLine start{.status = DeckRunStatus::kStarted};
  Int column = 7;
  const auto skip = [&](bool blanks, Int at_most) {
    for (Int skipped = 0; skipped < at_most && (line.At(column) == ' ') == blanks; ++skipped) ++column;
  };
  const auto skip_blanks = [&](Int at_most) { skip(true, at_most); };
  const auto skip_letters = [&](Int at_most) { skip(false, at_most); };

  skip_blanks(3);
  start.program_word = line.Field(column, 5);
  column += 6;
  skip_blanks(3);

  echo.format = InputFormat::kFree;
  if (line.At(column) == 'F') {
    if (line.At(column + 1) == 'I') echo.format = InputFormat::kFixed;
    // With FIXED in columns 13 to 17, this moves to 16 and the next step skips ED to reach 18.
    // FREE in 13 to 16 has one letter left and stops at 17.
    column += 3;
    skip_letters(2);
  }
  skip_blanks(3);

  // Must precede the echo digit, since EchoLevelOfDigit looks at which units are left. Any other
  // character switches nothing off, but its column is still used up.
  if (line.At(column) == 'L') print.terminal_unit = 0;
  if (line.At(column) == 'T') print.line_printer_unit = 0;
  ++column;
  echo.level = EchoLevelOfDigit(line.At(column), print);
  skip_letters(1);
  skip_blanks(2);
  start.mode_word = line.Field(column, 5);
  return start;
}

}  // namespace

ControlLine ParseControlLine(const InputWarningLog& log, const InputLine& line, EchoControl& echo) {
  switch (line.kind) {
    case LineKind::kStart:
      CheckSpelling(log, line, 1, "START");
      ++log.print.run_number;
      return ParseStartFields(line, log.print, echo);
    case LineKind::kExec:
      CheckSpelling(log, line, 1, "EXEC");
      return {.status = DeckRunStatus::kExecuted};
    case LineKind::kChange:
      CheckSpelling(log, line, 1, "CHAN");
      ++log.print.run_number;
      echo.level = EchoOnAllUnits(log.print);
      return {.status = DeckRunStatus::kChanged};
    case LineKind::kFinish:
      CheckSpelling(log, line, 1, "FINI");
      return {.status = DeckRunStatus::kFinished};
    default:
      // Any other kind of line ends the deck as FINISH does.
      WriteInputWarning(log, InputWarningCode::kIncorrectCharacter, 0, 1 + line.shift(), line.text);
      return {.status = DeckRunStatus::kFinished};
  }
}

std::optional<UnitSystemCode> UnitSystemOfLetter(char letter) {
  switch (letter) {
    case ' ':
    case 'S':
    case '1':
      return UnitSystemCode::kSi;
    case 'B':
    case '2':
      return UnitSystemCode::kBritish;
    case 'M':
    case '3':
      return UnitSystemCode::kMetric;
    case '4':
      return UnitSystemCode::kSiAbsolute;
    case '6':
      return UnitSystemCode::kMetricAbsolute;
    default:
      return std::nullopt;
  }
}

void ParseBlockHeaderLine(const InputWarningLog& log, const InputLine& line, InputBlock& block) {
  constexpr Int kWordColumn = 5;
  constexpr Int kUnitsColumn = 10;
  CheckSpelling(log, line, kWordColumn, block.word);
  // Counted before the surplus test: with a maximum of 1, the second header makes the count 2 and
  // is reported. Its units are still checked.
  ++block.count;
  if (block.surplus()) WriteInputWarning(log, InputWarningCode::kTooManyBlocks, line.number, 0, line.text);

  const std::optional<UnitSystemCode> units = UnitSystemOfLetter(line.At(kUnitsColumn));
  // A repeated header is held against the first header of its own block. Held against the last header of any block,
  // the second of two British PROC blocks with an SI GEOM block between them would be read as SI.
  if (block.count == 1) block.units = units.value_or(UnitSystemCode::kSi);
  // An empty optional equals no system, so an unknown letter is reported on a first header too,
  // although the block then goes on in SI.
  if (units != block.units) {
    WriteInputWarning(log, InputWarningCode::kIncorrectCharacter, line.number, kUnitsColumn + line.shift(), line.text);
  }
}

void ParseTitleLine002(const InputLine& line, InputTexts& texts) {
  if (line.Field(1, 3) != "002") return;
  const std::string_view rest = Columns(line.text, 5 + line.shift(), kLastTextColumn);
  const auto longest_word = static_cast<std::size_t>(texts.item_number.size());
  // The search starts at the second character, so a blank in column 5 does not end the word. "AB12
  // COOLER" has its blank at index 4 and gives AB12 and COOLER; if the first ten characters hold
  // no such blank, the title starts at the eleventh.
  const std::size_t blank = rest.find(' ', 1);
  texts.item_number = rest.substr(0, blank);
  texts.title = rest.substr(blank < longest_word ? blank + 1 : longest_word);
}

}  // namespace plate
