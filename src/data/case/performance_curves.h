#pragma once

#include "base/array.h"
#include "base/numeric.h"

namespace plate {

/// Largest number of points of a user's performance curve.
inline constexpr Int kMaxPerformancePoints = 16;

/// Which of the plate's characteristics the user gives as curves.
enum class PerformanceMethod : Int { kNone = 0, kFrictionAndColburn = 1, kFrictionOnly = 2, kColburnOnly = 3 };

/// True when the method takes the friction factor from the user's curve.
constexpr bool HasFrictionCurve(PerformanceMethod method) {
  return method == PerformanceMethod::kFrictionAndColburn || method == PerformanceMethod::kFrictionOnly;
}

/// True when the method takes the Colburn factor from the user's curve.
constexpr bool HasColburnCurve(PerformanceMethod method) {
  return method == PerformanceMethod::kFrictionAndColburn || method == PerformanceMethod::kColburnOnly;
}

/// How often a case has looked up a value beyond the ends of a set's curves.
struct ExtrapolationCounts {
  Int total = 0;     ///< Sum of the other two.
  Int friction = 0;  ///< Look-ups outside the friction curve.
  Int colburn = 0;   ///< Look-ups outside the Colburn curve.
};

/// The user's curves of the plate: a set for each stream, or for a symmetric plate set 1 for both.
struct PerformanceCurves {
  /// ln Re by (set, point), ascending.
  Array<double, 2, kMaxPerformancePoints> LnReynolds = Filled(kNotGiven);
  /// ln f by (set, point).
  Array<double, 2, kMaxPerformancePoints> LnFriction = Filled(kNotGiven);
  /// ln (j Re) by (set, point), j being the Colburn factor.
  Array<double, 2, kMaxPerformancePoints> LnColburnRe = Filled(kNotGiven);
  /// Which curves each set holds.
  Array<PerformanceMethod, 2> PerfMethod{};
  /// Accepted points of each set.
  Array<Int, 2> PerfPointCount{};
  /// First point that the look-up uses: 1 once the set has been read, 0 for a set without curves.
  Array<Int, 2> PerfFirstPoint{};
  /// Last point that the look-up uses.
  Array<Int, 2> PerfLastPoint{};
  /// Look-ups beyond the curves of each set.
  Array<ExtrapolationCounts, 2> PerfExtrapolations{};
};

/// One point of a plate's performance curves.
struct PerformancePoint {
  double reynolds = kNotGiven;
  double friction = kNotGiven;  ///< Friction factor.
  double colburn = kNotGiven;   ///< Colburn j factor.
};

}  // namespace plate
