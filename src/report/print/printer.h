#pragma once

#include <string_view>

#include "base/numeric.h"
#include "base/record_format.h"
#include "data/run/print_control.h"
#include "report/report_context.h"
#include "services/page_heading.h"

namespace plate {

/// Where one copy of a report section goes. Only the copy on the line printer is counted and broken into pages.
class Printer {
 public:
  /// A copy without pages.
  Printer(const ReportContext& report, Int unit) : report_(report), unit_(unit) {}

  /// The copy on the line printer.
  Printer(const ReportContext& report, PrintControl& print)
      : report_(report), unit_(print.line_printer_unit), page_(&print) {}

  /// Writes one or more lines from a layout.
  template <typename... Values>
  void Write(Layout<Values...> layout, const Values&... values) const {
    report_.files.Write<Values...>(unit_, layout, values...);
  }

  /// Writes a text as one line.
  void Line(std::string_view text = {}) const { report_.files.WriteLine(unit_, text); }

  /// Asks for room for the lines about to be written, or for kNewPage. True when a new page was started.
  bool Announce(Int lines) const;

  /// Adds lines to those used on the page without testing whether they fit.
  void Count(Int lines) const;

  /// The same destination without page control.
  Printer Unpaged() const { return {report_, unit_}; }

  bool IsPaged() const { return page_ != nullptr; }

 private:
  const ReportContext& report_;
  Int unit_;
  PrintControl* page_ = nullptr;
};

/// Calls `write(printer)` for the line printer and then for the terminal, where the run has them.
template <typename WriteSection>
void PrintCopies(const ReportContext& report, PrintControl& print, WriteSection write) {
  if (print.line_printer_unit > 0) write(Printer(report, print));
  if (print.terminal_unit > 0) write(Printer(report, print.terminal_unit));
}

}  // namespace plate
