/*
 * Condenses detailed data into summaries by phase: one phase's properties out of a stream state
 * record, and means of a pair property over the members of two phase groups.
 */
#include "propgen/equilibrium/stored/phase_summaries.h"

namespace plate {

PhasePropertyVector GetPhasePropertyVector(PhaseGroup phase, const StreamStateRecord& record) {
  const bool is_vapour = phase == PhaseGroup::kVapour;
  const PhaseProperties& properties = is_vapour ? record.vapour : record.liquid;
  // Any group other than vapour gets the liquid's values. The Prandtl number is formed here, so
  // the conductivity must not be 0: 4000 x 0.001 / 0.5 gives 8.
  return {.temperature = record.temperature,
          .density = properties.density,
          .specific_heat = properties.specific_heat,
          .viscosity = properties.viscosity,
          .conductivity = properties.conductivity,
          .prandtl = properties.specific_heat * properties.viscosity / properties.conductivity,
          .density_sensitivity = is_vapour ? record.sensitivities.vapour_density : record.sensitivities.liquid_density,
          .region = record.region};
}

Array<double, 2, 2> SumFractionsByPhasePair(Row<const Int> group, Row<const double> fractions,
                                            Row<const CompositionRow> pair_property) {
  Array<double, 2, 2> means;
  Array<double, 2, 2> weights;
  for (Int i = 1; i <= group.size(); ++i) {
    for (Int j = 1; j <= group.size(); ++j) {
      // A component whose group is neither 1 nor 2 counts in no mean.
      if (!means.HasIndex(group(i)) || !means.HasIndex(group(j))) continue;
      const double weight = fractions(i) * fractions(j);
      means(group(i), group(j)) += weight * pair_property(i)(j);
      // Dividing by these weights later means a group's fractions need not sum to 1: 0.2 and 0.3
      // in one group weigh 0.25 together.
      weights(group(i), group(j)) += weight;
    }
  }
  for (Int a = 1; a <= 2; ++a) {
    for (Int b = 1; b <= 2; ++b) {
      if (weights(a, b) != 0.0) means(a, b) /= weights(a, b);  // A pair of phases without members stays 0, not 0/0.
    }
  }
  return means;
}

}  // namespace plate
