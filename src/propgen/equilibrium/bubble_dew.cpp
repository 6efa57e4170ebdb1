/*
 * Finds the bubble and dew temperatures of a mixture at a given pressure, either as a quick ideal
 * estimate or by iteration on K values. The estimate gives the components one common Clapeyron
 * slope, so that both temperatures have a closed form, and also forms the compositions of the
 * phases about to appear. The searches start from a temperature and from compositions in the
 * caller's rows, and correct the temperature by Newton steps while renewing the incipient phase.
 * They leave K values and that phase in the same rows, so the caller's estimate there is
 * overwritten.
 */
#include "propgen/equilibrium/bubble_dew.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "propgen/components/component_saturation.h"
#include "propgen/equilibrium/k_values.h"

namespace plate {
namespace {

constexpr double kLowestSaturationTemperature = 1.01;
constexpr double kNeverCondenses = 1e20;

/// The saturation temperatures of the components at one pressure.
struct BoilingPoints {
  ComponentRow temperature;
  // The limits start beyond real boiling points, so the first component that condenses replaces
  // both.
  double lowest = 1e6;
  double highest = 0.0;
  double condensable_fraction = 0.0;
  Int non_condensables = 0;

  // The exact comparison works because the marker is assigned and never computed.
  bool Condenses(Int slot) const { return temperature(slot) != kNeverCondenses; }
};

BoilingPoints FindBoilingPoints(const ComponentSlots& components, IndexRange slots, double pressure,
                                const ComponentRow& feed) {
  BoilingPoints points;
  for (Int i = slots.first; i <= slots.last; ++i) {
    const double temperature = ComputeComponentSaturation(components(i), SaturationMode::kTemperature, pressure);
    if (temperature < kLowestSaturationTemperature) {
      points.temperature(i) = kNeverCondenses;
      // A component that does not condense counts only if the feed really holds some of it. A mere
      // empty slot must not switch the estimate to its form for mixtures with gas.
      if (feed(i) * 1e5 > 1e-20) ++points.non_condensables;
      continue;
    }
    points.temperature(i) = temperature;
    points.lowest = std::min(points.lowest, temperature);
    points.highest = std::max(points.highest, temperature);
    points.condensable_fraction += feed(i);
  }
  return points;
}

/// The feed's mean of -d ln P / d(1/T), each component's taken towards the far end of the boiling range.
double MeanClapeyronSlope(const ComponentSlots& components, IndexRange slots, double pressure, const ComponentRow& feed,
                          const BoilingPoints& points) {
  double sum = 0.0;
  for (Int i = slots.first; i <= slots.last; ++i) {
    if (!points.Condenses(i)) continue;
    const double own = points.temperature(i);
    // With boiling points of 300 and 400 K, the first component's slope is taken to 401 K and the
    // second's to 299 K. The extra degree keeps the two temperatures apart when all components
    // boil at the same one, where the slope would be 0/0.
    const double other = own - points.lowest < points.highest - own ? points.highest + 1.0 : points.lowest - 1.0;
    const double vapour_pressure = ComputeComponentSaturation(components(i), SaturationMode::kVapourPressure, other);
    // The component's own slope, then weighted by its share of the feed, in the order that defines the estimate.
    const double slope = std::log(pressure / vapour_pressure) / (1.0 / other - 1.0 / own);
    sum += slope * feed(i);
  }
  // The caller must have ruled out a condensable fraction of zero.
  return sum / points.condensable_fraction;
}

/// K(i) = factor(i) exp(-slope / T).
struct IdealVolatilities {
  double slope = 0.0;
  ComponentRow factor;

  // For a condensing component the factor is formed from slope / boiling point, which puts K at
  // about 1 at its own boiling point. With one slope for all, ratios of K do not depend on
  // temperature.
  double K(Int slot, double temperature) const { return std::exp(-slope / temperature) * factor(slot); }
};

void PlaceIdealPoints(IndexRange slots, const ComponentRow& feed, const BoilingPoints& points,
                      const IdealVolatilities& volatilities, IdealBubbleDew& estimate) {
  double bubble_sum = 0.0;
  double dew_sum = 0.0;
  for (Int i = slots.first; i <= slots.last; ++i) {
    if (!points.Condenses(i)) continue;
    bubble_sum += feed(i) * volatilities.factor(i);
    dew_sum += feed(i) / volatilities.factor(i);
  }
  // At the dew point the sum of feed / K is 1. The exponential is common to all terms, so it comes
  // out of the sum and the temperature follows from a logarithm. Components that do not condense
  // are left out, as they add next to nothing to the liquid.
  estimate.dew_temperature = -volatilities.slope / std::log(dew_sum);
  estimate.bubble_vapour_fraction = 0.0;
  if (points.non_condensables > 0) {
    // With gas present, the bubble point is taken where 99% of the condensable part is liquid. For
    // a condensable fraction of 0.9 the vapour fraction is 1 - 0.891 = 0.109, and condensables
    // make up 0.009 / 0.109 = 0.083 of that vapour. The K-weighted liquid has to sum to this share
    // and not to 1, hence the division.
    estimate.bubble_vapour_fraction = 1.0 - 0.99 * points.condensable_fraction;
    const double condensable_in_vapour = 0.01 * points.condensable_fraction / estimate.bubble_vapour_fraction;
    bubble_sum /= condensable_in_vapour * (1.0 - estimate.bubble_vapour_fraction);
  }
  estimate.bubble_temperature = volatilities.slope / std::log(bubble_sum);
}

void FormIdealCompositions(IndexRange slots, const ComponentRow& feed, const BoilingPoints& points,
                           const IdealVolatilities& volatilities, IdealBubbleDew& estimate) {
  const double vapour_fraction = estimate.bubble_vapour_fraction;
  for (Int i = slots.first; i <= slots.last; ++i) {
    estimate.dew_liquid(i) = feed(i) / volatilities.K(i, estimate.dew_temperature);
    // The gas goes wholly into the vapour, whose fraction is at least about 0.01 here, so the
    // division holds.
    if (points.non_condensables > 0 && !points.Condenses(i)) {
      estimate.bubble_liquid(i) = 0.0;
      estimate.bubble_vapour(i) = feed(i) / vapour_fraction;
      continue;
    }
    const double k = volatilities.K(i, estimate.bubble_temperature);
    // Without gas the bubble liquid is the feed itself, which the estimate already holds.
    if (points.non_condensables == 0) {
      estimate.bubble_vapour(i) = k * feed(i);
      continue;
    }
    // The flash balance of one component: its feed is shared between liquid x and vapour K x.
    estimate.bubble_liquid(i) = feed(i) / (1.0 - vapour_fraction * (1.0 - k));
    estimate.bubble_vapour(i) = k * estimate.bubble_liquid(i);
  }
  if (points.non_condensables == 0) return;
  // The split was fixed beforehand at 99%, so the fractions sum to 1 only roughly until they are
  // normalised.
  DivideOverSlots(slots, estimate.bubble_liquid, SumOverSlots(slots, estimate.bubble_liquid));
  DivideOverSlots(slots, estimate.bubble_vapour, SumOverSlots(slots, estimate.bubble_vapour));
}

constexpr double kFallbackStart = 400.0;
constexpr double kLnSumTolerance = 0.001;
constexpr double kSettledLnSumChange = 0.01;
constexpr double kLeastStepRatio = 0.8;  // Of the temperatures before and after a Newton step.
constexpr double kLargestStepRatio = 1.2;
constexpr double kLargestBubbleTerm = 1e10;
constexpr double kSmallestDewSum = 1e-9;
constexpr int kMaxSubstitutions = 5;
constexpr int kPassesWithPhaseCheck = 5;
constexpr int kPassesWithDirectionCheck = 4;

enum class Boundary { kBubble, kDew };

/// Newton steps in 1/T on the logarithm of the sum of the incipient phase's fractions.
class PointSearch {
 public:
  // Mixture and rows are held by reference and must outlive the search.
  PointSearch(Boundary boundary, const VleMixture& mixture, double start, double pressure, const PhaseSplitRows& split)
      : boundary_(boundary),
        mixture_(mixture),
        split_(split),
        pressure_(pressure),
        start_(start),
        temperature_(IsVleTemperature(start) ? start : kFallbackStart),
        previous_temperature_(temperature_) {}

  SaturationSearch Run() {
    // A rejected search hands back the caller's own start, not the fallback temperature.
    if (!IsVlePressure(pressure_)) return {start_, vle_status::kRejected};
    for (int pass = 1; pass <= kMaxVlePasses; ++pass) {
      const Ending ending = boundary_ == Boundary::kBubble ? BubblePass(pass) : DewPass(pass);
      if (ending) return *ending;
    }
    // Each unfinished pass ends by moving the temperature on, so the K values in the rows belong
    // to the previous one.
    return {previous_temperature_, vle_status::kNotConverged};
  }

 private:
  /// Empty while the search goes on.
  using Ending = std::optional<SaturationSearch>;

  Ending BubblePass(int pass) {
    // Substitution at constant temperature lets the vapour composition settle before the Newton
    // step, since the K values may depend on it.
    for (int substitution = 1; substitution <= kMaxSubstitutions; ++substitution) {
      const KValueOutcome outcome = ComputeKValues(mixture_, temperature_, pressure_, split_);
      // Adding the offset marks a failure of the K values as an ending of the search; statuses of
      // zero or less are passed on at convergence.
      if (outcome.status > 0) return EndWith(outcome.status + vle_status::kRejected);
      // A phase that comes out as the other kind makes the K values useless, so the pass is spent
      // on a move: 10% colder for a vapour-like liquid, 10% warmer for a liquid-like vapour.
      if (pass <= kPassesWithPhaseCheck && (outcome.liquid_is_vapour_like || outcome.vapour_is_liquid_like)) {
        MoveTo(temperature_ * (outcome.liquid_is_vapour_like ? 0.9 : 1.0) *
               (outcome.vapour_is_liquid_like ? 1.1 : 1.0));
        return std::nullopt;
      }
      if (HasNonCondensableLiquid()) return EndWith(vle_status::kNoSuchPoint);
      if (pass == 1 && !IsCompleteFeed(mixture_.slots, split_.liquid)) return Rejection();

      const double previous_ln_sum = ln_sum_;
      ln_sum_ = std::log(IncipientSum(split_.k_values));
      // Before the first move the previous temperature equals the present one, so the first pass
      // would look at rest without having been tested.
      const bool at_rest = pass > 1 && std::abs(temperature_ - previous_temperature_) < 1.0;
      if (at_rest && std::abs(ln_sum_) <= kLnSumTolerance) return EndWith(outcome.status);
      // The last round leaves before renewing the vapour, because the Newton step does that
      // itself.
      if (std::abs(ln_sum_ - previous_ln_sum) < kSettledLnSumChange || substitution == kMaxSubstitutions) break;
      UpdateIncipientPhase();
    }
    return TakeNewtonStep(pass);
  }

  Ending DewPass(int pass) {
    const KValueOutcome outcome = ComputeKValues(mixture_, temperature_, pressure_, split_);
    if (outcome.status > 0) return EndWith(outcome.status + vle_status::kRejected);
    const double sum = IncipientSum(split_.k_values);
    // This has to come before the logarithm: a sum this small means that hardly any liquid could
    // form at this temperature.
    if (sum < kSmallestDewSum) return EndWith(vle_status::kNoSuchPoint);
    if (pass == 1 && !IsCompleteFeed(mixture_.slots, split_.vapour)) return Rejection();

    ln_sum_ = std::log(sum);
    // The first pass within tolerance still takes a Newton step and renews the liquid; the second
    // one ends the search. The count is not reset, so the two need not be consecutive.
    if (std::abs(ln_sum_) <= kLnSumTolerance && ++passes_within_tolerance_ == 2) {
      UpdateIncipientPhase();
      return EndWith(outcome.status);
    }
    return TakeNewtonStep(pass);
  }

  Ending TakeNewtonStep(int pass) {
    // The K values one degree warmer get a row of their own, so that those at the present
    // temperature survive for the incipient phase.
    Array<double, kMaxCompositionComponents> warmer_k;
    CopyOverSlots(mixture_.slots, split_.k_values, warmer_k);
    const Int status =
        ComputeKValues(mixture_, temperature_ + 1.0, pressure_, {split_.liquid, split_.vapour, warmer_k}).status;
    if (status > 0) return EndWith(status + vle_status::kRejected);
    // Both sums must rest on the same compositions, so the incipient phase is renewed only after
    // the warmer K values have been computed.
    const double change = std::log(IncipientSum(warmer_k)) - ln_sum_;
    UpdateIncipientPhase();

    // The ratio is old over new temperature. At 350 K with a logarithm of -0.2 that rises by 0.03
    // per degree, it is 1 - 0.2 / (0.03 * 351) = 0.981, which leads to 357 K. A flat slope gives
    // no direction, so the temperature is merely nudged down by 0.1%.
    const double newton_ratio = std::abs(change) > 1e-20 ? 1.0 + ln_sum_ / (change * (temperature_ + 1.0)) : 1.001;
    const double ratio = std::clamp(newton_ratio, kLeastStepRatio, kLargestStepRatio);
    MoveTo(temperature_ / (pass <= kPassesWithDirectionCheck ? CorrectDirection(ratio) : ratio));
    return std::nullopt;
  }

  /// Far from the point the slope can have the wrong sign; the sum itself tells on which side the point lies.
  double CorrectDirection(double ratio) const {
    // A bubble sum below 1 means too cold, so a ratio above 1, which would cool further, is
    // replaced by 0.9. For the dew point the signs are reversed: a sum below 1 means too hot.
    if (boundary_ == Boundary::kBubble) return ratio > 1.0 && ln_sum_ < 0.0 ? 0.9 : ratio;
    if (ratio < 1.0 && ln_sum_ < 0.0) return 1.1;
    return ratio > 1.0 && ln_sum_ > 0.0 ? 0.9 : ratio;
  }

  double IncipientTerm(Row<const double> k_values, Int i) const {
    return boundary_ == Boundary::kBubble ? k_values(i) * split_.liquid(i) : split_.vapour(i) / k_values(i);
  }

  double IncipientSum(Row<const double> k_values) const {
    double sum = 0.0;
    for (Int i = mixture_.slots.first; i <= mixture_.slots.last; ++i) sum += IncipientTerm(k_values, i);
    return sum;
  }

  bool HasNonCondensableLiquid() const {
    for (Int i = mixture_.slots.first; i <= mixture_.slots.last; ++i) {
      if (IncipientTerm(split_.k_values, i) > kLargestBubbleTerm) return true;
    }
    return false;
  }

  void UpdateIncipientPhase() {
    const Row<double> incipient = boundary_ == Boundary::kBubble ? split_.vapour : split_.liquid;
    // The terms read the K values and the feed phase, never the row being written, so the sum
    // stays valid throughout the loop.
    const double sum = IncipientSum(split_.k_values);
    for (Int i = mixture_.slots.first; i <= mixture_.slots.last; ++i) {
      incipient(i) = IncipientTerm(split_.k_values, i) / sum;
    }
  }

  void MoveTo(double temperature) {
    previous_temperature_ = temperature_;
    temperature_ = temperature;
  }

  SaturationSearch EndWith(Int status) const { return {temperature_, status}; }
  SaturationSearch Rejection() const { return {start_, vle_status::kRejected}; }

  Boundary boundary_;
  const VleMixture& mixture_;
  const PhaseSplitRows& split_;
  double pressure_;
  double start_;
  double temperature_;
  double previous_temperature_;
  double ln_sum_ = 0.0;
  int passes_within_tolerance_ = 0;
};

}  // namespace

IdealBubbleDew EstimateIdealBubbleDew(const ComponentSlots& components, IndexRange slots, double pressure,
                                      const ComponentRow& feed) {
  const BoilingPoints points = FindBoilingPoints(components, slots, pressure, feed);
  // When nothing in the feed condenses there are no incipient phases to form; the feed stands for them, so that the
  // searches that start from them start from a composition and not from whatever a row held before.
  IdealBubbleDew estimate{
      .non_condensables = points.non_condensables, .dew_liquid = feed, .bubble_liquid = feed, .bubble_vapour = feed};
  if (slots.first == slots.last) {
    const Int only = slots.first;
    // Bubble and dew point coincide for one component. If it does not condense, both hold the
    // marker of 1e20.
    estimate.bubble_temperature = estimate.dew_temperature = points.temperature(only);
    estimate.bubble_vapour_fraction = 0.0;
    estimate.dew_liquid(only) = estimate.bubble_liquid(only) = estimate.bubble_vapour(only) = 1.0;
    return estimate;
  }
  // Leaving here keeps the mean slope from being divided by zero; the temperatures stay as the
  // estimate was initialised.
  if (points.condensable_fraction == 0.0) return estimate;

  IdealVolatilities volatilities;
  volatilities.slope = MeanClapeyronSlope(components, slots, pressure, feed, points);
  for (Int i = slots.first; i <= slots.last; ++i) {
    volatilities.factor(i) =
        points.Condenses(i) ? std::exp(CompressExponent(volatilities.slope / points.temperature(i))) : kNonCondensableK;
  }
  // The order matters: the compositions are evaluated at the temperatures and the vapour fraction
  // placed here.
  PlaceIdealPoints(slots, feed, points, volatilities, estimate);
  FormIdealCompositions(slots, feed, points, volatilities, estimate);
  return estimate;
}

// The feed goes in as split.liquid, with a first vapour composition in split.vapour.
SaturationSearch FindBubblePointTemperature(const VleMixture& mixture, double start, double pressure,
                                            const PhaseSplitRows& split) {
  return PointSearch(Boundary::kBubble, mixture, start, pressure, split).Run();
}

// The feed goes in as split.vapour, with a first liquid composition in split.liquid.
SaturationSearch FindDewPointTemperature(const VleMixture& mixture, double start, double pressure,
                                         const PhaseSplitRows& split) {
  return PointSearch(Boundary::kDew, mixture, start, pressure, split).Run();
}

}  // namespace plate
