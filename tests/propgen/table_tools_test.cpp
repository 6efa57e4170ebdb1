/*
 * Checks the tools that work on tabulated curves: sorting the rows of a table together, forming
 * slopes that keep a curve monotone, and resampling a curve. The inputs are curves with known
 * answers, such as a parabola, a straight line and an exponential. Ranges of points count from 1,
 * while the vectors holding them count from 0.
 */
#include "propgen/components/table_tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace plate {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using Values = std::vector<double>;

TEST(TableSort, MovesEveryRowWithTheKey) {
  ThxRows curve;
  for (Int i = 1; i <= 3; ++i) curve.quality(i) = curve.temperature(i) = Real(i);
  curve.enthalpy(1) = curve.enthalpy(2) = 9.0;
  curve.enthalpy(3) = 4.0;
  const PointPositions positions = SortTableRowsByKey(curve, kThxRowOrder, 2, 3);
  // The positions tell where each old point went: the third, with the lowest enthalpy, is now
  // first. The two points that tie at 9 keep their order.
  EXPECT_EQ(positions(3), 1);
  EXPECT_THAT(Values(&curve.enthalpy(1), &curve.enthalpy(4)), ElementsAre(4, 9, 9));
  // Also reads the fourth entry, beyond the sorted three, which must stay not given.
  EXPECT_THAT(Values(&curve.quality(1), &curve.quality(5)), ElementsAre(3, 1, 2, kNotGiven));
}

TEST(MonotoneSlopes, ReproduceAParabolaBetweenGivenEnds) {
  // The first and last slopes are input for kGivenEnds. The curve is x^2, so the slopes found
  // between them should be 2x, even on uneven steps.
  Values slopes = {2, 0, 0, 0, 16};
  EXPECT_EQ(
      ComputeMonotoneSlopes({1, 5}, Values{1, 2, 4, 5, 8}, Values{1, 4, 16, 25, 64}, SlopeOption::kGivenEnds, slopes),
      SlopeStatus::kFormed);
  EXPECT_THAT(slopes, Pointwise(DoubleNear(0.01), Values{2, 4, 8, 10, 16}));
}

TEST(MonotoneSlopes, AreLimitedBesideAFlatInterval) {
  const Values x = {0, 1, 2};
  const Values y = {0, 0.1, 10};
  Values slopes(3);
  ComputeMonotoneSlopes({1, 3}, x, y, SlopeOption::kFreeEnds, slopes);
  EXPECT_NEAR(slopes[1], 5.0, 0.01);
  ComputeMonotoneSlopes({1, 3}, x, y, SlopeOption::kFreeEndsLimited, slopes);
  // The secants are 0.1 and 9.9. The limit holds the slope just below three times the smaller one,
  // where the free slope is about 5.
  EXPECT_DOUBLE_EQ(slopes[1], 0.299);
}

TEST(MonotoneSlopes, ReportUnusableAbscissae) {
  const Values y = {1, 3, 4};
  Values slopes(3);
  const auto status = [&](IndexRange points, const Values& x) {
    return ComputeMonotoneSlopes(points, x, y, SlopeOption::kFreeEnds, slopes);
  };
  EXPECT_EQ(status({1, 3}, {1, 3, 2}), SlopeStatus::kNotMonotone);
  EXPECT_EQ(status({1, 3}, {1, 1, 2}), SlopeStatus::kRepeatedAbscissa);
  EXPECT_EQ(status({1, 3}, {std::nan(""), 2, 3}), SlopeStatus::kNotMonotone);  // No span to tell a direction by.
  EXPECT_EQ(status({1, 0}, {1, 2, 3}), SlopeStatus::kNoPoints);
  EXPECT_EQ(status({1, 2}, {1, 2, 3}), SlopeStatus::kFormed);
  // Two points give their secant to both ends. The third entry lies outside the range and keeps
  // its 0.
  EXPECT_THAT(slopes, ElementsAre(2, 2, 0));
}

// A sweep settles when no slope moves by more than the tolerance; a slope that is not a number does not move by more.
TEST(MonotoneSlopes, ASlopeThatIsNotANumberDoesNotKeepTheSweepsGoing) {
  Values slopes(4);
  EXPECT_EQ(
      ComputeMonotoneSlopes({1, 4}, Values{1, 2, 3, 4}, Values{0, std::nan(""), 2, 3}, SlopeOption::kFreeEnds, slopes),
      SlopeStatus::kFormed);
}

TEST(Resampling, StepsEvenlyAlongALineAndCloserWhereACurveBends) {
  Values x_out(5);
  Values y_out(5);
  EXPECT_EQ(ResampleCurveEqualSteps({1, 3}, Values{0, 1, 8}, Values{0, 2, 16}, 1e-9, x_out, y_out).status,
            ResampleStatus::kDone);
  // The points given are uneven, but on the line y = 2x the five results are equally spaced.
  EXPECT_THAT(y_out, Pointwise(DoubleNear(1e-12), Values{0, 4, 8, 12, 16}));

  Values x;
  Values y;
  for (int i = 0; i <= 30; ++i) {
    x.push_back(0.1 * i);
    y.push_back(std::exp(x.back()));
  }
  const Resampling result = ResampleCurveEqualSteps({1, 31}, x, y, 1e-9, x_out, y_out);
  EXPECT_EQ(result.status, ResampleStatus::kDone);
  for (std::size_t j = 1; j < 5; ++j) {
    // The gap between chord and curve at the middle of each step. All steps must come within about
    // 10 percent of the largest gap, which means shorter steps where the exponential bends more.
    const double deviation = (y_out[j - 1] + y_out[j]) / 2 - std::exp((x_out[j - 1] + x_out[j]) / 2);
    EXPECT_NEAR(deviation / result.largest_deviation, 0.95, 0.051);
  }
}

}  // namespace
}  // namespace plate
