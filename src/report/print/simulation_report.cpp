/*
 * Prints the results of a finished check or simulation of a plate heat exchanger as text in fixed
 * columns, laid out with Fortran-style edit descriptors. The stored results are only read; what is
 * worked out here are overall values, ratios, duties and differences for the tables. Each block of
 * lines is declared to the printer by an estimated count, so the counts and the conditions under
 * which lines are written have to change together. Values stay in SI units until they are printed,
 * and sums are formed before conversion. The number of sections decides the shape of nearly every
 * table: with one section there is a single column of values, with several an overall column
 * followed by one for each section.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "exchanger/geometry/pack_layout.h"
#include "exchanger/geometry/plate_pack_weight.h"
#include "report/exchanger_ends.h"
#include "report/print/plate_material_name.h"
#include "report/print/print_sections.h"
#include "report/print/printer.h"
#include "report/print/report_units.h"

namespace plate {
namespace {

constexpr double kCleanConductance = 1e7;  // W/m2 K; from here on the fouling layers count as absent.
constexpr double kLeastDivisor = 1e-6;     // A smaller flow fraction or area ratio was never calculated.

/// One copy of the report of a check or a simulation.
class SimulationReport {
 public:
  // Both arguments are held by reference and have to outlive the object. The section count and the
  // larger pass count are copied here, so later changes to the case would not reach them.
  SimulationReport(const ReportContext& report, const Printer& out)
      : report_(report),
        out_(out),
        units_(report.control.OutputUnits, AbsoluteBritishScale::kKelvin),
        section_count_(report.passes.SectionCount),
        most_passes_(report.control.MorePasses()) {}

  // The order of the calls is the order on the page. The opening block starts a new page and is
  // counted after it is written, whereas the two later blocks are announced beforehand, so that a
  // page break can fall in front of them and not inside them.
  void Write() const {
    out_.Announce(kNewPage);
    out_.Write("/,' *** RESULTS OF ',A,' CALCULATION :-',/", IsChecking() ? "CHECKING" : "SIMULATION");
    WriteFlowArrangement();
    WritePlateType();
    WriteStreamTable();
    WriteFlowsAndMargin();
    out_.Count(OpeningLines());

    out_.Announce(AreaAndFlowLines());
    WriteColumnHeading();
    WriteAreas();
    WriteChannels();
    WriteFlowFractions();

    AnnounceClosingLines();
    WriteWeightAndCoefficients();
    WritePressureDrops();
    WriteShearStresses();
    if (IsChecking()) WriteSurplus();
  }

 private:
  bool IsChecking() const { return report_.control.CalcMode == CalculationMode::kChecking; }
  // The option is read as a number: a code above zero asks for the distribution, while zero or a
  // negative code does not.
  bool AsksForFlowDistribution() const { return Code(report_.control.FlowDistributionCalcs) > 0; }

  // The rating skips the flow distribution when both streams have several passes, or when it fails before it.
  bool HasUniformResults() const {
    return AsksForFlowDistribution() && IsValueGiven(report_.sections.UniformOutletTemperature(1));
  }

  // Sections either coincide with the passes or divide them further. Three passes in three
  // sections give false, and the tables speak of passes; two passes in four sections give true,
  // and they speak of parallel sections.
  bool SectionsAreParallel() const { return section_count_ > most_passes_; }
  bool HasExtraResistance() const { return ResistanceBeyondMargin() > kLeastPrintedResistance; }

  /// The fouling resistance that the surface of a single-section check allows beyond its margin, m2 K/W. It is formed
  /// here from the section's own coefficients, times their summed resistances: the summary's value, divided by the
  /// clean coefficient, can differ from it in the last bit and so in the last printed digit.
  double ResistanceBeyondMargin() const {
    constexpr double kLeastMargin = 0.001;  // percent
    const PassResults& passes = report_.passes;
    const double margin = report_.streams.FoulingMargin;
    if (!IsChecking() || section_count_ != 1 || !(margin > kLeastMargin)) return 0.0;
    return ((1.0 + margin / 100.0) * passes.SectionAreaRatioInverse(1) - 1.0) *
           (1.0 / passes.SectionFilmCoeff(1, 1) + 1.0 / passes.SectionFilmCoeff(1, 2) +
            1.0 / passes.SectionWallConductance(1));
  }

  // The page breaks go by these counts, which are not always those of the lines written.
  Int OpeningLines() const { return 27 + 2 * section_count_ + (AsksForFlowDistribution() ? 2 : 0); }
  // With several sections and a flow distribution asked for, this gives 8 + 4 + 5 = 17 lines.
  Int AreaAndFlowLines() const { return 8 + (section_count_ > 1 ? 4 : 0) + (AsksForFlowDistribution() ? 5 : 0); }
  // The optional terms follow the tests used when writing: a pressure drop line for each stream
  // with a given maximum, and the surplus lines of a check. A check with both maxima given and no
  // extra resistance gives 6 + 2 + 3 = 11.
  Int ClosingLines() const {
    return 6 + std::ranges::count_if(report_.streams.arMaxDP, IsValueGiven) + (IsChecking() ? 3 : 0) +
           (HasExtraResistance() ? 1 : 0);
  }

  /// Heat that stream 1 gives or takes between its inlet and a specific enthalpy, W.
  double DutyTo(double enthalpy) const {
    // The absolute value makes the duty positive whether stream 1 is heated or cooled. A flow of 2
    // kg/s whose enthalpy changes from 400000 to 300000 J/kg gives 200000 W.
    return report_.streams.arMassFlowRate(1) * std::abs(report_.streams.arInletEnthalpy(1) - enthalpy);
  }

  double TotalDuty() const { return DutyTo(report_.streams.arOutletEnthalpy(1)); }

  /// The printed pressure drop of a stream from its inlet to a pressure.
  double DropTo(Int stream, double pressure) const {
    // The pressures are subtracted in SI units and only the difference is converted. At the
    // stream's own inlet the result is zero, and it grows along the flow as the pressure falls.
    return units_.Pressure(report_.streams.arInletPressure(stream) - pressure);
  }

  // Sections are numbered from 1, and the callable receives that number. The sum is taken in
  // section order, which fixes the rounding of its last bits.
  template <typename OfSection>
  double Sum(OfSection of_section) const {
    double sum = 0.0;
    for (Int section = 1; section <= section_count_; ++section) sum += of_section(section);
    return sum;
  }

  template <typename OfSection>
  std::vector<double> Each(OfSection of_section) const {
    std::vector<double> values;
    for (Int section = 1; section <= section_count_; ++section) values.push_back(of_section(section));
    return values;
  }

  /// A row of the section table: the overall value, and where there are several sections the value of each.
  template <typename OfSection>
  std::vector<double> TableRowOf(double overall, OfSection of_section) const {
    // With one section the callable is not used at all and the row holds just the overall value,
    // so that value must be complete by itself. Three sections give four values, the overall one
    // first.
    std::vector<double> values = section_count_ > 1 ? Each(of_section) : std::vector<double>();
    values.insert(values.begin(), overall);
    return values;
  }

  template <typename OfSection>
  std::vector<double> SummedRowOf(OfSection of_section) const {
    // The callable runs twice for each section when there are several, once for the sum and once
    // for the list, so it must give the same value each time. This suits quantities whose overall
    // value is a plain total.
    return TableRowOf(Sum(of_section), of_section);
  }

  void WriteFlowArrangement() const {
    const CaseControl& control = report_.control;
    // If either stream has a single pass, the streams are described one by one. Only when both
    // have several passes do the port positions decide: stream 1 entering where stream 2 leaves is
    // countercurrent, both entering at the same point is co-current, and anything else is mixed.
    if (control.NumberOfPasses(1) == 1 || control.NumberOfPasses(2) == 1) {
      for (Int stream = 1; stream <= kStreamCount; ++stream) WritePassesOf(stream);
    } else if (control.InletPortPoint(1) == control.OutletPortPoint(2)) {
      out_.Write("5X,'STREAMS ARE IN OVERALL COUNTERCURRENT FLOW, IN',I2,' PASSES'", most_passes_);
    } else if (control.InletPortPoint(1) == control.InletPortPoint(2)) {
      out_.Write("5X,'STREAMS ARE IN OVERALL CO-CURRENT FLOW, IN',I2,' PASSES'", most_passes_);
    } else {
      out_.Write("5X,'STREAMS IN MIXED CO-/COUNTER-CURRENT FLOW, IN',I2,' PASSES'", most_passes_);
    }
    if (AsksForFlowDistribution() && SectionsAreParallel()) {
      out_.Write("5X,'TO FIND FLOW DISTRIBUTION, THE EXCHANGER IS TREATED AS',I2,' PARALLEL SECTIONS'", section_count_);
    }
  }

  void WritePassesOf(Int stream) const {
    const CaseControl& control = report_.control;
    if (control.NumberOfPasses(stream) > 1) {
      return out_.Write("5X,'STREAM',I2,' IS IN MULTI-PASS ( ',I2,' ) FLOW'", stream, control.NumberOfPasses(stream));
    }
    // The direction follows from the inlet port alone: a stream that enters at the top flows down,
    // otherwise up.
    out_.Write("5X,'STREAM',I2,' IS IN SINGLE PASS ',A", stream,
               EndOfPort(control.InletPortPoint(stream)) == kTopEnd ? "DOWN-FLOW" : "UP-FLOW");
    // When the other stream has as many passes as there are sections, this single-pass stream
    // feeds all of them side by side. Against three passes in three sections it is reported as
    // split into three parallel passes.
    if (section_count_ > 1 && section_count_ == control.NumberOfPasses(OtherStream(stream))) {
      out_.Write("5X,'TO MATCH THE OTHER STREAM,  STREAM ',I2,'  IS SPLIT INTO',I2,' PARALLEL PASSES'", stream,
                 section_count_);
    }
  }

  void WritePlateType() const {
    const ExchangerGeometry& plate = report_.geometry;
    out_.Write("/,' *** THE FOLLOWING PLATE TYPE WAS USED:-     PLATE MATERIAL:- ',A,/",
               RatedPlateMaterialName(plate.PlateMaterial));
    out_.Line("     PORT CENTRES SEPN.      PLATE   PLATE    PORT   PLATE   PLATE   CHEVRON");
    out_.Line("       HORIZ.     VERT.  THICKNESS   PITCH   DIAM.   WIDTH    AREA     ANGLE");
    out_.Line(units_.IsBritish() ? "          IN.       IN.        IN.     IN.     IN.     IN.     FT2"
                                 : "           MM        MM         MM      MM      MM      MM      M2");
    out_.Write("5X,F8.1,2X,F8.1,3X,F8.3,2X,F6.3,2(2X,F6.1),1X,F7.4,2X,F8.1",
               units_.Length(plate.HorizontalPortCentreDistance), units_.Length(plate.VerticalPortCentreDistance),
               units_.Length(plate.PlateThickness), units_.Length(plate.CompressedPlatePitch),
               units_.Length(plate.PortDiameter), units_.Length(plate.PlateWidth), units_.Area(plate.AreaOfPlate),
               units_.Angle(plate.ChevronAngle));
  }

  // The table stands as the plate does: the ports at the top first, those at the bottom last.
  void WriteStreamTable() const {
    out_.Write("/,' *** STREAM           PRESSURE DROP       TEMPERATURE       QUALITY   HEAT LOAD'");
    out_.Write("'     CONDITIONS',10X,A10,8X,A10,16X,A10", units_.Label(Quantity::kPressure),
               units_.Label(Quantity::kTemperature), units_.Label(Quantity::kHeatLoad));
    out_.Line("                      STR 1   STR 2     STR 1   STR 2   STR 1 STR 2");
    WritePortsAt(kTopEnd);
    WriteSectionEnds(kTopEnd, SectionsAreParallel() ? " TOP OF SECTION " : "    TOP OF PASS ");
    WriteSectionEnds(kBottomEnd, SectionsAreParallel() ? " BOTTOM OF SECT." : " BOTTOM OF PASS ");
    WritePortsAt(kBottomEnd);
    // The total stands under the heat loads of the sections: a section line takes 17 + 1 + 1 + 16
    // + 2 + 16 + 2 + 12 + 1 = 68 columns before that field. With one section no total is added,
    // and a blank line takes its place.
    if (section_count_ > 1) {
      out_.Write("68X,F11.2", units_.HeatLoad(TotalDuty()));
    } else {
      out_.Line();
    }
    if (HasUniformResults()) WriteUniformOutlets();
  }

  void WritePortsAt(Int plate_end) const {
    for (const ExchangerEnd end : kExchangerEnds) {
      const auto& ports =
          end == ExchangerEnd::kInlet ? report_.control.InletPortPoint : report_.control.OutletPortPoint;
      for (Int stream = 1; stream <= kStreamCount; ++stream) {
        // Each port is printed in the call for its own end of the plate, so the two calls together
        // list the four ports once, wherever the inlets and outlets lie.
        if (EndOfPort(ports(stream)) != plate_end) continue;
        const StatePoint state = EndStateOf(report_.streams, stream, end);
        // The two layouts put a stream's values under its own headings and leave the other
        // stream's columns blank. The pressure drop starts after 17 + 2 = 19 columns for stream 1
        // and after 17 + 10 = 27 for stream 2, as in the section lines.
        out_.Write(RuntimeLayout{stream == 1 ? "A17,2X,F8.3,10X,F8.1,10X,F6.3" : "A17,10X,F8.3,10X,F8.1,8X,F6.3"},
                   EndLabel(end), DropTo(stream, state.pressure), units_.Temperature(state.temperature), state.quality);
      }
    }
  }

  // The labels have 16 characters and stand at the left of their 17-character field, the blank after them keeping the
  // section number clear of the word before it.
  void WriteSectionEnds(Int plate_end, const FixedText<17>& label) const {
    for (Int section = 1; section <= section_count_; ++section) {
      const SectionEndState& first = report_.passes.PassEndStates(plate_end, section, 1);
      const SectionEndState& second = report_.passes.PassEndStates(plate_end, section, 2);
      // The drops are measured from the stream's inlet to the exchanger, not from the start of the
      // section, so they accumulate from pass to pass.
      std::string line = FormatRecord("A17,I1,1X,2F8.3,2X,2F8.1,2X,2F6.3", label, section, DropTo(1, first.EndPressure),
                                      DropTo(2, second.EndPressure), units_.Temperature(first.EndTemperature),
                                      units_.Temperature(second.EndTemperature), first.EndQuality, second.EndQuality);
      // A section appears twice in the table, at its top and at its bottom. Its heat load goes on
      // the bottom line only, so that the column adds up to the total beneath it.
      if (plate_end == kBottomEnd) {
        AppendRecord(line, "1X,F11.2", units_.HeatLoad(report_.sections.SectionDutyFraction(section) * TotalDuty()));
      }
      out_.Line(line);
    }
  }

  void WriteUniformOutlets() const {
    const SectionData& uniform = report_.sections;
    // The second label line is 19 columns wide, the same as label, section number and blank in a
    // section line, so these figures fall into the same columns. The heat load is that of stream 1
    // down to its uniform outlet enthalpy.
    out_.Write("' OUTLET IF UNIFORM',/,' FLOW DISTRIBUTION ',2F8.3,2X,2F8.1,2X,2F6.3,1X,F11.2,/",
               DropTo(1, uniform.UniformOutletPressure(1)), DropTo(2, uniform.UniformOutletPressure(2)),
               units_.Temperature(uniform.UniformOutletTemperature(1)),
               units_.Temperature(uniform.UniformOutletTemperature(2)), uniform.UniformOutletQuality(1),
               uniform.UniformOutletQuality(2), units_.HeatLoad(DutyTo(uniform.UniformOutletEnthalpy(1))));
  }

  void WriteFlowsAndMargin() const {
    const StreamData& streams = report_.streams;
    const std::string_view flow_unit = units_.Label(Quantity::kMassFlow, 6);
    out_.Write("' MASS FLOW RATE: STREAM 1',F9.1,A", units_.MassFlow(streams.arMassFlowRate(1)), flow_unit);
    out_.Write("'                 STREAM 2',F9.1,A", units_.MassFlow(streams.arMassFlowRate(2)), flow_unit);
    if (IsChecking()) {
      out_.Write("/,' SPECIFIED FOULING MARGIN',F9.1,'  PERCENT'", streams.FoulingMargin);
    } else {
      out_.Write(
          "/,' NO FOULING MARGIN ALLOWED FOR IN SIMULATION:',/,18X,' ACTUAL/REQUIRED AREA RATIOS SHOULD THUS BE 1.0'");
    }
  }

  void WriteColumnHeading() const {
    out_.Line();
    if (section_count_ <= 1) return;
    std::string words = FormatRecord("25X,'  OVERALL'");
    std::string numbers = FormatRecord("25X,'   VALUES'");
    // Each section adds nine columns to both lines, the width of the 1X,F8.n fields in the rows
    // below. The 25 blanks in front match the row labels, and the first nine columns after them
    // belong to the overall values.
    for (Int section = 1; section <= section_count_; ++section) {
      AppendRecord(words, "A9", SectionsAreParallel() ? "SECTION" : "PASS");
      AppendRecord(numbers, "7X,I2", section);
    }
    out_.Line(words);
    out_.Line(numbers);
  }

  void WriteAreas() const {
    const PassResults& passes = report_.passes;
    // The overall ratio weights each section's ratio by its share of the duty. Duty fractions of
    // 0.6 and 0.4 with inverse ratios of 0.8 and 1.0 give 0.6 / 0.8 + 0.4 / 1.0 = 1.15.
    const double overall_ratio =
        Sum([&](Int j) { return report_.sections.SectionDutyFraction(j) / passes.SectionAreaRatioInverse(j); });
    out_.Write("' ACTUAL/REQUIRED AREA    ',6(1X,F8.3)",
               TableRowOf(overall_ratio, [&](Int j) { return 1.0 / (passes.SectionAreaRatioInverse(j) + 1e-10); }));
    if (IsChecking() && HasUniformResults()) WriteUniformAreaRatios();

    // A total area is summed as calculated and converted once, as the sections' own areas are.
    const auto area_row = [&](const PerSection& areas) {
      return TableRowOf(units_.Area(Sum([&](Int j) { return areas(j); })),
                        [&](Int j) { return units_.Area(areas(j)); });
    };
    const std::string_view area_unit = units_.Label(Quantity::kArea, 5);
    out_.Write("' ACTUAL SURFACE AREA',A5,6(1X,F8.3)", area_unit, area_row(passes.SectionActualArea));
    if (report_.control.DoubleBankingOption != 0) {
      out_.Write("' EFF. HEAT TR. AREA ',A5,6(1X,F8.3)", area_unit, area_row(passes.SectionEffectiveArea));
    }
    // The count is an area divided by the area of one plate and need not be whole: 12.6 m2 on
    // plates of 0.5 m2 prints as 25.2.
    out_.Write("' EFFECTIVE N0. OF PLATES:',6(1X,F8.1)",
               SummedRowOf([&](Int j) { return passes.SectionEffectiveArea(j) / report_.geometry.AreaOfPlate; }));
  }

  void WriteUniformAreaRatios() const {
    const SectionData& uniform = report_.sections;
    std::string line = FormatRecord("'  (UNIFORM FLOW DISTRIB.)  (',F5.3,')'", uniform.UniformOverallAreaRatio);
    // These ratios are stored by pass, not by section, so the loop runs to the larger pass count.
    // With one pass the overall ratio already says everything and the loop does not start.
    for (Int pass = 1; most_passes_ > 1 && pass <= most_passes_; ++pass) {
      AppendRecord(line, "'  (',F5.3,')'", uniform.UniformSectionAreaRatio(pass));
    }
    out_.Line(line);
  }

  /// How many sections, counted from the first, a stream enters side by side; 0 where the passes do not tell.
  Int ParallelSectionsOf(Int stream) const {
    // Two passes in four sections give 2, a single pass gives all the sections, and one pass per
    // section gives 1. Another combination, such as two passes in six sections, gives 0, which
    // makes the overall flow area print as zero.
    const Int passes = report_.control.NumberOfPasses(stream);
    if (passes == 1) return section_count_;
    if (passes == section_count_) return 1;
    return passes == 2 && section_count_ == 4 ? 2 : 0;
  }

  void WriteChannels() const {
    const PassResults& passes = report_.passes;
    for (Int stream = 1; stream <= kStreamCount; ++stream) {
      // The area of the parallel sections is summed as calculated and converted once.
      const auto flow_area = [&](Int j) { return units_.Area(passes.SectionFlowArea(j, stream)); };
      // Sections that a stream passes one after another do not add to its flow area, so only those
      // entered side by side are summed. Four sections of 0.02 m2 with two passes give 0.04 m2.
      const double overall =
          Sum([&](Int j) { return j <= ParallelSectionsOf(stream) ? passes.SectionFlowArea(j, stream) : 0.0; });
      out_.Write("' FLOW AREA, STREAM',I2,A5,6(1X,F8.4)", stream, units_.Label(Quantity::kArea, 5),
                 TableRowOf(units_.Area(overall), flow_area));
    }
    for (Int stream = 1; stream <= kStreamCount; ++stream) {
      out_.Write("' EFF.NO.CHANNELS, STRM.',I1,' ',6(1X,F8.1)", stream,
                 SummedRowOf([&](Int j) { return passes.SectionChannels(j, stream); }));
    }
  }

  void WriteFlowFractions() const {
    if (section_count_ <= 1) return;
    for (Int stream = 1; stream <= kStreamCount; ++stream) {
      // There is no overall value in this row. The label takes 24 columns and the 10 blanks bring
      // the first fraction to column 35, under the first section and past the overall column.
      out_.Write("' FLOW FRACTIONS - STRM.',I1,10X,5(1X,F8.4)", stream,
                 Each([&](Int j) { return report_.sections.SectionFlowFraction(j, stream); }));
      // A stream with one pass per section sends its whole flow through each of them, so there is
      // no split to compare with a uniform one.
      if (HasUniformResults() && report_.control.NumberOfPasses(stream) != section_count_) {
        WriteUniformFlowFractions(stream);
      }
    }
  }

  void WriteUniformFlowFractions(Int stream) const {
    const SectionData& sections = report_.sections;
    std::string fractions;
    for (Int section = 1; section <= section_count_; ++section) {
      AppendRecord(fractions, "' (',F6.4,')'", sections.UniformFlowFraction(section, stream));
    }
    out_.Write("'   (UNIFORM DISTRIBUTION)',9X,A", fractions);
    if (sections.UniformFlowFraction(1, 1) > kLeastDivisor) {
      // A value above 1 means that the section gets more than its uniform share: 0.55 of the flow
      // where 0.50 would be uniform gives 1.1.
      out_.Write("'    RELATIVE FLOW/CHANNEL',9X,5(1X,F8.4)", Each([&](Int j) {
                   return sections.SectionFlowFraction(j, stream) / sections.UniformFlowFraction(j, stream);
                 }));
    }
  }

  // A table that continues on a new page gets its column heading again.
  void AnnounceClosingLines() const {
    // One blank line and two heading lines, as WriteColumnHeading writes them for several
    // sections.
    constexpr Int kColumnHeadingLines = 3;
    // Announce stands first in the condition because it has to run in every case; with the
    // operands exchanged, a report of one section would not announce its closing block.
    if (out_.Announce(ClosingLines()) && section_count_ > 1) {
      WriteColumnHeading();
      out_.Count(kColumnHeadingLines);
    }
  }

  void WriteWeightAndCoefficients() const {
    const PassResults& passes = report_.passes;
    out_.Write("' PLATES PACK WEIGHT ',A5,1X,F8.2", units_.Label(Quantity::kMass, 5),
               units_.Mass(PlatePackWeight(report_.control, report_.geometry, report_.designs, 1)));
    out_.Write("' HEAT TR.COEFF.',A10", units_.Label(Quantity::kHeatTransferCoefficient));
    for (Int stream = 1; stream <= kStreamCount; ++stream) {
      // As for the mean temperature difference, the weighted sum is converted once, not term by term.
      const auto film = [&](Int j) { return units_.Coefficient(passes.SectionFilmCoeff(j, stream)); };
      // Duty fractions of 0.6 and 0.4 with coefficients of 5000 and 4000 give 4600. The result is
      // a mean only as long as the fractions add up to one.
      const double duty_weighted =
          Sum([&](Int j) { return report_.sections.SectionDutyFraction(j) * passes.SectionFilmCoeff(j, stream); });
      out_.Write("'    STREAM',I2,' (CLEAN)     ',6(1X,F8.0)", stream,
                 TableRowOf(units_.Coefficient(duty_weighted), film));
    }

    // The wall and fouling conductances are taken from section 1 and printed once for the whole
    // exchanger, unlike the film coefficients. The fouling value is compared with its limit in SI
    // units, before any conversion.
    const double wall = units_.Coefficient(passes.SectionWallConductance(1));
    if (passes.SectionFoulingConductance(1) < kCleanConductance) {
      out_.Write("'    FOULING/WALL         ',F7.0,'/',F7.0", units_.Coefficient(passes.SectionFoulingConductance(1)),
                 wall);
    } else {
      out_.Write("'    FOULING/WALL          ---- /',F7.0", wall);
    }

    // In the absolute British units the label is that of the British system, "deg F", and so the differences are
    // given in Fahrenheit degrees too, not in the kelvin-sized degrees of the absolute temperatures above them.
    // The overall value is the mean of the differences as calculated, converted once: converting each before
    // averaging can move a halfway value to the other side of its last printed digit.
    const auto difference = [&](Int j) { return units_.TemperatureDifference(passes.SectionMeanTempDiff(j)); };
    // Each section counts equally here, unlike the film coefficients, which are weighted by duty:
    // differences of 18 and 22 give 20.
    const double mean = Sum([&](Int j) { return passes.SectionMeanTempDiff(j); }) / Real(section_count_);
    out_.Write("' MEAN TEMP.DIFF.    ',A5,6(1X,F8.2)", units_.Label(Quantity::kTemperatureDifference, 5),
               TableRowOf(units_.TemperatureDifference(mean), difference));
  }

  void WritePressureDrops() const {
    const StreamData& streams = report_.streams;
    out_.Line();
    for (Int stream = 1; stream <= kStreamCount; ++stream) {
      if (!IsValueGiven(streams.arMaxDP(stream))) continue;
      // The ratio has no unit, so nothing is converted. A fall from 500000 to 440000 Pa against a
      // maximum of 50000 Pa prints as 1.20; values above 1 exceed the limit.
      out_.Write("' PRESSURE DROP IN STREAM',I2,' IS',F8.2,'  TIMES THE SPECIFIED MAXIMUM'", stream,
                 (streams.arInletPressure(stream) - streams.arOutletPressure(stream)) / streams.arMaxDP(stream));
    }
  }

  void WriteShearStresses() const {
    out_.Line();
    for (Int stream = 1; stream <= kStreamCount; ++stream) {
      const double stress = report_.walls.arWallStress(stream);
      if (!IsValueGiven(stress)) continue;
      // Stresses are held in N/m2 and are printed unconverted outside the British system. In psi
      // they are small, 50 N/m2 being about 0.0073, hence the four decimals there.
      if (units_.IsBritish()) {
        out_.Write("' MEAN WALL SHEAR STRESS IN STREAM',I2,' IS',F8.4,'  PSI'", stream, units_.Stress(stress));
      } else {
        out_.Write("' MEAN WALL SHEAR STRESS IN STREAM',I2,' IS',F8.1,'  N/M2'", stream, stress);
      }
    }
  }

  void WriteSurplus() const {
    const double required = Sum([&](Int j) { return report_.passes.SectionAreaRatioInverse(j); });
    // The excess comes from the plain mean of the inverse ratios: 0.8 and 1.0 give 2 / 1.8 - 1, or
    // 11.1 percent. It can therefore differ from the overall ratio in the area table, which is
    // weighted by duty.
    if (required > kLeastDivisor) WriteAreaExcess(100.0 * (Real(section_count_) / required - 1.0));
    if (HasExtraResistance()) {
      out_.Write("' EFFECTIVE RESISTANCE BEYOND SPECIFIED MARGIN (M2 K/W)   ',F10.7", ResistanceBeyondMargin());
    }
  }

  void WriteAreaExcess(double percent) const {
    const double margin = report_.streams.FoulingMargin;
    // A shortfall is printed as the share of the required area that is present, so -8 becomes 92.0
    // percent.
    if (percent <= 0.0) {
      out_.Write("/,' SURFACE AREA IS ONLY',F7.1,' PERCENT OF THE REQUIRED VALUE:'", percent + 100.0);
      out_.Write("31X,' EFFECTIVE FOULING MARGIN IS NEGATIVE.'");
    } else if (percent != margin) {
      out_.Write("/,' SURFACE AREA IS',F6.1,'  PERCENT OVER THE REQUIRED VALUE:'", percent);
      out_.Write("26X,' THIS IS ',A,' THAN THE SPECIFIED FOULING MARGIN.'", percent > margin ? "HIGHER" : "LOWER");
    }
  }

  const ReportContext& report_;
  const Printer& out_;
  ReportUnits units_;
  Int section_count_;
  Int most_passes_;  ///< The larger of the two streams' pass counts.
};

}  // namespace

void WriteSimulationResults(const ReportContext& report, PrintControl& print) {
  // A new report object is built for each call that PrintCopies makes, so no state passes from one
  // copy to the next, and the references it holds are used only during that call.
  PrintCopies(report, print, [&](const Printer& out) { SimulationReport(report, out).Write(); });
}

}  // namespace plate
