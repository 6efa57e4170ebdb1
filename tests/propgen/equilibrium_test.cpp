/*
 * Checks the equilibrium calculations, from the temperature grid up to the flash of a whole data
 * set, mostly against answers worked out independently by Raoult's law or by hand. Most tests add
 * components through the fixture, run one calculation, then read its results from the shared grid
 * or from rows passed in for x, y and K. Because those rows and the grid keep their contents
 * between calls, several tests reset them before the next calculation. Components are addressed by
 * slot, counted from 1 in the order they were added.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "component_fixture.h"
#include "propgen/components/component_saturation.h"
#include "propgen/equilibrium/bubble_dew.h"
#include "propgen/equilibrium/isothermal_flash.h"
#include "propgen/equilibrium/k_values.h"
#include "propgen/equilibrium/level_state.h"
#include "propgen/equilibrium/saturation_shift.h"
#include "propgen/equilibrium/temperature_grid.h"
#include "support/stream_tables.h"

namespace plate {
namespace {

using namespace testing_support;
using testing::DoubleNear;
using testing::Each;
using testing::Pointwise;

TEST(TemperatureGrid, PlacesTheBoundariesAndWeightsTheZones) {
  // All cases spread 12 points over 300 to 400. A boundary outside the range stretches the grid to
  // include it, as 290 or 450 does. Equal boundaries take two neighbouring points, here 6 and 7,
  // both at 350. A bubble temperature of 0 means there is none, which gives index 0.
  const struct {
    double bubble, dew;
    Int bubble_index, dew_index;
    std::vector<double> expected;
  } cases[] = {
      {310, 390, 2, 11, {300, 310, 320, 330, 340, 350, 360, 370, 380, 385, 390, 400}},
      {250, 280, 1, 3, {250, 270, 280, 300, 312.5, 325, 337.5, 350, 362.5, 375, 387.5, 400}},
      {410, 450, 10, 12, {300, 312.5, 325, 337.5, 350, 362.5, 375, 387.5, 400, 410, 420, 450}},
      {350, 350, 6, 7, {300, 310, 320, 330, 340, 350, 350, 360, 370, 380, 390, 400}},
      {290, 380, 1, 11, {290, 300, 310, 320, 330, 340, 350, 360, 370, 375, 380, 400}},
      {310, 450, 2, 12, {300, 310, 320, 330, 340, 350, 360, 370, 380, 390, 400, 450}},
      {0, 390, 0, 11, {300, 310, 320, 330, 340, 350, 360, 370, 380, 385, 390, 400}},
  };
  for (const auto& c : cases) {
    std::vector<double> temperatures(12);
    const PhaseBoundaryIndices indices = BuildTemperatureGrid({12, 300, 400, c.bubble, c.dew, 3.0}, temperatures);
    EXPECT_THAT(temperatures, Pointwise(DoubleNear(1e-9), c.expected));
    EXPECT_EQ(indices.bubble, c.bubble_index);
    EXPECT_EQ(indices.dew, c.dew_index);
  }
}

// The values include upper limits at or below the start of 300, a range only 0.4 wide, NaN and
// infinity. Only the indices are checked: each must be 0 or a valid one-based position in a vector
// of exactly `points` entries.
TEST(TemperatureGrid, StaysWithinItsPointsWhateverItIsGiven) {
  const double values[] = {0, 299.5, 300, 300.4, 350, 400, 1e20, std::nan(""), std::numeric_limits<double>::infinity()};
  for (const Int points : {2, 4, 5, 12}) {
    std::vector<double> temperatures(static_cast<std::size_t>(points));
    for (const double upper : values) {
      for (const double bubble : values) {
        for (const double dew : values) {
          const PhaseBoundaryIndices at = BuildTemperatureGrid({points, 300, upper, bubble, dew, 3.0}, temperatures);
          ASSERT_TRUE(at.bubble >= 0 && at.bubble <= points && at.dew >= 0 && at.dew <= points);
        }
      }
    }
  }
}

/// Propane and butane in equal moles.
class Binary : public ComponentFixture {
 protected:
  // Propane is slot 1 and butane slot 2 in every test of this class.
  Binary() {
    Add(kPropane, 0.5);
    Add(kButane, 0.5);
  }

  // At the bubble point the vapour pressures, weighted by the liquid fractions, add up to the
  // pressure. Both fractions are 0.5, hence the division by 2; the formula holds for this feed
  // only. The difference rises with temperature, as RootOf requires.
  static double RaoultBubble(double pressure) {
    return RootOf([&](double t) { return (kPropane.VapourPressure(t) + kButane.VapourPressure(t)) / 2 - pressure; },
                  200, 400);
  }
  // At the dew point the sum of y P / Psat is one. With both y equal to 0.5 this gives P = 2 /
  // (1/P1 + 1/P2).
  static double RaoultDew(double pressure) {
    return RootOf(
        [&](double t) { return 2 / (1 / kPropane.VapourPressure(t) + 1 / kButane.VapourPressure(t)) - pressure; }, 200,
        400);
  }

  // A reference to the stream's own row, while x and y below are separate copies that a
  // calculation may overwrite.
  const ComponentRow& feed = stream.ComponentMoleFractions;
  ComponentRow x = BySlot({0.5, 0.5});
  ComponentRow y = x;
  // With these K values and equal moles the Rachford-Rice sum is 0.5 / (1 + V) - 0.25 / (1 - 0.5
  // V), which is zero at V = 0.5. Then x(1) = 0.5 / 1.5 = 1/3 and y(1) = 2/3.
  ComponentRow k = BySlot({2.0, 0.5});
  // Gives the calculations access to the three rows above, so tests read the results from x, y and
  // k directly.
  PhaseSplitRows split{x, y, k};
};

TEST_F(Binary, FlashSolvesRachfordRiceFromAnyStart) {
  // The starts cover both ends of the valid range and 1.3, which is outside it. kUnchanged keeps
  // the K values of the fixture, so the answer is the same each time.
  for (const double start : {0.0, 0.03, 0.9, 1.0, 1.3}) {
    const FlashResult flash = FlashIsothermal(Mixture(VleMethod::kUnchanged), 300.0, 1e5, feed, start, split);
    EXPECT_EQ(flash.status, vle_status::kFound);
    EXPECT_NEAR(flash.vapour_fraction, 0.5, 0.0025);
    EXPECT_NEAR(x(1), 1.0 / 3.0, 0.001);
    EXPECT_NEAR(y(1), 2.0 / 3.0, 0.001);
  }
}

TEST_F(Binary, FlashReportsWhatItCannotSolve) {
  const auto status = [&](double t, double p, const ComponentRow& z) {
    return FlashIsothermal(Mixture(VleMethod::kUnchanged), t, p, z, 0.5, split).status;
  };
  // The feed needs to sum to one only roughly: 0.995 is accepted, while 0.985 on the next line is
  // rejected.
  EXPECT_EQ(status(300, 1e5, BySlot({0.5, 0.495})), vle_status::kFound);
  EXPECT_EQ(status(300, 1e5, BySlot({0.5, 0.485})), vle_status::kRejected);
  EXPECT_EQ(status(1001, 1e5, feed), vle_status::kRejected);
  EXPECT_EQ(status(300, std::nan(""), feed), vle_status::kRejected);
  // For this feed the Rachford-Rice sum vanishes only at V = 1.7. No split between 0 and 1 exists,
  // so the input is valid but the flash can't converge.
  EXPECT_EQ(status(300, 1e5, BySlot({0.9, 0.1})), vle_status::kFlashNotConverged) << "superheated";
}

TEST_F(Binary, SearchesMeetRaoultsLaw) {
  for (const double start : {240.0, 340.0, 2000.0}) {
    // The bubble search takes the liquid as given and the dew search takes the vapour. Each
    // overwrites the other phase, so the rows are reset here, and y again before the dew search;
    // otherwise that search would use the bubble-point vapour as its feed.
    x = y = feed;
    const SaturationSearch bubble = FindBubblePointTemperature(Mixture(), start, 5e5, split);
    EXPECT_EQ(bubble.status, vle_status::kFound);
    EXPECT_NEAR(bubble.temperature, RaoultBubble(5e5), 0.05);
    // Raoult's law for propane: y = x Psat / P at the bubble point, and the inverse x = y P / Psat
    // at the dew point below.
    EXPECT_NEAR(y(1), 0.5 * kPropane.VapourPressure(RaoultBubble(5e5)) / 5e5, 0.002);

    y = feed;
    const SaturationSearch dew = FindDewPointTemperature(Mixture(), start, 5e5, split);
    EXPECT_EQ(dew.status, vle_status::kFound);
    EXPECT_NEAR(dew.temperature, RaoultDew(5e5), 0.05);
    EXPECT_NEAR(x(1), 0.5 * 5e5 / kPropane.VapourPressure(RaoultDew(5e5)), 0.002);
  }
  EXPECT_EQ(FindDewPointTemperature(Mixture(), 300.0, 50.0, split).status, vle_status::kRejected);
}

TEST_F(Binary, SrkBubbleSearchFindsItsWayFromAStartWithoutLiquid) {
  const SaturationSearch bubble = FindBubblePointTemperature(Mixture(VleMethod::kSrk), 420.0, 1e6, split);
  ASSERT_EQ(bubble.status, vle_status::kFound);
  // This sum being one is the bubble-point condition itself, so it tests the solution without
  // relying on Raoult's law. The temperature check after it can only be loose, because SRK isn't
  // ideal.
  EXPECT_NEAR(k(1) * x(1) + k(2) * x(2), 1.0, 0.0011);
  EXPECT_NEAR(bubble.temperature, RaoultBubble(1e6), 3.0) << "the pair is nearly ideal";
}

TEST_F(Binary, AnAbsentNonCondensableDoesNotHideThatTheSplitIsTrivial) {
  constexpr double kAboveCriticalPressure = 6e6;
  // Above the critical pressure the search can settle on two identical phases, where all K values
  // are one and the bubble and dew conditions hold trivially. Nitrogen's K may still differ from
  // one, but with a fraction of zero it says nothing about the split and must not make it look
  // real.
  Add(kNitrogen, 0.0, PhaseState::kVapour);
  const ShiftStatuses statuses = ShiftDewBubblePointsToPressure(
      Mixture(VleMethod::kSrk), ShiftedPoints::kBoth, kAboveCriticalPressure, stream.ComponentMoleFractions, grid);
  EXPECT_NE(statuses.bubble, vle_status::kFound);
  EXPECT_NE(statuses.dew, vle_status::kFound);
}

TEST_F(Binary, TheIdealEstimateIsExactForComponentsOfOneSlope) {
  // Make the second component four times less volatile than propane at every temperature.
  tables.component(2) = tables.component(1);
  tables.component(2).ComponentConstants.critical_pressure /= 4.0;
  for (double& pressure : tables.component(2).ComponentTableRecord.saturation.vapour_pressure) pressure /= 4.0;
  const IdealBubbleDew estimate = EstimateIdealBubbleDew(tables.component, {1, 2}, 5e5, feed);
  // The total pressure is 0.5 P1 + 0.5 P1 / 4 = 0.625 P1, with P1 the vapour pressure of propane,
  // so propane must reach 5e5 / 0.625. At the dew point 0.5 / P1 + 0.5 * 4 / P1 = 2.5 / P1, which
  // gives 5e5 * 2.5. The propane fractions follow as 0.5 / 0.625 = 0.8 and 0.5 / 2.5 = 0.2.
  EXPECT_NEAR(estimate.bubble_temperature, kPropane.SaturationTemperature(5e5 / 0.625), 1e-6);
  EXPECT_NEAR(estimate.dew_temperature, kPropane.SaturationTemperature(5e5 * 2.5), 1e-6);
  EXPECT_NEAR(estimate.bubble_vapour(1), 0.8, 1e-9);
  EXPECT_NEAR(estimate.dew_liquid(1), 0.2, 1e-9);
}

TEST_F(Binary, TheIdealEstimateWeightsEachComponentsOwnSlopeByItsFraction) {
  // Each component's Clausius-Clapeyron slope, taken towards the far end of the boiling range, is formed first and
  // then weighted by its share of the feed; the mean slope then gives both points. Here the other order of the same
  // product differs in the last bit.
  const double pressure = 2e5;
  const ComponentRow z = BySlot({0.2, 0.8});
  const auto saturation = [&](Int i, SaturationMode mode, double given) {
    return ComputeComponentSaturation(tables.component(i), mode, given);
  };
  // The leading zero only fills index 0, so that the array can be indexed by slot.
  const double boiling[] = {0.0, saturation(1, SaturationMode::kTemperature, pressure),
                            saturation(2, SaturationMode::kTemperature, pressure)};
  double weighted = 0.0;
  double reordered = 0.0;
  double factor[3] = {};
  for (const Int i : {1, 2}) {
    // The extra degree keeps the reference away from the component's own boiling point, where the
    // denominator of the slope would be zero.
    const double reference = i == 1 ? boiling[2] + 1.0 : boiling[1] - 1.0;  // Propane boils first.
    const double ln_ratio = std::log(pressure / saturation(i, SaturationMode::kVapourPressure, reference));
    const double own_slope = ln_ratio / (1.0 / reference - 1.0 / boiling[i]);
    weighted = weighted + own_slope * z(i);
    reordered = reordered + z(i) * ln_ratio / (1.0 / reference - 1.0 / boiling[i]);
  }
  // Guards the test itself: if both orders rounded to the same value for these inputs, the exact
  // comparisons below could not tell them apart.
  ASSERT_NE(weighted, reordered);
  const double slope = weighted / (z(1) + z(2));
  for (const Int i : {1, 2}) factor[i] = std::exp(slope / boiling[i]);

  const IdealBubbleDew estimate = EstimateIdealBubbleDew(tables.component, {1, 2}, pressure, z);
  // With one slope B, each vapour pressure is P exp(B / Tb - B / T). Setting the weighted sum to P
  // and solving for T gives this line; the sum of z P / Psat gives the dew line. The comparisons
  // are exact, so regrouping the arithmetic in the estimate can fail them.
  EXPECT_EQ(estimate.bubble_temperature, slope / std::log(z(1) * factor[1] + z(2) * factor[2]));
  EXPECT_EQ(estimate.dew_temperature, -slope / std::log(z(1) / factor[1] + z(2) / factor[2]));
  EXPECT_EQ(estimate.bubble_liquid(1), z(1));
}

TEST_F(Binary, ShiftCarriesBothPointsFromLevelToLevel) {
  // The grid isn't reset between levels, so each shift starts from the points found at the
  // previous pressure, over steps of a factor 4 and then 6.
  for (const double pressure : {12e5, 3e5, 0.5e5}) {
    const ShiftStatuses statuses =
        ShiftDewBubblePointsToPressure(Mixture(), ShiftedPoints::kBoth, pressure, feed, grid);
    EXPECT_EQ(statuses.bubble + statuses.dew, 0);
    EXPECT_EQ(grid.ReferencePressure, pressure);
    EXPECT_NEAR(grid.BubbleTemperature, RaoultBubble(pressure), 0.05);
    EXPECT_NEAR(grid.DewTemperature, RaoultDew(pressure), 0.05);
  }
  // The slope is the change in dew temperature per unit of ln P over the last shift, from 3e5 to
  // 0.5e5, hence ln 6.
  EXPECT_NEAR(grid.DewSlope, (RaoultDew(3e5) - RaoultDew(0.5e5)) / std::log(6.0), 0.05);
}

TEST_F(Binary, ShiftToAnAbsurdPressureEndsAndFails) {
  const ShiftStatuses statuses = ShiftDewBubblePointsToPressure(Mixture(), ShiftedPoints::kBoth, 1e15, feed, grid);
  EXPECT_EQ(statuses.bubble, vle_status::kRejected);
  EXPECT_EQ(statuses.dew, vle_status::kRejected);
}

TEST_F(Binary, EveryGridPointClosesItsComponentBalance) {
  for (const VleMethod method : {VleMethod::kIdeal, VleMethod::kSrk}) {
    // Both passes use the same pressure. Without this reset the SRK pass would meet a grid still
    // marked with that pressure but holding the ideal bubble and dew points.
    grid.ReferencePressure = 0.0;
    ASSERT_THAT(FlashSet({.pressure = 5e5, .range = {280, 320}}, method), Each(0));
    ASSERT_EQ(grid.GridPointCount, 12);
    // The end pointer is one past the twelfth point, so index 13 is only addressed, never read by
    // the sort check.
    EXPECT_TRUE(std::is_sorted(&grid.GridVapourFraction(1), &grid.GridVapourFraction(13)));
    EXPECT_EQ(grid.GridVapourFraction(grid.GridBubbleIndex), 0.0);
    EXPECT_EQ(grid.GridVapourFraction(grid.GridDewIndex), 1.0);
    for (Int i = 1; i <= 12; ++i) {
      const double v = grid.GridVapourFraction(i);
      // What is in the liquid plus what is in the vapour must give back the 0.5 of propane in the
      // feed.
      EXPECT_NEAR((1 - v) * grid.GridLiquidComposition(i, 1) + v * grid.GridVapourComposition(i, 1), 0.5, 0.001);
    }
  }
}

TEST_F(Binary, GivenTemperaturesGetTheBoundariesSortedIn) {
  grid.GridTemperature(1) = 280.0;
  grid.GridTemperature(2) = 300.0;
  grid.GridTemperature(3) = 320.0;
  // A negative count means that three temperatures are already in the grid, so the range stays
  // empty. The two boundaries are sorted in between them: 280, bubble, 300, dew, 320. That makes
  // five points and moves 300 to index 3.
  ASSERT_THAT(FlashSet({.points = -3, .pressure = 5e5, .range = {}}), Each(0));
  EXPECT_EQ(grid.GridPointCount, 5);
  EXPECT_EQ(grid.GridBubbleIndex, 2);
  EXPECT_EQ(grid.GridDewIndex, 4);
  // These are K - 1. For equal moles the Rachford-Rice equation reduces to k1 + k2 + 2 V k1 k2 =
  // 0, which gives the expected fraction directly.
  const double k1 = kPropane.VapourPressure(300.0) / 5e5 - 1.0;
  const double k2 = kButane.VapourPressure(300.0) / 5e5 - 1.0;
  EXPECT_NEAR(grid.GridVapourFraction(3), -(k1 + k2) / (2 * k1 * k2), 0.003);
}

TEST_F(Binary, ASinglePhaseSetIsSpreadEvenlyWithTheFeedInBothPhases) {
  FlashSet({.points = 30, .phase = PhaseState::kVapour, .pressure = 5e5, .range = {300, 346}});
  // The 30 requested points are cut to 24. Those leave 23 steps over 46 K, so the second point
  // lies 2 K above the first.
  EXPECT_EQ(grid.GridPointCount, 24);
  EXPECT_EQ(grid.GridBubbleIndex + grid.GridDewIndex, 0);
  EXPECT_THAT(grid.GridVapourFraction, Each(1.0));
  EXPECT_DOUBLE_EQ(grid.GridTemperature(2), 302.0);
}

TEST_F(Binary, EveryLevelKeepsItsOwnGrid) {
  // All five levels are saved before any is restored, so a level that shared storage with another
  // would come back with the wrong dew point.
  for (Int level = 1; level <= 5; ++level) {
    FlashSet({.pressure = Real(level) * 2e5, .range = {280, 320}});
    SaveOrRestoreLevelState(tables, LevelTransfer::kSave, level);
  }
  for (Int level = 1; level <= 5; ++level) {
    SaveOrRestoreLevelState(tables, LevelTransfer::kRestore, level);
    EXPECT_NEAR(grid.GridTemperature(grid.GridDewIndex), RaoultDew(Real(level) * 2e5), 0.05);
  }
}

TEST_F(Binary, AddedBoundaryRowsEncloseTheStoredGrid) {
  FlashSet({.pressure = 5e5, .range = {280, 320}});
  // Clearing the indices presents the grid as having no boundary of its own, so both boundary rows
  // have to be added around it.
  grid.GridBubbleIndex = grid.GridDewIndex = 0;
  PhasePoints& points = set.PhasePointRows;
  points.ExtraBubbleRow = points.ExtraDewRow = ExtraRow::kGenerated;
  StoreGridInDataSet(tables, 1, 1);
  EXPECT_EQ(points.PhasePointBubbleIndex, 1);
  // The 12 grid points move to rows 2 to 13, between the bubble row 1 and the dew row 14. Row 13
  // therefore holds the last grid temperature, 320.
  EXPECT_EQ(points.PhasePointDewIndex, 14);
  EXPECT_EQ(points.PointTemperature(1), grid.BubbleTemperature);
  EXPECT_EQ(points.PointTemperature(13), 320.0);
  EXPECT_EQ(set.PhaseCompositionTable.liquid(14, 2), grid.IncipientLiquid(2));
  EXPECT_EQ(set.SetComponentItems(2).bank_code, 18.0);
  EXPECT_EQ(set.SetComponentItems(2).critical_temperature, 425.2);
}

TEST_F(Binary, AnExtrapolatedBubbleRowLeavesTheOtherRowsInPlace) {
  FlashSet({.pressure = 5e5, .range = {280, 320}});
  PhasePoints& points = set.PhasePointRows;
  points.ExtraBubbleRow = ExtraRow::kExtrapolated;
  // Rows 2 to 13 belong to the grid points, and row 1 is left for the extrapolation. Vapour
  // enthalpy rises by 500 for each 1000 of liquid enthalpy, so at a liquid value of 1000 the line
  // gives 3e5 + 500.
  for (Int i = 2; i <= 13; ++i) {
    points.LiquidPhaseEnthalpy(i) = 1000.0 * Real(i);
    points.VapourPhaseEnthalpy(i) = 3e5 + 500.0 * Real(i);
  }
  set.ThxTable.enthalpy(1) = 1000.0;
  StoreGridInDataSet(tables, 1, 1);
  EXPECT_EQ(points.LiquidPhaseEnthalpy(3), 3000.0);
  EXPECT_DOUBLE_EQ(points.VapourPhaseEnthalpy(1), 3e5 + 500.0);
}

using Equilibrium = ComponentFixture;

TEST_F(Equilibrium, APureFluidBoilsAtItsSaturationTemperature) {
  Add(kButane, 1.0);
  ASSERT_THAT(FlashSet({.pressure = 3e5, .range = {280, 330}}, VleMethod::kSrk), Each(0));
  // A pure fluid has one boiling temperature, yet the grid keeps separate bubble and dew points
  // there, so that the vapour fraction can jump from 0 to 1.
  EXPECT_EQ(grid.GridDewIndex, grid.GridBubbleIndex + 1);
  EXPECT_NEAR(grid.BubbleTemperature, kButane.SaturationTemperature(3e5), 1e-6);
  EXPECT_EQ(grid.DewTemperature, grid.BubbleTemperature);
}

TEST_F(Equilibrium, AVapourCondensesOutOfAGasToItsPartialPressure) {
  Add(kButane, 0.8);
  Add(kNitrogen, 0.2, PhaseState::kVapour);
  EXPECT_DOUBLE_EQ(EstimateIdealBubbleDew(tables.component, {1, 2}, 3e5, BySlot({0.8, 0.2})).bubble_vapour_fraction,
                   0.208);

  ASSERT_THAT(FlashSet({.pressure = 3e5, .range = {250, 320}}), Each(0));
  // Nitrogen is treated as never condensing, so some vapour always remains and the bubble index is
  // 0.
  EXPECT_EQ(grid.NoBubblePoint, 1);
  EXPECT_EQ(grid.GridBubbleIndex, 0);
  // Condensation starts when butane's partial pressure, 0.8 * 3e5 = 2.4e5, equals its vapour
  // pressure.
  EXPECT_NEAR(grid.DewTemperature, kButane.SaturationTemperature(0.8 * 3e5), 0.05);
  EXPECT_LT(grid.BubbleTemperature, 250.0);
  for (Int i = 1; i < grid.GridDewIndex; ++i) {
    // All nitrogen stays in the vapour, where its share is 1 - Psat / P, so V = 0.2 / (1 - Psat /
    // P). At Psat = 1.5e5 that is 0.4, and at the dew point, 2.4e5, it reaches 1.
    EXPECT_NEAR(grid.GridVapourFraction(i), 0.2 / (1.0 - kButane.VapourPressure(grid.GridTemperature(i)) / 3e5), 0.003);
  }
  ComponentRow liquid = BySlot({0.8, 0.2});
  ComponentRow work;
  // Only the status matters here, so one work row can serve as both vapour and K values.
  EXPECT_EQ(FindBubblePointTemperature(Mixture(), 300.0, 3e5, {liquid, work, work}).status, vle_status::kNoSuchPoint);
}

class OutsideSources : public ComponentFixture {
 protected:
  OutsideSources() { tables.outside_sources.current_row = 1; }

  Int Evaluate(OutsideSource first, OutsideSource second, double temperature, double pressure) {
    // The tests use a negative number for a component of `engine->nel40`, such as -17 for propane,
    // and a positive one for a stream. The two sources belong to slots 1 and 2.
    tables.outside_sources.source(1) = {first, second};
    return ComputeKValues({Sources(), {1, 2}, VleMethod::kOutsideSource}, temperature, pressure, {k, k, k}).status;
  }

  ComponentRow k;
};

TEST_F(OutsideSources, Nel40GivesRaoultsLawAndNothingCondensesAboveItsCriticalPressure) {
  EXPECT_EQ(Evaluate({-17}, {.non_condensable = true}, 290.0, 5e5), 0);
  EXPECT_NEAR(k(1), kPropane.VapourPressure(290.0) / 5e5, 0.002);
  EXPECT_EQ(k(2), 1e10);
  // 4e6 lies between the critical pressures of the two: propane can still condense, but butane
  // gets the same 1e10 as a component declared non-condensable.
  EXPECT_EQ(Evaluate({-17}, {-18}, 290.0, 4e6), 0);
  EXPECT_LT(k(1), 1.0);
  EXPECT_EQ(k(2), 1e10);
}

// K is the vapour pressure on the Clausius-Clapeyron line through (Ts, P) with slope S = dTs/d ln P, over P.
TEST_F(OutsideSources, Nel40SaturationGivesTheVapourPressureOnItsClapeyronLine) {
  const double ts = 350.0;
  const double ts_lower = 350.0 - 20.0 * 0.01005033585350145;  // S = 20 K
  engine->nel40 = [&](const Nel40Request& request) {
    Nel40Answer answer;
    answer.constants.critical_pressure = 4e6;
    // The stub knows two points of the saturation line: Ts at exactly 1e5, and the lower
    // temperature for any other pressure. Its critical pressure of 4e6 is well above both, so the
    // component counts as condensable.
    answer.saturation_temperature = request.pressure == 1e5 ? ts : ts_lower;
    return answer;
  };
  // Recomputed from the two temperatures instead of written as 20, because the subtraction rounds
  // and the comparison below is exact.
  const double slope = (ts - ts_lower) / 0.01005033585350145;
  for (const double t : {350.0, 360.0, 331.7}) {
    ASSERT_EQ(Evaluate({-3}, {.non_condensable = true}, t, 1e5), 0);
    const double c = -slope / (ts * ts);
    EXPECT_EQ(k(1), std::exp(std::log(1e5) + (1.0 / t - 1.0 / ts) / c) / 1e5) << t;
  }
  // Here k(1) still comes from the last pass of the loop, at 331.7 K. Below Ts the logarithm is
  // negative, so K is less than one.
  EXPECT_NEAR(std::log(k(1)), (350.0 * 350.0 / 20.0) * (1.0 / 350.0 - 1.0 / 331.7), 1e-9);
  ASSERT_EQ(Evaluate({-3}, {.non_condensable = true}, 360.0, 1e5), 0);
  // By hand: 350 * 350 / 20 = 6125, times (1/350 - 1/360) is 0.486, and exp(0.486) is 1.626.
  EXPECT_NEAR(k(1), 1.626, 0.001);
}

TEST_F(OutsideSources, AnotherStreamGivesItsSaturationLine) {
  AddWaterAndSteam(tables, 2, kWaterAt1Atm);
  // Slot 1 takes its saturation line from stream 2. Water at 105 C is above its boiling point at
  // this pressure, so K is 1.19, more than one.
  EXPECT_EQ(Evaluate({2}, {.non_condensable = true}, 378.15, 101325.0), 0);
  EXPECT_NEAR(k(1), 120.9 / 101.325, 0.01) << "steam tables at 105 C";
}

TEST_F(OutsideSources, AMissingSourceIsAFailure) {
  EXPECT_GT(Evaluate({-99}, {-17}, 290.0, 5e5), 0);
  EXPECT_GT(Evaluate({}, {}, 290.0, 5e5), 0);
  // Replaces the textbook function by the package call. The exact code is expected, so
  // ComputeKValues has to pass the status on unchanged.
  engine->nel40 = CallNel40Package;
  EXPECT_EQ(Evaluate({-17}, {-18}, 290.0, 5e5), kNel40NotLinked);
}

}  // namespace
}  // namespace plate
