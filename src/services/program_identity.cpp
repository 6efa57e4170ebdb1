/*
 * Supplies the release data, the date text of a run and the list of packages printed in the first
 * run. DescribeProgram derives its version from the same constant that SetProgramIdentity hands
 * out, so a new release is entered in one place.
 */
#include "services/program_identity.h"

#include <string_view>

#include "base/record_format.h"

namespace plate {
namespace {

constexpr ProgramIdentity kRelease = {.year = 2006, .month = 7, .day = 16, .version_major = 21, .version_minor = 0};
constexpr Int kIdentificationLines = 10;

PackageIdentity DescribeProgram() {
  PackageIdentity program;
  // The minor version becomes hundredths: 21 and 5 would give 21.05.
  program.version = Real(kRelease.version_major) + Real(kRelease.version_minor) / 100.0;
  program.long_name = "ZOLT  PLATE  HEAT  EXCHANGER  PROGRAM";
  return program;
}

}  // namespace

PackageIdentity SetProgramIdentity(ProgramIdentity& identity) {
  identity = kRelease;
  return DescribeProgram();
}

FixedText<17> FormatRunDate(const DateTime& now) {
  constexpr std::string_view kMonths = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
  // July, month 7, ends at letter 21 and takes columns 19 to 21. The month must lie within 1 to
  // 12.
  const Int last_letter = Int{3} * now.month;
  const std::string_view month = Columns(kMonths, last_letter - 2, last_letter);
  return {FormatRecord("I2.2,'-',A3,'-',I4.4,1X,I2.2,':',I2.2", now.day, month, now.year, now.hour, now.minute)};
}

void WriteProgramIdentification(const PageContext& page, PrintControl& print) {
  if (print.line_printer_unit < 1 || print.run_number != 1) return;
  // Must come before the writes, for a page break can only be placed ahead of them.
  WritePageHeading(page, print, kIdentificationLines);
  page.files.Write(print.line_printer_unit, "///,5X,'THIS PROGRAM CONTAINS THE FOLLOWING ZOLT ','PACKAGES:',//");
  for (const PackageIdentity& package : {DescribeProgram(), GetPropertyPackageIdent(), GetNel40InterfaceIdent()}) {
    page.files.Write(print.line_printer_unit, "5X,A6,1X,F5.2,A1,1X,A60,/", package.short_name, package.version,
                     package.status_letter, package.long_name);
  }
}

}  // namespace plate
