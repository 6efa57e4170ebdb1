// The lines of a CHANGE run, which alter single items of the run before it.
#pragma once

#include "base/numeric.h"
#include "data/input/input_values.h"
#include "input/deck/syntax/input_line.h"
#include "input/deck/syntax/input_warning.h"

namespace plate {

/// True for a line that is to be read as in an ordinary run. Any other line is dealt with here: line 201 chooses the
/// `stream` of the changes, and the rest are lists "item, value, line, item, value, ...".
bool CheckChangeRunLine(const InputWarningLog& log, const InputLine& line, InputValues& input, Int& stream);

}  // namespace plate
