#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/results/design_results.h"

namespace plate {

/// The ranking of the stored designs.
struct DesignSelection {
  /// Flow area of one channel over the port area, for each plate type.
  DesignReals TypeFlowAreaRatio = Filled(kNotGiven);
  /// Plate pack weight of one exchanger of each design, kg.
  DesignReals arWeight = Filled(kNotGiven);
  /// 1 when the port loss of stream 1 risks maldistribution.
  DesignIntegers arMaldFlagHot{};
  /// 1 when the port loss of stream 2 risks maldistribution.
  DesignIntegers arMaldFlagCold{};
  /// Designs with a maldistribution flag on either stream.
  Int NumberMaldDesigns = 0;
  /// The best design.
  Int ChosenDesign = 0;
};

/// Whether the port loss of stream 1 or 2 of a design is so large that it risks maldistribution.
inline bool RisksMaldistribution(const DesignSelection& selection, Int design, Int stream) {
  return (stream == 1 ? selection.arMaldFlagHot : selection.arMaldFlagCold)(design) > 0;
}

}  // namespace plate
