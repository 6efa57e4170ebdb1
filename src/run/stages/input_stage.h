#pragma once

#include "base/numeric.h"
#include "data/run/print_control.h"
#include "input/input_context.h"

namespace plate {

/// Reads the whole input of a case into its blocks and, for a rating, completes and checks the port points.
void ProcessInputData(const InputContext& context, PrintControl& print, OutputFlags& flags, Int plate_data_unit);

/// Gives each stream the port points that it lacks, and records an error for a pair that its passes cannot connect.
void CompletePortPoints(const InputValues& input, CaseControl& control, const MessageLog& log);

/// Warns of each end state, flow and heat load that is missing and that the heat balance could not supply.
void CheckStreamSpecifications(const InputContext& context);

}  // namespace plate
