#pragma once

#include "data/properties/data_set_tables.h"
#include "proppkg/reports/report_pass.h"

namespace plate {

/// The liquid table of a set, if it has one, with its second liquid and the mixture of the two.
void WriteLiquidTable(const ReportPass& pass, const DataSetTables& set);

/// The T-h-x table of a set; in the results also the interpolation errors, the phase data and the derivatives.
void WriteThxTable(const ReportPass& pass, const DataSetTables& set);

/// The vapour table of a set, if it has one.
void WriteVapourTable(const ReportPass& pass, const DataSetTables& set);

/// Whether the loads of a set on the old input path refer to a flow other than 1 kg/s, and so are no enthalpies.
bool HasHeatLoadFlow(const DataSetTables& set);

}  // namespace plate
