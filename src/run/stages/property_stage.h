#pragma once

#include "data/case/stream_data.h"
#include "data/engine.h"
#include "data/message_table.h"
#include "data/properties/property_rows.h"

namespace plate {

/// The conditions for which the properties of a case are generated.
struct PropertyConditions {
  StreamPair PropertyPressures;   ///< Of each stream, Pa.
  TemperatureRange temperatures;  ///< Of both streams, K.
};

/// The mean pressure that each stream is allowed, and the range between the two inlet temperatures.
PropertyConditions ChoosePropertyConditions(const StreamData& streams);

/// Has the property package check the property input and make the streams' tables, and adds what it counts.
void GenerateProperties(Engine& engine, ErrorWarningCounts& counts);

}  // namespace plate
