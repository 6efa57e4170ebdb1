// Bringing imported property sets into the form in which the host keeps curves: SI, with all tables at the same points.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/input/host_property_sets.h"
#include "services/message_log.h"

namespace plate {

/// Which way input values are converted.
enum class ConversionDirection : Int { kFromInternal = 1, kToInternal = 2 };

/// Converts the units of every set, sorts its T-h-x points, resamples its liquid and vapour tables at them, and turns
/// heat loads into enthalpies and compressibility factors into densities. A set without a unit system of its own is
/// converted from internal SI to `default_system`.
void ConvertAndCheckHostSets(HostPropertySets& host, ConversionDirection direction, UnitSystemCode default_system,
                             const MessageLog& log);

/// For each T-h-x point, the table points from which its values come; 0 for none.
struct PointSources {
  Array<Int, kMaxTablePoints> nearest;
  Array<Int, kMaxTablePoints> second;
};

/// Replaces a column by its values at the first `count` T-h-x points; the other points become not given.
void FillMissingTablePoints(HostPropertySet& set, HostColumn column, const PointSources& sources, Int count);

/// The column's value at a T-h-x point from two table points, with the extrapolation damped.
double InterpolateMissingPoint(const HostPropertySet& set, Int point, HostColumn column, Int nearest, Int second);

}  // namespace plate
