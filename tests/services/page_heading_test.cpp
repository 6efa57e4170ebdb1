/*
 * Pins down how a page heading keeps the line count of a listing, when it turns the page and what
 * text it prints. The units are opened in memory, so a test sets the run, the paths and the print
 * control, calls the writer and compares what the unit holds. The page context is built on the
 * fixture's own members, and a test can change them up to the moment of the call. The last test
 * covers the shortening of paths by itself.
 */
#include "services/page_heading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "services/program_identity.h"

namespace plate {
namespace {

using testing::HasSubstr;

constexpr Int kPrinter = 16;

class PageHeadingTest : public testing::Test {
 protected:
  PageHeadingTest() {
    files.OpenInMemory(kPrinter);
    run.parameters.InvocationKind = Invocation::kFullRun;
    SetProgramIdentity(run.identity);
  }

  std::string Printed() const { return std::string(files.Contents(kPrinter)); }

  RecordFiles files;
  RunControl run;
  RunPaths paths;
  InputTexts texts;
  PageContext page{files, run, paths, texts};
  PrintControl print{.line_printer_unit = kPrinter, .lines_per_page = 64};
};

TEST_F(PageHeadingTest, BlockThatWouldFillThePageOpensTheNext) {
  // A page holds 64 lines and turns when the sum reaches that: 60 + 3 = 63 stays, 61 + 3 = 64 goes
  // over. The heading takes three lines, so the announced block then ends at 3 + 3 = 6.
  const struct {
    Int used, announced, pages_after, used_after;
  } cases[] = {{60, 3, 0, 63}, {61, 3, 1, 6}, {50, 16, 1, 19}, {63, 0, 0, 63}, {64, 0, 1, 3}, {0, kNewPage, 1, 3}};
  for (const auto& c : cases) {
    print.page = 0;
    print.lines_used = c.used;
    WritePageHeading(page, print, c.announced);
    EXPECT_EQ(print.page, c.pages_after) << c.used << " + " << c.announced;
    EXPECT_EQ(print.lines_used, c.used_after) << c.used << " + " << c.announced;
  }
}

TEST_F(PageHeadingTest, HeadingNamesProgramRunPageAndCase) {
  texts.title = "Oil cooler";
  print.run_number = 7;
  print.page = 11;
  // The page number is raised before it is printed, so 11 gives PAGE 12.
  WritePageHeading(page, print, kNewPage);
  EXPECT_EQ(Printed(),
            "Velka KORVEX 2006: 16.07.06:  ZOLT PLATE HEAT EXCHANGER PROGRAM     RUN  7  PAGE 12\n"
            "        Oil cooler" +
                std::string(48, ' ') + "\n");
}

TEST_F(PageHeadingTest, CheckNeitherCountsNorWrites) {
  run.parameters.InvocationKind = Invocation::kCheckOrImport;
  // In a full run 100 announced lines would turn the 64-line page.
  WritePageHeading(page, print, 100);
  EXPECT_EQ(print.lines_used, 0);
  EXPECT_EQ(Printed(), "");
}

TEST_F(PageHeadingTest, FirstRunOfADeckIsIntroduced) {
  files.OpenInMemory(17);
  run.file_table(FileSlot::TerminalListing) = {.unit = 17, .requested = true};
  paths.input = "C:\\CASES\\COOLER.QVI";
  texts.run_date = FormatRunDate({.year = 2026, .month = 7, .day = 5, .hour = 14, .minute = 3});
  print.run_number = 1;
  WritePageHeading(page, print, kFirstPageOfRun);
  EXPECT_EQ(print.lines_used, 5);
  WriteProgramIdentification(page, print);

  EXPECT_THAT(Printed(), HasSubstr("\n\n" + std::string(24, ' ') + "INPUT FILE: COOLER.QVI  "));
  EXPECT_THAT(Printed(), HasSubstr("PACKAGES:\n\n\n            21.00  ZOLT  PLATE  HEAT  EXCHANGER  PROGRAM"));
  EXPECT_THAT(Printed(), HasSubstr("\n\n     VUX     7.00  ZOLT Physical Property Package"));
  EXPECT_THAT(std::string(files.Contents(17)),
              testing::StartsWith(" KORVEX RUN ON 05-JUL-2026 14:03" + std::string(20, ' ') +
                                  "BEGINNING OF RUN  1\n INPUT: COOLER.QVI "));
}

TEST(AbbreviatePath, DropsFoldersBeforeItCutsTheName) {
  const std::string path = R"(C:\A\BC\D\FILE.TXT)";
  EXPECT_EQ(AbbreviatePath(path, 19), path);
  // The path has 18 characters and a result must be shorter than the limit, so 18 already forces a
  // cut. The result here has 17, which no longer fits the limit of 17 below, where the folder A
  // goes too.
  EXPECT_EQ(AbbreviatePath(path, 18), R"(C:\A\...\FILE.TXT)");
  EXPECT_EQ(AbbreviatePath(path, 17), R"(C:\...\FILE.TXT)");
  EXPECT_EQ(AbbreviatePath(path, 16), R"(C:\...\FILE.TXT)");
  EXPECT_EQ(AbbreviatePath(path, 12), R"(..\FILE.TXT)");
  EXPECT_EQ(AbbreviatePath("/home/user/cases/plant/cooler.deck", 28), "/home/user/.../cooler.deck");
}

}  // namespace
}  // namespace plate
