/*
 * Puts the engine into a known state, either as a whole with default input or at the start of a
 * run. Starting a run clears the run record and the work areas, notes the environment and the kind
 * of run, and then sets up units and property files. The print control is built last from the file
 * table and the run parameters, so it depends on the steps before it.
 */
#include "run/start_up.h"

#include "base/array.h"
#include "input/deck/properties/property_lines.h"
#include "run/contexts/run_files.h"
#include "run/run_status.h"
#include "services/program_identity.h"

namespace plate {
namespace {

template <typename... Blocks>
void ResetBlocks(Blocks&... blocks) {
  (ResetInPlace(blocks), ...);
}

/// Unlike the defaults of the input, this leaves no value and no unit system at all.
void ClearInputValues(InputValues& input) {
  ResetBlocks(input.opts, input.geom, input.proc, input.application, input.perf, input.nozzles);
  constexpr UnitSystemCode kNone = UnitSystemCode::kInternal;
  input.units = {kNone, kNone, kNone, kNone, kNone};
}

// Silent runs and runs without files are treated alike. A full run leaves the switch and shares
// the final return with any value that matches no enumerator.
Invocation InvocationOf(RunType type) {
  switch (type) {
    case RunType::kCheckOrImport:
      return Invocation::kCheckOrImport;
    case RunType::kSilent:
    case RunType::kNoFiles:
      return Invocation::kNoFiles;
    case RunType::kInterfaceOnly:
      return Invocation::kInterfaceOnly;
    case RunType::kFullRun:
      break;
  }
  return Invocation::kFullRun;
}

PrintControl FirstPrintControl(const RunControl& run) {
  return {.line_printer_unit = run.file_table(FileSlot::LinePrinterReport).unit,
          .terminal_unit = run.file_table(FileSlot::TerminalListing).unit,
          .lines_per_page = run.parameters.lines_per_page,
          .lines_used = run.parameters.lines_used,
          .page = run.parameters.page,
          .report_units = 1,
          .interface_unit = run.file_table(FileSlot::GeneralInterfaceFile).unit};
}

}  // namespace

void InitialiseEngine(Engine& engine) {
  InitialiseInputBlock(engine.input, engine.texts);
  // The default scope spares the input; the wider one would wipe the defaults that the line above
  // has just set.
  ResetWorkAreas(engine);
  ResetPropertyInput(engine.property_input, engine.property_files);
}

void ResetWorkAreas(Engine& engine, ResetScope scope) {
  if (scope == ResetScope::kInputToo) ClearInputValues(engine.input);
  ResetBlocks(engine.label_slots, engine.control, engine.streams, engine.walls, engine.multipliers, engine.performance);
  ResetBlocks(engine.geometry, engine.passes, engine.profiles, engine.sections, engine.property_cache);
  ResetBlocks(engine.designs, engine.selection, engine.overall, engine.supplementary);
}

// These arrays are not among the blocks that ResetWorkAreas clears, so a caller that needs them
// empty must ask for it separately.
void ResetPlateArrays(Engine& engine) { ResetInPlace(engine.design_work); }

void StartRuntimeStatus(Engine& engine, Environment environment, RunType type) {
  ReportStatus("QV0", "Runtime Status Report");
  // The reset has to come before the environment and the kind of run are stored, since both live
  // in this record.
  ResetInPlace(engine.run);
  ResetWorkAreas(engine);
  engine.run.EnvironmentMode = environment;
  engine.run.parameters.InvocationKind = InvocationOf(type);

  OpenOrCloseUnits(MakeRunFileContext(engine), UnitAction::kSetUp);
  OpenOrClosePropertyFiles(engine.files, engine.paths, engine.property_files, PropertyFileAction::kOpen,
                           engine.run.IsCheckOrImport() ? PropertyFiles::kBanksOnly : PropertyFiles::kAll);

  SetProgramIdentity(engine.run.identity);
  engine.texts.run_date = FormatRunDate(engine.clock());
  engine.print = FirstPrintControl(engine.run);
  ReportStatus("QV1", "-- processing user input data");
}

}  // namespace plate
