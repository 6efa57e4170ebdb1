/*
 * Checks table interpolation on small tables whose answers can be worked out by hand: straight
 * lines, parabolas, monotone data, queries past the ends and tables with repeated abscissas. A
 * helper passes the whole table in each case but the reversed range, which calls the function
 * directly.
 */
#include "base/interpolation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace plate {
namespace {

using enum InterpolationMode;
using Values = std::vector<double>;

// The range is one-based and includes its last point, so a whole table runs from 1 to its size.
Interpolated At(const Values& x, const Values& y, InterpolationMode mode, double query, const Values& slopes = {}) {
  return InterpolateTable(1, std::ssize(x), x, y, slopes, mode, query);
}

TEST(InterpolateTable, ReproducesAStraightLineInsideAndOutside) {
  const Values x{0.0, 1.0, 3.0, 7.0};
  const Values y{1.0, 3.0, 7.0, 15.0};
  for (const InterpolationMode mode : {kLinear, kCubic, kGivenSlopes, kGivenInnerSlopes}) {
    for (const double query : {-2.0, 0.0, 0.3, 2.0, 6.5, 7.0, 9.0}) {
      // The slopes handed in are the line's own, so the modes that read them must return the same
      // line as the others.
      const Interpolated found = At(x, y, mode, query, Values(4, 2.0));
      EXPECT_NEAR(found.value, 1.0 + 2.0 * query, 1e-12);
      EXPECT_NEAR(found.slope, 2.0, 1e-12);
      // The last abscissa, 7.0, already counts as extrapolated, while the first, 0.0, does not.
      EXPECT_EQ(found.status,
                query < 0.0 || query >= 7.0 ? InterpolationStatus::kExtrapolated : InterpolationStatus::kOk);
    }
  }
}

TEST(InterpolateTable, CubicIsExactForAParabolaOnAnEvenGridInEitherDirection) {
  // One query in each of the three intervals, so that the slopes formed at the ends are tested as
  // well as the inner ones. The given slopes are 2x at each point.
  for (const double query : {2.2, 3.5, 4.9}) {
    for (const Interpolated& found :
         {At({2, 3, 4, 5}, {4, 9, 16, 25}, kCubic, query), At({5, 4, 3, 2}, {25, 16, 9, 4}, kCubic, query),
          At({2, 3, 4, 5}, {4, 9, 16, 25}, kGivenSlopes, query, {4, 6, 8, 10})}) {
      EXPECT_NEAR(found.value, query * query, 1e-12);
      EXPECT_NEAR(found.slope, 2.0 * query, 1e-12);
    }
  }
}

TEST(InterpolateTable, CubicKeepsMonotoneDataMonotone) {
  // The jump from 0.01 to 5.0 within 0.1 and the flat stretch from 4.5 to 9.0 are where an
  // unlimited cubic would overshoot.
  const Values x{0.0, 1.0, 1.1, 4.0, 4.5, 9.0, 10.0};
  const Values rising{0.0, 0.01, 5.0, 5.1, 20.0, 20.0, 21.0};
  for (const double sign : {1.0, -1.0}) {
    Values y = rising;
    for (double& value : y) value *= sign;
    double previous = 0.0;
    for (int step = 1; step <= 2000; ++step) {
      // Multiplying by the sign turns falling data back into rising, so one comparison serves both
      // directions.
      const double value = sign * At(x, y, kCubic, step * 0.005).value;
      ASSERT_GE(value, previous - 1e-12) << "sign " << sign << " at " << step * 0.005;
      previous = value;
    }
  }
}

TEST(InterpolateTable, HeldModesKeepTheEndValues) {
  const Values x{1.0, 2.0, 3.0};
  const Values y{10.0, 20.0, 40.0};
  const Values slopes{7.0, 15.0, 25.0};
  for (const InterpolationMode mode : {kLinearHeld, kCubicHeld, kGivenSlopesHeld, kGivenInnerSlopesHeld}) {
    EXPECT_EQ(At(x, y, mode, 0.0, slopes).value, 10.0);
    const Interpolated beyond = At(x, y, mode, 5.0, slopes);
    EXPECT_EQ(beyond.value, 40.0);
    EXPECT_EQ(beyond.slope, mode == kGivenSlopesHeld ? 7.0 : 0.0);
    // Holding an end value is not reported as extrapolation.
    EXPECT_EQ(beyond.status, InterpolationStatus::kOk);
    // NaN has to come through and not be mistaken for a query beyond an end.
    EXPECT_TRUE(std::isnan(At(x, y, mode, std::numeric_limits<double>::quiet_NaN(), slopes).value));
  }
}

TEST(InterpolateTable, GivenSlopesAreClampedAndInnerOnesGiveTheEnds) {
  // The unlimited cubic would give 12 * 0.144 + 0.352 = 2.08 at 0.4, which is cut to the larger
  // end value, 1.
  const Interpolated overshoot = At({0, 1}, {0, 1}, kGivenSlopes, 0.4, {12, 0});
  EXPECT_EQ(overshoot.value, 1.0);
  EXPECT_EQ(overshoot.status, InterpolationStatus::kClamped);
  // Two points have no inner slope, so the 12 is ignored and the straight line remains.
  EXPECT_DOUBLE_EQ(At({0, 1}, {0, 1}, kGivenInnerSlopes, 0.4, {12, 0}).value, 0.4);
  // The end slope follows from the chord, 1, and the inner slope, 2, as 0.5; the two 99s must not
  // be read.
  EXPECT_DOUBLE_EQ(At({0, 1, 2}, {0, 1, 4}, kGivenInnerSlopes, -1.0, {99, 2, 99}).slope, (3.0 * 1.0 - 2.0) / 2.0);
}

TEST(InterpolateTable, ExtrapolatesPastSeveralEndPointsAtOneAbscissa) {
  const Values x{1, 1, 1, 2, 3, 3, 3};
  const Values y{0, 2, 2, 4, 6, 6, 9};
  for (const InterpolationMode mode : {kLinear, kCubic}) {
    // The line starts from the last of the points at 1 and the first of those at 3, so both ends
    // continue with slope 2.
    EXPECT_DOUBLE_EQ(At(x, y, mode, 0.0).value, 0.0);
    EXPECT_DOUBLE_EQ(At(x, y, mode, 3.0).value, 6.0);
    EXPECT_DOUBLE_EQ(At(x, y, mode, 4.0).value, 8.0);
  }
}

TEST(InterpolateTable, DegenerateTables) {
  EXPECT_EQ(At({1, 1}, {5, 6}, kLinear, 9.0).value, 6.0);
  // A single point is extended along its slope: 5 + 2 * (3 - 1) = 9.
  EXPECT_EQ(At({1}, {5}, kGivenSlopes, 3.0, {2}).value, 9.0);
  // The interval starts at the second point at 1, halfway between 6 and 8.
  EXPECT_DOUBLE_EQ(At({1, 1, 2}, {5, 6, 8}, kCubic, 1.5).value, 7.0);

  const Interpolated flat = At({2, 2, 2, 2}, {1, 2, 3, 4}, kCubic, 2.0);
  EXPECT_EQ(flat.value, 2.0);
  EXPECT_EQ(flat.status, InterpolationStatus::kDegenerateRange);

  const Values row{1.0, 2.0};
  const Interpolated reversed = InterpolateTable(2, 1, row, row, kLinear, 0.0);
  EXPECT_EQ(reversed.value, 2.0);
  EXPECT_EQ(reversed.status, InterpolationStatus::kReversedRange);
}

}  // namespace
}  // namespace plate
