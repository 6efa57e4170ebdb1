#include "propgen/components/table_tools.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/interpolation.h"

namespace plate {
namespace {

constexpr int kMaxSweeps = 20;
constexpr double kSlopeLimitRatio = 2.99;
constexpr double kLeastSpan = 1e-35;
constexpr double kLeastStepOverSpan = 1e-10;
constexpr double kSettledSlopeChange = 0.001;  // Of the mean secant.
constexpr double kEvenDeviationRatio = 0.9;    // Of the smallest deviation to the largest.
constexpr double kStepDamping = 5.0;           // Largest deviations that are added to each step's own.

/// Checks the abscissae, clearing the inner slopes on the way.
SlopeStatus CheckAbscissae(IndexRange points, Row<const double> x, Row<double> slopes) {
  const double span = x(points.last) - x(points.first);
  // An end that is not a number leaves no span to tell the direction by; the slopes next to it would be NaN and yet
  // pass for formed, so the table counts as not monotone.
  SlopeStatus status = std::abs(span) >= kLeastSpan ? SlopeStatus::kFormed : SlopeStatus::kNotMonotone;
  for (Int i = points.first; i < points.last; ++i) {
    if (i > points.first) slopes(i) = 0.0;
    const double step = x(i + 1) - x(i);
    if ((span > 0.0 && step < 0.0) || (span < 0.0 && step > 0.0)) status = SlopeStatus::kNotMonotone;
    if (std::abs(step) <= std::abs(span) * kLeastStepOverSpan) status = SlopeStatus::kRepeatedAbscissa;
  }
  return status;
}

/// Jacobi iteration on the continuity equations of a cubic spline through three or more points.
class SplineSlopes {
 public:
  SplineSlopes(IndexRange points, Row<const double> x, Row<const double> y, bool free_ends, bool limited,
               Row<double> slopes)
      : first_(points.first),
        last_(points.last),
        x_(x),
        y_(y),
        slopes_(slopes),
        free_ends_(free_ends),
        limited_(limited) {}

  SlopeStatus Solve() {
    double secant_sum = 0.0;
    for (Int i = first_; i < last_; ++i) secant_sum += std::abs(Secant(i));
    const double tolerance = kSettledSlopeChange * secant_sum / Real(last_ - first_);
    SetCentredSlopes();
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
      if (SweepSettles(tolerance)) return SlopeStatus::kFormed;
    }
    SetCentredSlopes();
    return SlopeStatus::kNotSettled;
  }

 private:
  double Secant(Int i) const { return (y_(i + 1) - y_(i)) / (x_(i + 1) - x_(i)); }

  void Set(Int i, double slope) {
    const double least_secant = std::min(Secant(std::max(i - 1, first_)), Secant(std::min(i, last_ - 1)));
    slopes_(i) = limited_ ? std::min(slope, kSlopeLimitRatio * least_secant) : slope;
  }

  void SetEndSlopes() {
    if (!free_ends_) return;
    Set(first_, 1.5 * Secant(first_) - 0.5 * slopes_(first_ + 1));
    Set(last_, 1.5 * Secant(last_ - 1) - 0.5 * slopes_(last_ - 1));
  }

  void SetCentredSlopes() {
    for (Int i = first_ + 1; i < last_; ++i) Set(i, (Secant(i - 1) + Secant(i)) / 2.0);
    SetEndSlopes();
  }

  bool SweepSettles(double tolerance) {
    bool settled = true;
    double left_slope = slopes_(first_);
    for (Int i = first_ + 1; i < last_; ++i) {
      const double left = x_(i) - x_(i - 1);
      const double right = x_(i + 1) - x_(i);
      const double old_slope = slopes_(i);
      Set(i, (3.0 * (Secant(i) * left + Secant(i - 1) * right) - slopes_(i + 1) * left - left_slope * right) /
                 (2.0 * (left + right)));
      if (std::abs(slopes_(i) - old_slope) > tolerance) settled = false;
      left_slope = old_slope;
    }
    SetEndSlopes();
    return settled;
  }

  Int first_;
  Int last_;
  Row<const double> x_;
  Row<const double> y_;
  Row<double> slopes_;
  bool free_ends_;
  bool limited_;
};

/// A tabulated curve with its spline slopes.
class SmoothCurve {
 public:
  SmoothCurve(IndexRange points, Row<const double> x, Row<const double> y)
      : points_(points), x_(x), y_(y), slopes_(static_cast<std::size_t>(x.size())) {
    has_slopes_ = ComputeMonotoneSlopes(points, x, y, SlopeOption::kFreeEndsLimited, slopes_) <= SlopeStatus::kFormed;
  }

  bool has_slopes() const { return has_slopes_; }

  double At(InterpolationMode mode, double x) const {
    return InterpolateTable(points_.first, points_.last, x_, y_, slopes_, mode, x).value;
  }

 private:
  IndexRange points_;
  Row<const double> x_;
  Row<const double> y_;
  std::vector<double> slopes_;
  bool has_slopes_ = false;
};

/// Places the inner points at steps in proportion to `widths`, and finds how far each chord strays from the curve.
void PlacePoints(const SmoothCurve& curve, Row<const double> widths, Row<double> x, Row<double> y,
                 Row<double> deviations) {
  const Int count = x.size();
  double total = 0.0;
  for (const double width : widths) total += width;
  // Steps of no width, along a curve whose ends coincide, stay where they are rather than become 0/0.
  const double scale = total == 0.0 ? 0.0 : (x(count) - x(1)) / total;
  const InterpolationMode mode = curve.has_slopes() ? InterpolationMode::kGivenSlopes : InterpolationMode::kCubic;
  for (Int j = 2; j <= count; ++j) {
    if (j < count) {
      x(j) = x(j - 1) + widths(j - 1) * scale;
      y(j) = curve.At(mode, x(j));
    }
    const double middle = curve.At(InterpolationMode::kGivenSlopes, (x(j - 1) + x(j)) / 2.0);
    deviations(j - 1) = std::abs(middle - (y(j - 1) + y(j)) / 2.0);
  }
}

}  // namespace

SlopeStatus ComputeMonotoneSlopes(IndexRange points, Row<const double> x, Row<const double> y, SlopeOption option,
                                  Row<double> slopes) {
  const Int count = points.last - points.first + 1;
  // An empty table comes as points 1 to 0; clearing its end slopes first would write before its first point.
  if (count < 1) return SlopeStatus::kNoPoints;
  const bool free_ends = option == SlopeOption::kFreeEnds || option == SlopeOption::kFreeEndsLimited;
  if (free_ends) slopes(points.first) = slopes(points.last) = 0.0;
  if (count == 1 || (count == 2 && !free_ends)) return SlopeStatus::kFormed;
  if (const SlopeStatus status = CheckAbscissae(points, x, slopes); status != SlopeStatus::kFormed) return status;
  if (count == 2) {
    slopes(points.first) = slopes(points.last) =
        (y(points.last) - y(points.first)) / (x(points.last) - x(points.first));
    return SlopeStatus::kFormed;
  }
  return SplineSlopes(points, x, y, free_ends, option >= SlopeOption::kFreeEndsLimited, slopes).Solve();
}

Resampling ResampleCurveEqualSteps(IndexRange points, Row<const double> x, Row<const double> y, double tolerance,
                                   Row<double> x_out, Row<double> y_out) {
  const Int count = x_out.size();
  // Without two points to place, or a curve to place them on, there is no step to divide.
  if (count < 2 || points.last < points.first) return {.status = ResampleStatus::kNotConverged};
  const SmoothCurve curve(points, x, y);
  x_out(1) = x(points.first);
  y_out(1) = y(points.first);
  x_out(count) = x(points.last);
  y_out(count) = y(points.last);

  std::vector<double> width_store(static_cast<std::size_t>(count - 1), 1.0);
  std::vector<double> deviation_store(width_store.size());
  const Row<double> widths = width_store;
  const Row<double> deviations = deviation_store;
  double largest = 0.0;
  for (int pass = 0; pass < kMaxSweeps; ++pass) {
    PlacePoints(curve, widths, x_out, y_out, deviations);
    largest = *std::max_element(deviations.begin(), deviations.end());
    const double smallest = *std::min_element(deviations.begin(), deviations.end());
    // Chords that lie on the curve are done whatever the tolerance: the next widths would be 0/0.
    if (largest < tolerance || smallest > kEvenDeviationRatio * largest || largest == 0.0) {
      return {largest, curve.has_slopes() ? ResampleStatus::kDone : ResampleStatus::kEstimatedSlopes};
    }
    for (Int j = 1; j < count; ++j) {
      widths(j) = (x_out(j + 1) - x_out(j)) / (kStepDamping * largest + deviations(j));
    }
  }
  return {largest, ResampleStatus::kNotConverged};
}

}  // namespace plate
