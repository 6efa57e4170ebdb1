// Aligning a property table with the columns of its set's T-h-x curve by a shift.
#include "proppkg/points/table_alignment.h"

#include <gtest/gtest.h>

#include "data/input/property_lines.h"

namespace plate {
namespace {

using namespace property_line;

class ShiftedTable : public ::testing::Test {
 protected:
  // A curve of six points 10 K apart, and a vapour table of three points given from column 1.
  ShiftedTable() {
    for (Int column = 1; column <= 6; ++column) input_.PointRow(kTemperature)(column) = 290.0 + 10.0 * Real(column);
    for (Int column = 1; column <= 3; ++column) {
      input_.PointRow(kVapourTemperature)(column) = 320.0 + 10.0 * Real(column - 1);
      input_.PointRow(kVapourDensity)(column) = Real(column);
      input_.PointRow(kCompressibility)(column) = 0.9;
    }
  }

  StreamDataSetInput input_;
};

TEST_F(ShiftedTable, MovesEveryRowOfTheTableToTheColumnsOfItsTemperatures) {
  CompareItemTemperatureListsAlt(input_, PhaseGroup::kVapour, 3, 6);
  for (Int column = 1; column <= 3; ++column) {
    SCOPED_TRACE(column);
    EXPECT_EQ(input_.PointRow(kVapourTemperature)(column + 2), input_.PointRow(kTemperature)(column + 2));
    EXPECT_EQ(input_.PointRow(kVapourDensity)(column + 2), Real(column));
    EXPECT_EQ(input_.PointRow(kCompressibility)(column + 2), 0.9);
  }
  for (const Int column : {1, 2}) {
    EXPECT_FALSE(IsValueGiven(input_.PointRow(kVapourDensity)(column)));
    EXPECT_FALSE(IsValueGiven(input_.PointRow(kVapourTemperature)(column)));
  }
  EXPECT_FALSE(IsValueGiven(input_.PointRow(kLiquidDensity)(3)));  // The other phase's table stays as it was.
}

TEST_F(ShiftedTable, LeavesATableAloneThatFitsAsItIsOrNowhere) {
  const StreamDataSetInput before = input_;
  CompareItemTemperatureListsAlt(input_, PhaseGroup::kVapour, 3, 4);  // The fitting shift would need column 5.
  EXPECT_EQ(input_.PointRows, before.PointRows);

  input_.PointRow(kVapourTemperature)(2) = 335.0;  // No shift fits every point.
  const StreamDataSetInput misfit = input_;
  CompareItemTemperatureListsAlt(input_, PhaseGroup::kVapour, 3, 6);
  EXPECT_EQ(input_.PointRows, misfit.PointRows);

  for (Int column = 1; column <= 3; ++column)
    input_.PointRow(kVapourTemperature)(column) = 300.005 + 10.0 * Real(column - 1);
  const StreamDataSetInput aligned = input_;
  CompareItemTemperatureListsAlt(input_, PhaseGroup::kVapour, 3, 6);
  EXPECT_EQ(input_.PointRows, aligned.PointRows);
}

}  // namespace
}  // namespace plate
