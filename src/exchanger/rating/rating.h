#pragma once

#include "data/case/case_control.h"
#include "exchanger/rating_context.h"
#include "services/message_log.h"

namespace plate {

/// Rates the exchanger whose plate and sections have been set up. Checking finds the share of its area that the duty
/// of the heat balance needs; simulation finds the duty that needs all of it. Either leaves the outlet states, the
/// pressure drops and the profiles, also after an error, and may switch the case's flow distribution on.
void RunSimulationOrChecking(const RatingContext& rating, CalculationMode mode, const MessageLog& log);

/// Records the error of a stream whose outlet pressure is negative, or else warns when its total pressure drop is above
/// the allowable one.
void ReportPressureDrop(const RatingContext& rating, Int stream, const MessageLog& log);

}  // namespace plate
