/*
 * Checks the complete record of a stream's state, the lookups behind it and the composition
 * queries, against small tables built inside each test. Tests of the whole record put their tables
 * in place first, then call Evaluate, or fill the record by hand and call EvaluateStreamState when
 * they need offsets or a preset region. Others call a single lookup directly, and the last two
 * read a DataSetStore as well. Where results are compared with exact equality, the order of the
 * arithmetic is part of what is tested, so the expected expressions must not be simplified.
 */
#include "streamprops/stream_state_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "streamprops/record/phase_enthalpy_lookup.h"
#include "streamprops/record/phase_makeup.h"
#include "streamprops/record/stream_composition.h"
#include "streamprops/record/two_phase_data.h"
#include "support/stream_tables.h"

namespace plate {
namespace {

using namespace testing_support;
using enum PhaseTemperatureMode;

class StreamStateRecordTest : public testing::Test {
 protected:
  // Assigns the whole record afresh, so offsets, region or results left by an earlier call in the
  // same test cannot reach this one. `given` is read according to `kind`: 0.25 is a quality under
  // kQuality, 300.0 a temperature under kTemperature.
  FlashStatus Evaluate(PhaseTemperatureMode mode, FlashKind kind, double pressure, double given,
                       DetailLevel detail = DetailLevel::kFull) {
    record = {KnownPoint(kind, given), pressure};
    return EvaluateStreamState(tables, 1, mode, kind, detail, record);
  }

  std::unique_ptr<PropertyPackageTables> storage = std::make_unique<PropertyPackageTables>();
  // Bound to the object that `storage` owns. Members are initialised in the order they are
  // declared, so `storage` has to stay above this line.
  PropertyPackageTables& tables = *storage;
  StreamStateRecord record;
};

TEST_F(StreamStateRecordTest, WetSteam) {
  AddWaterAndSteam(tables, 1);
  EXPECT_EQ(Evaluate(kBulkWithPhaseData, FlashKind::kQuality, 101325.0, 0.25), FlashStatus::kDone);
  EXPECT_EQ(record.stage, RecordStage::kPhaseData);
  EXPECT_EQ(record.two_phase.bubble_temperature, 373.15);
  EXPECT_EQ(record.two_phase.dew_temperature, 373.15);
  EXPECT_NEAR(record.two_phase.latent_heat, 2256.5e3, 1e-6);
  EXPECT_NEAR(record.two_phase.dh_dx, 2256.5e3, 1e-6);
  EXPECT_EQ(record.two_phase.critical_point.temperature, 647.1);
  // Volumes add up by mass, densities do not: 0.25 / 0.598 + 0.75 / 958.4 = 0.4188 m3/kg, which
  // gives about 2.39 kg/m3.
  EXPECT_NEAR(record.phases.homogeneous_density, 1.0 / (0.25 / 0.598 + 0.75 / 958.4), 1e-9);
  // Energy balance: the two phases, weighted by their fractions, have to give back the enthalpy of
  // the stream.
  EXPECT_NEAR(record.phases.liquid_fraction * record.phases.liquid_enthalpy +
                  record.phases.vapour_fraction * record.phases.vapour_enthalpy,
              record.enthalpy, 1e-6);
  EXPECT_EQ(record.phases.vapour_molecular_weight, 18.015);
  // An ideal gas expands by 1 / T per kelvin, here about 0.00268. The expected value is positive
  // although the density itself falls as the temperature rises.
  EXPECT_NEAR(record.sensitivities.vapour_density, 1.0 / 373.15, 1e-5);
}

TEST_F(StreamStateRecordTest, TwoLevelsShiftTheBoilingPointAndBlendTheLatentHeat) {
  AddWaterAndSteam(tables, 1, kWaterAt1Bar);
  AddWaterAndSteam(tables, 1, kWaterAt10Bar);
  // Kelvin per unit of ln P between the two levels, 80.27 / 2.3026 = 34.86. Both levels get the
  // same slope, so their boiling points lie on one straight line in ln P.
  const double slope = (453.03 - 372.76) / std::log(10.0);
  tables.set(1).SaturationPressureSlopes.temperature = {slope, slope};

  EXPECT_EQ(Evaluate(kBulkWithPhaseData, FlashKind::kQuality, 5.5e5, 0.5), FlashStatus::kDone);
  EXPECT_NEAR(record.two_phase.bubble_temperature, record.temperature, 1e-9);
  // The latent heat is weighted linearly in pressure: (5.5 - 1) / (10 - 1) = 0.5, hence the plain
  // average of the two levels.
  EXPECT_NEAR(record.two_phase.latent_heat, (kWaterAt1Bar.latent_heat() + kWaterAt10Bar.latent_heat()) / 2.0, 1e-6);
  EXPECT_NEAR((record.phases.liquid_enthalpy + record.phases.vapour_enthalpy) / 2.0, record.enthalpy, 1e-6);
  // Pure water has no boiling range to absorb the difference, so 0.02 K below the boiling point is
  // already outside the two-phase state.
  EXPECT_EQ(Evaluate(kBulk, FlashKind::kTemperature, 5.5e5, record.temperature - 0.02), FlashStatus::kNotTwoPhase);
}

TEST_F(StreamStateRecordTest, TheBoilingSlopeInsideTheRangeStartsFromItsSecantAndDeviation) {
  DataSetTables& set = AddWaterAndSteam(tables, 1);
  // Moves the dew point 10 K above the bubble point, which gives the otherwise isothermal boiling
  // a finite dT_dh.
  set.ThxTable.temperature(3) = 383.15;
  set.ThxTable.temperature(4) = 463.15;
  set.TwoPhaseSlopeRows.dT_dh(2) = 9.1e-6;
  set.TwoPhaseSlopeRows.dT_dh(3) = 5e-6;
  const double temperature = 375.2;
  ASSERT_EQ(SelectComponentPhaseProperty(tables, 1, 101325.0, temperature, record), FlashStatus::kDone);

  const double secant = (383.15 - 373.15) / (kWaterAt1Atm.vapour_enthalpy - kWaterAt1Atm.liquid_enthalpy);
  // Algebraically this is just `temperature`. Going through the fraction and back reproduces the
  // rounding that the exact comparison below depends on.
  const double on_curve = 373.15 + (temperature - 373.15) / (383.15 - 373.15) * (383.15 - 373.15);
  const double w = (on_curve - 373.15) / (383.15 - 373.15);
  // Each end contributes half its deviation from the secant, capped at the secant itself. With a
  // secant of 4.432e-6 the start gives 2.334e-6 and the end 0.284e-6; at w = 0.205 the slope comes
  // to about 6.346e-6.
  const double at_start = std::min((9.1e-6 - secant) / 2.0, secant);
  const double at_end = std::min((5e-6 - secant) / 2.0, secant);
  // g + da + w (db - da), which these slopes tell from g + (da + w (db - da)).
  ASSERT_NE(secant + at_start + w * (at_end - at_start), secant + (at_start + w * (at_end - at_start)));
  EXPECT_EQ(record.dT_dh, secant + at_start + w * (at_end - at_start));
}

TEST_F(StreamStateRecordTest, ANarrowBoilingRangeWeighsTheMolecularWeightsOfItsEnds) {
  DataSetTables& set = AddWaterAndSteam(tables, 1);
  PhasePoints& points = set.PhasePointRows;
  // Leaves a boiling range of only 0.05 K, so 373.162 K lies at 0.012 / 0.05 = 0.24 of it.
  points.PointTemperature(3) = 373.2;
  points.LiquidPhaseMolecularWeight(2) = 18.3;
  points.LiquidPhaseMolecularWeight(3) = 17.1;
  points.VapourPhaseMolecularWeight(2) = 16.9;
  points.VapourPhaseMolecularWeight(3) = 18.7;
  const double temperature = 373.162;
  const PhaseMakeup makeup = InterpolateComponentPropertyTable(tables, 1, InterpolationMode::kCubic, temperature, 1e5);

  const double y = (temperature - 373.15) / (373.2 - 373.15);
  // Guards the test itself: if both ways of weighting rounded to the same number, the exact checks
  // below could not tell them apart. The liquid comes to 0.76 * 18.3 + 0.24 * 17.1 = 18.012.
  ASSERT_NE((1.0 - y) * 18.3 + y * 17.1, 18.3 + y * (17.1 - 18.3));
  ASSERT_NE((1.0 - y) * 16.9 + y * 18.7, 16.9 + y * (18.7 - 16.9));
  EXPECT_EQ(makeup.vapour_mole_fraction.value, y);
  EXPECT_EQ(makeup.liquid_molecular_weight.value, (1.0 - y) * 18.3 + y * 17.1);
  EXPECT_EQ(makeup.vapour_molecular_weight.value, (1.0 - y) * 16.9 + y * 18.7);
}

TEST_F(StreamStateRecordTest, AQualityThatHardlyFallsCountsAsRising) {
  // Between the bubble point and the next point the quality falls by `fall` per J/kg.
  for (const auto& [fall, dh_dx] : {std::pair{1e-10, 1e10}, std::pair{2e-10, -5e9}, std::pair{0.0, 1e10}}) {
    // The three cases share one fixture, so the tables and the record are emptied before each;
    // otherwise the curves would pile up as further data sets.
    ClearPropertyTables(tables);
    DataSetTables& set = AddDataSet(tables, 1, 1e5, PhaseState::kTwoPhase);
    AddCurvePoint(set, 300.0, 0.0, 0.0);
    AddCurvePoint(set, 310.0, 1.0, -fall);
    AddCurvePoint(set, 320.0, 2e5, 1.0);
    set.TwoPhaseRange = {1, 3, 3};
    record = {};
    EXPECT_EQ(SelectComponentPhaseProperty(tables, 1, 1e5, 305.0, record), FlashStatus::kDone);
    EXPECT_DOUBLE_EQ(record.two_phase.dh_dx, dh_dx) << fall;
  }
}

TEST_F(StreamStateRecordTest, ALiquidFillsBothPhasesAndHasNoTwoPhaseData) {
  // Makes ln(viscosity) fall by 4 across the 200 K between the two points, so the relative
  // sensitivity is -4 / 200 = -0.02 per kelvin.
  AddConstantLiquid(tables, 1).LiquidPropertyTable.viscosity(2) = 1e-3 * std::exp(-4.0);
  Evaluate(kBulkWithPhaseData, FlashKind::kTemperature, 1e5, 300.0);
  EXPECT_EQ(record.vapour.density, 1000.0);
  EXPECT_EQ(record.liquid.surface_tension, 0.07);
  EXPECT_NEAR(record.sensitivities.liquid_viscosity, -4.0 / 200.0, 1e-12);
  EXPECT_EQ(record.sensitivities.vapour_density, kNotGiven);
  EXPECT_EQ(record.two_phase.latent_heat, kNotGiven);
  EXPECT_EQ(record.dT_dh, kNotGiven);
  EXPECT_EQ(record.phases.homogeneous_density, 1000.0);
  EXPECT_EQ(record.phases.liquid_molecular_weight, 18.015);
  EXPECT_EQ(record.phases.vapour_molecular_weight, kNotGiven);

  // Basic detail stops at the properties stage: region and dT_dh are available there, while the
  // sensitivities are not formed. The full record above leaves dT_dh unset for a liquid.
  Evaluate(kBulkWithPhaseData, FlashKind::kTemperature, 1e5, 300.0, DetailLevel::kBasic);
  EXPECT_EQ(record.stage, RecordStage::kProperties);
  EXPECT_EQ(record.region, PhaseRegion::kLiquid);
  EXPECT_NEAR(record.dT_dh, 1.0 / 4200.0, 1e-15);
  EXPECT_EQ(record.sensitivities.liquid_viscosity, kNotGiven);
}

TEST_F(StreamStateRecordTest, AnAbsentPhaseCanBeTakenAtSaturationAndNoVapourOutweighsItsLiquid) {
  AddWaterAndSteam(tables, 1);
  Evaluate(kAbsentPhaseSaturated, FlashKind::kTemperature, 101325.0, 300.0);
  EXPECT_NEAR(record.vapour.density, 0.598, 1e-12);
  Evaluate(kBulk, FlashKind::kQuality, 1e9, 0.5);
  // At 1e9 Pa a vapour density growing in proportion to pressure would pass that of the liquid, so
  // it is held at 99 % of it, 948.8.
  EXPECT_DOUBLE_EQ(record.vapour.density, 0.99 * 958.4);
}

TEST_F(StreamStateRecordTest, SubcooledCondensateLeavesMoreVapourAtTheSameEnthalpy) {
  AddWaterAndSteam(tables, 1);
  record = {KnownPoint(FlashKind::kQuality, 0.5), 101325.0};
  record.liquid_offset = -20.0;
  record.vapour_offset = 20.0;
  EvaluateStreamState(tables, 1, kSeparate, FlashKind::kQuality, DetailLevel::kFull, record);
  const double subcooling = 20.0 * 4216.0;
  EXPECT_NEAR(record.phases.liquid_enthalpy, 419.1e3 - subcooling, 1e-6);
  // The stream enthalpy is fixed, so colder liquid means more vapour: (1128250 + 84320) / (2256500
  // + 84320) = 0.518 instead of 0.5. The vapour offset does not enter the expected balance.
  EXPECT_NEAR(record.phases.vapour_fraction, (0.5 * 2256.5e3 + subcooling) / (2256.5e3 + subcooling), 1e-9);
}

TEST_F(StreamStateRecordTest, ModesAboveFourFormThePhaseDataAtTheStreamTemperatureAndKeepTheOffsets) {
  AddWaterAndSteam(tables, 1);
  Evaluate(kBulkWithPhaseData, FlashKind::kQuality, 101325.0, 0.25);
  // Copied by value, because the loop below overwrites the record.
  const SeparatePhaseData at_stream_temperature = record.phases;
  for (const Int code : {5, 9}) {
    SCOPED_TRACE(code);
    for (const DetailLevel detail : {DetailLevel::kFull, DetailLevel::kBasic}) {
      record = {KnownPoint(FlashKind::kQuality, 0.25), 101325.0};
      record.liquid_offset = -20.0;
      record.vapour_offset = 20.0;
      // A marker: full detail has to replace it with kUnknown, basic detail has to leave it alone.
      record.region = PhaseRegion::kVapour;
      EvaluateStreamState(tables, 1, PhaseTemperatureMode{code}, FlashKind::kQuality, detail, record);
      EXPECT_EQ(record.liquid_offset, -20.0);
      EXPECT_EQ(record.vapour_offset, 20.0);
      if (detail == DetailLevel::kBasic) {
        EXPECT_EQ(record.region, PhaseRegion::kVapour);
        continue;
      }
      EXPECT_EQ(record.stage, RecordStage::kPhaseData);
      EXPECT_EQ(record.region, PhaseRegion::kUnknown);
      EXPECT_EQ(record.phases.vapour_fraction, 0.25);
      EXPECT_EQ(record.phases.liquid_fraction, 0.75);
      EXPECT_EQ(record.phases.liquid_enthalpy, at_stream_temperature.liquid_enthalpy);
      EXPECT_EQ(record.phases.vapour_enthalpy, at_stream_temperature.vapour_enthalpy);
      EXPECT_EQ(record.phases.homogeneous_density, at_stream_temperature.homogeneous_density);
    }
  }
}

TEST_F(StreamStateRecordTest, PhaseEnthalpiesAtTheEndsAndTheTemperatureOfALiquidEnthalpy) {
  AddWaterAndSteam(tables, 1);
  PhaseEnthalpies phases;
  InterpolateStreamPropertyTable(tables, 1, InterpolationMode::kLinear, FlashKind::kDewPoint, 101325.0, phases);
  EXPECT_EQ(phases.vapour_temperature, 373.15);
  EXPECT_EQ(phases.vapour_enthalpy, 2675.6e3);

  // `phases` is input as well as output: kEnthalpy reads the liquid enthalpy set here. 30 K of
  // subcooling at 4216 J/(kg K) leads back to 373.15 - 30 = 343.15 K.
  phases.liquid_enthalpy = 419.1e3 - 30.0 * 4216.0;
  EXPECT_EQ(
      InterpolateStreamPropertyTable(tables, 1, InterpolationMode::kLinear, FlashKind::kEnthalpy, 101325.0, phases),
      FlashStatus::kDone);
  EXPECT_NEAR(phases.liquid_temperature, 343.15, 1e-3);

  phases.liquid_enthalpy = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(
      InterpolateStreamPropertyTable(tables, 1, InterpolationMode::kLinear, FlashKind::kEnthalpy, 101325.0, phases),
      FlashStatus::kNotTwoPhase);
}

TEST_F(StreamStateRecordTest, ABracketWithoutPhasePointsFallsBackOnTheFirstLevel) {
  AddWaterAndSteam(tables, 1, kWaterAt1Bar);
  // The pressure of 4e5 falls between these two liquid levels, neither of which describes boiling.
  // The expected enthalpy therefore comes from the 1 bar level: 417500 - 4215 * 42.76 = about
  // 237267.
  AddConstantLiquid(tables, 1, kPlainWater, 3e5).PhasePointRows.PhasePointPressure = 3e5;
  AddConstantLiquid(tables, 1, kPlainWater, 5e5).PhasePointRows.PhasePointPressure = 5e5;
  AddWaterAndSteam(tables, 1, kWaterAt10Bar);
  Evaluate(kBulkWithPhaseData, FlashKind::kTemperature, 4e5, 330.0);
  EXPECT_NEAR(record.phases.liquid_enthalpy, 417.5e3 - 4215.0 * (372.76 - 330.0), 1e-3);
  EXPECT_EQ(record.phases.liquid_molecular_weight, 18.015);
}

TEST_F(StreamStateRecordTest, AStreamWithoutTablesGivesAnEmptyRecord) {
  Evaluate(kBulkWithPhaseData, FlashKind::kTemperature, 1e5, 300.0);
  EXPECT_EQ(record.liquid.density, kNotGiven);
  EXPECT_FALSE(QueryStreamComposition(tables, 1).phase);
  EXPECT_EQ(QueryStreamComposition(tables, 1).type, StreamType::kUnset);
  tables.stream(1).SurfaceTensionFlag = true;
  EXPECT_TRUE(QueryStreamComposition(tables, 1).surface_tension_given);
}

TEST_F(StreamStateRecordTest, ComponentSharesTellPropaneFromCarbonDioxide) {
  const struct {
    Int code;
    double weight;
    PhaseState phase;
    double fraction;
  } components[] = {{1, 18.015, PhaseState::kTwoPhase, 0.5},
                    {13, 44.01, PhaseState::kVapour, 0.2},
                    {17, 44.1, PhaseState::kTwoPhase, 0.3}};
  StreamTables& stream = tables.stream(1);
  stream.FirstComponentSlot = 1;
  for (const auto& c : components) {
    // The increment comes first, so the last slot always names the component being filled, and its
    // mole fraction goes under the same index.
    ComponentSlot& slot = tables.component(++stream.LastComponentSlot);
    slot.DataSourceCode = DataSource::kComponents;
    slot.ComponentBankCode = c.code;
    slot.ComponentConstants = {.molecular_weight = c.weight, .ComponentPhaseIndicator = c.phase};
    stream.ComponentMoleFractions(stream.LastComponentSlot) = c.fraction;
  }
  const auto store = std::make_unique<DataSetStore>();
  const ComponentShares shares = QueryStreamComposition(tables, *store, 1, CompositionBasis::kMole);
  EXPECT_EQ(shares.water, 0.5);
  EXPECT_EQ(shares.carbon_dioxide, 0.2);
  // Only the component marked kVapour counts. Propane weighs nearly the same, 44.1 against 44.01,
  // but is marked two-phase and must be left out of both shares.
  EXPECT_EQ(shares.non_condensable, 0.2);
}

TEST_F(StreamStateRecordTest, ATabulatedStreamAnswersFromItsComponentList) {
  const auto store = std::make_unique<DataSetStore>();
  StoredStream& moist_air = store->stream(1);
  moist_air.CompositionComponentCount = 2;
  // The count says how many components have this item. It equals the component count, so the
  // column is complete; critical pressure gets no count and is reported as incomplete below.
  moist_air.StreamComponentItemCounts(Code(ComponentItem::kMolecularWeight)) = 2;
  moist_air.ComponentMolecularWeight(1) = 18.0;
  moist_air.ComponentMolecularWeight(2) = 29.0;
  moist_air.StreamMassFractions(1) = 0.25;
  moist_air.StreamMassFractions(2) = 0.75;
  moist_air.ComponentCondensableFlag(2) = Condensability::kStaysVapour;

  const ComponentShares shares = QueryStreamComposition(tables, *store, 1, CompositionBasis::kMass);
  EXPECT_EQ(shares.water, 0.25);
  EXPECT_EQ(shares.non_condensable, 0.75);
  // The mean weight over the fractions, 0.25 * 18 + 0.75 * 29 = 26.25, divided by the
  // non-condensable share of 0.75.
  EXPECT_DOUBLE_EQ(shares.weight_per_non_condensable, 35.0);
  const ComponentColumn weights = GetStreamComponentColumn(*store, 1, ComponentListColumn::kMolecularWeight);
  EXPECT_EQ(weights.values(2), 29.0);
  EXPECT_FALSE(weights.incomplete);
  EXPECT_EQ(GetStreamComponentColumn(*store, 1, ComponentListColumn::kMassFraction).values(2), 0.75);
  EXPECT_EQ(GetStreamComponentColumn(*store, 1, ComponentListColumn::kCondensability).values(2), 1.0);
  EXPECT_TRUE(
      GetStreamComponentColumn(*store, 1, ComponentListColumn{Code(ComponentItem::kCriticalPressure)}).incomplete);
}

}  // namespace
}  // namespace plate
