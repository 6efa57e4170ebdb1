#pragma once

#include "base/numeric.h"

namespace plate {

/// What Fuller's correlation needs to know of one species.
struct DiffusionSpecies {
  double volume = 0.0;            ///< Fuller diffusion volume.
  double molecular_weight = 0.0;  ///< kg/kmol; a built-in component's own, otherwise the one passed in.
};

/// Diffusion volume of built-in component `code` (1 to 40), or estimated for 0 or a negated stream type code.
DiffusionSpecies GetDiffusionVolume(Int code, double molecular_weight);

}  // namespace plate
