#pragma once

#include "data/case/exchanger_geometry.h"

namespace plate {

/// Thermal conductivity, W/(m K), of the plate metal at a temperature, K; the user's value when one is given.
double PlateWallConductivity(const ExchangerGeometry& geometry, double temperature);

}  // namespace plate
