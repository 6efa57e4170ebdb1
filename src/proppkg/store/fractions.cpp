/*
 * Converts a composition by weighting each share with its molecular weight while summing both
 * kinds, then dividing each kind by its own sum, so the input need not add up to 1.
 */
#include "proppkg/store/fractions.h"

#include <algorithm>

namespace plate {

bool ConvertMoleMassFractions(CompositionBasis basis, Row<const double> fractions, Row<const double> molecular_weights,
                              Row<double> mass_fractions, Row<double> mole_fractions) {
  const Int count = fractions.size();
  // A single component needs no valid weight, since the weight cancels when its share is divided
  // by the sum.
  const bool weights_valid =
      count <= 1 || std::ranges::none_of(molecular_weights.First(count), [](double weight) { return weight < 1.0; });
  if (std::ranges::none_of(fractions, [](double fraction) { return fraction > kLeastFraction; })) {
    for (Int i = 1; i <= count; ++i) mass_fractions(i) = mole_fractions(i) = fractions(i);
    return weights_valid;
  }

  double total_mass = 0.0;
  double total_moles = 0.0;
  for (Int i = 1; i <= count; ++i) {
    // Both outputs are written before the input is read, so neither may share storage with
    // `fractions`.
    mass_fractions(i) = mole_fractions(i) = kNotGiven;
    if (!IsValueGiven(fractions(i))) continue;
    const double weight = std::max(1.0, molecular_weights(i));
    // Mole fractions 0.5 and 0.5 with weights 18 and 44 give 9 and 22, which the sum 31 turns into
    // about 0.29 and 0.71.
    mass_fractions(i) = basis == CompositionBasis::kMass ? fractions(i) : fractions(i) * weight;
    mole_fractions(i) = basis == CompositionBasis::kMass ? fractions(i) / weight : fractions(i);
    total_mass += mass_fractions(i);
    total_moles += mole_fractions(i);
  }
  // Fractions of either sign may cancel; a kind whose sum is 0 cannot be normalised and keeps its shares unscaled.
  for (Int i = 1; i <= count; ++i) {
    if (total_mass != 0.0) mass_fractions(i) /= total_mass;
    if (total_moles != 0.0) mole_fractions(i) /= total_moles;
  }
  return weights_valid;
}

}  // namespace plate
