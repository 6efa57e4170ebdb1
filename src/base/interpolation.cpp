#include "base/interpolation.h"

#include <algorithm>
#include <cmath>

namespace plate {
namespace {

constexpr Int kHeldModeOffset = 10;
constexpr double kLeastSpacing = 1e-10;

/// The points in use. `second` and `last_but_one` refer to the range as it was before duplicate ends were dropped.
struct Points {
  Row<const double> x;
  Row<const double> y;
  Row<const double> slopes;  ///< Empty for a table without slopes.
  Int first;
  Int last;
  Int second;
  Int last_but_one;
  double relative_span;  ///< Negative for falling x.

  double Slope(Int i) const { return slopes.empty() ? 0.0 : slopes(i); }
  double Secant(Int i) const { return (y(i + 1) - y(i)) / (x(i + 1) - x(i)); }
};

enum class Side { kBelow, kInside, kBeyond };

/// The interval from point `start` to the next that serves a query.
struct Location {
  Int start;
  Side side;
};

/// By how much the slopes at the ends of an interval exceed its secant.
struct Deviations {
  double start = 0.0;
  double end = 0.0;
};

void DropDuplicateEnds(Points& p) {
  if (p.last > p.first && std::abs(p.x(p.first + 1) - p.x(p.first)) < kLeastSpacing) ++p.first;
  if (p.last > p.first && std::abs(p.x(p.last) - p.x(p.last - 1)) < kLeastSpacing) --p.last;
}

/// The outermost interval on one side that has a width, and so a secant to extrapolate along: repeated abscissas at an
/// end would give 0/0.
Location EndInterval(const Points& p, Side side) {
  const bool below = side == Side::kBelow;
  const Int innermost = below ? p.last - 1 : p.first;
  Int start = below ? p.first : p.last - 1;
  while (start != innermost && p.x(start) == p.x(start + 1)) start += below ? 1 : -1;
  return {start, side};
}

Location Locate(const Points& p, double query) {
  const auto before = [&p, query](Int i) { return p.relative_span > 0.0 ? query < p.x(i) : query > p.x(i); };
  if (before(p.first)) return EndInterval(p, Side::kBelow);
  for (Int k = p.second; k <= p.last; ++k) {
    if (before(k)) return {k - 1, Side::kInside};
  }
  return EndInterval(p, Side::kBeyond);
}

Deviations GivenDeviations(const Points& p, Int i, double secant, bool estimate_at_ends) {
  Deviations d{p.Slope(i) - secant, p.Slope(i + 1) - secant};
  if (estimate_at_ends && i == p.first) d.start = (secant - p.Slope(i + 1)) / 2.0;
  if (estimate_at_ends && i == p.last_but_one) d.end = (secant - p.Slope(i)) / 2.0;
  return d;
}

/// A secant beyond an end of the table, continuing the trend of the two before it without changing sign.
double MirroredSecant(double secant, double neighbour) {
  const double mirrored = 2.0 * secant - neighbour;
  return mirrored * secant < 0.0 ? 0.001 * secant : mirrored;
}

/// Keeps the cubic from bending against the data, whose secants are `left`, `s` and `right`.
Deviations KeepShape(Deviations d, double left, double s, double right) {
  if (0.0 <= left && left <= s && s <= right) return {d.start, std::min(d.end, -2.0 * d.start)};
  if (0.0 <= right && right <= s && s <= left) return {std::min(d.start, -2.0 * d.end), d.end};
  if (right <= s && s <= left && left <= 0.0) return {d.start, std::max(d.end, -2.0 * d.start)};
  if (left <= s && s <= right && right <= 0.0) return {std::max(d.start, -2.0 * d.end), d.end};
  if (s >= 0.0 && left >= s && right >= s) return {std::min(d.start, s), std::min(d.end, s)};
  if (s < 0.0 && left <= s && right <= s) return {std::max(d.start, s), std::max(d.end, s)};
  return d;
}

Deviations EstimatedDeviations(const Points& p, Int i, double secant) {
  const double tolerance = std::abs(p.relative_span) * kLeastSpacing;
  double left = secant;
  double right = secant;
  if (i > p.first && std::abs(p.x(i) - p.x(i - 1)) > tolerance) left = p.Secant(i - 1);
  if (i < p.last_but_one && std::abs(p.x(i + 2) - p.x(i + 1)) > tolerance) right = p.Secant(i + 1);
  if (i == p.first) left = MirroredSecant(secant, right);
  if (i == p.last_but_one) right = MirroredSecant(secant, left);

  const bool rising = left > 0.0 && right > 0.0 && secant > 0.0;
  const auto towards = [secant, rising](double neighbour) {
    if (!rising) return (neighbour - secant) / 2.0;
    return std::min((neighbour + secant) / 2.0, 3.0 * std::min(neighbour, secant)) - secant;
  };
  return KeepShape({towards(left), towards(right)}, left, secant, right);
}

Deviations EndDeviations(const Points& p, InterpolationMode curve, Int i, double secant) {
  const bool estimates_ends = curve == InterpolationMode::kCubic || curve == InterpolationMode::kGivenInnerSlopes;
  if (estimates_ends && p.first == p.last_but_one) return {};
  if (curve == InterpolationMode::kCubic) return EstimatedDeviations(p, i, secant);
  return GivenDeviations(p, i, secant, curve != InterpolationMode::kGivenSlopes);
}

Interpolated OnCubic(const Points& p, InterpolationMode curve, Location at, double query) {
  const Int i = at.start;
  const double secant = p.Secant(i);
  const Deviations d = EndDeviations(p, curve, i, secant);
  if (at.side != Side::kInside) {
    const Int end = at.side == Side::kBelow ? p.first : p.last;
    const double slope = secant + (at.side == Side::kBelow ? d.start : d.end);
    return {p.y(end) + (query - p.x(end)) * slope, slope, InterpolationStatus::kExtrapolated};
  }

  const double width = p.x(i + 1) - p.x(i);
  const double t = (query - p.x(i)) / width;
  const double value = p.y(i) + width * t * (secant + (1.0 - t) * (d.start - (d.start + d.end) * t));
  const double slope = secant + d.start * (1.0 - t) + d.end * t;
  const double lowest = std::min(p.y(i), p.y(i + 1));
  const double highest = std::max(p.y(i), p.y(i + 1));
  if (value > highest) return {highest, slope, InterpolationStatus::kClamped};
  if (value < lowest) return {lowest, slope, InterpolationStatus::kClamped};
  return {value, slope};
}

Interpolated OnLine(const Points& p, Location at, double query) {
  const double secant = p.Secant(at.start);
  return {p.y(at.start) + secant * (query - p.x(at.start)), secant,
          at.side == Side::kInside ? InterpolationStatus::kOk : InterpolationStatus::kExtrapolated};
}

}  // namespace

Interpolated InterpolateTable(Int first, Int last, Row<const double> x, Row<const double> y, Row<const double> slopes,
                              InterpolationMode mode, double query) {
  const bool held = Code(mode) >= kHeldModeOffset;
  const InterpolationMode curve = held ? InterpolationMode{Code(mode) - kHeldModeOffset} : mode;
  Points points{x, y, slopes, first, last, first + 1, last - 1, 0.0};
  const auto first_slope = [&] { return curve == InterpolationMode::kGivenSlopes ? points.Slope(points.first) : 0.0; };
  if (last < first) return {y(first), first_slope(), InterpolationStatus::kReversedRange};

  points.relative_span = (x(last) - x(first)) / (std::abs(x(last)) + std::abs(x(first)) + 1e-20);
  DropDuplicateEnds(points);
  if (points.first == points.last) return {y(points.first) + (query - x(points.first)) * first_slope(), first_slope()};
  if (std::abs(points.relative_span) < kLeastSpacing) {
    return {y(points.first), first_slope(), InterpolationStatus::kDegenerateRange};
  }

  const Location at = Locate(points, query);
  // A query that is not a number lies on no side of the table; holding an end value would pass it off as one.
  if (held && at.side != Side::kInside && !std::isnan(query)) {
    return {y(at.side == Side::kBelow ? points.first : points.last), first_slope()};
  }
  return curve <= InterpolationMode::kLinear ? OnLine(points, at, query) : OnCubic(points, curve, at, query);
}

Interpolated InterpolateTable(Int first, Int last, Row<const double> x, Row<const double> y, InterpolationMode mode,
                              double query) {
  return InterpolateTable(first, last, x, y, Row<const double>(), mode, query);
}

}  // namespace plate
