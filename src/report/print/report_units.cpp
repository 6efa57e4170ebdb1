/*
 * Converts internal values to printed units through two systems fixed at construction, one for
 * temperatures and one for all else. SystemOf picks between them for values and labels alike, so a
 * number and its unit name agree.
 */
#include "report/print/report_units.h"

#include "base/fixed_text.h"
#include "services/units.h"

namespace plate {
namespace {

// The Metric label reads "deg K", so it serves the absolute scales, and Metric reports borrow the SI label.
UnitSystemCode TemperatureSystem(UnitSystemCode code, AbsoluteBritishScale scale) {
  const bool fahrenheit = code == UnitSystemCode::kBritish ||
                          (code == UnitSystemCode::kBritishAbsolute && scale == AbsoluteBritishScale::kFahrenheit);
  if (fahrenheit) return UnitSystemCode::kBritish;
  return IsAbsolute(code) ? UnitSystemCode::kMetricAbsolute : UnitSystemCode::kSi;
}

}  // namespace

// TemperatureSystem gets the code before folding, because the folded one no longer tells whether
// the scale is absolute.
ReportUnits::ReportUnits(UnitSystemCode output_units, AbsoluteBritishScale scale)
    : system_(FoldUnitSystem(PrintableSystem(output_units))),
      temperature_system_(TemperatureSystem(PrintableSystem(output_units), scale)) {}

double ReportUnits::Convert(Quantity quantity, double value) const {
  return FromInternalUnits(quantity, SystemOf(quantity), value);
}

double ReportUnits::ConvertByReciprocal(Quantity quantity, double value) const {
  return value * (1.0 / UnitFactor(SystemOf(quantity), quantity));
}

double ReportUnits::Resistance(double value) const {
  // A resistance is the reciprocal of a coefficient, so the factor multiplies here where
  // ConvertByReciprocal divides.
  return value * UnitFactor(system_, Quantity::kHeatTransferCoefficient);
}

std::string_view ReportUnits::Label(Quantity quantity, Int columns) const {
  // Keeps the right-hand end of the label: 6 columns take positions 5 to 10.
  return Columns(UnitLabel(SystemOf(quantity), quantity), kLabelColumns - columns + 1, kLabelColumns);
}

UnitSystemCode ReportUnits::SystemOf(Quantity quantity) const {
  return quantity == Quantity::kTemperature ? temperature_system_ : system_;
}

}  // namespace plate
