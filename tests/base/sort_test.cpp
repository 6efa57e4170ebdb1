/*
 * Compares the sort with the standard library's stable one on short random lists, then checks a
 * partial range by hand, including the reported positions and whether anything was out of order.
 */
#include "base/sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace plate {
namespace {

TEST(SortWithPositions, AgreesWithAStableSort) {
  std::mt19937 random(1);
  for (int trial = 0; trial < 200; ++trial) {
    std::vector<double> values(random() % 12);
    // Only five distinct values, so ties are frequent and their order is tested.
    for (double& value : values) value = static_cast<double>(random() % 5);
    const std::vector<double> before = values;
    std::vector<Int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](Int i) { return before[i]; });

    std::vector<Int> positions(values.size());
    EXPECT_EQ(SortWithPositions(values, std::ssize(values), positions), !std::ranges::is_sorted(before));
    for (Int place = 0; place < std::ssize(values); ++place) {
      EXPECT_EQ(values[place], before[order[place]]);
      // Positions are indexed by the old place and hold the new one, counted from 1.
      EXPECT_EQ(positions[order[place]], place + 1);
    }
  }
}

TEST(SortWithPositions, MergesIntoASortedStartWithinItsBounds) {
  std::vector<double> values = {9, 1, 3, 5, 2, 5, 0, -9};
  std::vector<Int> positions(8);
  // Places 2 to 7 are sorted, of which 2 to 4 (1, 3, 5) are in order already; the outer 9 and -9
  // stay, with positions left at 0.
  EXPECT_TRUE(SortWithPositions(values, 2, 5, 7, positions));
  EXPECT_EQ(values, (std::vector<double>{9, 0, 1, 2, 3, 5, 5, -9}));
  EXPECT_EQ(positions, (std::vector<Int>{0, 3, 5, 6, 4, 7, 2, 0}));
}

}  // namespace
}  // namespace plate
