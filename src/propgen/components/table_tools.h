// Sorting, differentiating and resampling tabulated curves.
#pragma once

#include <cstddef>

#include "base/array.h"
#include "base/numeric.h"
#include "base/sort.h"
#include "data/properties/property_rows.h"

namespace plate {

/// By point of a table, the place to which a sort has moved it.
using PointPositions = Array<Int, kMaxCurvePoints>;

/// Sorts the first `count` points of a table by its row number `key` in `rows`, the list of all its rows, keeping the
/// order of equal keys: `SortTableRowsByKey(curve, kThxRowOrder, 1, count)`.
template <typename Table, typename Member, std::size_t RowCount>
PointPositions SortTableRowsByKey(Table& table, const Member (&rows)[RowCount], Int key, Int count) {
  const Member key_row = Row<const Member>(rows)(key);
  PointPositions positions;
  if (SortWithPositions(table.*key_row, count, positions)) {
    for (const Member row : rows) {
      if (row != key_row) MoveToPositions(table.*row, Row(positions).First(count));
    }
  }
  return positions;
}

/// Whether the end slopes are computed or kept as given, and whether slopes are limited from above.
enum class SlopeOption : Int { kFreeEnds = 0, kGivenEnds = 1, kFreeEndsLimited = 10, kGivenEndsLimited = 11 };

/// Outcome of ComputeMonotoneSlopes.
enum class SlopeStatus : Int {
  kNotSettled = -1,  ///< The slopes are the centred estimates.
  kFormed = 0,
  kNotMonotone = 1,
  kRepeatedAbscissa = 2,
  kNoPoints = 3,
};

/// Cubic-spline slopes dy/dx at `points`. The limit, just under three times the smaller neighbouring secant, keeps a
/// Hermite curve through rising data rising.
SlopeStatus ComputeMonotoneSlopes(IndexRange points, Row<const double> x, Row<const double> y, SlopeOption option,
                                  Row<double> slopes);

/// Outcome of ResampleCurveEqualSteps.
enum class ResampleStatus : Int {
  kEstimatedSlopes = -1,  ///< The curve has no spline slopes, so the points lie on a shape-preserving cubic.
  kDone = 0,
  kNotConverged = 1,
};

/// How well the chords of a resampled curve follow it.
struct Resampling {
  double largest_deviation = 0.0;
  ResampleStatus status = ResampleStatus::kDone;
};

/// Fills `x_out` and `y_out`, of at least two points, along the curve so that every chord deviates from it by less than
/// `tolerance`, or all about equally.
Resampling ResampleCurveEqualSteps(IndexRange points, Row<const double> x, Row<const double> y, double tolerance,
                                   Row<double> x_out, Row<double> y_out);

}  // namespace plate
