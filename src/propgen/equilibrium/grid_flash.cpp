/*
 * Fills one pressure level of an equilibrium grid with temperatures, vapour fractions and phase
 * compositions. The bubble and dew point are settled first, because both the layout of the
 * temperatures and the starting estimates rest on them. The points are then split in ascending
 * order: boundary points take the incipient compositions, single-phase points take the feed, and
 * the others are flashed from an estimate built on the point before. The grid is input and output
 * at once, so the order of these steps matters.
 */
#include "propgen/equilibrium/grid_flash.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "base/sort.h"
#include "propgen/equilibrium/isothermal_flash.h"
#include "propgen/equilibrium/saturation_shift.h"
#include "propgen/equilibrium/temperature_grid.h"

namespace plate {
namespace {

constexpr double kTwoPhaseWeight = 3.0;
constexpr double kLargestVapourGrowth = 1.9;  // From one point's estimate to the next.
constexpr double kLeastStartingVapourFraction = 1e-10;
constexpr double kLongestBubbleExtrapolation = 100.0;  // In grid steps.

void ClearPhaseBoundaries(PhaseState phase, double pressure, EquilibriumGrid& grid) {
  grid.ReferencePressure = pressure;
  grid.BubbleTemperature = grid.BubbleTemperatureCopy = grid.DewTemperature = 0.0;
  grid.BubbleSlope = grid.DewSlope = 0.0;
  // Points count from 1, so index 0 matches none of them. These zeros stand when the caller's
  // temperatures are kept; otherwise SpreadTemperatures replaces them.
  grid.GridBubbleIndex = grid.GridDewIndex = 0;
  grid.NoBubblePoint = Code(phase);
  grid.FirstPointVapourFraction = Real(Code(phase));
}

void SpreadTemperatures(const TemperatureRange& range, EquilibriumGrid& grid) {
  const PhaseBoundaryIndices indices =
      BuildTemperatureGrid({.points = grid.GridPointCount,
                            .lower = range.lower,
                            .upper = range.upper,
                            .bubble = grid.NoBubblePoint > 0 ? 0.0 : grid.BubbleTemperature,
                            .dew = grid.DewTemperature,
                            .two_phase_weight = kTwoPhaseWeight},
                           grid.GridTemperature);
  grid.GridBubbleIndex = indices.bubble;
  grid.GridDewIndex = indices.dew;
}

/// Adds the dew and bubble point to given temperatures; in a full grid they replace the last and the first.
void InsertPhaseBoundaries(EquilibriumGrid& grid) {
  Int& count = grid.GridPointCount;
  // The count in the grid itself grows, so the caller's loop covers the added points. With 12
  // temperatures the dew point goes to slot 13 and the bubble point to 14; with 23 or 24 the dew
  // point takes slot 24 and the bubble point overwrites slot 1.
  count = std::min(count + 1, kMaxTablePoints);
  const Int dew = count;
  grid.GridTemperature(dew) = grid.DewTemperature;
  Int bubble = 0;
  if (grid.NoBubblePoint == 0) {
    bubble = count < kMaxTablePoints ? ++count : 1;
    grid.GridTemperature(bubble) = grid.BubbleTemperature;
  }
  Array<Int, kMaxTablePoints> positions;
  SortWithPositions(grid.GridTemperature, 1, 1, count, positions);
  grid.GridDewIndex = positions(dew);
  grid.GridBubbleIndex = bubble > 0 ? positions(bubble) : 0;
  // Keeps the bubble index at or below the dew index when the sort leaves the two the other way
  // round. An index of 0, for no bubble point, is unaffected.
  if (grid.GridBubbleIndex > grid.GridDewIndex) std::swap(grid.GridBubbleIndex, grid.GridDewIndex);
}

/// The phases at one grid point.
struct PointSplit {
  double vapour_fraction;
  ComponentRow liquid;
  ComponentRow vapour;
};

/// The split the share `weight` of the way from `from` to that of the dew point.
PointSplit TowardsDewPoint(IndexRange slots, PointSplit from, double weight, const ComponentRow& feed,
                           const EquilibriumGrid& grid) {
  // A weight of 0 returns the starting split and 1 the dew point, where the vapour has the
  // composition of the feed. From a vapour fraction of 0.2, a weight of 0.25 leads to 0.4.
  from.vapour_fraction += weight * (1.0 - from.vapour_fraction);
  for (Int c = slots.first; c <= slots.last; ++c) {
    from.liquid(c) = (1.0 - weight) * from.liquid(c) + weight * grid.IncipientLiquid(c);
    from.vapour(c) = (1.0 - weight) * from.vapour(c) + weight * feed(c);
  }
  return from;
}

// Interpolates linearly in temperature towards the dew point, the first point from the bubble
// point and a later one from its predecessor. With the predecessor at 350 K, this point at 360 K
// and the dew point at 390 K, the share is 10 / 40 = 0.25. The predecessor's results must already
// be in the grid.
PointSplit EstimateSplit(IndexRange slots, Int point, const ComponentRow& feed, const EquilibriumGrid& grid) {
  const auto share_from = [&](double temperature) {
    return (grid.GridTemperature(point) - temperature) / (grid.DewTemperature - temperature);
  };
  if (point == 1) {
    const double weight = grid.NoBubblePoint > 0 ? grid.FirstPointVapourFraction : share_from(grid.BubbleTemperature);
    return TowardsDewPoint(slots, {0.0, feed, grid.IncipientVapour}, weight, feed, grid);
  }
  const PointSplit previous{grid.GridVapourFraction(point - 1), grid.GridLiquidComposition(point - 1),
                            grid.GridVapourComposition(point - 1)};
  PointSplit split = TowardsDewPoint(slots, previous, share_from(grid.GridTemperature(point - 1)), feed, grid);
  // The point right after the bubble point is exempt, since its predecessor has a vapour fraction
  // of 0 and the limit would hold it there. Elsewhere 0.1 may grow to 0.19 at most.
  if (point > grid.GridBubbleIndex + 1) {
    split.vapour_fraction = std::min(split.vapour_fraction, kLargestVapourGrowth * previous.vapour_fraction);
  }
  return split;
}

struct FlashedPoint {
  PointSplit split;
  Int status = vle_status::kFound;
};

FlashedPoint FlashTwoPhasePoint(const VleMixture& mixture, const GridFlashRequest& request, Int point,
                                const ComponentRow& feed, const EquilibriumGrid& grid) {
  const PointSplit estimate = EstimateSplit(mixture.slots, point, feed, grid);
  PointSplit split = estimate;
  // The flash halves its vapour fraction when a Newton step would fall below 0, and from a start
  // of exactly 0 that would not move it.
  split.vapour_fraction = std::max(split.vapour_fraction, kLeastStartingVapourFraction);
  if (request.estimate_only) return {split};

  ComponentRow k_values;
  const FlashResult flash = FlashIsothermal(mixture, grid.GridTemperature(point), request.pressure, feed,
                                            split.vapour_fraction, {split.liquid, split.vapour, k_values});
  split.vapour_fraction = flash.vapour_fraction;
  // The flash works in the rows of `split` and may leave them half changed, so a failure returns
  // the untouched estimate together with its status.
  return {flash.status == vle_status::kFound ? split : estimate, flash.status};
}

FlashedPoint SplitAtPoint(const VleMixture& mixture, const GridFlashRequest& request, const ShiftStatuses& boundaries,
                          Int point, const ComponentRow& feed, const EquilibriumGrid& grid) {
  // The boundary points are matched by index before any temperature is compared, so that they
  // carry the incipient phase and the status of their own search.
  if (point == grid.GridBubbleIndex) return {{0.0, feed, grid.IncipientVapour}, boundaries.bubble};
  if (point == grid.GridDewIndex) return {{1.0, grid.IncipientLiquid, feed}, boundaries.dew};
  const double temperature = grid.GridTemperature(point);
  const bool subcooled = grid.NoBubblePoint == 0 && temperature < grid.BubbleTemperature;
  // An all-liquid request has to be caught before the next test: its dew temperature was cleared
  // to 0, which any real temperature exceeds.
  if (subcooled || request.phase == PhaseState::kLiquid) return {{0.0, feed, feed}};
  if (temperature > grid.DewTemperature || request.phase == PhaseState::kVapour) return {{1.0, feed, feed}};
  return FlashTwoPhasePoint(mixture, request, point, feed, grid);
}

/// Where the first two points, followed in vapour fraction against 1/T, reach the bubble point.
double ExtrapolateBubbleTemperature(const EquilibriumGrid& grid) {
  const double first = grid.GridVapourFraction(1);
  // The number of grid steps back to a vapour fraction of 0. Fractions of 0.2 at 400 K and 0.3 at
  // 410 K give about 2 steps and a bubble point near 381.4 K. The small term avoids a division by
  // zero when both fractions are equal.
  const double steps =
      std::min(kLongestBubbleExtrapolation, first / (std::abs(grid.GridVapourFraction(2) - first) + 1e-6));
  const double reciprocal = 1.0 / grid.GridTemperature(1);
  return 1.0 / (reciprocal + steps * std::abs(1.0 / grid.GridTemperature(2) - reciprocal));
}

}  // namespace

GridStatuses FlashAlongTemperatureGrid(const VleMixture& mixture, const GridFlashRequest& request,
                                       const ComponentRow& feed, EquilibriumGrid& grid) {
  const Int count = std::abs(request.points);
  grid.GridPointCount = count >= 2 && count <= kMaxTablePoints ? count : kMaxTablePoints;
  grid.GridPressure = request.pressure;

  const bool two_phase = request.phase == PhaseState::kTwoPhase;
  ShiftStatuses boundaries;
  if (!two_phase) {
    ClearPhaseBoundaries(request.phase, request.pressure, grid);
  } else if (!request.estimate_only) {
    // This must precede the layout below, which uses the new boundary temperatures. With
    // `estimate_only` the boundaries already in the grid are used and their statuses stay at
    // kFound.
    boundaries = ShiftDewBubblePointsToPressure(mixture, ShiftedPoints::kBoth, request.pressure, feed, grid);
  }
  if (request.points >= 0) {
    SpreadTemperatures(request.range, grid);
  } else if (two_phase) {
    InsertPhaseBoundaries(grid);
  }

  GridStatuses statuses;
  // Ascending order is required, as each estimate reads the stored split of the point before.
  for (Int point = 1; point <= grid.GridPointCount; ++point) {
    const FlashedPoint flashed = SplitAtPoint(mixture, request, boundaries, point, feed, grid);
    grid.GridVapourFraction(point) = flashed.split.vapour_fraction;
    CopyOverSlots(mixture.slots, flashed.split.liquid, grid.GridLiquidComposition(point));
    CopyOverSlots(mixture.slots, flashed.split.vapour, grid.GridVapourComposition(point));
    statuses(point) = flashed.status;
  }
  // The dew point is in the grid but the bubble point is not, so its temperature is extrapolated
  // from the first two splits, which the loop has just completed.
  if (grid.GridBubbleIndex == 0 && grid.GridDewIndex >= 1) grid.BubbleTemperature = ExtrapolateBubbleTemperature(grid);
  return statuses;
}

}  // namespace plate
