// The printed form of the range checks' findings, used while they are not recorded in the message table.
#pragma once

#include "base/numeric.h"
#include "proppkg/checks/range_check.h"
#include "services/package_printer.h"

namespace plate {

/// The finding of a range check; a positive code is also the number of its message.
enum class RangeCheckCode : Int {
  kTreatedAsOmitted = -1,
  kAccepted = 0,
  kUnexpected = 1,
  kNotPermitted = 2,
  kMissing = 3,
};

/// What a range check found.
struct RangeFinding {
  RangeCheckCode code = RangeCheckCode::kAccepted;
  bool above = false;  ///< Whether the value lies above the range rather than below.
  double low = 0.0;    ///< The range that it violates, SI.
  double high = 0.0;
};

/// Writes a finding on both units; `given` is the value in the unit system of the print control.
void PrintRangeFinding(const PackagePrinter& printer, const PropertyItem& item, Quantity quantity, double given,
                       const RangeFinding& finding);

/// The line and item that a message of the old format names.
struct OldStyleReference {
  Int line = 0;
  Int item = 0;
  Int occurrence = 0;
  bool continuation_line = false;  ///< The second line of a property, which carries the letter A.
  bool component_data = false;
  Int set = 0;
};

/// Writes a finding on both units in the old wording.
void PrintOldStyleFinding(const PackagePrinter& printer, const OldStyleReference& reference, double given,
                          const RangeFinding& finding);

}  // namespace plate
