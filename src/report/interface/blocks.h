#pragma once

// The blocks of the interface file, in the order in which they stand in it. Other programs read them by position.

#include "base/numeric.h"
#include "data/message_table.h"
#include "data/run/print_control.h"
#include "report/interface/block_writer.h"
#include "report/report_context.h"

namespace plate {

/// TITL, the title texts, and CONT, the identity of the program with the options and message counts of the case.
void WriteInterfaceTitleAndControl(const ReportContext& report, const BlockWriter& out, const OutputFlags& flags,
                                   const ErrorWarningCounts& counts);

/// CONP; PROP, STHX and FRAC for each data set in use; and CNAM when a stream is given by components.
void WriteInterfacePropertyBlocks(const ReportContext& report, const BlockWriter& out);

/// STHX: the states of a data set on an even grid of 120 enthalpies. Nothing for a set without a curve.
void WriteSthxBlock(const ReportContext& report, const BlockWriter& out, Int set_index);

/// PROC for each stream: its end states with their properties, and the user's coefficients and limits.
void WriteInterfaceProcessBlock(const ReportContext& report, const BlockWriter& out);

/// PLAT: the plate and the user's performance curves.
void WriteInterfacePlateBlock(const ReportContext& report, const BlockWriter& out);

/// GEOM: the plate pack that was rated, or the design that was summarised.
void WriteInterfaceGeometryBlock(const ReportContext& report, const BlockWriter& out);

/// RES of a check or a simulation.
void WriteInterfaceResultsBlock(const ReportContext& report, const BlockWriter& out);

/// RESP for each section: the local values at its profile points.
void WriteInterfacePassProfiles(const ReportContext& report, const BlockWriter& out);

/// PASS for each section: its area, coefficients and end states.
void WriteInterfacePassResults(const ReportContext& report, const BlockWriter& out);

/// Of which designs the results are written.
enum class DesignBlocks : Int {
  kSummarised = 1,  ///< RES of the design that the summary made the exchanger of the case.
  kAll = 2,         ///< RES0 of every design, and the end of the design section.
};

/// The results of designs. After kAll a NumberOfDesigns above 10 also covers the copy of the chosen design.
void WriteInterfaceDesignResults(const ReportContext& report, const BlockWriter& out, DesignBlocks which);

/// Opens the design section DESI and writes INDE, the plate type of each design.
void WriteInterfaceDesignIndex(const ReportContext& report, const BlockWriter& out);

/// PLAT0 for each plate type of the design search.
void WriteInterfacePlateTypes(const ReportContext& report, const BlockWriter& out);

/// GEOM0 for each design.
void WriteInterfaceDesignGeometry(const ReportContext& report, const BlockWriter& out);

}  // namespace plate
