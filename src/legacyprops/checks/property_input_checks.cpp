/*
 * Goes through the component sets and then the stream sets, checking each against its tables in
 * place. A stream set first has its data source settled, then its points compacted and validated,
 * and after that a missing table is reported. Its input is printed when the error count has risen
 * since the set was begun, or on request. Heat loads become enthalpies last, so the tables still
 * hold loads while the input is printed.
 */
#include "legacyprops/checks/property_input_checks.h"

#include <cmath>
#include <string_view>

#include "legacyprops/checks/component_checks.h"
#include "legacyprops/checks/set_validation.h"
#include "legacyprops/checks/work_rows.h"
#include "legacyprops/input_report.h"
#include "legacyprops/value_checks.h"
#include "services/property_messages.h"

namespace plate {
namespace {

constexpr Int kFirstDestinationWithPad = 10;

MessageParameters AtLevel(const SetUnderCheck& set) {
  return {{set.stream_number}, {set.tables.DataSetPressure}, {Quantity::kPressure}};
}

// Switches a direct-input set to its stream's components when it has neither liquid nor vapour
// points; a single point of either phase keeps direct input. It has to run before CheckStreamSet
// asks whether the source is generated.
void FallBackOnComponents(const SetUnderCheck& set) {
  DataSetTables& tables = set.tables;
  if (tables.DataSourceCode != DataSource::kDirectInput || tables.LiquidPointCount >= 1 ||
      tables.VapourPointCount >= 1 || set.stream.FirstComponentSlot <= 0) {
    return;
  }
  tables.DataSourceCode = DataSource::kComponents;
  ReportPropertyMessage(set.old.printer(), PropertyWarning::kDataSourceReset,
                        {.ref = set.number, .ints = {Code(tables.DataSourceCode)}});
}

/// Names the table that the set's phase calls for and the input lacks; empty when none is missing.
std::string_view MissingTable(const DataSetTables& set) {
  const bool two_phase = set.PhaseIndicator == PhaseState::kTwoPhase;
  const bool no_curve = two_phase && set.TwoPhaseRange.count == 0;
  if (IsGenerated(set.DataSourceCode)) return no_curve && set.ThxCode > ThxOverride::kNone ? "T-h  " : "";
  const bool no_liquid = set.PhaseIndicator != PhaseState::kVapour && set.LiquidPointCount == 0;
  const bool no_vapour = set.PhaseIndicator != PhaseState::kLiquid && set.VapourPointCount == 0;
  // The order sets which single gap is named: a two-phase set without any points gives "L+Vap",
  // while one with liquid points alone and no curve gives "T-h-x", which hides the missing vapour
  // table.
  if (no_liquid && no_vapour) return "L+Vap";
  if (no_curve) return "T-h-x";
  if (no_vapour) return "Vap. ";
  return no_liquid ? "Liq. " : "";
}

bool LacksTwoPhasePoints(const DataSetTables& set) {
  const bool both_phases =
      set.PhaseIndicator == PhaseState::kTwoPhase || (set.LiquidPointCount > 0 && set.VapourPointCount > 0);
  return both_phases && set.TwoPhaseRange.count < 2;
}

void PrintInput(const SetUnderCheck& set, ReportPart part) {
  if (set.old.control.new_style_input_report) {
    WritePropertyReport(set.old.report(), set.number, {part, set.input.DataSetLayout});
  } else {
    PrintPropertyInputData(set.old.report(), set.old.package.file_units.PpdsLinkFlag, set.number);
  }
}

// Zeroes the second unit for destination codes below 10 during this one report, then puts it back
// for later output.
void PrintRequestedInput(const SetUnderCheck& set) {
  PackagePrintControl& print = set.old.print;
  const Int pad_unit = print.second_unit;
  if (Code(set.old.control.destination) < kFirstDestinationWithPad) print.second_unit = 0;
  PrintInput(set, ReportPart::kInputAsRequested);
  print.second_unit = pad_unit;
}

// Divides by the flow, so a load of 3e6 at flow 2 becomes 1.5e6. A flow within 1e-4 of one changes
// nothing, and one of 1e-6 or less is not divided by.
void ConvertHeatLoadsToEnthalpies(DataSetTables& set) {
  const double flow = set.SetHeatLoadFlow;
  if (!(std::abs(flow - 1.0) >= 1e-4 && flow > 1e-6)) return;
  for (double& enthalpy : Row(set.ThxTable.enthalpy).First(set.TwoPhaseRange.count)) enthalpy /= flow;
}

void CheckStreamSet(const SetUnderCheck& set) {
  const OldInputContext& old = set.old;
  DataSetTables& tables = set.tables;
  const Int errors_before = old.errors();
  if (old.control.request_diffusion_data) tables.CondensationData.DiffusionDataCode = DiffusionData::kRequested;
  FallBackOnComponents(set);
  const bool generated = IsGenerated(tables.DataSourceCode);
  if (generated && tables.ThxCode == ThxOverride::kNone) return;

  OldStreamWorkRows work = CompactInputPoints(set.input, tables);
  if (work.points_dropped) old.package.log.Warning(message::kPointsDropped, AtLevel(set));
  // With the phase points emptied, validation of a generated set still covers its curve but checks
  // no phase table.
  if (generated) work.liquid_points.count = work.vapour_points.count = 0;
  ValidateStreamPropertyInput(set, work);
  if (const std::string_view missing = MissingTable(tables); !missing.empty() && set.level <= 1) {
    ReportPropertyMessage(old.printer(), PropertyError::kNoPropertyData, {.ref = set.stream_number, .text = missing});
  }

  if (old.errors() != errors_before) {
    PrintInput(set, ReportPart::kInput);
  } else if (tables.OutputCodeDigits.input_report > 0) {
    PrintRequestedInput(set);
  }

  ConvertHeatLoadsToEnthalpies(tables);
  if (LacksTwoPhasePoints(tables)) old.package.log.Error(message::kTooFewTwoPhasePoints, AtLevel(set));
}

}  // namespace

void CheckOldStreamPropertyInput(const OldInputContext& old) {
  const PropertyInputCounters& counters = old.package.input.counters;
  for (Int slot = 1; slot <= counters.ComponentSetCount; ++slot) CheckComponentPropertyInput(old, slot);
  for (Int set = 1; set <= counters.StreamSetCount; ++set) {
    // Ascending order matters, because a set can take its component count limits from the set
    // numbered just before it.
    if (old.package.tables.set(set).DataSetStream != 0) CheckStreamSet({old, set});
  }
}

}  // namespace plate
