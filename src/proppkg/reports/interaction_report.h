#pragma once

#include "base/numeric.h"
#include "proppkg/reports/report_pass.h"

namespace plate {

/// Closes the report of a component: in the results with its interaction parameters with the later slots up to
/// `last_slot`, in the other parts with its lines 441.
void PrintInteractionData(const ReportPass& pass, Int component, Int last_slot);

}  // namespace plate
