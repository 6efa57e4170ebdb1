#include "legacyprops/input_report.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "legacyprops/old_input_context.h"
#include "proppkg/reports/report_pass.h"
#include "services/units.h"

namespace plate {
namespace {

// Longer rows go on in continuation lines, and BeginTable, WriteRow and WriteLiquidTable all break
// at this number.
constexpr Int kValuesPerLine = 6;

// The first entry answers for source code 1. The names are padded to ten columns, the width of
// their field, so that the equals signs of neighbouring entries need no layout of their own.
constexpr std::string_view kSourceNames[] = {" =DIR(OLD)", "=USER BANK", " =ZOLT-VLE", " =PPDS-VLE", "=         ",
                                             " =ZOLT-VLE", "    =DIPPR", "   =ZEDOZI", "=DIR.INPUT"};
// The last two entries also answer for the sources whose sets carry no method of their own.
constexpr std::string_view kVleMethodNames[] = {"    =IDEAL", "   =S.R.K.", " =WILSON A", "   =UNIFAC",
                                                "P-ROBINSON", " =RKS(API)", "   =L.K.P.", "  =UNIQUAC",
                                                "UNIFAC-LLE", "SEE ZEDOZI", " UNDEFINED"};
// Positions in the array, counted from 0, just past the names for method codes 0 to 8.
constexpr Int kSeeZedoziEntry = 9;
constexpr Int kUndefinedEntry = 10;
constexpr std::string_view kPpdsMethodNames[] = {
    "   =UNSPEC", "      =RKS", "      =API", "       =PR", "    =IDEAL", "   =WILSON", "  =AWILSON",
    "     =NRLL", "  =UNIQUAC", "   =UNIFAC", "      =LKP", "    =INRTL", "  =IUNIFAC", " =RKWILSON",
    "     =RWKA", "   =RKNRTL", "=RKUNIQUAC", " =RKUNIFAC", "=ARKWILSON", "    =ARKWA", "  =ARKNRTL",
    "ARKUNIQUAC", "=APIUNIFAC", "  =PWILSON", "      =PWA", "    =PNRTL", " =PUNIQUAC", " =PRUNIFAC",
    "=LKPWILSON", "    =LKPWA", "  =LKPNRTL", "LKPUNIQUAC", "=LKPUNIFAC"};
constexpr std::string_view kThxCodeNames[] = {" =USE INPUT/CALC. DATA", "=TEMPERATURES FROM 321",
                                              "=DEW/BUB. PT. ON 321,3", " =HEAT LOAD FROM 321,2",
                                              "=HEAT LOAD, X ON 321-3"};
// Phase code 0 is liquid, 1 vapour and 2 two-phase.
constexpr std::string_view kPhaseNames[] = {"=LIQ. ONLY", "=VAP. ONLY", "  =2-PHASE"};
constexpr std::string_view kPressureDependenceNames[] = {"=NOT YET SET", "   =NOT USED", "       =USED"};

// The PPDS names take precedence over the source: with PPDS methods in use, even a set from ZEDOZI
// or with direct input shows the PPDS name for its code.
std::string_view VleMethodName(const DataSetTables& set, Int ppds_link_flag) {
  const Int method = Code(set.VleMethodCode);
  if (ppds_link_flag == kPpdsWithOwnMethods) return NameOf(kPpdsMethodNames, 0, method);
  // The header check stores replacement codes for some sources, so the comparison needs the source
  // as the input gave it.
  switch (SourceAsGiven(set.DataSourceCode)) {
    case DataSource::kZedozi:
      return kVleMethodNames[kSeeZedoziEntry];
    case DataSource::kDirectInput:
    case DataSource::kUserBank:
    case DataSource::kOtherDirectInput:
      return kVleMethodNames[kUndefinedEntry];
    default:
      return NameOf(kVleMethodNames, 0, method);
  }
}

/// The flow to which the curve's heat loads refer; 0 when it holds specific enthalpies.
double HeatLoadFlow(const DataSetTables& set) {
  // A flow within 0.001 of 1 marks specific enthalpies, for which heat load and enthalpy have the
  // same number: 1.0005 gives 0, whereas 2.5 is returned as it is. The header prints this value,
  // and WriteCurve picks its row by it.
  return std::abs(set.SetHeatLoadFlow - 1.0) >= 0.001 ? set.SetHeatLoadFlow : 0.0;
}

/// Writes on the print unit in the units of the report.
class Listing {
 public:
  // Holds a reference to the printer, which must outlive the listing, and reads the units once at
  // the start.
  explicit Listing(const PackagePrinter& printer) : printer_(printer), units_(printer.control.ReportUnitSystem) {}

  // Has to come before the first line of a block, with the number of lines in that block.
  void Reserve(Int lines) const { PrintPackagePageHeader(printer_, lines); }

  template <typename... Values>
  void Write(Layout<Values...> layout, const Values&... values) const {
    printer_.files.Write<Values...>(printer_.control.print_unit, layout, values...);
  }

  double Shown(Quantity quantity, double value) const { return FromInternalUnits(quantity, units_, value); }

  std::string_view Label(Quantity quantity) const {
    // Of the labels for temperatures, the SI one names degrees Celsius and the metric one kelvin.
    if (quantity != Quantity::kTemperature || units_ == UnitSystemCode::kBritish) return UnitLabel(units_, quantity);
    // A report in absolute units thus shows the label for kelvin, and any other outside the
    // British system the one for degrees Celsius.
    return UnitLabel(IsAbsolute(units_) ? UnitSystemCode::kMetric : UnitSystemCode::kSi, quantity);
  }

  /// Opens a table whose rows take `lines` lines, with its title, as long as they have no continuation lines.
  void BeginTable(std::string_view title, Int lines, Int points) const {
    // Beyond six points the rows take a second line, but the title does not: a table of five rows
    // and a title goes from 6 lines to 11.
    Reserve(points > kValuesPerLine ? 2 * lines - 1 : lines);
    Write("/,A", title);
  }

  /// Writes the values of a row six to a line, those of the continuation lines with decimals of their own.
  void WriteRow(std::string_view name, Quantity quantity, Row<const double> values, Int decimals,
                Int later_decimals) const {
    std::string line = FormatRecord("1X,A,A10", FixedText<22>(name), Label(quantity));
    for (Int point = 1; point <= values.size(); ++point) {
      // The layout is put together at run time because the decimals vary; the width stays at
      // twelve columns a value, so continuation lines align with the first.
      const std::string layout = "2X,F10." + std::to_string(point <= kValuesPerLine ? decimals : later_decimals);
      line += FormatRecord(RuntimeLayout{layout}, Shown(quantity, values(point)));
      // A line goes out after every sixth value and after the last one. Eight values make lines of
      // six and two, and exactly six make one line with no empty line after it. A row without
      // values writes nothing, not even its name.
      if (point % kValuesPerLine != 0 && point < values.size()) continue;
      Write("A", line);
      // As wide as the heading of the first line: one blank, 22 columns of name and 10 of label.
      line.assign(33, ' ');
    }
  }

  void WriteRow(std::string_view name, Quantity quantity, Row<const double> values, Int decimals) const {
    WriteRow(name, quantity, values, decimals, decimals);
  }

 private:
  const PackagePrinter& printer_;
  UnitSystemCode units_;
};

void WriteLines302And303(const Listing& out, const DataSetTables& set, double molecular_weight, Int ppds_link_flag) {
  const DataSource source = SourceAsGiven(set.DataSourceCode);
  const ReportDestinations& digits = set.OutputCodeDigits;
  const std::string_view degrees = out.Label(Quantity::kTemperature);
  out.Write(
      "' 302.1  STREAM NUMBER            ',10X,'  =  ',I6,6X,' 303.1  REFERENCE PRESSURE       ',A10,'  =  ',F10.4",
      set.DataSetStream, out.Label(Quantity::kPressure), out.Shown(Quantity::kPressure, set.DataSetPressure));
  out.Write(
      "'    .2  NUMBER OF COMPONENTS     ',10X,'  =  ',I6,6X,'    .2  FLOWRATE (FOR HEAT LOAD) ',A10,'  =  ',F10.2",
      set.SetComponentCount, out.Label(Quantity::kMassFlow), out.Shown(Quantity::kMassFlow, HeatLoadFlow(set)));
  out.Write(
      "'    .3  PHASE:                   ',A10,'  =  ',I6,6X,'    .3  MOLECULAR WEIGHT         ',10X,'  =  ',F10.1",
      NameOf(kPhaseNames, 0, Code(set.PhaseIndicator)), set.PhaseIndicator, molecular_weight);
  out.Write(
      "'    .4  DATA SOURCE:             ',A10,'  =  ',I6,6X,'    .4  LOWER TEMPERATURE LIMIT  ',A10,'  =  ',F10.2",
      NameOf(kSourceNames, 1, Code(source)), source, degrees,
      out.Shown(Quantity::kTemperature, set.SetTemperatureRange.lower));
  out.Write(
      "'    .5  DATABANK CODE            ',10X,'  =  ',I6,6X,'    .5  UPPER TEMPERATURE LIMIT  ',A10,'  =  ',F10.2",
      set.DataBankCode, degrees, out.Shown(Quantity::kTemperature, set.SetTemperatureRange.upper));
  // The four digits printed side by side show the output code as it was given, for example 1203.
  out.Write(
      "'    .6  OUTPUT  (INPUT,STREAM,COMPOSN,COMP)  =  ',2X,4I1,6X,'    .6  V.L.E. METHOD:           ',A10,'  =  "
      "',I10",
      digits.input_report, digits.data_set_report, digits.composition_table, digits.component_data,
      VleMethodName(set, ppds_link_flag), set.VleMethodCode);
}

void WriteLines304And305(const Listing& out, const DataSetTables& set, const NonNewtonianReference* line_305) {
  const std::string curve =
      FormatRecord("' 304.1  T-H-X CODE:  ',A22,'  =  ',I6", NameOf(kThxCodeNames, 1, Code(set.ThxCode)), set.ThxCode);
  const std::string pressure =
      FormatRecord("'    .2  PRESSURE DEPENDENCE    ',A12,'  =  ',I6",
                   NameOf(kPressureDependenceNames, 0, Code(set.PressureDependenceCode)), set.PressureDependenceCode);
  if (line_305 == nullptr) return out.Write("A,/,A", curve, pressure);
  // The left-hand records are both 54 columns wide, so 6X starts the right-hand column after 60.
  // The last line has nothing on its left and skips the 60 columns itself; a change to either
  // left-hand layout must keep this width.
  out.Write("A,6X,' 305.1  REFERENCE SHEAR RATE             /S  =  ',F10.0", curve, line_305->ReferenceShearRate);
  out.Write("A,6X,'    .2  POWER LAW EXPONENT (1)  (NON-       =  ',F10.3", pressure, line_305->PowerLawExponents(1));
  out.Write("60X,'    .3  POWER LAW EXPONENT (2)   NEWTONIAN)  =  ',F10.3", line_305->PowerLawExponents(2));
}

void WriteHeader(const Listing& out, const PropertyReportContext& report, Int ppds_link_flag, Int number) {
  const DataSetTables& set = report.tables.set(number);
  const StreamDataSetInput& input = report.input.stream_sets(number);
  Int level = 0;
  double molecular_weight = 0.0;
  // Streams are numbered from 1, so a set without one must not be looked up; it is printed with
  // level 0 and weight 0.
  if (set.DataSetStream > 0) {
    const StreamTables& stream = report.tables.stream(set.DataSetStream);
    // Counted from the first set of the stream: if that is set 3, set 4 is level 2.
    level = number - stream.StreamDataSetRange.first + 1;
    molecular_weight = stream.PackageMolecularWeight;
  }
  const bool has_line_305 = input.HasLine305();
  out.Reserve(has_line_305 ? 13 : 12);
  out.Write("2X,77('-'),/,/,'  *** STREAM',I2,',  PRESSURE LEVEL',I2,':  INPUT DATA SET',I2,':  ',A20,/",
            set.DataSetStream, level, number, input.name);
  WriteLines302And303(out, set, molecular_weight, ppds_link_flag);
  WriteLines304And305(out, set, has_line_305 ? &input.non_newtonian_reference : nullptr);
}

/// Chosen by the larger of the viscosities, Pa s, at the two ends of a run of points.
Int ViscosityDecimals(Row<const double> viscosities) {
  // No second run exists when the points fit on one line; its decimals are then not used.
  if (viscosities.empty()) return 0;
  // Values between the ends are not looked at. The comparison is in Pa s, before conversion to the
  // units of the report: 0.0012 gets five decimals, 50 gets two and 2000 none.
  const double larger = std::max(viscosities(1), viscosities(viscosities.size()));
  if (larger < 1.0) return 5;
  return larger < 1000.0 ? 2 : 0;
}

void WriteLiquidTable(const Listing& out, const LiquidRows& liquid, Int count) {
  // Besides zero, this covers the count of -1 that the stream checks give to a table still to be
  // estimated.
  if (count <= 0) return;
  const auto points = [count](const TableRow& row) { return Row(row).First(count); };
  // The first point decides for the whole row, and the number of lines reserved has to follow the
  // same decision.
  const bool has_surface_tension = IsValueGiven(liquid.surface_tension(1));
  const Row<const double> viscosities = points(liquid.viscosity);
  out.BeginTable("  ** LIQUID PROPERTIES ", has_surface_tension ? 7 : 6, count);
  out.WriteRow("311  TEMPERATURE", Quantity::kTemperature, points(liquid.temperature), 2);
  out.WriteRow("312  LIQ. DENSITY", Quantity::kDensity, points(liquid.density), 1);
  out.WriteRow("313  LIQ. SPEC. HEAT", Quantity::kSpecificHeat, points(liquid.specific_heat), 3);
  // Viscosity can fall steeply along the row, so the first six points and the remaining ones get
  // decimals to suit their own size.
  out.WriteRow("314  LIQ. VISCOSITY", Quantity::kViscosity, viscosities,
               ViscosityDecimals(viscosities.First(std::min(count, kValuesPerLine))),
               ViscosityDecimals(viscosities.Slice(kValuesPerLine + 1, count)));
  out.WriteRow("315  LIQ. THERM.COND.", Quantity::kThermalConductivity, points(liquid.conductivity), 5);
  if (has_surface_tension) {
    out.WriteRow("316  SURFACE TENSION", Quantity::kSurfaceTension, points(liquid.surface_tension), 3);
  }
}

void WriteCurve(const Listing& out, const DataSetTables& set) {
  const Int count = set.TwoPhaseRange.count;
  if (count <= 0) return;
  const auto points = [count](const CurveRow& row) { return Row(row).First(count); };
  const ThxRows& curve = set.ThxTable;
  out.BeginTable("  ** T-H-X DATA        ", 4, count);
  out.WriteRow("321  TEMPERATURE", Quantity::kTemperature, points(curve.temperature), 2);
  // The same row of the table holds either quantity. The flow decides how it is named and
  // converted, and heat loads are printed without decimals.
  if (HeatLoadFlow(set) == 0.0) {
    out.WriteRow("322  SPEC. ENTHALPY", Quantity::kSpecificEnthalpy, points(curve.enthalpy), 2);
  } else {
    out.WriteRow("322  HEAT LOAD", Quantity::kHeatLoad, points(curve.enthalpy), 0);
  }
  out.WriteRow("323  QUALITY", Quantity::kNone, points(curve.quality), 3);
}

void WriteVapourTable(const Listing& out, const VapourRows& vapour, Int count) {
  if (count <= 0) return;
  const auto points = [count](const TableRow& row) { return Row(row).First(count); };
  out.BeginTable("  ** VAPOUR PROPERTIES ", 6, count);
  out.WriteRow("331  TEMPERATURE", Quantity::kTemperature, points(vapour.temperature), 2);
  out.WriteRow("332  VAP. DENSITY", Quantity::kDensity, points(vapour.density), 3);
  out.WriteRow("333  VAP. SPEC. HEAT", Quantity::kSpecificHeat, points(vapour.specific_heat), 3);
  out.WriteRow("334  VAP. VISCOSITY", Quantity::kViscosity, points(vapour.viscosity), 5);
  out.WriteRow("335  VAP. THERM.COND.", Quantity::kThermalConductivity, points(vapour.conductivity), 5);
}

}  // namespace

// Chooses the tables to print. For generated data the liquid and vapour tables are left out, and
// the curve appears just when a T-H-X code says that part of it comes from the input.
void PrintPropertyInputData(const PropertyReportContext& report, Int ppds_link_flag, Int set) {
  const Listing out(report.printer);
  const DataSetTables& tables = report.tables.set(set);
  WriteHeader(out, report, ppds_link_flag, set);
  if (IsGenerated(tables.DataSourceCode)) {
    if (tables.ThxCode > ThxOverride::kNone) WriteCurve(out, tables);
    return;
  }
  const PhaseState phase = tables.PhaseIndicator;
  if (phase != PhaseState::kVapour) WriteLiquidTable(out, tables.LiquidPropertyTable, tables.LiquidPointCount);
  // A single-phase set may carry a curve as well; its first temperature tells whether one was
  // given.
  if (phase == PhaseState::kTwoPhase || IsValueGiven(tables.ThxTable.temperature(1))) WriteCurve(out, tables);
  // Relies on the order of the phase codes: above liquid come vapour and two-phase.
  if (phase > PhaseState::kLiquid) WriteVapourTable(out, tables.VapourPropertyTable, tables.VapourPointCount);
}

}  // namespace plate
