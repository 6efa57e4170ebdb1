// Turns a case read from a deck into the form in which the host keeps it.
#pragma once

#include "data/input/input_values.h"
#include "input/deck/deck_context.h"
#include "proppkg/store/host_set_conversion.h"

namespace plate {

/// Converts the input values and the property sets to internal SI and makes the hot stream stream 1. The case is then
/// ready both to be handed to the host and to be run as it stands.
void ConvertImportedInput(const DeckContext& deck);

/// An item of an input line converted to or from internal SI; unchanged when it is not given or has no unit.
double ConvertInputValue(ConversionDirection direction, Int line, Int item, UnitSystemCode system, double value);

/// Exchanges the process data of the two streams with their statuses, each stream keeping its number.
void SwapStreamInputData(InputValues& input);

}  // namespace plate
