#include "propgen/completion/liquid_boundary.h"

#include <algorithm>
#include <cmath>

namespace plate {
namespace {

constexpr double kLiquidPresent = 1e-5;  // Mass fraction.
constexpr double kQualityGuard = 1e-5;   // Keeps slopes finite over a step of no quality.

Int LastPointHolding(const CurveRow& fraction, Int count) {
  Int point = count;
  while (point > 0 && !(fraction(point) > kLiquidPresent)) --point;
  return point;
}

/// The slope of a row against the quality, over the interval that starts at a point.
double SlopeAgainstQuality(const CurveRow& row, const CurveRow& quality, Int point) {
  return (row(point + 1) - row(point)) / (quality(point + 1) - quality(point) + kQualityGuard);
}

/// The value of a row at `advance` in quality beyond point `last`. The curve kinks there, so the estimates from the
/// interval before and from the interval after are blended.
double ValueAtKink(const CurveRow& row, const CurveRow& quality, Int last, Int dew, double advance) {
  const double step = quality(last + 1) - quality(last);
  const double rest = step - advance;
  const double current = SlopeAgainstQuality(row, quality, last);
  const double previous = SlopeAgainstQuality(row, quality, last - 1);
  const double next = last < dew - 1 ? SlopeAgainstQuality(row, quality, last + 1) : current;

  const double forward = std::min(row(last) + previous * advance, row(last + 1) - 0.1 * rest * current);
  const double backward = std::max(row(last), row(last + 1) - next * rest);
  double weight = rest / (step + kQualityGuard);
  if (last == dew - 1) weight = std::max(weight, 0.6);
  return weight * forward + (1.0 - weight) * backward;
}

/// The interval of a stored curve that ends at the last point holding both liquids.
struct LastMixedInterval {
  Int start = 1;
  Int remaining_liquid = 0;  ///< The liquid that the points above hold; 0 when they hold none.
};

LastMixedInterval FindLastMixedInterval(const StoredDataSet& set) {
  LastMixedInterval interval;
  for (Int point = set.SetPointCount; point >= 2; --point) {
    const double second = set.SetSecondLiquidFraction(point);
    const bool has_first = 1.0 - second - set.SetThxRows.quality(point) > kLiquidPresent;
    const bool has_second = second > kLiquidPresent;
    if (has_first && has_second) {
      interval.start = point - 1;
      break;
    }
    if (has_first || has_second) interval.remaining_liquid = has_first ? 1 : 2;
  }
  return interval;
}

/// Slopes against the enthalpy.
struct EnthalpySlopes {
  double temperature;
  double quality;
  double second_liquid;
  double first_liquid;  ///< The first liquid is what the vapour and the second liquid leave: 1 - x - F2.

  double OfVanishingLiquid(Int remaining_liquid) const { return remaining_liquid == 1 ? second_liquid : first_liquid; }
};

EnthalpySlopes IntervalSlopes(const StoredDataSet& set, Int start) {
  const ThxRows& curve = set.SetThxRows;
  const double width = curve.enthalpy(start + 1) - curve.enthalpy(start);
  const auto change = [&](const CurveRow& row) { return row(start + 1) - row(start); };
  // Over an interval the first liquid falls by what the quality and the second liquid gain together, so its slope
  // is formed from the sum of the two changes, as the method has it.
  return {change(curve.temperature) / width, change(curve.quality) / width, change(set.SetSecondLiquidFraction) / width,
          -(change(curve.quality) + change(set.SetSecondLiquidFraction)) / width};
}

/// The mean of several estimates of a position, each weighted by its certainty.
double WeightedPosition(std::initializer_list<RelativePosition> estimates) {
  double sum = 0.0;
  double weights = 0.0;
  for (const RelativePosition& estimate : estimates) {
    sum += estimate.position / estimate.uncertainty;
    weights += 1.0 / estimate.uncertainty;
  }
  return std::clamp(sum / weights, 0.0, 1.0);
}

void PlaceStoredBoundary(StoredDataSet& set, const StoredCurveSlopes& stored) {
  const LastMixedInterval interval = FindLastMixedInterval(set);
  const Int j = interval.start;
  const Int remaining = interval.remaining_liquid;
  // Without a second liquid, a liquid that outlasts the other, or the points on both sides of the interval, there is
  // nothing to place, and the set stays as it is.
  if (!set.SetHasSecondLiquid || remaining == 0 || j < 2 || j > set.SetPointCount - 2) return;

  const EnthalpySlopes mean = IntervalSlopes(set, j);
  EnthalpySlopes left = IntervalSlopes(set, j - 1);
  if (j - 1 > std::max<Int>(1, set.SetBubblePoint)) {
    left = {2.0 * left.temperature - stored.temperature_below(j - 1), 2.0 * left.quality - stored.quality_below(j - 1),
            2.0 * left.second_liquid - stored.quality_below(j - 1), 0.0};
    // Extrapolated slopes have no changes behind them, so the first liquid's follows from theirs.
    left.first_liquid = -(left.quality + left.second_liquid);
  }
  EnthalpySlopes right = IntervalSlopes(set, j + 1);
  right.temperature = 2.0 * right.temperature - stored.temperature_above(j + 2);
  right.quality = 2.0 * right.quality - stored.quality_above(j + 2);

  const double position = WeightedPosition(
      {ComputeRelativePosition(mean.temperature, left.temperature, right.temperature),
       ComputeRelativePosition(mean.quality, left.quality, right.quality),
       ComputeRelativePosition(mean.OfVanishingLiquid(remaining), left.OfVanishingLiquid(remaining), 0.0)});
  if (std::isnan(position)) return;  // Estimates without certainty (0/0) place nothing; the point stays.

  ThxRows& curve = set.SetThxRows;
  const double width = curve.enthalpy(j + 1) - curve.enthalpy(j);
  const auto at_boundary = [&](const CurveRow& row, double left_slope, double right_slope) {
    return (std::min(row(j) + position * width * left_slope, row(j + 1)) +
            std::max(row(j + 1) - (1.0 - position) * width * right_slope, row(j))) /
           2.0;
  };
  curve.temperature(j + 1) = at_boundary(curve.temperature, left.temperature, right.temperature);
  curve.quality(j + 1) = at_boundary(curve.quality, left.quality, right.quality);
  curve.enthalpy(j + 1) = curve.enthalpy(j) + position * width;
  set.SetSecondLiquidFraction(j + 1) = remaining == 1 ? 0.0 : 1.0 - curve.quality(j + 1);
}

}  // namespace

VanishingPoint AdjustThxNearPhaseBoundaries(const CurveRange& range, const ThxRows& curve,
                                            const LiquidFractionRows& fractions) {
  const Int last_of_first = LastPointHolding(fractions.FirstLiquidFraction, range.count);
  const Int last_of_second = LastPointHolding(fractions.SecondLiquidFraction, range.count);
  const Int last = std::min(last_of_first, last_of_second);
  const Int liquid = last_of_first < last_of_second ? 1 : 2;
  // Both liquids last to the end of the curve, so no boundary lies on it; its last point stands in for one.
  if (last == range.count) return {PointOf(curve, std::max<Int>(last, 1)), last, liquid};

  const VanishingPoint next_point = {PointOf(curve, last + 1), last + 1, liquid};
  if (range.bubble == 0 || last <= range.bubble) return next_point;

  const CurveRow& fraction = liquid == 1 ? fractions.FirstLiquidFraction : fractions.SecondLiquidFraction;
  const double slope = SlopeAgainstQuality(fraction, curve.quality, last - 1);
  if (!(slope < 0.0)) return next_point;
  const double advance = fraction(last) / -slope;
  if (advance > curve.quality(last + 1) - curve.quality(last)) return next_point;

  return {{ValueAtKink(curve.temperature, curve.quality, last, range.dew, advance),
           ValueAtKink(curve.enthalpy, curve.quality, last, range.dew, advance), curve.quality(last) + advance},
          last,
          liquid};
}

RelativePosition ComputeRelativePosition(double value, double at_one, double at_zero) {
  if (std::abs(at_one - value) < 0.01 * value) return {1.0, 0.01};
  if (std::abs(at_zero - value) < 0.01 * value) return {0.0, 0.01};
  if (std::abs(at_one - at_zero) < 1e-20) return {0.5, 0.5};

  const auto between = [value](double one, double zero) { return (value - zero) / (one - zero); };
  const double position = between(at_one, at_zero);
  const double spread = std::abs(between(0.99 * at_one, 1.01 * at_zero) - between(1.01 * at_one, 0.99 * at_zero));
  return {position, position < 0.0 || position > 1.0 ? 10.0 * spread : spread};
}

void CheckSecondLiquidData(DataSetStore& store, Int stream, Row<const StoredCurveSlopes> slopes) {
  const StoredStream& stored = store.stream(stream);
  for (Int set = std::max<Int>(stored.StreamFirstSet, 1); set <= stored.StreamLastSet; ++set) {
    PlaceStoredBoundary(store.set(set), slopes(set));
  }
}

}  // namespace plate
