/*
 * Prints the comparison of the designs found for a duty: the duty and plate types, the choice
 * made, a summary when there are many designs, and then the designs side by side in blocks of
 * three. WriteDesignResults passes this body to PrintCopies, which supplies the Printer that every
 * part writes to. ReportUnits converts the figures and picks the unit labels. The parts also tell
 * the Printer how many lines they take, since page breaks depend on those counts. The asterisks
 * placed beside figures in the blocks are explained by notes at the end.
 */
#include <algorithm>
#include <string>

#include "report/design_values.h"
#include "report/print/plate_material_name.h"
#include "report/print/print_sections.h"
#include "report/print/printer.h"
#include "report/print/report_units.h"

namespace plate {
namespace {

// Three cells of 18 columns after a label of 26 make a line of 80 columns.
constexpr Int kDesignsPerBlock = 3;

// The page breaks go by these counts of lines, which leave out the rows of the plate types and of the summary.
constexpr Int kOpeningLines = 20;
// Two blank lines and three lines of heading; WriteSummary adds one for each stored design.
constexpr Int kSummaryLines = 5;
constexpr Int kBlockLines = 27;

// Types are numbered from 1, so type 1 is A and type 3 is C. The letters in the table of plate
// types are the key to those in the summary and the blocks.
char PlateTypeLetter(Int type) { return static_cast<char>('A' + type - 1); }

// A space stands in for a missing mark, so the columns after it do not move.
char PortLossMark(const DesignSelection& selection, Int design, Int stream) {
  return RisksMaldistribution(selection, design, stream) ? '*' : ' ';
}

bool IsVelocityLimited(const DesignResults& designs, Int design) { return designs.arVelocityLimited(design) == 1; }

void WriteDuty(const Printer& out, const ReportContext& report, const ReportUnits& units) {
  const StreamData& streams = report.streams;
  // Every mode other than kDesign is titled EXTEND.
  out.Write("/,' *** RESULTS OF  ',A,'  CALCULATION FOR THE DUTY:-'",
            report.control.CalcMode == CalculationMode::kDesign ? "DESIGN" : "EXTEND");
  out.Write("/,11X,'MASS    INLET   OUTLET   INLET     PRESSURE  HEAT   MIN.FOULING'");
  out.Write("11X,'FLOW    TEMP.   TEMP.    PRESSURE  DROP      LOAD   MARGIN      LMTD'");
  const char degrees = units.TemperatureLetter();
  // The three long unit strings are all 29 characters wide, which keeps PERCENT and the last
  // degree sign under their headings in each system.
  out.Write(
      "11X,A,'    DEG ',A1,'   DEG ',A1,A,'  PERCENT    DEG ',A1", units.Choose("KG/H", "LB/H", "KG/H"), degrees,
      degrees,
      units.Choose("    BAR       BAR       KW   ", "    PSIA      PSI       BTU/H", "    KG/CM2    KG/CM2   KCAL/H"),
      degrees);
  out.Write("45X,'(ALLOWED)'");
  // The last column is the allowed pressure drop of the stream, not a calculated one, as the
  // heading above says.
  for (Int stream = 1; stream <= kStreamCount; ++stream) {
    out.Write("' STR',I2,1X,F8.0,2X,F7.1,1X,F7.1,2X,F7.2,2X,F7.2", stream,
              units.MassFlow(streams.arMassFlowRate(stream)), units.Temperature(streams.arInletTemperature(stream)),
              units.Temperature(streams.arOutletTemperature(stream)), units.Pressure(streams.arInletPressure(stream)),
              units.Pressure(streams.arMaxDP(stream)));
  }
  // These three figures belong to the duty as a whole and have a line of their own. The 50X skips
  // exactly the width of a stream line, which puts them under the last three headings.
  out.Write("50X,F11.0,4X,F5.1,4X,F5.1", units.HeatLoad(streams.TotalHeatExchanged), streams.FoulingMargin,
            units.TemperatureDifference(report.designs.DesignLmtd));
}

void WritePlateTypes(const Printer& out, const ReportContext& report, const ReportUnits& units) {
  const DesignResults& designs = report.designs;
  out.Write("/,' *** THE FOLLOWING PLATE TYPES WERE USED:-     PLATE MATERIAL:- ',A,/",
            PlateMaterialName(report.geometry.PlateMaterial));
  out.Line(" PLATE  PORT CENTRES SEPN.      PLATE   PLATE    PORT   PLATE   PLATE   CHEVRON");
  out.Line("  TYPE    HORIZ.     VERT.  THICKNESS   PITCH   DIAM.   WIDTH    AREA     ANGLE");
  out.Line(units.IsBritish() ? "             IN.       IN.        IN.     IN.     IN.     IN.     FT2"
                             : "              MM        MM         MM      MM      MM      MM      M2");
  // The thickness is one value shared by all types, while the other columns are read for each
  // type. The repeated group 2(2X,F6.1) takes the port diameter and then the width.
  for (Int type = 1; type <= StoredPlateTypeCount(designs); ++type) {
    out.Write("3X,A1,4X,F8.1,2X,F8.1,3X,F8.3,2X,F6.3,2(2X,F6.1),1X,F7.4,2X,F8.1", PlateTypeLetter(type),
              units.Length(designs.TypeHorizDist(type)), units.Length(designs.TypeVertDist(type)),
              units.Length(designs.DesignPlateThickness), units.Length(designs.TypePitch(type)),
              units.Length(designs.TypePortDiam(type)), units.Length(designs.TypeWidth(type)),
              units.Area(designs.TypeArea(type)), units.Angle(designs.TypeChevAngle(type)));
  }
}

void WriteChoice(const Printer& out, const DesignResults& designs, const DesignSelection& selection) {
  // NumberOfDesigns counts the designs identified and can exceed those stored. Up to kMaxDesigns
  // the text just ends in a dash; beyond that it says that 12 are listed. That 12 is part of the
  // text, so it has to be changed along with kMaxDesigns.
  out.Write("/,/,' ***',I4,'  DESIGNS WERE IDENTIFIED:',A", designs.NumberOfDesigns,
            designs.NumberOfDesigns <= kMaxDesigns ? "-" : "  THE FOLLOWING  12  HAVE LOW SURFACE AREAS:-");
  // The wording is AND only if every identified design is at risk, for example 5 out of 5. With 4
  // out of 5 it becomes AND/OR NO.
  out.Write("' ***  DESIGN NO. (',I2,') HAS THE LOWEST AREA ',A,' DANGER OF MALDISTRIBUTION'", selection.ChosenDesign,
            selection.NumberMaldDesigns == designs.NumberOfDesigns ? "AND" : "AND/OR NO");
}

void WriteSummary(const Printer& out, const ReportContext& report, const ReportUnits& units) {
  const DesignResults& designs = report.designs;
  out.Write("/,/,'  SUMMARY OF DESIGNS:-',/,'   DESIGN  PLATE    NO. PASSES/CHANNELS      AREA   DANGER OF'");
  out.Write("6X,'NO.   TYPE  EXCH.   STR-1   STR-2',A10,'   MALDISTRIBUTION'", units.IsBritish() ? "FT2" : "M2");
  for (Int design = 1; design <= StoredDesignCount(designs); ++design) {
    // The group 2(2X,I2,'/',I3) is used twice, so the passes and channels of the hot side must
    // both come before those of the cold side. The two marks at the end are for streams 1 and 2.
    out.Write("7X,I2,6X,A1,3X,I3,1X,2(2X,I2,'/',I3),F10.2,6X,2A1", design, PlateTypeLetter(designs.arPlateType(design)),
              designs.arNumberExchangers(design), designs.arNumberPassHot(design), designs.arChannelsPerPassHot(design),
              designs.arNumberPassCold(design), designs.arChannelsPerPassCold(design),
              units.Area(TotalAreaOfDesign(designs, design)), PortLossMark(report.selection, design, 1),
              PortLossMark(report.selection, design, 2));
  }
  // Keeps the line count in step with what was just written, so that the blocks that follow break
  // pages in the right place.
  out.Count(kSummaryLines + StoredDesignCount(designs));
}

/// Up to three designs side by side. Each row is a label followed by one cell for each design.
class ComparisonBlock {
 public:
  // The last design is cut off at the number stored: with 7 designs, the block that starts at 7
  // holds one cell. With none stored, last_ is 0, below first_, and the rows consist of labels
  // alone. The block keeps references to its arguments, so it must not outlive them.
  ComparisonBlock(const Printer& out, const ReportContext& report, const ReportUnits& units, Int first)
      : out_(out),
        report_(report),
        designs_(report.designs),
        units_(units),
        first_(first),
        last_(std::min(first + kDesignsPerBlock - 1, StoredDesignCount(report.designs))) {}

  void Write() const {
    // Comes before the first line of the block because it is the count for the block as a whole.
    // The figure is fixed, although the shear stress row may be left out.
    out_.Announce(kBlockLines);
    out_.Write("/");
    WriteRow(" DESIGN NO.               ", "", [](Int d) { return FormatRecord("7X,'(',I2,')'", d); });
    WriteRule();
    WriteSize();
    WriteRule();
    WriteMargins();
    out_.Line();
    WritePasses();
    out_.Line();
    WritePressureDrops();
    WriteShearStresses();
    out_.Line();
    WriteCoefficients();
    out_.Line();
    WriteVelocitiesAndHoldUp();
  }

 private:
  // A label and its unit together fill these 26 columns, usually 20 and 6. A longer unit needs a
  // shorter label, as in the row of film coefficients with 16 and 10.
  static constexpr Int kLabelColumns = 26;
  static constexpr Int kCellColumns = 18;

  // Builds the full line before printing it. The cell function receives the design number, not its
  // position in the block, and returns text already converted and laid out.
  template <typename CellOf>
  void WriteRow(std::string_view label, std::string_view unit, CellOf cell_of) const {
    std::string line = FormatRecord("A,A", label, unit);
    for (Int design = first_; design <= last_; ++design) {
      // Moves to the fixed start of the cell, after 26, 44 or 62 characters. Short cells are
      // filled up with spaces, and text that runs past the start of the next cell is cut there, so
      // a cell must stay within 18 columns.
      line.resize(kLabelColumns + (design - first_) * kCellColumns, ' ');
      line += cell_of(design);
    }
    out_.Line(line);
  }

  /// A row whose cells hold one quantity of stream 1 and of stream 2.
  void WriteStreamRow(std::string_view label, std::string_view unit, Layout<double, double> cell, Quantity quantity,
                      const DesignReals& hot, const DesignReals& cold) const {
    // Both values go through the same conversion. Fractions and times in seconds pass kNone, as
    // their rows read the same in every unit system.
    WriteRow(label, unit, [&](Int d) {
      return FormatRecord(cell, units_.Convert(quantity, hot(d)), units_.Convert(quantity, cold(d)));
    });
  }

  void WriteRule() const {
    // The rules appear in paged output only.
    if (out_.IsPaged()) out_.Line(" ==========");
  }

  /// A length to the nearest 50 mm or 2 inches.
  Int ApproximateSize(double length) const {
    // Rounds the number of steps, not the length: 1234 mm is 24.68 steps of 50, which becomes 25
    // and prints as 1250. In British units 48.6 inches gives 24 steps of 2, so 48.
    const Int step = units_.IsBritish() ? 2 : 50;
    return RoundToInt(units_.Length(length) / Real(step)) * step;
  }

  void WriteSize() const {
    constexpr double kFrameAllowance = 1.2;
    WriteRow(" NO.OF EXCHANGERS         ", "",
             [&](Int d) { return FormatRecord("8X,I2", designs_.arNumberExchangers(d)); });
    WriteRow(" PLATE TYPE, NO.OF PLATES ", "", [&](Int d) {
      return FormatRecord("9X,A1,',',I4", PlateTypeLetter(designs_.arPlateType(d)), ThermalPlatesOfDesign(designs_, d));
    });
    // Height and width are the distance between port centres plus one port diameter, enlarged by
    // the allowance. With 1.0 m and 0.2 m that is 1.44 m, printed as 1450. The length is the
    // number of plates times the pitch, without allowance.
    WriteRow(" APPROX. SIZE H,W,L ", units_.Choose("    MM", "INCHES", "    MM"), [&](Int d) {
      const Int type = designs_.arPlateType(d);
      const double port = designs_.TypePortDiam(type);
      return FormatRecord("1X,I5,',',I4,',',I5",
                          ApproximateSize((designs_.TypeVertDist(type) + port) * kFrameAllowance),
                          ApproximateSize((designs_.TypeHorizDist(type) + port) * kFrameAllowance),
                          ApproximateSize(Real(ThermalPlatesOfDesign(designs_, d)) * designs_.TypePitch(type)));
    });
    WriteRow(" TOTAL AREA         ", units_.Choose("    M2", "   FT2", "    M2"),
             [&](Int d) { return FormatRecord("2X,F8.2", units_.Area(TotalAreaOfDesign(designs_, d))); });
  }

  void WriteMargins() const {
    WriteRow(" CMTD (CORR.FACTOR) ", units_.Choose(" DEG C", " DEG F", " DEG K"), [&](Int d) {
      // All designs share one LMTD and differ in the correction factor. An LMTD of 20.0 with a
      // factor of 0.95 prints as 19.0 (0.950).
      const double factor = designs_.arCorrectionFactor(d);
      return FormatRecord("2X,F8.1,' (',F5.3,')'", units_.TemperatureDifference(designs_.DesignLmtd) * factor, factor);
    });
    // The two asterisks mark a velocity-limited design, and WriteNotesOnMarks explains them below
    // the blocks.
    WriteRow(" DESIGN/FOULING MARGIN 0/0", "", [&](Int d) {
      return FormatRecord("2X,F8.1,1X,A", MarginOfDesign(designs_, d, report_.streams.FoulingMargin),
                          IsVelocityLimited(designs_, d) ? "**" : "  ");
    });
    // The weight comes from the selection, unlike most figures in the block, which are read from
    // the design results.
    WriteRow(" PLATES PACK WEIGHT ", units_.Label(Quantity::kMass, 6),
             [&](Int d) { return FormatRecord("2X,F8.2", units_.Mass(report_.selection.arWeight(d))); });
  }

  void WritePasses() const {
    WriteRow("", "", [](Int) { return "   STR 1   STR 2  "; });
    WriteRow(" PASSES, CHANNELS/PASS    ", "", [&](Int d) {
      return FormatRecord("I3,',',I4,1X,I2,',',I4", designs_.arNumberPassHot(d), designs_.arChannelsPerPassHot(d),
                          designs_.arNumberPassCold(d), designs_.arChannelsPerPassCold(d));
    });
  }

  void WritePressureDrops() const {
    const std::string_view unit = units_.Choose("   BAR", "   PSI", "KG/CM2");
    // The mark of stream 1 takes the first column of the second field, which is therefore F7.2
    // instead of F8.2. Both numbers still end in columns 8 and 16, in line with the 2F8.2 rows
    // below.
    WriteRow(" PRESSURE DROP PORT ", unit, [&](Int d) {
      return FormatRecord("F8.2,A,F7.2,A", units_.Pressure(designs_.arPortDpHot(d)),
                          PortLossMark(report_.selection, d, 1), units_.Pressure(designs_.arPortDpCold(d)),
                          PortLossMark(report_.selection, d, 2));
    });
    WriteStreamRow("              PLATE ", unit, "2F8.2", Quantity::kPressure, designs_.arPlateDPHot,
                   designs_.arPlateDPCold);
    WriteStreamRow("              TOTAL ", unit, "2F8.2", Quantity::kPressure, designs_.arTotalDPHot,
                   designs_.arTotalDPCold);
    WriteStreamRow(" FRACTION OF ALLOWED DROP ", "", "2F8.3", Quantity::kNone, designs_.arDPFractionHot,
                   designs_.arDPFractionCold);
  }

  // Only single-phase streams have a shear stress; the first design of the block speaks for the others.
  void WriteShearStresses() const {
    const bool has_hot = IsValueGiven(designs_.arShearStressHot(first_));
    const bool has_cold = IsValueGiven(designs_.arShearStressCold(first_));
    // With no stress for either stream the row is dropped altogether, not printed empty.
    if (!has_hot && !has_cold) return;
    const auto field = [&](double stress) {
      // The number of decimals follows the unit, because a stress in PSI is very small: 50 N/M2 is
      // about 0.0073 PSI and would print as 0.0 with one decimal.
      return FormatRecord(RuntimeLayout{units_.IsBritish() ? "F8.4" : "F8.1"}, units_.Stress(stress));
    };
    WriteRow(" WALL SHEAR STRESS  ", units_.Choose("  N/M2", "   PSI", "  N/M2"), [&](Int d) {
      // Eight blanks take the place of a missing hot value, so that the cold value stays in its
      // own column.
      const std::string hot = has_hot ? field(designs_.arShearStressHot(d)) : std::string(8, ' ');
      return has_cold ? hot + field(designs_.arShearStressCold(d)) : hot;
    });
  }

  void WriteCoefficients() const {
    WriteStreamRow(" HEAT TR. COEFF ", units_.Choose("    W/M2 K", "BTU/H FT2F", "KCAL/H M2K"), "2F8.0",
                   Quantity::kHeatTransferCoefficient, designs_.arFilmCoeffHot, designs_.arFilmCoeffCold);
    // An overall coefficient applies to both streams, so the cell holds one figure in brackets
    // instead of a pair.
    const auto cell = [&](double coefficient) {
      return FormatRecord("5X,'(',F6.0,')'", units_.Coefficient(coefficient));
    };
    WriteRow(" (OVERALL, DIRTY)         ", "", [&](Int d) { return cell(designs_.arUDirty(d)); });
    WriteRow(" (OVERALL, MARGIN)        ", "", [&](Int d) { return cell(designs_.arUDesign(d)); });
  }

  void WriteVelocitiesAndHoldUp() const {
    const std::string_view unit = units_.Choose("   M/S", "  FT/S", "   M/S");
    WriteStreamRow(" MAX. PLATE VELOCITY", unit, "2F8.2", Quantity::kVelocity, designs_.arChannelVelocityHot,
                   designs_.arChannelVelocityCold);
    // Port velocities are worked out for each design and stream by PortVelocityOfDesign, so this
    // row cannot use WriteStreamRow, which reads stored arrays.
    WriteRow(" MAX. PORT VELOCITY ", unit, [&](Int d) {
      return FormatRecord("2F8.2", units_.Velocity(PortVelocityOfDesign(designs_, report_.selection, d, 1)),
                          units_.Velocity(PortVelocityOfDesign(designs_, report_.selection, d, 2)));
    });
    // The two sides differ by a channel or so, and a design keeps the hold-up of stream 1 alone.
    WriteStreamRow(" HOLD-UP            ", units_.Choose("    M3", "   FT3", "    M3"), "2F8.2", Quantity::kVolume,
                   designs_.arHoldUpVolume, designs_.arHoldUpVolume);
    WriteStreamRow(" RESIDENCE TIME     ", "   SEC", "2F8.1", Quantity::kNone, designs_.arResidenceTimeHot,
                   designs_.arResidenceTimeCold);
  }

  const Printer& out_;
  const ReportContext& report_;
  const DesignResults& designs_;
  const ReportUnits& units_;
  Int first_;
  Int last_;
};

void WriteNotesOnMarks(const Printer& out, const DesignResults& designs, const DesignSelection& selection) {
  if (selection.NumberMaldDesigns > 0) {
    out.Write("/,/,' NOTE THAT IN',I3,'  OF THE ABOVE CASES,  *  APPEARS NEXT TO THE PORT LOSS,'",
              selection.NumberMaldDesigns);
    out.Line(" INDICATING THAT THIS LOSS IS EXCESSIVE:  FLOW MALDISTRIBUTION MAY RESULT");
  }
  Int velocity_limited = 0;
  // Counts over the stored designs, the same ones that the blocks show, so the number in the note
  // matches the marked columns.
  for (Int design = 1; design <= StoredDesignCount(designs); ++design) {
    if (IsVelocityLimited(designs, design)) ++velocity_limited;
  }
  if (velocity_limited > 0) {
    out.Write("/,/,' NOTE THAT IN',I3,'  OF THE ABOVE CASES,  **  APPEARS'", velocity_limited);
    out.Line(" AFTER THE FOULING MARGIN, TO INDICATE THAT THE DESIGN IS VELOCITY LIMITED");
  }
}

}  // namespace

void WriteDesignResults(const ReportContext& report, PrintControl& print, DesignReport extent) {
  const ReportUnits units(report.control.OutputUnits, AbsoluteBritishScale::kFahrenheit);
  const Int design_count = StoredDesignCount(report.designs);
  PrintCopies(report, print, [&](const Printer& out) {
    out.Announce(kNewPage);
    // Covers the opening part in one step, with a row for each plate type. WriteSummary and the
    // blocks report their own lines.
    out.Count(kOpeningLines + StoredPlateTypeCount(report.designs));
    if (extent == DesignReport::kWhole) {
      WriteDuty(out, report, units);
      WritePlateTypes(out, report, units);
    }
    WriteChoice(out, report.designs, report.selection);
    // Up to three designs fit in one block and can be compared there directly. From the fourth on,
    // the summary brings them together in one table.
    if (design_count > kDesignsPerBlock) WriteSummary(out, report, units);
    // Seven designs give blocks that start at 1, 4 and 7. The lower limit of 1 means that a case
    // without designs still prints one block of labels.
    for (Int first = 1; first <= std::max<Int>(design_count, 1); first += kDesignsPerBlock) {
      ComparisonBlock(out, report, units, first).Write();
    }
    WriteNotesOnMarks(out, report.designs, report.selection);
  });
}

}  // namespace plate
