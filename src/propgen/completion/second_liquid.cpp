#include "propgen/completion/second_liquid.h"

#include <algorithm>

#include "propgen/completion/liquid_boundary.h"

namespace plate {
namespace {

double WithoutTrace(double fraction) { return fraction < 1e-6 ? 0.0 : fraction; }

/// The second liquid's share at a curve point. The loaded shares know nothing of a bubble point inserted since.
double SecondLiquidShare(const DataSetTables& set, Int point) {
  if (point == set.TwoPhaseRange.dew && point == set.TwoPhaseRange.count) return 0.0;
  if (set.PhasePointRows.ExtraBubbleRow != ExtraRow::kExtrapolated) return set.SecondLiquidMassFraction(point);
  if (point > 1) return set.SecondLiquidMassFraction(point - 1);
  return set.SecondLiquidMassFraction(1) / (1.0 - set.ThxTable.quality(1));
}

/// With a bubble point inserted the loaded shares move one point up the curve, so the one or two shares that follow
/// the last point land past it, as far as the first 24 loaded shares reach. No point reads them.
void CarryPastLastPoint(DataSetTables& set) {
  if (set.PhasePointRows.ExtraBubbleRow != ExtraRow::kExtrapolated) return;
  const Int count = set.TwoPhaseRange.count;
  for (Int point = count + 1; point <= std::min<Int>(count + 2, kMaxTablePoints + 1); ++point) {
    set.EffectiveLiquidThx.SecondLiquidFraction(point) = set.SecondLiquidMassFraction(point - 1);
  }
}

}  // namespace

void MergeSecondLiquidPhase(PropertyPackageTables& tables, Int set) {
  DataSetTables& data = tables.set(set);
  // The driver completes no set without curve points; such a set has no boundary to find.
  if (!data.has_curve()) return;
  CarryPastLastPoint(data);
  for (Int i = 1; i <= data.TwoPhaseRange.count; ++i) {
    const double second = SecondLiquidShare(data, i);
    data.EffectiveLiquidThx.FirstLiquidFraction(i) = WithoutTrace(1.0 - data.ThxTable.quality(i) - second);
    data.EffectiveLiquidThx.SecondLiquidFraction(i) = WithoutTrace(second);
  }

  const VanishingPoint found = AdjustThxNearPhaseBoundaries(data.TwoPhaseRange, data.ThxTable, data.EffectiveLiquidThx);
  data.SecondLiquidBoundary = {.BoundaryTemperature = found.point.temperature,
                               .BoundaryEnthalpy = found.point.enthalpy,
                               .BoundaryQuality = found.point.quality,
                               .BoundaryPointIndex = found.index,
                               .VanishingLiquid = found.vanishing_liquid};
  data.SecondLiquidBoundary.BoundarySplit(3 - found.vanishing_liquid) = 1.0 - found.point.quality;
}

}  // namespace plate
