#pragma once

#include "base/numeric.h"
#include "proppkg/reports/property_reports.h"

namespace plate {

/// Prints the old report of a stream data set on the print unit: its header items with the names of their codes, and
/// its tables as the checks have left them.
void PrintPropertyInputData(const PropertyReportContext& report, Int ppds_link_flag, Int set);

}  // namespace plate
