#pragma once

#include "base/numeric.h"
#include "data/message_table.h"
#include "data/run/print_control.h"
#include "data/run/run_control.h"
#include "report/report_context.h"

namespace plate {

/// Appends the blocks that a case has at `stage` to the interface file, all values in internal SI units. The results of
/// a design with more than ten designs also raise NumberOfDesigns by 2, whether or not the unit is connected.
void WriteInterfaceFile(const ReportContext& report, Int unit, RunStage stage, const OutputFlags& flags,
                        const ErrorWarningCounts& counts);

}  // namespace plate
