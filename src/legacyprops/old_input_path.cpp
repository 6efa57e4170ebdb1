#include "legacyprops/old_input_path.h"

#include <utility>

#include "legacyprops/checks/property_input_checks.h"
#include "legacyprops/headers/stream_data_checks.h"
#include "legacyprops/loading/component_tables.h"
#include "legacyprops/loading/data_set_loading.h"
#include "proppkg/reports/report_pass.h"

namespace plate {
namespace {

void PrepareAndReportComponents(const OldInputContext& old) {
  const ComponentReportFlags flagged = PrepareOldComponentTables(old);
  for (Int slot = 1; slot <= kMaxComponents; ++slot) {
    if (flagged(slot)) PrintComponentDataReport(old.report(), kBothUnits, slot);
  }
}

/// The look-ups take a stream's sets to be consecutive, so a repeated level that was dropped must leave no gap.
void CloseGapsBetweenLevels(const PackageContext& package, DataSetRanges& range) {
  for (Int gap = range.last - 1; gap > range.first; --gap) {
    if (package.tables.set(gap).DataSetStream != 0) continue;
    for (Int set = gap; set < range.last; ++set) {
      std::swap(package.tables.set(set), package.tables.set(set + 1));
      std::swap(package.input.stream_sets(set), package.input.stream_sets(set + 1));
    }
    for (Int* set : {&range.last, &range.liquid.first, &range.liquid.last, &range.vapour.first, &range.vapour.last}) {
      if (*set > gap) --*set;
    }
  }
}

void LoadStream(const OldInputContext& old, Int stream) {
  StreamTables& tables = old.package.tables.stream(stream);
  DataSetRanges& range = tables.StreamDataSetRange;
  tables.SurfaceTensionFlag = true;
  for (Int set = range.first; set <= range.last; ++set) {
    LoadOldDataSetTables(old, stream, set);
    if (old.errors() > 0) return;
  }
  CloseGapsBetweenLevels(old.package, range);
}

}  // namespace

void RunOldInputPath(const OldInputContext& old) {
  if (old.errors() == 0) CheckOldStreamData(old);
  if (old.errors() == 0) CheckOldStreamPropertyInput(old);
  if (old.errors() == 0) PrepareAndReportComponents(old);
  for (Int stream = 1; stream <= old.streams.size() && old.errors() == 0; ++stream) LoadStream(old, stream);
}

}  // namespace plate
