// How the old property input path starts the package tables and takes the input records into them, unconverted.
#pragma once

#include "base/numeric.h"
#include "data/input/property_input_store.h"
#include "data/properties/property_package_tables.h"

namespace plate {

inline constexpr Int kNoSet = 0;      ///< Asks for no data set of a kind.
inline constexpr Int kEverySet = -1;  ///< Asks for every data set of a kind.

/// Loads one stream data set and one component data set, every one of a kind, or none. Unless a single set is named,
/// kEverySet first resets the component slots and, for the streams, the streams' tables too.
void SetUpComponentConstants(PropertyInputStore& input, PropertyPackageTables& tables, Int stream_set,
                             Int component_set);

/// The phases for which an input record holds data.
struct GivenPhases {
  bool liquid = false;
  bool vapour = false;
  bool second_liquid = false;
};

/// The phases of which the first stream data set, read as one line per property, gives a density.
GivenPhases CheckAnyStreamDataGiven(const PropertyInputStore& input);

}  // namespace plate
