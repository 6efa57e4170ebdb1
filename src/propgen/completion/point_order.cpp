#include "propgen/completion/point_order.h"

#include <algorithm>

#include "base/sort.h"
#include "services/property_messages.h"

namespace plate {
namespace {

constexpr double kLowestTwoPhaseQuality = 1e-6;
constexpr double kHighestTwoPhaseQuality = 0.999999;

bool InOrder(Row<const Int> positions) {
  for (Int point = 1; point <= positions.size(); ++point) {
    if (positions(point) != point) return false;
  }
  return true;
}

/// The two-phase range, from the first to the last point strictly inside it, whatever the qualities between.
struct InnerPoints {
  IndexRange all;
  Int last_with_first_liquid = 0;  ///< The last point of the range that still holds some of the first liquid.
};

InnerPoints FindInnerPoints(const DataSetTables& set) {
  InnerPoints inner;
  for (Int point = 1; point <= set.PhasePointRows.PhasePointCount; ++point) {
    const double quality = set.ThxTable.quality(point);
    if (!(quality > kLowestTwoPhaseQuality && quality < kHighestTwoPhaseQuality)) continue;
    if (inner.all.first == 0) inner.all.first = point;
    inner.all.last = point;
  }
  if (inner.all.first == 0) return inner;
  for (Int point = inner.all.first; point <= inner.all.last; ++point) {
    if (set.ThxTable.quality(point) + set.SecondLiquidMassFraction(point) < kHighestTwoPhaseQuality) {
      inner.last_with_first_liquid = point;
    }
  }
  return inner;
}

struct MissingCounts {
  Int liquid = 0;
  Int vapour = 0;

  /// 1 for the liquid, 2 for the vapour, 3 for both and 0 for neither.
  Int phases() const { return (liquid > 0 ? 1 : 0) + (vapour > 0 ? 2 : 0); }
};

MissingCounts CountMissing(PhaseDataOrigin origin, const CurveRow& liquid, const CurveRow& vapour,
                           const InnerPoints& inner) {
  MissingCounts missing;
  if (origin != PhaseDataOrigin::kInput) return missing;
  for (Int point = std::max<Int>(inner.all.first, 1); point <= std::min(inner.all.last, kMaxTablePoints); ++point) {
    if (point <= inner.last_with_first_liquid && !IsValueGiven(liquid(point))) ++missing.liquid;
    if (!IsValueGiven(vapour(point))) ++missing.vapour;
  }
  return missing;
}

void ReportMissingValues(const PackagePrinter& printer, DataSetTables& set, Int stream) {
  PhasePoints& points = set.PhasePointRows;
  const InnerPoints inner = FindInnerPoints(set);
  const MissingCounts enthalpies =
      CountMissing(points.PhaseEnthalpyFlag, points.LiquidPhaseEnthalpy, points.VapourPhaseEnthalpy, inner);
  if (enthalpies.phases() != 0) {
    points.PhaseEnthalpyFlag = PhaseDataOrigin::kAbsent;
    ReportPropertyMessage(printer, PropertyWarning::kPhaseEnthalpiesMissing,
                          {.ref = stream, .ints = {enthalpies.liquid, enthalpies.vapour}});
  }
  const MissingCounts weights = CountMissing(points.PhaseMolecularWeightFlag, points.LiquidPhaseMolecularWeight,
                                             points.VapourPhaseMolecularWeight, inner);
  if (weights.phases() != 0) {
    ReportPropertyMessage(printer, PropertyWarning::kMolecularWeightsMissing,
                          {.ref = stream, .ints = {weights.liquid, weights.vapour, weights.phases()}});
  }
}

}  // namespace

void ReorderDataSetPointsAndCheck(const PackagePrinter& printer, MissingPhaseValues missing, DataSetTables& set,
                                  Int stream, Row<const Int> positions) {
  PhasePoints& points = set.PhasePointRows;
  // The sort gives a new place only to the points that it sorted. Phase points beyond them have none to go to, so they
  // stay where they are rather than move by positions that belong to no point.
  const Row<const Int> moves = positions.First(std::min(points.PhasePointCount, positions.size()));
  const bool in_order = InOrder(moves);

  if (points.PhaseEnthalpyFlag != PhaseDataOrigin::kAbsent ||
      points.PhaseMolecularWeightFlag != PhaseDataOrigin::kAbsent) {
    if (!in_order) {
      for (const auto row : kPhasePointRowOrder) MoveToPositions(points.*row, moves);
    }
    if (missing == MissingPhaseValues::kReport) ReportMissingValues(printer, set, stream);
  }
  if (set.PhaseCompositionFlag != PhaseDataOrigin::kAbsent && !in_order) {
    MoveToPositions(set.PhaseCompositionTable.liquid, moves);
    MoveToPositions(set.PhaseCompositionTable.vapour, moves);
  }
}

}  // namespace plate
