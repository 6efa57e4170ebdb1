/*
 * Prints a data set as the calculation will use it, and directs the other forms of the report to
 * their writers. WritePropertyReport joins the set with its input and stream, hands the two input
 * forms to WriteDataSetInput, and otherwise opens passes that export the set or print its results.
 * WriteResults goes from identification through source, phase and generation data to the
 * composition, then adds the liquid, T-h-x and vapour tables. A set of no stream is accepted:
 * items read from the stream are then left out.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "proppkg/reports/property_reports.h"
#include "proppkg/reports/reported_set.h"
#include "proppkg/reports/table_writers.h"

namespace plate {
namespace {

// The position of a name gives its code, counted from 1 here and from 0 or 1 in the tables below,
// as the NameOf calls state. Names are filled on the left to 15 characters for the A15 fields.
// Inserting an entry would shift the names of the codes after it.
constexpr std::string_view DataSourceNames[] = {" 1=Direct Input", "2=USER DATABANK", "   3=COMPONENTS",
                                                "         4=PPDS", "NEL40 COMPONENT", "  NEL40 MIXTURE",
                                                "   7=DIPPR BANK", "       8=ZEDOZI", " 9=DIRECT INPUT"};
constexpr std::string_view StreamTypeNames[] = {"        0=UNSET", "  1=HYDROCARBON", "  2=REFRIGERANT",
                                                "3=OTHER ORGANIC", "      4=AQUEOUS", "          5=AIR",
                                                "      6=CRYOGEN", "7=NON-NEWTONIAN", "     8=FLUE GAS"};
// The third entry belongs to no code of its own. PressureDependenceName selects it for code 2 when
// the stream has a neighbouring pressure level.
constexpr std::string_view PressureDependenceNames[] = {"      1=IGNORED", "    2=ESTIMATED", " 2=INTERPOLATED"};
constexpr std::string_view PhaseNames[] = {"       0=LIQUID", "       1=VAPOUR", "    2=TWO-PHASE"};
constexpr std::string_view VleMethodNames[] = {"        0=IDEAL", "     1=SRK(RKS)", "     2=NOT USED"};
constexpr std::string_view MixingRuleNames[] = {"      0=DEFAULT", " 1=NEL40 MIXING", "  2=ZOLT MIXING",
                                                "     3=OLD ZOLT", "RESET->OLD ZOLT"};
constexpr std::string_view ThxCodeNames[] = {"         1=NONE", " 2=TEMPERATURES", " 3=BUBBLE/DEW T", "  4=REPLACE T-h",
                                             "5=REPLACE T-h-x"};

void WriteIdentification(const ReportPass& pass, const ReportedSet& set) {
  pass.WriteOpeningRule();
  pass.Write("'  *** STREAM',I2,2X,A40,':  ',F10.3,A8", set.tables.DataSetStream, set.input.DataSetTitle,
             pass.units.Pressure(set.tables.DataSetPressure), pass.units.Choose(" bar    ", " psia   ", " kgf/cm2"));
  pass.Write("57X,' [ Pressure Level',I2,' ]'", set.level());
}

// Changes what is printed, not the stored code. A component source whose stream has
// ComponentStreamFlag set is shown as a NEL40 component for fewer than two components and as a
// NEL40 mixture from two upward.
DataSource ShownSource(const ReportedSet& set) {
  if (set.tables.DataSourceCode == DataSource::kComponents && set.stream != nullptr &&
      set.stream->ComponentStreamFlag) {
    return set.tables.SetComponentCount < 2 ? DataSource::kNel40Component : DataSource::kNel40Mixture;
  }
  return SourceAsGiven(set.tables.DataSourceCode);
}

FixedText<26> ComponentCodeText(const ReportPass& pass, const ReportedSet& set) {
  const ComponentDataSetInput* component = set.FirstComponent(pass.report.input);
  const FixedText<15> name = component != nullptr ? FixedText<15>(component->name) : FixedText<15>();
  // A name of up to 10 characters takes 10 columns, a longer one the full 15. The fixed parts of
  // the text take 11, so the longest result has 11 + 15 = 26 characters and just fits the returned
  // text.
  const Int name_length = name.trimmed().size() <= 10 ? 10 : name.size();
  return FixedText<26>(FormatRecord("'(CODE =',I2,1X,A,')'", set.tables.DataBankCode, Columns(name, 1, name_length)));
}

std::string_view MolecularWeightSource(PhaseDataOrigin origin) {
  switch (origin) {
    case PhaseDataOrigin::kAbsent:
      return "(estimated) ";
    case PhaseDataOrigin::kInput:
      return "(input)     ";
    case PhaseDataOrigin::kGenerated:
      return "(calculated)";
  }
  // Reached when the origin holds a value that is none of the enumerators.
  return " ?          ";
}

void WriteSourceLines(const ReportPass& pass, const ReportedSet& set) {
  const DataSource source = ShownSource(set);
  pass.Write("'  Data Source        ',A15,'   |   Stream Type        ',A15", NameOf(DataSourceNames, 1, Code(source)),
             NameOf(StreamTypeNames, 0, Code(set.tables.StreamTypeCode)));
  // The next line shows the stream's molecular weight, so a set of no stream ends here.
  if (set.stream == nullptr) return;
  // A single component shows its bank code and name on the left and no origin for its molecular
  // weight. Other sources leave the left side blank and state the origin.
  const bool one_component = source == DataSource::kNel40Component;
  pass.Write("10X,A26,'   |   Molecular Wt.',A12,F9.2", one_component ? ComponentCodeText(pass, set) : FixedText<26>(),
             one_component ? "" : MolecularWeightSource(set.tables.PhasePointRows.PhaseMolecularWeightFlag),
             set.stream->PackageMolecularWeight);
}

std::string_view PressureDependenceName(const PropertyPackageTables& tables, const ReportedSet& set) {
  const auto same_stream = [&](Int other) {
    return tables.set.HasIndex(other) && tables.set(other).DataSetStream == set.tables.DataSetStream;
  };
  const PressureDependence code = set.tables.PressureDependenceCode;
  // Sets of a stream are numbered consecutively, so a second pressure level shows up as a
  // neighbour with the same stream number. If sets 4 and 5 both belong to stream 2, an estimated
  // dependence in set 4 is passed as 3 and named interpolated. HasIndex guards the neighbours of
  // the first and last set.
  const bool interpolated =
      code == PressureDependence::kEstimated && (same_stream(set.index - 1) || same_stream(set.index + 1));
  return NameOf(PressureDependenceNames, 1, interpolated ? 3 : Code(code));
}

void WriteGenerationLines(const ReportPass& pass, const DataSetTables& set) {
  if (set.SetComponentCount > 1) {
    pass.Write("'  VLE Method         ',A15,'   |   Mixing Rules       ',A15",
               NameOf(VleMethodNames, 0, Code(set.VleMethodCode)),
               NameOf(MixingRuleNames, 0, Code(set.MixingRuleCode)));
  }
  pass.Write("'  T-h-x Overide      ',A15,'   |   Temperatures (',A,') ',F7.2,' to',F7.2",
             NameOf(ThxCodeNames, 1, Code(set.ThxCode)), pass.units.temperature_letter(),
             pass.units.Temperature(set.SetTemperatureRange.lower),
             pass.units.Temperature(set.SetTemperatureRange.upper));
}

void WriteSpecialItems(const ReportPass& pass, const ReportedSet& set) {
  const GasDiffusionData& diffusion = set.tables.CondensationData;
  if (set.tables.PhaseIndicator == PhaseState::kTwoPhase && diffusion.DiffusionDataCode > DiffusionData::kNone) {
    pass.Write("A,E11.4,'   |   Dif.Coeff.Temperature (',A,') ',F8.2",
               pass.units.Choose("  Diffusion Coeff.(m2/s) ", "  Diffusion Coeff.(ft2/h)", "  Diffusion Coeff.(m2/s) "),
               pass.units(Quantity::kDiffusivity, diffusion.DiffusionCoefficient), pass.units.temperature_letter(),
               pass.units.Temperature(diffusion.DiffusionReferenceTemperature));
  }
  if (set.tables.StreamTypeCode == StreamType::kNonNewtonian) {
    const NonNewtonianReference& reference = set.input.non_newtonian_reference;
    pass.Write("'  Reference Shear Rate( /s)',F9.0,'   |   Shear Rate Exponent(s)',F7.2,' to',F7.2",
               reference.ReferenceShearRate, reference.PowerLawExponents);
  }
  if (set.tables.PhaseCompositionFlag == PhaseDataOrigin::kInput) {
    pass.Write("'  No.of Phase Components',I12", set.tables.PhaseComponentCount);
  }
}

/// Slots 1 to 5, 6 to 10 and so on each share a line.
void WriteComposition(const ReportPass& pass, const StreamTables& stream) {
  // Five entries of 7 + 1 + 12 = 20 characters after a 20-character margin fill the 120 characters
  // of a line. The title has exactly the width of that margin, so continuation lines align under
  // the first.
  constexpr Int kSlotsPerLine = 5;
  using Line = FixedText<120>;
  pass.WriteLine(Line());
  std::string line = "  Composition:Mole %";
  for (Int slot = std::max<Int>(stream.FirstComponentSlot, 1); slot <= stream.LastComponentSlot; ++slot) {
    AppendRecord(line, "F7.2,1X,A12", 100.0 * stream.ComponentMoleFractions(slot),
                 pass.report.input.component_sets(slot).name);
    // The line is closed by slot number, not by the count of entries on it. Slots 4 to 7 give a
    // first line with 4 and 5 and a second with 6 and 7, where the last slot closes a line that is
    // not full.
    if (slot % kSlotsPerLine != 0 && slot != stream.LastComponentSlot) continue;
    pass.WriteLine(Line(line));
    line.assign(20, ' ');
  }
}

void WriteResults(const ReportPass& pass, const ReportedSet& set) {
  // The report of set 1 starts on a new page; later sets follow on the same page if their opening
  // lines fit.
  if (set.index == 1) pass.AskForRoom(kForceNewPage);
  pass.AskForRoom(6);
  WriteIdentification(pass, set);

  const bool generated = IsGenerated(set.tables.DataSourceCode);
  WriteSourceLines(pass, set);
  pass.Write("'  Pressure Dependence',A15,'   |   Stream Phase       ',A15",
             PressureDependenceName(pass.report.tables, set), NameOf(PhaseNames, 0, Code(set.tables.PhaseIndicator)));
  if (generated) WriteGenerationLines(pass, set.tables);
  WriteSpecialItems(pass, set);
  if (generated && set.tables.SetComponentCount > 1 && set.stream != nullptr) WriteComposition(pass, *set.stream);

  WriteLiquidTable(pass, set.tables);
  WriteThxTable(pass, set.tables);
  WriteVapourTable(pass, set.tables);
  pass.WriteClosingRule();
}

}  // namespace

void WritePropertyReport(const PropertyReportContext& report, Int set, ReportForm form) {
  const ReportedSet reported(report, set);
  if (form.part == ReportPart::kInput || form.part == ReportPart::kInputAsRequested) {
    return WriteDataSetInput(report, reported, form);
  }
  // The output code selects the units for results. An export ignores it and goes to the export
  // unit of the form, if that is positive.
  ForEachPass(report, reported.tables.OutputCodeDigits.data_set_report, form, [&reported](const ReportPass& pass) {
    if (pass.exporting()) {
      ExportDataSet(pass, reported);
    } else {
      WriteResults(pass, reported);
    }
  });
}

}  // namespace plate
