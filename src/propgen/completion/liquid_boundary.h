// The point of a T-h-x curve at which one of two liquid phases vanishes.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/data_set_store.h"
#include "data/properties/data_set_tables.h"
#include "streamprops/flash.h"

namespace plate {

/// Where a liquid vanishes.
struct VanishingPoint {
  ThxPoint point;
  Int index = 0;             ///< The curve point at or just below it.
  Int vanishing_liquid = 0;  ///< 1 for the first liquid, 2 for the second.
};

/// Extrapolates the fraction of the liquid that goes first to zero. Where that cannot be done, the boundary is the
/// first point without that liquid, or the last point when both liquids reach the end of the curve.
VanishingPoint AdjustThxNearPhaseBoundaries(const CurveRange& range, const ThxRows& curve,
                                            const LiquidFractionRows& fractions);

/// A position between two values, and how uncertain it is.
struct RelativePosition {
  double position = 0.0;
  double uncertainty = 0.0;
};

/// Places a value on the scale that runs from `at_zero` to `at_one`, allowing those an error of 1 percent.
RelativePosition ComputeRelativePosition(double value, double at_one, double at_zero);

/// Slopes against the enthalpy at the points of a stored curve, for use from below and from above an interval.
struct StoredCurveSlopes {
  CurveRow temperature_below{};  ///< K kg/J.
  CurveRow quality_below{};      ///< kg/J.
  CurveRow temperature_above{};  ///< K kg/J.
  CurveRow quality_above{};      ///< kg/J.
};

/// In each stored set of a stream, moves the last point that holds both liquids to where the slopes of the curve place
/// the boundary. `slopes` runs by data set. A set without two points on either side of the interval is left alone.
void CheckSecondLiquidData(DataSetStore& store, Int stream, Row<const StoredCurveSlopes> slopes);

}  // namespace plate
