/*
 * Computes the K-value of each component, its mole fraction in the vapour over that in the liquid,
 * by the method chosen for the mixture. ComputeKValues passes the work to the SRK equation, an
 * outside source, stored tables or Raoult's law. The results go into the caller's
 * `split.k_values`, while the returned outcome tells whether they can be used.
 */
#include "propgen/equilibrium/k_values.h"

#include <algorithm>
#include <cmath>

#include "propgen/components/component_saturation.h"
#include "propgen/equilibrium/outside_k_values.h"
#include "propgen/equilibrium/srk.h"
#include "propgen/equilibrium/stored/stored_k_values.h"

namespace plate {
namespace {

constexpr double kLargestLnK = 75.0;
constexpr double kTrivialKBand = 0.1;

bool IsNonCondensable(const ComponentSlot& component) {
  return component.ComponentConstants.ComponentPhaseIndicator == PhaseState::kVapour;
}

// The size of the exponent is compressed and capped before its sign is put back, so opposite
// values of ln K give reciprocal K-values. The cap of 75 limits K to about 3.7e32.
double BoundedK(double ln_k) {
  return std::exp(std::copysign(std::min(CompressExponent(std::abs(ln_k)), kLargestLnK), ln_k));
}

// K is the ratio of the liquid's fugacity coefficient to the vapour's, each taken at the
// composition passed in `split` and at that phase's own volume root.
KValueOutcome SrkKValues(const PropertyPackageTables& tables, IndexRange slots, double temperature, double pressure,
                         const PhaseSplitRows& split) {
  // A component without its critical constants has no SRK parameters; the method then lacks its data.
  if (!HasSrkConstants(tables, slots)) return {.status = vle_status::kNoKValues};
  const SrkMixture vapour = SolveSrkMixtureRoots(tables, slots, temperature, pressure, split.vapour);
  const ComponentRow ln_phi_vapour = ComputeSrkFugacityCoefficients(vapour, vapour.vapour_volume);
  const SrkMixture liquid = SolveSrkMixtureRoots(tables, slots, temperature, pressure, split.liquid);
  const ComponentRow ln_phi_liquid = ComputeSrkFugacityCoefficients(liquid, liquid.liquid_volume);

  // The solution is trivial when both phases have the same kind of single root and every
  // condensable K lies within 0.1 of 1. K-values of 0.95 and 1.08 keep the flag; a single 1.2
  // clears it.
  bool trivial = liquid.root_code == vapour.root_code && liquid.root_code != SrkRootCode::kThreeRoots;
  for (Int i = slots.first; i <= slots.last; ++i) {
    split.k_values(i) = kNonCondensableK;
    if (IsNonCondensable(tables.component(i))) continue;  // Its fixed K says nothing of whether the phases differ.
    split.k_values(i) = BoundedK(ln_phi_liquid(i) - ln_phi_vapour(i));
    if (std::abs(split.k_values(i) - 1.0) > kTrivialKBand) trivial = false;
  }
  return {.status = trivial ? vle_status::kTrivial : vle_status::kFound,
          .liquid_is_vapour_like = liquid.root_code == SrkRootCode::kVapourLike,
          .vapour_is_liquid_like = vapour.root_code == SrkRootCode::kLiquidLike};
}

/// Raoult's law.
void IdealKValues(const VleMixture& mixture, double temperature, double pressure, Row<double> k_values) {
  for (Int i = mixture.slots.first; i <= mixture.slots.last; ++i) {
    const ComponentSlot& component = mixture.sources.tables.component(i);
    if (IsNonCondensable(component)) {
      k_values(i) = kNonCondensableK;
    } else if (mixture.method != VleMethod::kUnchanged) {
      // A vapour pressure of 200000 Pa at 100000 Pa gives K = 2. Under kUnchanged the caller's
      // values stay, except those of non-condensables, which are still set.
      k_values(i) = ComputeComponentSaturation(component, SaturationMode::kVapourPressure, temperature) / pressure;
    }
  }
}

}  // namespace

KValueOutcome ComputeKValues(const VleMixture& mixture, double temperature, double pressure,
                             const PhaseSplitRows& split) {
  const EquilibriumSources& sources = mixture.sources;
  if (mixture.method == VleMethod::kSrk) return SrkKValues(sources.tables, mixture.slots, temperature, pressure, split);
  if (mixture.method == VleMethod::kOutsideSource) {
    return {.status = GetExternalKValues(sources.tables, sources.nel40, temperature, pressure, split.k_values)};
  }
  // A negative code is a stream number with its sign reversed: -3 reads the stored sets of stream
  // 3.
  if (Code(mixture.method) < 0) {
    const StoredLookUp look_up{
        .stream = -Code(mixture.method), .pressure = pressure, .state = {.temperature = temperature}};
    // A stream without stored sets has no K-values to give, which is reported as for a method that lacks its data,
    // not as success with the K-values left as they came.
    const bool found = GetStoredTableKValues(sources.tables, sources.store, look_up, split.k_values);
    return {.status = found ? vle_status::kFound : vle_status::kNoKValues};
  }
  IdealKValues(mixture, temperature, pressure, split.k_values);
  return {};
}

}  // namespace plate
