// How the property package is driven, where it prints, and what it remembers from one case to the next.
#pragma once

#include "base/fixed_text.h"
#include "base/numeric.h"
#include "data/properties/property_package_tables.h"
#include "data/run/print_control.h"
#include "data/unit_table.h"

namespace plate {

/// What becomes of the package's messages.
enum class MessageStyle : Int {
  kPrinted = 0,   ///< Written out in full and counted, but not entered in the message table.
  kRecorded = 1,  ///< Entered in the message table.
};

/// The routines that check and load the property input.
enum class PropertyInputPath : Int {
  kOld = 0,  ///< The old fixed-format processing.
  kCurrent = 1,
};

/// The options with which a caller runs the property package.
struct PropertyStageControl {
  Int listing_unit = 0;   ///< The caller's line printer.
  Int terminal_unit = 0;  ///< The caller's terminal; the package does not write to it.
  Int lines_per_page = 0;
  PropertyDestination destination = PropertyDestination::kUnset;
  UnitSystemCode ReportUnitSystem = UnitSystemCode::kSi;
  Int stream_count = 0;                 ///< Streams to handle; 0 means all that the package can hold.
  bool reverse_streams = false;         ///< Takes the caller's streams last first.
  Int run_number = 0;                   ///< For the page headings; 0 for none.
  bool new_style_input_report = false;  ///< The old input path lists its input in the data-set report's layout.
  Int line_counter = 0;                 ///< Of the caller's listing; brought up to date when the package prints there.
  Int page_counter = 0;                 ///< Likewise.
  Int default_surface_tension = 0;      ///< dyne/cm, for two-phase sets that give none; 0 for no default.
  bool require_molecular_weight = false;  ///< The old input path insists on each stream's molecular weight.
  bool request_diffusion_data = false;    ///< The old input path asks for diffusion data of every set.
  MessageStyle message_style = MessageStyle::kPrinted;
  EmulsionModel two_liquid_viscosity_method = EmulsionModel::kDefault;
};

/// Where the package prints, and how far it has come.
struct PackagePrintControl {
  Int print_unit = 0;   ///< Paged listing; 0 for none.
  Int second_unit = 0;  ///< Unpaged copy, which during the property stage is the message pad; 0 for none.
  Int lines_per_page = 0;
  Int line_counter = 0;
  Int page_counter = 0;
  Int run_number = 0;  ///< 0 for none.
  /// Units of the print-out. The input checks set it to the units of the values that they check.
  UnitSystemCode ReportUnitSystem = UnitSystemCode::kSi;
};

/// The package's settings that outlive a property stage.
struct PackageState {
  MessageStyle message_style = MessageStyle::kPrinted;  ///< Printed until the first property stage of the process.
  PropertyInputPath PropertyInputPathSelector = PropertyInputPath::kOld;
  FixedText<6> point_label;        ///< "BUBBLE" or "   DEW", as the last message about such points had it.
  double nel40_temperature = 0.0;  ///< K, of the last table point that the component data asked NEL40 about.

  /// Whether messages go into the message table.
  bool RecordsMessages() const { return message_style == MessageStyle::kRecorded; }
};

/// Name and version of the property package or of an interface linked to it.
struct PackageIdentity {
  double version = 0.0;
  FixedText<5> version_text;  ///< The version with two decimals.
  char status_letter = ' ';   ///< Blank for a released version.
  FixedText<8> release_date;  ///< Day, month and year, separated by points.
  FixedText<6> short_name;
  FixedText<60> long_name;
};

/// The identity of the internal property package.
constexpr PackageIdentity GetPropertyPackageIdent() {
  return {7.0, " 7.00", ' ', "15.04.08", "VUX", "ZOLT Physical Property Package"};
}

/// The identity of the interface to the outside NEL40 package.
constexpr PackageIdentity GetNel40InterfaceIdent() {
  return {0.0, " 0.00", ' ', "", "NEL40", "DUMMY ZOLT / NEL40 INTERFACE"};
}

}  // namespace plate
