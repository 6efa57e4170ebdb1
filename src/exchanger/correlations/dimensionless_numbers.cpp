/*
 * Gives the Reynolds and Prandtl numbers of the phases present at a stream state, each with its
 * own share of the mass flux. Power-law behaviour is looked up only for a state classed as liquid;
 * beside vapour, the liquid uses its plain viscosity.
 */
#include "exchanger/correlations/dimensionless_numbers.h"

#include <cmath>

#include "exchanger/correlations/phase_lookup.h"
#include "streamprops/power_law.h"

namespace plate {

PhaseNumbers StreamReynoldsAndPrandtl(const PropertyPackageTables& tables, Int stream, const StatePoint& state,
                                      double mass_flux, double diameter) {
  const PhasesAt phases{tables, stream, state.temperature, state.pressure};
  if (PhasesAtQuality(state.quality) == LocalPhaseCode::kLiquid) {
    const PowerLawParameters law = GetPowerLawParameters(tables, stream, state.pressure, state.temperature);
    if (std::abs(law.flow_index - 1.0) > kNewtonianTolerance) {
      const PowerLawNumbers apparent = PowerLawReynoldsAndPrandtl(mass_flux, diameter, law, phases.Liquid());
      // The vapour fields are left out and so stay not given.
      return {.liquid_reynolds = apparent.reynolds, .liquid_prandtl = apparent.prandtl};
    }
  }

  PhaseNumbers numbers;
  if (HasLiquid(state.quality)) {
    const PhaseProperties liquid = phases.Liquid();
    // At quality 0.25, 100 kg/(m2 s), 0.004 m and 0.0002 Pa s this is 0.75 * 0.4 / 0.0002 = 1500.
    numbers.liquid_reynolds = (1.0 - state.quality) * mass_flux * diameter / liquid.viscosity;
    numbers.liquid_prandtl = liquid.Prandtl();
  }
  if (HasVapour(state.quality)) {
    const PhaseProperties vapour = phases.Vapour();
    numbers.vapour_reynolds = state.quality * mass_flux * diameter / vapour.viscosity;
    numbers.vapour_prandtl = vapour.Prandtl();
  }
  return numbers;
}

}  // namespace plate
