// From the columns in which a data set is given to its ordered points.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "proppkg/package_context.h"

namespace plate {

/// A data set and its place in its stream.
struct StreamLevel {
  Int stream = 0;
  Int level = 0;  ///< 1 for the stream's first set.
  Int set = 0;
};

/// Settles the phase of a set, orders its points, drops the unusable and the redundant ones, and finds its phase groups
/// and its bubble and dew point. It may complete and realign the input rows. A set that fails, or in which nothing
/// usable remains, is left without points.
void MergeDataSetTemperaturePoints(const PackageContext& package, const StreamLevel& place);

/// Whether a point is the last liquid one before the quality rises or the first vapour one after it has risen.
bool IsQualityStepAtPhaseBoundary(Int point, Row<const double> quality, double tolerance);

}  // namespace plate
