/*
 * Turns a failed NEL40 request into one line of text on the package's units and one entry in the
 * message log. The failure log first decides whether a heading is due, then has the line printed,
 * and last records the failure. Errors show the package's status and diagnostic codes, warnings
 * only a fixed phrase.
 */
#include "propgen/nel40/nel40_diagnostics.h"

#include <string>
#include <string_view>

#include "base/record_format.h"
#include "services/units.h"

namespace plate {
namespace {

// Looked up with the number of the subject, so the order must follow Nel40Subject.
constexpr Array<std::string_view, 4> kSubjectNames = {"SATURATION LINE AT", "IDEAL GAS AT", "LIQUID PROPERTIES AT",
                                                      "VAPOUR PROPERTIES AT"};

std::string TemperatureText(UnitSystemCode system, double temperature) {
  // A unit system outside the known range falls back to SI before it is used for the conversion
  // and the letter.
  if (system < UnitSystemCode::kSi || system > UnitSystemCode::kMetricAbsolute) system = UnitSystemCode::kSi;
  // British is tested first, so the absolute test only decides between K and C.
  const bool british = FoldUnitSystem(system) == UnitSystemCode::kBritish;
  const std::string_view letter = british ? " F" : (IsAbsolute(system) ? " K" : " C");
  return FormatRecord("F7.2,A", FromInternalUnits(Quantity::kTemperature, system, temperature), letter);
}

std::string DiagnosticCodes(Nel40Subject subject, const Nel40Answer& answer) {
  const Nel40Diagnostics& liquid = answer.liquid.diagnostics;
  const Nel40Diagnostics& vapour = answer.vapour.diagnostics;
  switch (subject) {
    case Nel40Subject::kSaturationLine:
      // The selection and order of the codes differ by subject. This line ends with a vapour code,
      // and the gas lines end with a liquid one.
      return FormatRecord("8I2", liquid(1), liquid(2), liquid(5), liquid(6), liquid(7), liquid(10), liquid(8),
                          vapour(3));
    case Nel40Subject::kIdealGas:
      return FormatRecord("4I2", vapour(3), vapour(2), vapour(5), liquid(6));
    case Nel40Subject::kLiquid:
      return FormatRecord("5I2", liquid(1), liquid(2), liquid(5), liquid(6), liquid(7));
    default:
      return FormatRecord("4I2", vapour(1), vapour(2), vapour(5), liquid(6));
  }
}

std::string DiagnosticLine(UnitSystemCode system, Nel40Subject subject, double temperature, const Nel40Answer& answer) {
  const std::string_view name = kSubjectNames(Code(subject));
  const std::string where = TemperatureText(system, temperature);
  if (IsNel40Error(answer.status)) {
    return FormatRecord("' *** ',A,A,': NEL40 DEBUG CODE =',I4,' (',A,' )'", name, where, answer.status,
                        DiagnosticCodes(subject, answer));
  }
  // Relies on the enumerators' order: the two mixture subjects come after the two component
  // tables.
  if (subject >= Nel40Subject::kLiquid) {
    return FormatRecord("' ** ',A,A,' USE DEFAULT VALUES',' FOR ONE OR MORE COMPONENTS'", name, where);
  }
  return FormatRecord("' ** ',A,A,' BEYOND RANGE OF DATA:',' DEFAULT VALUES USED'", name, where);
}

}  // namespace

void PrintNel40Diagnostics(const PackagePrinter& printer, Nel40Subject subject, double temperature,
                           const Nel40Answer& answer) {
  // Built once, in the unit system of the report, and then written unchanged to each unit.
  const std::string line = DiagnosticLine(printer.control.ReportUnitSystem, subject, temperature, answer);
  for (const PackageUnit& unit : PackageUnits(printer.control)) {
    if (unit.paged) PrintPackagePageHeader(printer, 1);
    printer.files.WriteLine(unit.number, line);
  }
}

void Nel40FailureLog::Report(Nel40Subject subject, double temperature, const Nel40Answer& answer) {
  const MessageKind kind = IsNel40Error(answer.status) ? MessageKind::kError : MessageKind::kWarning;
  // The last kind starts as kNone, so the first failure gets a heading. Warning, warning, error,
  // warning gives headings before the first, third and fourth, plus one wherever the page is full.
  if (kind != last_kind_ || printer_.control.line_counter >= printer_.control.lines_per_page) {
    if (kind == MessageKind::kError) {
      ReportPropertyMessage(printer_, error_, values_);
    } else {
      ReportPropertyMessage(printer_, warning_, values_);
    }
  }
  last_kind_ = kind;
  PrintNel40Diagnostics(printer_, subject, temperature, answer);

  // The log takes codes 1, 2 and 5 from the phase that was asked for. The temperature goes in as
  // given, in K, with its quantity beside it.
  const bool of_liquid = subject == Nel40Subject::kSaturationLine || subject == Nel40Subject::kLiquid;
  const Nel40Diagnostics& codes = of_liquid ? answer.liquid.diagnostics : answer.vapour.diagnostics;
  printer_.log.Record(kind, message::kNel40PointFailed,
                      {.integers = {Code(subject), codes(1), codes(2), codes(5)},
                       .reals = {temperature},
                       .quantities = {Quantity::kTemperature}});
}

}  // namespace plate
