/*
 * Checks the look-ups on stored tables at several pressure levels: choosing the levels, shifting
 * the two-phase region to another pressure, and reading states, K-values and phase data from the
 * matching points. The fixture writes synthetic levels straight into the engine's store, with
 * round numbers that allow each result to be worked out by hand. A test adds its levels first, may
 * then reshape them through the returned reference, and looks up afterwards. Where a test compares
 * exactly, its expected value repeats the order of operations of the calculation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "component_fixture.h"
#include "propgen/equilibrium/k_values.h"
#include "propgen/equilibrium/stored/phase_summaries.h"
#include "propgen/equilibrium/stored/stored_k_values.h"
#include "propgen/equilibrium/stored/stored_phase_data.h"

namespace plate {
namespace {

using namespace testing_support;

/// A binary of equal moles whose levels have five points 10 K apart: liquid, bubble, half boiled, dew, vapour.
class StoredTables : public ComponentFixture {
 protected:
  StoredTables() {
    stored.StreamPressureDependence = LevelUse::kInterpolated;
    // Three components are counted but two are present. The third appears in neither phase and
    // shows what K-value such a component gets.
    stored.CompositionComponentCount = 3;
    for (Int i = 1; i <= 2; ++i) {
      stored.ComponentPresence(i) = Presence::kPresent;
      stored.StreamMoleFractions(i) = 0.5;
    }
  }

  /// `spread` is the excess of the light component in the vapour over that in the liquid.
  StoredDataSet& AddLevel(double pressure, double bubble, double spread = 0.2) {
    stored.StreamFirstSet = 1;
    // The last set is counted up before use, so levels take consecutive slots from 1 in the order
    // of the calls, whatever their pressures.
    StoredDataSet& level = store.set(++stored.StreamLastSet);
    level.SetPressure = pressure;
    level.SetPhaseState = PhaseState::kTwoPhase;
    level.SetBoundaryFlags = {true, true};
    level.SetBubblePoint = 2;
    level.SetDewPoint = 4;
    level.SetPointCount = 5;
    for (Int p = 1; p <= 5; ++p) {
      // Gives 0, 0, 0.5, 1, 1 for the five points. The clamp holds the outer two at pure liquid
      // and pure vapour.
      const double v = std::clamp(Real(p - 2) / 2.0, 0.0, 1.0);
      level.SetThxRows.temperature(p) = bubble + 10.0 * Real(p - 2);
      level.SetThxRows.enthalpy(p) = 2000.0 * level.SetThxRows.temperature(p) + 3e5 * v;
      level.SetThxRows.quality(p) = level.SetPhaseMolarSplit.vapour(p) = v;
      level.SetPhaseMolarSplit.liquid(p) = 1.0 - v;
      // The outer points hold one phase and get no phase compositions. Look-ups there have to fall
      // back on the feed.
      if (p == 1 || p == 5) continue;
      // The amounts balance at each point. With a spread of 0.2 the half boiled point has 0.4 in
      // the liquid and 0.6 in the vapour, which average to the feed's 0.5.
      level.SetPhaseCompositions.liquid(1, p) = 0.5 - spread * v;
      level.SetPhaseCompositions.liquid(2, p) = 0.5 + spread * v;
      level.SetPhaseCompositions.vapour(1, p) = 0.5 + spread * (1.0 - v);
      level.SetPhaseCompositions.vapour(2, p) = 0.5 - spread * (1.0 - v);
    }
    level.LevelShapePointCount = 2;
    level.LevelShapePoints(1) = {bubble, level.SetThxRows.enthalpy(2), 0.0};
    level.LevelShapePoints(2) = {bubble + 20.0, level.SetThxRows.enthalpy(4), 1.0};
    // Changes per unit of ln p: a level used alone moves its region by 15 K when the pressure
    // rises by a factor of e.
    level.LevelShapeSlopes.fill({15.0, 3e4, 0.0});
    return level;
  }

  static StoredLookUp At(double pressure, double temperature) {
    return {.stream = 1, .pressure = pressure, .state = {.temperature = temperature}};
  }

  std::pair<Int, Int> Levels(double pressure) const {
    // Dereferences the result directly, so it suits only pressures for which a bracket is found.
    const LevelPair pair = FindStoreLevelBracket(tables, store, 1, pressure)->levels;
    return {pair.lower, pair.upper};
  }

  DataSetStore& store = engine->data_sets;
  // Initialised from the store reference above, so the two members must stay in this order.
  StoredStream& stored = store.stream(1);
  CompositionRow k;
};

TEST_F(StoredTables, TheBracketExtrapolatesBeforeTheFirstLevelOnly) {
  for (const double pressure : {5e5, 3e5, 2e5}) AddLevel(pressure, 300.0);
  using Pair = std::pair<Int, Int>;
  // The levels fall from 5e5 to 2e5. Beyond the first level the first two are extrapolated, while
  // beyond the last one that level serves alone. A pressure of zero selects the first level.
  EXPECT_EQ(Levels(8e5), Pair(1, 2));
  EXPECT_EQ(Levels(2.5e5), Pair(2, 3));
  EXPECT_EQ(Levels(1e5), Pair(3, 3));
  EXPECT_EQ(Levels(0.0), Pair(1, 1));
  stored.StreamPressureDependence = LevelUse::kFirstLevelOnly;
  EXPECT_EQ(Levels(2.5e5), Pair(1, 1));
  store.set(2).SetBubblePoint = 0;
  EXPECT_EQ(Levels(-2.5e5), Pair(3, 3));
}

TEST_F(StoredTables, AtOrBeyondTheFirstLevelTheFirstTwoLevelsServeWhateverTheirOrder) {
  // The levels are out of order on purpose. At or below the first level's 2e5 the first two serve,
  // though 1.5e5 happens to lie between them. Above it the search goes on, and 3e5 falls between
  // levels 2 and 3.
  for (const double pressure : {2e5, 1e5, 5e5}) AddLevel(pressure, 300.0);
  using Pair = std::pair<Int, Int>;
  EXPECT_EQ(Levels(1.5e5), Pair(1, 2));
  EXPECT_EQ(Levels(2e5), Pair(1, 2));
  EXPECT_EQ(Levels(3e5), Pair(2, 3));
  EXPECT_EQ(Levels(5e5), Pair(3, 3));
}

TEST_F(StoredTables, AStreamWithoutSetsHasNoKValues) {
  EXPECT_EQ(ComputeKValues({Sources(), {1, 2}, static_cast<VleMethod>(-1)}, 300.0, 1e5, {k, k, k}).status,
            vle_status::kNoKValues);
  EXPECT_FALSE(GetStoredTableThx(tables, store, {.stream = 21}));
}

TEST_F(StoredTables, TheTwoPhaseRegionMovesAlongLnP) {
  AddLevel(1e5, 300.0);
  // The middle of the region, 310 K at 1e5, moves by 15 ln 2 = 10.4 K when the pressure doubles.
  EXPECT_NEAR(GetStoredTableThx(tables, store, At(2e5, 310.0 + 15.0 * std::log(2.0)))->state.quality, 0.5, 1e-12);
  AddLevel(4e5, 320.0);
  // With two levels the secant replaces the stored slopes: 2e5 lies halfway between 1e5 and 4e5 in
  // ln p, so the bubble point is halfway between 300 and 320 K.
  EXPECT_NEAR(GetStoredTableThx(tables, store, {.stream = 1, .given = StoredQuantity::kBubblePoint, .pressure = 2e5})
                  ->state.temperature,
              310.0, 1e-9);
  // The region now runs from 310 to 330 K. 315 K lies a quarter of the way in, and the quality
  // rises by 1/20 per kelvin.
  const StoredThx quarter = *GetStoredTableThx(tables, store, At(2e5, 315.0));
  EXPECT_NEAR(quarter.state.quality, 0.25, 1e-12);
  EXPECT_NEAR(quarter.derivatives.quality, 0.05, 1e-12);
}

// The region moves along the secant between the levels; a level alone keeps its inner points in their places between
// its ends; two levels at one pressure give no secant, and the lower serves with its own slopes.
TEST_F(StoredTables, TheRegionMovesAsItsFormulasAreWritten) {
  const auto match = [this](double pressure, double temperature) {
    const StoredLookUp look_up = At(pressure, temperature);
    return InterpolateBetweenPressureLevels(store, *FindStoreLevelBracket(tables, store, 1, pressure), look_up);
  };
  StoredDataSet& low = AddLevel(1.52e5, 300.0);
  StoredDataSet& high = AddLevel(4.25e5, 329.9);
  const double slope = (329.9 - 300.0) / std::log(4.25e5 / 1.52e5);
  const double from_low = 300.0 + std::log(2.8e5 / 1.52e5) * slope;
  const double from_high = 329.9 + std::log(2.8e5 / 4.25e5) * slope;
  const double w = (2.8e5 - 1.52e5) / (4.25e5 - 1.52e5);
  // The bubble point is projected from both levels and blended with a weight linear in pressure,
  // here about 0.47. The two projections agree except for rounding, which the exact comparison
  // still sees.
  EXPECT_EQ(match(2.8e5, 312.0).bubble.temperature, (1.0 - w) * from_low + w * from_high);

  // Equal pressures make the logarithm of their ratio zero, so no secant can be formed.
  high.SetPressure = 1.52e5;
  EXPECT_EQ(match(2.8e5, 312.0).bubble.temperature, 300.0 + std::log(2.8e5 / 1.52e5) * 15.0);

  // A level alone, with a third characteristic point between its ends.
  stored.StreamLastSet = 1;
  low.LevelShapePointCount = 3;
  low.LevelShapePoints(2) = {315.9, 6.4e5, 0.4};
  low.LevelShapePoints(3) = {331.2, 9.6e5, 1.0};
  const double d = std::log(2.6e5 / 1.52e5);
  const double bubble = 300.0 + d * 15.0;
  const double dew = 331.2 + d * 15.0;
  const double inner = bubble + (dew - bubble) * (315.9 - 300.0) / (331.2 - 300.0);
  // A temperature, 1 K below the shifted dew point, which places it between the inner point and
  // the dew point.
  const double v = dew - 1.0;
  const double t = (v - inner) / (dew - inner);
  // An offset is the stored temperature minus the shifted one. Added to the look-up temperature,
  // it leads back into the level's own table.
  EXPECT_EQ(match(2.6e5, v).match(1).offset.temperature, (1.0 - t) * (315.9 - inner) + t * (331.2 - dew));
}

TEST_F(StoredTables, TheShiftFadesOutAwayFromTheRegion) {
  AddLevel(1e5, 300.0);
  const auto offset = [this](StoredQuantity given, const ThxPoint& state) {
    const StoredLookUp look_up{.stream = 1, .given = given, .pressure = 2e5, .state = state};
    const StoreLevelBracket bracket = *FindStoreLevelBracket(tables, store, 1, look_up.pressure);
    return InterpolateBetweenPressureLevels(store, bracket, look_up).match(1).offset.temperature;
  };
  // The full shift, about -10.4 K. The expected factors fade by a tenth per kelvin from the
  // level's own bubble point at 300 K: 296 K keeps 0.6 of it, and 280 K keeps nothing.
  const double whole = -15.0 * std::log(2.0);
  EXPECT_NEAR(offset(StoredQuantity::kTemperature, {.temperature = 296.0}), 0.6 * whole, 1e-12);
  EXPECT_EQ(offset(StoredQuantity::kTemperature, {.temperature = 280.0}), 0.0);
  // 6e5 is the level's bubble enthalpy, and 2500 below it leaves three quarters of the shift.
  EXPECT_NEAR(offset(StoredQuantity::kEnthalpy, {.enthalpy = 6e5 - 2500.0}), 0.75 * whole, 1e-12);
  EXPECT_NEAR(offset(StoredQuantity::kQuality, {.quality = 2.0}), 0.9 * whole, 1e-12);
}

TEST_F(StoredTables, KValuesBlendTheMatchingPointsOfBothLevels) {
  AddLevel(1e5, 300.0, 0.2);
  AddLevel(4e5, 320.0, 0.1);
  ASSERT_TRUE(GetStoredTableKValues(tables, store, At(2e5, 320.0), k));
  // 320 K is the middle of the region at 2e5, so both levels are read at their half boiled points.
  // The K-values themselves are blended, with weights 2/3 and 1/3 linear in pressure, and not the
  // compositions.
  EXPECT_NEAR(k(1), 2.0 / 3.0 * (0.6 / 0.4) + 1.0 / 3.0 * (0.55 / 0.45), 1e-12);
  EXPECT_NEAR(k(3), 1.0, 1e-12) << "in neither phase";

  GetStoredTableKValues(tables, store, {.stream = 1, .given = StoredQuantity::kDewPoint, .pressure = 2e5}, k);
  EXPECT_NEAR(k(1), 2.0 / 3.0 * (0.5 / 0.3) + 1.0 / 3.0 * (0.5 / 0.4), 1e-12);
}

TEST_F(StoredTables, AStreamOnAnotherStreamsCurvesGetsAKValueForEachOfItsOwnComponents) {
  AddLevel(1e5, 300.0);
  StoredStream& sharing = store.stream(2);
  sharing.CompositionComponentCount = 4;
  TableLink& link = tables.stream(2).StreamTableLinks;
  link.TableLinkFlag = 1;
  link.TableLinkStream = 1;
  // A marker value: it shows which entries are written. Stream 2 counts four components, so k(4)
  // is set although the shared curves count three, and k(5) keeps the 7.
  k.fill(7.0);
  ASSERT_TRUE(GetStoredTableKValues(tables, store, {.stream = 2, .pressure = 1e5, .state = {.temperature = 310.0}}, k));
  EXPECT_NEAR(k(1), 0.6 / 0.4, 1e-12);
  EXPECT_EQ(k(3), 1.0);  // Held by neither phase of the shared curves.
  EXPECT_EQ(k(4), 1.0);
  EXPECT_EQ(k(5), 7.0);
}

TEST_F(StoredTables, TheBubblePointKValueCountsBothLiquids) {
  StoredDataSet& level = AddLevel(1e5, 300.0);
  // Two equal liquids with 0.5 and 0.9 of the light component average 0.7, the same as the vapour,
  // hence K = 1. The first liquid alone would give 1.4.
  level.SetPhaseMolarSplit.liquid(2) = level.SetPhaseMolarSplit.second_liquid(2) = 0.5;
  level.SetPhaseCompositions.second_liquid(1, 2) = 0.9;
  GetStoredTableKValues(tables, store, {.stream = 1, .given = StoredQuantity::kBubblePoint, .pressure = 1e5}, k);
  EXPECT_NEAR(k(1), 1.0, 1e-12);
}

TEST_F(StoredTables, TheCombinedLiquidIsTheMolarMeanOfBothLiquids) {
  StoredDataSet& level = AddLevel(1e5, 300.0);
  level.SetPhaseMolarSplit.liquid(2) = 0.41;
  level.SetPhaseMolarSplit.second_liquid(2) = 0.23;
  level.SetPhaseCompositions.second_liquid(1, 2) = 0.83;
  // The second liquid's share of all liquid. The two amounts sum to 0.64 and not to 1, so dividing
  // by the sum matters.
  const double f = 0.23 / (0.41 + 0.23);
  // Guards the test itself: the two algebraically equal means must round differently for these
  // numbers, or the exact comparison below could not tell them apart.
  ASSERT_NE(0.7 / ((1.0 - f) * 0.5 + f * 0.83), 0.7 / (0.5 + f * (0.83 - 0.5)));
  GetStoredTableKValues(tables, store, {.stream = 1, .given = StoredQuantity::kBubblePoint, .pressure = 1e5}, k);
  EXPECT_EQ(k(1), 0.7 / ((1.0 - f) * 0.5 + f * 0.83));
}

TEST_F(StoredTables, OnOneLevelTheInnerPointsKeepTheirPlacesInTheShiftedRegion) {
  StoredDataSet& level = AddLevel(1e5, 300.3);
  level.LevelShapePointCount = 3;
  level.LevelShapePoints(2) = {319.0, 7e5, 0.9};
  level.LevelShapePoints(3) = {320.3, 8e5, 1.0};
  level.LevelShapeSlopes(3).temperature = 21.7;
  const StoredLookUp look_up = At(2e5, 310.9);
  const LevelInterpolation at =
      InterpolateBetweenPressureLevels(store, *FindStoreLevelBracket(tables, store, 1, 2e5), look_up);

  const double shift = std::log(2e5 / 1e5);
  const double bubble = 300.3 + shift * 15.0;
  const double dew = 320.3 + shift * 21.7;
  // The inner point keeps its relative place, 18.7 / 20 of the way from bubble to dew point,
  // though the two ends move by different slopes.
  const double inner = bubble + (dew - bubble) * (319.0 - 300.3) / (320.3 - 300.3);
  const auto offset = [&](double placed) {
    const double t = (310.9 - bubble) / (placed - bubble);
    return (1.0 - t) * (300.3 - bubble) + t * (319.0 - placed);
  };
  // Makes sure that multiplying before dividing gives another last digit here, so the comparison
  // below really fixes the order.
  ASSERT_NE(offset(inner), offset(bubble + (319.0 - 300.3) / (320.3 - 300.3) * (dew - bubble)));
  EXPECT_EQ(at.match(1).offset.temperature, offset(inner));
}

TEST_F(StoredTables, OutsideTheRegionTheOnePhaseIsTheFeed) {
  AddLevel(1e5, 300.0);
  const StoredPhases cold = *GetTablePhaseCompositions(tables, store, At(1e5, 295.0));
  // At 295 K, below the bubble point, the liquid is the whole feed and the vapour has no
  // composition.
  EXPECT_EQ(cold.composition.liquid(1), 0.5);
  EXPECT_FALSE(IsValueGiven(cold.composition.vapour(1)));
  EXPECT_EQ(GetTablePhaseProperties(tables, store, At(1e5, 325.0))->molar_split.vapour, 1.0);
  const StoredPhases boiling = *GetTablePhaseCompositions(tables, store, At(1e5, 305.0));
  EXPECT_NEAR(boiling.split.molar_split.vapour, 0.25, 1e-12);
  // 305 K lies midway between the points at 300 and 310 K, whose vapours hold 0.7 and 0.6 of the
  // light component.
  EXPECT_NEAR(boiling.composition.vapour(1), 0.65, 1e-12);
}

TEST_F(StoredTables, CalculationsWithStoredKValuesGiveBackTheStoredState) {
  AddLevel(1e5, 300.0);
  CompositionRow feed;
  feed(1) = feed(2) = 0.5;
  const StoredFlash flash = *FlashOnStoredTables(Sources(), StoredFlashKind::kFlash, At(1e5, 310.0), feed);
  EXPECT_EQ(flash.status, vle_status::kFound);
  // The stored K-values at 310 K are 1.5 and 2/3, and an equimolar feed then splits into equal
  // moles of liquid and vapour.
  EXPECT_NEAR(flash.phases.split.molar_split.vapour, 0.5, 1e-9);
  for (const StoredFlashKind kind : {StoredFlashKind::kBubblePoint, StoredFlashKind::kDewPoint}) {
    const StoredFlash search = *FlashOnStoredTables(Sources(), kind, At(1e5, 310.0), feed);
    EXPECT_EQ(search.status, vle_status::kFound);
    EXPECT_NEAR(search.temperature, 310.0, 0.05);
  }
}

TEST(PhaseSummaries, FormThePrandtlNumberAndThePairMeans) {
  StreamStateRecord record;
  record.vapour = {1.2, 1000.0, 1.8e-5, 0.025, 0.0};
  // Specific heat times viscosity over conductivity: 1000 * 1.8e-5 / 0.025 = 0.72.
  EXPECT_DOUBLE_EQ(GetPhasePropertyVector(PhaseGroup::kVapour, record).prandtl, 0.72);

  Array<CompositionRow, 3> property;
  property(1)(3) = 2.0;
  property(2)(3) = 6.0;
  const Array<Int, 3> group = {1, 1, 2};
  // Components 1 and 2 form one group and component 3 the other. The pair mean weights by
  // fraction: (0.1 * 2 + 0.3 * 6) / 0.4 = 5.
  EXPECT_DOUBLE_EQ(SumFractionsByPhasePair(group, BySlot({0.1, 0.3, 0.6}), property)(1, 2), 5.0);
}

}  // namespace
}  // namespace plate
