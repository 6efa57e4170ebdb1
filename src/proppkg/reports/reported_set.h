#pragma once

#include "base/numeric.h"
#include "data/input/property_input_store.h"
#include "data/properties/property_package_tables.h"
#include "proppkg/reports/report_pass.h"

namespace plate {

/// A data set together with its input and its stream.
struct ReportedSet {
  ReportedSet(const PropertyReportContext& report, Int set_index)
      : index(set_index),
        tables(report.tables.set(set_index)),
        input(report.input.stream_sets(set_index)),
        stream(tables.DataSetStream > 0 ? &report.tables.stream(tables.DataSetStream) : nullptr) {}

  /// Position among the stream's pressure levels; 0 for a set of no stream.
  Int level() const { return stream != nullptr ? index - stream->StreamDataSetRange.first + 1 : 0; }

  /// The input of component number 1 of the stream; null when there is none.
  const ComponentDataSetInput* FirstComponent(const PropertyInputStore& store) const {
    const Int slot = stream != nullptr ? stream->ComponentSlotByNumber(1) : 0;
    return store.component_sets.HasIndex(slot) ? &store.component_sets(slot) : nullptr;
  }

  Int index;
  const DataSetTables& tables;
  const StreamDataSetInput& input;
  const StreamTables* stream;  ///< Null for a set of no stream.
};

/// Writes the set as input lines.
void ExportDataSet(const ReportPass& pass, const ReportedSet& set);

/// Writes the input data of the set with their line numbers.
void WriteDataSetInput(const PropertyReportContext& report, const ReportedSet& set, ReportForm form);

}  // namespace plate
