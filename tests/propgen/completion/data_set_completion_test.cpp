/*
 * Drives the steps that fill in a stream's data sets after loading and compares the outcome with
 * values that follow from simple formulas. The fixture owns one engine; its loaders put pressure
 * levels into stream 1, a test then alters or removes some entries, and Complete() runs the steps
 * set by set. Results are read from the tables of a set or by evaluating a stream state between
 * its points, and messages by their codes. The loaders also write values shared by the whole
 * stream, so alterations have to come after loading and before completion.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "data/engine.h"
#include "propgen/completion/interpolation_error.h"
#include "propgen/completion/latent_heat.h"
#include "propgen/completion/phase_enthalpies.h"
#include "propgen/completion/phase_molecular_weights.h"
#include "propgen/completion/second_liquid.h"
#include "propgen/completion/thx_completion.h"
#include "streamprops/stream_properties.h"
#include "streamprops/stream_state.h"
#include "streamprops/stream_state_record.h"
#include "support/message_codes.h"
#include "support/stream_tables.h"

namespace plate {
namespace {

using namespace testing_support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The specific heat must stay 2000, the figure LoadMixture also builds into its enthalpies and its
// vapour: only then does a rise in enthalpy less the sensible heat leave exactly kLatentHeat.
constexpr PhaseProperties kLightOil{700.0, 2000.0, 3e-4, 0.12, 0.02};
constexpr double kLatentHeat = 4e5;
// Equals the vapour weight that LoadMixture reaches at a quality of 1, because a stream that is
// all vapour must weigh what its vapour weighs.
constexpr double kMixtureWeight = 60.0;

// Sets, points and rows count from 1. Completion may insert a bubble point in front of the loaded
// ones, which then move up by one row, so a mixture that starts above a quality of 0 has its first
// loaded point in row 2 afterwards.
class DataSetCompletionTest : public testing::Test {
 protected:
  // Codes() reads the messages back from the engine, so they have to be recorded there.
  DataSetCompletionTest() { engine->package.message_style = MessageStyle::kRecorded; }

  /// Completes the sets of stream 1 as the property stage does.
  void Complete() {
    // Sets run in rising order, so while one is completed the level after it is still as loaded.
    const DataSetRanges range = tables.stream(1).StreamDataSetRange;
    for (Int set = range.first; set <= range.last; ++set) {
      // Has to come first, since it inserts the bubble and dew rows that a curve lacks; the later
      // steps work row by row on the lengthened curve.
      ComputeLatentHeatAndSlopes(tables, set, printer.log);
      if (tables.set(set).SecondLiquidFlag) MergeSecondLiquidPhase(tables, set);
      if (tables.set(set).PhaseIndicator == PhaseState::kTwoPhase) {
        PreparePhaseEnthalpies(tables, set);
        EstimatePhaseMolecularWeights(printer, tables, set);
      }
      CompleteDataSetThxCurve(printer, tables, set, 20);
      // The wide range takes in the usual curves. One that lies wholly outside gets an error of 0,
      // as the parabola test shows with 600 to 700 K.
      EstimateCurveInterpolationError(tables, set, {0.0, 1000.0});
    }
  }

  std::vector<Int> Codes() const { return testing_support::CodesOf(engine->messages); }

  /// A level of water as it is loaded, without what the completion is to find.
  DataSetTables& LoadWater(const SaturatedWater& water) {
    DataSetTables& set = AddWaterAndSteam(tables, 1, water);
    set.PhasePointRows = {};
    set.CondensationData = {};
    set.SaturationPressureSlopes = {};
    set.ThxExtrapolationSlopes = {};
    tables.stream(1).StreamCriticalPoint = {};
    // Tests hold on to this reference while they load further levels, so adding a set must leave
    // the earlier ones where they are.
    return set;
  }

  /// A mixture that evaporates evenly over `glide` K, with one specific heat for both phases and a vapour that starts
  /// a third lighter than the stream.
  DataSetTables& LoadMixture(const std::vector<double>& qualities, double pressure = 1e5, double bubble = 350.0,
                             double glide = 40.0) {
    DataSetTables& set = AddDataSet(tables, 1, pressure, PhaseState::kTwoPhase);
    // With the default range a quality of 0.5 gives 350 + 40 * 0.5 = 370 K, an enthalpy of 2000 *
    // 370 + 4e5 * 0.5 = 940 kJ/kg and a vapour weight of 50.
    for (const double x : qualities) {
      const double temperature = bubble + glide * x;
      const double vapour_weight = 40.0 + 20.0 * x;
      AddCurvePoint(set, temperature, 2000.0 * temperature + kLatentHeat * x, x);
      AddLiquidPoint(set, temperature, kLightOil);
      // The density is that of an ideal gas of vapour_weight, so completion can work the weight
      // back from it: at 390 K and 1 bar, 1.85 kg/m3 stands for 60.
      AddVapourPoint(set, temperature, {pressure * vapour_weight / (8314.3 * temperature), 2000.0, 1e-5, 0.02});
    }
    // Marks the first and last loaded points as the ends whatever their qualities are; with 0.3
    // and 0.8 completion has to add the true ends. The dew point needs the final count, so this
    // follows the loop.
    set.TwoPhaseRange.bubble = 1;
    set.TwoPhaseRange.dew = set.TwoPhaseRange.count;
    // These two belong to the stream and are set at every load, so a test that wants other values
    // has to change them after its last call.
    tables.stream(1).PackageMolecularWeight = kMixtureWeight;
    tables.stream(1).SurfaceTensionFlag = true;
    return set;
  }

  /// Gives a mixture the same dew-point compositions of built-in components at all its points.
  static void AddComponents(DataSetTables& set, const std::vector<std::array<double, 3>>& code_liquid_vapour) {
    set.PhaseCompositionFlag = PhaseDataOrigin::kGenerated;
    set.CondensationData.DiffusionDataCode = DiffusionData::kRequested;
    for (const auto& [code, liquid, vapour] : code_liquid_vapour) {
      const Int j = ++set.PhaseComponentCount;
      set.SetComponentItems(j).bank_code = code;
      // Covers just the points present now, so the mixture has to be loaded before its components
      // are added.
      for (Int i = 1; i <= set.TwoPhaseRange.count; ++i) {
        set.PhaseCompositionTable.liquid(i, j) = liquid;
        set.PhaseCompositionTable.vapour(i, j) = vapour;
      }
    }
  }

  // Has to be declared before the members below: tables and printer bind to parts of the engine,
  // and members are initialised in the order of their declaration. The printer likewise needs
  // control and counts before it.
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  PropertyPackageTables& tables = engine->properties;
  PackagePrintControl control;
  ErrorWarningCounts counts;
  PackagePrinter printer{control, engine->files, engine->package, {engine->messages, counts}};
};

TEST_F(DataSetCompletionTest, ALiquidGetsOnlyItsEndSpecificHeats) {
  DataSetTables& set = AddConstantLiquid(tables, 1);
  // Makes the two ends differ, so that the check can tell the slope below the curve, 4200 from the
  // first point, from the one above it.
  set.LiquidPropertyTable.specific_heat(2) = 4500.0;
  Complete();
  EXPECT_EQ(set.ThxExtrapolationSlopes.below, 4200.0);
  EXPECT_EQ(set.ThxExtrapolationSlopes.above, 4500.0);
  EXPECT_EQ(set.TwoPhaseSlopeRows.latent_heat(1), 0.0);
  EXPECT_NEAR(set.ThxInterpolationError.temperature(1), 0.0, 1e-12);
  EXPECT_THAT(Codes(), IsEmpty());
}

TEST_F(DataSetCompletionTest, WaterAtOneAtmosphere) {
  const DataSetTables& set = LoadWater(kWaterAt1Atm);
  Complete();
  EXPECT_THAT(Codes(), IsEmpty());
  // The latent heat is the step between the phase enthalpies, 2675.6 - 419.1 = 2256.5 kJ/kg. Rows
  // 2 and 3 are the bubble and dew points, and row 1 is colder liquid, whose dT/dh is simply one
  // over its specific heat.
  EXPECT_NEAR(set.TwoPhaseSlopeRows.latent_heat(2), 2256.5e3, 1e-6);
  EXPECT_NEAR(set.TwoPhaseSlopeRows.latent_heat(3), 2256.5e3, 1e-6);
  EXPECT_DOUBLE_EQ(set.TwoPhaseSlopeRows.dT_dh(1), 1.0 / 4216.0);
  EXPECT_EQ(set.ThxTable.temperature(3), 373.15);
  EXPECT_EQ(set.PhasePointRows.LiquidPhaseEnthalpy(3), 419.1e3);
  EXPECT_EQ(set.PhasePointRows.VapourPhaseEnthalpy(2), 2675.6e3);
  EXPECT_NEAR(set.PhasePointRows.VapourPhaseMolecularWeight(2), 18.015, 1e-9);
  // Clapeyron gives 28 K, which is below the floor of a tenth of the temperature.
  EXPECT_DOUBLE_EQ(set.SaturationPressureSlopes.temperature.bubble, 37.315);
  // One level gives no trend to follow, so the critical temperature is only a rough estimate:
  // 373.15 / 0.635 is about 588 K, well under water's true 647 K.
  EXPECT_NEAR(tables.stream(1).StreamCriticalPoint.temperature, 373.15 / 0.635, 1.0);
}

TEST_F(DataSetCompletionTest, TwoLevelsOfWaterShareTheirSecantsAndCloseTheRoundTrip) {
  LoadWater(kWaterAt1Bar);
  LoadWater(kWaterAt10Bar);
  Complete();
  EXPECT_THAT(Codes(), IsEmpty());
  EXPECT_EQ(tables.stream(1).StreamDataSetRange.last, 2);
  for (const Int level : {1, 2}) {
    // Slopes are taken against ln p: 80.27 K over a factor of 10 in pressure gives 34.9 K. Two
    // levels have one secant between them, so both must show the same value.
    EXPECT_NEAR(tables.set(level).SaturationPressureSlopes.temperature.dew, (453.03 - 372.76) / std::log(10.0), 1e-9);
    EXPECT_NEAR(tables.set(level).SaturationPressureSlopes.enthalpy.bubble, 345e3 / std::log(10.0), 1e-6);
  }
  // 4 bar lies between the levels, so each state is interpolated. The steps run from cold liquid
  // past the boiling point into superheated steam, and the enthalpy found must lead back to its
  // temperature.
  for (double temperature = 310.0; temperature < 520.0; temperature += 7.0) {
    const double h =
        GetStreamState(tables, 1, InterpolationMode::kCubic, FlashKind::kTemperature, 4e5, temperature).enthalpy;
    EXPECT_NEAR(GetStreamState(tables, 1, InterpolationMode::kCubic, FlashKind::kEnthalpy, 4e5, h).temperature,
                temperature, 0.01);
  }
}

TEST_F(DataSetCompletionTest, AMixtureGetsBackItsLatentHeatAndPhaseMakeUp) {
  const DataSetTables& set = LoadMixture({0.0, 0.2, 0.5, 0.8, 1.0});
  Complete();
  EXPECT_THAT(Codes(), IsEmpty());
  // By moles the lighter vapour takes a larger part than by mass: a quality of 0.5 gives 0.5 * 60
  // / 50 = 0.6. At a quality of 0 and 1 the two agree.
  for (Int i = 1; i <= 5; ++i) {
    const double x = set.ThxTable.quality(i);
    EXPECT_NEAR(set.TwoPhaseSlopeRows.latent_heat(i), kLatentHeat, 1e-6);
    EXPECT_NEAR(set.PhasePointRows.LiquidPhaseEnthalpy(i), 2000.0 * set.ThxTable.temperature(i), 1e-6);
    EXPECT_NEAR(set.PhasePointRows.VapourPhaseMolecularWeight(i), 40.0 + 20.0 * x, 1e-9);
    EXPECT_NEAR(set.PhasePointRows.VapourMoleFraction(i), x * kMixtureWeight / (40.0 + 20.0 * x), 1e-9);
  }

  // 0.35 falls between the points at 0.2 and 0.5, so these values are interpolated; the vapour
  // there weighs 40 + 20 * 0.35 = 47.
  StreamStateRecord record{KnownPoint(FlashKind::kQuality, 0.35), 1e5};
  EvaluateStreamState(tables, 1, PhaseTemperatureMode::kBulkWithPhaseData, FlashKind::kQuality, DetailLevel::kFull,
                      record);
  EXPECT_NEAR(record.two_phase.latent_heat, kLatentHeat, 1e-6);
  // Evaporating the whole stream takes the latent heat plus 80 kJ/kg for warming by 40 K, 480
  // kJ/kg together. Multiplied by dT/dh this must give back the 40 K.
  EXPECT_NEAR(record.two_phase.dh_dx, kLatentHeat + 40.0 * 2000.0, 1e-3);
  EXPECT_NEAR(record.dT_dh * record.two_phase.dh_dx, 40.0, 1e-9);
  EXPECT_NEAR(record.phases.vapour_enthalpy - record.phases.liquid_enthalpy, kLatentHeat, 1e-6);
  EXPECT_NEAR(record.phases.vapour_molecular_weight, 47.0, 1e-9);
}

TEST_F(DataSetCompletionTest, BetweenLevelsOfAMixtureTheMakeUpFollowsTheShiftedRange) {
  LoadMixture({0.0, 0.2, 0.5, 0.8, 1.0}, 1e5, 350.0, 40.0);
  LoadMixture({0.0, 0.2, 0.5, 0.8, 1.0}, 4e5, 400.0, 30.0);
  Complete();
  // In ln p, 2 bar is halfway between 1 and 4 bar, so the bubble point is 375 K and the range 35 K
  // wide; half the quality adds 17.5 K and gives 392.5 K.
  StreamStateRecord record{KnownPoint(FlashKind::kQuality, 0.5), 2e5};
  EvaluateStreamState(tables, 1, PhaseTemperatureMode::kBulkWithPhaseData, FlashKind::kQuality, DetailLevel::kFull,
                      record);
  EXPECT_NEAR(record.temperature, 375.0 + 35.0 / 2.0, 1e-9);
  EXPECT_NEAR(record.phases.vapour_molecular_weight, 50.0, 1e-9);
  // Follows from the mole balance: the vapour fraction is 0.5 * 60 / 50 = 0.6, which leaves 0.5 *
  // 60 / 0.4 = 75 for the liquid.
  EXPECT_NEAR(record.phases.liquid_molecular_weight, 75.0, 1e-9);
  EXPECT_EQ(record.phases.condensable_share, 1.0);
  // Bubble and dew lines that close in by 10 K per factor of 4 meet 200 K above the first bubble point.
  EXPECT_NEAR(tables.stream(1).StreamCriticalPoint.temperature, 550.0, 1e-6);
}

TEST_F(DataSetCompletionTest, PhaseEnthalpiesAndWeightsCloseTheirBalancesOnACrookedCurve) {
  DataSetTables& set = LoadMixture({0.0, 0.05, 0.3, 0.6, 0.95, 1.0});
  // The raised enthalpies and a vapour specific heat unlike the liquid's mean that no single
  // latent heat fits all points, so the phase enthalpies must be matched to the curve point by
  // point.
  set.ThxTable.enthalpy(2) += 3e3;
  set.ThxTable.enthalpy(3) += 25e3;
  set.ThxTable.enthalpy(4) += 9e3;
  set.VapourPropertyTable.specific_heat.fill(1500.0);
  set.VapourPropertyTable.density(5) *= 0.9;  // Lighter than the mole balance allows.
  Complete();
  const PhasePoints& phases = set.PhasePointRows;
  for (Int i = 1; i <= 6; ++i) {
    const double x = set.ThxTable.quality(i);
    const double y = phases.VapourMoleFraction(i);
    EXPECT_NEAR((1.0 - x) * phases.LiquidPhaseEnthalpy(i) + x * phases.VapourPhaseEnthalpy(i), set.ThxTable.enthalpy(i),
                1e-6);
    EXPECT_NEAR(y * phases.VapourPhaseMolecularWeight(i), x * kMixtureWeight, 1e-3);
    // At a quality of 0.95 the density stands for a weight of 59 * 0.9 = 53.1, and 0.95 * 60 /
    // 53.1 = 1.07 would be more vapour than there are moles. The fraction is held at 0.99999 and
    // the vapour weight raised to about 57, so the liquid balance is left out for this point.
    if (i != 5) {
      EXPECT_NEAR((1.0 - y) * phases.LiquidPhaseMolecularWeight(i), (1.0 - x) * kMixtureWeight, 1e-9);
    }
  }
  EXPECT_EQ(phases.VapourMoleFraction(5), 0.99999);
}

// The loader takes a quality from 1 - 1e-6 on as the dew point; the phases must still add up to the stream.
TEST_F(DataSetCompletionTest, PhaseEnthalpiesCloseTheirBalanceWithADewPointJustShortOfAllVapour) {
  DataSetTables& set = LoadMixture({0.0, 0.2, 0.5, 0.8, 1.0 - 5e-7});
  set.ThxTable.enthalpy(2) += 30e3;
  set.ThxTable.enthalpy(3) += 60e3;
  set.ThxTable.enthalpy(4) += 20e3;
  set.VapourPropertyTable.specific_heat.fill(1500.0);
  // Called alone, so the curve keeps its five loaded rows and the enthalpies checked below come
  // from this one step.
  PreparePhaseEnthalpies(tables, 1);
  const PhasePoints& phases = set.PhasePointRows;
  for (Int i = 2; i <= 4; ++i) {
    const double x = set.ThxTable.quality(i);
    const double h = set.ThxTable.enthalpy(i);
    EXPECT_NEAR((1.0 - x) * phases.LiquidPhaseEnthalpy(i) + x * phases.VapourPhaseEnthalpy(i), h, 1e-9 * h) << i;
  }
  EXPECT_EQ(phases.LiquidPhaseEnthalpy(1), set.ThxTable.enthalpy(1));
  // Here the vapour has to carry the whole enthalpy. Leaving 5e-7 of the stream as liquid would
  // shift it by 5e-7 * 4e5 = 0.2 J/kg, far more than the tolerance of about 0.001 J/kg.
  EXPECT_NEAR(phases.VapourPhaseEnthalpy(5), set.ThxTable.enthalpy(5), 1e-9 * set.ThxTable.enthalpy(5));
}

TEST_F(DataSetCompletionTest, GivenPhaseValuesAreKeptAndAMissingStreamWeightComesFromTheDewPoint) {
  DataSetTables& set = LoadMixture({0.0, 0.5, 1.0});
  set.PhasePointRows.LiquidPhaseEnthalpy(2) = 1234.0;
  set.PhasePointRows.VapourPhaseMolecularWeight(2) = 48.0;
  // Has to follow the load, which sets the weight. The ideal-gas density at the dew point then
  // gives the 60 back.
  tables.stream(1).PackageMolecularWeight = kNotGiven;
  Complete();
  EXPECT_EQ(set.PhasePointRows.LiquidPhaseEnthalpy(2), 1234.0);
  // The odd liquid enthalpy given above does not drag the vapour along: it keeps 2000 * 370 plus
  // the latent heat, 1140 kJ/kg.
  EXPECT_NEAR(set.PhasePointRows.VapourPhaseEnthalpy(2), 2000.0 * 370.0 + kLatentHeat, 1e-6);
  EXPECT_NEAR(tables.stream(1).PackageMolecularWeight, kMixtureWeight, 1e-9);
  EXPECT_NEAR(set.PhasePointRows.VapourMoleFraction(2), 0.5 * 60.0 / 48.0, 1e-9);
}

TEST_F(DataSetCompletionTest, ACurveInsideTheTwoPhaseRangeIsExtendedToBothEnds) {
  const DataSetTables& set = LoadMixture({0.3, 0.5, 0.8});
  Complete();
  EXPECT_THAT((std::array{set.TwoPhaseRange.bubble, set.TwoPhaseRange.dew, set.TwoPhaseRange.count}),
              ElementsAre(1, 5, 5));
  EXPECT_NEAR(set.ThxTable.temperature(1), 362.0 / (1.0 + 12.0 / 362.0), 1e-9);  // Linear in 1/T.
  EXPECT_EQ(set.ThxTable.quality(1), 0.0);
  EXPECT_EQ(set.ThxTable.quality(2), 0.3);
  // The dew end is carried on in T itself: 382 K plus 0.2 of quality at 40 K per unit gives 390 K.
  // The bubble end above comes out near 350.4 K instead of the straight 350 K.
  EXPECT_NEAR(set.ThxTable.temperature(5), 390.0, 1e-9);
  EXPECT_NEAR(set.ThxTable.enthalpy(5), 2000.0 * 390.0 + kLatentHeat, 1e-6);
  EXPECT_EQ(set.PhasePointRows.ExtraBubbleRow, ExtraRow::kExtrapolated);
  EXPECT_EQ(set.PhasePointRows.ExtraDewRow, ExtraRow::kExtrapolated);
}

TEST_F(DataSetCompletionTest, AnIsothermalCurveIsExtendedByItsLatentHeat) {
  const DataSetTables& set = LoadMixture({0.25, 0.75}, 1e5, 350.0, 0.0);
  Complete();
  // The loaded points lie at 800 and 1000 kJ/kg, so a quality step of 0.25 at either end is worth
  // a quarter of the latent heat, 100 kJ/kg, and leads to 700 and 1100 kJ/kg.
  EXPECT_NEAR(set.ThxTable.enthalpy(1), 7e5, 1e-6);
  EXPECT_NEAR(set.ThxTable.enthalpy(4), 7e5 + kLatentHeat, 1e-6);
  EXPECT_EQ(set.ThxTable.temperature(4), 350.0);
}

// With 0.0076 K across its one interval, the curve is carried straight on by the slope of that interval.
TEST_F(DataSetCompletionTest, ANearlyIsothermalCurveIsCarriedStraightOnToBothEnds) {
  DataSetTables& set = LoadMixture({0.3, 0.7}, 1e5, 350.0, 0.019);
  // A copy, because the bubble row inserted below moves the loaded points up.
  const ThxRows given = set.ThxTable;
  ComputeLatentHeatAndSlopes(tables, 1, printer.log);
  const double dh = std::abs(given.enthalpy(2) - given.enthalpy(1));
  // Formed through dh in the same way as the slopes, since the checks ask for exact equality;
  // dividing the temperature step by 0.4 directly could differ in the last digit.
  const double dT_dx = (std::abs(given.temperature(2) - given.temperature(1)) / dh) / ((0.7 - 0.3) / dh);
  ASSERT_EQ(set.TwoPhaseRange.count, 4);
  EXPECT_EQ(set.ThxTable.temperature(1), given.temperature(1) - 0.3 * dT_dx);
  EXPECT_EQ(set.ThxTable.temperature(4), given.temperature(2) + (1.0 - 0.7) * dT_dx);
}

TEST_F(DataSetCompletionTest, EnthalpiesGivenForOnePhaseOnlyAreContinuedToTheAddedEnds) {
  for (const bool liquid : {true, false}) {
    ClearPropertyTables(tables);
    PhasePoints& phases = LoadMixture({0.25, 0.75}, 1e5, 350.0, 0.0).PhasePointRows;
    CurveRow& given = liquid ? phases.LiquidPhaseEnthalpy : phases.VapourPhaseEnthalpy;
    // Fills the two loaded rows of one phase only. After completion they are rows 2 and 3 of 4,
    // and both the other phase and the new rows 1 and 4 have to be found.
    given(1) = given(2) = liquid ? 7e5 : 7e5 + kLatentHeat;
    Complete();
    for (Int i = 1; i <= 4; ++i) {
      EXPECT_NEAR(phases.LiquidPhaseEnthalpy(i), 7e5, 1e-6) << i;
      EXPECT_NEAR(phases.VapourPhaseEnthalpy(i), 7e5 + kLatentHeat, 1e-6) << i;
    }
  }
}

TEST_F(DataSetCompletionTest, ThePreviousLevelMovesAnExtrapolatedEndByAFifthAtMost) {
  LoadMixture({0.0, 0.5, 1.0});
  const DataSetTables& set = LoadMixture({0.0, 0.5, 0.75}, 1.1e5, 380.0);
  Complete();
  // The last loaded point is at 410 K and its own slope would add 0.25 * 40 = 10 K. The level
  // below pulls the end back, but by no more than a fifth of that step, which leaves 418 K.
  EXPECT_NEAR(set.ThxTable.temperature(4), 410.0 + 0.8 * 10.0, 1e-9);
}

TEST_F(DataSetCompletionTest, AFarDewPointIsLimitedWithAWarning) {
  const DataSetTables& set = LoadMixture({0.0, 0.2, 0.4}, 1e5, 350.0, 1000.0);
  Complete();
  EXPECT_THAT(Codes(), Contains(879));
  // Straight on from 750 K, the remaining 0.6 of quality would add 600 K and reach 1350 K; the
  // step is cut to 510 K.
  EXPECT_NEAR(set.ThxTable.temperature(4), 750.0 + 510.0, 1e-9);
}

TEST_F(DataSetCompletionTest, AnIntervalOfSensibleHeatBorrowsItsNeighboursLatentHeat) {
  DataSetTables& set = LoadMixture({0.0, 0.5, 1.0});
  // The enthalpy rises by 240 kJ/kg from point 2 to point 3, while warming from 370 to 600 K alone
  // would take 460 kJ/kg. Nothing is left for a latent heat, so the value of the first interval is
  // used.
  set.ThxTable.temperature(3) = 600.0;
  Complete();
  EXPECT_NEAR(set.TwoPhaseSlopeRows.latent_heat(3), kLatentHeat, 1e-6);
}

TEST_F(DataSetCompletionTest, ASetWithoutATwoPhaseIntervalBecomesSinglePhase) {
  DataSetTables& set = AddIdealGas(tables, 1);
  // Neither a dew point of 0 nor one that coincides with the bubble point leaves an interval. The
  // same set serves both passes, so what the first completion changed is put back before the
  // second.
  for (const Int dew : {0, 1}) {
    set.PhaseIndicator = PhaseState::kTwoPhase;
    set.TwoPhaseRange = {1, dew, 2};
    set.ThxExtrapolationSlopes = {};
    Complete();
    EXPECT_EQ(set.PhaseIndicator, PhaseState::kVapour);
    EXPECT_EQ(set.ThxExtrapolationSlopes.above, 1007.0);
    EXPECT_NEAR(GetStreamState(tables, 1, InterpolationMode::kCubic, FlashKind::kEnthalpy, 1e5, 0.0).temperature,
                kEnthalpyDatum, 1e-9);
  }
}

TEST_F(DataSetCompletionTest, CoincidingPointsAreSpacedOut) {
  DataSetTables& set = AddDataSet(tables, 1, 1e5, PhaseState::kLiquid);
  AddLiquidPoint(set, 300.0, kPlainWater);
  AddCurvePoint(set, 300.0, 0.0, 0.0);
  AddCurvePoint(set, 310.0, 1e6, 0.0);
  AddCurvePoint(set, 310.0, 1e6, 0.0);
  AddCurvePoint(set, 310.0, 1.5e6, 0.0);
  AddCurvePoint(set, 320.0, 2e6, 0.0);
  Complete();
  // Point 3 repeats point 2 and is lifted by 200 J/kg. The later points move by the same amount,
  // which keeps the steps between them, such as 5e5 from point 3 to point 4.
  EXPECT_THAT(Row(set.ThxTable.enthalpy).First(5), ElementsAre(0.0, 1e6, 1e6 + 200.0, 1.5e6 + 200.0, 2e6 + 200.0));
  // Three points start at 310 K and must end in strictly rising order, with the shifts kept to a
  // few thousandths of a kelvin.
  EXPECT_NEAR(set.ThxTable.temperature(3), 310.001, 1e-9);
  EXPECT_NEAR(set.ThxTable.temperature(4), 310.003, 1e-9);
  EXPECT_NEAR(set.ThxTable.temperature(5), 320.002, 1e-9);
  EXPECT_THAT(Codes(), IsEmpty());
}

TEST_F(DataSetCompletionTest, FallingEnthalpyIsAnErrorAndFallingQualityAWarning) {
  DataSetTables& set = LoadMixture({0.0, 0.3, 0.6, 1.0});
  // Swapped, the enthalpy falls from 988 to 844 kJ/kg, and the next line lets the quality fall
  // from 0.3 to 0.29. Two messages result, but just one counts as an error.
  std::swap(set.ThxTable.enthalpy(2), set.ThxTable.enthalpy(3));
  set.ThxTable.quality(3) = 0.29;
  Complete();
  EXPECT_THAT(Codes(), ElementsAre(802, 819));
  EXPECT_EQ(counts.errors, 1);
}

TEST_F(DataSetCompletionTest, LevelsThatContradictEachOtherAreReported) {
  const struct {
    double pressure;
    double bubble;
    std::vector<Int> codes;
  } cases[] = {{2e5, 340.0, {826, 826}}, {1e6, 350.01, {806, 806}}, {1.5e5, 350.0, {807, 826, 807}}};
  // Tables and messages are emptied first, so every pair of levels is judged alone.
  for (const auto& c : cases) {
    ClearPropertyTables(tables);
    TruncateMessageTable(engine->messages, 0, counts);
    LoadMixture({0.0, 0.5, 1.0});
    LoadMixture({0.0, 0.5, 1.0}, c.pressure, c.bubble);
    Complete();
    EXPECT_EQ(Codes(), c.codes);
  }
  // These are the levels of the last case, where the second had the same temperatures as the
  // first: its bubble point is moved down and its dew point up by 0.01 K. Only the bubble line
  // then falls with pressure, and 826 comes once, not twice as in the first case, where both lines
  // fall.
  EXPECT_NEAR(tables.set(2).ThxTable.temperature(1), 349.99, 1e-9);
  EXPECT_NEAR(tables.set(2).ThxTable.temperature(3), 390.01, 1e-9);
}

TEST_F(DataSetCompletionTest, AMiddleLevelTakesTheSecantToTheLevelAboveIt) {
  // Bubble points 350, 360 and 375 K at 1, 2 and 4 bar; the enthalpy at the bubble point is 2000 J/kg per K.
  LoadMixture({0.0, 0.5, 1.0}, 1e5, 350.0);
  LoadMixture({0.0, 0.5, 1.0}, 2e5, 360.0);
  LoadMixture({0.0, 0.5, 1.0}, 4e5, 375.0);
  Complete();
  EXPECT_THAT(Codes(), IsEmpty());
  const double lower = 10.0 / std::log(2.0);
  const double upper = 15.0 / std::log(2.0);
  // The secants are 14.4 and 21.6 K. The top level has nothing above it and uses the one below,
  // which is the same secant as that of the middle level.
  const double expected[] = {lower, upper, upper};
  for (const Int level : {1, 2, 3}) {
    const SaturationSlopes& slopes = tables.set(level).SaturationPressureSlopes;
    EXPECT_NEAR(slopes.temperature.bubble, expected[level - 1], 1e-9) << level;
    EXPECT_NEAR(slopes.enthalpy.bubble, 2000.0 * expected[level - 1], 1e-6) << level;
  }
}

TEST_F(DataSetCompletionTest, AStreamOfOneComponentTakesItsCriticalPointAndAnyPhaseTheDefaultSurfaceTension) {
  AddConstantLiquid(tables, 1, kLightOil, 0.5e5);
  DataSetTables& boiling = LoadMixture({0.0, 0.5, 1.0});
  boiling.LiquidPropertyTable.surface_tension.fill(kNotGiven);
  StreamTables& stream = tables.stream(1);
  // Equal first and last slots make this a stream of one component, whose constants then replace
  // any estimate of the critical point.
  stream.FirstComponentSlot = stream.LastComponentSlot = 3;
  stream.SurfaceTensionFlag = false;
  tables.component(3).ComponentConstants.critical_pressure = 4.25e6;
  tables.component(3).ComponentConstants.critical_temperature = 369.8;
  // The first pass sees the liquid level alone, the second both levels. The critical point is
  // cleared in between, or the second pass would find the first one's result.
  for (const Int last : {1, 2}) {
    stream.StreamDataSetRange.last = last;
    stream.StreamCriticalPoint = {};
    Complete();
    EXPECT_EQ(stream.StreamCriticalPoint.pressure, 4.25e6) << last;
    EXPECT_EQ(stream.StreamCriticalPoint.temperature, 369.8) << last;
  }
  EXPECT_EQ(boiling.LiquidPropertyTable.surface_tension(3), 0.001 * 20.0);
  EXPECT_EQ(tables.set(1).LiquidPropertyTable.surface_tension(1), kLightOil.surface_tension);
}

TEST_F(DataSetCompletionTest, ASinglePhaseLevelIsReportedAndLendsNothingToItsNeighbour) {
  AddConstantLiquid(tables, 1, kLightOil, 50e5);
  const DataSetTables& set = LoadMixture({0.0, 0.5, 1.0});
  Complete();
  EXPECT_THAT(Codes(), ElementsAre(825));
  // The mean of the vapour weights at the three points, 40, 50 and 60, without any part from the
  // liquid level.
  EXPECT_NEAR(set.CondensationData.PseudoComponentMolecularWeight.condensable, 50.0, 1e-9);
}

// Only the points that give no surface tension take the default; the others keep their own.
TEST_F(DataSetCompletionTest, DefaultSurfaceTensionAndAnUnlikelyCompressibilityAreAnnounced) {
  const DataSetTables& lower = LoadWater(kWaterAt1Bar);
  DataSetTables& upper = LoadWater(kWaterAt10Bar);
  upper.LiquidPropertyTable.surface_tension.fill(kNotGiven);
  upper.LiquidPropertyTable.surface_tension(upper.LiquidPointCount) = 0.05;  // Given at one point only: kept too.
  // A copy to compare with, as lower refers to the tables that completion works on.
  const TableRow given = lower.LiquidPropertyTable.surface_tension;
  tables.stream(1).SurfaceTensionFlag = false;
  tables.stream(1).PackageMolecularWeight = 24.5;  // Z is 1.34 at 1 bar and 1.26 at 10 bar.
  Complete();
  EXPECT_THAT(Codes(), ElementsAre(816, 823));
  EXPECT_EQ(lower.LiquidPropertyTable.surface_tension, given);
  // With a single point, the first and the last would be the same row and the two checks below
  // would contradict each other.
  ASSERT_GT(upper.LiquidPointCount, 1);
  EXPECT_EQ(upper.LiquidPropertyTable.surface_tension(1), 0.02);
  EXPECT_EQ(upper.LiquidPropertyTable.surface_tension(upper.LiquidPointCount), 0.05);
}

TEST_F(DataSetCompletionTest, InterpolationErrorOfAParabola) {
  DataSetTables& set = AddDataSet(tables, 1, 1e5, PhaseState::kLiquid);
  AddLiquidPoint(set, 300.0, kPlainWater);
  for (const double u : {2.0, 3.0, 4.0, 5.0}) AddCurvePoint(set, 300.0 + 8.0 * u * u, 1e5 * u, 0.0);
  Complete();
  // The chord is 8 t (1 - t) above the parabola.
  const double expected = 0.25 * 8.0 * (3.0 / 16.0 + 4.0 / 16.0 + 3.0 / 16.0);
  // At a quarter, half and three quarters of the interval the chord is off by 1.5, 2 and 1.5 K;
  // with zero at the ends the mean is 1.25 K. A parabola bends evenly, so every interval gives the
  // same.
  EXPECT_NEAR(set.ThxInterpolationError.temperature(3), expected, 1e-9);
  EXPECT_NEAR(set.ThxInterpolationError.temperature(1), expected, 1e-9);
  // The curve ends at 300 + 8 * 25 = 500 K, below this range, so the error found before must be
  // replaced by 0.
  EstimateCurveInterpolationError(tables, 1, {600.0, 700.0});
  EXPECT_EQ(set.ThxInterpolationError.temperature(1), 0.0);
}

TEST_F(DataSetCompletionTest, SteamDiffusesThroughAirAsMeasured) {
  DataSetTables& set = LoadMixture({0.0, 0.5, 1.0}, 101325.0);
  // Each entry holds a bank code, the liquid fraction and the vapour fraction. The second
  // component makes up 0.3 of the vapour but hardly any of the liquid, so it is taken as the gas.
  AddComponents(set, {{1.0, 0.999, 0.7}, {2.0, 0.001, 0.3}});
  set.CondensationData.DiffusionReferenceTemperature = 298.15;
  Complete();
  const GasDiffusionData& gas = set.CondensationData;
  EXPECT_EQ(gas.DiffusionDataCode, DiffusionData::kFromTwoComponents);
  EXPECT_EQ(gas.NonCondensableFraction, 0.3);
  EXPECT_EQ(gas.PseudoComponentMolecularWeight.non_condensable, 28.8);
  EXPECT_NEAR(gas.DiffusionCoefficient, 2.55e-5, 0.1e-5);
  // Row 3 is the dew point at 390 K, to which the coefficient is carried from 298.15 K by the
  // power 1.75. With the Lewis number taken out, p / (R T density) is 1/60 for this ideal gas,
  // which leaves 18 / 60 / 2000.
  const double heat_capacity = set.VapourPropertyTable.density(3) * 2000.0;
  const double lewis = 0.02 / (heat_capacity * gas.DiffusionCoefficient * std::pow(390.0 / 298.15, 1.75));
  EXPECT_NEAR(gas.MassTransferFactor(3) * std::pow(lewis, 2.0 / 3.0), 18.0 / kMixtureWeight / 2000.0, 1e-8);
}

// The estimates are formed as their formulas are written, so that they agree to the last digit. Five points, so that
// the mean over them is not an exact scaling.
TEST_F(DataSetCompletionTest, WeightsAndGasDataFollowTheirFormulas) {
  DataSetTables& set = LoadMixture({0.0, 0.3, 0.6, 0.8, 1.0}, 1.3e5);
  // The dew-point vapour is no longer ideal: its compressibility becomes 1 / 0.93 = 1.075. The
  // weights at the other points have to be scaled by the same factor.
  set.VapourPropertyTable.density(5) *= 0.93;
  AddComponents(set, {{1.0, 1.0, 0.6}, {5.0, 0.0, 0.3}, {13.0, 0.0, 0.1}});
  // Gives points 2 and 4 other gas mixes than the rest, so that averaging point by point differs
  // from averaging the fractions first. Point 2 weighs (0.17 * 28 + 0.23 * 44) / 0.4 = 37.2,
  // points 1, 3 and 5 weigh 32.
  set.PhaseCompositionTable.vapour(2, 2) = 0.17;
  set.PhaseCompositionTable.vapour(2, 3) = 0.23;
  set.PhaseCompositionTable.vapour(4, 2) = 0.33;
  set.PhaseCompositionTable.vapour(4, 3) = 0.17;
  Complete();
  const PhasePoints& phases = set.PhasePointRows;
  const GasDiffusionData& gas = set.CondensationData;
  const double p = 1.3e5;
  const auto vapour = [&](Int i) {
    return GetStreamProperties(tables, 1, InterpolationMode::kLinear, PropertyPhaseSelector::kVapour,
                               phases.PointTemperature(i), p);
  };

  const double z = p * kMixtureWeight / (8314.3 * phases.PointTemperature(5) * vapour(5).density);
  EXPECT_EQ(phases.VapourPhaseMolecularWeight(3), z * 8314.3 * phases.PointTemperature(3) * vapour(3).density / p);

  // Nitrogen and carbon dioxide do not condense; their means are taken point by point and then averaged.
  double volume = 0.0;
  double weight = 0.0;
  for (Int i = 1; i <= 5; ++i) {
    const double n2 = set.PhaseCompositionTable.vapour(i, 2);
    const double co2 = set.PhaseCompositionTable.vapour(i, 3);
    volume += (n2 * 18.5 + co2 * 26.7) / (n2 + co2);
    weight += (n2 * 28.0 + co2 * 44.0) / (n2 + co2);
  }
  EXPECT_EQ(gas.PseudoComponentDiffusionVolume.non_condensable, volume / 5.0);
  EXPECT_EQ(gas.PseudoComponentMolecularWeight.non_condensable, weight / 5.0);

  for (Int i = 1; i <= 5; ++i) {
    const PropertyLookUp at = vapour(i);
    const double t = phases.PointTemperature(i);
    const double diffusivity = gas.DiffusionCoefficient * std::pow(t / gas.DiffusionReferenceTemperature, 1.75);
    // Compared exactly, so the order of the operations and the exponent 0.66666 matter; 2.0 / 3.0
    // would change the last digits.
    EXPECT_EQ(gas.MassTransferFactor(i),
              gas.PseudoComponentMolecularWeight.condensable * p / (8314.3 * t * at.density * at.specific_heat) *
                  std::pow(at.density * at.specific_heat * diffusivity / at.conductivity, 0.66666))
        << i;
  }
}

TEST_F(DataSetCompletionTest, ManyComponentsAreLumpedByTheirReadinessToCondense) {
  DataSetTables& flue_gas = LoadMixture({0.0, 0.5, 1.0});
  AddComponents(flue_gas, {{1.0, 1.0, 0.6}, {5.0, 0.0, 0.3}, {13.0, 0.0, 0.1}});
  DataSetTables& naphtha = LoadMixture({0.0, 0.5, 1.0}, 2e5, 375.0);
  AddComponents(naphtha, {{21.0, 0.2, 0.3}, {22.0, 0.3, 0.3}, {23.0, 0.5, 0.4}});
  Complete();
  // The two gases add up to 0.3 + 0.1 = 0.4 of the vapour and so share their mean weight as 0.75
  // to 0.25. In the second mixture every component is well present in the liquid, so no gas is
  // found and no coefficient is formed.
  EXPECT_NEAR(flue_gas.CondensationData.NonCondensableFraction, 0.4, 1e-12);
  EXPECT_NEAR(flue_gas.CondensationData.PseudoComponentMolecularWeight.non_condensable, 0.75 * 28.0 + 0.25 * 44.0,
              1e-9);
  EXPECT_NEAR(flue_gas.CondensationData.PseudoComponentMolecularWeight.condensable, 18.0, 1e-9);
  EXPECT_EQ(naphtha.CondensationData.DiffusionDataCode, DiffusionData::kNoNonCondensables);
  EXPECT_EQ(naphtha.CondensationData.DiffusionCoefficient, kNotGiven);
}

// The share of the gas sums the dew-point fractions of the components that stay in the vapour as they stand; only the
// test of whether any component is very reluctant to condense counts each at least as a trace.
TEST_F(DataSetCompletionTest, TheGasShareSumsTheFractionsAsTheyStand) {
  DataSetTables& flue_gas = LoadMixture({0.0, 0.5, 1.0});
  AddComponents(flue_gas, {{1.0, 1.0, 0.6}, {5.0, 0.0, 0.45}, {13.0, 0.0, -0.05}});
  Complete();
  // 0.45 - 0.05 = 0.4; raising the negative fraction to zero or to a trace would give about 0.45.
  EXPECT_NEAR(flue_gas.CondensationData.NonCondensableFraction, 0.4, 1e-12);
}

TEST_F(DataSetCompletionTest, ACurveThatFlattensAtItsColdEndBetraysANonCondensable) {
  DataSetTables& set = LoadMixture({0.2, 0.22, 0.3, 0.6, 1.0});
  // From 0.2 to 0.22 of quality the temperature climbs by 10 K, as much as from 0.6 to 1.0.
  // Cooling at the cold end condenses almost nothing more, and without component data this shape
  // is the sign of a gas.
  for (Int i = 1; i <= 5; ++i) set.ThxTable.temperature(i) = 340.0 + 10.0 * Real(i);
  Complete();
  const GasDiffusionData& gas = set.CondensationData;
  const double y = set.PhasePointRows.VapourMoleFraction(2);
  EXPECT_GT(gas.NonCondensableFraction, 0.9 * y);
  EXPECT_LT(gas.NonCondensableFraction, y);
  EXPECT_LT(gas.PseudoComponentMolecularWeight.non_condensable, gas.PseudoComponentMolecularWeight.condensable);
}

TEST_F(DataSetCompletionTest, TwoLiquidsMakeUpWhatIsNotVapourUntilOneVanishes) {
  DataSetTables& set = LoadMixture({0.0, 0.2, 0.4, 0.8, 1.0});
  set.SecondLiquidFlag = true;
  set.SecondLiquidPropertyTable = set.LiquidPropertyTable;
  set.SecondLiquidPointCount = 3;
  // The second liquid makes up 0.5, 0.3 and 0.1 of the stream at the first three points. Carried
  // on, the line reaches zero at a quality of 0.5, between points 3 and 4.
  for (Int i = 1; i <= 3; ++i) set.SecondLiquidMassFraction(i) = 0.5 - set.ThxTable.quality(i);
  Complete();
  EXPECT_EQ(set.SecondLiquidBoundary.VanishingLiquid, 2);
  EXPECT_NEAR(set.SecondLiquidBoundary.BoundaryQuality, 0.5, 1e-4);
  // Two qualities lie on each side of the boundary. At 0.1 the split is 0.5 and 0.4; at 0.6 the
  // first liquid has all of the remaining 0.4.
  for (const double x : {0.1, 0.45, 0.6, 0.9}) {
    const LiquidSplit split =
        GetStreamState(tables, 1, InterpolationMode::kLinear, FlashKind::kTemperature, 1e5, 350.0 + 40.0 * x)
            .liquid_split;
    EXPECT_NEAR(split.second, std::max(0.0, 0.5 - x), 1e-4);
    EXPECT_NEAR(split.first + split.second, 1.0 - x, 1e-4);
  }
}

TEST_F(DataSetCompletionTest, SecondLiquidSharesMoveUpExactlyWhenABubblePointIsInserted) {
  // Starting at 0.0 the curve stays at three points; starting at 0.1 a bubble point is added and
  // there are four. The point at 0.4 is the last but one either way, and its share of 0.2 has to
  // move with it.
  for (const double first_quality : {0.0, 0.1}) {
    ClearPropertyTables(tables);
    DataSetTables& set = LoadMixture({first_quality, 0.4, 1.0});
    set.SecondLiquidFlag = true;
    set.SecondLiquidPointCount = 1;
    SetTablePoint(set.SecondLiquidPropertyTable, 1, 366.0, kPlainWater);
    set.SecondLiquidMassFraction(1) = 0.3;
    set.SecondLiquidMassFraction(2) = 0.2;
    Complete();
    const Int point = set.TwoPhaseRange.count - 1;
    EXPECT_EQ(set.ThxTable.quality(point), 0.4);
    EXPECT_EQ(set.EffectiveLiquidThx.SecondLiquidFraction(point), 0.2);
  }
}

TEST_F(DataSetCompletionTest, SurvivesNonsenseInTheTables) {
  const double nonsense[] = {
      0.0, -1.0, 0.5, 1.0, 350.0, 1e300, kNotGiven, std::numeric_limits<double>::infinity(), std::nan("")};
  // The fixed seed makes every run draw the same sequence, so the trial number printed on a
  // failure is enough to find it again. An extra or reordered draw changes all later trials.
  std::mt19937 random(1);
  const auto pick = [&random](Int count) { return 1 + static_cast<Int>(random() % static_cast<unsigned>(count)); };
  const auto junk = [&] { return nonsense[pick(std::ssize(nonsense)) - 1]; };
  for (int trial = 0; trial < 400; ++trial) {
    ClearPropertyTables(tables);
    // Counts down, so with several levels the pressures are loaded in falling order.
    for (Int level = pick(3); level >= 1; --level) {
      std::vector<double> qualities(static_cast<std::size_t>(pick(trial % 4 == 0 ? 24 : 4)));
      // Even trials start at a quality of 0 and stop short of 1, odd ones start above 0 and end at
      // 1, so one end is missing each time.
      for (std::size_t i = 0; i < qualities.size(); ++i)
        qualities[i] = Real(Int(i) + trial % 2) / Real(std::ssize(qualities));
      DataSetTables& set = LoadMixture(qualities, 1e5 * Real(level), 340.0 + 10.0 * Real(level));
      const Int count = set.TwoPhaseRange.count;
      // The bubble and dew points can be 0, coincide or stand in the wrong order; just the count
      // stays true.
      set.TwoPhaseRange = {pick(count + 1) - 1, pick(count + 1) - 1, count};
      set.SecondLiquidFlag = pick(3) == 1;
      (set.ThxTable.*kThxRowOrder[pick(3) - 1])(pick(count)) = junk();
      (set.VapourPropertyTable.*kVapourRowOrder[pick(5) - 1])(pick(count)) = junk();
      if (pick(8) == 1) set.DataSetPressure = junk();
    }
    // Values are not checked here, since junk has no right answer; completion and evaluation must
    // only get through without throwing.
    ASSERT_NO_THROW(Complete()) << trial;
    for (Int kind = -1; kind <= 5; ++kind) {
      StreamStateRecord record{{junk(), junk(), junk()}, pick(2) == 1 ? 1.5e5 : junk()};
      ASSERT_NO_THROW(
          EvaluateStreamState(tables, 1, PhaseTemperatureMode{pick(4)}, FlashKind{kind}, DetailLevel::kFull, record))
          << trial;
    }
  }
}

}  // namespace
}  // namespace plate
