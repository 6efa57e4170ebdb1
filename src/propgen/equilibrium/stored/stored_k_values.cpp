#include "propgen/equilibrium/stored/stored_k_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plate {
namespace {

constexpr double kLargestStoredK = 1000.0;
constexpr double kSmallestStoredK = 1e-4;
constexpr double kSameK = 1e-6;
constexpr double kTraceInSecondLiquid = 1e-6;

/// A component that is in neither phase (both fractions not given, or both 0) gets 1.
double Ratio(double vapour, double liquid) { return vapour == liquid ? 1.0 : vapour / liquid; }

/// Against both liquids together.
double KValueAtPoint(const StoredDataSet& set, Int component, Int point) {
  const PerPhase<PhaseFractionRows>& fractions = set.SetPhaseCompositions;
  double liquid = fractions.liquid(component, point);
  if (const double second = fractions.second_liquid(component, point); second > kTraceInSecondLiquid) {
    const double second_moles = set.SetPhaseMolarSplit.second_liquid(point);
    const double all_moles = set.SetPhaseMolarSplit.liquid(point) + second_moles;
    // Liquids without a molar amount have no split to weigh by (0/0); the first liquid's fraction stands then.
    if (all_moles > 0.0) liquid = WeightedMean(liquid, second, second_moles / all_moles);
  }
  return Ratio(fractions.vapour(component, point), liquid);
}

/// The two-phase points that the input gave, which alone have compositions.
IndexRange GivenTwoPhasePoints(const StoredDataSet& set) {
  return PointsWithinRows(set.SetBubblePoint + (set.SetBoundaryFlags.bubble ? 0 : 1),
                          set.SetDewPoint - (set.SetBoundaryFlags.dew ? 0 : 1));
}

/// Against the first liquid alone.
double KValueInLevel(const StoredLookUp& look_up, const LevelMatch& level, Int component) {
  const PerPhase<PhaseFractionRows>& fractions = level.set->SetPhaseCompositions;
  IndexRange points = GivenTwoPhasePoints(*level.set);
  CurveRow k;
  for (Int p = points.first; p <= points.last; ++p) {
    k(p) = std::min(kLargestStoredK, Ratio(fractions.vapour(component, p), fractions.liquid(component, p)));
  }
  // An end point that merely repeats its neighbour would flatten the extrapolation.
  if (points.first < points.last && std::abs(k(points.last) - k(points.last - 1)) < kSameK) --points.last;
  if (points.first < points.last && std::abs(k(points.first) - k(points.first + 1)) < kSameK) ++points.first;
  return std::max(kSmallestStoredK, InterpolateInLevel(look_up, level, points, k).value);
}

}  // namespace

bool GetStoredTableKValues(const PropertyPackageTables& tables, const DataSetStore& store, const StoredLookUp& look_up,
                           Row<double> k_values) {
  const std::optional<StoreLevelBracket> bracket =
      FindStoreLevelBracket(tables, store, look_up.stream, look_up.pressure);
  if (!bracket) return false;
  const LevelInterpolation at = InterpolateBetweenPressureLevels(store, *bracket, look_up);
  // The K-values are those of the stream asked about, in its own numbering of components, even where its curves are
  // another stream's; a component that those curves do not hold gets 1.
  const Int asked = std::abs(look_up.stream);
  const Int count = std::min(store.stream(asked).CompositionComponentCount, k_values.size());
  for (Int i = 1; i <= count; ++i) {
    k_values(i) = 0.0;
    for (const LevelMatch& level : at.levels()) {
      k_values(i) += level.weight * (IsPhaseBoundary(look_up.given) ? KValueAtPoint(*level.set, i, level.range.first)
                                                                    : KValueInLevel(look_up, level, i));
    }
  }
  return true;
}

}  // namespace plate
