#include "proppkg/store/property_quantity_codes.h"

#include <gtest/gtest.h>

namespace plate {
namespace {

using Kind = PropertyTableKind;

struct Entry {
  Kind kind;
  Int index;
  Int code;
};

TEST(PropertyQuantityCodeTest, AnswersFromItsOwnTables) {
  constexpr Entry kEntries[] = {
      // Columns as the conversion has them.
      {Kind::kColumn, 1, 1},
      {Kind::kColumn, 4, 3},
      {Kind::kColumn, 8, 7},
      {Kind::kColumn, 14, 3},
      {Kind::kColumn, 17, 6},
      {Kind::kColumn, 20, 24},
      {Kind::kColumn, 23, 10},
      {Kind::kColumn, 24, 8},
      {Kind::kColumn, 31, 1},
      {Kind::kColumn, 38, 7},
      // Columns without a unit, filled or not.
      {Kind::kColumn, 3, 0},
      {Kind::kColumn, 13, 0},
      {Kind::kColumn, 18, 0},
      {Kind::kColumn, 26, 0},
      {Kind::kColumn, 30, 0},
      {Kind::kColumn, 39, 0},
      // Where these tables part from the conversion: enthalpies as pressures, the consistency without a unit.
      {Kind::kColumn, 2, 8},
      {Kind::kColumn, 10, 8},
      {Kind::kColumn, 12, 8},
      {Kind::kColumn, 22, 8},
      {Kind::kColumn, 32, 8},
      {Kind::kColumn, 40, 8},
      {Kind::kColumn, 25, 0},
      // Header values; the flow for the heat load as a specific enthalpy.
      {Kind::kHeader, 1, 0},
      {Kind::kHeader, 7, 8},
      {Kind::kHeader, 8, 9},
      {Kind::kHeader, 9, 0},
      {Kind::kHeader, 10, 1},
      {Kind::kHeader, 11, 1},
      {Kind::kHeader, 19, 0},
      {Kind::kHeader, 25, 24},
      {Kind::kHeader, 26, 1},
      // A component's critical temperature and pressure.
      {Kind::kComponentItem, 2, 0},
      {Kind::kComponentItem, 3, 1},
      {Kind::kComponentItem, 4, 8},
      {Kind::kComponentItem, 6, 0},
      // Entries that do not exist.
      {Kind::kColumn, 0, -9},
      {Kind::kColumn, 41, -9},
      {Kind::kHeader, 0, -9},
      {Kind::kHeader, 27, -9},
      {Kind::kComponentItem, 7, -9},
      {Kind::kComponentItem, -1, -9},
      {static_cast<Kind>(4), 1, -9},
      {static_cast<Kind>(0), 1, -9},
  };
  for (const Entry& entry : kEntries) {
    SCOPED_TRACE(testing::Message() << "kind " << Code(entry.kind) << ", index " << entry.index);
    EXPECT_EQ(GetPropertyQuantityCode(entry.kind, entry.index), entry.code);
  }
}

}  // namespace
}  // namespace plate
