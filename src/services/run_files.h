#pragma once

#include <string>

#include "base/numeric.h"
#include "base/record_files.h"
#include "data/run/property_file_units.h"
#include "data/run/run_control.h"
#include "platform/storage/unit_streams.h"

namespace plate {

/// What the files of a run are named from and kept in.
struct RunFileContext {
  RecordFiles& files;
  UnitStreams& streams;
  RunControl& run;
  const RunPaths& paths;
};

/// What OpenOrCloseUnits does.
enum class UnitAction : Int {
  kClose = -1,  ///< Closes the file of the unit, or with kAllUnits every file.
  kSetUp = 0,   ///< Gives the file table and the page length their defaults and opens the input file.
  kOpen = 1,    ///< Opens the output file of the unit, if the kind of run has it and it is not open yet.
};

/// In place of a unit number when closing: every file of the table.
inline constexpr Int kAllUnits = 0;

/// Keeps the files of the file table. A file that cannot be opened is not reported; what is written to it is lost.
void OpenOrCloseUnits(const RunFileContext& context, UnitAction action, Int unit = kAllUnits);

/// Marks an output file as wanted by the run and opens it.
void RequestOutputFile(const RunFileContext& context, FileSlot slot);

/// Empties an earlier run's brief output and interface file where this full run has written none, so that they cannot
/// be taken for its results. Call it before the files are closed; it creates no file.
void DiscardEarlierResults(const RunFileContext& context);

/// What OpenOrClosePropertyFiles does.
enum class PropertyFileAction : Int {
  kCloseBanks = -100,  ///< Closes the selected files, banks included, and goes back to the default bank units.
  kClearUnits = -2,    ///< Forgets the unit numbers.
  kClose = -1,
  kOpen = 1,
};

/// A selection among the files of the property package.
enum class PropertyFiles : Int {
  kAll = 0,
  kListing = 1,
  kMessagePad = 2,
  kStreamBankInput = 3,
  kComponentBankInput = 4,
  kStreamBankOutput = 5,
  kComponentBankOutput = 6,
  kBanksOnly = 10,
};

/// Keeps the property listing and the message pad, and marks the NEL40 interface as linked.
void OpenOrClosePropertyFiles(RecordFiles& files, const RunPaths& paths, PropertyFileUnits& units,
                              PropertyFileAction action, PropertyFiles which);

/// Opens a file for writing, or failing that its name with the process id before the extension. False if neither.
bool OpenNamedFile(RecordFiles& files, Int unit, const std::string& name);

}  // namespace plate
