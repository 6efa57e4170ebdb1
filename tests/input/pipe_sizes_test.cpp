/*
 * Checks the pipe size tables: nozzle wall by diameter, the ANSI and DIN size queries, and the
 * choice of a schedule wall. The lookups are plain calls without shared state, and what cannot be
 * found comes back as zero instead of an error.
 */
#include "input/pipe_sizes.h"

#include <gtest/gtest.h>

namespace plate {
namespace {

using enum PipeQuery;
using enum PipeUnits;

TEST(PipeSizes, NozzleWallFollowsTheLastStepPassed) {
  // The lookup works in metres on both sides, so inches are converted on the way in and back on
  // the way out.
  const auto wall = [](DiameterKind kind, double inches) {
    return LookUpNozzleWallThickness(kind, inches * 0.0254) / 0.0254;
  };
  EXPECT_DOUBLE_EQ(wall(DiameterKind::kOutside, 1.0), 0.109);
  EXPECT_DOUBLE_EQ(wall(DiameterKind::kOutside, 1.9), 0.281);
  EXPECT_DOUBLE_EQ(wall(DiameterKind::kOutside, 3.5), 0.438);
  EXPECT_DOUBLE_EQ(wall(DiameterKind::kInside, 3.4), 0.318);
}

// For kOutsideOfRow the value is a row number and not a length: row 8 gives 0.04826 m, which is
// 1.9 inches. Row 32 and the unit code 5 both give length 0. The ANSI search for the next size
// accepts 4.501 as 4.5, while the DIN search moves on from 114.301 to 139.7.
TEST(PipeSizes, QueriesAnswerInTheCallersUnit) {
  const struct {
    decltype(&LookUpAnsiPipeSize) look_up;
    PipeQuery query;
    PipeUnits units;
    double value, length;
    Int row;
  } cases[] = {{LookUpAnsiPipeSize, kNominalOfOutside, kMillimetres, 60.3, 50.8, 9},
               {LookUpAnsiPipeSize, kOutsideOfNominal, kInches, 6, 6.625, 15},
               {LookUpAnsiPipeSize, kNextOutside, kInches, 4.501, 4.5, 13},
               {LookUpAnsiPipeSize, kOutsideOfInside, kInches, 4.026, 4.5, 0},
               {LookUpAnsiPipeSize, kOutsideOfRow, kMetres, 8, 0.04826, 0},
               {LookUpAnsiPipeSize, kOutsideOfRow, kMetres, 32, 0, 0},
               {LookUpAnsiPipeSize, kNextOutside, static_cast<PipeUnits>(5), 1, 0, 0},
               {LookUpDinPipeSize, kOutsideOfNominal, kMetres, 0.1, 0.1143, 9},
               {LookUpDinPipeSize, kNextOutside, kMillimetres, 114.301, 139.7, 10},
               {LookUpDinPipeSize, kOutsideOfInside, kMillimetres, 107.1, 114.3, 0},
               {LookUpDinPipeSize, kOutsideOfRow, kMetres, 5, 0.0483, 0}};
  for (const auto& expected : cases) {
    const PipeSize found = expected.look_up(expected.query, expected.units, expected.value);
    EXPECT_NEAR(found.length, expected.length, 1e-9) << expected.value;
    EXPECT_EQ(found.row, expected.row) << expected.value;
  }
}

// One request is changed step by step, so each expectation rests on the settings before it. A wall
// of 0.154 meets the required 0.15 as a nominal thickness, but not once the tolerance counts, when
// 0.218 is the next choice.
TEST(PipeSizes, TheThinnestSufficientWallIsChosen) {
  WallRequest request{.choice = WallChoice::kWithTolerance, .units = kInches, .row = 9, .required_wall = 0.15};
  EXPECT_EQ(LookUpPipeScheduleWall(request), 0.218);
  request.choice = WallChoice::kNominal;
  EXPECT_EQ(LookUpPipeScheduleWall(request), 0.154);
  request.required_wall = 0.01;
  EXPECT_EQ(LookUpPipeScheduleWall(request), 0.109);
  // Widening the set brings in a thinner wall, 0.065 in place of 0.109, for the same small
  // requirement.
  request.set = ScheduleSet::kAll;
  EXPECT_EQ(LookUpPipeScheduleWall(request), 0.065);
  // No wall in the row reaches 1.0, and the answer is then 0 and not the thickest one.
  request.required_wall = 1.0;
  EXPECT_EQ(LookUpPipeScheduleWall(request), 0.0);

  EXPECT_EQ(LookUpPipeScheduleWallMetric({.units = kMillimetres, .row = 20, .schedule = 1}), 4.0);
  EXPECT_EQ(LookUpPipeScheduleWallMetric({.units = kMillimetres, .row = 1, .schedule = 13}), 0.0);
}

}  // namespace
}  // namespace plate
