/*
 * Keeps the line count of the line printer, starts its pages and shortens file paths for headings.
 * WritePageHeading adds the announced lines first; when the page is full or a new one is demanded,
 * it writes the heading and, on the first page of a run, a block that also goes to the terminal
 * listing and the brief output. Callers announce lines before writing them, because the count in
 * PrintControl is what decides on a break.
 */
#include "services/page_heading.h"

#include <algorithm>

#include "base/fixed_text.h"

namespace plate {
namespace {

constexpr Int kBeginningOfRunLines = 2;
constexpr Int kTestVersionStatus = 1;
constexpr std::string_view kFolderSeparators = "\\/";

/// The column of the last folder separator; 0 when there is none.
Int LastSeparator(std::string_view path) { return static_cast<Int>(path.find_last_of(kFolderSeparators) + 1); }

/// What follows the last folder or drive of a path.
std::string_view FileNameOf(std::string_view path) { return path.substr(path.find_last_of("\\/:") + 1); }

void WriteHeadingLines(const PageContext& page, const PrintControl& print) {
  const ProgramIdentity& identity = page.run.identity;
  const char status_tag = identity.status_code == kTestVersionStatus ? 'T' : ':';
  page.files.Write(print.line_printer_unit,
                   "'Velka KORVEX 2006',A1,1X,I2.2,'.',I2.2,'.',I2.2,':  ','ZOLT PLATE HEAT EXCHANGER PROGRAM',5X,"
                   "'RUN ',I2,'  PAGE',I3,/,8X,A58",
                   status_tag, identity.day, identity.month, identity.year % 100, print.run_number, print.page,
                   page.texts.title);
}

void WriteBeginningOfRun(const PageContext& page, PrintControl& print) {
  // The name holds no folders any more, so AbbreviatePath can only cut off its beginning.
  const std::string_view name = FileNameOf(page.paths.input);
  page.files.Write(print.line_printer_unit,
                   "5X,'FOR THE NOTICES THAT APPLY TO THIS PROGRAM SEE ITS REFERENCE MANUAL',//,"
                   "5X,17X,'  INPUT FILE: ',A60",
                   FixedText<60>(AbbreviatePath(name, 60)));
  for (const FileSlot slot : {FileSlot::TerminalListing, FileSlot::BriefOutput}) {
    const RunFile& file = page.run.file_table(slot);
    if (!file.requested) continue;
    page.files.Write(file.unit, "1X,'KORVEX',' RUN ON ',A17,20X,'BEGINNING OF RUN',I3,/,' INPUT: ',A72,/",
                     page.texts.run_date, print.run_number, FixedText<72>(AbbreviatePath(name, 72)));
  }
  print.lines_used += kBeginningOfRunLines;
}

}  // namespace

void WritePageHeading(const PageContext& page, PrintControl& print, Int lines) {
  if (!page.run.IsFullRun() || print.line_printer_unit == 0) return;
  const Int announced = std::max<Int>(lines, 0);
  print.lines_used += announced;
  // Reaching the limit already breaks the page: with 60 lines per page and 55 used, announcing 5
  // starts a page, which then counts 3 + 5 = 8.
  if (lines >= 0 && print.lines_used < print.lines_per_page) return;

  ++print.page;
  print.lines_used = kPageHeadingLines + announced;
  WriteHeadingLines(page, print);
  if (lines == kFirstPageOfRun) WriteBeginningOfRun(page, print);
}

std::string AbbreviatePath(std::string_view path, Int maximum) {
  path = TrimRight(path);
  const Int length = std::ssize(path);
  if (length < maximum) return std::string(path);

  const Int separator = LastSeparator(path);
  const Int longest_head = maximum - (length - separator + 6);  // Leaves room for "\...", the separator and the name.
  std::string_view head = Columns(path, 1, separator - 4);
  // Drops one folder after another from the end of the head until the rest fits. `separator` stays
  // put, so the file name is kept whole.
  while (const Int cut = LastSeparator(head)) {
    head = TrimRight(Columns(head, 1, cut - 1));
    if (std::max<Int>(std::ssize(head), 1) <= longest_head) {
      const std::string_view tail = Columns(path, separator, length);
      return std::string(head).append(1, tail.front()).append("...").append(tail);
    }
  }
  // For a maximum of 60 this takes the last 57 characters, which makes 59 with the two points.
  return std::string("..").append(Columns(path, length - maximum + 4, length));
}

}  // namespace plate
