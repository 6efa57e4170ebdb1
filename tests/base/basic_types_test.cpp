/*
 * Pins down the conversions to integers, the marker for values not given, the one-based bounds
 * checks of arrays and rows, and the padding of fixed-width text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "base/array.h"
#include "base/fixed_text.h"
#include "base/numeric.h"

namespace plate {
namespace {

TEST(Numeric, ConversionsRoundAwayFromZeroAndSaturate) {
  EXPECT_EQ(RoundToInt(2.5), 3);
  EXPECT_EQ(RoundToInt(-2.5), -3);
  EXPECT_EQ(TruncateToInt(-2.9), -2);
  EXPECT_EQ(RoundToInt(1e300), kIntSaturation);
  EXPECT_EQ(TruncateToInt(-std::numeric_limits<double>::infinity()), -kIntSaturation);
  EXPECT_EQ(RoundToInt(std::nan("")), 0);
  EXPECT_EQ(IntPow(2.0, -3), 0.125);
}

TEST(Numeric, TheMarkerItsNeighboursAndHugeValuesAreNotGiven) {
  // The marker is recognised by a band around it, not by equality, and large positive values count
  // as not given too; large negative ones do not.
  for (const double value : {kNotGiven, 2e-21, 9e-20, 2e15}) EXPECT_FALSE(IsValueGiven(value)) << value;
  for (const double value : {0.0, -kNotGiven, 1e-22, 1e-18, 1e15, -1e30}) EXPECT_TRUE(IsValueGiven(value)) << value;
}

TEST(Array, EveryIndexIsChecked) {
  Array<double, 2, 3> table = Filled(kNotGiven);
  table(2) = {1.0, 2.0, 3.0};
  EXPECT_EQ(table(1, 3), kNotGiven);
  EXPECT_THROW(table(0, 1), std::out_of_range);
  EXPECT_THROW(table(1, 4), std::out_of_range);

  // A slice is numbered from 1 again and holds {2.0, 3.0} here, so index 3 throws although the row
  // below it has a third value.
  const Row<const double> tail = Row(table(2)).Slice(2, 3);
  EXPECT_EQ(tail(1), 2.0);
  EXPECT_THROW(tail(3), std::out_of_range);
  EXPECT_THROW(tail.First(3), std::out_of_range);
  EXPECT_TRUE(tail.First(0).empty());
}

TEST(FixedText, IsPaddedAndCutToItsWidth) {
  FixedText<6> text = "AB";
  EXPECT_EQ(text.view(), "AB    ");
  EXPECT_TRUE(text == "AB");
  // Columns 5 and 6 take "WX"; the rest falls beyond the width and is dropped.
  text.Put(5, "WXYZ");
  EXPECT_EQ(text.view(), "AB  WX");
  EXPECT_EQ(Columns(text, 5, 80), "WX");
  EXPECT_EQ(UpToNul(FixedText<6>::NotGiven()), "");
}

}  // namespace
}  // namespace plate
