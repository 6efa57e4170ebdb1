#pragma once

#include "data/case/exchanger_geometry.h"
#include "data/results/design_results.h"
#include "data/results/overall_results.h"

namespace plate {

/// Sets UnitCost and EquipCost, the budget costs of one and of all of the summarised exchangers.
void EstimateCost(const ExchangerGeometry& geometry, const OverallResults& overall, DesignResults& designs);

}  // namespace plate
