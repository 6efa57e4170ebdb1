#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "exchanger/correlations/port_losses.h"
#include "exchanger/rating/end_states.h"
#include "exchanger/rating/flow_distribution.h"
#include "exchanger/rating/section_integration.h"
#include "exchanger/rating_context.h"

namespace plate {

/// What the steps of one rating hand on to each other.
struct RatingState {
  bool simulating = false;
  Int leading_stream = 1;  ///< The stream that the integrations follow.

  PressureFloors floors{};
  StreamPair estimated_plate_dp{};  ///< First guess of each stream's whole friction loss, Pa.
  PortEndLosses port_losses{};

  StreamPair enthalpy_change{};  ///< From inlet to outlet, J/kg.
  double largest_duty = 0.0;     ///< Of a simulation: the duty at which the temperatures would meet, W.
  PerSection cumulative_duty{};  ///< Share of the duty in sections 1 to k.

  bool converged = false;
  bool crossed = false;  ///< The temperatures crossed in the latest integration of some section.
  /// The temperatures crossed in the integration that the rating itself ran last, not one of a duty search's.
  bool last_integration_crossed = false;
  Array<bool, kMaxSections> pinched{};  ///< The temperatures of the section meet, or nearly so.

  FlowDistribution distribution = FlowDistribution::kOff;  ///< The case's option as the rating has come to see it.
  Int distribution_round = 0;                              ///< 0 while the flow is taken as uniform.
  UnbalancedStreams unbalanced{};

  /// Share of the duty in one section.
  double DutyShare(Int section) const {
    return cumulative_duty(section) - (section > 1 ? cumulative_duty(section - 1) : 0.0);
  }
};

}  // namespace plate
