#pragma once

#include <string>

#include "base/array.h"
#include "base/numeric.h"
#include "data/case/case_control.h"
#include "data/unit_table.h"

namespace plate {

/// How the files of a run are named and opened.
enum class Environment : Int {
  kUnset = 0,
  kByUnitNumber = 1,  ///< The units are connected by the surroundings.
  kFixedNames = 2,    ///< Fixed names in the working folder.
  kHost = 3,          ///< Names formed from the input path.
  kStorage = 4,       ///< As kHost, with the input taken from a storage stream, and a single case.
};

/// What a run may write.
enum class Invocation : Int {
  kCheckOrImport = -2,  ///< No output files, no reports and no closing status.
  kInterfaceOnly = -1,  ///< The interface file alone.
  kNoFiles = 0,         ///< No output files.
  kFullRun = 1,         ///< Output files, reports and closing status.
};

/// How far a case has come. kPropertiesReturned follows kProperties in time although its number is lower.
enum class RunStage : Int {
  kNone = 0,                 ///< No stage: asks the brief report for its results in place of an error banner.
  kInput = 10,               ///< The case has begun.
  kInputDone = 11,           ///< The input stage has run.
  kPropertiesReturned = 12,  ///< The property package has returned; a stop after the properties ends here.
  kProperties = 20,          ///< The property stage has begun.
  kPropertiesDone = 21,      ///< Past the property stage; a case with property errors ends here.
  kHeatLoad = 30,            ///< The heat-load stage has begun.
  kHeatLoadDone = 31,        ///< The heat-load stage has returned.
  kMainCalculation = 40,     ///< Geometry and pass arrangement, or the design search.
  kResults = 50,             ///< The rating was started, or a design was chosen.
};

/// How the last stretch of an input deck ended.
enum class DeckRunStatus : Int {
  kNoRun = 0,     ///< No run has been read.
  kStarted = 1,   ///< A START line has been read.
  kExecuted = 2,  ///< An EXEC line ended the run.
  kChanged = 3,   ///< A CHANGE line ended the run.
  kFinished = 4,  ///< A FINISH line or the end of the file.
};

/// The logical files of a run.
enum class FileSlot : Int {
  LinePrinterReport = 1,
  TerminalListing = 2,
  BriefOutput = 3,
  GeneralInterfaceFile = 4,
  OriginalInterfaceFile = 5,
  MessageOutputFile = 17,
  MessageTextFile = 18,
  PlateDataFile = 19,
  InputDeck = 20,
};

/// One logical file of a run.
struct RunFile {
  Int unit = 0;            ///< Unit number; 0 names no file.
  bool requested = false;  ///< The run wants this file.
  bool opened = false;     ///< An open was attempted, so a further request does nothing.
};

/// The logical files of a run by FileSlot.
struct FileTable {
  static constexpr Int kSlots = 20;

  Array<RunFile, kSlots> slots;

  RunFile& operator()(FileSlot slot) { return slots(Code(slot)); }
  const RunFile& operator()(FileSlot slot) const { return slots(Code(slot)); }
};

/// Settings of the run in progress.
struct RunParameters {
  Int lines_per_page = 0;  ///< Page length of the line-printer report.
  Int lines_used = 0;      ///< Lines taken as used when a run begins.
  Int page = 0;            ///< Page number with which a run begins.
  Int run_number = 0;      ///< Number of the run within an input deck.
  Int input_format = 0;    ///< Format of the input deck: 1 free, 2 fixed.

  CalculationMode calc_mode = CalculationMode::kUnset;  ///< The mode that the stages follow.
  Invocation InvocationKind = Invocation::kNoFiles;     ///< What the run may write.
};

/// Release date and version of the program.
struct ProgramIdentity {
  Int year = 0;
  Int month = 0;
  Int day = 0;
  Int version_major = 0;
  Int version_minor = 0;
  Int status_code = 0;  ///< 0 for a blank status letter, 1 for "T", 2 for any other.
};

/// Unit systems of the run. Those of the input blocks are set by the deck reader and stay internal for a host's case.
struct RunUnitSystems {
  UnitSystemCode options = UnitSystemCode::kInternal;   ///< Of the OPTS block.
  UnitSystemCode geometry = UnitSystemCode::kInternal;  ///< Of the GEOM block.
  UnitSystemCode process = UnitSystemCode::kInternal;   ///< Of the PROC blocks.
  UnitSystemCode output = UnitSystemCode::kInternal;    ///< Of the printed output.
};

/// State of the run in progress, cleared when a run starts.
struct RunControl {
  Environment EnvironmentMode = Environment::kUnset;
  RunParameters parameters;
  ProgramIdentity identity;
  RunUnitSystems unit_systems;
  FileTable file_table;

  /// Whether the run writes reports.
  bool IsFullRun() const { return parameters.InvocationKind == Invocation::kFullRun; }
  /// Whether the run only checks or imports a case.
  bool IsCheckOrImport() const { return parameters.InvocationKind == Invocation::kCheckOrImport; }
};

/// The files and folders of a run, each at its full length.
struct RunPaths {
  std::string input;             ///< The input deck; the output files are named after it.
  std::string temporary_folder;  ///< Ends with its separator.
  std::string stream_bank;       ///< The user's stream data bank.
  std::string component_bank;    ///< The user's component data bank.
  std::string module_folder;     ///< Folder of the engine's library.
};

}  // namespace plate
