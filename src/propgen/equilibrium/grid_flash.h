#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/equilibrium_grid.h"
#include "propgen/equilibrium/vle_mixture.h"

namespace plate {

/// The grid wanted for one data set.
struct GridFlashRequest {
  Int points = 12;  ///< 2 to 24, else 24; a negative count keeps that many temperatures that are already in the grid.
  PhaseState phase = PhaseState::kTwoPhase;
  double pressure = 0.0;       ///< Pa.
  TemperatureRange range;      ///< K.
  bool estimate_only = false;  ///< Keeps the grid's bubble and dew point and interpolates the split between them.
};

/// By grid point, 0 or how its search or flash failed; see vle_status.
using GridStatuses = Array<Int, kMaxTablePoints>;

/// Lays out the grid's temperatures and finds the phase split of `feed` at each. The bubble and dew point continue
/// from those of the previous pressure level; a point whose flash fails keeps its interpolated estimate.
GridStatuses FlashAlongTemperatureGrid(const VleMixture& mixture, const GridFlashRequest& request,
                                       const ComponentRow& feed, EquilibriumGrid& grid);

}  // namespace plate
