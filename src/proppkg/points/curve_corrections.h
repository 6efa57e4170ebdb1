// Corrections to the checked rows of a two-phase data set.
#pragma once

#include "base/numeric.h"
#include "data/data_set_store.h"
#include "services/message_log.h"

namespace plate {

/// A point that lies barely inside the two-phase range, behind a much flatter stretch of the quality, shows where the
/// phase change really begins or ends: it is moved there and becomes the bubble or the dew point.
void CheckThxSlopeNearDewPoint(StoredDataSet& set, Int stream, const MessageLog& log);

/// Makes the temperatures of the curve and of the property tables rise strictly, keeping together those that agree.
void CheckTableTemperaturesAgree(StoredDataSet& set);

}  // namespace plate
