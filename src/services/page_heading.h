#pragma once

#include <string>
#include <string_view>

#include "base/numeric.h"
#include "base/record_files.h"
#include "data/input/input_texts.h"
#include "data/run/print_control.h"
#include "data/run/run_control.h"

namespace plate {

/// What a page heading is made from and written to.
struct PageContext {
  RecordFiles& files;
  const RunControl& run;
  const RunPaths& paths;
  const InputTexts& texts;
};

/// The lines counted for a page heading. One more than is written: the page breaks of the reports depend on it.
inline constexpr Int kPageHeadingLines = 3;

/// In place of a line count: start a new page.
inline constexpr Int kNewPage = -1;
/// In place of a line count: start a new page that carries the beginning-of-run block.
inline constexpr Int kFirstPageOfRun = -100;

/// Counts `lines` about to be written to the line printer, starting a new page if they do not fit. Full runs only.
void WritePageHeading(const PageContext& page, PrintControl& print, Int lines);

/// The path shortened to fewer than `maximum` characters, by leaving out folders or else its beginning.
std::string AbbreviatePath(std::string_view path, Int maximum);

}  // namespace plate
