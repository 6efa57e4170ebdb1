// The phase change of a stream at a pressure and a temperature.
#pragma once

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"
#include "streamprops/stream_state_record.h"

namespace plate {

/// Fills the record's two-phase data, dT/dh and molecular weight. Not two-phase means over 0.01 K outside the range.
FlashStatus SelectComponentPhaseProperty(const PropertyPackageTables& tables, Int stream, double pressure,
                                         double temperature, StreamStateRecord& record);

}  // namespace plate
