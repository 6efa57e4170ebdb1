/*
 * Combines the components' values of a property into one value for the mixture, by the rule the
 * caller names. MixComponentProperty picks the function, and the functions read the make-up
 * through Moles and Mass, which accept fractions of either basis. The plain means take fractions
 * already on their own basis to sum to 1 and do not normalise them. Wilke and Lindsay-Bromley
 * share one double sum and differ in the pair coefficient they hand to it.
 */
#include "propgen/components/mixing_rules.h"

#include <algorithm>
#include <cmath>

namespace plate {
namespace {

constexpr double kTraceWeight = 1e-6;
constexpr double kLeastLogArgument = 1e-10;
constexpr double kLeastSutherlandConstant = 79.0;

bool ByMass(const MixtureMakeUp& mixture) { return mixture.basis == CompositionBasis::kMass; }

/// A component's moles; they sum to 1 only for mole fractions.
double Moles(const MixtureMakeUp& mixture, Int i) {
  // Mass fractions need a non-zero molecular weight in every slot of the range.
  return ByMass(mixture) ? mixture.fractions(i) / mixture.molecular_weights(i) : mixture.fractions(i);
}

/// A component's mass; they sum to 1 only for mass fractions.
double Mass(const MixtureMakeUp& mixture, Int i) {
  return ByMass(mixture) ? mixture.fractions(i) : mixture.fractions(i) * mixture.molecular_weights(i);
}

template <typename Term>
double Sum(const MixtureMakeUp& mixture, Term term) {
  double sum = 0.0;
  for (Int i = mixture.slots.first; i <= mixture.slots.last; ++i) sum += term(i);
  return sum;
}

// A total weight of 1e-6 or less leaves the sum undivided, so that an empty phase gives about zero
// and not 0/0.
double Normalised(double sum, double weights) { return weights > kTraceWeight ? sum / weights : sum; }

double TotalMass(const MixtureMakeUp& mixture) {
  return ByMass(mixture) ? 1.0 : Sum(mixture, [&](Int i) { return Mass(mixture, i); });
}

double MolarMean(const MixtureMakeUp& mixture, Row<const double> values) {
  // Mass fractions of 0.5 each with molecular weights of 18 and 2 are 0.0278 and 0.25 moles, so
  // their mean molecular weight is 1 / 0.2778 = 3.6.
  const double sum = Sum(mixture, [&](Int i) { return Moles(mixture, i) * values(i); });
  return ByMass(mixture) ? Normalised(sum, Sum(mixture, [&](Int i) { return Moles(mixture, i); })) : sum;
}

double MassMean(const MixtureMakeUp& mixture, Row<const double> values) {
  return Sum(mixture, [&](Int i) { return Mass(mixture, i) * values(i); }) / TotalMass(mixture);
}

double MassHarmonicMean(const MixtureMakeUp& mixture, Row<const double> values) {
  // A component of negligible mass adds no volume, so its density is never divided by and may be
  // zero. Equal masses at 1000 and 500 kg/m3 give 1 / 0.0015 = 667 kg/m3.
  const auto volume = [&](Int i) { return Mass(mixture, i) > kTraceWeight ? Mass(mixture, i) / values(i) : 0.0; };
  // The reciprocal of the specific volume per unit mass, in the order in which the rule is defined.
  return 1.0 / (Sum(mixture, volume) / TotalMass(mixture));
}

double MolarLogMean(const MixtureMakeUp& mixture, Row<const double> values) {
  double sum = 0.0;
  double moles = 0.0;
  for (Int i = mixture.slots.first; i <= mixture.slots.last; ++i) {
    if (values(i) <= kLeastLogArgument) continue;
    sum += Moles(mixture, i) * std::log(values(i));
    moles += Moles(mixture, i);
  }
  return std::exp(ByMass(mixture) ? Normalised(sum, moles) : sum);
}

double MacleodSugden(const MixtureMakeUp& mixture, Row<const double> values, Row<const double> density) {
  // These weights do not sum to 1 on either basis, so the sum is normalised for mole fractions
  // too. Each slot needs a non-zero density, even where its fraction is zero, as 0/0 would make
  // the whole result NaN.
  const auto weight = [&](Int i) { return Moles(mixture, i) / density(i); };
  const double sum = Sum(mixture, [&](Int i) { return weight(i) * std::pow(values(i), 0.25); });
  return IntPow(Normalised(sum, Sum(mixture, weight)), 4);
}

double Filippov(const MixtureMakeUp& mixture, Row<const double> values) {
  constexpr double kMerged = -1.0;
  const IndexRange slots = mixture.slots;
  // Working copies, because each merge overwrites a value and a mass.
  ComponentRow value;
  ComponentRow mass;
  for (Int i = slots.first; i <= slots.last; ++i) {
    value(i) = values(i);
    mass(i) = Mass(mixture, i);
  }
  double result = values(slots.first);
  for (Int merge = slots.first; merge < slots.last; ++merge) {
    Int low = 0;
    Int high = 0;
    for (Int i = slots.first; i <= slots.last; ++i) {
      // The negated test passes over NaN as well as merged slots and negative values.
      if (!(value(i) >= 0.0)) continue;
      // Slot 0 stands for none found yet. When the remaining values are all equal, low and high
      // are the same slot and the result is simply that value.
      if (low == 0 || value(i) <= value(low)) low = i;
      if (high == 0 || value(i) >= value(high)) high = i;
    }
    if (low == 0) break;
    // f is the mass share of the lower value. Equal masses at 0.6 and 0.1 give f = 0.5 and 0.35 -
    // 0.5 * 0.5 * 0.293 = 0.277, which then competes as one component of the joint mass. The tiny
    // term avoids 0/0 for two absent components.
    const double f = mass(low) / (mass(high) + mass(low) + 1e-20);
    result = value(high) * (1.0 - f) + value(low) * f - (value(high) - value(low)) * f * (1.0 - std::sqrt(f));
    value(low) = result;
    mass(low) += mass(high);
    value(high) = kMerged;
  }
  return result;
}

/// Wassiljewa's form, with the coefficient phi(i, j) of two different components.
template <typename Coefficient>
double Wassiljewa(const MixtureMakeUp& mixture, Row<const double> values, Coefficient phi) {
  return Sum(mixture, [&](Int i) {
    // A common factor in the moles cancels between numerator and hindrance, so mass fractions need
    // no normalising here.
    const double hindrance = Sum(mixture, [&](Int j) { return (i == j ? 1.0 : phi(i, j)) * Moles(mixture, j); });
    return Moles(mixture, i) * values(i) / hindrance;
  });
}

double LindsayBromley(const MixtureMakeUp& mixture, Row<const double> values, const MixingData& data) {
  const double temperature = data.temperature;
  ComponentRow sutherland;
  ComponentRow g;
  for (Int i = mixture.slots.first; i <= mixture.slots.last; ++i) {
    // A boiling point of 20 K would give 30, so 79 is used.
    sutherland(i) = std::max(1.5 * data.normal_boiling_point(i), kLeastSutherlandConstant);
    g(i) =
        std::sqrt(data.gas_viscosity(i) * (temperature + sutherland(i)) / std::pow(mixture.molecular_weights(i), 0.75));
  }
  return Wassiljewa(mixture, values, [&](Int i, Int j) {
    return 0.25 * Square(1.0 + g(i) / g(j)) * (temperature + std::sqrt(sutherland(i) * sutherland(j))) /
           (temperature + sutherland(i));
  });
}

double Wilke(const MixtureMakeUp& mixture, Row<const double> values) {
  const Row<const double> weights = mixture.molecular_weights;
  // Two components alike in viscosity and weight get phi = 4 / sqrt(16) = 1, so splitting one gas
  // over two slots leaves its viscosity unchanged.
  const auto g = [&](Int i) { return std::sqrt(values(i) / std::sqrt(weights(i))); };
  return Wassiljewa(mixture, values, [&](Int i, Int j) {
    return Square(1.0 + g(i) / g(j)) / std::sqrt(8.0 * (1.0 + weights(i) / weights(j)));
  });
}

}  // namespace

double MixComponentProperty(PropertyMixingRule rule, const MixtureMakeUp& mixture, Row<const double> values,
                            const MixingData& data) {
  switch (rule) {
    case PropertyMixingRule::kMolarMean:
      return MolarMean(mixture, values);
    case PropertyMixingRule::kMassMean:
      return MassMean(mixture, values);
    case PropertyMixingRule::kMassHarmonicMean:
      return MassHarmonicMean(mixture, values);
    case PropertyMixingRule::kMolarLogMean:
      return MolarLogMean(mixture, values);
    case PropertyMixingRule::kMacleodSugden:
      return MacleodSugden(mixture, values, data.liquid_density);
    case PropertyMixingRule::kFilippov:
      return Filippov(mixture, values);
    case PropertyMixingRule::kLindsayBromley:
      return LindsayBromley(mixture, values, data);
    case PropertyMixingRule::kWilke:
      return Wilke(mixture, values);
  }
  return 0.0;
}

}  // namespace plate
