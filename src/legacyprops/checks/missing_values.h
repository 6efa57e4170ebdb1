// Filling the values that the input left out of a list of points.
#pragma once

#include "base/array.h"
#include "base/numeric.h"

namespace plate {

/// Gives each flagged point without a value the mean of the last flagged value and the next point's, or the one of
/// them that is given; the first value found is also copied to all earlier points. Returns the flagged points filled.
Int FillMissingPointValues(Row<const bool> flags, Row<double> values);

/// Gives each flagged point without a value that of the straight line through the two nearest given points, which lie
/// on either side of it where they can. A single given value is copied. Returns the number of points filled.
Int FillMissingValuesByInterpolation(Row<const bool> flags, Row<const double> positions, Row<double> values);

/// y at x on the line through two points; y1 when they have the same abscissa.
double InterpolateLinearTwoPoints(double x1, double y1, double x2, double y2, double x);

}  // namespace plate
