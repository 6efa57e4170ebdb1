// The quick judgement of a candidate: local coefficients at five points of the duty, paired as in counter-current
// flow, and one overall coefficient with the corrected log-mean temperature difference.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/results/pass_results.h"
#include "exchanger/correlations/mean_temperature_difference.h"
#include "exchanger/design/design_context.h"
#include "streamprops/flash.h"

namespace plate {

/// Points of the duty at which the estimate looks.
inline constexpr Int kDutyPoints = 5;

/// The two streams where they meet at one point of the duty.
struct DutyPoint {
  Array<ThxState, kStreamCount> states;  ///< At the streams' mean pressures.
  double wall_temperature = kNotGiven;   ///< K
};

/// The points at 10, 30, 50, 70 and 90 % of the duty.
using DutyPoints = Array<DutyPoint, kDutyPoints>;

/// The points between the prepared end states, with the wall halfway between the streams.
DutyPoints FindDutyPoints(const DesignContext& design);

/// The log-mean temperature difference of the prepared end states, at least 0.1 K, and F for these passes.
CorrectedLmtd LmtdOfPasses(const DesignWorkArrays& work, Int passes_1, Int passes_2);

/// Direction of a stream that nothing but its phase change directs: a single pass condenses downwards and boils
/// upwards.
FlowDirection NaturalDirection(Int passes, bool condenses, bool boils);

/// Estimates the candidate of the work arrays at these points for a duty, W, and leaves their wall temperatures as its
/// film coefficients make them.
void EstimateAtDutyPoints(const DesignContext& design, const Array<FlowDirection, kStreamCount>& directions,
                          double duty, DutyPoints& points);

/// Estimates the candidate of the work arrays, with wall temperatures from the coefficients of the one before.
void EstimateDesignThermals(const DesignContext& design);

}  // namespace plate
