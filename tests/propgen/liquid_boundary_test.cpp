/*
 * Locates the point where one of two liquids vanishes along a curve of temperature, enthalpy and
 * quality, and checks phase data whose points are reordered. AdjustThxNearPhaseBoundaries returns
 * such a point, CheckSecondLiquidData shifts a stored point onto it, and
 * ReorderDataSetPointsAndCheck moves rows and counts missing values. Quality and the two liquid
 * fractions add up to 1, which ties the rows together. Each test builds its own tables and shares
 * no state with the others.
 */
#include "propgen/completion/liquid_boundary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "propgen/completion/point_order.h"

namespace plate {
namespace {

// Writes from the first element on and leaves elements after the given values as they were. The
// row must be at least as long as the list.
template <typename Rows>
void Assign(Rows& row, const std::vector<double>& values) {
  std::ranges::copy(values, row.begin());
}

TEST(AdjustThxNearPhaseBoundaries, ExtrapolatesTheVanishingFractionOrTakesACurvePoint) {
  ThxRows curve;
  Assign(curve.quality, {0, 0.1, 0.2, 0.3, 1});
  Assign(curve.temperature, {300, 301, 302, 303, 310});
  Assign(curve.enthalpy, {0, 1e5, 2e5, 3e5, 1e6});
  // In the first case the liquid falls from 0.3 to 0.1 between qualities 0.1 and 0.2, so the last
  // 0.1 is used up at 0.25. In the fourth it loses 0.05 per step and would last until 0.8, past
  // the next point, so that point at 0.3 is taken. A liquid that is never there is placed at the
  // first point.
  const struct {
    std::vector<double> first, second;
    Int bubble, index, liquid;
    double quality;
  } cases[] = {
      {{0.5, 0.3, 0.1, 0, 0}, {0.5, 0.6, 0.7, 0.7, 0}, 1, 3, 1, 0.25},
      {{0.5, 0.6, 0.7, 0.7, 0}, {0.5, 0.3, 0.1, 0, 0}, 1, 3, 2, 0.25},
      {{0.5, 0.3, 0.1, 0, 0}, {0.5, 0.6, 0.7, 0.7, 0}, 0, 4, 1, 0.3},        // No bubble point.
      {{0.4, 0.35, 0.3, 0, 0}, {0.6, 0.55, 0.5, 0.7, 0}, 1, 4, 1, 0.3},      // Falls too slowly.
      {{1, 0.9, 0.8, 0.7, 0}, {0, 0, 0, 0, 0}, 1, 1, 2, 0.0},                // Never there.
      {{0.5, 0.4, 0.4, 0.3, 0.1}, {0.5, 0.5, 0.4, 0.4, 0.1}, 1, 5, 2, 1.0},  // Both last to the end.
  };
  for (const auto& c : cases) {
    LiquidFractionRows fractions;
    Assign(fractions.FirstLiquidFraction, c.first);
    Assign(fractions.SecondLiquidFraction, c.second);
    const VanishingPoint found = AdjustThxNearPhaseBoundaries({c.bubble, 5, 5}, curve, fractions);
    EXPECT_EQ(found.index, c.index);
    EXPECT_EQ(found.vanishing_liquid, c.liquid);
    EXPECT_NEAR(found.point.quality, c.quality, 1e-4);
    // The curve is the line T = 300 + 10 q, so the temperature must move along with the quality:
    // 302.5 at 0.25.
    EXPECT_NEAR(found.point.temperature, 300.0 + 10.0 * c.quality, 1e-3);
  }
}

TEST(CheckSecondLiquidData, MovesThePointToTheKink) {
  // Every slope changes at an enthalpy of 1.4, where the second liquid would be gone at its former rate.
  const auto store = std::make_unique<DataSetStore>();
  store->stream(1).StreamFirstSet = store->stream(1).StreamLastSet = 1;
  StoredDataSet& set = store->set(1);
  set.SetHasSecondLiquid = true;
  set.SetPointCount = 4;
  Assign(set.SetThxRows.enthalpy, {0, 1, 2, 3});
  Assign(set.SetThxRows.temperature, {300, 301, 304.4, 309.4});
  Assign(set.SetThxRows.quality, {0, 0.2, 0.34, 0.44});
  // The fraction falls by 0.1 per unit of enthalpy, so the 0.04 at enthalpy 1 lasts until 1.4. The
  // trace of 2e-5 at point 3 becomes 0 when that point moves there.
  Assign(set.SetSecondLiquidFraction, {0.14, 0.04, 2e-5, 0});
  Array<StoredCurveSlopes, 1> slopes;
  // Both slopes continue those between points 3 and 4. Going back from 304.4 at enthalpy 2 with
  // slope 5 gives 301.4 at 1.4, and going forward from 301 with slope 1 gives the same, so the two
  // sides agree on the kink.
  slopes(1).temperature_above(4) = 5.0;
  slopes(1).quality_above(4) = 0.1;

  CheckSecondLiquidData(*store, 1, slopes);
  EXPECT_NEAR(set.SetThxRows.enthalpy(3), 1.4, 1e-3);
  EXPECT_NEAR(set.SetThxRows.temperature(3), 301.4, 1e-3);
  EXPECT_NEAR(set.SetThxRows.quality(3), 0.28, 1e-3);
  EXPECT_EQ(set.SetSecondLiquidFraction(3), 0.0);
}

TEST(CheckSecondLiquidData, TheFirstLiquidFallsByWhatTheVapourAndSecondLiquidGainTogether) {
  // Points 4 and 5 hold only the second liquid, so the first vanishes in interval 2. Its slope against the enthalpy
  // is -(dx + dF2)/dh over each interval; the sum of the two slopes, -(dx/dh + dF2/dh), differs from it in the last
  // bit and moves the boundary.
  const std::vector<double> enthalpy = {0, 3e4, 7e4, 1.2e5, 1.7e5};
  const std::vector<double> temperature = {300, 303, 306.5, 309, 312};
  const std::vector<double> quality = {0, 0.07, 0.19, 0.3, 0.43};
  // Counts the cases in which the two ways of forming the slope give different positions. With
  // none, the comparisons below could not tell one from the other.
  Int told_apart = 0;
  for (const double top : {0.21, 0.23, 0.27, 0.29, 0.31, 0.33}) {
    const std::vector<double> second = {0.4, 0.31, top, 0.7, 0.57};
    const auto store = std::make_unique<DataSetStore>();
    store->stream(1).StreamFirstSet = store->stream(1).StreamLastSet = 1;
    StoredDataSet& set = store->set(1);
    set.SetHasSecondLiquid = true;
    set.SetPointCount = 5;
    Assign(set.SetThxRows.enthalpy, enthalpy);
    Assign(set.SetThxRows.temperature, temperature);
    Assign(set.SetThxRows.quality, quality);
    Assign(set.SetSecondLiquidFraction, second);
    Array<StoredCurveSlopes, 1> slopes;
    slopes(1).temperature_above(4) = 6e-5;
    slopes(1).quality_above(4) = 2.4e-6;

    // Interval k runs from point k to point k + 1 (counted from 0 here).
    const auto slope = [&](const std::vector<double>& row, int k) {
      return (row[k + 1] - row[k]) / (enthalpy[k + 1] - enthalpy[k]);
    };
    const auto first_falls = [&](int k) {
      return -((quality[k + 1] - quality[k]) + (second[k + 1] - second[k])) / (enthalpy[k + 1] - enthalpy[k]);
    };
    // The slope just right of the boundary is extrapolated from the two beyond it, for the
    // temperature 2 * 5e-5 - 6e-5 = 4e-5.
    const double right_t = 2.0 * slope(temperature, 2) - 6e-5;
    const double right_x = 2.0 * slope(quality, 2) - 2.4e-6;
    // Temperature, quality and the vanishing liquid each give a position, weighted by the inverse
    // of its uncertainty. The liquid's slope on the right is 0, since it is gone there, and the
    // clamp keeps the result inside the interval.
    const auto weighted = [&](double vanishing, double vanishing_left) {
      const RelativePosition p1 = ComputeRelativePosition(slope(temperature, 1), slope(temperature, 0), right_t);
      const RelativePosition p2 = ComputeRelativePosition(slope(quality, 1), slope(quality, 0), right_x);
      const RelativePosition p3 = ComputeRelativePosition(vanishing, vanishing_left, 0.0);
      return std::clamp((p1.position / p1.uncertainty + p2.position / p2.uncertainty + p3.position / p3.uncertainty) /
                            (1.0 / p1.uncertainty + 1.0 / p2.uncertainty + 1.0 / p3.uncertainty),
                        0.0, 1.0);
    };
    const double r = weighted(first_falls(1), first_falls(0));
    const double summed = weighted(-(slope(quality, 1) + slope(second, 1)), -(slope(quality, 0) + slope(second, 0)));
    if (r != summed) ++told_apart;
    const double width = enthalpy[2] - enthalpy[1];
    // Extrapolates to the boundary from both ends and averages, with limits that keep a rising row
    // between its end values. With r = 0.5 the temperature would be 303 + 2 from the left and
    // 306.5 - 0.8 from the right, hence 305.35.
    const auto at_boundary = [&](const std::vector<double>& row, double left, double right) {
      return (std::min(row[1] + r * width * left, row[2]) + std::max(row[2] - (1.0 - r) * width * right, row[1])) / 2.0;
    };

    CheckSecondLiquidData(*store, 1, slopes);
    // A tolerance would hide a difference in the last bit, so the values are compared exactly.
    EXPECT_EQ(set.SetThxRows.enthalpy(3), enthalpy[1] + r * width) << top;
    EXPECT_EQ(set.SetThxRows.temperature(3), at_boundary(temperature, slope(temperature, 0), right_t)) << top;
    EXPECT_EQ(set.SetThxRows.quality(3), at_boundary(quality, slope(quality, 0), right_x)) << top;
    EXPECT_EQ(set.SetSecondLiquidFraction(3), 1.0 - set.SetThxRows.quality(3)) << top;
  }
  EXPECT_GT(told_apart, 0);
}

TEST(ReorderDataSetPointsAndCheck, MovesThePhasePointsAndDiscardsIncompleteEnthalpies) {
  const auto set = std::make_unique<DataSetTables>();
  PhasePoints& points = set->PhasePointRows;
  points.PhasePointCount = 3;
  points.PhaseEnthalpyFlag = PhaseDataOrigin::kInput;
  set->PhaseCompositionFlag = PhaseDataOrigin::kInput;
  set->PhaseCompositionTable.vapour(1, 2) = 0.7;
  Assign(set->ThxTable.quality, {0, 0.5, 1});
  Assign(points.LiquidPhaseEnthalpy, {20, 30, 10});
  Assign(points.VapourPhaseEnthalpy, {kNotGiven, 300, 100});

  PackagePrintControl control;
  RecordFiles files;
  PackageState state = {.message_style = MessageStyle::kRecorded};
  MessageTable table;
  ErrorWarningCounts counts;
  // Entry i is the new place of old point i: 1 goes to 2, 2 to 3 and 3 to 1. So the enthalpy 10 of
  // old point 3 is expected in row 1, and the composition of old point 1 in row 2.
  const Array<Int, 3> positions = {2, 3, 1};
  ReorderDataSetPointsAndCheck({control, files, state, {table, counts}}, MissingPhaseValues::kReport, *set, 2,
                               positions);

  EXPECT_EQ(points.LiquidPhaseEnthalpy(1), 10.0);
  EXPECT_EQ(set->PhaseCompositionTable.vapour(2, 2), 0.7);
  EXPECT_EQ(points.PhaseEnthalpyFlag, PhaseDataOrigin::kAbsent);
  EXPECT_EQ(table.entries(1).code, message::kPhaseEnthalpiesMissing);
  // Data set 2, as passed in, lacks no liquid value and one vapour value.
  EXPECT_EQ(table.entries(1).parameters, (MessageParameters{{2, 0, 1}}));
}

// The first liquid is counted up to the last point of the two-phase range that holds some of it, even where the
// quality falls back out of the range on the way.
TEST(ReorderDataSetPointsAndCheck, CountsMissingLiquidValuesAtPointsWhoseQualityFallsBack) {
  const auto set = std::make_unique<DataSetTables>();
  PhasePoints& points = set->PhasePointRows;
  points.PhasePointCount = 5;
  points.PhaseEnthalpyFlag = PhaseDataOrigin::kInput;
  points.PhaseMolecularWeightFlag = PhaseDataOrigin::kInput;
  // The range runs from point 2 to point 4; at point 4 the second liquid makes up all that is not vapour.
  Assign(set->ThxTable.quality, {0, 0.3, 0, 0.6, 1});
  Assign(set->SecondLiquidMassFraction, {0, 0, 0, 0.4, 0});
  // Points 3 and 4 both lack a liquid value, but one is expected. Skipping point 3 for its quality
  // of 0 would give none, and counting point 4, where 0.6 + 0.4 leaves no first liquid, would give
  // two.
  Assign(points.LiquidPhaseEnthalpy, {1e5, 2e5, kNotGiven, kNotGiven, 9e5});
  Assign(points.VapourPhaseEnthalpy, {1e6, 2e6, 3e6, 4e6, 5e6});
  Assign(points.LiquidPhaseMolecularWeight, {60, 70, kNotGiven, kNotGiven, 90});
  Assign(points.VapourPhaseMolecularWeight, {40, 45, 50, 55, 60});

  PackagePrintControl control;
  RecordFiles files;
  PackageState state = {.message_style = MessageStyle::kRecorded};
  MessageTable table;
  ErrorWarningCounts counts;
  const Array<Int, 5> positions = {1, 2, 3, 4, 5};
  ReorderDataSetPointsAndCheck({control, files, state, {table, counts}}, MissingPhaseValues::kReport, *set, 2,
                               positions);

  // Point 3 lies at or below the last point with q + F2 < 0.999999 (point 3 itself); point 4 lies above it.
  EXPECT_EQ(table.entries(1).code, message::kPhaseEnthalpiesMissing);
  EXPECT_EQ(table.entries(1).parameters, (MessageParameters{{2, 1, 0}}));
  EXPECT_EQ(table.entries(2).code, message::kMolecularWeightsMissing);
  EXPECT_EQ(table.entries(2).parameters, (MessageParameters{{2, 1}}));  // Code 1: liquid values only.
  EXPECT_EQ(counts.warnings, 2);
}

}  // namespace
}  // namespace plate
