/*
 * Runs the example host as a separate program through the shell and judges it as a user would, by
 * its exit status, its standard output and its error output. The tests expect status 0 for
 * success, 1 for a case or deck that fails, and 2 for a command line or case file that cannot be
 * used. Paths such as examples/ are relative, so the tests must start in the folder that holds
 * them. Each shell call replaces the output of the one before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "support/host_case.h"
#include "support/scratch_folder.h"

namespace plate::testing_support {
namespace {

using testing::HasSubstr;

class PlateHostTest : public testing::Test {
 protected:
  /// Runs shell commands in which $host is the example host, and gives the exit status.
  int Shell(const std::string& commands) {
    // The redirections stand after the closing parenthesis, so they catch the output of a whole
    // pipeline or list and not only that of its last command.
    const std::string redirections = " >" + folder.Path("out") + " 2>" + folder.Path("err");
    const int status = std::system(("host='" PLATE_HOST "'; (" + commands + ')' + redirections).c_str());
    output = folder.Read("out");
    errors = folder.Read("err");
    // When a signal ended the shell there is no exit status; -1 equals none that a test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Each call overwrites the same file, so a path from an earlier call then leads to the newer
  // text.
  std::string Variant(const std::string& change) const {
    return folder.Write("variant.case", ExampleText("water-check") + change);
  }

  ScratchFolder folder;
  std::string output;
  std::string errors;
};

double ResultIn(const std::string& output, const std::string& key) {
  // The leading newline ties the key to the start of a line, so a longer key that ends in the same
  // words does not match. It and " = " are the 4 characters added to the key's length below. A
  // missing key gives NAN, which fails any EXPECT_NEAR.
  const std::size_t line = output.find('\n' + key + " = ");
  return line == std::string::npos ? NAN : std::stod(output.substr(line + key.size() + 4));
}

TEST_F(PlateHostTest, EveryExamplePassesItsCheckAndRunsFromTheCompletedInputs) {
  for (const auto& entry : std::filesystem::directory_iterator("examples")) {
    if (entry.path().extension() != ".case") continue;
    EXPECT_EQ(Shell("$host check " + entry.path().string()), 0) << entry << errors;
    // The check prints the completed inputs, and this output is written to a file before the shell
    // call replaces it.
    EXPECT_EQ(Shell("$host run " + folder.Write("completed.case", output)), 0) << entry << errors;
  }
}

TEST_F(PlateHostTest, ACheckNamesTheInputsAtFault) {
  // The pipeline's exit status is that of its last command, the host.
  EXPECT_EQ(Shell("grep -v ^InletPressure examples/water-check.case | $host check -"), 1);
  EXPECT_THAT(errors, HasSubstr("InletPressure element 1: status 9"));
  EXPECT_EQ(Shell("$host check " + Variant("InletTemperature = 5000 293.15")), 1);
  EXPECT_THAT(errors, HasSubstr("InletTemperature element 1: status 6"));
  // The rejected value is still printed as the user gave it.
  EXPECT_THAT(output, HasSubstr("InletTemperature = 5000 293.15"));
  EXPECT_EQ(Shell("$host check " + Variant("NumberOfPasses = 2 2\nNumberOfChannelsInPass1 = 7")), 1);
  EXPECT_THAT(errors, HasSubstr("NumberOfChannelsInPass2 element 1: status 9"));
}

TEST_F(PlateHostTest, ACheckFailsOnErrorsThatMarkNoInput) {
  const std::string one_point =
      "PlatePerfAnalMethod = 1\nEnhancementRe = 100\nEnhancementFrictionFactor = 1\nEnhancementColburnJ = 0.05";
  // No input gets a bad status here, so the exit status must follow from the messages as well.
  EXPECT_EQ(Shell("$host check " + Variant(one_point)), 1);
  EXPECT_THAT(errors, HasSubstr("message 52 "));
}

TEST_F(PlateHostTest, AMessageOnACurvePointCarriesTheLabelRowOfItsOwnItem) {
  // Line 710's labels start at row 211; point 2 is the line's second row, items 7 to 9.
  const std::string second_point_bad =
      "PlatePerfAnalMethod = 1\nEnhancementRe = 100 200000\nEnhancementFrictionFactor = 1 600\n"
      "EnhancementColburnJ = 0.05 0.05";
  EXPECT_EQ(Shell("$host check " + Variant(second_point_bad)), 1);
  // Row 211 belongs to item 1, so item 7 has row 211 + 7 - 1 = 217 and item 8 has row 218.
  EXPECT_THAT(errors, HasSubstr("integers 710 7 1 217 "));
  EXPECT_THAT(errors, HasSubstr("integers 710 8 1 218 "));
}

TEST_F(PlateHostTest, ARejectedPitchQuotesTheLimitThatItFailed) {
  // The pitch's bands run from 0.0005 to 0.2 m; a pitch must also exceed the plate, 0.0006 m thick here.
  const struct {
    const char* pitch;
    const char* reals;
  } cases[] = {{"0.3", "reals 0.3 0.0005 0.2 0"},
               {"0.0006", "reals 0.0006 0.0006 0.2 0"},
               {"0.0004", "reals 0.0004 0.0006 0.2 0"}};
  // The quoted numbers are the value, the lower limit and the upper limit. A pitch of 0.3 breaks
  // the band, so the band's 0.0005 is quoted. A pitch of 0.0006 only equals the plate's thickness,
  // and 0.0004 fails both lower limits, so both quote the stricter 0.0006.
  for (const auto& [pitch, reals] : cases) {
    EXPECT_EQ(Shell("$host check " + Variant(std::string("CompressedPlatePitch = ") + pitch)), 1);
    EXPECT_THAT(errors, HasSubstr(std::string("integers 102 4 1 44 ") + reals)) << pitch;
  }
}

TEST_F(PlateHostTest, ARejectedCodeIsQuotedAsGiven) {
  // The code is larger than 2147483647, the most a 32-bit int holds, so it must be quoted from the
  // number as given and not from a converted integer.
  EXPECT_EQ(Shell("$host check " + Variant("PlateProgMode = 3000000000")), 1);
  EXPECT_THAT(errors, HasSubstr("input \"#010.6 3000000000 (0 / 0)\""));
}

TEST_F(PlateHostTest, ARunSaysHowItEndedAndWhereItsReportsAre) {
  // The folder "new" does not exist yet; the host has to create it.
  EXPECT_EQ(Shell("$host run --out " + folder.Path("new") + " examples/water-check.case"), 0);
  EXPECT_THAT(errors, HasSubstr("status QV9"));
  EXPECT_THAT(errors, HasSubstr(folder.Path("new/")));
  EXPECT_TRUE(folder.Has("new/FNAME.QVL"));

  EXPECT_EQ(Shell("$host run " + Variant("LiquidHTCMultiplier = 0 1")), 1);
  EXPECT_THAT(errors, HasSubstr("message 30 category 3"));
  // The failure is marked in the results too, so that they cannot be mistaken for good ones once
  // saved to a file.
  EXPECT_THAT(output, testing::StartsWith("# THE CASE FAILED"));
  EXPECT_EQ(Shell("$host run " + Variant("NumberOfCurves = 6 1")), 1);
  EXPECT_EQ(Shell("$host run " + Variant("InletPressure = - -")), 1);
  EXPECT_THAT(errors, HasSubstr("FNAME.QVL"));
}

TEST_F(PlateHostTest, AMalformedCaseIsRefusedWithItsLine) {
  for (const char* line : {"flowrate = 1", "FlowRate 1", "FlowRate =", "FlowRate = 1 2 3", "FlowRate = 1kg",
                           "FlowRate[1] = 1", "Temperature = 300", "Temperature[3,1] = 300", "PlateName = bare",
                           "PlateName = \"open", "PlateName = \"one\" \"two\"", "PlateWidth = \"text\""}) {
    EXPECT_EQ(Shell("$host check " + folder.Write("bad.case", std::string("# first\n") + line)), 2) << line;
    // The comment line comes first, so the faulty line is number 2; comments must count.
    EXPECT_THAT(errors, HasSubstr("bad.case:2: ")) << line;
  }
}

TEST_F(PlateHostTest, BadUsageAndUnreadableFilesAreRefused) {
  for (const char* arguments : {"", "run", "rate examples/water-check.case", "run missing.case", "run examples",
                                "import missing.deck", "run --deck missing.deck", "run - --out", "run --fast -"}) {
    EXPECT_EQ(Shell(std::string("$host ") + arguments), 2) << arguments;
  }
  // Trying to import a deck that is not there must not create an empty file in its place.
  EXPECT_FALSE(std::filesystem::exists("missing.deck"));
  // This file can be read but holds no deck, so it counts as a failed case and not as bad usage.
  EXPECT_EQ(Shell("$host import CMakeLists.txt"), 1);
  EXPECT_EQ(Shell("$host --help"), 0);
}

TEST_F(PlateHostTest, AnImportedCaseRunsAsItsDeckDoes) {
  ASSERT_EQ(Shell("$host run --deck examples/water-check.deck"), 0) << errors;
  // A copy is needed, since the next shell call replaces output.
  const std::string from_deck = output;
  EXPECT_NEAR(ResultIn(from_deck, "TotalHeatExchanged"), 1256e3, 0.003 * 1256e3);
  ASSERT_EQ(Shell("$host import examples/water-check.deck | $host run -"), 0) << errors;
  EXPECT_EQ(output, from_deck);
}

TEST_F(PlateHostTest, ADeckIsImportedFromAPipe) {
  ASSERT_EQ(Shell("$host import examples/water-check.deck"), 0) << errors;
  const std::string from_file = output;
  // The delay lets the host start reading while the pipe is still empty. A pipe also has no size
  // to ask for and cannot be rewound, so the import has to read on until the end.
  EXPECT_EQ(Shell("(sleep 0.2; cat examples/water-check.deck) | $host import /dev/stdin"), 0) << errors;
  EXPECT_EQ(output, from_file);
}

TEST_F(PlateHostTest, EightHostsInOneFolderEachGetTheirOwnResults) {
  std::string commands;
  std::vector<std::string> expected;
  for (int i = 0; i < 8; ++i) {
    // The flow rates run from 8.0 to 11.5 in steps of 0.5, so each host has results of its own and
    // a mix-up would show.
    const std::string text = ExampleText("water-check") + CaseLine("FlowRate", {8.0 + 0.5 * i, 15.0});
    Outcome alone = RunCase(text);
    expected.push_back(TextOf(alone.results));
    const std::string file = folder.Write(std::to_string(i), text);
    // The trailing & puts each loop in the background, so that eight loops of five runs compete
    // for the same report names.
    commands += "for round in 1 2 3 4 5; do $host run " + file + "; done >" + file + ".results & ";
  }
  Shell(commands + "wait");
  for (int i = 0; i < 8; ++i) {
    const std::string& one = expected[i];
    // The five rounds append to one output, so it must be the undisturbed result five times over.
    EXPECT_EQ(folder.Read(std::to_string(i) + ".results"), one + one + one + one + one) << i;
  }
}

}  // namespace
}  // namespace plate::testing_support
