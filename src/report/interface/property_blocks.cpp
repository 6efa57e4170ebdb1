// The blocks that hold the physical properties of the streams.

#include <algorithm>
#include <cmath>
#include <string>

#include "data/properties/package_control.h"
#include "report/interface/blocks.h"
#include "streamprops/stream_state.h"

namespace plate {
namespace {

constexpr Int kComponentsPerLine = kValuesPerLine / 2;  // Each has a liquid and a vapour fraction.
// Has to stay a multiple of kValuesPerLine, since WriteGridRow writes full lines only: 120 points
// make 20 lines.
constexpr Int kGridPoints = 120;
using GridRow = Array<double, kGridPoints>;

/// A data set in use, with what its blocks tell of its stream.
struct WrittenSet {
  // Needs a set in use, because the stream number of the set selects the stream tables. The
  // members are initialised in the order of their declaration, and each uses earlier ones, so that
  // order must be kept. The references point into the report, which has to outlive this object.
  // Set 5 of a stream whose sets begin at 4 has level 2.
  WrittenSet(const ReportContext& report, Int set_index)
      : index(set_index),
        tables(report.properties.set(index)),
        input(report.property_input.stream_sets(index)),
        stream_number(tables.DataSetStream),
        stream(report.properties.stream(stream_number)),
        level(index - stream.StreamDataSetRange.first + 1) {}

  /// What follows the name of the set's PROP and STHX blocks.
  std::string Caption() const { return FormatRecord("' Stream ',I2,3X,A", stream_number, input.name); }

  Int index;
  const DataSetTables& tables;
  const StreamDataSetInput& input;
  Int stream_number;
  const StreamTables& stream;
  Int level;  ///< Position among the pressure levels of its stream.
};

// Loops over the sets must test this before they use the stream number as an index.
bool IsInUse(const DataSetTables& set) { return set.DataSetStream > 0; }

void WritePackageControl(const PropertyPackageTables& properties, const BlockWriter& out) {
  Int highest_stream = 0;
  Int last_set = 0;
  for (Int index = 1; index <= kMaxDataSets; ++index) {
    if (!IsInUse(properties.set(index))) continue;
    highest_stream = std::max(highest_stream, properties.set(index).DataSetStream);
    // The loop runs upwards, so the last assignment leaves the highest index in use and not a
    // count: sets 1, 2 and 5 give 5.
    last_set = index;
  }
  constexpr PackageIdentity kPackage = GetPropertyPackageIdent();
  // Reads two digits as a number, so that "07" gives 7. The calls below begin at columns 1, 4 and
  // 7 and thus pass over the characters at columns 3 and 6.
  const auto date_field = [&](Int column) {
    return 10 * (kPackage.release_date(column) - '0') + (kPackage.release_date(column + 1) - '0');
  };
  out.Open("CONP", "  - The VUX Control Block");
  out.Values(ValuesOnLines(2), InterfaceFormatVersion, kPackage.version, date_field(1), date_field(4), date_field(7));
  out.Values(highest_stream, last_set);
  out.Close("CONP");
}

// The first three lines tell where each table starts among the values of the block.
void WriteTableDirectory(const WrittenSet& set, const BlockWriter& out) {
  const DataSetTables& tables = set.tables;
  const CurveRange& curve = tables.TwoPhaseRange;
  // A negative count is taken as an empty table, which matches WritePhaseTable, where such a count
  // writes no line.
  const Int liquid_points = std::max<Int>(tables.LiquidPointCount, 0);
  const Int vapour_points = std::max<Int>(tables.VapourPointCount, 0);
  // The seven lines before the first table are the three written here and the four of
  // WriteSetCodes. Positions count values from 1, and comment lines do not count, so the liquid
  // table begins at value 43.
  const Int liquid_start = ValuesOnLines(7) + 1;
  const Int vapour_start = liquid_start + ValuesOnLines(liquid_points);
  const Int curve_start = vapour_start + ValuesOnLines(vapour_points);
  // With 10 liquid, 10 vapour and 20 curve points the tables begin at 43, 103 and 163, and the
  // block has 163 + 120 - 1 = 282 values, which is 6 for each of its 47 lines. An empty table has
  // the same start as the one after it.
  const Int value_count = curve_start + ValuesOnLines(curve.count) - 1;
  out.Values(value_count, set.stream_number, set.level, set.index, tables.DataSetPressure, set.input.DataSetUnitSystem);
  out.Values(liquid_start, kValuesPerLine, liquid_points, vapour_start, kValuesPerLine, vapour_points);
  out.Values(curve_start, kValuesPerLine, curve.count, curve.bubble, curve.dew);
}

void WriteSetCodes(const WrittenSet& set, const BlockWriter& out) {
  const DataSetTables& tables = set.tables;
  // The old input path keeps the sources 8 and 9 as -1 and -2.
  const Int source = Code(tables.DataSourceCode);
  // The mapping 7 - source turns -1 into 8 and -2 into 9, so that readers meet one set of source
  // codes.
  out.Values(tables.PhaseIndicator, kNotGiven, set.stream.PackageMolecularWeight, tables.PressureDependenceCode,
             source < 0 ? 7 - source : source, tables.DataBankCode);

  const ReportDestinations& digits = tables.OutputCodeDigits;
  // Packs four codes into one decimal number: 1, 2, 0 and 3 become 1203. Each has to lie between 0
  // and 9, or it would run into its neighbour.
  const Int output_code =
      1000 * digits.input_report + 100 * digits.data_set_report + 10 * digits.composition_table + digits.component_data;
  out.Values(output_code, tables.BankExportFlag, tables.ThxCode, tables.PressureDependenceCode,
             tables.SetComponentCount, set.stream.FirstComponentSlot);

  const NonNewtonianReference& power_law = set.input.non_newtonian_reference;
  out.Values(set.input.Line305Flag, power_law.ReferenceShearRate, power_law.PowerLawExponents(1),
             power_law.PowerLawExponents(2));

  const SaturationSlopes& slopes = tables.SaturationPressureSlopes;
  const CriticalPoint& critical = set.stream.StreamCriticalPoint;
  out.Values(slopes.temperature.bubble, slopes.temperature.dew, slopes.enthalpy.bubble, slopes.enthalpy.dew,
             critical.pressure, critical.temperature);
}

// The liquid and vapour tables share five columns and differ in the sixth, which the caller
// therefore passes on its own. An empty table gets no heading either.
void WritePhaseTable(const BlockWriter& out, std::string_view headings, const PhaseRows& rows,
                     const TableRow& last_column, Int points) {
  if (points > 0) out.Comment(headings);
  for (Int point = 1; point <= points; ++point) {
    out.Values(rows.temperature(point), rows.density(point), rows.specific_heat(point), rows.viscosity(point),
               rows.conductivity(point), last_column(point));
  }
}

void WriteCurve(const DataSetTables& tables, const BlockWriter& out) {
  const ThxRows& curve = tables.ThxTable;
  const CurveRange& range = tables.TwoPhaseRange;
  const SlopeRows& slopes = tables.TwoPhaseSlopeRows;
  out.Comment("2-ph/T           h            x    Latent heat    dT/dh        dx/dh");
  for (Int point = 1; point <= range.count; ++point) {
    // Latent heat and slopes are written from the bubble to the dew point, both included. With
    // bubble 3 and dew 8 on a curve of 10 points, points 1, 2, 9 and 10 have them as not given.
    const auto if_two_phase = [&](const CurveRow& row) {
      return point >= range.bubble && point <= range.dew ? row(point) : kNotGiven;
    };
    out.Values(curve.temperature(point), curve.enthalpy(point), curve.quality(point), if_two_phase(slopes.latent_heat),
               if_two_phase(slopes.dT_dh), if_two_phase(slopes.dx_dh));
  }
}

void WritePropBlock(const WrittenSet& set, const BlockWriter& out) {
  const DataSetTables& tables = set.tables;
  out.Open("PROP", set.Caption());
  // The directory has worked out the starts for this order of codes, liquid, vapour and curve.
  // Moving one of the calls below would leave its positions pointing at the wrong values.
  WriteTableDirectory(set, out);
  WriteSetCodes(set, out);
  WritePhaseTable(out, "Liq/T        dens.       sp.ht.        visc.      th.con.   surf.tens.",
                  tables.LiquidPropertyTable, tables.LiquidPropertyTable.surface_tension, tables.LiquidPointCount);
  WritePhaseTable(out, "Vap/T        dens.       sp.ht.        visc.      th.con.      mol.wt.",
                  tables.VapourPropertyTable, tables.PhaseMolecularWeightTable.vapour, tables.VapourPointCount);
  WriteCurve(tables, out);
  out.Close("PROP");
}

/// An even grid that reaches 5 percent beyond both ends of a curve.
GridRow EvenGrid(Row<const double> curve) {
  // A curve from 100 to 300 has an overhang of 10, so the grid runs from 90 to 310 in steps of 220
  // / 119, about 1.85. The curve must have at least one point; with just one, the step is 0 and
  // all grid points coincide.
  const double overhang = 0.05 * (curve(curve.size()) - curve(1));
  const double lowest = curve(1) - overhang;
  const double step = (curve(curve.size()) + overhang - lowest) / Real(kGridPoints - 1);
  GridRow grid;
  grid(1) = lowest;
  for (Int point = 2; point <= kGridPoints; ++point) grid(point) = grid(point - 1) + step;
  return grid;
}

/// Moves the nearest free grid point onto each point of the curve, so that the grid keeps the curve's corners.
void SnapToCurve(GridRow& grid, Row<const double> curve) {
  // Carried over from one curve point to the next, so that a grid point already moved is not taken
  // again. This relies on enthalpies that do not fall along the curve.
  Int next = 1;
  for (const double enthalpy : curve) {
    double least_distance = 1e20;
    // Steps forward while the distance shrinks and so ends one past the nearest point. On the grid
    // from 90 to 310 an enthalpy of 100 lies 0.76 from point 6 and 1.09 from point 7, so point 6
    // is moved. The limit on the index keeps the last grid point in place.
    while (next < kGridPoints && std::abs(enthalpy - grid(next)) < least_distance) {
      least_distance = std::abs(enthalpy - grid(next));
      ++next;
    }
    // Only an enthalpy that is not a number fails the first test, and it has no grid point before the first to take.
    if (next > 1) grid(next - 1) = enthalpy;
  }
}

void WriteGridRow(const BlockWriter& out, std::string_view heading, const GridRow& row) {
  out.Comment(heading);
  for (Int first = 1; first <= kGridPoints; first += kValuesPerLine) {
    out.Values(row(first), row(first + 1), row(first + 2), row(first + 3), row(first + 4), row(first + 5));
  }
}

/// The two-phase points that have compositions; both 0 for none.
IndexRange CompositionPoints(const PhasePoints& points) {
  // A bubble index of 0 means that the table has no bubble point, and the two-phase points then
  // begin with its first row.
  Int first = std::max<Int>(points.PhasePointBubbleIndex, 1);
  // An extrapolated bubble row has no compositions of its own, so the range begins one row later.
  if (first == 1 && points.ExtraBubbleRow == ExtraRow::kExtrapolated) first = 2;
  // With a bubble point but no dew point, the table ends inside the two-phase region and its last
  // row closes the range: bubble 3, dew 0 and 10 points give 3 to 10.
  const bool ends_two_phase = points.PhasePointDewIndex == 0 && points.PhasePointBubbleIndex != 0;
  const Int last = ends_two_phase ? points.PhasePointCount : points.PhasePointDewIndex;
  // A dew point below the bubble point leaves no two-phase points, as a dew index of 0 does: the block then ends after
  // its components, where a negative count of points would make its value count wrong for every reader.
  return {.first = last >= first ? first : 0, .last = last};
}

void WriteComponents(const PropertyPackageTables& properties, const StreamTables& stream, const BlockWriter& out) {
  out.Comment("source     bank No.        phase       mol.wt    mass frac.   mole frac.");
  // Writes one line for each slot. WriteFracBlock counts these lines by SetComponentCount, so the
  // slot range has to hold just that many components.
  for (Int slot = stream.FirstComponentSlot; slot <= stream.LastComponentSlot; ++slot) {
    const ComponentSlot& component = properties.component(slot);
    out.Values(component.DataSourceCode, component.ComponentBankCode,
               component.ComponentConstants.ComponentPhaseIndicator, component.ComponentConstants.molecular_weight,
               stream.ComponentMassFractions(slot), stream.ComponentMoleFractions(slot));
  }
}

void WriteCompositionsAt(const WrittenSet& set, const BlockWriter& out, Int point) {
  const PhaseCompositionRows& fractions = set.tables.PhaseCompositionTable;
  const auto fraction = [&](const auto& phase, Int slot) {
    // The last line of a point may have room for more components than are left; those places are
    // written as not given, without a look into the tables.
    if (slot > set.stream.LastComponentSlot) return kNotGiven;
    // Read where the equilibrium calculation stored the point: at the component's number within its stream, and at
    // the slot itself for a slot that carries no such number.
    const Int number = set.stream.ComponentNumberBySlot(slot);
    return phase(point, ComponentRow::HasIndex(number) ? number : slot);
  };
  for (Int slot = set.stream.FirstComponentSlot; slot <= set.stream.LastComponentSlot; slot += kComponentsPerLine) {
    out.Values(fraction(fractions.liquid, slot), fraction(fractions.vapour, slot), fraction(fractions.liquid, slot + 1),
               fraction(fractions.vapour, slot + 1), fraction(fractions.liquid, slot + 2),
               fraction(fractions.vapour, slot + 2));
  }
}

void WriteFracBlock(const PropertyPackageTables& properties, const WrittenSet& set, const BlockWriter& out) {
  constexpr Int kHeadLines = 2;
  const PhasePoints& phases = set.tables.PhasePointRows;
  const IndexRange points = CompositionPoints(phases);
  // The first index alone decides whether there are points: 3 to 10 gives 8, and a first index of
  // 0 gives none.
  const Int point_count = points.first > 0 ? points.last - points.first + 1 : 0;
  const Int components = set.tables.SetComponentCount;
  // Rounds up to full lines: 5 components at 3 on a line need (5 + 2) / 3 = 2 lines.
  const Int composition_lines = (components + kComponentsPerLine - 1) / kComponentsPerLine;
  // Each point takes one line of temperature and enthalpies besides its compositions. With 5
  // components and 8 points that makes 2 + 5 + 8 * (1 + 2) = 31 lines, or 186 values.
  const Int lines = kHeadLines + components + point_count * (1 + composition_lines);

  out.Open("FRAC", FormatRecord("' Stream ',I2", set.stream_number));
  out.Values(ValuesOnLines(lines), set.stream_number, set.level, set.index, phases.PhasePointPressure,
             ValuesOnLines(kHeadLines));
  out.Values(set.stream.FirstComponentSlot, set.stream.LastComponentSlot, points.first, points.last);
  WriteComponents(properties, set.stream, out);
  if (point_count > 0) {
    out.Comment("    T        liq.h        vap.h  vap.mol.fr.");
    for (Int point = points.first; point <= points.last; ++point) {
      out.Values(phases.PointTemperature(point), phases.LiquidPhaseEnthalpy(point), phases.VapourPhaseEnthalpy(point),
                 phases.VapourMoleFraction(point));
    }
    out.Comment(FormatRecord("'Phase compositions, x1,y1; x2,y2; etc. for ',I2,' components,  at ',I2,' T points'",
                             components, point_count));
    // The compositions follow in a second pass over the same points, after the state lines of all
    // of them, so a reader matches the two parts by their order.
    for (Int point = points.first; point <= points.last; ++point) WriteCompositionsAt(set, out, point);
  }
  out.Close("FRAC");
}

void WriteComponentNames(const PropertyInputStore& input, const BlockWriter& out) {
  out.Open("CNAM");
  for (const ComponentDataSetInput& component : input.component_sets) out.Text(component.name);
  out.Close("CNAM");
}

}  // namespace

void WriteSthxBlock(const ReportContext& report, const BlockWriter& out, Int set_index) {
  const WrittenSet set(report, set_index);
  const DataSetTables& tables = set.tables;
  const Row<const double> curve = Row(tables.ThxTable.enthalpy).First(tables.TwoPhaseRange.count);
  // Has to come before the grid is made, which reads the first and last point of the curve, and
  // before the block is opened, so that no block without values is left in the file.
  if (curve.empty()) return;

  GridRow enthalpies = EvenGrid(curve);
  // The grid is adjusted before any state is evaluated, so the temperatures and qualities belong
  // to the enthalpies that are written.
  SnapToCurve(enthalpies, curve);
  GridRow temperatures;
  GridRow qualities;
  for (Int point = 1; point <= kGridPoints; ++point) {
    // The look-up gets the stream and the pressure of the set and not the set's index. The
    // enthalpy is the given quantity, and temperature and quality come from the same state.
    const ThxState state = GetStreamState(report.properties, set.stream_number, InterpolationMode::kCubic,
                                          FlashKind::kEnthalpy, tables.DataSetPressure, enthalpies(point));
    temperatures(point) = state.temperature;
    qualities(point) = state.quality;
  }

  const bool two_phase = tables.PhaseIndicator == PhaseState::kTwoPhase;
  out.Open("STHX", set.Caption());
  // Two head lines and the grids: 12 + 3 * 120 = 372 values for a two-phase set, and 12 + 2 * 120
  // = 252 for one that has no qualities. The count and the condition on the last grid below have
  // to agree.
  out.Values(ValuesOnLines(2) + (two_phase ? 3 : 2) * kGridPoints, set.stream_number, set.level, set.index,
             tables.PhaseIndicator);
  out.Values(tables.PhasePointRows.ExtraBubbleRow, tables.PhasePointRows.ExtraDewRow);
  WriteGridRow(out, "Temperatures", temperatures);
  WriteGridRow(out, "Specific enthalpies", enthalpies);
  if (two_phase) WriteGridRow(out, "Qualities", qualities);
  out.Close("STHX");
}

void WriteInterfacePropertyBlocks(const ReportContext& report, const BlockWriter& out) {
  WritePackageControl(report.properties, out);
  bool any_components = false;
  for (Int index = 1; index <= kMaxDataSets; ++index) {
    if (!IsInUse(report.properties.set(index))) continue;
    const WrittenSet set(report, index);
    WritePropBlock(set, out);
    WriteSthxBlock(report, out, index);
    // A first slot of 0 marks a stream that is not given by components; it gets neither
    // compositions nor a claim on the list of names.
    if (set.stream.FirstComponentSlot == 0) continue;
    // Set before the test of the component count, so the names are written even when a set has
    // component slots but a count of 0 and hence no FRAC block.
    any_components = true;
    if (set.tables.SetComponentCount != 0) WriteFracBlock(report.properties, set, out);
  }
  // The names come from the input as a whole and not from one set, so they are written once, after
  // the blocks of the last set.
  if (any_components) WriteComponentNames(report.property_input, out);
}

}  // namespace plate
