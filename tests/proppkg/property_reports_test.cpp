/*
 * Prints the property reports from tables filled by hand, without running the package, and
 * compares the text character by character, so that column widths, blanks and rounding are part of
 * what is checked. The fixture sets up one stream with one data set, and its helpers add a boiling
 * curve, liquid properties or components on top. Output goes to two units in memory, and tests
 * look at which of them receives what. Text accumulates over several reports until Clear is
 * called. Expected numbers are in the units of the report, while the tables hold SI values.
 */
#include "proppkg/reports/property_reports.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>

#include "data/engine.h"

namespace plate {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Overwrites the leading items and leaves the rest of the row as it was. There is no bounds check,
// so the list must not be longer than the row.
template <Int N>
void Put(Array<double, N>& row, std::initializer_list<double> values) {
  std::copy(values.begin(), values.end(), row.begin());
}

std::string Blanks(std::size_t count) { return std::string(count, ' '); }
// The line that opens and closes the printed reports, which lets a test pin down the start or the
// end of the text.
const std::string kRule = "  " + std::string(77, '-') + '\n';

class PropertyReportsTest : public testing::Test {
 protected:
  static constexpr Int kPrint = 31;
  static constexpr Int kSecond = 32;

  PropertyReportsTest() {
    Clear();
    // Stream 1 owns just set 2, so that set number and pressure level differ: the report has to
    // call set 2 level 1.
    stream.StreamDataSetRange = {.first = 2, .last = 2};
    stream.PackageMolecularWeight = 18.02;
    engine->property_input.stream_sets(2).DataSetTitle = "STEAM";
    set.DataSetStream = 1;
    set.DataSetPressure = 101325.0;
    set.DataSourceCode = DataSource::kDirectInput;
    set.ThxCode = ThxOverride::kNone;
    set.PressureDependenceCode = PressureDependence::kEstimated;
    set.OutputCodeDigits = {1, 1, 0, 0};
    // A flow of 1 keeps specific enthalpies in the tables. Another value turns them into heat
    // loads, as the input listing test shows.
    set.SetHeatLoadFlow = 1.0;
  }

  // Opens both units afresh and empty. Without it a search could match text of an earlier report.
  void Clear() {
    engine->files.OpenInMemory(kPrint);
    engine->files.OpenInMemory(kSecond);
  }
  std::string Printed(Int unit = kPrint) const { return std::string(engine->files.Contents(unit)); }

  // Water at one atmosphere in three points: liquid at 20 deg C, the bubble point and the dew
  // point at 100 deg C. The latent heat is the difference of the phase enthalpies, 2675.6 - 419.1
  // = 2256.5 kJ/kg.
  void GiveBoilingCurve() {
    set.PhaseIndicator = PhaseState::kTwoPhase;
    set.TwoPhaseRange = {.bubble = 2, .dew = 3, .count = 3};
    Put(set.ThxTable.temperature, {293.15, 373.15, 373.15});
    Put(set.ThxTable.enthalpy, {84e3, 419.1e3, 2675.6e3});
    Put(set.ThxTable.quality, {0, 0, 1});
    Put(set.TwoPhaseSlopeRows.latent_heat, {0, 2256.5e3, 2256.5e3});
    Put(set.PhasePointRows.LiquidPhaseEnthalpy, {0, 419.1e3, 419.1e3});
    Put(set.PhasePointRows.VapourPhaseEnthalpy, {0, 2675.6e3, 2675.6e3});
    set.PhasePointRows.LiquidPhaseMolecularWeight.fill(18.0);
    set.PhasePointRows.VapourPhaseMolecularWeight.fill(18.0);
    // The errors belong to the interval that ends at their point. The report prints them halved on
    // the row before: 1.0 at point 2 appears as 0.5 on row 1, and 0.02 at point 3 as 0.010 on row
    // 2. The tiny temperature error 0.001 comes out as a question mark.
    Put(set.ThxInterpolationError.temperature, {0, 1.0, 0.001});
    Put(set.ThxInterpolationError.quality, {0, 0, 0.02});
    set.SaturationPressureSlopes = {{28.0, 28.0}, {118e3, 44e3}};
  }

  static void GiveLiquid(LiquidRows& rows) {
    Put(rows.temperature, {293.15, 373.15});
    Put(rows.density, {998.2, 958.4});
    Put(rows.specific_heat, {4182, 4216});
    Put(rows.viscosity, {1.5, 2.82e-4});
    Put(rows.conductivity, {0.598, 0.679});
    // The first surface tension is missing on purpose, so the first row has to end after the
    // conductivity or leave blanks in its place.
    Put(rows.surface_tension, {kNotGiven, 0.0589});
  }

  /// Slots `first` to `last` become an equimolar stream of components with molecular weights 20, 60, 20, ...
  void GiveComponents(Int first, Int last) {
    set.DataSourceCode = DataSource::kComponents;
    set.SetComponentCount = last - first + 1;
    stream.ComponentStreamFlag = true;
    stream.FirstComponentSlot = first;
    stream.LastComponentSlot = last;
    for (Int slot = first; slot <= last; ++slot) {
      // The two maps are inverse to each other and have to be filled together: with first = 9,
      // slot 10 holds component 2 and component 2 points to slot 10.
      stream.ComponentNumberBySlot(slot) = slot - first + 1;
      stream.ComponentSlotByNumber(slot - first + 1) = slot;
      stream.ComponentMoleFractions(slot) = 1.0 / Real(set.SetComponentCount);
      // For two components these follow from the weights: 20 / 80 = 0.25 and 60 / 80 = 0.75.
      stream.ComponentMassFractions(slot) = (slot - first) % 2 == 0 ? 0.25 : 0.75;
      tables.component(slot).ComponentConstants.molecular_weight = (slot - first) % 2 == 0 ? 20.0 : 60.0;
      tables.component(slot).DataSourceCode = DataSource::kComponents;
      tables.component(slot).ComponentBankCode = slot;
      engine->property_input.component_sets(slot).name = FixedText<20>("FLUID " + std::to_string(slot));
    }
    EquilibriumGrid& grid = tables.grid;
    grid.ReferencePressure = 2e5;
    grid.GridPointCount = 3;
    Put(grid.GridTemperature, {283.15, 293.15, 303.15});
    // Every component gets the mole fraction 0.5, also when there are more than two. The expected
    // percentages of the composition tables rest on this.
    grid.GridLiquidComposition.fill(0.5);
    grid.GridVapourComposition.fill(0.5);
  }

  // The engine must stay the first member. The references below and the report context are bound
  // to its parts, in order of declaration, before the constructor's body runs.
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  PropertyPackageTables& tables = engine->properties;
  StreamTables& stream = tables.stream(1);
  DataSetTables& set = tables.set(2);
  ErrorWarningCounts counts;
  // A page of 1000 lines keeps page breaks out of these short reports. The context refers to this
  // object, so a unit system set here later takes effect in the next report, and the line counter
  // can be read back.
  PackagePrintControl control{.print_unit = kPrint, .second_unit = kSecond, .lines_per_page = 1000};
  PropertyReportContext report{
      {control, engine->files, engine->package, {engine->messages, counts}}, tables, engine->property_input};
};

TEST_F(PropertyReportsTest, PrintsATwoPhaseSet) {
  GiveBoilingCurve();
  GiveLiquid(set.LiquidPropertyTable);
  set.LiquidPointCount = 2;
  WritePropertyReport(report, 2);

  const std::string text = Printed();
  EXPECT_THAT(text, StartsWith(kRule + "\n  *** STREAM 1  STEAM" + Blanks(35) + ":       1.013 bar    \n" + Blanks(57) +
                               " [ Pressure Level 1 ]\n"
                               "  Data Source         1=Direct Input   |   Stream Type                0=UNSET\n" +
                               Blanks(36) +
                               "   |   Molecular Wt.(estimated)     18.02\n"
                               "  Pressure Dependence    2=ESTIMATED   |   Stream Phase           2=TWO-PHASE\n\n"));
  // Viscosity is printed in thousandths of the stored unit, 1.5 as 1500.00, and so is surface
  // tension, 0.0589 as 58.900.
  EXPECT_THAT(text, HasSubstr("            20.00      998.2      4.182    1500.00     0.5980\n"
                              "           100.00      958.4      4.216     0.2820     0.6790     58.900\n"));
  EXPECT_THAT(text,
              HasSubstr("            20.00      84.00     0.0000             |       0.5          |" + Blanks(38) +
                        "\n"
                        "           100.00     419.10     0.0000    2256.50  |         ?    0.010 |    419.10   "
                        "2675.60     18.0   18.0  \n"
                        "           100.00    2675.60     1.0000    2256.50  |       ----    ---- |    419.10"));
  EXPECT_THAT(text, EndsWith(":  dh/dln(p) =   118.00    44.00\n" + kRule));
  EXPECT_THAT(Printed(kSecond), IsEmpty());
  // The 2 and the 3 in brackets are the numbers of liquid and curve points, so the count grows
  // with the rows printed.
  EXPECT_EQ(control.line_counter, 6 + (2 + 4) + (3 + 4) + 2 + 1);
}

TEST_F(PropertyReportsTest, FollowsTheUnitSystem) {
  GiveBoilingCurve();
  struct Case {
    UnitSystemCode system;
    const char *pressure, *unit_line, *point;
  };
  // The same bubble point, 373.15 K and 419.1 kJ/kg, in three systems: 419.1 / 2.326 = 180.18
  // Btu/lb at 212 deg F, and 419.1 / 4.1868 = 100.10 kcal/kg, where the temperature stays in
  // kelvin.
  for (const Case& one :
       {Case{UnitSystemCode::kBritish, "14.696 psia", "deg F     Btu/lb", " 212.00     180.18"},
        Case{UnitSystemCode::kMetricAbsolute, "1.033 kgf/cm2", "deg K    kCal/kg", " 373.15     100.10"},
        Case{UnitSystemCode::kInternal, "1.013 bar", "deg C      kJ/kg", " 100.00     419.10"}}) {
    Clear();
    control.ReportUnitSystem = one.system;
    WritePropertyReport(report, 2);
    EXPECT_THAT(Printed(), testing::AllOf(HasSubstr(one.pressure), HasSubstr(one.unit_line), HasSubstr(one.point)));
  }
}

// A specific enthalpy of a data set is printed as the value times the reciprocal of its unit's factor: 80085 J/kg
// times 1/1000 is 80.085000000000008 kJ/kg, which rounds up, where 80085/1000 = 80.084999999999994 rounds down.
TEST_F(PropertyReportsTest, PrintsEnthalpiesTimesTheReciprocalOfTheirUnit) {
  GiveBoilingCurve();
  // The four values go to the four places that print an enthalpy: the curve, the latent heat, the
  // phase enthalpies and the pressure slope. All end on a 5 in the third decimal of kJ/kg, where
  // the last bit decides the rounding.
  set.ThxTable.enthalpy(1) = 80085.0;
  set.TwoPhaseSlopeRows.latent_heat(2) = 80195.0;
  set.PhasePointRows.LiquidPhaseEnthalpy(2) = 80225.0;
  set.SaturationPressureSlopes.enthalpy.bubble = 80335.0;
  WritePropertyReport(report, 2);
  EXPECT_THAT(Printed(), HasSubstr("            20.00      80.09     0.0000"));
  EXPECT_THAT(Printed(), HasSubstr("     0.0000      80.20  |"));
  EXPECT_THAT(Printed(), HasSubstr("|     80.23   2675.60"));
  EXPECT_THAT(Printed(), HasSubstr("dh/dln(p) =    80.34    44.00"));

  Clear();
  // The export has to round like the printed report, so the first value is 80.09 here too.
  WritePropertyReport(report, 2,
                      {.part = ReportPart::kExport, .layout = TableLayout::kPerProperty, .export_unit = kSecond});
  EXPECT_THAT(Printed(kSecond), HasSubstr(" 322      80.09    419.10   2675.60"));
}

TEST_F(PropertyReportsTest, TheOutputCodeSelectsTheUnits) {
  GiveBoilingCurve();
  for (const Int digit : {0, 1, 2, 3, 9}) {
    Clear();
    // Digit 0 prints nowhere, 1 on the print unit, 2 on the second unit, and 3 or 9 on both.
    set.OutputCodeDigits.data_set_report = digit;
    WritePropertyReport(report, 2);
    EXPECT_EQ(Printed().empty(), digit == 0 || digit == 2) << digit;
    EXPECT_EQ(Printed(kSecond).empty(), digit < 2) << digit;
  }
  // The second unit still holds the report for 9, the last digit of the loop.
  EXPECT_THAT(Printed(kSecond), Not(HasSubstr("PHASE ENTHALPIES")));
}

TEST_F(PropertyReportsTest, TheSecondLiquidKeepsItsFractionInTheLastColumn) {
  GiveLiquid(set.LiquidPropertyTable);
  GiveLiquid(set.SecondLiquidPropertyTable);
  set.LiquidPointCount = 2;
  set.SecondLiquidPointCount = 1;
  set.SecondLiquidFlag = true;
  set.SecondLiquidMassFraction(1) = 0.3;
  set.DataSetStream = 0;
  // The code 77 has to print as blanks of the full width, with no number in their place.
  set.StreamTypeCode = static_cast<StreamType>(77);
  WritePropertyReport(report, 2);
  EXPECT_THAT(Printed(), HasSubstr("Stream Type        " + Blanks(15) + "\n  Pressure Dependence"));
  // The 11 blanks are the column of the surface tension, which is not given at this point. They
  // keep the fraction 0.3 from sliding into that column.
  EXPECT_THAT(Printed(), HasSubstr("0.5980" + Blanks(11) +
                                   "      0.3000\n  **Effective Liquid Phase\n            20.00        0.0"));
}

TEST_F(PropertyReportsTest, NamesTheComponentsOfAGeneratedSet) {
  // Four components in slots 9 to 12 have 25 mole percent each. The names follow the slots, and
  // the third component starts a new line.
  GiveComponents(9, 12);
  WritePropertyReport(report, 2);
  EXPECT_THAT(Printed(), HasSubstr("  NEL40 MIXTURE"));
  EXPECT_THAT(Printed(), HasSubstr(Blanks(120) + "\n  Composition:Mole %  25.00 FLUID 9       25.00 FLUID 10" +
                                   Blanks(64) + '\n' + Blanks(20) + "  25.00 FLUID 11"));

  GiveComponents(7, 7);
  WritePropertyReport(report, 2);
  // For a single component the word "(estimated)" gives way to blanks of the same width. The
  // weight stays the stream's 18.02 and is not replaced by the component's 20.
  EXPECT_THAT(Printed(),
              HasSubstr(Blanks(10) + "(CODE = 0 FLUID 7   )        |   Molecular Wt." + Blanks(16) + "18.02\n"));
}

TEST_F(PropertyReportsTest, ListsTheInputWithItsLineNumbers) {
  GiveBoilingCurve();
  set.SetHeatLoadFlow = 2.0;
  WritePropertyReport(report, 2, {.part = ReportPart::kInput, .layout = TableLayout::kPerProperty});
  for (const Int unit : {kPrint, kSecond}) {
    EXPECT_THAT(Printed(unit), HasSubstr(" 302            1          0          2          1          0       1100\n"));
    EXPECT_THAT(Printed(unit), HasSubstr(" 303         1.01      7200.      18.02\n \n"));
    // The heading's unit line names the heat load and its units on one line.
    EXPECT_THAT(Printed(unit), HasSubstr("\n" + Blanks(18) + "(HEAT LOAD)" + Blanks(12) + "deg C" + Blanks(9) +
                                         "kW\n\n 321      20.00    100.00    100.00"));
    // The input lines go to both units, but the explanation of the data source appears on the
    // print unit alone.
    EXPECT_EQ(Printed(unit).find("DATA SOURCE =1") != std::string::npos, unit == kPrint);
  }

  Clear();
  GiveComponents(3, 4);
  // For a set made from components the curve is left out and the component lines come last. The
  // final one is the second component, from slot 4.
  WritePropertyReport(report, 2, {.part = ReportPart::kInputAsRequested});
  EXPECT_THAT(Printed(), Not(HasSubstr("T-h-x DATA")));
  EXPECT_THAT(Printed(), EndsWith(" 401+2          1          2          0          3          4    FLUID 4" +
                                  Blanks(13) + '\n' + kRule));

  Clear();
  // Without a stream there are no components to look up, so the text ends at the curve heading.
  set.DataSetStream = 0;
  WritePropertyReport(report, 2, {.part = ReportPart::kInputAsRequested});
  EXPECT_THAT(Printed(), testing::AllOf(Not(HasSubstr(" 401+2 ")), EndsWith("T-H-X AS CALCULATED OR INPUT\n" + kRule)));
}

TEST_F(PropertyReportsTest, AnExportHasAtMost24CurvePoints) {
  set.TwoPhaseRange = {.bubble = 1, .dew = 26, .count = 26};
  // The temperature in deg C equals the point number, so the export shows which points it kept: it
  // runs from 2.00 to 25.00, which is 24 points without the first and the last.
  for (Int point = 1; point <= 26; ++point) set.ThxTable.temperature(point) = 273.15 + Real(point);
  set.DataBankCode = 1234;
  WritePropertyReport(report, 2, {.part = ReportPart::kExport, .export_unit = kSecond});
  EXPECT_THAT(Printed(kSecond), HasSubstr(" 301 S*34 S STEAM"));
  EXPECT_THAT(Printed(kSecond), HasSubstr(" 303      1.013\n 320         2.00"));
  EXPECT_THAT(Printed(kSecond), EndsWith(" 320        25.00       0.00     0.0000" + Blanks(73) + '\n'));
  // Exported lines do not count towards the printed page.
  EXPECT_EQ(control.line_counter, 0);
}

TEST_F(PropertyReportsTest, PrintsThePhaseCompositionsOfATwoPhaseGrid) {
  GiveComponents(1, 2);
  // The vapour table starts at this bubble point, 20 deg C. The dew point at 50 deg C lies beyond
  // the grid and gets a row of its own in brackets.
  tables.grid.GridBubbleIndex = 2;
  tables.grid.DewTemperature = 323.15;
  Put(tables.grid.GridVapourFraction, {0, 0, 0.4});
  // Column A is by mass and B by mole. Moles of 0.75 and 0.25 with weights 20 and 60 give 15 and
  // 15 by mass, so the dew row reads 50.00 75.00 and 50.00 25.00.
  Put(tables.grid.IncipientLiquid, {0.75, 0.25});
  PrintStreamCompositionTable(report, 3, 1);

  EXPECT_THAT(Printed(), StartsWith(kRule + "\n  *** COMPOSITION  OF  STREAM  1  AT   2.000 BAR   \n"));
  EXPECT_THAT(
      Printed(),
      HasSubstr("    30.00   60.00     25.00 50.00   75.00 50.00\n"
                " (  50.00)   0.0      50.00 75.00   50.00 25.00\n\n  *** MASS(A) / MOLE(B) PERCENTAGES IN VAPOUR"));
  EXPECT_THAT(Printed(), EndsWith("    A     B   \n    20.00    0.00     25.00 50.00   75.00 50.00\n"
                                  "    30.00   40.00     25.00 50.00   75.00 50.00\n"
                                  " (  50.00) 100.0      25.00 50.00   75.00 50.00\n" +
                                  kRule));
  EXPECT_THAT(Printed(kSecond),
              HasSubstr(" ERATURE: (MOLE):  1A    1B     2A    2B \n    10.00*****  25.00 50.00  75.00 50.00\n"));
}

TEST_F(PropertyReportsTest, ASinglePhaseGridIsOneRow) {
  GiveComponents(1, 8);
  tables.grid.GridVapourFraction.fill(1.0);
  PrintStreamCompositionTable(report, 1, 1);
  EXPECT_THAT(Printed(), Not(HasSubstr("LIQUID")));
  EXPECT_THAT(Printed(), HasSubstr(" 7=FLUID 7    \n" + Blanks(21) + " 8=FLUID 8    \n"));
  // The mass share is formed with the sum over all eight components: 0.5 x 60 / (0.5 x (4 x 20 + 4
  // x 60)) = 30 / 160 = 18.75 percent. Like its name, the figure of the eighth component goes on a
  // second line.
  EXPECT_THAT(
      Printed(),
      EndsWith('\n' + Blanks(21) +
               " 18.75 50.00\n\n STREAM 1 IS SINGLE PHASE: COMPOSITION IS UNCHANGED UP TO  30.00 DEGREES.\n" + kRule));

  GiveComponents(3, 3);
  // A single component has no composition to tabulate, so its boiling point is printed instead,
  // from grid point 2: 293.15 K = 20 deg C.
  tables.grid.GridDewIndex = 2;
  PrintStreamCompositionTable(report, 1, 1);
  EXPECT_THAT(Printed(), EndsWith("BOILING POINT   20.00 (C)  \n\n" + kRule));
}

TEST_F(PropertyReportsTest, PrintsAComponentWithItsInteractionParameters) {
  GiveComponents(1, 5);
  set.VleMethodCode = VleMethod::kSrk;
  tables.InteractionMatrix(1, 5) = 0.012;
  engine->property_input.component_sets(1).bank_entry_name = "METHANE";
  ComponentSlot& methane = tables.component(1);
  // The critical volume is printed as a density, 16.04 / 0.0985 = 162.84, and the critical
  // temperature as 190.6 - 273.15 = -82.55 deg C.
  methane.ComponentConstants = {.critical_temperature = 190.6,
                                .critical_pressure = 46e5,
                                .critical_volume = 0.0985,
                                .molecular_weight = 16.04,
                                .ComponentPhaseIndicator = PhaseState::kTwoPhase};
  methane.ComponentTableRecord.saturation_count = 3;
  // The pressures span three printed forms in bar: 50 Pa as 0.500E-03, 5000 Pa as 0.05000 and 2e5
  // Pa as 2.000.
  Put(methane.ComponentTableRecord.saturation.vapour_pressure, {50, 5000, 2e5});
  Put(methane.ComponentTableRecord.saturation.latent_heat, {5e5, 5e5, 5e5});
  methane.ComponentTableRecord.saturation.vapour_enthalpy(3) = 6e5;
  PrintComponentDataReport(report, 1, 1);

  const std::string text = Printed();
  EXPECT_THAT(text, HasSubstr("     OBTAINED FROM NEL40 DATA BANK FOR METHANE"));
  EXPECT_THAT(text, HasSubstr("          3          1\n" + Blanks(70) +
                              "DATA SOURCE =3: PROPERTIES FROM  ZOLT  BANK: NEL40\n"));
  EXPECT_THAT(text, HasSubstr("            16.04     -82.55      46.00     162.84\n"));
  EXPECT_THAT(
      text,
      HasSubstr(
          "        0.500E-03     500.00\n          0.05000     500.00\n            2.000     500.00     600.00\n"));
  EXPECT_THAT(text, EndsWith("  4     0.000\n            5   5     0.012\n" + kRule));

  Clear();
  // A component that is vapour alone has neither saturation data nor interaction parameters to
  // show, although the matrix still holds 0.012 for the pair 1 and 5.
  tables.component(5).ComponentConstants.ComponentPhaseIndicator = PhaseState::kVapour;
  PrintComponentDataReport(report, 1, 5);
  EXPECT_THAT(Printed(), HasSubstr("IDEAL GAS"));
  EXPECT_THAT(Printed(), Not(testing::AnyOf(HasSubstr("SATURAT"), HasSubstr("INTERACTION"))));
}

TEST_F(PropertyReportsTest, ListsTheInteractionLinesOfAComponentAsTheyWereGiven) {
  GiveComponents(1, 3);
  set.VleMethodCode = VleMethod::kSrk;
  PropertyInputStore& input = engine->property_input;
  input.counters.Line441Count = 3;
  input.ComponentTableRowOwner(1) = input.ComponentTableRowOwner(3) = 1;
  input.ComponentTableRowOwner(2) = 2;
  // A line holds pairs of partner code and parameter. Code 15 matches none of the three components
  // and is still printed as given.
  Put(input.Line441Rows(1), {2, 0.012, 3, -0.25, 15, 1.5});
  Put(input.Line441Rows(2), {1, 0.5});
  Put(input.Line441Rows(3), {3, 0.1, 4, 0.2});
  const std::string heading =
      "\n  *** INTERACTION DATA FOR THIS COMPONENT (I)\n\n"
      "      DATA BANK CODE / DATA SET NO. FOR 2ND COMPONENT J,\n" +
      Blanks(40) + "AND INTERACTION PARAMETERS K(I,J)\n" + Blanks(6) +
      "   CODE/SET(J)  K(I,J)   CODE/SET(J)  K(I,J)   CODE/SET(J)  K(I,J)\n";

  PrintComponentDataReport(report, 3, 1, {.part = ReportPart::kInput});
  const std::string lines = heading +
                            " 441            2.      0.012         3.     -0.250        15.      1.500\n"
                            " 441            3.      0.100         4.      0.200\n";
  EXPECT_THAT(Printed(), EndsWith(lines + kRule));
  EXPECT_THAT(Printed(kSecond), EndsWith(lines));
  // The first and the last match being the same shows that two lines share one heading. That it is
  // there at all follows from the checks above.
  for (const Int unit : {kPrint, kSecond}) EXPECT_EQ(Printed(unit).find(heading), Printed(unit).rfind(heading));

  Clear();
  // Component 3 appears as a partner in two lines but owns none, so its report says that nothing
  // was input.
  PrintComponentDataReport(report, 3, 3, {.part = ReportPart::kInput});
  EXPECT_THAT(Printed(), EndsWith("\n\n  *** NO INTERACTION DATA INPUT FOR THIS COMPONENT\n" + kRule));
}

}  // namespace
}  // namespace plate
