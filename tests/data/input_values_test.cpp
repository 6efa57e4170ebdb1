/*
 * Checks how a line, item and stream lead to a stored value, how line numbers and list slots
 * convert into each other, and how status tags and labels are made. Labels take two steps: the
 * filled slot table gives a line's starting slot, and an offset added to it selects the text.
 */
#include "data/input/input_values.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/input/item_labels.h"

namespace plate {
namespace {

TEST(InputValues, PlacesFindTheirRows) {
  InputValues input;
  // Addresses are compared, so both routes must reach the same element; equal contents would not
  // be enough.
  EXPECT_EQ(&input.At({.line = 21, .item = 1}), &input.opts(4)(1));
  EXPECT_EQ(&input.At({.line = 112, .item = 3, .stream = 2}), &input.geom(8)(3));
  EXPECT_EQ(&input.At({.line = 131, .item = 1, .stream = 2}), &input.At({.line = 132, .item = 1}));
  EXPECT_EQ(&input.At({.line = 203, .item = 17, .stream = 2}), &input.proc(2, 4)(5));
  EXPECT_EQ(&input.At({.line = 218, .item = 2, .stream = 1}), &input.application(1, 6)(2));
  EXPECT_EQ(&input.At({.line = 710, .item = PerformancePointItem(16, 3), .stream = 2}), &input.perf(2, 18)(3));
  EXPECT_EQ(InputLineAtSlot(InputBlockKind::kProc, 6), 204);
  EXPECT_THROW(input.At({.line = 209, .stream = 1}), std::out_of_range);
  EXPECT_THROW(input.At({.line = 133}), std::out_of_range);
}

TEST(InputValues, LineListsRunPastTheRowsOfValues) {
  const struct {
    InputBlockKind kind;
    Int line, slot;
  } cases[] = {
      {InputBlockKind::kNozzle, 133, 5},          {InputBlockKind::kProc, 209, 11},
      {InputBlockKind::kProc, 212, 14},           {InputBlockKind::kLine147, 147, 1},
      {InputBlockKind::kLines150To151, 151, 2},   {InputBlockKind::kLines502To504, 504, 3},
      {InputBlockKind::kProcApplication, 220, 8}, {InputBlockKind::kPerf, 710, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindInputLineSlot(c.kind, c.line), c.slot) << c.line;
    EXPECT_EQ(InputLineAtSlot(c.kind, c.slot), c.line) << c.line;
  }
  const auto unknown = static_cast<InputBlockKind>(9);
  EXPECT_EQ(FindInputLineSlot(unknown, 202), 1);
  EXPECT_EQ(InputLineAtSlot(unknown, 3), 1);
  EXPECT_EQ(FindInputLineSlot(InputBlockKind::kProc, 213), 1);
}

TEST(InputValues, MissingValuesAreTaggedWithTheirDefault) {
  InputRow row;
  row(1).value = 0.0;
  row(4).value = 2e15;
  // The 2e15 in item 4 counts as missing, like the untouched items. A given 0.0 stays blank; a
  // missing item shows U for default 0, its digit for 3, and an asterisk for 12 and -1.
  const auto tags = BuildValueStatusTags(row, {1, 0, 3, 12, -1, 0});
  EXPECT_EQ(tags, (Array<FixedText<4>, 6>{"    ", "U   ", "D=3 ", "D=* ", "D=* ", "U   "}));
}

TEST(ItemLabels, EachLineOwnsTenSlots) {
  ItemLabelSlots slots;
  FillInputValueLabels(slots);
  EXPECT_EQ(slots(104), 61);
  EXPECT_EQ(slots(131), 231);
  EXPECT_EQ(slots(21), 0);
  EXPECT_EQ(ItemLabel(65), "Hydraulic Diameter for Si");
  EXPECT_EQ(ItemLabel(slots(204) + 2), "Inlet Pressure");
  for (const Int slot : {0, 24, 241, 801}) EXPECT_TRUE(ItemLabel(slot).blank());
}

}  // namespace
}  // namespace plate
