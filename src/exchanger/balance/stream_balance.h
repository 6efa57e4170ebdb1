#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/case/stream_data.h"
#include "data/properties/property_package_tables.h"
#include "propgen/state_point.h"
#include "services/message_log.h"

namespace plate {

/// Whether a stream gives or takes the heat.
enum class StreamRole : Int { kHot = 1, kCold = 2 };

/// One stream of the heat balance. Any three of inlet, outlet, mass flow and heat load fix the fourth.
struct BalanceStream {
  StreamRole role = StreamRole::kHot;
  BalanceRevision revision = BalanceRevision::kOutletState;  ///< What gives way when all four are given.
  StatePoint inlet;
  StatePoint outlet;
  double mass_flow = kNotGiven;  ///< kg/s.
  double heat_load = kNotGiven;  ///< W; negative for the hot stream.
};

/// How a stream changes phase at its outlet pressure.
enum class PhaseChange : Int { kNone = -1, kGliding = 0, kIsothermal = 1 };

/// What the end states of a stream are completed by.
struct EndStateRules {
  PhaseChange phase_change = PhaseChange::kNone;
  QualityRule lone_quality = QualityRule::kPhaseOnly;
};

/// A stream completed as far as its data go, and what is known of it.
struct ResolvedStream : BalanceStream {
  StateStatus inlet_status = StateStatus::kUndetermined;
  StateStatus outlet_status = StateStatus::kUndetermined;
  bool flow_known = false;
  bool load_known = false;  ///< A load of the wrong sign is not known.
  bool unresolved = false;  ///< An end is open that a lone quality of 0 or 1 would fix if it meant saturation.

  /// Whether the load and both ends are known.
  bool FullyResolved() const { return load_known && IsKnown(inlet_status) && IsKnown(outlet_status); }
};

/// Completes the one missing item of a stream, or revises one of an over-specified stream. `log` may be null.
ResolvedStream ResolveStreamEndState(const PropertyPackageTables& tables, Int stream, const BalanceStream& given,
                                     const EndStateRules& rules, const MessageLog* log);

/// The largest duties at which the temperatures of two streams do not cross.
struct DutyLimits {
  double counter_current = 0.0;  ///< W.
  double co_current = 0.0;       ///< W.
};

/// The duty limits of streams 1 and 2, whose mass flows and inlet states are known.
DutyLimits MaxDutyWithoutCross(const PropertyPackageTables& tables, const BalanceStream& first,
                               const BalanceStream& second);

}  // namespace plate
