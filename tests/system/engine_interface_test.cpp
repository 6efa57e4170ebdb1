/*
 * Drives the engine class directly through its host interface: transfer, check, import, execution
 * and results. The fixture gives each test a report folder, an engine and one set of inputs, and
 * the engine writes its statuses and completed values back into the same maps that carried the
 * inputs to it. Many tests then compare whole result sets as text, so that a trace of an earlier
 * run shows as a difference. The order is a transfer first, then a check or an execution of what
 * was transferred.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/host_case.h"
#include "support/scratch_folder.h"

namespace plate::testing_support {
namespace {

namespace fs = std::filesystem;

class EngineInterfaceTest : public testing::Test {
 protected:
  // The check runs only after a successful transfer; when the transfer fails, the inputs are left
  // without a check's statuses.
  bool TransferAndCheck() {
    return engine.TransferData(inputs.scalars(), inputs.arrays()) &&
           engine.CheckData(inputs.scalars(), inputs.arrays());
  }

  ScratchFolder reports;
  CPlateEngine engine;
  host::HostValues inputs = InputsOf(ExampleText("water-check"));
};

/// Breaks a run off at one of its statuses.
class ThrowingMonitor : public RecordingMonitor {
 public:
  explicit ThrowingMonitor(std::string code) : code_(std::move(code)) {}
  void OnStatus(const char* code, const char* /*text*/) override {
    // This is a comparison of contents, since code_ is a std::string. A status with another code
    // passes without effect, so the run gets exactly as far as the chosen one.
    if (code_ == code) throw std::runtime_error("the host broke down");
  }

 private:
  std::string code_;
};

// The iteration holds a descriptor of its own on the directory, which is counted too. It is the
// same in every count, so only the difference between two counts means anything.
auto OpenFileCount() { return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()); }

TEST_F(EngineInterfaceTest, ACheckSendsStatusesAndDefaultsAndKeepsTheUsersValues) {
  // Three kinds of fault: a value out of range, a value left out, and a value that is given but is
  // not a number. The last must come back as rejected, not as missing.
  inputs.Set("InletTemperature", 2, 5000.0);
  inputs.Set("InletPressure", 1, std::nullopt);
  inputs.Set("FlowRate", 2, NAN);
  RecordingMonitor monitor;
  // True says that the check was carried out, not that the inputs passed; the verdict is in the
  // statuses of the single elements.
  EXPECT_TRUE(TransferAndCheck());
  EXPECT_EQ(inputs.Status("InletTemperature", 1), kStatusAccepted);
  EXPECT_EQ(inputs.Status("InletTemperature", 2), kStatusRejected);
  EXPECT_EQ(inputs.Number("InletTemperature", 2), 5000.0);
  EXPECT_EQ(inputs.Status("InletPressure", 1), kStatusMissing);
  EXPECT_EQ(inputs.Status("FlowRate", 2), kStatusRejected);
  EXPECT_EQ(inputs.Number("ExchangerNumber"), 1.0);
  EXPECT_FALSE(monitor.SawStatus("QV6") || monitor.SawStatus("QV9"));
  EXPECT_FALSE(reports.Has("FNAME.QVL"));
}

TEST_F(EngineInterfaceTest, ACheckBeforeTheRunChangesNoResult) {
  // Each variant is appended to the example text; the empty one leaves the example as it is.
  for (const char* variant : {"", "ChevronAngleToHorizontal = 0.1", "IncludeNozzDPCalc = 1\nNozWallThkHS = 0.004"}) {
    SCOPED_TRACE(variant);
    Outcome unchecked = RunCase(ExampleText("water-check") + variant);
    inputs = InputsOf(ExampleText("water-check") + variant);
    ASSERT_TRUE(TransferAndCheck());
    engine.Stop(0);
    Outcome checked = Execute(engine);
    EXPECT_TRUE(checked.succeeded);
    EXPECT_EQ(TextOf(checked.results), TextOf(unchecked.results));
    // The check has written its defaults into inputs by now. Running that completed text as a case
    // of its own shows that the defaults sent to the host are the ones the engine calculates with.
    Outcome from_completed_inputs = RunCase(TextOf(inputs));
    EXPECT_EQ(TextOf(from_completed_inputs.results), TextOf(unchecked.results));
  }
}

TEST_F(EngineInterfaceTest, TheDefaultsOfAnEarlierRunHideNoInputError) {
  // Each fault leaves a needed companion value out or sets one out of bounds. In the first, two
  // passes are asked for but only the first gets its channels.
  for (const char* fault : {"NumberOfPasses = 2 2\nNumberOfChannelsInPass1 = 7",
                            "IncludeNozzDPCalc = 1\nNozActIDCS = 0.1\nNozWallThkCS = 2"}) {
    inputs = InputsOf(ExampleText("water-check") + fault);
    ASSERT_TRUE(TransferAndCheck());
    EXPECT_FALSE(Execute(engine).succeeded) << fault;
    // The second run follows without a new transfer. It would succeed if the first run had left a
    // default in place of the faulty or missing input.
    EXPECT_FALSE(Execute(engine).succeeded) << fault;
  }
}

TEST_F(EngineInterfaceTest, ASecondRunOfOneTransferGivesTheSameResults) {
  for (const char* name : {"water-check", "steam-condenser", "water-boiler"}) {
    Outcome first = RunCase(ExampleText(name));
    // No new transfer comes between the runs, so anything the first one altered in the transferred
    // data would show up here.
    Outcome second = Execute(engine);
    EXPECT_EQ(TextOf(second.results), TextOf(first.results)) << name;
  }
}

TEST_F(EngineInterfaceTest, ACaseGivesTheSameWhicheverCaseCameBefore) {
  std::vector<std::string> cases;
  for (const char* name :
       {"water-check", "water-simulation", "water-design", "water-given-plate", "steam-condenser", "water-boiler"}) {
    cases.push_back(ExampleText(name));
  }
  cases.push_back(ExampleText("water-check") + "InletPressure = - -");
  cases.push_back(ExampleText("water-check") + "NumberOfCurves = 1 -");

  for (const std::string& text : cases) {
    // An import before the reference run gives each reference the same predecessor, whatever the
    // outer loop ran last. Both maps may be null, as only the effect on the engine matters.
    engine.ImportDXI("examples/water-check.deck", nullptr, nullptr);
    Outcome after_import = RunCase(text);
    // The inner loop includes the case itself, so eight cases make 64 ordered pairs.
    for (const std::string& earlier : cases) {
      RunCase(earlier);
      Outcome outcome = RunCase(text);
      EXPECT_EQ(outcome.messages, after_import.messages);
      EXPECT_EQ(TextOf(outcome.results), TextOf(after_import.results));
    }
  }
}

// A host keeps one engine for all its cases, and what an earlier case gave or left out must not reach a later one.
TEST_F(EngineInterfaceTest, OneEngineGivesACaseTheSameWhicheverCaseItRanBefore) {
  std::vector<std::string> cases;
  for (const char* name :
       {"water-check", "water-simulation", "water-design", "water-given-plate", "steam-condenser", "water-boiler"}) {
    cases.push_back(ExampleText(name));
  }
  cases.push_back(ExampleText("water-check") + "InletPressure = - -");
  // This goes through the fixture's one engine and checks that even the case without an inlet
  // pressure transfers; its failure must come from the execution.
  const auto run = [&](const std::string& text) {
    inputs = InputsOf(text);
    EXPECT_TRUE(engine.TransferData(inputs.scalars(), inputs.arrays()));
    return Execute(engine);
  };
  for (std::size_t a = 0; a < cases.size(); ++a) {
    for (std::size_t b = 0; b < cases.size(); ++b) {
      SCOPED_TRACE(testing::Message() << "case " << a << " around case " << b);
      Outcome first = run(cases[a]);
      // Only the last case, the one without an inlet pressure, may fail: with seven cases, a = 6
      // gives 7 < 7, which is false.
      EXPECT_EQ(first.succeeded, a + 1 < cases.size());
      run(cases[b]);
      Outcome again = run(cases[a]);
      EXPECT_EQ(again.succeeded, first.succeeded);
      EXPECT_EQ(again.messages, first.messages);
      EXPECT_EQ(TextOf(again.results), TextOf(first.results));
    }
  }
}

TEST_F(EngineInterfaceTest, AnExceptionIsContainedAndLeavesNoFileOpen) {
  engine.TransferData(inputs.scalars(), inputs.arrays());
  // Counted just before the execution, so that a descriptor opened during the transfer is not
  // blamed on the exception.
  const auto files_before = OpenFileCount();
  {
    // The exception must not leave Execute, or the test would end here. The scope destroys this
    // monitor before the second one is made.
    ThrowingMonitor monitor("QV7");
    engine.Execute();
  }
  EXPECT_EQ(OpenFileCount(), files_before);
  host::HostValues results(host::ResultKeys());
  // The scalar map may be null; the messages come back in the arrays.
  engine.TransferResults(nullptr, results.arrays());
  EXPECT_EQ(results.Number("arVelkaMsgs"), 39.0);

  // Breaking off the check as well must give false, and must leave the inputs marked as unchecked
  // rather than half judged.
  ThrowingMonitor monitor("QV1");
  EXPECT_FALSE(engine.CheckData(inputs.scalars(), inputs.arrays()));
  EXPECT_EQ(inputs.Status("FlowRate"), kStatusUnchecked);
}

TEST_F(EngineInterfaceTest, AReportInUseOrReplacedByALinkGoesToAnotherName) {
  // A flock lock belongs to the open file description, so it also conflicts with a second open in
  // this same process. The file is opened without truncation, which keeps its text for the
  // comparison below.
  const int holder = open(reports.Write("FNAME.QVL", "another run's").c_str(), O_RDWR);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  // The link bears a report's name and points to a file with contents. Writing through it would
  // destroy them.
  fs::create_symlink(reports.Write("victim", "precious"), reports.Path("FNAME.QVF"));
  EXPECT_TRUE(RunCase(ExampleText("water-check")).succeeded);
  close(holder);

  EXPECT_EQ(reports.Read("FNAME.QVL"), "another run's");
  EXPECT_EQ(reports.Read("victim"), "precious");
  // The substitute name carries the process id: process 4321 would write FNAME4321.QVL.
  const std::string stem = "FNAME" + std::to_string(getpid());
  EXPECT_NE(reports.Read(stem + ".QVL"), "");
  EXPECT_THAT(reports.Read(stem + ".QVF"), testing::HasSubstr("%%END RES"));
}

TEST_F(EngineInterfaceTest, AnUnwritableReportFolderCostsOnlyTheReports) {
  Outcome usual = RunCase(ExampleText("water-check"));
  // The folder is to lie below a regular file, so it cannot be created whatever rights the user
  // has, which a mere permission bit would not ensure for root.
  setenv("TMPDIR", (reports.Write("a-file", "") + "/below").c_str(), 1);
  Outcome without_reports = RunCase(ExampleText("water-check"));
  EXPECT_TRUE(without_reports.succeeded);
  EXPECT_EQ(TextOf(without_reports.results), TextOf(usual.results));
}

TEST_F(EngineInterfaceTest, ALongReportPathIsNotCut) {
  // Each name stays below the usual limit of 255 characters, while the three together make 602
  // with their slashes, more than a buffer of 256 or 512 would hold.
  const std::string deep = std::string(200, 'a') + '/' + std::string(200, 'b') + '/' + std::string(200, 'c');
  fs::create_directories(reports.Path(deep));
  setenv("TMPDIR", reports.Path(deep).c_str(), 1);
  EXPECT_TRUE(RunCase(ExampleText("water-check")).succeeded);
  EXPECT_TRUE(reports.Has(deep + "/FNAME.QVL"));
}

TEST_F(EngineInterfaceTest, AnImportWritesOnlyTheMapsItIsGiven) {
  host::HostValues imported(host::InputKeys());
  engine.ImportDXI(nullptr, imported.scalars(), imported.arrays());
  EXPECT_EQ(imported.Size("FlowRate"), 0);

  // The missing scalar map must not keep the arrays from being filled.
  engine.ImportDXI("examples/water-check.deck", nullptr, imported.arrays());
  EXPECT_NEAR(imported.Number("FlowRate", 2).value(), 15.0, 1e-3);
  EXPECT_EQ(imported.Size("Temperature"), 0);
  EXPECT_EQ(imported.Size("PlateWidth"), 0);

  // Null maps transfer a case without inputs. Both calls succeed, and the run must fail rather
  // than fall back on the deck imported above.
  EXPECT_TRUE(engine.TransferData(nullptr, nullptr));
  EXPECT_TRUE(engine.CheckData(nullptr, nullptr));
  EXPECT_FALSE(Execute(engine).succeeded);
}

// The engine holds two streams. Curves that a host gives for a third are lost, and the host must hear of it even when
// its layout leaves no room for any curve at all.
TEST_F(EngineInterfaceTest, CurvesGivenForAThirdStreamFailTheTransfer) {
  struct Layout {
    short points, slots;
  };
  for (const Layout layout : {Layout{5, 1}, Layout{0, 1}, Layout{5, 0}, Layout{-1, -1}}) {
    // The count of 0.5 lies below one whole curve and so must pass like zero, while 1.0 must fail
    // in every layout.
    for (const double third : {0.0, 1.0, 0.5}) {
      SCOPED_TRACE(testing::Message() << layout.points << " points, " << layout.slots << " slots, " << third);
      // The two streams that the engine does hold get no curves, so the outcome depends on the
      // third alone.
      inputs = InputsOf(ExampleText("water-check") + "NumberOfCurves = 0 0");
      for (const host::Key& key : inputs.keys()) {
        if (key.form == host::Form::kCurves) inputs.arrays()->Declare(key.name.c_str(), {layout.points, 3, 1});
      }
      inputs.arrays()->Declare("PressureReference", {layout.slots, 3});
      inputs.Set("NumberOfCurves", 3, third);
      EXPECT_EQ(engine.TransferData(inputs.scalars(), inputs.arrays()), third < 1.0);
    }
  }
}

// A count that no user gave does not stand, for every stream that the host declares, and that holds when the host keeps
// no curve pressures as well.
TEST_F(EngineInterfaceTest, CurveCountsThatNoUserGaveAreClearedWithOrWithoutCurvePressures) {
  std::vector<host::Key> keys = host::InputKeys();
  for (const bool with_pressures : {true, false}) {
    SCOPED_TRACE(with_pressures);
    // Without its key, the host has no array for the curve pressures at all, which differs from an
    // empty one.
    if (!with_pressures) std::erase_if(keys, [](const host::Key& key) { return key.name == "PressureReference"; });
    host::HostValues sent(keys);
    sent.arrays()->Declare("Temperature", {5, 3, 1});
    {
      // Writing through the link stores a number without marking it as the user's, which Set does
      // for stream 2 below. The scope gives the link back before the transfer.
      const OwnedLink<ArrayLink> counts((*sent.arrays())["NumberOfCurves"]);
      for (const int stream : {1, 2, 3}) counts->set_szValuesPureSI(stream, 1.0);
    }
    sent.Set("NumberOfCurves", 2, 1.0);
    engine.TransferData(sent.scalars(), sent.arrays());
    // The third count is cleared and no longer adds to the size, the first is cleared but stays as
    // a gap, and the second stands.
    EXPECT_EQ(sent.Size("NumberOfCurves"), 2);
    EXPECT_EQ(sent.Number("NumberOfCurves", 1), std::nullopt);
    EXPECT_EQ(sent.Number("NumberOfCurves", 2), 1.0);
  }
}

TEST_F(EngineInterfaceTest, TheCallsThatDoNothingLeaveTheCaseAlone) {
  ASSERT_TRUE(TransferAndCheck());
  engine.SetFileName("other");
  engine.ShutdownFeature(1);
  engine.Shutdown();
  EXPECT_STREQ(engine.ZedoziInit(), "");
  EXPECT_EQ(engine.GetResultValue("any"), 1.0);
  EXPECT_EQ(engine.EngineFunction(1, nullptr), nullptr);
  // The case was transferred before all these calls, so a success here shows that none of them
  // dropped it.
  EXPECT_TRUE(Execute(engine).succeeded);
}

TEST_F(EngineInterfaceTest, TheErrorTextIsTheCallersToFree) {
  // Even an empty text must be a real allocation, as a null pointer would not compare equal to "".
  // It is released with free, so it has to come from malloc or its kin.
  char* const text = engine.GetErrorMsg();
  EXPECT_STREQ(text, "");
  std::free(text);
}

}  // namespace
}  // namespace plate::testing_support
