// Reads the runs of a keyword deck; docs/deck-format.md describes the format.
#pragma once

#include "data/case/case_control.h"
#include "data/run/run_control.h"
#include "input/deck/deck_context.h"

namespace plate {

/// Reads the next run into the input block and the property input store, unchecked and in the deck's units. Faults in
/// the deck are counted as warnings. `status` is kNoRun at the first call and tells how the run ended; a START line
/// with a known mode word sets `mode`.
void ReadInputCase(const DeckContext& deck, DeckRunStatus& status, CalculationMode& mode);

}  // namespace plate
