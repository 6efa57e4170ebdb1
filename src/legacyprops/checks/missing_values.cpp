#include "legacyprops/checks/missing_values.h"

#include <algorithm>

namespace plate {
namespace {

/// The nearest point with a value on one side of `from`, in steps of 1 or -1; 0 when there is none.
Int NearestGiven(Row<const double> values, Int from, Int step) {
  for (Int point = from + step; point >= 1 && point <= values.size(); point += step) {
    if (IsValueGiven(values(point))) return point;
  }
  return 0;
}

}  // namespace

Int FillMissingPointValues(Row<const bool> flags, Row<double> values) {
  if (values.empty()) return 0;
  Int filled = 0;
  double previous = values(1);
  for (Int point = 1; point <= values.size(); ++point) {
    if (!flags(point)) continue;
    double& value = values(point);
    const double next = values(std::min(point + 1, values.size()));
    if (!IsValueGiven(value)) {
      if (IsValueGiven(previous)) {
        value = IsValueGiven(next) ? 0.5 * (previous + next) : previous;
      } else if (IsValueGiven(next)) {
        for (double& earlier : values.First(point)) {
          if (!IsValueGiven(earlier)) earlier = next;
        }
      } else {
        continue;
      }
      ++filled;
    }
    // A mean of two tiny values can land among the not-given values; such a point does not become the last given one.
    if (IsValueGiven(value)) previous = value;
  }
  return filled;
}

Int FillMissingValuesByInterpolation(Row<const bool> flags, Row<const double> positions, Row<double> values) {
  Int filled = 0;
  for (Int point = 1; point <= values.size(); ++point) {
    if (!flags(point) || IsValueGiven(values(point))) continue;
    Int first = NearestGiven(values, point, -1);
    Int second = NearestGiven(values, point, 1);
    if (first == 0 && second == 0) continue;
    if (first == 0) {
      first = NearestGiven(values, second, 1);
    } else if (second == 0) {
      second = NearestGiven(values, first, -1);
    }
    values(point) = first == 0 || second == 0
                        ? values(std::max(first, second))
                        : InterpolateLinearTwoPoints(positions(first), values(first), positions(second), values(second),
                                                     positions(point));
    ++filled;
  }
  return filled;
}

double InterpolateLinearTwoPoints(double x1, double y1, double x2, double y2, double x) {
  return x1 == x2 ? y1 : y1 + ((y2 - y1) / (x2 - x1)) * (x - x1);
}

}  // namespace plate
