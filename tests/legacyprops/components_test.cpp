/*
 * Checks pure component data on the old input path, from deck lines to constants, tables and
 * warnings. The tests assemble the deck as text, a stream line pair followed by component lines,
 * and run it through the fixture. Several tests append a line that was already given, and the
 * later one replaces it, which is how a single property is varied. Other component data come from
 * a bank written by the report code, or from a textbook source that stands behind the nel40 hook.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "old_path_case.h"
#include "support/textbook_components.h"

namespace plate::testing_support {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using OldComponents = OldPathCase;

/// A stream of components, in absolute SI units.
const std::string kStream = "301 S    4\n302 1 * * 3\n";

// Makes a gas with two temperatures. Viscosity and conductivity have a single value each, which
// the path has to extend to the second point.
std::string Gas(const std::string& name, const std::string& line_402, double molecular_weight) {
  return "401 C    4 " + name + "\n402 " + line_402 + "\n403 " + std::to_string(molecular_weight) +
         "\n431 250 400\n433 1.0 1.2\n434 0.018\n435 0.026\n";
}

/// Propane without its critical pressure and acentric factor, hottest point first.
std::string Propane() {
  std::string pressures = "421";
  for (const double t : {300.0, 240.0, 270.0}) pressures += " " + std::to_string(kPropane.VapourPressure(t) / 1e5);
  return "401 C    4 PROPANE\n402 1 1 2 1\n403 44.097 369.8 * 217\n411 300 240 270\n412 490 570 530\n413 2.6\n414 "
         "0.15\n"
         "415 0.1\n" +
         pressures + "\n422 335 416 380\n431 250 400\n433 1.68\n434 0.008\n435 0.018\n";
}

// The critical pressure is left out and must follow from the vapour pressures and the critical
// temperature. In the second run the pressure is given as 42.5 bar with a star for the
// temperature, and 369.8 K must come out.
TEST_F(OldComponents, AVapourPressureTableGivesBackItsCriticalPressureAndAcentricFactor) {
  ASSERT_TRUE(RunOldOnText(kStream + Propane()));
  const PureComponentConstants& constants = Component().ComponentConstants;
  EXPECT_NEAR(constants.critical_pressure, 4.25e6, 50);
  // The acentric factor is -1 less the decimal logarithm of the reduced vapour pressure at 0.7 of
  // the critical temperature. On a line of ln p against 1 / T the drop down to there is slope x (1
  // / 0.7 - 1) / Tc, and 1 / 0.7 - 1 is 3 / 7.
  EXPECT_NEAR(constants.acentric_factor, kPropane.ClapeyronSlope() * (3.0 / 7.0) / (369.8 * std::log(10.0)) - 1, 1e-5);
  EXPECT_NEAR(constants.critical_volume, 44.097 / 217, 1e-12);
  const PureComponentTables& tables = Component().ComponentTableRecord;
  EXPECT_THAT(Head(tables.saturation.density, 3), AllNear({570, 530, 490}));
  // Ideal gas enthalpy counts from 298.15 K, so the first point is negative: 1680 x -48.15 =
  // -80892 J/kg.
  EXPECT_THAT(Head(tables.ideal_gas.enthalpy, 2), AllNear({1680 * (250 - 298.15), 1680 * (400 - 298.15)}, 1e-6));

  ASSERT_TRUE(RunOldOnText(kStream + Propane() + "403 44.097 * 42.5\n"));
  EXPECT_NEAR(Component().ComponentConstants.critical_temperature, 369.8, 1e-3);
}

// Constant latent heats do not fit the heat capacities of the two phases. The revision keeps their
// sum, 3 x 400 kJ/kg, and tilts them until the liquid enthalpy rises by its own heat capacity,
// 2600 x 60 J/kg, between the first and the last point.
TEST_F(OldComponents, InconsistentLatentHeatsAreRevisedAboutTheirMean) {
  ASSERT_TRUE(RunOldOnText(kStream + Propane() + "422 400 400 400\n"));
  EXPECT_THAT(PNumbers(message::kPackageWarning), ElementsAre(13));
  const SaturationRows& table = Component().ComponentTableRecord.saturation;
  const auto liquid = [&](Int point) { return table.vapour_enthalpy(point) - table.latent_heat(point); };
  EXPECT_NEAR(liquid(3) - liquid(1), 2600 * 60, 1e-6);
  EXPECT_NEAR(table.latent_heat(1) + table.latent_heat(2) + table.latent_heat(3), 1200e3, 1e-6);
  EXPECT_THAT(Printed(kListing), HasSubstr("PROPANE"));
}

// In temperature order the first line reads 1, 1.01 and 9 bar. The step to 1.01 is too flat, so
// the second pressure becomes 1 bar x exp(100 x (1/240 - 1/270)), about 1.047 bar, with a warning.
// The second line reads 1, 3 and 2 bar; a falling pressure is refused, and no critical pressure is
// derived.
TEST_F(OldComponents, ImplausibleSaturationLinesAreResetOrRefused) {
  ASSERT_TRUE(RunOldOnText(kStream + Propane() + "421 9 1 1.01\n"));
  EXPECT_THAT(PNumbers(message::kPackageWarning), Contains(56));
  EXPECT_NEAR(Component().ComponentTableRecord.saturation.vapour_pressure(2),
              1e5 * std::exp(100 * (1.0 / 240 - 1.0 / 270)), 1e-6);

  EXPECT_FALSE(RunOldOnText(kStream + Propane() + "421 2 1 3\n"));
  EXPECT_THAT(PNumbers(message::kPackageError), ElementsAre(12));
  EXPECT_FALSE(IsValueGiven(Component().ComponentConstants.critical_pressure));
}

TEST_F(OldComponents, AResetVapourPressureCarriesItsLogarithmOn) {
  // Pressures that rise too slowly are each put on the least gradient from the point before, whose logarithm is carried
  // on as it was formed; taken again from a pressure of a few pascals, it would move the next pressure in its last
  // digit.
  for (const double first : {5e-6, 1e-5, 2e-5}) {  // bar
    char pressures[80];
    std::snprintf(pressures, sizeof pressures, "421 %.9g %.9g %.9g\n", 1.05 * first, first, 1.002 * first);
    ASSERT_TRUE(RunOldOnText(kStream + Propane() + pressures)) << first;
    EXPECT_THAT(PNumbers(message::kPackageWarning), Contains(56));
    const ComponentTableRow& pressure = Component().ComponentTableRecord.saturation.vapour_pressure;
    // Starts from the pressure as loaded, so that rounding in the printed text or in the change of
    // units cannot disturb the exact comparisons below.
    const double second = std::log(pressure(1)) + 100 * (1.0 / 240 - 1.0 / 270);
    const double third = second + 100 * (1.0 / 270 - 1.0 / 300);
    EXPECT_EQ(pressure(2), std::exp(second)) << first;
    EXPECT_EQ(pressure(3), std::exp(third)) << first;
  }
}

TEST_F(OldComponents, AirHasItsMolecularWeightOnEveryBasis) {
  const std::string air = "301 S    4\n302 1 2 1 3\n" + Gas("NITROGEN", "1 1 1 1 * -79", 28.013) +
                          Gas("OXYGEN", "1 2 1 1 * -21", 31.999) + "441 -1 0.1\n";
  const struct {
    FractionBasis basis;
    double nitrogen, oxygen;
  } cases[] = {{FractionBasis::kMole, 0.79, 0.21},
               {FractionBasis::kMass, 0.7671, 0.2329},
               {FractionBasis::kFromComponentInput, 0, 0}};
  for (const auto& test : cases) {
    streams_[0].basis = test.basis;
    streams_[0].fractions(1) = test.nitrogen;
    streams_[0].fractions(2) = test.oxygen;
    ASSERT_TRUE(RunOldOnText(air));
    EXPECT_NEAR(Stream().PackageMolecularWeight, 28.85, 0.001);
    EXPECT_NEAR(Stream().ComponentMassFractions(2), 0.2329, 1e-4);
  }
  EXPECT_EQ(engine_->property_input.stream_sets(1).name, "NITROG/OXYGEN");
  EXPECT_EQ(engine_->properties.InteractionMatrix(1, 2), 0.1);
  EXPECT_EQ(engine_->properties.InteractionMatrix(2, 1), 0.1);

  // The last case of the loop left both fractions at zero, so asking for them on a mole basis now
  // fails. The next run fails differently, because it gives a fraction to a third component that
  // the stream does not have.
  streams_[0].basis = FractionBasis::kMole;
  EXPECT_FALSE(RunOldOnText(air));
  EXPECT_THAT(PNumbers(message::kPackageError), ElementsAre(15));
  streams_[0].fractions(3) = 1;
  EXPECT_FALSE(RunOldOnText(air));
  EXPECT_THAT(PNumbers(message::kPackageError), ElementsAre(11));
}

// The heat capacity is the slope of the enthalpies: 52 / 50 and 104 / 100 are both 1.04 kJ/kg K.
TEST_F(OldComponents, AnIdealGasMayBeGivenByItsEnthalpiesAlone) {
  ASSERT_TRUE(
      RunOldOnText("301 S    4\n302 1 * 1 3\n401 C    4\n402 1 1 1\n403 28\n431 250 300 400\n432 0 52 156\n"
                   "434 0.018\n435 0.026\n"));
  EXPECT_THAT(Head(Component().ComponentTableRecord.ideal_gas.specific_heat, 3), AllNear({1040, 1040, 1040}, 1e-6));
}

TEST_F(OldComponents, AnExportedComponentServesAsABank) {
  for (const TableLayout layout : {TableLayout::kTabular, TableLayout::kPerProperty}) {
    ASSERT_TRUE(RunOldOnText(kStream + Propane()));
    engine_->properties.component(1).ComponentBankCode = 17;
    engine_->files.OpenInMemory(kBank);
    PrintComponentDataReport(Report(), 0, 1, {ReportPart::kExport, layout, kBank});
    engine_->files.Rewind(kBank);
    engine_->property_files.banks.component_bank_input = kBank;
    ASSERT_TRUE(RunOldOnText(kStream + "401 C    B\n402 1 1 2 2 17\n")) << Printed(kBank);
    EXPECT_EQ(engine_->property_input.component_sets(1).name, "PROPANE");
    EXPECT_NEAR(Component().ComponentConstants.critical_pressure, 4.25e6, 1e3);
    EXPECT_NEAR(Component().ComponentConstants.critical_volume, 44.097 / 217, 1e-3);
    EXPECT_THAT(Head(Component().ComponentTableRecord.saturation.density, 3), AllNear({570, 530, 490}));
  }
}

TEST_F(OldComponents, BadComponentsEndWithTheirErrors) {
  const struct {
    std::string lines;
    Int p_number;
  } cases[] = {
      {"401 C    4 UNKNOWN\n402 1 1 2 3\n", 14},
      {"401 C    4\n402 1 1 2 2 5\n", 22},
      {"401 C    4\n402 1 1 2 7 5\n", 32},
      {"401 C    4 WATER\n402 1 1 2 4\n", 42},
      {"401 C    4\n402 1 1 2 5 5\n", 12},  // Nothing fills the slot.
      {Propane() + "401 C    4\n402 1 2 0\n403 200\n411 300\n412 900\n413 2\n414 5\n415 0.1\n", 13},
  };
  for (const auto& bad : cases) {
    EXPECT_FALSE(RunOldOnText("301 S    4\n302 1 2 2 3\n" + bad.lines));
    EXPECT_THAT(PNumbers(message::kPackageError), Contains(bad.p_number));
  }

  // A vapour-pressure equation needs the critical pressure; the component's input is then listed.
  EXPECT_FALSE(RunOldOnText(kStream + Propane() + "405 -6.7 1.3 -2.1 -1.4\n"));
  EXPECT_THAT(Message(3).integers, ElementsAre(403, 3, 0, ::testing::_));
  EXPECT_THAT(Printed(kListing), ::testing::ContainsRegex("\\*\\*\\* COMPONENT  DATA - SET 1: +PROPANE"));
  EXPECT_THAT(Printed(kListing), ::testing::ContainsRegex("\n 403 +44\\.10 +96\\.65 "));  // 369.8 K.
}

// A stream with a name but no components takes a free slot and is marked by component number -1.
// In the second deck, stream 1 already fills all 20 slots, so the slot wanted for stream 2 would
// be the 21st: the path warns, keeps the count at 20 and reports stream 2 as having no data.
TEST_F(OldComponents, ANamedStreamGetsASlotWhileThereIsOne) {
  engine_->nel40 = TextbookNel40;
  ASSERT_TRUE(
      RunOldOnText("301 S    4 PROPANE\n"
                   "302 1\n"));
  EXPECT_THAT(Codes(), IsEmpty());
  EXPECT_EQ(Stream().ComponentNumberBySlot(1), -1);
  EXPECT_NEAR(Stream().PackageMolecularWeight, 44.097, 1e-9);

  std::string full = "301 S    4\n302 1 20 1 3\n301 S    4 PROPANE\n302 2\n";
  for (Int number = 1; number <= kMaxComponents; ++number) full += Gas("", "1 " + std::to_string(number) + " 1", 28);
  streams_ = {{1e5}, {1e5}};
  streams_[0].fractions(1) = 1;
  EXPECT_FALSE(RunOldOnText(full));
  EXPECT_THAT(Message(message::kPackageWarning).integers, ElementsAre(5, 21, 20, 0));
  EXPECT_EQ(engine_->property_input.component_slot_count, 20);
  EXPECT_EQ(Message(message::kNoPropertyData).integers[0], 2);
}

}  // namespace
}  // namespace plate::testing_support
