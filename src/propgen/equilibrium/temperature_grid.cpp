#include "propgen/equilibrium/temperature_grid.h"

#include <algorithm>
#include <cmath>

namespace plate {
namespace {

constexpr double kAbsentTemperature = 1.1;
constexpr double kClearance = 1.0;          // K, between a limit and a phase boundary or the other limit.
constexpr double kOutsidePointStep = 10.0;  // K, from an outside boundary to the two-phase point beside it.
constexpr double kIsothermalSpan = 0.1;
constexpr Int kFewestPointsWithBoundaries = 5;

class GridBuilder {
 public:
  GridBuilder(const TemperatureGridRequest& request, Row<double> temperatures)
      : temperatures_(temperatures),
        count_(request.points),
        bubble_(request.bubble),
        dew_(request.dew),
        lower_(request.lower),
        upper_(request.upper),
        last_free_(request.points) {
    if (std::abs(lower_ - bubble_) < kClearance) lower_ = bubble_ - kClearance;
    if (std::abs(dew_ - upper_) < kClearance) upper_ = dew_ + kClearance;
    if (std::abs(upper_ - lower_) < kClearance) upper_ = lower_ + kClearance;
  }

  void PlaceBoundariesOutsideLimits() {
    if (bubble_ < lower_ && bubble_ > kAbsentTemperature) {
      indices_.bubble = 1;
      Put(1, bubble_);
      first_free_ = 2;
      Put(2, lower_);
    }
    if (dew_ > upper_) {
      indices_.dew = count_;
      Put(count_, dew_);
      last_free_ = count_ - 1;
      Put(last_free_, upper_);
    }
    if (dew_ < lower_ && dew_ > kAbsentTemperature) PlaceDewPointBelowLimits();
    if (bubble_ > upper_) PlaceBubblePointAboveLimits();
  }

  bool NoBoundaryInsideLimits() const {
    return dew_ < lower_ || bubble_ > upper_ || (bubble_ < lower_ && dew_ > upper_);
  }

  void SpreadEvenly() {
    Put(first_free_, lower_);
    StepUp(first_free_ + 1, last_free_, (upper_ - lower_) / Real(last_free_ - first_free_));
  }

  void SpreadByZones(double two_phase_weight) {
    const bool has_liquid = bubble_ > lower_;
    const bool has_vapour = dew_ < upper_;
    const double liquid_width = has_liquid ? bubble_ - lower_ : 0.0;
    const double vapour_width = has_vapour ? upper_ - dew_ : 0.0;
    const double two_phase_width = upper_ - lower_ - liquid_width - vapour_width;
    const double weighted_width = liquid_width + two_phase_weight * two_phase_width + vapour_width;
    if (has_liquid) indices_.bubble = 2 + SparePointsOf(liquid_width, weighted_width);
    if (has_vapour) indices_.dew = last_free_ - 1 - SparePointsOf(vapour_width, weighted_width);
    if (indices_.dew > 0 && dew_ - bubble_ < kIsothermalSpan) indices_.dew = indices_.bubble + 1;

    const Int zone_first = has_liquid ? indices_.bubble : first_free_;
    const Int zone_last = has_vapour ? indices_.dew : last_free_;
    // The curve bends most just below the dew point, so one point is kept for half a step there.
    const Int half_steps = has_vapour && dew_ - bubble_ > kClearance ? 1 : 0;
    const double zone_step = two_phase_width / Real(zone_last - zone_first - half_steps);

    Put(1, lower_);
    Put(count_, upper_);
    Put(indices_.bubble, bubble_);
    Put(indices_.dew, dew_);
    if (has_liquid) {
      StepUp(first_free_ + 1, indices_.bubble - 1, liquid_width / Real(indices_.bubble - 1));
    }
    StepUp(zone_first + 1, zone_last - half_steps - 1, zone_step);
    if (has_vapour) StepUp(zone_last + 1, last_free_, vapour_width / Real(count_ - indices_.dew));
    if (half_steps == 1) Put(indices_.dew - 1, dew_ - zone_step / 2.0);
  }

  PhaseBoundaryIndices indices() const { return indices_; }

 private:
  bool HasBoilingRange() const { return std::abs(dew_ - bubble_) > kClearance; }

  void PlaceDewPointBelowLimits() {
    indices_.dew = first_free_ + (HasBoilingRange() ? 1 : 0);
    first_free_ = indices_.dew + 1;
    Put(indices_.dew, dew_);
    Put(first_free_, lower_);
    if (HasBoilingRange()) Put(indices_.dew - 1, std::max((dew_ + bubble_) / 2.0, dew_ - kOutsidePointStep));
  }

  void PlaceBubblePointAboveLimits() {
    indices_.bubble = last_free_ - (HasBoilingRange() ? 1 : 0);
    last_free_ = indices_.bubble - 1;
    Put(indices_.bubble, bubble_);
    Put(last_free_, upper_);
    const Int next = indices_.bubble + 1;
    if (indices_.dew > next) Put(next, std::min((dew_ + bubble_) / 2.0, bubble_ + kOutsidePointStep));
    if (indices_.dew == 0) Put(next, bubble_ + kClearance);
  }

  /// A single-phase zone's share of the points that the limits and boundaries leave over. It is kept within them, so
  /// that bubble and dew points in the wrong order, or NaN, cannot put a boundary outside the grid.
  Int SparePointsOf(double width, double weighted_width) const {
    const Int spare = std::max<Int>(last_free_ - first_free_ - 3, 0);
    return std::clamp<Int>(TruncateToInt(width * Real(spare) / weighted_width), 0, spare);
  }

  /// Sets a point, unless it has no place in the grid: a bubble point at the top of the grid has no point after it.
  void Put(Int index, double temperature) {
    if (index >= 1 && index <= count_) temperatures_(index) = temperature;
  }

  void StepUp(Int from, Int to, double step) {
    for (Int k = from; k <= to; ++k) Put(k, temperatures_(k - 1) + step);
  }

  Row<double> temperatures_;
  Int count_;
  double bubble_;
  double dew_;
  double lower_;
  double upper_;
  Int first_free_ = 1;
  Int last_free_;
  PhaseBoundaryIndices indices_;
};

}  // namespace

PhaseBoundaryIndices BuildTemperatureGrid(const TemperatureGridRequest& request, Row<double> temperatures) {
  GridBuilder grid(request, temperatures);
  if (request.points < kFewestPointsWithBoundaries) {
    // Too few points to give each zone a step of its own: an even grid, without boundaries.
    grid.SpreadEvenly();
    return {};
  }
  grid.PlaceBoundariesOutsideLimits();
  if (grid.NoBoundaryInsideLimits()) {
    grid.SpreadEvenly();
  } else {
    grid.SpreadByZones(request.two_phase_weight);
  }
  return grid.indices();
}

}  // namespace plate
