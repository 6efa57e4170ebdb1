/*
 * Prints the mass and mole percentages of a stream's liquid and vapour over the temperature points
 * of the equilibrium grid. A CompositionReport is made for each pass and only reads the tables;
 * Phase decides whether one table or both appear, and WriteCells breaks long rows for the width of
 * the unit. The grid is not indexed by stream, so it must hold the results of the stream being
 * printed when the report runs.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "proppkg/reports/property_reports.h"
#include "proppkg/reports/report_pass.h"

namespace plate {
namespace {

constexpr double kNoSuchTemperature = 1.0;  // K; a bubble or dew point up to this does not exist.

/// How much of the stream a table's phase is at a bubble or dew point.
enum class PhaseShare { kNone, kAll };

/// Writes the composition report of one stream to one unit: 132 columns on the print unit, 80 on the second.
class CompositionReport {
 public:
  // Keeps references to the pass and its tables, so the object must not outlive them.
  CompositionReport(const ReportPass& pass, Int stream)
      : pass_(pass),
        grid_(pass.report.tables.grid),
        stream_(pass.report.tables.stream(stream)),
        stream_number_(stream),
        first_(stream_.FirstComponentSlot),
        last_(stream_.LastComponentSlot) {}

  void Write() const {
    // A stream without component slots prints nothing, not even the closing rule; the same goes
    // for a lone component with a negative number.
    if (first_ < 1) return;
    if (first_ == last_) {
      if (stream_.ComponentNumberBySlot(first_) < 0) return;
      WriteSingleComponent();
    } else {
      // The order matters in two-phase flow: the liquid table writes the stream's heading and the
      // vapour table relies on it.
      if (Phase() != PhaseState::kVapour) WriteLiquidTable();
      if (Phase() != PhaseState::kLiquid) WriteVapourTable();
    }
    pass_.WriteClosingRule();
  }

 private:
  PhaseState Phase() const {
    // A bubble or dew point that is itself a grid point proves that both phases occur. Otherwise
    // the first point speaks for the whole grid: a vapour fraction of 0.005 makes it liquid, 0.01
    // makes it vapour.
    if (grid_.GridBubbleIndex != 0 || grid_.GridDewIndex != 0) return PhaseState::kTwoPhase;
    return grid_.GridVapourFraction(1) < 0.01 ? PhaseState::kLiquid : PhaseState::kVapour;
  }
  // An index other than zero means that the point is already a grid row, so an extra row would
  // print it twice.
  bool HasBubbleRow() const { return grid_.GridBubbleIndex == 0 && grid_.BubbleTemperature > kNoSuchTemperature; }
  bool HasDewRow() const { return grid_.GridDewIndex == 0 && grid_.DewTemperature > kNoSuchTemperature; }
  Int ExtraRows() const { return (HasBubbleRow() ? 1 : 0) + (HasDewRow() ? 1 : 0); }
  Int LinesPerRow() const { return (last_ - first_) / 8 + 1; }
  // A heading cell on the wide unit takes 14 columns, and 21 + 8 * 14 = 133 would pass the 132
  // available. On the narrow one 14 + 5 * 13 = 79 fits into 80.
  Int CellsPerLine() const { return wide() ? 7 : 5; }
  bool wide() const { return pass_.unit.paged; }

  std::string_view TemperatureLabel() const {
    const std::string_view celsius_scale = pass_.units.absolute() ? " (K)  " : " (C)  ";
    return pass_.units.Choose(celsius_scale, " (F)  ", celsius_scale);
  }

  /// A pure fluid boils at its dew point too.
  double BoilingPoint() const {
    // Called for the two-phase case only, where at least one index is set; in any other case the
    // lookup below could use index 0.
    if (HasBubbleRow()) return grid_.BubbleTemperature;
    return grid_.GridTemperature(grid_.GridBubbleIndex > 0 ? grid_.GridBubbleIndex : grid_.GridDewIndex);
  }

  void WriteHeading() const {
    pass_.WriteOpeningRule();
    pass_.Write("'  *** COMPOSITION  OF  STREAM ',I2,'  AT',F8.3,1X,A6", stream_number_,
                pass_.units.Pressure(grid_.ReferencePressure), pass_.units.Choose("BAR   ", "PSIA  ", "KG/CM2"));
  }

  void WriteSingleComponent() const {
    pass_.AskForRoom(5);
    WriteHeading();
    if (Phase() == PhaseState::kTwoPhase) {
      pass_.Write("/,'  *** SINGLE COMPONENT  -  BOILING POINT',F8.2,A6,/", pass_.units.Temperature(BoilingPoint()),
                  TemperatureLabel());
    } else {
      pass_.Write("/,'  *** SINGLE COMPONENT  -  ',A,/", Phase() == PhaseState::kLiquid ? "LIQUID " : "VAPOUR ");
    }
  }

  void WriteLiquidTable() const {
    const bool all_liquid = Phase() == PhaseState::kLiquid;
    // Liquid ends at the dew point, so later grid points have no liquid row.
    const Int last_point = grid_.GridDewIndex != 0 ? grid_.GridDewIndex : grid_.GridPointCount;
    const Int point_lines = grid_.GridDewIndex != 0 ? last_point : LinesPerRow() * last_point;
    pass_.AskForRoom(ExtraRows() * LinesPerRow() + (all_liquid ? 3 : point_lines) + 10);
    WriteHeading();
    WriteTableHeading("LIQUID");

    // At the bubble point the stream is still all liquid, so the row shows the overall composition
    // and comes ahead of the grid points.
    if (!all_liquid && HasBubbleRow()) WriteOverallRow(grid_.BubbleTemperature);
    // A single-phase stream has the same composition at each point, so one row is enough.
    for (Int point = 1; point <= (all_liquid ? 1 : last_point); ++point) {
      WritePointRow(point, 1.0 - grid_.GridVapourFraction(point), grid_.GridLiquidComposition(point));
    }
    if (all_liquid) {
      WriteSinglePhaseLine();
      if (HasBubbleRow()) WriteOverallRow(grid_.BubbleTemperature);
    }
    // At the dew point the liquid share is zero; the row gives the composition of the last liquid,
    // which differs from that of the stream.
    if (HasDewRow()) WriteIncipientRow(grid_.DewTemperature, grid_.IncipientLiquid);
  }

  void WriteVapourTable() const {
    const bool all_vapour = Phase() == PhaseState::kVapour;
    pass_.AskForRoom((grid_.GridPointCount - grid_.GridBubbleIndex + ExtraRows()) * LinesPerRow() +
                     (all_vapour ? 9 : 7));
    if (all_vapour) WriteHeading();
    WriteTableHeading("VAPOUR");

    if (HasBubbleRow()) WriteIncipientRow(grid_.BubbleTemperature, grid_.IncipientVapour);
    // For a stream that is all vapour the dew point comes before the grid row; in the two-phase
    // case it follows the last one.
    if (all_vapour && HasDewRow()) WriteOverallRow(grid_.DewTemperature);
    // Vapour starts at the bubble point; an index of 0 means it is not on the grid, and the rows
    // start at point 1.
    for (Int point = std::max<Int>(grid_.GridBubbleIndex, 1); point <= (all_vapour ? 1 : grid_.GridPointCount);
         ++point) {
      WritePointRow(point, grid_.GridVapourFraction(point), grid_.GridVapourComposition(point));
    }
    if (all_vapour) {
      WriteSinglePhaseLine();
    } else if (HasDewRow()) {
      WriteOverallRow(grid_.DewTemperature);
    }
  }

  void WriteSinglePhaseLine() const {
    // The limit is the temperature of the last grid point; the lower bound of 1 keeps the index
    // valid for an empty grid.
    pass_.Write("/,' STREAM',I2,' IS SINGLE PHASE: COMPOSITION IS UNCHANGED UP TO',F7.2,' DEGREES.'", stream_number_,
                pass_.units.Temperature(grid_.GridTemperature(std::max<Int>(grid_.GridPointCount, 1))));
  }

  /// Writes `line` followed by the text of each component, going on to indented lines as they fill.
  template <typename Cell>
  void WriteCells(std::string line, std::size_t indent, Cell cell) const {
    for (Int slot = first_; slot <= last_; ++slot) {
      line += cell(slot);
      // Nine components on the wide unit give lines of seven and two. A row that ends exactly on a
      // full line leaves no empty line behind.
      if ((slot - first_ + 1) % CellsPerLine() != 0 && slot != last_) continue;
      pass_.WriteLine(line);
      line.assign(indent, ' ');
    }
  }

  void WriteTableHeading(std::string_view phase) const {
    pass_.Write("/,'  *** MASS(A) / MOLE(B) PERCENTAGES IN ',A,' PHASE AT GIVEN TEMPERATURES',A,/", phase,
                TemperatureLabel());
    if (wide()) {
      pass_.WriteLine(" TEMP-   : OVERALL :  COMPONENT NO. AND NAME");
      WriteCells(" ERATURE :  (MOLE) : ", kWideIndent, [this](Int slot) {
        return FormatRecord("I2,'=',A10,' '", stream_.ComponentNumberBySlot(slot),
                            pass_.report.input.component_sets(slot).name);
      });
      WriteCells(std::string(kWideIndent, ' '), kWideIndent, [](Int) { return "    A     B   "; });
    } else {
      pass_.WriteLine(" TEMP-  :OVERALL: COMPONENT NO.");
      WriteCells(" ERATURE: (MOLE):", kNarrowIndent + 1, [this](Int slot) {
        const Int number = stream_.ComponentNumberBySlot(slot);
        // The first cell is two columns shorter because the lead is longer: 17 + 11 equals the 15
        // + 13 of a continuation line. The letter B then stands in column 27, above the last digit
        // of the mole percentage.
        return slot == first_ ? FormatRecord("I3,'A',I5,'B '", number, number)
                              : FormatRecord("I5,'A',I5,'B '", number, number);
      });
    }
  }

  void WriteRow(std::string lead, const ComponentRow& by_mass, const ComponentRow& by_mole) const {
    WriteCells(std::move(lead), wide() ? kWideIndent : kNarrowIndent, [&](Int slot) {
      // On the wide unit the first cell of a line has no gap, so the numbers of each cell start in
      // the same column as its heading.
      const bool starts_line = (slot - first_) % CellsPerLine() == 0;
      const std::string_view gap = !wide() ? " " : starts_line ? "" : "  ";
      return FormatRecord("A,2F6.2", gap, 100.0 * by_mass(slot), 100.0 * by_mole(slot));
    });
  }

  /// Without molecular weights there is nothing to normalise, and the mass fractions print as zeros.
  ComponentRow MassFractions(const ComponentRow& by_mole) const {
    ComponentRow by_mass;
    double total = 0.0;
    for (Int slot = first_; slot <= last_; ++slot) {
      // Mole fractions of 0.5 with molecular weights 18 and 46 give 9 and 23; divided by their sum
      // 32 they become 0.281 and 0.719.
      by_mass(slot) = by_mole(slot) * pass_.report.tables.component(slot).ComponentConstants.molecular_weight;
      total += by_mass(slot);
    }
    // The total is the mean molecular weight, which is above 1 for any real mixture, since even
    // hydrogen has about 2.
    if (total > 1.0) {
      for (double& fraction : by_mass) fraction /= total;
    }
    return by_mass;
  }

  void WritePointRow(Int point, double phase_fraction, const ComponentRow& by_mole) const {
    const double temperature = pass_.units.Temperature(grid_.GridTemperature(point));
    // Both leads must be as long as the indent of their continuation lines: 2 + 7 + 2 + 6 + 4 = 21
    // and 2 + 7 + 5 = 14.
    WriteRow(wide() ? FormatRecord("2X,F7.2,2X,F6.2,'    '", temperature, 100.0 * phase_fraction)
                    : FormatRecord("2X,F7.2,F5.2", temperature, 100.0 * phase_fraction),
             MassFractions(by_mole), by_mole);
  }

  std::string BoundaryLead(double temperature, PhaseShare share) const {
    const std::string_view wide_text = share == PhaseShare::kAll ? ") 100.0     " : ")   0.0     ";
    // The bracket sets a boundary temperature apart from a grid point. The narrow unit keeps five
    // characters of the text, \") 100\" or \")   0\", which again makes 2 + 7 + 5 = 14 columns.
    return FormatRecord("' (',F7.2,A", pass_.units.Temperature(temperature),
                        wide() ? wide_text : wide_text.substr(0, 5));
  }

  void WriteOverallRow(double temperature) const {
    // The stream stores its overall mass fractions, so they are not derived here as they are for
    // an incipient phase.
    WriteRow(BoundaryLead(temperature, PhaseShare::kAll), stream_.ComponentMassFractions,
             stream_.ComponentMoleFractions);
  }

  void WriteIncipientRow(double temperature, const ComponentRow& by_mole) const {
    WriteRow(BoundaryLead(temperature, PhaseShare::kNone), MassFractions(by_mole), by_mole);
  }

  static constexpr std::size_t kWideIndent = 21;
  static constexpr std::size_t kNarrowIndent = 14;

  const ReportPass& pass_;
  const EquilibriumGrid& grid_;
  const StreamTables& stream_;
  Int stream_number_;
  Int first_;
  Int last_;
};

}  // namespace

void PrintStreamCompositionTable(const PropertyReportContext& report, Int level, Int stream) {
  ForEachPass(report, level, {}, [stream](const ReportPass& pass) { CompositionReport(pass, stream).Write(); });
}

}  // namespace plate
