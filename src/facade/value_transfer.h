#pragma once

// Moves single values and ranges between the host's maps and the engine. A key that the map does not know is skipped.
// Towards the engine, a value without a source is emptied instead of read, and an empty one leaves the engine's as it
// is. Towards the host, a real that is exactly the not-given marker is not sent.

#include "base/array.h"
#include "base/fixed_text.h"
#include "base/numeric.h"
#include "data/input/input_values.h"
#include "velka/named_values.h"

namespace plate {

enum class Transfer {
  kToEngine,
  kToHostUnforced,  ///< Keeps the user's own values, and changes no source.
  kToHostForced,    ///< Replaces every value, and marks it as calculated.
};

void TransferScalarReal(ScalarMap& map, const char* key, double& value, Transfer transfer);

/// The integer travels as a real; towards the engine its fraction is dropped.
void TransferScalarInteger(ScalarMap& map, const char* key, Int& value, Transfer transfer);

/// Towards the engine a shorter text is closed by a NUL. Towards the host the field goes up to its first NUL, over the
/// user's own text too, and the source is not changed.
void TransferScalarText(ScalarMap& map, const char* key, FixedText<25>& field, Transfer transfer);

/// Moves the values to or from consecutive host elements, beginning at element `first`.
void TransferArrayReal(ArrayMap& map, const char* key, Int first, Row<double> values, Transfer transfer);

/// As TransferArrayReal. Towards the host 0 and -32767 mean "no value" and are not sent.
void TransferArrayInteger(ArrayMap& map, const char* key, Int first, Row<Int> values, Transfer transfer);

void TransferArrayElementReal(ArrayMap& map, const char* key, Int index, double& value, Transfer transfer);

/// Tells the host what the checks found in a value. Does nothing towards the engine.
void SendScalarStatus(ScalarMap& map, const char* key, InputItemStatus status, Transfer transfer);

/// The same for the host elements from 1 on.
void SendArrayStatus(ArrayMap& map, const char* key, Row<const InputItemStatus> statuses, Transfer transfer);

/// Widens a host array to so many streams. Does nothing towards the engine.
void EnsureLinkStreams(ArrayMap& map, const char* key, Int streams, Transfer transfer);

/// Whether any of the host elements `first` to `last` holds a value that the engine would take.
bool AnyElementGiven(ArrayMap& map, const char* key, Int first, Int last);

}  // namespace plate
