// Lines 302 to 305 of the stream data sets.
#pragma once

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"
#include "legacyprops/old_input_context.h"

namespace plate {

/// Makes a data set the last pressure level of a stream.
void AssignSetToStream(PropertyPackageTables& tables, Int set, Int stream);

/// Checks line 302 of every set, ties the set to its stream and reads it from the user's bank if it asks for that.
/// A set that repeats the pressure of the one before, or names a stream that the caller lacks, stays without a stream.
void CheckOldStreamHeaders(const OldInputContext& old);

/// Checks lines 303 to 305 of the sets that have a stream. Returns the temperatures that the case and the sets span.
TemperatureRange CheckOldStreamConditions(const OldInputContext& old);

}  // namespace plate
