#include "propgen/equilibrium/saturation_shift.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "propgen/equilibrium/bubble_dew.h"

namespace plate {
namespace {

constexpr double kSamePressureTolerance = 1e-4;
constexpr double kStartingPressure = 1e5;
constexpr double kLargestPressureStep = 5e5;
// Twice what reaches the highest pressure that the searches accept, so that no pressure beyond them, nor a NaN, can
// keep the shift stepping for ever; checked pressures never come near it.
constexpr Int kMaxFullSteps = 400;
constexpr double kSlopePressureRatio = 1.1;
constexpr double kLnSlopePressureRatio = 0.09531017980432493;

bool IncludesBubble(ShiftedPoints points) { return points != ShiftedPoints::kDew; }
bool IncludesDew(ShiftedPoints points) { return points != ShiftedPoints::kBubble; }

void StartFromIdealSolution(const VleMixture& mixture, ShiftedPoints points, const ComponentRow& feed,
                            EquilibriumGrid& grid) {
  const ComponentSlots& components = mixture.sources.tables.component;
  const IdealBubbleDew higher =
      EstimateIdealBubbleDew(components, mixture.slots, kSlopePressureRatio * grid.ReferencePressure, feed);
  const IdealBubbleDew start = EstimateIdealBubbleDew(components, mixture.slots, grid.ReferencePressure, feed);
  grid.NoBubblePoint = start.non_condensables;
  if (IncludesBubble(points)) {
    grid.BubbleTemperature = start.bubble_temperature;
    grid.FirstPointVapourFraction = start.bubble_vapour_fraction;
    grid.BubbleSlope = (higher.bubble_temperature - start.bubble_temperature) / kLnSlopePressureRatio;
    CopyOverSlots(mixture.slots, start.bubble_vapour, grid.IncipientVapour);
  }
  if (IncludesDew(points)) {
    grid.DewTemperature = start.dew_temperature;
    grid.DewSlope = (higher.dew_temperature - start.dew_temperature) / kLnSlopePressureRatio;
    CopyOverSlots(mixture.slots, start.dew_liquid, grid.IncipientLiquid);
  }
  if (points != ShiftedPoints::kBoth) return;
  if (grid.BubbleSlope < 0.0 && grid.DewSlope > 0.0) grid.BubbleSlope = grid.DewSlope;
  if (grid.DewSlope < 0.0 && grid.BubbleSlope > 0.0) grid.DewSlope = grid.BubbleSlope;
}

/// The grid's record of one of the two points.
struct TrackedPoint {
  bool is_bubble;
  double& temperature;
  double& slope;
  ComponentRow& incipient;
};

/// Predicts a point along its slope and corrects it by a search; a failed search leaves the prediction.
Int AdvancePoint(const VleMixture& mixture, const TrackedPoint& point, double pressure, double ln_step,
                 ComponentRow feed) {
  const double previous = point.temperature;
  const bool moves = ln_step != 0.0;
  if (moves) point.temperature += point.slope * ln_step;

  ComponentRow incipient = point.incipient;
  // Every search takes a fresh row for its K-values: each method forms them anew at its first pass, and only the
  // method that keeps K-values as given would see what an earlier search left.
  ComponentRow k_values;
  const SaturationSearch search =
      point.is_bubble ? FindBubblePointTemperature(mixture, point.temperature, pressure, {feed, incipient, k_values})
                      : FindDewPointTemperature(mixture, point.temperature, pressure, {incipient, feed, k_values});
  if (search.status == vle_status::kFound) {
    point.temperature = search.temperature;
    if (moves) point.slope = (search.temperature - previous) / ln_step;
    point.incipient = incipient;
  }
  return search.status;
}

ShiftStatuses StepToPressure(const VleMixture& mixture, ShiftedPoints points, double pressure, const ComponentRow& feed,
                             bool corrects_start, EquilibriumGrid& grid) {
  const double distance = pressure - grid.ReferencePressure;
  const Int stations = std::min(TruncateToInt(std::abs(distance) / kLargestPressureStep), kMaxFullSteps) + 2;
  const double step = distance / Real(stations - 1);
  const TrackedPoint bubble{true, grid.BubbleTemperature, grid.BubbleSlope, grid.IncipientVapour};
  const TrackedPoint dew{false, grid.DewTemperature, grid.DewSlope, grid.IncipientLiquid};

  ShiftStatuses statuses;
  for (Int station = corrects_start ? 1 : 2; station <= stations; ++station) {
    const double here = pressure - Real(stations - station) * step;
    const double ln_step = station == 1 ? 0.0 : std::log(here / (here - step));
    if (IncludesBubble(points) && grid.NoBubblePoint == 0) {
      statuses.bubble = AdvancePoint(mixture, bubble, here, ln_step, feed);
    }
    if (IncludesDew(points)) statuses.dew = AdvancePoint(mixture, dew, here, ln_step, feed);
  }
  grid.ReferencePressure = pressure;
  return statuses;
}

/// Puts the dew point back above the bubble point, trusting whichever was found.
void UncrossPoints(double span, ShiftStatuses& statuses, EquilibriumGrid& grid) {
  const bool bubble_found = statuses.bubble == vle_status::kFound;
  const bool dew_found = statuses.dew == vle_status::kFound;
  if (bubble_found == dew_found) {
    std::swap(grid.BubbleTemperature, grid.DewTemperature);
  } else if (dew_found) {
    grid.BubbleTemperature = grid.DewTemperature - span;
    statuses.bubble += vle_status::kPlacedBySpan;
  } else {
    grid.DewTemperature = grid.BubbleTemperature + span;
    statuses.dew += vle_status::kPlacedBySpan;
  }
}

}  // namespace

ShiftStatuses ShiftDewBubblePointsToPressure(const VleMixture& mixture, ShiftedPoints points, double pressure,
                                             const ComponentRow& feed, EquilibriumGrid& grid) {
  ShiftStatuses statuses;
  if (std::abs(pressure / (grid.ReferencePressure + 1e-10) - 1.0) < kSamePressureTolerance) return statuses;

  const bool is_pure = mixture.slots.first == mixture.slots.last;
  const bool starts_afresh = is_pure || !(grid.ReferencePressure > 1.0);
  if (starts_afresh) {
    grid.ReferencePressure = is_pure ? pressure : std::min(kStartingPressure, 0.9 * pressure);
    StartFromIdealSolution(mixture, points, feed, grid);
  } else if (grid.BubbleTemperature < 1.0) {
    grid.NoBubblePoint = 1;
  }
  if (!is_pure) {
    // The span is taken whichever points are asked for, so that a dew point shifted alone and placed from the bubble
    // point keeps the distance that the two last had, rather than none.
    const double span = std::abs(grid.DewTemperature - grid.BubbleTemperature);
    statuses = StepToPressure(mixture, points, pressure, feed, starts_afresh, grid);
    if (IncludesDew(points) && !(grid.DewTemperature > grid.BubbleTemperature)) UncrossPoints(span, statuses, grid);
  }
  grid.BubbleTemperatureCopy = grid.BubbleTemperature;
  return statuses;
}

}  // namespace plate
