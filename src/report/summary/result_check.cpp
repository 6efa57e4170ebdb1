/*
 * Tests the figures of a summary for infinities and NaNs, and fails the case when it finds one. An
 * IsFinite overload per result block names the figures to test, and AllFinite sends each to the
 * overload for its type, scalar or row. The figures are read as stored, so the summary has to be
 * formed first.
 */
#include "report/summary/result_check.h"

#include <algorithm>
#include <cmath>

namespace plate {
namespace {

bool IsFinite(double value) { return std::isfinite(value); }

// An empty row counts as finite, since all_of holds for an empty range.
bool IsFinite(Row<const double> values) {
  return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

template <typename... Figures>
bool AllFinite(const Figures&... figures) {
  return (IsFinite(figures) && ...);
}

// MaxVelocity cannot stand for the port velocities: std::max passes over a NaN that is not its
// first argument.
bool IsFinite(const OverallResults& r) {
  return AllFinite(r.EffSurfTotal, r.HTCHotSide, r.HTCColdSide, r.HTCWall, r.ExtraFoulingResistance, r.HTCClean,
                   r.HTCDirty, r.HTCMargin, r.MTDCorrected, r.RatingRatio, r.arMaxPortVel, r.MaxVelocity, r.DPTotal,
                   r.DPPlateTotal, r.DPPortTotal, r.DpNozzTotal);
}

bool IsFinite(const SupplementaryResults& r) {
  return AllFinite(r.arAreaRatio2, r.arReqArea, r.arURes, r.TRCleanPercent, r.TRDirtyPercent, r.ReLiqIn, r.ReLiqOut,
                   r.ReVapIn, r.ReVapOut, r.PrLiqIn, r.PrLiqOut, r.PrVapIn, r.PrVapOut, r.arHeatLoadHot,
                   r.arHeatLoadCold, r.arHeatLoadPerHot, r.arHeatLoadPerCold, r.TotalPackWeight, r.ExchLMTD);
}

bool IsFinite(const StreamData& s) {
  return AllFinite(s.TotalHeatExchanged, s.arMassFlowRate, s.arOutletTemperature, s.arOutletPressure, s.arQualityOut,
                   s.arMaxPlateVel);
}

bool IsFinite(const DesignResults& d) {
  return AllFinite(d.arAreaRatio, d.arTotalArea, d.arTotalDPHot, d.arTotalDPCold, d.EquipCost, d.UnitCost);
}

}  // namespace

void RequireFiniteResults(const SummaryContext& summary, const MessageLog& log) {
  const bool finite = IsFinite(summary.overall) && IsFinite(summary.supplementary) && IsFinite(summary.streams) &&
                      IsFinite(summary.designs) &&
                      AllFinite(summary.walls.arWallStress, summary.geometry.arResidenceTime);
  // A case that has already failed keeps its own error as the cause.
  if (!finite && !log.failed()) log.Error(message::kRatingNotConverged);
}

}  // namespace plate
