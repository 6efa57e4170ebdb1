/*
 * Prints the liquid, T-h-x and vapour tables of a data set in either of two layouts: a line per
 * point, or a numbered line per property with continuation lines. Each table's writer leaves early
 * if there is nothing to print, asks for room, writes a heading unless the pass is an export, and
 * then branches on the layout. Stored values stay in internal units and are converted as they are
 * printed. The results add columns for latent heat, interpolation errors and phases, which other
 * parts leave blank.
 */
#include "proppkg/reports/table_writers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "streamprops/phases/property_table.h"
#include "streamprops/stream_properties.h"

namespace plate {
namespace {

constexpr double kLeastSurfaceTension = 1e-6;  // N/m; up to this the set has none to list.
constexpr double kSmallError = 0.3;            // K; an interpolation error below this gets a second decimal.
constexpr double kNegligibleError = 0.01;      // K; one below this is shown as a question mark.

/// Room for a table: a line per point under four of heading or, with a line per property, by the number of points.
void AskForTableRoom(const ReportPass& pass, Int points, Int short_rows, Int long_rows) {
  // A liquid table of 20 points asks for 24 lines when tabular. By property it asks for 10, or for
  // 16 if the points need continuation lines.
  pass.AskForRoom(pass.tabular() ? points + 4 : points > kItemsPerInputRow ? long_rows : short_rows);
}

/// A value of a data set in the report's units.
double Shown(const ReportPass& pass, Quantity quantity, double value) {
  // Enthalpies take the reciprocal route here as in the latent heat and phase columns, so that
  // equal values round to equal digits.
  return quantity == Quantity::kSpecificEnthalpy ? pass.units.DataSetEnthalpy(value) : pass.units(quantity, value);
}

/// One quantity at all points as an input line and its continuation lines.
void WriteQuantityRow(const ReportPass& pass, Int line, std::string_view field, Quantity quantity,
                      Row<const double> values) {
  // The test for 0 lets an empty row still write its line number. Such a row occurs when a T-h-x
  // override is requested for a set without points.
  for (Int done = 0; done == 0 || done < values.size(); done += kItemsPerInputRow) {
    std::string fields;
    for (const double value : values.Slice(done + 1, std::min(done + kItemsPerInputRow, values.size()))) {
      AppendRecord(fields, RuntimeLayout{field}, Shown(pass, quantity, value));
    }
    // The first line has a blank after its number, and continuation lines have A, B and C. That
    // allows four lines in all, so a caller must not pass more than four times kItemsPerInputRow
    // values.
    pass.Write("I4,A,A", line, " ABC"[done / kItemsPerInputRow], FixedText<60>(fields));
  }
}

std::string LiquidLine(const ReportPass& pass, FixedText<7> prefix, double temperature, const PhaseProperties& liquid) {
  const ReportUnitSelection& units = pass.units;
  std::string line =
      FormatRecord("A7,3X,F7.2,2X,F9.1,2X,F9.3", prefix, units.Temperature(temperature),
                   units(Quantity::kDensity, liquid.density), units(Quantity::kSpecificHeat, liquid.specific_heat));
  // The field is chosen by the stored value, before conversion: 0.8 gets four decimals, 2.5 two
  // and 1500 none. Each of the three forms is 11 characters wide, so the columns after it stay in
  // place.
  const std::string_view viscosity_field = liquid.viscosity > 1000.0 ? "1X,F10.0"
                                           : liquid.viscosity > 1.0  ? "1X,F10.2"
                                                                     : "2X,F9.4";
  AppendRecord(line, RuntimeLayout{viscosity_field}, units(Quantity::kViscosity, liquid.viscosity));
  AppendRecord(line, "2X,F9.4", units(Quantity::kThermalConductivity, liquid.conductivity));
  // A surface tension that is not given ends the line early, which makes it 11 characters shorter.
  if (IsValueGiven(liquid.surface_tension)) {
    AppendRecord(line, "2X,F9.3", units(Quantity::kSurfaceTension, liquid.surface_tension));
  }
  return line;
}

void WriteLiquidHeading(const ReportPass& pass) {
  if (pass.tabular()) {
    pass.Write("/,'  **LIQUID DATA'");
  } else {
    pass.Write("'  **LIQUID    ',I3,5(8X,I3)", 311, 312, 313, 314, 315, 316);
  }
  pass.Write("6X,'TEMPERATURE    DENSITY  SPEC.HEAT  VISCOSITY    TH.COND. SURF.TENS.',/,12X,'deg ',A,A",
             pass.units.temperature_letter(),
             pass.units.Choose("      kg/m3    kJ/kg K     cpoise      W/m K    dyne/cm",
                               "     lb/ft3   Btu/lb F        cp  BTU/H ft F    dyne/cm",
                               "      kg/m3  kCal/kg K        cp  kCal/h m K    dyne/cm"));
}

/// The two liquids together at a temperature; zeros where the stream has no table.
PhaseProperties EffectiveLiquid(const PropertyPackageTables& tables, const DataSetTables& set, double temperature) {
  // A set of no stream has no valid index here and falls through to the zeros, as does a stream
  // whose lookup finds no table.
  if (tables.stream.HasIndex(set.DataSetStream)) {
    const PropertyLookUp liquid = GetStreamProperties(tables, set.DataSetStream, InterpolationMode::kLinear,
                                                      PropertyPhaseSelector::kLiquid, temperature, set.DataSetPressure);
    if (liquid.status != PropertyStatus::kNoTable) return liquid;
  }
  return {0.0, 0.0, 0.0, 0.0, 0.0};
}

void WriteSecondLiquid(const ReportPass& pass, const DataSetTables& set) {
  // The width of a liquid line with its surface tension. Shorter lines are filled up to it, so the
  // mass fraction that follows keeps its column.
  constexpr Int kLiquidLineWidth = 72;
  const LiquidRows& rows = set.SecondLiquidPropertyTable;
  // Exported as lines 310, these rows would be read back as further points of the first liquid; with a blank
  // prefix the deck reader passes over them, as it does over their heading lines.
  const FixedText<7> prefix = pass.exporting() ? FixedText<7>() : pass.Prefix(310);
  pass.Write("'  **2nd Liquid Phase',54X,'Mass Fract.'");
  for (Int point = 1; point <= set.SecondLiquidPointCount; ++point) {
    const FixedText<kLiquidLineWidth> line(
        LiquidLine(pass, prefix, rows.temperature(point), LiquidAtPoint(rows, point)));
    pass.Write("A,F12.4", line, set.SecondLiquidMassFraction(point));
  }
  pass.WriteLine("  **Effective Liquid Phase");
  // The combined liquid is evaluated at the temperatures of the second liquid, so both blocks have
  // the same number of lines.
  for (const double temperature : Row(rows.temperature).First(set.SecondLiquidPointCount)) {
    pass.WriteLine(LiquidLine(pass, prefix, temperature, EffectiveLiquid(pass.report.tables, set, temperature)));
  }
}

void WriteLiquidRows(const ReportPass& pass, const LiquidRows& rows, Int count) {
  // One field serves the whole row, chosen by the larger of the two end values: ends of 2.0 and
  // 0.3 give F10.2. The count must be at least 1, which WriteLiquidTable checks beforehand.
  const double thickest = std::max(rows.viscosity(1), rows.viscosity(count));
  const std::string_view viscosity_field = thickest > 1000.0 ? "F10.0" : thickest > 1.0 ? "F10.2" : "F10.5";
  pass.WriteLine();
  WriteQuantityRow(pass, 311, "F10.2", Quantity::kTemperature, Row(rows.temperature).First(count));
  WriteQuantityRow(pass, 312, "F10.1", Quantity::kDensity, Row(rows.density).First(count));
  WriteQuantityRow(pass, 313, "F10.3", Quantity::kSpecificHeat, Row(rows.specific_heat).First(count));
  WriteQuantityRow(pass, 314, viscosity_field, Quantity::kViscosity, Row(rows.viscosity).First(count));
  WriteQuantityRow(pass, 315, "F10.5", Quantity::kThermalConductivity, Row(rows.conductivity).First(count));
  // The first point decides for the whole row whether surface tensions are listed.
  if (rows.surface_tension(1) > kLeastSurfaceTension) {
    WriteQuantityRow(pass, 316, "F10.3", Quantity::kSurfaceTension, Row(rows.surface_tension).First(count));
  }
}

// Heat loads appear in the listed input of a set with a flow. Results and exports show specific
// enthalpies instead, and the heading, the field and the conversion all follow this one test.
bool IsHeatLoadTable(const ReportPass& pass, const DataSetTables& set) {
  return !pass.results() && !pass.exporting() && HasHeatLoadFlow(set);
}

Quantity EnthalpyQuantity(const ReportPass& pass, const DataSetTables& set) {
  return IsHeatLoadTable(pass, set) ? Quantity::kHeatLoad : Quantity::kSpecificEnthalpy;
}

// The heading and each point ask this same question, so the phase columns and their titles appear
// together.
bool HasPhaseColumns(const ReportPass& pass, const DataSetTables& set) {
  return pass.results() && pass.unit.paged && set.PhaseIndicator == PhaseState::kTwoPhase;
}

void WriteThxHeading(const ReportPass& pass, const DataSetTables& set) {
  const ReportUnitSelection& units = pass.units;
  // Titles that do not apply become blank text instead of being dropped, so one layout serves the
  // results and the other parts.
  const auto error_text = [&](std::string_view text) { return FixedText<20>(pass.results() ? text : ""); };
  const auto phase_text = [&](std::string_view text) { return FixedText<40>(HasPhaseColumns(pass, set) ? text : ""); };
  if (pass.tabular()) {
    pass.Write("/,'  **T-h-x DATA',27X,'EFFECTIVE  ',A,A", error_text("| ESTIMATED ERROR IN"),
               phase_text(" |    PHASE ENTHALPIES     MOL.WEIGHTS  "));
    pass.Write("6X,'TEMPERATURE   ENTHALPY    QUALITY  LATENT HT. ',A,A", error_text("|  THX INTERPOLATION"),
               phase_text(" |    LIQUID    VAPOUR     LIQ.   VAP.  "));
  } else {
    pass.Write("/,'  **T-H-X     ',I3,2(8X,I3),/,6X,'TEMPERATURE   ENTHALPY    QUALITY'", 321, 322, 323);
  }
  // The results never reach this branch, so its heading needs no latent heat, error or phase
  // titles.
  if (IsHeatLoadTable(pass, set)) {
    return pass.Write("18X,'(HEAT LOAD)',12X,'deg ',A,A", units.temperature_letter(),
                      units.Choose("         kW", "      Btu/h", "     kCal/h"));
  }
  pass.Write("12X,'deg ',A,A,A,A", units.temperature_letter(),
             units.Choose("      kJ/kg                 kJ/kg  ", "     Btu/lb                Btu/lb  ",
                          "    kCal/kg               kCal/kg  "),
             error_text(units.Choose("|     T(H)[K]   X(H)", "|     T(H)[F]   X(H)", "|     T(H)[K]   X(H)")),
             phase_text(units.Choose(" |     kJ/kg     kJ/kg", " |    Btu/lb    Btu/lb", " |   kCal/kg   kCal/kg")));
}

/// The estimated error of the interval that starts at a point.
FixedText<20> ThxErrorColumn(const ReportPass& pass, const DataSetTables& set, Int point) {
  const CurveRange& range = set.TwoPhaseRange;
  // The last point starts no interval. For the others the error is stored with the point that ends
  // the interval, hence the index one higher.
  if (point == range.count) return "|       ----    ----";
  const double error = set.ThxInterpolationError.temperature(point + 1);
  const double shown = pass.units(Quantity::kTemperatureDifference, 0.5 * error);
  // Half the stored error is shown, while the limits are compared with the full value in kelvin
  // whatever the report's units. In kelvin, 0.2 prints as 0.10 and 0.8 as 0.4. The two widths put
  // the decimal point in column 10 either way.
  FixedText<20> column(error < kSmallError ? FormatRecord("F12.2", shown) : FormatRecord("F11.1", shown));
  // The mark covers columns 9 to 12, where the digits of 0.00 would stand.
  if (error < kNegligibleError) column.Put(9, "  ? ");
  column(1) = '|';
  // Quality changes between the bubble and the dew point, so an interval counts if it starts at
  // the bubble point or later but before the dew point. With the bubble point at 3 and the dew
  // point at 9, these are points 3 to 8.
  if (point >= range.bubble && point < range.dew) {
    column.Put(13, FormatRecord("F8.3", 0.5 * set.ThxInterpolationError.quality(point + 1)));
  }
  return column;
}

FixedText<40> PhaseColumn(const ReportPass& pass, const PhasePoints& phases, Int point, bool two_phase) {
  // Outside the two-phase range just the divider is printed, which keeps the column border
  // unbroken.
  if (!two_phase) return " |";
  return FixedText<40>(
      FormatRecord("' |',2F10.2,2X,2F7.1", pass.units.DataSetEnthalpy(phases.LiquidPhaseEnthalpy(point)),
                   pass.units.DataSetEnthalpy(phases.VapourPhaseEnthalpy(point)),
                   phases.LiquidPhaseMolecularWeight(point), phases.VapourPhaseMolecularWeight(point)));
}

void WriteThxPoint(const ReportPass& pass, const DataSetTables& set, Int point) {
  // Both end points belong to the two-phase range here, unlike in the error column, where the dew
  // point starts no two-phase interval.
  const bool two_phase = pass.results() && point >= set.TwoPhaseRange.bubble && point <= set.TwoPhaseRange.dew;
  FixedText<9> latent_heat;
  FixedText<20> errors;
  FixedText<40> phases;
  if (two_phase)
    latent_heat.Put(1, FormatRecord("F9.2", pass.units.DataSetEnthalpy(set.TwoPhaseSlopeRows.latent_heat(point))));
  if (pass.results()) errors = ThxErrorColumn(pass, set, point);
  if (HasPhaseColumns(pass, set)) phases = PhaseColumn(pass, set.PhasePointRows, point, two_phase);
  pass.Write("A7,3X,F7.2,2X,F9.2,2X,F9.4,2X,A9,2X,A20,A40", pass.Prefix(320),
             pass.units.Temperature(set.ThxTable.temperature(point)),
             Shown(pass, EnthalpyQuantity(pass, set), set.ThxTable.enthalpy(point)), set.ThxTable.quality(point),
             latent_heat, errors, phases);
}

/// An input line has room for 24 points, so an export leaves out a bubble or dew point that was added at an end.
IndexRange PointsWritten(const ReportPass& pass, const CurveRange& range) {
  IndexRange points{1, range.count};
  if (!pass.exporting() || range.count <= kMaxTablePoints) return points;
  // The bubble point goes first, and the dew point only if there are still too many. Of 26 points
  // with both at the ends, 2 to 25 remain; of 25 points, leaving out the bubble point is enough
  // and 2 to 25 are written.
  if (range.bubble == 1) ++points.first;
  if (range.dew == range.count && points.last - points.first + 1 > kMaxTablePoints) --points.last;
  return points;
}

void WriteThxRows(const ReportPass& pass, const DataSetTables& set, Int count) {
  const ThxRows& rows = set.ThxTable;
  const std::string_view enthalpy_field =
      IsHeatLoadTable(pass, set) ? pass.units.Choose("F10.2", "F10.0", "F10.0") : "F10.2";
  pass.WriteLine();
  WriteQuantityRow(pass, 321, "F10.2", Quantity::kTemperature, Row(rows.temperature).First(count));
  if (pass.exporting() || set.ThxCode == ThxOverride::kNone || set.ThxCode >= ThxOverride::kReplaceTh) {
    WriteQuantityRow(pass, 322, enthalpy_field, EnthalpyQuantity(pass, set), Row(rows.enthalpy).First(count));
  }
  if (pass.exporting() || set.ThxCode != ThxOverride::kTemperatures) {
    WriteQuantityRow(pass, 323, "F10.3", Quantity::kNone, Row(rows.quality).First(count));
  }
}

void WriteDerivatives(const ReportPass& pass, const SaturationSlopes& slopes) {
  pass.AskForRoom(2);
  pass.Write("'  DERIVATIVES AT BUBBLE,DEW POINTS:  dT/dln(p) =',2F9.2",
             pass.units(Quantity::kTemperatureDifference, slopes.temperature.bubble),
             pass.units(Quantity::kTemperatureDifference, slopes.temperature.dew));
  pass.Write("'    ( UNITS AS FOR T,h ABOVE )    :  dh/dln(p) =',2F9.2",
             pass.units.DataSetEnthalpy(slopes.enthalpy.bubble), pass.units.DataSetEnthalpy(slopes.enthalpy.dew));
}

void WriteVapourHeading(const ReportPass& pass) {
  if (pass.tabular()) {
    pass.Write("/,'  **VAPOUR DATA'");
  } else {
    pass.Write("/,'  **VAPOUR    ',I3,4(8X,I3)", 331, 332, 333, 334, 335);
  }
  pass.Write(
      "6X,'TEMPERATURE    DENSITY  SPEC.HEAT  VISCOSITY    TH.COND.',/,12X,'deg ',A,A", pass.units.temperature_letter(),
      pass.units.Choose("      kg/m3    kJ/kg K     cpoise      W/m K", "     lb/ft3   Btu/lb F        cp  BTU/H ft F",
                        "      kg/m3  kCal/kg K        cp  kCal/h m K"));
}

void WriteVapourRows(const ReportPass& pass, const VapourRows& rows, Int count) {
  pass.WriteLine();
  WriteQuantityRow(pass, 331, "F10.2", Quantity::kTemperature, Row(rows.temperature).First(count));
  // Vapour densities get three decimals where liquid densities get one, since they are usually far
  // smaller.
  WriteQuantityRow(pass, 332, "F10.3", Quantity::kDensity, Row(rows.density).First(count));
  WriteQuantityRow(pass, 333, "F10.3", Quantity::kSpecificHeat, Row(rows.specific_heat).First(count));
  WriteQuantityRow(pass, 334, "F10.5", Quantity::kViscosity, Row(rows.viscosity).First(count));
  WriteQuantityRow(pass, 335, "F10.5", Quantity::kThermalConductivity, Row(rows.conductivity).First(count));
}

}  // namespace

// A flow of 1 stands for none, with a tolerance of 0.001. A flow of 0 therefore counts as given,
// as does 0.5.
bool HasHeatLoadFlow(const DataSetTables& set) { return std::abs(set.SetHeatLoadFlow - 1.0) > 0.001; }

void WriteLiquidTable(const ReportPass& pass, const DataSetTables& set) {
  const LiquidRows& rows = set.LiquidPropertyTable;
  const Int count = set.LiquidPointCount;
  if (count <= 0) return;
  AskForTableRoom(pass, count, 10, 16);
  if (!pass.exporting()) WriteLiquidHeading(pass);
  // The layout by property ends here, so a second liquid is written in the tabular layout alone.
  if (!pass.tabular()) return WriteLiquidRows(pass, rows, count);

  for (Int point = 1; point <= count; ++point) {
    pass.WriteLine(LiquidLine(pass, pass.Prefix(310), rows.temperature(point), LiquidAtPoint(rows, point)));
  }
  if (set.SecondLiquidFlag) WriteSecondLiquid(pass, set);
}

void WriteThxTable(const ReportPass& pass, const DataSetTables& set) {
  // An override code keeps the table alive without points: the heading and the numbered but empty
  // lines are then still written.
  if (set.TwoPhaseRange.count <= 0 && set.ThxCode == ThxOverride::kNone) return;
  AskForTableRoom(pass, set.TwoPhaseRange.count, 11, 14);
  if (!pass.exporting()) WriteThxHeading(pass, set);
  const IndexRange points = PointsWritten(pass, set.TwoPhaseRange);
  if (!pass.tabular()) return WriteThxRows(pass, set, std::min(points.last, kMaxTablePoints));

  for (Int point = points.first; point <= points.last; ++point) WriteThxPoint(pass, set, point);
  // The derivatives are printed for a two-phase set with an estimated pressure dependence, and in
  // the results alone, since they are no part of the input.
  if (pass.results() && set.PressureDependenceCode == PressureDependence::kEstimated &&
      set.PhaseIndicator == PhaseState::kTwoPhase) {
    WriteDerivatives(pass, set.SaturationPressureSlopes);
  }
}

void WriteVapourTable(const ReportPass& pass, const DataSetTables& set) {
  const VapourRows& rows = set.VapourPropertyTable;
  const ReportUnitSelection& units = pass.units;
  const Int count = set.VapourPointCount;
  if (count <= 0) return;
  AskForTableRoom(pass, count, 9, 14);
  if (!pass.exporting()) WriteVapourHeading(pass);
  if (!pass.tabular()) return WriteVapourRows(pass, rows, count);

  for (Int point = 1; point <= count; ++point) {
    // Viscosity has a fixed field here, with no choice by size as for liquids.
    pass.Write("A7,3X,F7.2,2(2X,F9.3),2(2X,F9.5)", pass.Prefix(330), units.Temperature(rows.temperature(point)),
               units(Quantity::kDensity, rows.density(point)),
               units(Quantity::kSpecificHeat, rows.specific_heat(point)),
               units(Quantity::kViscosity, rows.viscosity(point)),
               units(Quantity::kThermalConductivity, rows.conductivity(point)));
  }
}

}  // namespace plate
