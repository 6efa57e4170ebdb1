#include "propgen/equilibrium/stored/stored_levels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plate {
namespace {

constexpr double ThxPoint::*kStateMembers[] = {&ThxPoint::temperature, &ThxPoint::enthalpy, &ThxPoint::quality};
constexpr double kLeastFadeLength = 10.0;
constexpr double kLeastEnthalpyFadeLength = 10000.0;
constexpr double kLowestBubbleTemperature = 0.1;

/// weight_a a + weight_b b.
ThxPoint Combine(double weight_a, const ThxPoint& a, double weight_b, const ThxPoint& b) {
  ThxPoint sum;
  for (const auto member : kStateMembers) sum.*member = weight_a * a.*member + weight_b * b.*member;
  return sum;
}

ThxPoint Difference(const ThxPoint& a, const ThxPoint& b) { return Combine(1.0, a, -1.0, b); }

LevelPair LevelsAround(const DataSetStore& store, IndexRange sets, double pressure) {
  const double first = store.set(sets.first).SetPressure;
  const double last = store.set(sets.last).SetPressure;
  if (first == last) return {sets.last - 1, sets.last};
  const auto before = [rising = first < last](double a, double b) { return rising ? a < b : a > b; };
  // At or beyond the first level the first two serve, whatever order the further levels take.
  if (!before(first, pressure)) return {sets.first, sets.first + 1};
  if (!before(pressure, last)) return {sets.last, sets.last};
  Int lower = sets.first;
  while (lower + 1 < sets.last && !before(pressure, store.set(lower + 1).SetPressure)) ++lower;
  return {lower, lower + 1};
}

using Shape = Array<ThxPoint, kMaxLevelShapePoints>;

/// The characteristic points of the two-phase region as they move with ln P.
class MovingRegion {
 public:
  MovingRegion(const StoredDataSet& lower, const StoredDataSet& upper, bool interpolates, const StoredLookUp& look_up)
      : lower_(lower),
        upper_(upper),
        interpolates_(interpolates),
        look_up_(look_up),
        count_(std::min(lower.LevelShapePointCount, kMaxLevelShapePoints)),
        slopes_(lower.LevelShapeSlopes) {
    // Two levels at one pressure give no secant (and no weight, 0/0): the lower level serves with its own slopes.
    if (!HasTwoPressures()) return;
    const double ln_ratio = std::log(upper.SetPressure / lower.SetPressure);
    for (Int k = 1; k <= count_; ++k) {
      const ThxPoint rise = Difference(upper.LevelShapePoints(k), lower.LevelShapePoints(k));
      slopes_(k) = {rise.temperature / ln_ratio, rise.enthalpy / ln_ratio, rise.quality / ln_ratio};
    }
  }

  Int count() const { return count_; }

  /// The region of one level at the pressure of the look-up.
  Shape Shifted(const StoredDataSet& level) const {
    const double shift = interpolates_ ? std::log(std::abs(look_up_.pressure) / level.SetPressure) : 0.0;
    Shape shape;
    for (Int k = 1; k <= count_; ++k) shape(k) = Combine(1.0, level.LevelShapePoints(k), shift, slopes_(k));
    if (IsPhaseBoundary(look_up_.given)) return shape;
    MergeCrossedEnds(shape(1), shape(count_));
    if (!HasTwoPressures()) KeepInnerPlaces(level.LevelShapePoints, shape);
    return shape;
  }

  /// What leads from the shifted region back onto the level; it fades out away from the region.
  ThxPoint OffsetAt(const StoredDataSet& level, const Shape& shifted) const {
    const auto given = MemberFor(look_up_.given);
    const double value = look_up_.state.*given;
    const auto back = [&](Int k) { return Difference(level.LevelShapePoints(k), shifted(k)); };
    Int below = count_;
    while (below > 0 && !(shifted(below).*given < value)) --below;
    if (below == 0 || below == count_) {
      const Int end = std::max<Int>(below, 1);
      const double distance = std::abs(level.LevelShapePoints(end).*given - value);
      return Combine(1.0 - std::min(1.0, distance / FadeLength(end)), back(end), 0.0, back(end));
    }
    const double share = (value - shifted(below).*given) / (shifted(below + 1).*given - shifted(below).*given);
    return Combine(1.0 - share, back(below), share, back(below + 1));
  }

 private:
  bool HasTwoPressures() const { return lower_.SetPressure != upper_.SetPressure; }

  void MergeCrossedEnds(ThxPoint& bubble, ThxPoint& dew) const {
    const auto given = MemberFor(look_up_.given);
    if (!(dew.*given < bubble.*given)) return;
    bubble.temperature = dew.temperature = (bubble.temperature + dew.temperature) / 2.0;
    bubble.enthalpy = dew.enthalpy = (bubble.enthalpy + dew.enthalpy) / 2.0;
  }

  /// A single level has no slopes for its inner points, so they keep their places between the ends. Where the ends
  /// coincide, as the temperatures of a pure fluid do, the inner points stay with the bubble point instead of 0/0.
  void KeepInnerPlaces(const Shape& own, Shape& shifted) const {
    for (Int k = 2; k < count_; ++k) {
      for (const auto member : {&ThxPoint::temperature, &ThxPoint::enthalpy}) {
        const double span = own(count_).*member - own(1).*member;
        const double from = shifted(1).*member;
        shifted(k).*member =
            span == 0.0 ? from : from + (shifted(count_).*member - from) * (own(k).*member - own(1).*member) / span;
      }
      shifted(k).quality = own(k).quality;
    }
  }

  /// A quality has no fade length of its own; the least one for temperatures serves, where one left by whatever was
  /// looked up before would make the answer depend on the order of the look-ups.
  double FadeLength(Int end) const {
    if (look_up_.given == StoredQuantity::kQuality) return kLeastFadeLength;
    const auto given = MemberFor(look_up_.given);
    const double least = look_up_.given == StoredQuantity::kEnthalpy ? kLeastEnthalpyFadeLength : kLeastFadeLength;
    return std::max(least, std::abs(upper_.LevelShapePoints(end).*given - lower_.LevelShapePoints(end).*given));
  }

  const StoredDataSet& lower_;
  const StoredDataSet& upper_;
  bool interpolates_;
  const StoredLookUp& look_up_;
  Int count_;
  Shape slopes_;
};

IndexRange RegionOfState(const StoredDataSet& set, const StoredLookUp& look_up, const LevelInterpolation& at) {
  const auto given = MemberFor(look_up.given);
  const double value = look_up.state.*given;
  if (set.SetPhaseState == PhaseState::kLiquid || !(value >= at.bubble.*given)) {
    return PointsWithinRows(1, set.SetBubblePoint);
  }
  if (set.SetPhaseState == PhaseState::kVapour || value > at.dew.*given) {
    return PointsWithinRows(set.SetDewPoint, set.SetPointCount);
  }
  return PointsWithinRows(set.SetBubblePoint, set.SetDewPoint);
}

/// The bubble and dew points of both levels lie on one line in ln P, so the first level alone gives them. Each level
/// is then matched at its own bubble or dew point: left with its whole rows, the second level would give the values
/// of its first, liquid, point.
void MatchPhaseBoundary(const MovingRegion& region, StoredQuantity given, LevelInterpolation& at) {
  const Shape shifted = region.Shifted(*at.match(1).set);
  at.bubble = shifted(1);
  at.dew = shifted(region.count());
  const bool is_bubble = given == StoredQuantity::kBubblePoint;
  const Int end = is_bubble ? 1 : region.count();
  for (Int c = 1; c <= at.level_count; ++c) {
    LevelMatch& level = at.match(c);
    const Int point = is_bubble ? level.set->SetBubblePoint : level.set->SetDewPoint;
    level.offset = Difference(level.set->LevelShapePoints(end), shifted(end));
    level.range = PointsWithinRows(point, point);
  }
}

void MatchGivenValue(const MovingRegion& region, const StoredLookUp& look_up, LevelInterpolation& at) {
  for (Int c = 1; c <= at.level_count; ++c) {
    LevelMatch& level = at.match(c);
    const Shape shifted = region.Shifted(*level.set);
    const double weight = c == 1 ? 1.0 : level.weight;
    at.bubble = Combine(1.0 - weight, at.bubble, weight, shifted(1));
    at.dew = Combine(1.0 - weight, at.dew, weight, shifted(region.count()));
    level.offset = region.OffsetAt(*level.set, shifted);
    if (at.bubble.temperature >= kLowestBubbleTemperature) level.range = RegionOfState(*level.set, look_up, at);
  }
}

}  // namespace

double ThxPoint::*MemberFor(StoredQuantity quantity) {
  return Row<double ThxPoint::*const>(kStateMembers)(Code(quantity));
}

const CurveRow& RowFor(const StoredDataSet& set, StoredQuantity quantity) {
  return set.SetThxRows.*Row<CurveRow ThxRows::*const>(kThxRowOrder)(Code(quantity));
}

IndexRange PointsWithinRows(Int first, Int last) {
  first = std::clamp<Int>(first, 1, kMaxCurvePoints);
  return {first, std::clamp(last, first, kMaxCurvePoints)};
}

std::optional<StoreLevelBracket> FindStoreLevelBracket(const PropertyPackageTables& tables, const DataSetStore& store,
                                                       Int stream, double pressure) {
  const Int owner = StreamWithCurves(tables, stream);
  if (!store.stream.HasIndex(owner)) return std::nullopt;
  const StoredStream& stored = store.stream(owner);
  const IndexRange sets{stored.StreamFirstSet, stored.StreamLastSet};
  if (sets.first < 1 || sets.last < sets.first) return std::nullopt;

  const bool interpolates =
      pressure > kNoPressure ? stored.StreamPressureDependence == LevelUse::kInterpolated : pressure <= -kNoPressure;
  if (!interpolates || sets.first == sets.last) return StoreLevelBracket{owner, {sets.first, sets.first}, interpolates};
  const LevelPair pair = LevelsAround(store, sets, std::abs(pressure));
  const auto has_bubble_point = [&store](Int set) { return store.set(set).SetBubblePoint != 0; };
  return StoreLevelBracket{owner, KeepAlike(pair, has_bubble_point(pair.lower), has_bubble_point(pair.upper)), true};
}

LevelInterpolation InterpolateBetweenPressureLevels(const DataSetStore& store, const StoreLevelBracket& bracket,
                                                    const StoredLookUp& look_up) {
  const StoredDataSet& lower = store.set(bracket.levels.lower);
  const StoredDataSet& upper = store.set(bracket.levels.upper);
  // Every use of the pressure once the levels are found takes its magnitude, as if the look-up had replaced it; the
  // look-up itself is the caller's and is left alone. The weight takes it too: a negative pressure only asks for
  // interpolation, and with its sign the weight would not match the pressures of the levels.
  const double weight = LevelWeight(std::abs(look_up.pressure), lower.SetPressure, upper.SetPressure);
  LevelInterpolation at;
  at.level_count = bracket.levels.single() ? 1 : 2;
  at.match(1) = {.set = &lower, .weight = 1.0 - weight, .range = PointsWithinRows(1, lower.SetPointCount)};
  at.match(2) = {.set = &upper, .weight = weight, .range = PointsWithinRows(1, upper.SetPointCount)};
  if (lower.LevelShapePointCount < 1) return at;

  const MovingRegion region(lower, upper, bracket.interpolates, look_up);
  if (IsPhaseBoundary(look_up.given)) {
    MatchPhaseBoundary(region, look_up.given, at);
  } else {
    MatchGivenValue(region, look_up, at);
  }
  return at;
}

Interpolated InterpolateInLevel(const StoredLookUp& look_up, const LevelMatch& level, IndexRange range,
                                const CurveRow& row) {
  if (IsPhaseBoundary(look_up.given) || range.first == range.last) return {.value = row(range.first)};
  const auto given = MemberFor(look_up.given);
  return InterpolateTable(range.first, range.last, RowFor(*level.set, look_up.given), row, look_up.mode,
                          look_up.state.*given + level.offset.*given);
}

}  // namespace plate
