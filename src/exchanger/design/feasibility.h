// How far a design falls short of its duty and its allowed pressure drops.
#pragma once

#include <algorithm>

#include "base/numeric.h"
#include "data/case/stream_data.h"
#include "data/results/design_results.h"

namespace plate {

/// The shortfall in area, and half of each excess of pressure drop. The fractions are total over allowed drop.
inline double Penalty(double area_ratio, const StreamPair& dp_fractions) {
  const auto excess = [](double ratio) { return std::max(ratio - 1.0, 0.0); };
  return excess(1.0 / area_ratio) + 0.5 * excess(dp_fractions(1)) + 0.5 * excess(dp_fractions(2));
}

/// The penalty of a stored design.
inline double PenaltyOfDesign(const DesignResults& designs, Int design) {
  return Penalty(designs.arAreaRatio(design), {designs.arDPFractionHot(design), designs.arDPFractionCold(design)});
}

/// Whether a design with this penalty counts as doing its job.
inline bool IsFeasible(double penalty) { return penalty <= 0.01; }

}  // namespace plate
