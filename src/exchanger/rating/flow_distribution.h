// The division of a stream's flow over parts of the pack that it passes in parallel.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "exchanger/correlations/port_losses.h"
#include "exchanger/rating_context.h"

namespace plate {

/// Divides one section into up to five groups of channels, or each of two sections into two, which from then on count
/// as the sections. `cumulative_duty` is the share of the duty in sections 1 to k. Three or more sections, and two
/// that are too small to halve, stay as they are.
void SubdivideSectionsForFlowDistribution(const RatingContext& rating, PerSection& cumulative_duty);

/// For each stream, whether its parallel sections differ in pressure drop by 1 % or more.
using UnbalancedStreams = Array<bool, kStreamCount>;

/// Moves flow, by at most 5 %, from the parallel sections that lose more pressure to those that lose less.
UnbalancedStreams BalanceParallelFlowSplit(const CaseControl& control, const PassResults& passes,
                                           const PortEndLosses& end_losses, PerSectionAndStream& flow_fractions);

}  // namespace plate
