/*
 * Counts printed lines and puts the package's heading at the top of each new print page.
 * PrintPackagePageHeader has to be called before the lines it announces are written, since it
 * decides from the count in the caller's PackagePrintControl whether they fit.
 */
#include "services/package_printer.h"

#include <algorithm>
#include <string>

namespace plate {
namespace {

void WritePageHeading(RecordFiles& files, const PackagePrintControl& control) {
  constexpr PackageIdentity kIdentity = GetPropertyPackageIdent();
  // The fifteen blanks match 5 + 4 + 2 + 4 columns, so the page number keeps its place without a
  // run number.
  const std::string run =
      control.run_number != 0 ? FormatRecord("5X,'RUN ',I2,'    '", control.run_number) : std::string(15, ' ');
  const std::string page = control.page_counter < 100 ? FormatRecord("I2.2", control.page_counter)
                                                      : FormatRecord("I3", control.page_counter);
  files.Write(control.print_unit, "'1 ',A30,': MOD ',A6,2X,A8,A,'PAGE  P',A", kIdentity.long_name,
              PackageVersionWithStatus(), kIdentity.release_date, run, page);
}

}  // namespace

void PrintPackagePageHeader(const PackagePrinter& printer, Int lines) {
  PackagePrintControl& control = printer.control;
  if (control.print_unit <= 0) return;
  if (lines >= 0) {
    control.line_counter += lines;
    if (control.line_counter < control.lines_per_page) return;
  }
  ++control.page_counter;
  // The heading counts as one line: announcing 5 lines leaves the counter at 6.
  control.line_counter = 1 + std::max<Int>(lines, 0);
  WritePageHeading(printer.files, control);
}

FixedText<6> PackageVersionWithStatus() {
  constexpr PackageIdentity kIdentity = GetPropertyPackageIdent();
  FixedText<6> text = kIdentity.version_text;
  text(6) = kIdentity.status_letter;
  return text;
}

}  // namespace plate
