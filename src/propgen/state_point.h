#pragma once

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"
#include "services/message_log.h"

namespace plate {

/// What a temperature without a quality means when the stream changes phase isothermally at it.
enum class EndRule : Int {
  kSinglePhase = -1,  ///< The stream has no phase change, so a quality never moves the temperature.
  kGliding = 0,       ///< No isothermal phase change is looked for.
  kUndetermined = 1,  ///< The state stays open.
  kLiquidEnd = 2,
  kVapourEnd = 3,
};

/// What a quality of 0 or 1 means when nothing else is given.
enum class QualityRule : Int {
  kPhaseOnly = 0,  ///< It may merely name the phase.
  kSaturated = 1,  ///< The bubble or the dew point.
};

/// How a state point was completed.
enum class StateStatus : Int {
  kOnlyPhaseGiven = -1,  ///< Only a quality of 0 or 1 is given, and it was not taken as saturation.
  kUndetermined = 0,
  kConsistent = 1,
  kAdjusted = 2,  ///< Complete, with given values replaced or an end of a phase change chosen.
};

/// Whether the state is complete.
constexpr bool IsKnown(StateStatus status) { return status >= StateStatus::kConsistent; }

/// Completes a state from its enthalpy, else its temperature, else its quality. Disagreements go to `log`, if any.
StateStatus CompleteStreamStatePoint(const PropertyPackageTables& tables, Int stream, EndRule end_rule,
                                     QualityRule quality_rule, const MessageLog* log, StatePoint& state);

}  // namespace plate
