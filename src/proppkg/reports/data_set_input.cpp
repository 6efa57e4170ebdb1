#include <algorithm>
#include <string_view>

#include "proppkg/reports/reported_set.h"
#include "proppkg/reports/table_writers.h"

namespace plate {
namespace {

// Looked up by method code, 0 to 8. Blanks on the left fill each name to 13 characters, the width
// of the A13 field that shows it.
constexpr std::string_view PpdsVleMethodNames[] = {"NOT SPECIFIED", "       R.K.S.", "     WILSON A",
                                                   "       UNIFAC", "PENG ROBINSON", "  R.K.S.(API)",
                                                   "       L.K.P.", "      UNIQUAC", " UNIFAC (LLE)"};

// A generated set has this line in every case, another set when its pressure dependence is not
// ignored. WriteInputLines uses the test both to ask for room and to write, so the two agree.
bool HasLine304(const DataSetTables& set) {
  return IsGenerated(set.DataSourceCode) || set.PressureDependenceCode != PressureDependence::kIgnored;
}

/// Whether the stream is one fluid named on its line 302, for which a component slot was added.
bool IsSingleBankFluid(const ReportedSet& set) {
  // A negative component number in the first slot marks such a fluid. The slot is checked to be
  // positive before it is looked up.
  return set.stream != nullptr && set.stream->FirstComponentSlot > 0 &&
         set.stream->ComponentNumberBySlot(set.stream->FirstComponentSlot) < 0;
}

void WriteLine305(const ReportPass& pass, const ReportedSet& set) {
  const NonNewtonianReference& reference = set.input.non_newtonian_reference;
  pass.Write("6X,'  REFERENCE  POWER LAW EXPONENT N FOR',/,6X,' SHEAR RATE  NON-NEWTONIAN FLUIDS'");
  pass.Write("' 305   ',2X,F8.0,2(5X,F6.3)", reference.ReferenceShearRate, reference.PowerLawExponents);
}

void WriteHeading(const ReportPass& pass, const ReportedSet& set) {
  pass.WriteOpeningRule();
  pass.Write("'  *** STREAM',I2,',  PRESSURE LEVEL',I2,':  INPUT DATA SET',I2,':  ',A20", set.tables.DataSetStream,
             set.level(), set.index, set.input.name);
  if (set.tables.DataSourceCode == DataSource::kUserBank) {
    pass.Write("35X,'- FROM USER DATA BANK FOR ',A20", set.input.bank_entry_name);
  } else {
    pass.Write("35X,' ( + DEFAULTS )'");
  }
  pass.Write("' LINE NO.',/,/,' 301 STRM ',A,1X,A40,/", pass.units.system_letter(), set.input.DataSetTitle);
}

std::string_view SourceExplanation(DataSource source) {
  switch (Code(source)) {
    case Code(kOldZedoziSource):
      return " DATA SOURCE =8: Properties from ZEDOZI Databank";
    case Code(kOldDirectInputSource):
      return "    DATA SOURCE =9: Properties from Direct Input";
    case Code(DataSource::kDirectInput):
      return " DATA SOURCE =1: Properties by (old)Direct Input";
    case Code(DataSource::kUserBank):
      return "  DATA SOURCE =2: Properties from User Databank";
    case Code(DataSource::kComponents):
      return "     DATA SOURCE =3: Use ZOLT VLE + Mixing Rules";
    case Code(DataSource::kPpds):
    case Code(DataSource::kDippr):
      return "     DATA SOURCE =4: Use PPDS VLE + Mixing Rules";
    default:
      return {};
  }
}

std::string_view BankName(DataSource source) {
  if (source == DataSource::kComponents) return "NEL40";
  if (source == DataSource::kPpds) return "PPDS";
  return source == DataSource::kDippr ? "DIPPR" : "";
}

void ExplainSource(const ReportPass& pass, const ReportedSet& set) {
  const DataSource source = set.tables.DataSourceCode;
  // A single fluid from a named bank is shown by its entry name, which stays blank if the stream
  // has no component number 1. Other sets get the general text for their source, and a source
  // without a text writes nothing.
  if (IsSingleBankFluid(set) && !BankName(source).empty()) {
    const ComponentDataSetInput* fluid = set.FirstComponent(pass.report.input);
    pass.Write("44X,'DATA FROM ',A,' FOR ',A20,/", BankName(source),
               fluid != nullptr ? fluid->bank_entry_name : FixedText<20>());
  } else if (!SourceExplanation(source).empty()) {
    pass.Write("72X,A", SourceExplanation(source));
  }
}

void WriteLine302(const ReportPass& pass, const ReportedSet& set) {
  const DataSetTables& tables = set.tables;
  const ReportDestinations& digits = tables.OutputCodeDigits;
  pass.Write("6X,'     STREAM     NO. OF      PHASE       DATA  DATA BANK     OUTPUT'");
  pass.Write("6X,'     NUMBER  COMPONENTS               SOURCE       CODE       CODE'");
  // The four output digits are printed without gaps and read as one code: digits 3, 2, 0 and 1
  // appear as 3201.
  pass.Write("' 302   ',5(6X,I4,1X),6X,4I1", tables.DataSetStream, tables.SetComponentCount, tables.PhaseIndicator,
             SourceAsGiven(tables.DataSourceCode), tables.DataBankCode, digits.input_report, digits.data_set_report,
             digits.composition_table, digits.component_data);
  if (pass.unit.paged) ExplainSource(pass, set);
}

void ExplainVleMethod(const ReportPass& pass, const DataSetTables& set) {
  const Int method = Code(set.VleMethodCode);
  if (set.DataSourceCode == DataSource::kPpds) {
    // A method outside the table gives an empty name, so the number still appears with blanks
    // after it.
    pass.Write("76X,'         PPDS VLE METHOD =',I2,' : ',A13", method, NameOf(PpdsVleMethodNames, 0, method));
  } else if (set.DataSourceCode == DataSource::kComponents || set.DataSourceCode == DataSource::kDippr) {
    if (method == 0) pass.Write("76X,'       VLE METHOD =',I2,': IDEAL LIQUID + VAPOUR'", method);
    if (method > 0) pass.Write("76X,'     VLE METHOD =',I2,': SRK FOR LIQUID + VAPOUR'", method);
  }
}

void WriteLine303(const ReportPass& pass, const ReportedSet& set) {
  const DataSetTables& tables = set.tables;
  const ReportUnitSelection& units = pass.units;
  pass.Write("6X,'   PRESSURE   FLOWRATE   MOL. WT. --TEMPERATURE RANGE-- VLE METHOD'");
  pass.Write("6X,A,17X,'deg ',A,'      deg ',A",
             units.Choose("        bar       kg/h", "       psia       lb/h", "    kgf/cm2       kg/h"),
             units.temperature_letter(), units.temperature_letter());

  constexpr std::string_view kValues = "' 303   ',1X,F9.2,2X,F9.0,1X,3(1X,F9.2,1X),6X,I4";
  const double pressure = units.Pressure(tables.DataSetPressure);
  // A stored flow within 0.001 of 1 means that no flow was given, and it is printed as 0. A stored
  // 1.0005 therefore shows 0, while 1.002 is converted and shown.
  const double flow = HasHeatLoadFlow(tables) ? units(Quantity::kMassFlow, tables.SetHeatLoadFlow) : 0.0;
  const double molecular_weight = set.stream != nullptr ? set.stream->PackageMolecularWeight : kNotGiven;
  // A set with its own tables has no temperature range or VLE method here, so its record ends
  // after the molecular weight.
  if (!IsGenerated(tables.DataSourceCode)) {
    pass.Write(kValues, pressure, flow, molecular_weight);
    return pass.WriteLine(" ");
  }
  pass.Write(kValues, pressure, flow, molecular_weight, units.Temperature(tables.SetTemperatureRange.lower),
             units.Temperature(tables.SetTemperatureRange.upper), tables.VleMethodCode);
  if (pass.unit.paged) ExplainVleMethod(pass, tables);
}

void ExplainThxCode(const ReportPass& pass, ThxOverride code) {
  switch (code) {
    case ThxOverride::kNone:
      return pass.Write("71X,'     T-H-X CODE = 1: T-H-X AS CALCULATED OR INPUT'");
    case ThxOverride::kTemperatures:
      return pass.Write("71X,'   T-H-X CODE = 2: USE TEMPERATURES FROM CARD 321'");
    case ThxOverride::kBubbleAndDewTemperatures:
      return pass.Write("71X,'T-H-X CODE = 3: BUBBLE/DEW PTS. FROM CARD 321,322'");
    case ThxOverride::kReplaceTh:
      return pass.Write("65X,'  T-H-X CODE = 4: T-H DATA INPUT OVERRIDES CALC. VALUES'");
    case ThxOverride::kReplaceThx:
      return pass.Write("65X,'T-H-X CODE = 5: T-H-X DATA INPUT OVERRIDES CALC. VALUES'");
    case ThxOverride::kUnset:
      return;
  }
}

void WriteLine304(const ReportPass& pass, const DataSetTables& set) {
  pass.Write("6X,' T-H-X CODE   PRESSURE',/,6X,'            DEPENDENCE'");
  // A pressure dependence code below 1 is shown as 1.
  pass.Write("' 304   ',6X,I4,9X,I2", set.ThxCode, std::max<Int>(Code(set.PressureDependenceCode), 1));
  if (pass.unit.paged) ExplainThxCode(pass, set.ThxCode);
}

void WriteInputLines(const ReportPass& pass, const ReportedSet& set) {
  pass.AskForRoom(16 + (HasLine304(set.tables) ? 4 : 0) + (set.input.HasLine305() ? 3 : 0) +
                  (IsSingleBankFluid(set) ? 1 : 0));
  WriteHeading(pass, set);
  WriteLine302(pass, set);
  WriteLine303(pass, set);
  if (HasLine304(set.tables)) WriteLine304(pass, set.tables);
  if (set.input.HasLine305()) WriteLine305(pass, set);
}

void WriteAllTables(const ReportPass& pass, const DataSetTables& set) {
  WriteLiquidTable(pass, set);
  WriteThxTable(pass, set);
  WriteVapourTable(pass, set);
}

/// A generated set has no tables of its own in the input, except for T-h-x data that override the calculated ones.
void WriteGeneratedSetInput(const ReportPass& pass, const ReportedSet& set) {
  if (set.tables.ThxCode != ThxOverride::kNone) WriteThxTable(pass, set.tables);
  // A set of no stream has no components to list: its stream number 0 would name no stream but component slot 0.
  if (pass.form.part == ReportPart::kInputAsRequested && set.stream != nullptr && !IsSingleBankFluid(set)) {
    ListStreamComponents(pass.report, set.tables.DataSetStream);
  }
}

}  // namespace

void ExportDataSet(const ReportPass& pass, const ReportedSet& set) {
  pass.WriteExportHeader(301, 'S', set.tables.DataBankCode, set.input.DataSetTitle);
  pass.Write("/,' 303 ',F10.3", pass.units.Pressure(set.tables.DataSetPressure));
  if (set.input.HasLine305()) WriteLine305(pass, set);
  WriteAllTables(pass, set.tables);
}

void WriteDataSetInput(const PropertyReportContext& report, const ReportedSet& set, ReportForm form) {
  // The plain input form goes to both units, while the requested form follows the set's first
  // output digit: 1 selects the paged unit, 2 the other and 3 both.
  const Int level = form.part == ReportPart::kInput ? kBothUnits : set.tables.OutputCodeDigits.input_report;
  // Declared outside the lambda so that its value lasts from one pass to the next. Once a
  // generated set has been written, a later pass returns at once; without this the component list,
  // which chooses its unit itself, would be printed once per pass.
  bool finished = false;
  ForEachPass(report, level, form, [&](const ReportPass& pass) {
    if (finished) return;
    WriteInputLines(pass, set);
    if (IsGenerated(set.tables.DataSourceCode)) {
      WriteGeneratedSetInput(pass, set);
      finished = true;
    } else {
      WriteAllTables(pass, set.tables);
    }
    pass.WriteClosingRule();
  });
}

}  // namespace plate
