#pragma once

#include "data/case/case_control.h"
#include "data/case/exchanger_geometry.h"
#include "data/results/design_results.h"
#include "data/results/design_selection.h"

namespace plate {

/// Chooses the feasible design of least area, preferring those that do not risk maldistribution, or else the design
/// that falls least short. Completes every design with its area, weight and ports, and copies the chosen one two
/// entries past the last.
void SelectBestDesign(const CaseControl& control, const ExchangerGeometry& geometry, DesignResults& designs,
                      DesignSelection& selection);

}  // namespace plate
