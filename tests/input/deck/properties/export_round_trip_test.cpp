/*
 * Writes property tables as input lines to an in-memory unit, loads those lines into a second
 * engine, and compares the tables there with the values first put in. A test fills the tables of
 * source, calls a report writer and then ReadBack, and looks at reader. Each test runs for two
 * table layouts and three unit systems. Fill and ExpectTable both derive their numbers from
 * ValueAt, so no copy of the exported tables is needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "propgen/components/component_setup.h"
#include "proppkg/reports/property_reports.h"
#include "services/units.h"
#include "support/deck_case.h"

namespace plate {
namespace {

/// A row of a table: its quantity and its value, in SI, at the first point.
struct Column {
  Quantity quantity;
  double first;
};

constexpr Column kTemperature{Quantity::kTemperature, 290.0};
constexpr Column kDensity{Quantity::kDensity, 800.0};
constexpr Column kSpecificHeat{Quantity::kSpecificHeat, 3500.0};
constexpr Column kViscosity{Quantity::kViscosity, 4e-4};
constexpr Column kConductivity{Quantity::kThermalConductivity, 0.6};
constexpr Column kSurfaceTension{Quantity::kSurfaceTension, 0.05};
constexpr Column kVapourPressure{Quantity::kPressure, 2e5};
constexpr Column kLatentHeat{Quantity::kSpecificEnthalpy, 2e6};
constexpr Column kEnthalpy{Quantity::kSpecificEnthalpy, 2.6e6};

// The entries stand in the order of the matching row lists, such as kLiquidRowOrder, because Fill
// and ExpectTable pair the two by index. The compiler checks that the lengths agree but not the
// order.
constexpr Column kLiquid[] = {kTemperature, kDensity, kSpecificHeat, kViscosity, kConductivity, kSurfaceTension};
constexpr Column kCurve[] = {kTemperature, {Quantity::kSpecificEnthalpy, -4e5}, {Quantity::kNone, 0.5}};
constexpr Column kVapour[] = {kTemperature, {Quantity::kDensity, 30.0}, kSpecificHeat, kViscosity, kConductivity};
constexpr Column kSaturation[] = {kTemperature,    kDensity,        kSpecificHeat, kViscosity, kConductivity,
                                  kSurfaceTension, kVapourPressure, kLatentHeat,   kEnthalpy};
constexpr Column kIdealGas[] = {kTemperature, kEnthalpy, kSpecificHeat, kViscosity, kConductivity};

/// Exports full tables, whose rows need every continuation line, and loads the lines into another engine.
class ExportRoundTripTest : public testing::TestWithParam<std::tuple<TableLayout, UnitSystemCode>> {
 protected:
  static constexpr Int kBank = 23;

  // The unit has to be open before a report is written to it. Member initialisers run before this
  // body, so source already exists.
  ExportRoundTripTest() { source->files.OpenInMemory(kBank); }

  // Every row rises by 2 % of its first value per point: a temperature of 290 becomes 295.8 at
  // point 2. Neighbouring points thus differ by much more than the tolerance of ExpectValue, and a
  // value that slips by one point is noticed.
  static double ValueAt(const Column& column, Int point) { return column.first * (1.0 + 0.02 * Real(point - 1)); }

  // The rows are pointers to members, so the same loop serves the liquid, vapour, curve and
  // component tables. N is deduced from both arrays and has to be the same.
  template <typename Table, typename Member, std::size_t N>
  static void Fill(Table& table, const Member (&rows)[N], const Column (&columns)[N], Int points) {
    for (std::size_t row = 0; row < N; ++row) {
      for (Int point = 1; point <= points; ++point) (table.*rows[row])(point) = ValueAt(columns[row], point);
    }
  }

  /// The coarsest field, a British density with one decimal, keeps 0.1 %.
  void ExpectValue(double read, Quantity quantity, double exported) const {
    // What was read is still in the units of the export, as ReadBack does not convert, so it is
    // brought to SI here. The check is on the ratio, which suits negative enthalpies too but needs
    // an exported value other than zero.
    EXPECT_NEAR(ToInternalUnits(quantity, units, read) / exported, 1.0, 1e-3) << "quantity " << Code(quantity);
  }

  template <typename Table, typename Member, std::size_t N>
  void ExpectTable(const Table& table, const Member (&rows)[N], const Column (&columns)[N], Int points) const {
    for (std::size_t row = 0; row < N; ++row) {
      for (Int point = 1; point <= points; ++point) {
        ExpectValue((table.*rows[row])(point), columns[row].quantity, ValueAt(columns[row], point));
      }
    }
  }

  void ReadBack() {
    reader.ReadRun(source->files.Contents(kBank));
    EXPECT_EQ(reader.counts.errors + reader.counts.warnings, 0);
    // ReadRun only stores the lines in property_input. This call builds from them the tables in
    // properties that the tests compare.
    SetUpComponentConstants(reader.engine.property_input, reader.engine.properties, kEverySet, kEverySet);
  }

  // Members are initialised in the order in which they are declared. control needs units, and
  // report needs control, source and counts, so report has to stay below all of them.
  const ReportForm form{ReportPart::kExport, std::get<TableLayout>(GetParam()), kBank};
  const UnitSystemCode units = std::get<UnitSystemCode>(GetParam());
  std::unique_ptr<Engine> source = std::make_unique<Engine>();
  ErrorWarningCounts counts;
  PackagePrintControl control{.ReportUnitSystem = units};
  PropertyReportContext report{{control, source->files, source->package, {source->messages, counts}},
                               source->properties,
                               source->property_input};
  testing_support::DeckCase reader;
};

TEST_P(ExportRoundTripTest, ADataSet) {
  DataSetTables& set = source->properties.set(1);
  set.DataSetPressure = 3e5;
  // The counts tell the writer how many points to list. At the maximum, a row takes up all its
  // continuation lines in the per-property layout.
  set.LiquidPointCount = set.VapourPointCount = set.TwoPhaseRange.count = kMaxTablePoints;
  Fill(set.LiquidPropertyTable, kLiquidRowOrder, kLiquid, kMaxTablePoints);
  Fill(set.ThxTable, kThxRowOrder, kCurve, kMaxTablePoints);
  Fill(set.VapourPropertyTable, kVapourRowOrder, kVapour, kMaxTablePoints);
  StreamDataSetInput& input = source->property_input.stream_sets(1);
  input.DataSetTitle = "BRINE";
  input.Line305Items(1) = 100.0;
  input.non_newtonian_reference = {100.0, {0.6, 0.8}};

  WritePropertyReport(report, 1, form);
  ReadBack();

  EXPECT_EQ(reader.Set(1).DataSetTitle, "BRINE");
  // The set keeps the unit system and layout of the export, which shows that its header carried
  // both and that nothing has been converted yet.
  EXPECT_EQ(reader.Set(1).DataSetUnitSystem, units);
  EXPECT_EQ(reader.Set(1).DataSetLayout, form.layout);
  ExpectValue(reader.Set(1).HeaderRow(303)(1), Quantity::kPressure, 3e5);
  EXPECT_DOUBLE_EQ(reader.Set(1).Line305Items(1), 100.0);
  EXPECT_DOUBLE_EQ(reader.Set(1).Line305Items(3), 0.8);
  const DataSetTables& read = reader.engine.properties.set(1);
  ExpectTable(read.LiquidPropertyTable, kLiquidRowOrder, kLiquid, kMaxTablePoints);
  ExpectTable(read.ThxTable, kThxRowOrder, kCurve, kMaxTablePoints);
  ExpectTable(read.VapourPropertyTable, kVapourRowOrder, kVapour, kMaxTablePoints);
}

TEST_P(ExportRoundTripTest, ASecondLiquidAddsNoPointsToTheFirst) {
  DataSetTables& set = source->properties.set(1);
  // Both liquids have three points. If the rows of the second one were read as points of the
  // first, the count below would exceed 3.
  set.LiquidPointCount = set.SecondLiquidPointCount = 3;
  set.SecondLiquidFlag = true;
  Fill(set.LiquidPropertyTable, kLiquidRowOrder, kLiquid, 3);
  Fill(set.SecondLiquidPropertyTable, kLiquidRowOrder, kLiquid, 3);

  WritePropertyReport(report, 1, form);
  ReadBack();
  EXPECT_EQ(reader.engine.properties.set(1).LiquidPointCount, 3);
}

TEST_P(ExportRoundTripTest, AComponent) {
  ComponentSlot& slot = source->properties.component(1);
  slot.ComponentConstants = {.critical_temperature = 369.8,
                             .critical_pressure = 4.25e6,
                             .critical_volume = 0.2,
                             .molecular_weight = 44.1,
                             .ComponentPhaseIndicator = PhaseState::kTwoPhase};
  PureComponentTables& tables = slot.ComponentTableRecord;
  tables.saturation_count = tables.ideal_gas_count = kMaxComponentPoints;
  Fill(tables.saturation, kSaturationRowOrder, kSaturation, kMaxComponentPoints);
  Fill(tables.ideal_gas, kIdealGasRowOrder, kIdealGas, kMaxComponentPoints);
  PropertyInputStore& input = source->property_input;
  input.component_sets(1).name = "PROPANE";

  // Lines 441 are written only for a component that an equation of state mixes.
  DataSetTables& mixture = source->properties.set(1);
  slot.DataSourceCode = mixture.DataSourceCode = DataSource::kComponents;
  mixture.DataSetStream = 1;
  mixture.VleMethodCode = VleMethod::kSrk;
  source->properties.stream(1).FirstComponentSlot = 1;
  source->properties.stream(1).LastComponentSlot = 3;
  input.counters.Line441Count = input.ComponentTableRowOwner(1) = 1;
  // The four numbers are exact in binary and short in decimal, so they can be compared without a
  // tolerance after the round trip. The two empty items must come back empty and not as zeros.
  input.Line441Rows(1) = {18.0, 0.125, 5.0, -0.25, kNotGiven, kNotGiven};

  PrintComponentDataReport(report, 0, 1, form);
  ReadBack();

  const PropertyInputStore& read_input = reader.engine.property_input;
  EXPECT_EQ(read_input.component_sets(1).name, "PROPANE");
  EXPECT_EQ(read_input.component_sets(1).DataSetUnitSystem, units);
  for (Int item = 1; item <= kItemsPerInputRow; ++item) {
    EXPECT_DOUBLE_EQ(read_input.Line441Rows(1, item), input.Line441Rows(1, item));
  }
  const ComponentSlot& read = reader.engine.properties.component(1);
  ExpectValue(read.ComponentConstants.molecular_weight, Quantity::kNone, 44.1);
  ExpectValue(read.ComponentConstants.critical_temperature, Quantity::kTemperature, 369.8);
  ExpectValue(read.ComponentConstants.critical_pressure, Quantity::kPressure, 4.25e6);
  // The exported line carries a critical density instead of the volume, and at this stage the
  // field still holds it: 44.1 / 0.2 = 220.5 kg/m3.
  ExpectValue(read.ComponentConstants.critical_volume, Quantity::kDensity, 44.1 / 0.2);
  // The source never sets this factor, so it has to read back as absent.
  EXPECT_EQ(read.ComponentConstants.acentric_factor, kNotGiven);
  ExpectTable(read.ComponentTableRecord.saturation, kSaturationRowOrder, kSaturation, kMaxComponentPoints);
  ExpectTable(read.ComponentTableRecord.ideal_gas, kIdealGasRowOrder, kIdealGas, kMaxComponentPoints);
}

// A surface tension is optional: an exported component reads back with the ones given, at the points given, and no
// others.
TEST_P(ExportRoundTripTest, AComponentKeepsItsSurfaceTensionsWhereGiven) {
  // Each pattern has one character for each of the twelve points. They cover all, gaps at both
  // ends, the first point of each six-value row alone, none at all, and a single value in the
  // second half.
  const struct {
    const char* given;  ///< By point, 'x' where a surface tension is given.
  } cases[] = {{"xxxxxxxxxxxx"}, {"-x-xxxx-xxx-"}, {"x-----x-----"}, {"------------"}, {"-------x----"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    // Every pattern gets its own exporter, and below its own reader, so that surface tensions from
    // the previous pattern cannot fill a gap. The fixture's report is tied to source, which is why
    // the context is put together again for this engine.
    const std::unique_ptr<Engine> exporter = std::make_unique<Engine>();
    exporter->files.OpenInMemory(kBank);
    ComponentSlot& slot = exporter->properties.component(1);
    slot.ComponentConstants = {.molecular_weight = 18.0, .ComponentPhaseIndicator = PhaseState::kLiquid};
    PureComponentTables& tables = slot.ComponentTableRecord;
    tables.saturation_count = kMaxComponentPoints;
    Fill(tables.saturation, kSaturationRowOrder, kSaturation, kMaxComponentPoints);
    for (Int point = 1; point <= kMaxComponentPoints; ++point) {
      // Fill has given every point a value; the gaps are cut out afterwards so that the other
      // values still follow ValueAt.
      if (c.given[point - 1] != 'x') tables.saturation.surface_tension(point) = kNotGiven;
    }
    exporter->property_input.component_sets(1).name = "WATER";
    ErrorWarningCounts export_counts;
    PrintComponentDataReport({{control, exporter->files, exporter->package, {exporter->messages, export_counts}},
                              exporter->properties,
                              exporter->property_input},
                             0, 1, form);

    testing_support::DeckCase bank;
    bank.ReadRun(exporter->files.Contents(kBank));
    EXPECT_EQ(bank.counts.errors + bank.counts.warnings, 0);
    SetUpComponentConstants(bank.engine.property_input, bank.engine.properties, kEverySet, kEverySet);
    const PureComponentTables& read = bank.engine.properties.component(1).ComponentTableRecord;
    // The flag depends on whether any point has a value, so a single one is enough to set it.
    EXPECT_EQ(read.has_surface_tension, std::string_view(c.given).find('x') != std::string_view::npos);
    for (Int point = 1; point <= kMaxComponentPoints; ++point) {
      SCOPED_TRACE(point);
      if (c.given[point - 1] == 'x') {
        ExpectValue(read.saturation.surface_tension(point), Quantity::kSurfaceTension, ValueAt(kSurfaceTension, point));
      } else {
        // A gap must stay a gap: neither a zero nor a value taken from a neighbouring point will
        // do.
        EXPECT_EQ(read.saturation.surface_tension(point), kNotGiven);
      }
      // The density is checked at every point, with or without a surface tension, because a blank
      // field must not shift the other columns or drop the row.
      ExpectValue(read.saturation.density(point), Quantity::kDensity, ValueAt(kDensity, point));
    }
  }
}

// Two layouts and three unit systems give six runs of each test. The fixture picks its parameters
// by type, so the order inside the tuple does not matter to it.
INSTANTIATE_TEST_SUITE_P(LayoutsAndUnits, ExportRoundTripTest,
                         testing::Combine(testing::Values(TableLayout::kTabular, TableLayout::kPerProperty),
                                          testing::Values(UnitSystemCode::kSi, UnitSystemCode::kBritish,
                                                          UnitSystemCode::kMetricAbsolute)));

}  // namespace
}  // namespace plate
