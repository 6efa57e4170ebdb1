/*
 * Carries completed property tables back into the stored data sets and derives from them what
 * later calculations need. Missing bubble and dew points are added to the stored curves first;
 * phase weights, molar splits and condensable flags are then worked out point by point, and
 * streams with several pressure levels get matching shape points with slopes over pressure. The
 * later steps read the stored bubble and dew positions, so the points have to be written back
 * before them. Positions count from 1, and 0 stands for a point that is absent.
 */
#include "proppkg/write_back.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "proppkg/store/fractions.h"
#include "streamprops/saturation.h"
#include "streamprops/stream_state.h"

namespace plate {
namespace {

// Mass share above which a phase counts as present at a point.
constexpr double kLeastPhaseShare = 1e-8;
constexpr double kNotableConcentration = 0.1;  // In a liquid, as a share of that in the vapour.
constexpr double kNotableAmount = 0.2;         // Likewise.
constexpr double kLongEndInterval = 0.2;       // Of the quality, or of the two-phase temperature range.

/// Opens a gap at one position in rows of `count` points.
struct Insertion {
  // The count is that of the points before the insertion, so it has to be taken before the set's
  // own count goes up.
  Int position;
  Int count;

  void BumpIndexFromPosition(Int& index) const {
    // Indices at or behind the gap follow their points. With a position of 1 or more, an index of
    // 0 stays 0 and so still means absent.
    if (index >= position) ++index;
  }

  template <typename T>
  void ShiftRowFromPosition(Array<T, kMaxCurvePoints>& row) const {
    // Runs from the last point down, so that no value is overwritten before it has been moved:
    // with 3 points and position 1, 3 goes to 4, 2 to 3 and 1 to 2. The row needs room for one
    // more point. The old value also stays at the position until the caller replaces it.
    for (Int point = count; point >= position; --point) row(point + 1) = row(point);
  }
};

// A stream without sets has a first set of 0, which is raised to 1 because sets are numbered from
// 1.
Row<StoredDataSet> SetsOf(DataSetStore& store, const StoredStream& stream) {
  return Row(store.set).Slice(std::max<Int>(stream.StreamFirstSet, 1), stream.StreamLastSet);
}

void CopyCurvePoint(const ThxRows& from, Int point, ThxRows& to) {
  for (const auto row : kThxRowOrder) (to.*row)(point) = (from.*row)(point);
}

// The bubble point goes in at the front and the dew point at the end. The bubble point has to come
// first, since it moves the other points up and the dew point takes its position from the grown
// count. With 5 stored points and neither boundary, the bubble point becomes 1, the old points 2
// to 6 and the dew point 7. Values are copied only where the completed table has its boundary at
// the same position.
void AddPhaseBoundaries(DataSetStore& store, Int stream, Int number, const DataSetTables& completed) {
  StoredDataSet& set = store.set(number);
  if (!set.SetBoundaryFlags.bubble) {
    InsertDataSetPoint(store, 1, stream, number);
    set.SetBubblePoint = 1;
    if (completed.TwoPhaseRange.bubble == 1) CopyCurvePoint(completed.ThxTable, 1, set.SetThxRows);
  }
  if (!set.SetBoundaryFlags.dew) {
    set.SetDewPoint = ++set.SetPointCount;
    if (completed.TwoPhaseRange.dew == set.SetDewPoint)
      CopyCurvePoint(completed.ThxTable, set.SetDewPoint, set.SetThxRows);
  }
}

// With one pressure level there is no neighbour to take a secant to, so the slopes come from the
// completed saturation data. The quality slope is zero, because the two ends remain the bubble and
// the dew point at whatever pressure.
void DescribeOnlyLevel(const DataSetTables& completed, StoredDataSet& set) {
  const CurveRange& range = completed.TwoPhaseRange;
  if (set.SetPhaseState != PhaseState::kTwoPhase || range.bubble <= 0 || range.dew <= 0) return;
  const SaturationSlopes& slopes = completed.SaturationPressureSlopes;
  set.LevelShapePoints(1) = PointOf(completed.ThxTable, range.bubble);
  set.LevelShapePoints(2) = PointOf(completed.ThxTable, range.dew);
  set.LevelShapeSlopes(1) = {slopes.temperature.bubble, slopes.enthalpy.bubble, 0.0};
  set.LevelShapeSlopes(2) = {slopes.temperature.dew, slopes.enthalpy.dew, 0.0};
  set.LevelShapePointCount = 2;
}

// The fractions are not normalised here, so they have to add up to 1: halves of 18 and 32 give 25.
// The callable lets the same sum serve the whole stream and a single phase at one point.
template <typename FractionOf>
double MeanMolecularWeight(const StoredStream& stream, FractionOf fraction_of) {
  double weight = 0.0;
  for (Int component = 1; component <= stream.CompositionComponentCount; ++component) {
    weight += fraction_of(component) * stream.ComponentMolecularWeight(component);
  }
  return weight;
}

// The first liquid is what the vapour and the second liquid leave: a quality of 0.3 and a second
// liquid of 0.1 give 0.6. The order of the split, liquid, vapour, second liquid, has to match the
// codes of the phase groups, which index it.
void CompletePhaseSplit(const StoredStream& stream, Int point, StoredDataSet& set) {
  const double quality = set.SetThxRows.quality(point);
  const double second = GivenOr(set.SetSecondLiquidFraction(point), 0.0);
  const Array<double, 3> mass_split = {1.0 - quality - second, quality, second};
  Array<double, 3> weights;
  for (const PhaseGroup group : kPhaseGroups) {
    // At the bubble point the vapour has no share yet, and at the dew point the liquid has none
    // left, but each still has a composition and so a molecular weight.
    const bool present = mass_split(Code(group)) > kLeastPhaseShare ||
                         (group == PhaseGroup::kVapour && point == set.SetBubblePoint) ||
                         (group == PhaseGroup::kLiquid && point == set.SetDewPoint);
    double& weight = set.SetPhaseMolWeights(group)(point);
    // A weight that is already given is kept.
    if (present && !IsValueGiven(weight)) {
      weight =
          MeanMolecularWeight(stream, [&](Int component) { return set.SetPhaseCompositions(group)(component, point); });
    }
    weights(Code(group)) = weight;
  }

  Array<double, 3> normalised;
  Array<double, 3> molar_split;
  // Only the molar split is stored; the normalised result is not used further.
  ConvertMoleMassFractions(CompositionBasis::kMass, mass_split, weights, normalised, molar_split);
  for (const PhaseGroup group : kPhaseGroups) set.SetPhaseMolarSplit(group)(point) = molar_split(Code(group));
}

/// Whether a liquid holds a notable concentration or amount of a component, measured against the vapour.
bool Condenses(const StoredDataSet& set, Int component, Int point) {
  const double in_vapour = set.SetPhaseCompositions.vapour(component, point);
  // Either test is enough. With 0.5 in the vapour and 0.04 in the liquid, the concentration misses
  // its limit of 0.05; but at molar shares of 0.1 vapour and 0.9 liquid, the amount of 0.036
  // exceeds its limit of 0.01, so the component condenses.
  const auto held_by = [&](PhaseGroup liquid) {
    const double in_liquid = set.SetPhaseCompositions(liquid)(component, point);
    return in_liquid > kNotableConcentration * in_vapour ||
           in_liquid * set.SetPhaseMolarSplit(liquid)(point) >
               kNotableAmount * in_vapour * set.SetPhaseMolarSplit.vapour(point);
  };
  return held_by(PhaseGroup::kLiquid) ||
         (set.SetSecondLiquidFraction(point) > kLeastPhaseShare && held_by(PhaseGroup::kSecondLiquid));
}

/// Only a stream whose curve has no subcooled part can hold a gas that never condenses.
void FindCondensableComponents(const StoredDataSet& set, StoredStream& stream) {
  // Without a dew point behind the first point there is nothing to judge, and the flags stay as
  // they were.
  if (set.SetDewPoint <= 1) return;
  const IndexRange inner = {set.SetBubblePoint + 1, set.SetDewPoint - 1};
  // The first inner point is below 3 only if the bubble point is at position 1 or absent. A bubble
  // point at 1 and a dew point at 7 test points 2 to 6; a bubble point at 3 marks all components
  // as condensing.
  const bool may_stay_vapour = inner.first < 3 && inner.first <= inner.last;
  for (Int component = 1; component <= stream.CompositionComponentCount; ++component) {
    bool condenses = !may_stay_vapour;
    if (stream.ComponentPresence(component) == Presence::kPresent) {
      // One point at which the component condenses settles it, so the search stops there.
      for (Int point = inner.first; point <= inner.last && !condenses; ++point)
        condenses = Condenses(set, component, point);
    }
    stream.ComponentCondensableFlag(component) = condenses ? Condensability::kCondenses : Condensability::kStaysVapour;
  }
}

/// The qualities of the characteristic points just inside the two-phase region, where a level's end interval is long.
struct InnerQualities {
  std::optional<double> near_bubble;
  std::optional<double> near_dew;
};

// The largest step over all levels decides for all of them, because the slopes later compare the
// same column of shape points from level to level.
InnerQualities ChooseInnerPoints(Row<const StoredDataSet> levels) {
  BubbleAndDew quality_step = {0.0, 0.0};
  BubbleAndDew range_share = {0.0, 0.0};
  for (const StoredDataSet& level : levels) {
    const ThxRows& curve = level.SetThxRows;
    const Int bubble = level.SetBubblePoint;
    const Int dew = level.SetDewPoint;
    const double span = curve.temperature(dew) - curve.temperature(bubble);
    // One level with a narrow range rules out inner points for the whole stream, which also keeps
    // the divisions by the span below away from zero. Written as a negation, the test also catches
    // a span that is not a number.
    if (!(span >= kNarrowRange) || dew <= bubble) return {};
    quality_step.bubble = std::max(quality_step.bubble, curve.quality(bubble + 1));
    quality_step.dew = std::max(quality_step.dew, 1.0 - curve.quality(dew - 1));
    range_share.bubble =
        std::max(range_share.bubble, (curve.temperature(bubble + 1) - curve.temperature(bubble)) / span);
    range_share.dew = std::max(range_share.dew, (curve.temperature(dew) - curve.temperature(dew - 1)) / span);
  }
  InnerQualities inner;
  // Either measure can call for a point, but its place is always the largest quality step: a
  // temperature share of 0.5 with a quality step of 0.1 puts it at quality 0.1. At the dew end a
  // step of 0.3 puts it at 0.7.
  if (std::max(quality_step.bubble, range_share.bubble) > kLongEndInterval) inner.near_bubble = quality_step.bubble;
  if (std::max(quality_step.dew, range_share.dew) > kLongEndInterval) inner.near_dew = 1.0 - quality_step.dew;
  return inner;
}

// The order is bubble point, inner points by rising quality step from each end, dew point, which
// gives two to four columns. Every level gets the same `inner`, so a column means the same thing
// at each pressure.
void PlaceShapePoints(const PropertyPackageTables& tables, Int stream, const InnerQualities& inner,
                      StoredDataSet& level) {
  Int count = 0;
  level.LevelShapePoints(++count) = PointOf(level.SetThxRows, level.SetBubblePoint);
  for (const std::optional<double>& quality : {inner.near_bubble, inner.near_dew}) {
    if (!quality) continue;
    // Evaluated at the level's own pressure, so that levels are compared at equal quality even
    // where their stored points differ.
    const ThxState state =
        GetStreamState(tables, stream, InterpolationMode::kCubic, FlashKind::kQuality, level.SetPressure, *quality);
    level.LevelShapePoints(++count) = {state.temperature, state.enthalpy, *quality};
  }
  level.LevelShapePoints(++count) = PointOf(level.SetThxRows, level.SetDewPoint);
  level.LevelShapePointCount = count;
}

/// An inner level takes the mean of the secants on its two sides, and the last level the slope of the one before it.
void FindShapeSlopes(Row<StoredDataSet> levels, Int column, double ThxPoint::*quantity) {
  // The secant is taken over the logarithm of pressure: from 350 to 370 K while the pressure
  // doubles gives 20 / 0.693, about 28.9 K. Two levels at equal pressure give 0 instead of a
  // division by zero.
  const auto secant_above = [&](Int level) {
    const double rise =
        levels(level + 1).LevelShapePoints(column).*quantity - levels(level).LevelShapePoints(column).*quantity;
    const double ln_ratio = std::log(levels(level + 1).SetPressure / levels(level).SetPressure);
    return ln_ratio == 0.0 ? 0.0 : rise / ln_ratio;
  };
  // Reads the second level, so there have to be at least two. With secants of 10 and 20 over three
  // levels, the slopes are 10, 15 and 15.
  double slope = secant_above(1);
  for (Int level = 1; level <= levels.size(); ++level) {
    if (level > 1 && level < levels.size()) slope = (secant_above(level - 1) + secant_above(level)) / 2.0;
    levels(level).LevelShapeSlopes(column).*quantity = slope;
  }
}

bool HasTwoPhaseRegion(const StoredDataSet& set) {
  return set.SetPhaseState == PhaseState::kTwoPhase && set.SetBubblePoint > 0 && set.SetDewPoint > 0;
}

}  // namespace

// Every row that runs over the points has to be shifted here together with the indices into it, or
// the values of one point would end up at different positions. Only the point's source is reset;
// the other rows are for the caller to fill.
void InsertDataSetPoint(DataSetStore& store, Int position, Int stream, Int set) {
  StoredDataSet& stored = store.set(set);
  const Insertion insertion = {position, stored.SetPointCount};
  insertion.ShiftRowFromPosition(stored.PointSourceColumn);
  stored.PointSourceColumn(position) = 0;
  for (const auto row : kThxRowOrder) insertion.ShiftRowFromPosition(stored.SetThxRows.*row);
  insertion.ShiftRowFromPosition(stored.SetSecondLiquidFraction);
  for (const PhaseGroup group : kPhaseGroups) {
    insertion.ShiftRowFromPosition(stored.SetPhaseMolarSplit(group));
    insertion.ShiftRowFromPosition(stored.SetPhaseMolWeights(group));
    insertion.ShiftRowFromPosition(stored.SetPhaseEnthalpies(group));
    for (Int component = 1; component <= store.stream(stream).CompositionComponentCount; ++component) {
      insertion.ShiftRowFromPosition(stored.SetPhaseCompositions(group)(component));
    }
    insertion.BumpIndexFromPosition(stored.PhaseGroupFirst(group));
    insertion.BumpIndexFromPosition(stored.PhaseGroupLast(group));
  }
  insertion.BumpIndexFromPosition(stored.SetBubblePoint);
  insertion.BumpIndexFromPosition(stored.SetDewPoint);
  // The count is also the position of the last point, so it moves up with that point.
  insertion.BumpIndexFromPosition(stored.SetPointCount);
}

void WriteBackGeneratedPoints(DataSetStore& store, const PropertyPackageTables& tables, std::optional<Int> only_set) {
  if (only_set && store.set(*only_set).SetPointCount == 0) {
    // The rows must keep room for a bubble and a dew point.
    store.set(*only_set).SetPointCount = std::min(tables.set(*only_set).TwoPhaseRange.count, kMaxTablePoints);
  }
  for (Int number = 1; number <= store.StreamCount; ++number) {
    StoredStream& stream = store.stream(number);
    const Int first = stream.StreamFirstSet;
    // Skips streams that have no sets, and those whose first set has points neither in the store
    // nor in the completed tables.
    if (first == 0 || (store.set(first).SetPointCount == 0 && tables.set(first).TwoPhaseRange.count == 0)) continue;
    for (Int set = first; set <= stream.StreamLastSet; ++set) {
      // Without a single requested set, `value_or` yields the set itself and each one passes.
      if (only_set.value_or(set) == set && store.set(set).SetPhaseState == PhaseState::kTwoPhase) {
        AddPhaseBoundaries(store, number, set, tables.set(set));
      }
    }
    if (stream.StreamPressureDependence == LevelUse::kUnset) stream.StreamPressureDependence = LevelUse::kInterpolated;
    if (first == stream.StreamLastSet) DescribeOnlyLevel(tables.set(first), store.set(first));
  }
}

// The molar splits have to be complete before the condensable components are sought, since that
// test weighs amounts by them. The flags are per stream and are judged from its first set alone.
void CompleteStreamMolecularWeights(DataSetStore& store) {
  for (StoredStream& stream : Row(store.stream).First(store.StreamCount)) {
    if (!IsValueGiven(stream.StreamMolecularWeight)) {
      stream.StreamMolecularWeight =
          MeanMolecularWeight(stream, [&](Int component) { return stream.StreamMoleFractions(component); });
    }
    const Row<StoredDataSet> sets = SetsOf(store, stream);
    for (StoredDataSet& set : sets) {
      for (Int point = 1; point <= set.SetPointCount; ++point) CompletePhaseSplit(stream, point, set);
    }
    if (!sets.empty()) FindCondensableComponents(sets(1), stream);
  }
}

// Streams with one level, or with any level lacking a two-phase region, are left as they are.
void ReconcilePressureLevels(DataSetStore& store, const PropertyPackageTables& tables) {
  for (Int stream = 1; stream <= store.StreamCount; ++stream) {
    const Row<StoredDataSet> levels = SetsOf(store, store.stream(stream));
    if (levels.size() < 2 || levels(1).SetPointCount == 0 || !std::ranges::all_of(levels, HasTwoPhaseRegion)) continue;
    const InnerQualities inner = ChooseInnerPoints(levels);
    // All levels need their points before any slope is found, because a slope reads the
    // neighbouring levels.
    for (StoredDataSet& level : levels) PlaceShapePoints(tables, stream, inner, level);
    for (Int column = 1; column <= levels(1).LevelShapePointCount; ++column) {
      for (const auto quantity : {&ThxPoint::temperature, &ThxPoint::enthalpy, &ThxPoint::quality}) {
        FindShapeSlopes(levels, column, quantity);
      }
    }
  }
}

}  // namespace plate
