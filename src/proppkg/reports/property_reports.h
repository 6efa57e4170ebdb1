// The printed reports of the property package, and the export of its data as input lines.
#pragma once

#include "base/numeric.h"
#include "data/input/property_input_store.h"
#include "data/properties/property_package_tables.h"
#include "services/package_printer.h"

namespace plate {

/// What the reports read and where they print. They use the units of the printer's `ReportUnitSystem`.
struct PropertyReportContext {
  PackagePrinter printer;
  const PropertyPackageTables& tables;
  const PropertyInputStore& input;
};

/// The forms in which a data set or a component is written.
enum class ReportPart : Int {
  kInputAsRequested = 0,  ///< As kInput; a set's obeys its output code and is followed by a list of its components.
  kInput = 1,             ///< The input data with their line numbers, on both units.
  kResults = 2,           ///< The data as the calculation will use them.
  kExport = 3,            ///< Input lines for a later run.
};

/// A part with its options; by default the report of the results.
struct ReportForm {
  ReportPart part = ReportPart::kResults;
  TableLayout layout = TableLayout::kTabular;  ///< The results are always tabular.
  Int export_unit = 0;                         ///< Where an export goes; nowhere unless positive.
};

/// Writes one data set. The results go to the units that the set's output code selects.
void WritePropertyReport(const PropertyReportContext& report, Int set, ReportForm form = {});

/// Prints how the components of a stream divide between the phases on the current equilibrium grid.
/// `level` selects the units: 0 none, 1 the print unit, 2 the second unit, 3 both.
void PrintStreamCompositionTable(const PropertyReportContext& report, Int level, Int stream);

/// Writes the constants and tables of a component slot. `level` selects the units of the results, as above.
void PrintComponentDataReport(const PropertyReportContext& report, Int level, Int component, ReportForm form = {});

/// Lists the components of a stream as input lines, on the first unit in use.
void ListStreamComponents(const PropertyReportContext& report, Int stream);

}  // namespace plate
