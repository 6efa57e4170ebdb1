/*
 * Writes the interface file as a fixed sequence of blocks and stops at the point that the case has
 * reached. One BlockWriter on the given unit serves all the block functions, which take their data
 * from the report context. The stage tests rely on RunStage values that rise with progress. The
 * kAll results come last, because they close DESI and raise the design count that the index reads.
 */
#include "report/interface/interface_file.h"

#include "report/interface/blocks.h"

namespace plate {

void WriteInterfaceFile(const ReportContext& report, Int unit, RunStage stage, const OutputFlags& flags,
                        const ErrorWarningCounts& counts) {
  const BlockWriter out(report.files, unit);
  WriteInterfaceTitleAndControl(report, out, flags, counts);
  if (stage <= RunStage::kPropertiesDone) return;

  WriteInterfacePropertyBlocks(report, out);
  WriteInterfaceProcessBlock(report, out);
  if (stage <= RunStage::kHeatLoad) return;

  WriteInterfacePlateBlock(report, out);
  WriteInterfaceGeometryBlock(report, out);
  if (stage <= RunStage::kMainCalculation) return;

  if (IsRatingMode(report.control.CalcMode)) {
    WriteInterfaceResultsBlock(report, out);
    WriteInterfacePassProfiles(report, out);
    WriteInterfacePassResults(report, out);
  } else if (IsDesignMode(report.control.CalcMode)) {
    WriteInterfaceDesignResults(report, out, DesignBlocks::kSummarised);
    WriteInterfaceDesignIndex(report, out);
    WriteInterfacePlateTypes(report, out);
    WriteInterfaceDesignGeometry(report, out);
    WriteInterfaceDesignResults(report, out, DesignBlocks::kAll);
  }
}

}  // namespace plate
