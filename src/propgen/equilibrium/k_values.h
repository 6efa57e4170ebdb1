#pragma once

#include "base/numeric.h"
#include "propgen/equilibrium/vle_mixture.h"

namespace plate {

/// How an evaluation of the K-values went.
struct KValueOutcome {
  Int status = vle_status::kFound;     ///< kTrivial, kFound, or above 0 when the K-values are unusable.
  bool liquid_is_vapour_like = false;  ///< SRK found no liquid root for the liquid's composition.
  bool vapour_is_liquid_like = false;  ///< SRK found no vapour root for the vapour's composition.
};

/// Fills `split.k_values` by the mixture's method at a temperature, K, a pressure, Pa, and the split's compositions.
KValueOutcome ComputeKValues(const VleMixture& mixture, double temperature, double pressure,
                             const PhaseSplitRows& split);

}  // namespace plate
