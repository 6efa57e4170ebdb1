/*
 * Opens and closes the files of a run in a scratch folder and checks which files appear, under
 * which names and with what contents. A test starts a run of a given kind, requests outputs by
 * slot and closes the units before it looks at the folder. The kind of run decides how much is
 * opened, and a report whose name is taken goes to a second name that carries the process id.
 */
#include "services/run_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/system_services.h"
#include "support/recording_monitor.h"
#include "support/scratch_folder.h"

namespace plate {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing_support::RecordingMonitor;

class RunFilesTest : public testing::Test {
 protected:
  // The folder must end in a separator, since the input name is appended to it as it stands. Paths
  // and kind are set first because the set-up call works from them.
  void Start(Invocation kind, const std::string& folder) {
    paths.temporary_folder = folder;
    paths.input = folder + "FNAME.QVI";
    run.EnvironmentMode = Environment::kHost;
    run.parameters.InvocationKind = kind;
    OpenOrCloseUnits(context, UnitAction::kSetUp);
  }

  static std::set<std::string> FilesIn(const std::string& folder) {
    // An ordered set gives the names sorted, whatever order the folder is listed in, so
    // ElementsAre can compare them.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
  }

  /// Writes a line to the line printer of a full run and closes it.
  void PrintReport() {
    Start(Invocation::kFullRun, scratch.Path());
    RequestOutputFile(context, FileSlot::LinePrinterReport);
    files.WriteLine(run.file_table(FileSlot::LinePrinterReport).unit, "report");
    OpenOrCloseUnits(context, UnitAction::kClose);
  }

  // For process 1234 this is FNAME1234.QVL: the id stands before the extension.
  const std::string fallback_name = "FNAME" + std::to_string(ProcessId()) + ".QVL";
  testing_support::ScratchFolder scratch;
  RecordingMonitor monitor;
  RecordFiles files;
  UnitStreams streams;
  RunControl run;
  RunPaths paths;
  PropertyFileUnits property_units;
  RunFileContext context{files, streams, run, paths};
};

TEST_F(RunFilesTest, FullRunNamesItsFilesAfterAnInputPathOfAnyLength) {
  const std::string folder = scratch.Path(std::string(200, 'a') + "/" + std::string(200, 'b') + "/");
  std::filesystem::create_directories(folder);
  Start(Invocation::kFullRun, folder);
  OpenOrClosePropertyFiles(files, paths, property_units, PropertyFileAction::kOpen, PropertyFiles::kAll);
  // The interface file is asked for twice, but a single status for it is expected below.
  for (const FileSlot slot : {FileSlot::LinePrinterReport, FileSlot::BriefOutput, FileSlot::GeneralInterfaceFile,
                              FileSlot::GeneralInterfaceFile}) {
    RequestOutputFile(context, slot);
  }
  OpenOrCloseUnits(context, UnitAction::kClose);
  OpenOrClosePropertyFiles(files, paths, property_units, PropertyFileAction::kClose, PropertyFiles::kAll);

  EXPECT_FALSE(files.AnyOpen());
  EXPECT_THAT(FilesIn(folder),
              ElementsAre("FNAME.QVF", "FNAME.QVI", "FNAME.QVL", "FNAME.QVP", "FNAME.QVV", "PROPAD.QV"));
  EXPECT_EQ(testing_support::ReadFile(folder + "FNAME.QVV"), " \n");
  EXPECT_THAT(monitor.statuses, ElementsAre(Field(&RecordingMonitor::Status::text, "  Input File Opened"),
                                            Field(&RecordingMonitor::Status::text, "  General Interface File Opened")));
}

TEST_F(RunFilesTest, CheckOpensOnlyItsInputAndLeavesItUnchanged) {
  scratch.Write("FNAME.QVI", "deck\n");
  Start(Invocation::kCheckOrImport, scratch.Path());
  OpenOrClosePropertyFiles(files, paths, property_units, PropertyFileAction::kOpen, PropertyFiles::kBanksOnly);
  // A check does not act on this request: no FNAME.QVL is found in the folder afterwards.
  RequestOutputFile(context, FileSlot::LinePrinterReport);
  EXPECT_EQ(files.ReadLine(run.file_table(FileSlot::InputDeck).unit), "deck");
  OpenOrCloseUnits(context, UnitAction::kClose);

  EXPECT_THAT(FilesIn(scratch.Path()), ElementsAre("FNAME.QVI"));
  EXPECT_EQ(scratch.Read("FNAME.QVI"), "deck\n");
}

TEST_F(RunFilesTest, ClosingOneUnitLeavesTheOthersAndAllowsItToBeOpenedAgain) {
  Start(Invocation::kFullRun, scratch.Path());
  RequestOutputFile(context, FileSlot::LinePrinterReport);
  // A unit number limits the call to that unit; the other tests leave it out to close the run's
  // units together.
  OpenOrCloseUnits(context, UnitAction::kClose, 16);
  EXPECT_FALSE(files.IsOpen(16));
  EXPECT_TRUE(files.IsOpen(15));
  OpenOrCloseUnits(context, UnitAction::kOpen, 16);
  EXPECT_TRUE(files.IsOpen(16));
}

TEST_F(RunFilesTest, LockedReportIsLeftToItsOwner) {
  RecordFiles other_run;
  ASSERT_TRUE(other_run.Open(1, scratch.Path("FNAME.QVL"), FileMode::kWrite));
  other_run.WriteLine(1, "theirs");
  // The other run has to hold the file open throughout this call, so it is closed only afterwards.
  PrintReport();
  other_run.CloseAll();

  EXPECT_EQ(scratch.Read("FNAME.QVL"), "theirs\n");
  EXPECT_EQ(scratch.Read(fallback_name), "report\n");
}

TEST_F(RunFilesTest, PlantedLinksRedirectNothing) {
  const std::string victim = scratch.Write("victim", "precious");
  std::filesystem::create_symlink(victim, scratch.Path("FNAME.QVL"));
  PrintReport();
  EXPECT_EQ(scratch.Read(fallback_name), "report\n");

  // Creating a link fails where the name exists, so the report of the first round is removed. Now
  // links stand at both names, and neither may lead the report to the victim.
  std::filesystem::remove(scratch.Path(fallback_name));
  std::filesystem::create_symlink(victim, scratch.Path(fallback_name));
  PrintReport();
  EXPECT_EQ(scratch.Read("victim"), "precious");
}

TEST_F(RunFilesTest, ProcessIdNeverGoesIntoAFolderName) {
  std::filesystem::create_directories(scratch.Path("v1.0/report"));
  // A folder already has this name, so the id is needed. The last dot belongs to v1.0 and must not
  // count as the start of an extension: for process 1234 the file is v1.0/report1234.
  EXPECT_TRUE(OpenNamedFile(files, 16, scratch.Path("v1.0/report")));
  EXPECT_TRUE(scratch.Has("v1.0/report" + std::to_string(ProcessId())));
}

}  // namespace
}  // namespace plate
