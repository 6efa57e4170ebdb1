#include "propgen/equilibrium/isothermal_flash.h"

#include <cmath>

#include "propgen/equilibrium/k_values.h"

namespace plate {
namespace {

constexpr Int kFirstMethodWithFreshKValues = 3;
constexpr double kTolerance = 0.001;

/// The Rachford-Rice function and its derivative by the vapour fraction.
struct Residual {
  double value = 0.0;
  double slope = 0.0;
};

Residual SplitFeed(IndexRange slots, Row<const double> feed, double vapour_fraction, const PhaseSplitRows& split) {
  double slope = 0.0;
  for (Int i = slots.first; i <= slots.last; ++i) {
    split.liquid(i) = feed(i) / ((split.k_values(i) - 1.0) * vapour_fraction + 1.0);
    split.vapour(i) = split.k_values(i) * split.liquid(i);
    if (feed(i) > 0.0) slope += Square(split.liquid(i) - split.vapour(i)) / feed(i);
  }
  const double liquid_sum = SumOverSlots(slots, split.liquid);
  const double vapour_sum = SumOverSlots(slots, split.vapour);
  DivideOverSlots(slots, split.liquid, liquid_sum);
  DivideOverSlots(slots, split.vapour, vapour_sum);
  return {liquid_sum - vapour_sum, slope};
}

bool HasConverged(const Residual& residual, double vapour_fraction) {
  const double step_tolerance = vapour_fraction < 0.01 ? 0.1 * vapour_fraction : kTolerance;
  return std::abs(residual.value) <= step_tolerance * std::abs(residual.slope) || std::abs(residual.value) < kTolerance;
}

/// A Newton step that would leave 0 to 1 goes half the way to that end.
double NextVapourFraction(const Residual& residual, double vapour_fraction) {
  const double next = vapour_fraction - residual.value / residual.slope;
  if (next < 0.0) return vapour_fraction / 2.0;
  return next > 1.0 ? (vapour_fraction + 1.0) / 2.0 : next;
}

}  // namespace

FlashResult FlashIsothermal(const VleMixture& mixture, double temperature, double pressure, Row<const double> feed,
                            double vapour_fraction, const PhaseSplitRows& split) {
  if (!IsVlePressure(pressure) || !IsVleTemperature(temperature)) return {vapour_fraction, vle_status::kRejected};
  // A start that is no vapour fraction, NaN included, would only spread into the compositions.
  if (!(vapour_fraction >= 0.0 && vapour_fraction <= 1.0)) vapour_fraction = 0.5;

  Int status = vle_status::kFound;
  for (int pass = 1; pass <= kMaxVlePasses; ++pass) {
    if (pass == 1 || Code(mixture.method) >= kFirstMethodWithFreshKValues) {
      status = ComputeKValues(mixture, temperature, pressure, split).status;
      if (status > 0) return {vapour_fraction, status + vle_status::kRejected};
    }
    // A feed that does not add up to one is refused before it is split, so that the caller's compositions stay as
    // they were passed rather than half-formed from a feed that cannot be flashed.
    if (pass == 1 && !IsCompleteFeed(mixture.slots, feed)) return {vapour_fraction, vle_status::kRejected};
    const Residual residual = SplitFeed(mixture.slots, feed, vapour_fraction, split);
    if (HasConverged(residual, vapour_fraction)) return {vapour_fraction, status};
    vapour_fraction = NextVapourFraction(residual, vapour_fraction);
  }
  return {vapour_fraction, vle_status::kFlashNotConverged};
}

}  // namespace plate
