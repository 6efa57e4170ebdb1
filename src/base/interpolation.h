// The one-dimensional interpolator behind every tabulated curve.
#pragma once

#include "base/array.h"
#include "base/numeric.h"

namespace plate {

/// The curve drawn through the points. The held modes give the end value outside the points; the others extrapolate.
enum class InterpolationMode : Int {
  kLinear = 0,
  kCubic = 1,             ///< Hermite, with slopes estimated so as to keep the shape of the data.
  kGivenSlopes = 2,       ///< Hermite with the caller's slopes.
  kGivenInnerSlopes = 3,  ///< The same, but the slopes at the first and last point are estimated.
  kLinearHeld = 10,
  kCubicHeld = 11,
  kGivenSlopesHeld = 12,
  kGivenInnerSlopesHeld = 13,
};

/// How an interpolated value came about.
enum class InterpolationStatus : Int {
  kExtrapolated = -1,  ///< Outside the points, which includes the last point itself.
  kOk = 0,
  kClamped = 1,          ///< The cubic left the range of the two bracketing values and was held to it.
  kDegenerateRange = 2,  ///< The abscissae do not differ.
  kReversedRange = 3,    ///< The last point lies before the first.
};

/// A point on an interpolated curve.
struct Interpolated {
  double value = 0.0;
  double slope = 0.0;  ///< dy/dx; inside a cubic piece the linear blend of the slopes at its ends.
  InterpolationStatus status = InterpolationStatus::kOk;
};

/// y at `query` on the points `first` to `last`, whose x rises or falls monotonically; `slopes` holds dy/dx at them.
Interpolated InterpolateTable(Int first, Int last, Row<const double> x, Row<const double> y, Row<const double> slopes,
                              InterpolationMode mode, double query);

/// The same for a table without slopes; the modes that read slopes take them as zero.
Interpolated InterpolateTable(Int first, Int last, Row<const double> x, Row<const double> y, InterpolationMode mode,
                              double query);

}  // namespace plate
