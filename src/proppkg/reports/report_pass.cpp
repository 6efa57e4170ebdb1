/*
 * Converts values to the units of a report and writes the rules, line prefixes and export headers
 * that the reports share. The unit system is settled once, when a ReportUnitSelection is built,
 * and texts are chosen by its family of units. A ReportPass writes to its one unit and touches the
 * page control just when that unit is paged.
 */
#include "proppkg/reports/report_pass.h"

#include "services/units.h"

namespace plate {
namespace {

// Position in the text is the system code less 1, for codes 1 to 6.
constexpr std::string_view UnitSystemLetters = "SBM4*6";

}  // namespace

ReportUnitSelection::ReportUnitSelection(UnitSystemCode system) : system_(PrintableSystem(system)) {}

double ReportUnitSelection::operator()(Quantity quantity, double value) const {
  return FromInternalUnits(quantity, system_, value);
}

double ReportUnitSelection::DataSetEnthalpy(double joules_per_kg) const {
  return joules_per_kg * (1.0 / UnitFactor(FoldUnitSystem(system_), Quantity::kSpecificEnthalpy));
}

std::string_view ReportUnitSelection::Choose(std::string_view si, std::string_view british,
                                             std::string_view metric) const {
  const UnitSystemCode family = FoldUnitSystem(system_);
  if (family == UnitSystemCode::kBritish) return british;
  return family == UnitSystemCode::kMetric ? metric : si;
}

char ReportUnitSelection::system_letter() const { return UnitSystemLetters[Code(system_) - 1]; }

void ReportPass::AskForRoom(Int lines) const {
  if (unit.paged) PrintPackagePageHeader(report.printer, lines);
}

void ReportPass::WriteOpeningRule() const { Write("2X,77('-'),/"); }

void ReportPass::WriteClosingRule() const {
  PackagePrintControl& control = report.printer.control;
  if (!unit.paged || control.line_counter >= control.lines_per_page) return;
  Write("2X,77('-')");
  // The rule is counted here so that the next request for room sees it.
  ++control.line_counter;
}

FixedText<7> ReportPass::Prefix(Int line) const {
  return results() ? FixedText<7>() : FixedText<7>(FormatRecord("I4", line));
}

void ReportPass::WriteExportHeader(Int line, char marker, Int bank_code, std::string_view title) const {
  // The bank code is split into three digits that follow the marker: 407 with marker S gives S407.
  Write("/,2X,70('-'),/,/,I4,1X,A,3I1,1X,A,1X,A", line, marker, bank_code / 100, bank_code % 100 / 10, bank_code % 10,
        units.system_letter(), title);
}

}  // namespace plate
