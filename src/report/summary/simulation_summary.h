#pragma once

#include "report/summary/summary_context.h"
#include "services/message_log.h"

namespace plate {

/// Forms the reported figures of a check or simulation from what the rating left, and enters the exchanger as design
/// case 1. `heat_balance_duty` is the duty of the heat-load stage, W.
void SummariseSimulationResults(const SummaryContext& summary, double heat_balance_duty, const MessageLog& log);

}  // namespace plate
