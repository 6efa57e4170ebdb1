/*
 * Counts a warning about an input line, then prints it on the units of the print control.
 * WriteInputWarning packs its arguments into a Fault, from which the helpers write the line
 * itself, where the code calls for it, and then the text. The counters and the tally of printed
 * lines belong to the caller's log and are changed in place.
 */
#include "input/deck/syntax/input_warning.h"

#include "base/fixed_text.h"
#include "input/deck/syntax/input_line.h"

namespace plate {
namespace {

using Warning = InputWarningCode;

// One warning on its way to the units. The line is held to 72 columns. The meaning of the position
// depends on the code: a column for I2, an item for I5, and unused in the other texts.
struct Fault {
  Warning code;
  Int line_number;
  Int position;
  FixedText<kLastTextColumn> line;
};

void WriteRule(RecordFiles& files, Int unit) { files.Write(unit, "/,1X,78('*')"); }

void WriteFaultyLine(RecordFiles& files, Int unit, const Fault& fault) {
  // Number 0 would not tell the reader which line was meant, so the line itself is shown.
  const bool unnumbered = fault.code == Warning::kLineNotRecognised && fault.line_number == 0;
  if (unnumbered || fault.code == Warning::kIncorrectCharacter || fault.code == Warning::kIncorrectItem) {
    files.Write(unit, "/,4X,A", fault.line);
  }
  if (fault.code == Warning::kIncorrectCharacter) {
    FixedText<kLastTextColumn> marker;
    // Both records are indented by 4X, so position 7 puts the star under the seventh character. A
    // record has 80 columns but the marker 72; a position outside it leaves the marker blank.
    if (fault.position >= 1 && fault.position <= marker.size()) marker(fault.position) = '*';
    files.Write(unit, "4X,A", marker);
  }
}

// The two codes for surplus blocks share the label I3 and differ in wording. There is no default,
// so a new code prints no text until it has a case here.
void WriteText(RecordFiles& files, Int unit, const Fault& fault) {
  switch (fault.code) {
    case Warning::kLineNotRecognised:
      return files.Write(unit, "/,' ** WARNING I1 **  LINE ',I3,'  NOT RECOGNISED - DATA IGNORED'", fault.line_number);
    case Warning::kIncorrectCharacter:
      return files.Write(unit,
                         "/,' ** WARNING I2 **  LINE ',I3,' ,  CHARACTER ',I2,'  IS INCORRECT :-',"
                         "/,18X,' SOME INPUT DATA MAY BE MIS-INTERPRETED'",
                         fault.line_number, fault.position);
    case Warning::kTooManyBlocks:
      return files.Write(unit,
                         "/,' ** WARNING I3 **  TOO MANY INPUT BLOCKS BEGINNING LINE ',I3,"
                         "/,18X,' SUBSEQUENT DATA IN THIS BLOCK ARE IGNORED'",
                         fault.line_number);
    case Warning::kTooManySubBlocks:
      return files.Write(unit,
                         "/,' ** WARNING I3 **  TOO MANY INPUT SUB-BLOCKS BEGINNING LINE ',I3,"
                         "/,18X,' SUBSEQUENT DATA IN THIS SUB-BLOCK ARE IGNORED'",
                         fault.line_number);
    case Warning::kUnexpectedControlLine:
      return files.Write(unit,
                         "/,' ** WARNING I4 **  UNEXPECTED CONTROL LINE  ',A10,/,18X,' RESULTS MAY BE UNPREDICTABLE'",
                         fault.line);
    case Warning::kIncorrectItem:
      return files.Write(unit, "/,' ** WARNING I5 **  LINE ',I3,' , ITEM ',I2,'   IS INCORRECT'", fault.line_number,
                         fault.position);
    case Warning::kEndOfFileInRun:
      return files.Write(unit, "/,' ** WARNING I6 **  END OF FILE - INTERPRETED AS A FINISH LINE'");
    case Warning::kEndOfFileBeforeRun:
      return;
  }
}

void WriteFault(RecordFiles& files, Int unit, const Fault& fault) {
  WriteFaultyLine(files, unit, fault);
  WriteText(files, unit, fault);
}

// What a warning adds to lines_used. A new code needs a case here as well, or it adds 0.
Int LinesCounted(const Fault& fault) {
  switch (fault.code) {
    case Warning::kLineNotRecognised:
      return fault.line_number == 0 ? 6 : 5;
    case Warning::kIncorrectItem:
    case Warning::kEndOfFileInRun:
      return 5;
    case Warning::kIncorrectCharacter:
      return 7;
    case Warning::kTooManyBlocks:
    case Warning::kTooManySubBlocks:
    case Warning::kUnexpectedControlLine:
      return 6;
    case Warning::kEndOfFileBeforeRun:
      break;
  }
  return 0;
}

}  // namespace

void WriteInputWarning(const InputWarningLog& log, InputWarningCode code, Int line_number, Int position,
                       std::string_view line) {
  // Done before the return below, so that check and import runs, which print nothing here, still
  // have the warning in their counts.
  log.counts.last_check = CheckResult::kWarning;
  ++log.counts.warnings;
  if (log.run.IsCheckOrImport()) return;

  const Fault fault{code, line_number, position, line};
  // Unit 0 means that there is no line printer, as after a START line that switched it off; the
  // tally of lines is then left alone too.
  if (const Int unit = log.print.line_printer_unit; unit > 0) {
    WriteRule(log.files, unit);
    WriteFault(log.files, unit, fault);
    WriteRule(log.files, unit);
    log.print.lines_used += LinesCounted(fault);
  }
  // The terminal gets a rule ahead of the fault and the message unit gets none; neither adds to
  // lines_used.
  WriteRule(log.files, log.print.terminal_unit);
  WriteFault(log.files, log.print.terminal_unit, fault);
  WriteFault(log.files, log.print.message_unit, fault);
}

}  // namespace plate
