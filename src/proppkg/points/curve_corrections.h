// Corrections to the checked rows of a two-phase data set.
#pragma once

#include "base/numeric.h"
#include "data/properties/data_set_store.h"
#include "services/message_log.h"

namespace plate {

/// A T-h-x curve, with the stream and the pressure, Pa, by which messages name it.
struct CurveOfLevel {
  ThxRows& curve;
  Int count = 0;
  Int stream = 0;
  double pressure = 0.0;
};

enum class PhaseBoundaryPoint { kBubble, kDew };

/// Extrapolates an inner point along the interval on its two-phase side until it has the boundary's quality, when the
/// interval on its other side is much flatter. True, after a note, when it was moved.
bool MoveOntoPhaseBoundary(const CurveOfLevel& level, Int point, PhaseBoundaryPoint boundary, const MessageLog& log);

/// A point that lies barely inside the two-phase range, behind a much flatter stretch of the quality, shows where the
/// phase change really begins or ends: it is moved there and becomes the bubble or the dew point.
void CheckThxSlopeNearDewPoint(StoredDataSet& set, Int stream, const MessageLog& log);

/// Makes the temperatures of the curve and of the property tables rise strictly, keeping together those that agree.
void CheckTableTemperaturesAgree(StoredDataSet& set);

}  // namespace plate
