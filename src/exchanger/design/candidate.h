#pragma once

#include <algorithm>

#include "base/array.h"
#include "base/numeric.h"
#include "data/case/stream_data.h"
#include "data/results/design_work_arrays.h"
#include "data/results/overall_results.h"
#include "exchanger/correlations/mean_temperature_difference.h"

namespace plate {

/// A whole number for each of the two streams.
using StreamCounts = Array<Int, kStreamCount>;

/// One arrangement of the plate in hand, and how it performs.
struct Candidate {
  double exchangers = 1.0;  ///< In parallel; a whole number.
  StreamCounts passes;
  StreamCounts channels_per_pass;
  CorrectedLmtd mean_difference{};  ///< Of these passes.

  Array<CandidateSideEvaluation, kStreamCount> sides;
  CandidateOverall overall;
  StreamPair dp_ratios;           ///< Channel pressure drop over what ports and nozzles leave of the allowance.
  bool velocity_limited = false;  ///< The fewest channels that the velocity limit allows were already enough.

  /// Channels of a stream in one exchanger.
  Int Channels(Int stream) const { return passes(stream) * channels_per_pass(stream); }

  /// Loss of a stream in channels, ports and the nozzles of the plate in hand, Pa.
  double TotalDp(const OverallResults& nozzles, Int stream) const {
    return sides(stream).plate_dp + sides(stream).port_dp + nozzles.DpNozzInlet(stream) + nozzles.DpNozzOutlet(stream);
  }

  /// Available over required area.
  double AreaRatio() const { return overall.area_ratio; }

  /// The pressure-drop ratio of the stream that is nearer to its limit.
  double DpRatio() const { return std::max(dp_ratios(1), dp_ratios(2)); }
};

}  // namespace plate
