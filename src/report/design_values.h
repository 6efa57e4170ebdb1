#pragma once

// Figures of a stored design that the design report and the interface file both show.

#include "base/numeric.h"
#include "data/results/design_results.h"
#include "data/results/design_selection.h"

namespace plate {

/// Heat-transfer area of all exchangers of a design, m2.
inline double TotalAreaOfDesign(const DesignResults& designs, Int design) {
  return Real(designs.arNumberExchangers(design)) * Real(ThermalPlatesOfDesign(designs, design)) *
         designs.TypeArea(designs.arPlateType(design));
}

/// Surface of a design beyond what the fouled exchanger needs, the margin asked for included, percent.
inline double MarginOfDesign(const DesignResults& designs, Int design, double fouling_margin) {
  return designs.arAreaRatio(design) * (fouling_margin + 100.0) - 100.0;
}

/// Largest port velocity of stream 1 or 2 of a design, m/s.
inline double PortVelocityOfDesign(const DesignResults& designs, const DesignSelection& selection, Int design,
                                   Int stream) {
  const auto side = SideOf(designs, stream);
  return side.channel_velocity(design) * selection.TypeFlowAreaRatio(designs.arPlateType(design)) *
         Real(side.channels_per_pass(design));
}

}  // namespace plate
