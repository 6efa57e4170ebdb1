// The lines that structure a deck: control lines, block headers and the title.
#pragma once

#include <optional>
#include <string_view>

#include "base/fixed_text.h"
#include "base/numeric.h"
#include "data/input/echo_control.h"
#include "data/input/input_texts.h"
#include "data/run/run_control.h"
#include "data/unit_table.h"
#include "input/deck/syntax/input_line.h"
#include "input/deck/syntax/input_warning.h"

namespace plate {

/// What a control line says.
struct ControlLine {
  DeckRunStatus status = DeckRunStatus::kFinished;
  FixedText<5> program_word;  ///< Of a START line.
  FixedText<5> mode_word;     ///< Of a START line.
};

/// Takes a START, EXEC, CHANGE or FINISH line apart, with a warning when its keyword is misspelt. START and CHANGE
/// advance the run number and set the echo; START also sets the format and may switch an output unit off.
ControlLine ParseControlLine(const InputWarningLog& log, const InputLine& line, EchoControl& echo);

/// One kind of input block, and its header lines so far.
struct InputBlock {
  std::string_view word;                       ///< What columns 5 to 8 of a header should hold.
  Int maximum = 1;                             ///< Blocks of this kind that a run may have.
  Int count = 0;                               ///< Headers read.
  UnitSystemCode units = UnitSystemCode::kSi;  ///< From the first header; later ones must agree.

  /// Whether the lines being read belong to a block too many.
  bool surplus() const { return count > maximum; }
};

/// Counts a header line of the block and checks its word and its units letter.
void ParseBlockHeaderLine(const InputWarningLog& log, const InputLine& line, InputBlock& block);

/// The system named by the units letter of a block header or a property set; nothing for an unknown letter.
std::optional<UnitSystemCode> UnitSystemOfLetter(char letter);

/// Splits line 002 into the item number, a word of up to ten characters, and the title.
void ParseTitleLine002(const InputLine& line, InputTexts& texts);

}  // namespace plate
