#pragma once

#include "base/numeric.h"

namespace plate {

/// Where a run prints and how far the current page is filled. A unit that is not positive takes no output.
struct PrintControl {
  Int line_printer_unit = 0;  ///< Unit of the line-printer report.
  Int terminal_unit = 0;      ///< Unit of the 80-column terminal listing.
  Int lines_per_page = 0;     ///< Page length of the line-printer report.
  Int lines_used = 0;         ///< Lines counted on the current page.
  Int page = 0;               ///< Number of the current page.
  Int run_number = 0;         ///< Number of the run within an input deck; 0 for a case from the host.
  Int report_units = 0;       ///< 1 in every run; 2 would send the property input warnings to the message pad.
  Int message_unit = 0;       ///< Unit of the message output file.
  Int interface_unit = 0;     ///< Unit of the interface file.
};

/// Where the brief report goes.
enum class BriefDestination : Int {
  kNone = 0,
  kFile = 1,
  kFileAndLinePrinter = 2,
};

/// Where the property package prints.
enum class PropertyDestination : Int {
  kUnset = 0,  ///< The run options have not been read yet.
  kLinePrinter = 1,
  kPropertyFile = 2,
  kNone = 3,
};

/// The output that a case asks for in its run options.
struct OutputFlags {
  bool input_echo = false;        ///< "Output of Input Data".
  bool heat_balance = false;      ///< "Output of Heat Balance".
  bool pass_details = false;      ///< "Details along Each Pass".
  bool design_note = false;       ///< "Output of Design Note".
  bool performance_echo = false;  ///< "Output of Perf. Data".

  BriefDestination brief_output = BriefDestination::kNone;            ///< "Output of Brief Output".
  PropertyDestination property_output = PropertyDestination::kUnset;  ///< "Physical Property Output".
};

}  // namespace plate
