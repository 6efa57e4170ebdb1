// Latent heat and slopes along a data set's curve, and the bubble or dew point that the curve stops short of.
#pragma once

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"
#include "services/message_log.h"

namespace plate {

/// Fills the set's slope rows and end specific heats; a set without a two-phase interval becomes single-phase.
/// The stream's previous pressure level must be complete.
void ComputeLatentHeatAndSlopes(PropertyPackageTables& tables, Int set, MessageLog log);

}  // namespace plate
