#pragma once

#include "base/numeric.h"
#include "data/input/input_values.h"
#include "data/results/design_selection.h"
#include "report/summary/summary_context.h"
#include "services/message_log.h"

namespace plate {

/// Makes a stored design the exchanger of the case and forms its reported figures; any number but that of a stored
/// design means the chosen one. After a search by full rating the design is rated again. That rating's messages are
/// listed but not counted, and when it fails the figures are those of the design table. Either way a pressure drop
/// above the allowable one draws a warning, and one above the inlet pressure is an error.
void SummariseDesignResults(const SummaryContext& summary, const DesignSelection& selection, const InputValues& input,
                            Int design, const MessageLog& log);

}  // namespace plate
