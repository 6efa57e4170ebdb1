/*
 * Writes the property tables of one component, each in one of two forms. The tabular form has a
 * line per temperature point; the other has a numbered line per property, laid out like input,
 * with a continuation line when the points do not fit. WriteComponentTables picks the tables by
 * phase, and each table writer asks for room, writes title and headings, then branches on the
 * form. Values are converted to the pass's units as they are written, so tests on size or presence
 * use the stored values.
 */
#include "proppkg/reports/component_tables.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace plate {
namespace {

constexpr double kLowVapourPressure = 100.0;  // Pa; up to here a vapour pressure needs an exponent.

/// The title of a table and, with a line per property, the numbers of those lines.
void WriteTitle(const ReportPass& pass, std::string_view title, Int first_line, Int last_line) {
  pass.Write("/,A", title);
  if (!pass.tabular()) {
    // Each number takes 11 columns after the first six, the width of a value with its leading
    // blank. In the liquid table 411 therefore ends in column 17, just above the end of the word
    // TEMPERATURE.
    std::string numbers(6, ' ');
    for (Int line = first_line; line <= last_line; ++line) AppendRecord(numbers, "8X,I3", line);
    pass.WriteLine(numbers);
  }
  pass.WriteLine();
}

void WriteValuesLine(const ReportPass& pass, Int line, char letter, std::string_view field, Quantity quantity,
                     Row<const double> values) {
  std::string text = FormatRecord("I4,A", line, letter);
  for (const double value : values) {
    // The blank keeps neighbours apart when a value fills its whole field.
    text += ' ';
    // The field is a parameter, so its layout is known only at run time.
    AppendRecord(text, RuntimeLayout{field}, pass.units(quantity, value));
  }
  pass.WriteLine(text);
}

/// One quantity at all points as an input line and its continuation; `later_field` lays that out when it differs.
void WriteQuantityRow(const ReportPass& pass, Int line, std::string_view field, Quantity quantity,
                      const ComponentTableRow& row, Int count, std::string_view later_field = {}) {
  // This line is written even for a count of zero. An absent optional row thus still shows its
  // line number, with no values behind it.
  WriteValuesLine(pass, line, ' ', field, quantity, Row(row).First(std::min(count, kItemsPerInputRow)));
  if (count <= kItemsPerInputRow) return;
  // Points are numbered from 1, so the continuation, marked by the letter A, begins one past the
  // last point of the first line.
  WriteValuesLine(pass, line, 'A', later_field.empty() ? field : later_field, quantity,
                  Row(row).Slice(kItemsPerInputRow + 1, count));
}

/// An optional row may be absent altogether.
Int GivenCount(const ComponentTableRow& row, Int count) { return IsValueGiven(row(1)) ? count : 0; }

/// Surface tensions for a bank, where some points may lack one. Such a point's field is left empty and closed by a
/// comma, so that a reader takes the point as not given and the later points keep their places; a written zero would
/// read as a surface tension of 0. Missing points at the end of a line are left off.
void WriteExportedSurfaceTensions(const ReportPass& pass, const ComponentTableRow& row, Int count) {
  // Ten blanks and a comma take 11 columns, as much as a blank and an F10.3 value, so later points
  // also stay in their columns.
  constexpr std::string_view kEmptyField = "          ,";
  for (Int first = 1; first == 1 || first <= count; first += kItemsPerInputRow) {
    std::string text = FormatRecord("I4,A", 416, first == 1 ? ' ' : 'A');
    std::string empty_fields;
    for (Int point = first; point <= std::min(count, first + kItemsPerInputRow - 1); ++point) {
      if (!IsValueGiven(row(point))) {
        // Held back until a given point follows on the same line. Given, missing, missing, given
        // writes both empty fields between the two values; given, missing, missing writes the
        // first value alone.
        empty_fields += kEmptyField;
        continue;
      }
      text += empty_fields + ' ';
      empty_fields.clear();
      AppendRecord(text, "F10.3", pass.units(Quantity::kSurfaceTension, row(point)));
    }
    pass.WriteLine(text);
  }
}

void WriteSaturatedLiquidRows(const ReportPass& pass, const SaturationRows& rows, Int count) {
  pass.WriteLine();
  WriteQuantityRow(pass, 411, "F10.2", Quantity::kTemperature, rows.temperature, count);
  WriteQuantityRow(pass, 412, "F10.1", Quantity::kDensity, rows.density, count);
  WriteQuantityRow(pass, 413, "F10.3", Quantity::kSpecificHeat, rows.specific_heat, count);
  WriteQuantityRow(pass, 414, "F10.5", Quantity::kViscosity, rows.viscosity, count);
  WriteQuantityRow(pass, 415, "F10.5", Quantity::kThermalConductivity, rows.conductivity, count);
  // Surface tension is the one liquid row written with gaps, and just for an export; the other
  // rows are taken as complete.
  if (pass.exporting()) return WriteExportedSurfaceTensions(pass, rows.surface_tension, count);
  WriteQuantityRow(pass, 416, "F10.3", Quantity::kSurfaceTension, rows.surface_tension, count);
}

void WriteSaturatedLiquid(const ReportPass& pass, const SaturationRows& rows, Int count) {
  const ReportUnitSelection& units = pass.units;
  // The tabular form needs five lines for title and headings besides one per point, so 10 points
  // ask for 15.
  pass.AskForRoom(pass.tabular() ? count + 5 : 12);
  WriteTitle(pass, "  *** SATURATED LIQUID PROPERTIES", 411, 416);
  pass.Write("6X,'TEMPERATURE    DENSITY  SPEC.HEAT  VISCOSITY    TH.COND. SURF.TENS.',/,12X,'DEG ',A,A",
             units.temperature_letter(),
             units.Choose("      KG/M3    KJ/KG K     CPOISE      W/M K    DYNE/CM",
                          "     LB/FT3   BTU/LB F         CP BTU/H FT F    DYNE/CM",
                          "      KG/M3  KCAL/KG K         CP KCAL/H M K    DYNE/CM"));
  if (!pass.tabular()) return WriteSaturatedLiquidRows(pass, rows, count);

  for (Int point = 1; point <= count; ++point) {
    std::string line = FormatRecord(
        "A7,3X,F7.2,2X,F9.2,2X,F9.3,2(2X,F9.4)", pass.Prefix(410), units.Temperature(rows.temperature(point)),
        units(Quantity::kDensity, rows.density(point)), units(Quantity::kSpecificHeat, rows.specific_heat(point)),
        units(Quantity::kViscosity, rows.viscosity(point)),
        units(Quantity::kThermalConductivity, rows.conductivity(point)));
    // As the last column it can be left off for a single point without moving any other value.
    if (IsValueGiven(rows.surface_tension(point))) {
      AppendRecord(line, "2X,F9.3", units(Quantity::kSurfaceTension, rows.surface_tension(point)));
    }
    pass.WriteLine(line);
  }
}

void WriteSaturationLineRows(const ReportPass& pass, const SaturationRows& rows, Int count) {
  // Tests the stored pressure in pascals, not the converted one. For example 50 Pa is 0.0005 bar,
  // a single digit in F10.4, while E10.3 shows 0.500E-03. The first point of a line decides the
  // layout of that whole line.
  const auto pressure_field = [&rows](Int point) {
    return rows.vapour_pressure(point) <= kLowVapourPressure ? "E10.3" : "F10.4";
  };
  pass.WriteLine();
  // The layout of the continuation is worked out even when the points end on the first line. It
  // then goes unused, but the row must be long enough to be read at that point.
  WriteQuantityRow(pass, 421, pressure_field(1), Quantity::kPressure, rows.vapour_pressure, count,
                   pressure_field(kItemsPerInputRow + 1));
  WriteQuantityRow(pass, 422, "F10.1", Quantity::kSpecificEnthalpy, rows.latent_heat, count);
  // Vapour enthalpy is optional as a whole row here, judged by its first point.
  WriteQuantityRow(pass, 423, "F10.3", Quantity::kSpecificEnthalpy, rows.vapour_enthalpy,
                   GivenCount(rows.vapour_enthalpy, count));
}

void WriteSaturationLine(const ReportPass& pass, const SaturationRows& rows, Int count) {
  const ReportUnitSelection& units = pass.units;
  pass.AskForRoom(pass.tabular() ? count + 5 : 9);
  WriteTitle(pass, "  *** SATURATION LINE PROPERTIES", 421, 423);
  pass.Write("6X,'  VAP.PRESS. LATENT HT.  VAP.ENTH.',/,6X,A",
             units.Choose("        BAR      KJ/KG      KJ/KG", "       PSIA     BTU/LB     BTU/LB",
                          "    KGF/CM2    KCAL/KG    KCAL/KG"));
  if (!pass.tabular()) return WriteSaturationLineRows(pass, rows, count);

  for (Int point = 1; point <= count; ++point) {
    const double pressure = rows.vapour_pressure(point);
    // Keeps significant digits as the pressure falls: in bar, 250000 Pa prints as 2.500, 50000 Pa
    // as 0.50000, and 100 Pa, which belongs to the lowest range, as 0.100E-02. Blanks and field
    // add up to 10 columns in all three layouts, so the latent heat stays in place.
    const std::string_view layout = pressure > 100000.0             ? "A7,2X,F8.3,2X,F9.2"
                                    : pressure > kLowVapourPressure ? "A7,2X,F8.5,2X,F9.2"
                                                                    : "A7,1X,E9.3,2X,F9.2";
    std::string line = FormatRecord(RuntimeLayout{layout}, pass.Prefix(420), units.Pressure(pressure),
                                    units.Enthalpy(rows.latent_heat(point)));
    // Here presence is judged point by point, unlike in the input form, where the first point
    // speaks for the row.
    if (IsValueGiven(rows.vapour_enthalpy(point)))
      AppendRecord(line, "2X,F9.2", units.Enthalpy(rows.vapour_enthalpy(point)));
    pass.WriteLine(line);
  }
}

void WriteIdealGasRows(const ReportPass& pass, const IdealGasRows& rows, Int count) {
  pass.WriteLine();
  WriteQuantityRow(pass, 431, "F10.2", Quantity::kTemperature, rows.temperature, count);
  // Without a first enthalpy the line keeps its number 432 and carries no values, so the lines
  // after it keep their numbers.
  WriteQuantityRow(pass, 432, "F10.1", Quantity::kSpecificEnthalpy, rows.enthalpy, GivenCount(rows.enthalpy, count));
  WriteQuantityRow(pass, 433, "F10.3", Quantity::kSpecificHeat, rows.specific_heat, count);
  WriteQuantityRow(pass, 434, "F10.5", Quantity::kViscosity, rows.viscosity, count);
  WriteQuantityRow(pass, 435, "F10.5", Quantity::kThermalConductivity, rows.conductivity, count);
}

void WriteIdealGas(const ReportPass& pass, const IdealGasRows& rows, Int count) {
  const ReportUnitSelection& units = pass.units;
  pass.AskForRoom(pass.tabular() ? count + 5 : 11);
  WriteTitle(pass, "  *** IDEAL GAS PROPERTIES", 431, 435);
  pass.Write(
      "6X,'TEMPERATURE   ENTHALPY  SPEC.HEAT  VISCOSITY    TH.COND.',/,12X,'DEG ',A,A", units.temperature_letter(),
      units.Choose("      KJ/KG    KJ/KG K     CPOISE      W/M K", "     BTU/LB   BTU/LB F       CP   BTU/H FT F",
                   "    KCAL/KG  KCAL/KG K       CP   KCAL/H M K"));
  if (!pass.tabular()) return WriteIdealGasRows(pass, rows, count);

  for (Int point = 1; point <= count; ++point) {
    // Viscosity and conductivity get five decimals against four in the liquid table, because gas
    // values are much smaller: a viscosity of 0.01234 centipoise would otherwise print as 0.0123.
    pass.Write("A7,3X,F7.2,2X,F9.2,2X,F9.3,2(2X,F9.5)", pass.Prefix(430), units.Temperature(rows.temperature(point)),
               units.Enthalpy(rows.enthalpy(point)), units(Quantity::kSpecificHeat, rows.specific_heat(point)),
               units(Quantity::kViscosity, rows.viscosity(point)),
               units(Quantity::kThermalConductivity, rows.conductivity(point)));
  }
}

}  // namespace

void WriteComponentTables(const ReportPass& pass, const ComponentSlot& component) {
  const PureComponentTables& tables = component.ComponentTableRecord;
  // Each flag excludes only the opposite phase, so a component that is neither pure liquid nor
  // pure vapour gets all three tables.
  const bool has_liquid = component.ComponentConstants.ComponentPhaseIndicator != PhaseState::kVapour;
  const bool has_vapour = component.ComponentConstants.ComponentPhaseIndicator != PhaseState::kLiquid;
  if (has_liquid) WriteSaturatedLiquid(pass, tables.saturation, tables.saturation_count);
  // The tabular lines of this table show no temperature. They follow the points of the liquid
  // table, which shares their count and is printed just before, so the two must stay in this
  // order.
  if (has_liquid && has_vapour) WriteSaturationLine(pass, tables.saturation, tables.saturation_count);
  if (has_vapour) WriteIdealGas(pass, tables.ideal_gas, tables.ideal_gas_count);
}

}  // namespace plate
