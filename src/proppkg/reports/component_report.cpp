/*
 * Prints the data of one component and lists the components of a stream. WriteComponent runs once
 * for each pass that ForEachPass supplies, and the pass carries the output unit, the form and the
 * unit system, so the writers keep nothing between calls. An exporting pass starts with a header
 * record, the others with a heading and the streams that hold the component; constants, tables and
 * any interaction data follow in both cases. ListStreamComponents builds its own pass and writes
 * to a single unit.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "propgen/components/built_in_components.h"
#include "proppkg/reports/component_tables.h"
#include "proppkg/reports/interaction_report.h"
#include "proppkg/reports/property_reports.h"
#include "proppkg/reports/report_pass.h"

namespace plate {
namespace {

/// A component's number in a stream with the codes of its slot.
constexpr std::string_view kStreamLine = "A7,5(5X,I5,1X),3X,A20";

/// How the report describes a data source of a component.
struct SourceTexts {
  Int source;
  std::string_view note;
  bool names_bank_entry;
  // Blanks before the explanation, set so that the text ends in column 120: 70 blanks go with 50
  // characters, 65 with 55. A changed text needs a matching indent.
  Int indent;
  std::string_view explanation;
};

// The non-empty notes are padded on the left to one common width, so a bank entry name written
// after them starts in the same column whatever the source.
constexpr std::string_view kAsInput = "              AS INPUT, PLUS DEFAULTS. ";
constexpr std::string_view kFromPpds = "          OBTAINED USING PPDS DATA FOR ";

constexpr SourceTexts kSourceTexts[] = {
    {1, kAsInput, false, 70, "  DATA SOURCE =1: PROPERTIES FROM INPUT DATA CARDS"},
    {2, "      OBTAINED FROM USER DATA BANK FOR ", true, 70, "    DATA SOURCE =2: PROPERTIES FROM USER DATA BANK"},
    {3, "     OBTAINED FROM NEL40 DATA BANK FOR ", true, 70, "DATA SOURCE =3: PROPERTIES FROM  ZOLT  BANK: NEL40"},
    {4, kFromPpds, true, 70, "   DATA SOURCE =4: PROPERTIES FROM  PPDS  LONGBANK"},
    {5, "", false, 70, " DATA SOURCE =5: PROPERTIES FROM PPDS SPECIAL PACK"},
    {6, kAsInput, false, 65, "DATA SOURCE =6: PROPERTIES FROM  NEL40  IN R-IVAR INPUT"},
    {7, "     OBTAINED FROM DIPPR DATA BANK FOR ", true, 70, "DATA SOURCE =7: PROPERTIES FROM  ZOLT  BANK: DIPPR"},
};
constexpr SourceTexts kPpdsFractionTexts{4, kFromPpds, true, 65,
                                         "  DATA SOURCE =4: PROPS. FROM  PPDS  PET. FRACTION PACK"};

// The sign of the source code is ignored, so a component with a negative user bank code is
// recognised too.
bool IsFromUserBank(const ComponentSlot& slot) {
  return std::abs(Code(slot.DataSourceCode)) == Code(DataSource::kUserBank);
}

/// Without texts for an unknown source.
SourceTexts TextsOf(const ComponentSlot& slot) {
  // Tested before the table search, which looks at the source alone and would return the general
  // PPDS texts for a petroleum fraction.
  if (slot.DataSourceCode == DataSource::kPpds && slot.ComponentBankCode == kPetroleumFractionCode)
    return kPpdsFractionTexts;
  // A negative user bank code is replaced by the plain one so that it finds its row. Any other
  // negative code finds none, because the rows hold 1 to 7, and the callers then skip the empty
  // texts.
  const Int source = Code(IsFromUserBank(slot) ? DataSource::kUserBank : slot.DataSourceCode);
  const auto* found = std::ranges::find(kSourceTexts, source, &SourceTexts::source);
  return found != std::end(kSourceTexts) ? *found : SourceTexts{};
}

void WriteHeading(const ReportPass& pass, Int component) {
  const ComponentDataSetInput& input = pass.report.input.component_sets(component);
  const SourceTexts texts = TextsOf(pass.report.tables.component(component));
  pass.AskForRoom(pass.form.part == ReportPart::kInput ? 13 : 12);
  pass.WriteOpeningRule();
  pass.Write("'  *** COMPONENT  DATA - SET',I2,':',9X,A20", component, input.name);
  if (!texts.note.empty()) pass.Write("A,A", texts.note, texts.names_bank_entry ? input.bank_entry_name.view() : "");
  if (pass.results()) {
    pass.WriteLine(" ");
  } else {
    pass.Write("' CARD NO.',/,' 401 COMP ',A,1X,A20", pass.units.system_letter(), input.name);
  }
}

void WriteStreamHeading(const ReportPass& pass) {
  pass.Write("6X,'     STREAM  COMPONENT      PHASE       DATA  DATA BANK'");
  pass.Write("6X,'     NUMBER     NUMBER                SOURCE       CODE'");
}

// The name is optional: the list below a component's heading leaves it out, while
// ListStreamComponents passes it for the closing A20. The five integers before it are stream,
// component number, phase, source without its sign, and bank code.
template <typename... Name>
void WriteStreamLine(const ReportPass& pass, std::string_view prefix, Int stream, Int component, const Name&... name) {
  const ComponentSlot& slot = pass.report.tables.component(component);
  pass.Write(kStreamLine, prefix, stream, pass.report.tables.stream(stream).ComponentNumberBySlot(component),
             slot.ComponentConstants.ComponentPhaseIndicator, std::abs(Code(slot.DataSourceCode)),
             slot.ComponentBankCode, name...);
}

void WriteStreamsOfComponent(const ReportPass& pass, Int component) {
  WriteStreamHeading(pass);
  Int lines = 0;
  for (Int stream = 1; stream <= kMaxPropertyStreams; ++stream) {
    // Zero marks a stream without this component; a negative number still counts as present and is
    // listed.
    if (pass.report.tables.stream(stream).ComponentNumberBySlot(component) == 0) continue;
    WriteStreamLine(pass, pass.Prefix(402), stream, component);
    ++lines;
  }
  // Line counting belongs to paged output, and the explanation needs 120 columns, so an unpaged
  // unit ends here.
  if (!pass.unit.paged) return;
  // Three listed streams add two lines to the counter; none at all takes one off again.
  pass.report.printer.control.line_counter += lines - 1;  // The heading asked for room for one.
  const SourceTexts texts = TextsOf(pass.report.tables.component(component));
  if (!texts.explanation.empty()) pass.Write("A,A", std::string(texts.indent, ' '), texts.explanation);
}

void WriteConstants(const ReportPass& pass, const PureComponentConstants& constants) {
  const ReportUnitSelection& units = pass.units;
  pass.Write("6X,'     MOL.WT  CRIT.TEMP  CRIT.PRES  CRIT.DENS   ACENTRIC',/,23X,'DEG ',A,A",
             units.temperature_letter(),
             units.Choose("        BAR      KG/M3     FACTOR", "       PSIA     LB/FT3     FACTOR",
                          "    KGF/CM2      KG/M3     FACTOR"));

  // A "critical volume" above 10 was given as the critical density.
  const double density = constants.critical_volume > 10.0 ? constants.critical_volume
                                                          : constants.molecular_weight / constants.critical_volume;
  // Kept beside the converted values because presence is judged before conversion: a temperature
  // scale with an offset could turn a missing value into an ordinary number.
  const Array<double, 5> stored = {constants.molecular_weight, constants.critical_temperature,
                                   constants.critical_pressure, constants.critical_volume, constants.acentric_factor};
  // The fourth place changes meaning from volume to density: a molecular weight of 18 and a
  // critical volume of 0.056 show as 18 / 0.056, about 321, before unit conversion.
  const Array<double, 5> shown = {constants.molecular_weight, units.Temperature(constants.critical_temperature),
                                  units.Pressure(constants.critical_pressure), units(Quantity::kDensity, density),
                                  constants.acentric_factor};
  // Drops missing constants from the end only. Without critical volume and acentric factor the
  // count falls from 5 to 3; a gap before a given constant keeps its field, and the molecular
  // weight is written in any case.
  Int count = stored.size();
  while (count > 1 && !IsValueGiven(stored(count))) --count;
  pass.Write("A7,1X,5(F9.2,2X)", pass.Prefix(403), Row(shown).First(count));
}

void WritePetroleumFraction(const ReportPass& pass, const PetroleumFraction& fraction) {
  // Four lines: a blank one, two of headings and one of values.
  pass.AskForRoom(4);
  pass.Write("/,6X,'BOILING POINTS (DEG ',A,')     A.P.I.  MOLECULAR'", pass.units.temperature_letter());
  pass.WriteLine("      MOLAR     VOLUME    GRAVITY     WEIGHT (PETROLEUM FRACTIONS)");
  pass.Write("A7,1X,4(F9.1,2X)", pass.Prefix(404), fraction.molar_average_boiling_point,
             fraction.volume_average_boiling_point, fraction.api_gravity, fraction.molecular_weight);
}

/// The last slot of the streams in which an equation of state mixes the component; 0 when none does.
Int LastInteractingSlot(const PropertyPackageTables& tables, Int component) {
  if (tables.component(component).DataSourceCode != DataSource::kComponents) return 0;
  Int last = 0;
  for (const DataSetTables& set : tables.set) {
    // Relies on the order of VleMethod: a method that compares at or below kIdeal has no
    // interaction data to print. Sets without a stream are passed over before their number is used
    // as an index.
    if (set.DataSetStream < 1 || set.VleMethodCode <= VleMethod::kIdeal ||
        set.DataSourceCode != DataSource::kComponents)
      continue;
    const StreamTables& stream = tables.stream(set.DataSetStream);
    if (stream.FirstComponentSlot <= component && component <= stream.LastComponentSlot)
      last = std::max(last, stream.LastComponentSlot);
  }
  // With the component in slot 2 of streams that span slots 1 to 3 and 1 to 5, the result is 5, so
  // one print covers both.
  return last;
}

void WriteComponent(const ReportPass& pass, Int component) {
  const ComponentSlot& slot = pass.report.tables.component(component);
  if (pass.exporting()) {
    pass.WriteExportHeader(401, 'C', slot.ComponentBankCode, pass.report.input.component_sets(component).name);
    pass.WriteLine(" ");
  } else {
    WriteHeading(pass, component);
    WriteStreamsOfComponent(pass, component);
  }
  WriteConstants(pass, slot.ComponentConstants);
  // The bank code alone is not enough: a petroleum fraction from PPDS gets its own explanation in
  // the heading but not this block.
  if (IsFromUserBank(slot) && slot.ComponentBankCode == kPetroleumFractionCode)
    WritePetroleumFraction(pass, slot.PetroleumFractionData);
  WriteComponentTables(pass, slot);
  // Only to this pass's unit: were each pass to write the interaction data to every unit in use, the print unit
  // would get them twice and the second unit would get them ahead of the component they belong to.
  if (const Int last = LastInteractingSlot(pass.report.tables, component); last > 0)
    PrintInteractionData(pass, component, last);
  pass.WriteClosingRule();
}

}  // namespace

void PrintComponentDataReport(const PropertyReportContext& report, Int level, Int component, ReportForm form) {
  // The caller's level counts for the results form only; the other forms are offered to both
  // units.
  ForEachPass(report, form.part == ReportPart::kResults ? level : kBothUnits, form,
              [component](const ReportPass& pass) { WriteComponent(pass, component); });
}

void ListStreamComponents(const PropertyReportContext& report, Int stream) {
  const auto [print_unit, second_unit] = PackageUnits(report.printer.control);
  // The print unit is preferred, and the second unit takes the list when the print unit has no
  // positive number.
  const ReportPass pass{report, {.part = ReportPart::kInput}, print_unit.number > 0 ? print_unit : second_unit};
  const Array<Int, kMaxComponents>& numbers = report.tables.stream(stream).ComponentNumberBySlot;
  // Counts the entries that are not zero, the same test as in the loop below, plus a blank line
  // and two heading lines: four components ask for seven lines.
  pass.AskForRoom(numbers.size() - std::ranges::count(numbers, 0) + 3);
  pass.WriteLine(" ");
  WriteStreamHeading(pass);
  for (Int component = 1; component <= kMaxComponents; ++component) {
    if (numbers(component) != 0)
      WriteStreamLine(pass, " 401+2 ", stream, component, report.input.component_sets(component).name);
  }
}

}  // namespace plate
