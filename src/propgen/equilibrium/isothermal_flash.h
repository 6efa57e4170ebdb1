#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "propgen/equilibrium/vle_mixture.h"

namespace plate {

/// The outcome of a flash.
struct FlashResult {
  double vapour_fraction = 0.0;     ///< Moles of vapour per mole of feed.
  Int status = vle_status::kFound;  ///< See vle_status.
};

/// Splits a feed at a temperature, K, and a pressure, Pa, by Newton steps on the Rachford-Rice equation, starting
/// from `vapour_fraction`. Methods below 3 keep the K-values of the starting compositions throughout.
FlashResult FlashIsothermal(const VleMixture& mixture, double temperature, double pressure, Row<const double> feed,
                            double vapour_fraction, const PhaseSplitRows& split);

}  // namespace plate
