#include <gtest/gtest.h>

#include <string>

#include "proppkg/reports/property_reports.h"
#include "support/deck_case.h"

namespace plate {
namespace {

/// Exports data of eight points, so that rows need continuation lines, and reads the lines back.
class ExportRoundTripTest : public testing::Test, public testing_support::DeckCase {
 protected:
  static constexpr Int kBank = 23;
  static constexpr Int kPoints = 8;

  ExportRoundTripTest() { engine.files.OpenInMemory(kBank); }

  static void Ramp(Row<double> row, double start, double step) {
    for (Int point = 1; point <= kPoints; ++point) row(point) = start + step * Real(point);
  }

  void ReadBack() {
    ReadRun(engine.files.Contents(kBank));
    EXPECT_EQ(counts.warnings, 0);
    engine.files.OpenInMemory(kBank);
  }

  PackagePrintControl control;
  PropertyReportContext report{
      {control, engine.files, engine.package, {engine.messages, counts}}, engine.properties, engine.property_input};
};

TEST_F(ExportRoundTripTest, ADataSet) {
  DataSetTables& set = engine.properties.set(1);
  set.DataSetPressure = 3e5;
  set.LiquidPointCount = set.VapourPointCount = set.TwoPhaseRange.count = kPoints;
  for (TableRow* row : {&set.LiquidPropertyTable.temperature, &set.VapourPropertyTable.temperature})
    Ramp(*row, 290, 10);
  Ramp(set.ThxTable.temperature, 290, 10);
  Ramp(set.ThxTable.enthalpy, 0, 4e4);
  Ramp(set.ThxTable.quality, 0, 0.1);
  Ramp(set.LiquidPropertyTable.density, 1000, -5);
  Ramp(set.VapourPropertyTable.conductivity, 0.02, 0.001);
  engine.property_input.stream_sets(1).DataSetTitle = "BRINE";

  control.ReportUnitSystem = UnitSystemCode::kBritish;
  WritePropertyReport(report, 1, {ReportPart::kExport, TableLayout::kPerProperty, kBank});
  ReadBack();
  Convert();
  EXPECT_EQ(Set(1).DataSetTitle, "BRINE");
  EXPECT_NEAR(Set(1).HeaderRow(303)(1), 3e5, 5.0);
  for (Int point = 1; point <= kPoints; ++point) {
    EXPECT_NEAR(Set(1).TableValue(321, point), set.ThxTable.temperature(point), 0.005);
    EXPECT_NEAR(Set(1).TableValue(322, point), set.ThxTable.enthalpy(point), 12.0);
    EXPECT_NEAR(Set(1).TableValue(312, point), set.LiquidPropertyTable.density(point), 0.81);
    EXPECT_NEAR(Set(1).TableValue(335, point), set.VapourPropertyTable.conductivity(point), 1e-5);
  }

  control.ReportUnitSystem = UnitSystemCode::kSi;
  WritePropertyReport(report, 1, {ReportPart::kExport, TableLayout::kTabular, kBank});
  ReadBack();
  EXPECT_EQ(Set(1).DataSetLayout, TableLayout::kTabular);
  EXPECT_DOUBLE_EQ(Set(1).DataSetRows(3 + kPoints, 2), 960.0);
  EXPECT_DOUBLE_EQ(Set(1).DataSetRows(27 + kPoints, 3), 0.8);
  EXPECT_DOUBLE_EQ(Set(1).DataSetRows(51 + kPoints, 5), 0.028);
}

TEST_F(ExportRoundTripTest, AComponent) {
  ComponentSlot& slot = engine.properties.component(1);
  slot.ComponentConstants = {
      .critical_temperature = 369.8, .molecular_weight = 44.1, .ComponentPhaseIndicator = PhaseState::kTwoPhase};
  PureComponentTables& tables = slot.ComponentTableRecord;
  tables.saturation_count = tables.ideal_gas_count = kPoints;
  Ramp(tables.saturation.density, 600, -10);
  Ramp(tables.saturation.vapour_pressure, 0, 1e5);
  Ramp(tables.ideal_gas.specific_heat, 1500, 25);
  engine.property_input.component_sets(1).name = "PROPANE";
  const ComponentDataSetInput& read = engine.property_input.component_sets(1);

  PrintComponentDataReport(report, 0, 1, {ReportPart::kExport, TableLayout::kPerProperty, kBank});
  ReadBack();
  EXPECT_EQ(read.name, "PROPANE");
  EXPECT_DOUBLE_EQ(read.ComponentRows(21, 2), 96.65);
  EXPECT_EQ(read.ComponentRows(21, 3), kNotGiven);
  EXPECT_DOUBLE_EQ(read.ComponentRows(27, 2), 520.0);
  EXPECT_DOUBLE_EQ(read.ComponentRows(37, 2), 8.0);
  EXPECT_EQ(read.ComponentRows(40, 1), kNotGiven);
  EXPECT_DOUBLE_EQ(read.ComponentRows(53, 2), 1.7);

  PrintComponentDataReport(report, 0, 1, {ReportPart::kExport, TableLayout::kTabular, kBank});
  ReadBack();
  EXPECT_DOUBLE_EQ(read.ComponentRows(23 + kPoints, 2), 520.0);
  EXPECT_DOUBLE_EQ(read.ComponentRows(35 + kPoints, 1), 8.0);
  EXPECT_DOUBLE_EQ(read.ComponentRows(47 + kPoints, 3), 1.7);
}

}  // namespace
}  // namespace plate
