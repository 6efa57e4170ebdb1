/*
 * Gives the conductivity of the plate metal from a fit in temperature, unless the user's own value
 * takes precedence.
 */
#include "streamprops/wall_conductivity.h"

#include <algorithm>

#include "base/numeric.h"

namespace plate {

double PlateWallConductivity(const ExchangerGeometry& geometry, double temperature) {
  if (IsValueGiven(geometry.UserWallConductivity)) return geometry.UserWallConductivity;
  switch (geometry.PlateMaterial) {
    case PlateMetal::kStainless304:
    case PlateMetal::kStainless304L:
      return 0.012 * temperature + 12.0;
    case PlateMetal::kTitanium:
      // A parabola with its minimum of 18.8 at 400 K; the cap of 35 takes over from 1300 K.
      return std::min(2e-5 * Square(temperature - 400.0) + 18.8, 35.0);
    case PlateMetal::kStainless316:
    case PlateMetal::kStainless316L:
      return 0.015 * temperature + 9.73;
    case PlateMetal::kHastelloy:
      return 0.021 * temperature + 2.9;
    default:
      return 10.0;
  }
}

}  // namespace plate
