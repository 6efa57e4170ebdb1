/*
 * Runs the whole engine on a water-to-water example and judges it from outside: by the status
 * codes the host sees, the files left in a scratch folder, the counts returned and the results in
 * the engine. The fixture first imports the example so that the input blocks are filled; a test
 * then spoils one value or a part of the deck and runs again. The sequence of codes shows how far
 * a case came, and the last status names the stage that failed. One further test calls the choice
 * of property conditions directly.
 */
#include "run/run_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "run/stages/property_stage.h"
#include "run/start_up.h"
#include "support/recording_monitor.h"
#include "support/scratch_folder.h"

namespace plate {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr InputPlace kHotInletPressure = {.line = 204, .item = 3, .stream = 1};
constexpr InputPlace kHotOutletTemperature = {.line = 204, .item = 2, .stream = 1};

Int Occurrences(const std::string& text, const std::string& part) {
  Int count = 0;
  // The search resumes one character after each hit, so overlapping occurrences count too.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

/// Starts with a water-to-water check in the input blocks.
class RunEngineTest : public testing::Test {
 protected:
  RunEngineTest() {
    InitialiseEngine(*engine);
    paths.input = "examples/water-check.deck";
    RunEngine(*engine, RunType::kCheckOrImport, {.InputSource = CaseSource::kImport}, paths);
    // The folder and the input path are changed only after the import, so the example is read from
    // its own place and later runs work in the scratch folder.
    paths.temporary_folder = scratch.Path();
    paths.input = scratch.Path("FNAME.QVI");
  }

  /// Runs, and gives the codes of the statuses that the host saw; a file note is a dash.
  std::string Run(RunType type, const RunControlVector& control = {}) {
    // A monitor that lives for one call records this run alone, without the import or earlier
    // runs.
    testing_support::RecordingMonitor monitor;
    counts = RunEngine(*engine, type, control, paths);
    EXPECT_FALSE(engine->files.AnyOpen());
    messages = monitor.RecordNumbers();
    last_status = monitor.statuses.back().text;
    std::string codes;
    for (const auto& status : monitor.statuses) codes += status.code == " " ? "- " : status.code + " ";
    return codes;
  }

  std::string RunDeck(const std::string& deck) {
    scratch.Write("FNAME.QVI", deck);
    return Run(RunType::kFullRun, {.InputSource = CaseSource::kDeck});
  }

  /// The example deck up to its EXEC line.
  static std::string OneRun() {
    const std::string deck = testing_support::ReadFile("examples/water-check.deck");
    // Cutting before FINISH lets several runs be joined into one deck; the caller adds the closing
    // line.
    return deck.substr(0, deck.find("FINISH"));
  }

  std::string Report() const { return scratch.Read("FNAME.QVL"); }

  testing_support::ScratchFolder scratch;
  const std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  RunPaths paths;
  RunCounts counts;
  std::vector<int> messages;
  std::string last_status;
};

TEST_F(RunEngineTest, FullRunGoesThroughEveryStage) {
  // A fixed clock makes the run date predictable and shows the hour and minute padded to two
  // digits.
  engine->clock = [] { return DateTime{.year = 2026, .month = 12, .day = 31, .hour = 9, .minute = 5}; };
  EXPECT_EQ(Run(RunType::kFullRun), "QV0 - QV1 QV2 QV7 - QV9 ");
  EXPECT_NEAR(engine->streams.TotalHeatExchanged, 1256e3, 0.003 * 1256e3);
  EXPECT_EQ(engine->texts.run_date, "31-DEC-2026 09:05");
  // The pattern reaches across lines: the messages must come before the verdict. A case taken from
  // the input blocks has run number 0.
  EXPECT_THAT(Report(), testing::ContainsRegex("MESSAGES OUTPUT.*RUN  0  SUCCESSFULLY"));
  for (const char* name : {"FNAME.QVV", "FNAME.QVF", "FNAME.QVP"}) EXPECT_GT(scratch.Read(name).size(), 100U) << name;
}

// A missing pressure counts as an error of the case, yet the check itself succeeds because its
// task was to find it.
TEST_F(RunEngineTest, CheckSucceedsWhateverItFindsAndWritesNoReport) {
  engine->input.At(kHotInletPressure).value = kNotGiven;
  EXPECT_EQ(Run(RunType::kCheckOrImport, {.StopPoint = StopAfter::kInput}), "QV0 - QV1 ");
  EXPECT_TRUE(counts.succeeded());
  EXPECT_EQ(counts.last_case_errors, 1);  // Which the facade goes by to put a failed case's inputs back.
  EXPECT_THAT(messages, testing::Contains(123));
  EXPECT_EQ(engine->host_status.arVelkaMsgs(1), Code(HostMessageClass::kInput));
  EXPECT_FALSE(scratch.Has("FNAME.QVL") || scratch.Has("FNAME.QVP") || scratch.Has("FNAME.QVF"));
}

// Contrast with the later stages: a failure in the input ends after QV1, without the QV6 that the
// property, heat load and rating failures send.
TEST_F(RunEngineTest, InputErrorGetsAListingButNoClosingStatus) {
  engine->input.At(kHotInletPressure).value = kNotGiven;
  EXPECT_EQ(Run(RunType::kFullRun), "QV0 - QV1 ");
  EXPECT_THAT(Report(), HasSubstr("#204.3  (1)"));
  EXPECT_FALSE(scratch.Has("FNAME.QVF"));
}

TEST_F(RunEngineTest, PropertyErrorStopsBeforeTheHeatBalance) {
  // Both blocks must be emptied for the property stage to be left without data.
  ResetInPlace(engine->property_input);
  ResetInPlace(engine->host_sets);
  EXPECT_EQ(Run(RunType::kFullRun), "QV0 - QV1 QV2 - QV6 ");
  EXPECT_THAT(last_status, HasSubstr("property data"));
  EXPECT_FALSE(IsValueGiven(engine->streams.TotalHeatExchanged));
  EXPECT_THAT(Report(), HasSubstr("TERMINATED"));
}

TEST_F(RunEngineTest, PropertyErrorsAreCopiedFromThePackageIntoTheReport) {
  std::string deck = OneRun();
  const std::size_t cold = deck.find("301 S    S COLD WATER");
  // Everything from the cold water entry up to EXEC goes, which leaves stream 2 without
  // properties.
  deck.erase(cold, deck.find("EXEC") - cold);
  RunDeck(deck + "FINISH\n");
  EXPECT_THAT(last_status, HasSubstr("property data"));
  std::string copied;  // The package's messages as records of 80 characters.
  for (std::string line; const char character : scratch.Read("PROPAD.QV")) {
    if (character != '\n') {
      line.push_back(character);
      continue;
    }
    // Each record is padded with blanks to 80 characters. It must not be longer, because the
    // subtraction is unsigned.
    copied += line.append(80 - line.size(), ' ') + "\n";
    line.clear();
  }
  // Makes sure there is something to compare; with an empty copy the next check would prove far
  // less.
  EXPECT_THAT(copied, HasSubstr("NO PROPERTY DATA GIVEN FOR STREAM 2"));
  EXPECT_THAT(Report(), HasSubstr(" ***   MESSAGES OUTPUT *** \n" + copied));
}

TEST_F(RunEngineTest, HeatBalanceErrorStopsBeforeTheRating) {
  engine->input.At(kHotOutletTemperature).value = 285.0;
  EXPECT_EQ(Run(RunType::kFullRun), "QV0 - QV1 QV2 - QV6 ");
  EXPECT_THAT(last_status, HasSubstr("heat load"));
  EXPECT_THAT(messages, testing::Contains(871));
}

// QV7 appears before QV6, so the rating was begun and failed there, unlike the two failures before
// it.
TEST_F(RunEngineTest, FailedRatingIsNeverSaidToHaveNoOtherErrors) {
  engine->input.At({.line = 204, .item = 5, .stream = 1}).value = 0.009;  // Fouling that needs many times the area.
  EXPECT_EQ(Run(RunType::kFullRun), "QV0 - QV1 QV2 QV7 - QV6 ");
  EXPECT_THAT(last_status, HasSubstr("main calculations"));
  EXPECT_THAT(Report(), Not(HasSubstr("NO OTHER ERRORS")));
}

// Stopping after the properties sends no closing status. Stopping after the heat load does send
// QV9, with the heat load known and the overall coefficient still not given.
TEST_F(RunEngineTest, StopPointsEndTheCaseEarly) {
  EXPECT_EQ(Run(RunType::kFullRun, {.StopPoint = StopAfter::kProperties}), "QV0 - QV1 QV2 ");
  EXPECT_EQ(Run(RunType::kFullRun, {.StopPoint = StopAfter::kHeatLoad}), "QV0 - QV1 QV2 - QV9 ");
  EXPECT_TRUE(IsValueGiven(engine->streams.TotalHeatExchanged));
  EXPECT_FALSE(IsValueGiven(engine->overall.HTCDirty));
}

TEST_F(RunEngineTest, ExceptionLeavesNoFileOpen) {
  engine->clock = []() -> DateTime { throw std::runtime_error("no clock"); };
  EXPECT_THROW(RunEngine(*engine, RunType::kFullRun, {}, paths), std::runtime_error);
  // The file exists, so the exception came after at least one had been created, and the check
  // below is a real one.
  EXPECT_TRUE(scratch.Has("FNAME.QVP"));
  EXPECT_FALSE(engine->files.AnyOpen());
}

TEST_F(RunEngineTest, DeckRunsCaseAfterCaseAndSumsTheirCounts) {
  std::string faulty = OneRun();
  // The replacement is as long as the original, five characters, so the columns after it in the
  // record do not shift.
  faulty.replace(faulty.find("36000"), 5, "   -1");
  const std::string statuses = RunDeck(OneRun() + faulty + OneRun() + "FINISH\n");
  // The middle run fails and the third still completes, so an error ends its own case but not the
  // deck. The returned counts cover the three runs together.
  EXPECT_EQ(Occurrences(statuses, "QV9"), 2);
  EXPECT_EQ(counts.errors, 1);
  EXPECT_EQ(Occurrences(Report(), "THIS PROGRAM CONTAINS"), 1);
  EXPECT_THAT(Report(), HasSubstr(" *** RUN  3  SUCCESSFULLY"));
}

// The deck holds 60 runs and no FINISH, so the limit is what ends it.
TEST_F(RunEngineTest, DeckEndsAfterFiftyRuns) {
  std::string deck;
  for (int run = 0; run < 60; ++run) deck += OneRun();
  EXPECT_EQ(Occurrences(RunDeck(deck), "QV9"), 50);
  EXPECT_THAT(Report(), HasSubstr(" *** MAXIMUM OF 50 RUNS ALLOWED"));
}

TEST_F(RunEngineTest, ImportReturnsTheCountsOfItsCaseAndRunsNothing) {
  scratch.Write("FNAME.QVI", "START VOND  FREE  L0 CHECK\n999 UNKNOWN\n" + OneRun().substr(OneRun().find("101")));
  EXPECT_EQ(Run(RunType::kCheckOrImport, {.InputSource = CaseSource::kImport}), "QV0 - QV1 ");
  EXPECT_EQ(counts.warnings, 1);
  EXPECT_THAT(messages, ElementsAre());
}

// The plain reset clears results and sets the multiplier switch to no, but keeps the inlet
// pressure of 4e5; the wider scope clears that as well.
TEST_F(RunEngineTest, ResetForgetsResultsButNotTheInput) {
  Run(RunType::kFullRun);
  ResetWorkAreas(*engine);
  EXPECT_FALSE(IsValueGiven(engine->overall.HTCDirty) || IsValueGiven(engine->profiles.arTempHot(1, 1)));
  EXPECT_EQ(engine->side_multipliers.HTCMultiplierHS, YesNo::kNo);
  EXPECT_EQ(engine->input.At(kHotInletPressure).value, 4e5);
  ResetWorkAreas(*engine, ResetScope::kInputToo);
  EXPECT_FALSE(IsValueGiven(engine->input.At(kHotInletPressure).value));
}

// Stream 1 gets its inlet pressure less half the allowed drop, 4e5 - 0.5e5 = 3.5e5. For stream 2
// this would give 0.7e5, but 0.8e5 is expected, four fifths of the inlet. Inlet temperatures only
// 0.05 apart are widened to 0.75 and 1.5 times 350.05.
TEST(PropertyConditions, StayNearTheInletPressureAndSpanSomeTemperatures) {
  StreamData streams;
  streams.arInletPressure = {4e5, 1e5};
  streams.arMaxDP = {1e5, 0.6e5};
  streams.arInletTemperature = {350.05, 350.0};
  const PropertyConditions conditions = ChoosePropertyConditions(streams);
  EXPECT_THAT(conditions.PropertyPressures, ElementsAre(3.5e5, 0.8e5));
  EXPECT_NEAR(conditions.temperatures.lower, 262.5375, 1e-9);
  EXPECT_NEAR(conditions.temperatures.upper, 525.075, 1e-9);
}

}  // namespace
}  // namespace plate
