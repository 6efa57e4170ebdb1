#pragma once

// The sections of the printed report. Those that take the print control go to the line printer, page by page, and once
// more to the terminal; all values are printed in the output units of the case.

#include "base/numeric.h"
#include "data/message_table.h"
#include "data/run/print_control.h"
#include "data/run/run_control.h"
#include "report/report_context.h"

namespace plate {

/// Which input blocks are echoed.
enum class EchoSection : Int {
  kAll = 0,            ///< Every block under its title, starting on a new page.
  kOptions = 1,        ///< The run options alone, without title or page control.
  kExchangerData = 2,  ///< Geometry, performance curves and process data, without titles or page control.
};

/// Lists the blocks that came from an input deck as they were given, in their own units.
void EchoInputData(const ReportContext& report, PrintControl& print, EchoSection section, bool with_performance_data);

/// The flows, heat loads and end states of both streams as the heat balance left them.
void WriteHeatBalance(const ReportContext& report, PrintControl& print);

/// The results of a check or a simulation, starting on a new page.
void WriteSimulationResults(const ReportContext& report, PrintControl& print);

/// The profiles along every section, on the line printer only. `passes` is the larger of the streams' pass counts.
void WritePassDetails(const ReportContext& report, PrintControl& print, Int passes);

/// How much of the design report is printed.
enum class DesignReport : Int {
  kDesignsOnly = 0,  ///< Without the duty and the plate types.
  kWhole = 1,
};

/// The duty, the plate types and a comparison of the stored designs, starting on a new page.
void WriteDesignResults(const ReportContext& report, PrintControl& print, DesignReport extent);

/// The note that the designs are indicative and not a manufacturer's offer.
void WriteDesignNote(const ReportContext& report, PrintControl& print);

/// The 80-column summary of the results for RunStage::kNone; for any other stage the banner of a case that failed
/// there.
void WriteBriefOutput(const ReportContext& report, Int unit, RunStage stage, const ErrorWarningCounts& counts);

/// Copies the messages of the property package to a unit, as records of 80 characters, and leaves the pad rewound.
void CopyPropertyMessagePad(const ReportContext& report, Int unit);

}  // namespace plate
