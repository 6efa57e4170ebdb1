#pragma once

#include "report/summary/summary_context.h"
#include "services/message_log.h"

namespace plate {

/// Fails a case that has no error so far, but whose summarised figures are not all finite. The input limits admit
/// values, such as a film coefficient of 1e-305, that overflow or cancel on the way.
void RequireFiniteResults(const SummaryContext& summary, const MessageLog& log);

}  // namespace plate
