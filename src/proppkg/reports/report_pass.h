// What the property reports share: their units, and the writing of one copy to one unit.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/fixed_text.h"
#include "base/numeric.h"
#include "base/record_format.h"
#include "data/quantity.h"
#include "data/unit_table.h"
#include "proppkg/reports/property_reports.h"

namespace plate {

/// The units in which a report shows its values.
class ReportUnitSelection {
 public:
  /// A system outside 1 to 6 counts as SI.
  explicit ReportUnitSelection(UnitSystemCode system);

  /// An SI value in the report's unit.
  double operator()(Quantity quantity, double value) const;
  double Temperature(double kelvin) const { return (*this)(Quantity::kTemperature, kelvin); }
  double Pressure(double pascal) const { return (*this)(Quantity::kPressure, pascal); }
  double Enthalpy(double joules_per_kg) const { return (*this)(Quantity::kSpecificEnthalpy, joules_per_kg); }
  /// A specific enthalpy as the data-set report shows it: multiplied by the reciprocal of its unit's factor. A value
  /// that lies halfway between two printed digits rounds by that product, not by the quotient.
  double DataSetEnthalpy(double joules_per_kg) const;

  /// The text for the system's family of units.
  std::string_view Choose(std::string_view si, std::string_view british, std::string_view metric) const;

  bool absolute() const { return IsAbsolute(system_); }
  /// C, F or, for every absolute scale, K.
  char temperature_letter() const { return TemperatureLetter(system_); }
  /// The units letter of a line 301 or 401.
  char system_letter() const;

 private:
  UnitSystemCode system_;
};

/// The writing of a report to one unit.
struct ReportPass {
  const PropertyReportContext& report;
  ReportForm form;
  PackageUnit unit;
  ReportUnitSelection units{report.printer.control.ReportUnitSystem};

  bool exporting() const { return form.part == ReportPart::kExport; }
  bool results() const { return form.part == ReportPart::kResults; }
  bool tabular() const { return results() || form.layout == TableLayout::kTabular; }

  template <typename... Values>
  void Write(Layout<Values...> layout, const Values&... values) const {
    report.printer.files.Write<Values...>(unit.number, layout, values...);
  }
  void WriteLine(std::string_view line = {}) const { report.printer.files.WriteLine(unit.number, line); }

  /// Starts a new page of the print unit unless the lines fit.
  void AskForRoom(Int lines) const;
  /// The line that opens a report, and an empty line.
  void WriteOpeningRule() const;
  /// The same line at the end of a report on the print unit, unless the page is full.
  void WriteClosingRule() const;
  /// The `ReportLinePrefix`: the number of the input line that holds such values, or blanks in the results.
  FixedText<7> Prefix(Int line) const;
  /// The start of an exported set, up to its line 301 or 401.
  void WriteExportHeader(Int line, char marker, Int bank_code, std::string_view title) const;
};

/// The print level that selects both units.
inline constexpr Int kBothUnits = 3;

/// Calls `write` with a ReportPass for the export unit, or for each unit in use that the print level selects.
template <typename Writer>
void ForEachPass(const PropertyReportContext& report, Int level, ReportForm form, Writer write) {
  if (form.part == ReportPart::kExport) {
    if (form.export_unit > 0) write(ReportPass{report, form, {.number = form.export_unit}});
    return;
  }
  for (const PackageUnit unit : PackageUnits(report.printer.control)) {
    const bool selected = level != 0 && level != (unit.paged ? 2 : 1);
    if (selected && unit.number > 0) write(ReportPass{report, form, unit});
  }
}

/// The entry of a table of names whose first entry has the code `first_code`; empty for a code that has none.
template <std::size_t N>
constexpr std::string_view NameOf(const std::string_view (&names)[N], Int first_code, Int code) {
  return code >= first_code && code - first_code < static_cast<Int>(N) ? names[code - first_code] : std::string_view();
}

}  // namespace plate
