// The ends of the two-phase range on a curve that does not reach them.
#pragma once

#include <algorithm>

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"
#include "services/message_log.h"

namespace plate {

/// The slopes of a curve against its enthalpy.
struct CurveSlopes {
  double dT_dh = 0.0;  ///< K kg/J.
  double dx_dh = 0.0;  ///< kg/J.
};

/// The least share of its interval's slope that the slope at a bubble or dew point keeps.
inline constexpr double kLeastShareAtSaturation = 0.001;

/// The slope as far beyond `middle` as `other` is before it, but at least the given share of `middle`.
inline double MirrorSlope(double middle, double other, double least_share) {
  return std::max(2.0 * middle - other, least_share * middle);
}

/// Extrapolates a curve that starts with some vapour to its bubble point, given the slopes of its first interval.
void InsertBubblePoint(PropertyPackageTables& tables, Int set, const CurveSlopes& first_interval);

/// Extrapolates a curve that ends with some liquid to its dew point, given the slopes of its last interval.
void AppendDewPoint(PropertyPackageTables& tables, Int set, const CurveSlopes& last_interval, MessageLog log);

/// Turns a set that lacks a two-phase range into one of vapour, if it starts as such, or else of liquid.
void MakeSinglePhase(DataSetTables& set);

}  // namespace plate
