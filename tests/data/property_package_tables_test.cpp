/*
 * Fills the property tables with data for one case, clears them, and checks that sizes, codes and
 * values are all back at their defaults.
 */
#include "data/properties/property_package_tables.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/stream_tables.h"

namespace plate {
namespace {

TEST(ClearPropertyTables, LeavesNothingOfTheLastCase) {
  const auto tables = std::make_unique<PropertyPackageTables>();
  // The reference points into the tables and is read again after the clear, so the data set has to
  // be reset in place.
  DataSetTables& set = testing_support::AddWaterAndSteam(*tables, 2);
  set.MixingRuleCode = MixingRule::kResetToOldZolt;
  set.SecondLiquidBoundary.BoundaryPointIndex = 3;
  set.EffectiveLiquidThx.SecondLiquidFraction(1) = 0.4;
  tables->component(20).ComponentConstants.critical_pressure = 4e6;
  tables->InteractionMatrix(1, 20) = 0.1;
  tables->grid.GridPointCount = 12;

  ClearPropertyTables(*tables);

  EXPECT_EQ(tables->stream(2).StreamDataSetRange.first, 0);
  EXPECT_FALSE(set.has_curve());
  // Physical data return to kNotGiven, whereas counts, indices and the second liquid fraction
  // return to 0.
  EXPECT_EQ(set.ThxTable.enthalpy(2), kNotGiven);
  EXPECT_EQ(set.MixingRuleCode, MixingRule::kDefault);
  EXPECT_EQ(set.SecondLiquidBoundary.BoundaryPointIndex, 0);
  EXPECT_EQ(set.EffectiveLiquidThx.SecondLiquidFraction(1), 0.0);
  EXPECT_EQ(tables->component(20).ComponentConstants.critical_pressure, kNotGiven);
  EXPECT_EQ(tables->InteractionMatrix(1, 20), kNotGiven);
  EXPECT_EQ(tables->grid.GridPointCount, 0);
}

}  // namespace
}  // namespace plate
