#pragma once

#include "base/numeric.h"
#include "data/case/case_control.h"
#include "data/case/exchanger_geometry.h"
#include "data/results/design_results.h"

namespace plate {

/// Weight of the plates of one exchanger, kg: in checking and simulation that of the case, in the design modes that
/// of entry `design` of the design table (not given when it has no plate type).
double PlatePackWeight(const CaseControl& control, const ExchangerGeometry& geometry, const DesignResults& designs,
                       Int design);

}  // namespace plate
