#include "services/run_files.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/fixed_text.h"
#include "platform/native_file.h"
#include "platform/system_services.h"
#include "services/monitor.h"
#include "services/unit_dispatch.h"

namespace plate {
namespace {

constexpr Int kLinesPerPage = 64;
constexpr Int kPropertyListingUnit = 31;
constexpr Int kMessagePadUnit = 32;

constexpr Array<Int, FileTable::kSlots> kDefaultUnits = {16, 17, 19, 62, 61, 65, 66, 51, 1,  1,
                                                         1,  1,  1,  1,  1,  1,  0,  0,  20, 15};

constexpr std::string_view kFixedInputName = "ZOLTIN";
constexpr Int kExclusiveStreamAccess = 16;

/// How an output file is named, and how the host hears that it was opened. Only these five slots are output files:
/// slots 6 and 7 carry unit numbers but no file, and as nothing asks for them a request for their units is not marked
/// in the table either.
struct OutputFile {
  FileSlot slot;
  char letter;
  std::string_view fixed_name;
  std::string_view note;
};

constexpr std::array<OutputFile, 5> kOutputFiles = {{
    {FileSlot::LinePrinterReport, 'L', "ZOLTLP", ""},
    {FileSlot::TerminalListing, 'T', "ZOLTTT", ""},
    {FileSlot::BriefOutput, 'V', "ZOLVDU", ""},
    {FileSlot::GeneralInterfaceFile, 'F', "INTOT2", "  General Interface File Opened"},
    {FileSlot::OriginalInterfaceFile, 'O', "INTOUT", "  Original Inteface File Opened"},
}};

/// The input path without its last character, whose place the letter of an output file takes.
// The input path ends at its last character that is not a blank. A path of 254 or 255 characters is not cut: read
// from a fixed field of 255 whose last two places count as filler, as the field's old length rule does, it would lose
// its last characters and the run would name files that the user never gave.
std::string_view NameStem(const RunPaths& paths) {
  const std::string_view input = TrimRight(paths.input);
  return Columns(input, 1, std::ssize(input) - 1);
}

std::string RunFileName(const RunPaths& paths, char letter) { return std::string(NameStem(paths)) + letter; }

std::string MessagePadName(const RunPaths& paths) {
  const std::string_view stem = NameStem(paths);
  const std::string_view extension = Columns(stem, std::ssize(stem) - 2, std::ssize(stem));
  return std::string(TrimRight(paths.temporary_folder)).append("PROPAD").append(extension);
}

/// The name with the process id before its extension. A dot in a folder's name does not start one: the id put there
/// would send the report to another folder, one that may not exist or may not be the user's.
std::string NameWithProcessId(std::string name) {
  const std::size_t last = name.find_last_of("./\\");
  const bool has_extension = last != std::string::npos && name[last] == '.';
  return name.insert(has_extension ? last : name.size(), std::to_string(ProcessId()));
}

void OpenInputFile(const RunFileContext& context, Int unit) {
  const Environment environment = context.run.EnvironmentMode;
  if (environment == Environment::kHost) {
    context.files.Open(unit, std::string(TrimRight(context.paths.input)), FileMode::kReadOrCreate);
  } else if (environment == Environment::kFixedNames) {
    context.files.Open(unit, std::string(kFixedInputName), FileMode::kReadOrCreate);
  } else if (environment == Environment::kStorage) {
    DispatchOpenUnit({context.streams, context.files}, unit, kFixedInputName, kExclusiveStreamAccess);
  }
  if (environment == Environment::kHost || environment == Environment::kStorage) {
    SendFileStatusLine("  Input File Opened");
  }
}

void SetUpFileTable(const RunFileContext& context) {
  RunControl& run = context.run;
  run.parameters.lines_per_page = kLinesPerPage;
  run.parameters.lines_used = 0;
  run.parameters.page = 0;
  for (Int slot = 1; slot <= FileTable::kSlots; ++slot) run.file_table.slots(slot) = {.unit = kDefaultUnits(slot)};

  // The message files have no unit and the plate data file is the caller's to connect, yet all count as open.
  for (const FileSlot slot :
       {FileSlot::MessageOutputFile, FileSlot::MessageTextFile, FileSlot::PlateDataFile, FileSlot::InputDeck}) {
    if (slot == FileSlot::MessageOutputFile && run.IsCheckOrImport()) continue;
    run.file_table(slot).requested = true;
    run.file_table(slot).opened = true;
  }
  OpenInputFile(context, run.file_table(FileSlot::InputDeck).unit);
}

bool RunMayWrite(const RunControl& run, FileSlot slot) {
  if (slot == FileSlot::GeneralInterfaceFile) return run.parameters.InvocationKind != Invocation::kNoFiles;
  return run.IsFullRun();
}

void OpenOutputFile(const RunFileContext& context, const OutputFile& output) {
  RunFile& file = context.run.file_table(output.slot);
  if (file.opened || !RunMayWrite(context.run, output.slot)) return;
  const Environment environment = context.run.EnvironmentMode;
  if (environment == Environment::kFixedNames) {
    context.files.Open(file.unit, std::string(output.fixed_name), FileMode::kWrite);
  } else if (environment >= Environment::kHost) {
    OpenNamedFile(context.files, file.unit, RunFileName(context.paths, output.letter));
  }
  file.opened = true;
  if (environment == Environment::kHost && !output.note.empty()) SendFileStatusLine(output.note);
}

void CloseUnits(const RunFileContext& context, Int unit) {
  const RunFile& input = context.run.file_table(FileSlot::InputDeck);
  for (RunFile& file : context.run.file_table.slots) {
    if (!file.opened || (unit != kAllUnits && unit != file.unit)) continue;
    if (&file == &input && context.run.EnvironmentMode == Environment::kStorage) {
      DispatchCloseUnit({context.streams, context.files}, file.unit);
    } else {
      context.files.Close(file.unit);
    }
    file.opened = false;
  }
}

void CloseBanks(RecordFiles& files, PropertyFileUnits& units, PropertyFiles which) {
  const auto close = [&](PropertyFiles bank, Int PackageControlOptions::*unit) {
    if (which != bank && which != PropertyFiles::kAll && which != PropertyFiles::kBanksOnly) return;
    units.banks.*unit = units.default_banks.*unit;
    files.Close(units.banks.*unit);
  };
  close(PropertyFiles::kStreamBankInput, &PackageControlOptions::stream_bank_input);
  close(PropertyFiles::kComponentBankInput, &PackageControlOptions::component_bank_input);
  close(PropertyFiles::kStreamBankOutput, &PackageControlOptions::stream_bank_output);
  close(PropertyFiles::kComponentBankOutput, &PackageControlOptions::component_bank_output);
}

}  // namespace

void OpenOrCloseUnits(const RunFileContext& context, UnitAction action, Int unit) {
  switch (action) {
    case UnitAction::kSetUp:
      SetUpFileTable(context);
      break;
    case UnitAction::kOpen:
      for (const OutputFile& output : kOutputFiles) {
        if (context.run.file_table(output.slot).unit == unit) OpenOutputFile(context, output);
      }
      break;
    case UnitAction::kClose:
      CloseUnits(context, unit);
      break;
  }
}

void RequestOutputFile(const RunFileContext& context, FileSlot slot) {
  RunFile& file = context.run.file_table(slot);
  file.requested = true;
  OpenOrCloseUnits(context, UnitAction::kOpen, file.unit);
}

void DiscardEarlierResults(const RunFileContext& context) {
  if (!context.run.IsFullRun() || context.run.EnvironmentMode != Environment::kHost) return;
  for (const OutputFile& output : kOutputFiles) {
    const bool holds_results = output.slot == FileSlot::BriefOutput || output.slot == FileSlot::GeneralInterfaceFile;
    if (!holds_results || context.run.file_table(output.slot).opened) continue;
    const std::string name = RunFileName(context.paths, output.letter);
    if (!NativeFile::Open(name, FileMode::kRead)) continue;
    if (const auto file = NativeFile::Open(name, FileMode::kWrite)) file->WriteAll({});
  }
}

void OpenOrClosePropertyFiles(RecordFiles& files, const RunPaths& paths, PropertyFileUnits& units,
                              PropertyFileAction action, PropertyFiles which) {
  units.nel40_link_flag = 1;
  if (action == PropertyFileAction::kClearUnits) {
    units.listing_unit = 0;
    units.message_pad_unit = 0;
    units.default_banks = {};
    units.highest_bank_unit = 0;
    return;
  }
  units.listing_unit = kPropertyListingUnit;
  units.message_pad_unit = kMessagePadUnit;

  const auto open_or_close = [&](PropertyFiles file, Int unit, const std::string& name) {
    if (which != file && which != PropertyFiles::kAll) return;
    if (action == PropertyFileAction::kOpen) {
      OpenNamedFile(files, unit, name);
    } else {
      files.Close(unit);
    }
  };
  open_or_close(PropertyFiles::kListing, units.listing_unit, RunFileName(paths, 'P'));
  open_or_close(PropertyFiles::kMessagePad, units.message_pad_unit, MessagePadName(paths));
  if (action == PropertyFileAction::kCloseBanks) CloseBanks(files, units, which);
}

bool OpenNamedFile(RecordFiles& files, Int unit, const std::string& name) {
  const bool opened =
      files.Open(unit, name, FileMode::kWrite) || files.Open(unit, NameWithProcessId(name), FileMode::kWrite);
  if (!opened) return false;
  // A file that nothing is written to holds this one record; the first record written replaces it. The records reach
  // the disk when the unit is closed, and the file keeps the bytes of its previous run until then: emptied at the
  // open, it would be taken for a replacement and its close would wait for the disk (see NativeFile::WriteAll). A
  // run stopped before the close is told to the host by its status, not by the file.
  files.WriteLine(unit, " ");
  files.Rewind(unit);
  return true;
}

}  // namespace plate
