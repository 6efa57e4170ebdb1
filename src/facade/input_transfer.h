#pragma once

#include "data/input/input_texts.h"
#include "data/input/input_values.h"
#include "facade/value_transfer.h"
#include "velka/named_values.h"

namespace plate {

/// Gives freshly reset input what a deck would state and a host does not: SI units throughout, and the stream numbers.
void PresetHostInput(InputValues& input);

/// Moves every scalar input; towards the host, each with its status.
void TransferInputScalars(ScalarMap& map, InputValues& input, InputTexts& texts, Transfer transfer);

/// Moves every array input except the property curves; towards the host, each element with its status.
void TransferInputArrays(ArrayMap& map, InputValues& input, Transfer transfer);

}  // namespace plate
