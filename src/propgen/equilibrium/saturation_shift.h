#pragma once

#include "base/numeric.h"
#include "data/properties/equilibrium_grid.h"
#include "propgen/equilibrium/vle_mixture.h"

namespace plate {

/// The points to be carried to another pressure.
enum class ShiftedPoints : Int { kBubble = 1, kDew = 2, kBoth = 3 };

/// How the last search for each point ended; see vle_status.
struct ShiftStatuses {
  Int bubble = vle_status::kFound;
  Int dew = vle_status::kFound;
};

/// Carries the grid's bubble and dew point from its reference pressure to `pressure`, Pa, in steps of at most 5 bar.
/// A grid that holds none yet starts from an ideal solution at 1 bar or below.
ShiftStatuses ShiftDewBubblePointsToPressure(const VleMixture& mixture, ShiftedPoints points, double pressure,
                                             const ComponentRow& feed, EquilibriumGrid& grid);

}  // namespace plate
