/*
 * Works through a stream's levels in order of set number, passing each one through a single
 * temperature grid that all levels share. A flash fills the grid, its outcome is reported, a NEL40
 * fill may follow, and the grid is then saved under the set's number before the next level reuses
 * it.
 */
#include "proppkg/component_levels.h"

#include <algorithm>

#include "propgen/equilibrium/grid_flash.h"
#include "propgen/equilibrium/level_state.h"
#include "propgen/nel40/nel40_data_set.h"
#include "services/property_messages.h"

namespace plate {
namespace {

constexpr Int kGridPoints = 12;
constexpr double kNel40PressureLimit = 1e8;          // Pa, itself beyond reach.
constexpr double kNel40HighestTemperature = 1000.0;  // K.

// The composition is the stream's and the same at each level; pressure, phase, method and
// temperature range come from the set. The report reads the grid, so it must follow the flash.
void FlashLevel(const PackageContext& package, const PackagePrinter& printer, const StreamTables& stream,
                const DataSetTables& set) {
  EquilibriumGrid& grid = package.tables.grid;
  const GridStatuses statuses = FlashAlongTemperatureGrid(
      {{package.tables, package.store, package.nel40}, ComponentSlotsOf(stream), set.VleMethodCode},
      {.points = kGridPoints,
       .phase = set.PhaseIndicator,
       .pressure = set.DataSetPressure,
       .range = set.SetTemperatureRange},
      stream.ComponentMoleFractions, grid);
  ReportPropertyMessage(printer, EquilibriumFailures{.bubble_point = grid.GridBubbleIndex,
                                                     .dew_point = grid.GridDewIndex,
                                                     .pressure = set.DataSetPressure,
                                                     .source = "ZOLT ",
                                                     .status = Row(statuses).First(kGridPoints),
                                                     .temperature = grid.GridTemperature});
}

}  // namespace

void FlashComponentStreamLevels(const PackageContext& package, PackagePrintControl& control, Int stream) {
  PropertyPackageTables& tables = package.tables;
  const StreamTables& stream_tables = tables.stream(stream);
  const DataSetRanges& sets = stream_tables.StreamDataSetRange;
  const PackagePrinter printer = package.Printer(control);

  // Cleared once per stream, not per level, so that no value from an earlier stream remains.
  tables.grid.ReferencePressure = 0.0;
  // A stream without sets has the range 0 to 0; starting at 1 then gives no pass.
  for (Int number = std::max<Int>(sets.first, 1); number <= sets.last; ++number) {
    DataSetTables& set = tables.set(number);
    // Exactly 1e8 Pa is already beyond, while an upper limit of exactly 1000 K is still within.
    const bool beyond_nel40 =
        set.DataSetPressure >= kNel40PressureLimit || set.SetTemperatureRange.upper > kNel40HighestTemperature;
    // Must precede the test of the mixing rule below, which reads the changed code.
    if (stream_tables.ComponentStreamFlag && beyond_nel40) set.MixingRuleCode = MixingRule::kResetToOldZolt;
    if (IsGenerated(set.DataSourceCode)) {
      FlashLevel(package, printer, stream_tables, set);
      if (stream_tables.ComponentStreamFlag && set.MixingRuleCode < MixingRule::kZolt) {
        FillDataSetFromNel40(printer, package.nel40, tables, number);
      }
    }
    // Also runs for a set that is not generated, for which this pass has not refilled the grid.
    SaveOrRestoreLevelState(tables, LevelTransfer::kSave, number);
  }
}

}  // namespace plate
