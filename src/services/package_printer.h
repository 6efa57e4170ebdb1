// The print-out of the property package: what a routine needs in order to write it, and its page control.
#pragma once

#include <array>

#include "base/numeric.h"
#include "base/record_files.h"
#include "data/properties/package_control.h"
#include "services/message_log.h"

namespace plate {

/// All that a routine needs to print the package's reports and to record its messages.
struct PackagePrinter {
  PackagePrintControl& control;
  RecordFiles& files;
  PackageState& state;
  MessageLog log;
};

/// One of the two units that the package writes to.
struct PackageUnit {
  Int number = 0;      ///< Not in use unless positive.
  bool paged = false;  ///< True for the print unit, whose lines are counted.
};

/// The print unit and the second unit, in the order in which they are written.
constexpr std::array<PackageUnit, 2> PackageUnits(const PackagePrintControl& control) {
  return {{{control.print_unit, true}, {control.second_unit, false}}};
}

/// The line count that makes PrintPackagePageHeader start a page in any case.
inline constexpr Int kForceNewPage = -1;

/// Counts the lines about to be written on the print unit and, when they do not fit, starts a page with its heading.
void PrintPackagePageHeader(const PackagePrinter& printer, Int lines);

/// The package's version followed by its status letter, as headings print it.
FixedText<6> PackageVersionWithStatus();

}  // namespace plate
