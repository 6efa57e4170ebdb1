/*
 * Checks the tables that tie the host's named keys to places in the engine, for inputs, results
 * and property curves. Values go from a HostValues map into the engine and, in the round trips,
 * back into a fresh map whose text must equal the first. Since a round trip can't notice a place
 * that is wrong in both directions, selected places are also read directly. The curve tests vary
 * the array layout as well, because the position of an element depends on the declared numbers of
 * points and slots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "facade/block_registry.h"
#include "facade/curve_transfer.h"
#include "facade/input_transfer.h"
#include "facade/result_transfer.h"
#include "support/host_case.h"

namespace plate {
namespace {

using host::Form;
using host::HostValues;
using testing_support::InputsOf;
using testing_support::TextOf;

// Holds one engine per test on the heap and passes the right blocks of it to the transfer
// functions.
class KeyTablesTest : public testing::Test {
 protected:
  void TransferInputs(HostValues& values, Transfer transfer) {
    TransferInputScalars(*values.scalars(), engine->input, engine->texts, transfer);
    TransferInputArrays(*values.arrays(), engine->input, transfer);
  }

  bool TransferCurves(HostValues& values, Transfer transfer) {
    return TransferPropertyCurves(*values.arrays(), engine->input, engine->property_input, transfer);
  }

  /// Input maps with a layout of the curves other than the example host's.
  static void Reshape(HostValues& values, short points, short slots, short streams = 2) {
    for (const host::Key& key : values.keys()) {
      if (key.form == Form::kCurves) values.arrays()->Declare(key.name.c_str(), {points, streams, slots});
    }
    // Sized along with the curves, since each curve slot has its own reference pressure.
    values.arrays()->Declare("PressureReference", {slots, streams});
  }

  const std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

// Gives each number a value of its own, counting up from 101, and each text its own name. If two
// keys shared a place, the later would overwrite the earlier and the returned text would differ.
TEST_F(KeyTablesTest, EveryInputHasAPlaceOfItsOwn) {
  HostValues sent(host::InputKeys());
  double next = 100.0;
  for (const host::Key& key : sent.keys()) {
    if (key.form == Form::kText) sent.SetText(key.name, key.name);
    if (key.form == Form::kNumber) sent.Set(key.name, 1, ++next);
    const int elements = key.form == Form::kPair ? 2 : key.form == Form::kPerformancePoints ? 16 : 0;
    for (int element = 1; element <= elements; ++element) sent.Set(key.name, element, ++next);
  }
  // Guards the key list itself: 30 single numbers, 48 pairs and 6 keys of 16 elements make 222
  // values.
  EXPECT_EQ(next - 100.0, 30 + 48 * 2 + 6 * 16);
  TransferInputs(sent, Transfer::kToEngine);
  HostValues back(host::InputKeys());
  TransferInputs(back, Transfer::kToHostForced);
  EXPECT_EQ(TextOf(back), TextOf(sent));

  const auto at = [&](const InputPlace& place) { return engine->input.At(place).value; };
  EXPECT_EQ(at({.line = 207, .item = 3, .stream = 2}), sent.Number("MaximumVelocity", 2));
  EXPECT_EQ(at({.line = 710, .item = 14, .stream = 2}), sent.Number("EnhancementFrictionFactor2", 3));
  EXPECT_EQ(at({.line = 132, .item = 1}), sent.Number("NozNomSizeCS", 2));
  EXPECT_EQ(at({.line = 112, .item = 6, .stream = 2}), sent.Number("NumberOfChannelsInPass5", 2));
}

// Fills the result blocks with non-zero bytes, so that fields don't look empty, and then expects
// something under each result key. The two recognisable values have to be set after the fill,
// which would otherwise wipe them out.
TEST_F(KeyTablesTest, EveryResultKeyOfTheHostIsWritten) {
  const auto fill = [](auto& block) { std::memset(static_cast<void*>(&block), 1, sizeof block); };
  [&](auto&... blocks) {
    (fill(blocks), ...);
  }(engine->host_status, engine->geometry, engine->control, engine->overall, engine->streams, engine->selection,
    engine->walls, engine->profiles, engine->passes, engine->designs, engine->supplementary, engine->side_multipliers);
  engine->profiles.arDist(1, 2) = 0.25;
  engine->control.ChannelsPerPass(2, 1) = 9;

  HostValues results(host::ResultKeys());
  TransferResultScalars(*results.scalars(), RegisterBlocks(*engine));
  TransferResultArrays(*results.arrays(), RegisterBlocks(*engine));
  EXPECT_EQ(std::ranges::count(results.keys(), Form::kNumber, &host::Key::form), 102);
  EXPECT_EQ(std::ranges::count(results.keys(), Form::kList, &host::Key::form), 111);
  for (const host::Key& key : results.keys()) EXPECT_GT(results.Size(key.name), 0) << key.name;
  // 130 elements are 26 points for each of 5 sections, so the first point of section 2 is element
  // 27.
  EXPECT_EQ(results.Size("arDist"), 130);
  EXPECT_EQ(results.Number("arDist", 27), 0.25);
  EXPECT_EQ(results.Number("NumberofChannelsInPass2", 1), 9.0);
}

// Stream 1 has two curves and stream 2 has one, with room for three slots per stream. Slots are
// counted through stream 1 first, so the curve of stream 2 sits in slot 4, while the engine packs
// the curves without gaps and holds it as set 3.
TEST_F(KeyTablesTest, CurvesComeBackAsTheyWereSent) {
  HostValues sent = InputsOf("NumberOfCurves = 2 1");
  Reshape(sent, 7, 3);
  double next = 0.0;
  for (const int slot : {1, 2, 4}) {
    sent.Set("PressureReference", slot, 1e5 * slot);
    for (const host::Key& key : sent.keys()) {
      // Heat loads are left out because they can also be numbered in a second way, which has a
      // test of its own.
      if (key.form != Form::kCurves || key.name == "HtLdCumul") continue;
      for (int point = 1; point <= 7; ++point) sent.Set(key.name, (slot - 1) * 7 + point, ++next);
    }
  }
  ASSERT_TRUE(TransferCurves(sent, Transfer::kToEngine));
  EXPECT_EQ(engine->property_input.counters.StreamSetCount, 3);
  const StreamDataSetInput& third = engine->property_input.stream_sets(3);
  EXPECT_EQ(third.HeaderRow(302), (Array<double, 6>{2.0, 0.0, 2.0, 1.0, kNotGiven, kNotGiven}));
  EXPECT_EQ(third.HeaderRow(303)(1), 4e5);
  // Element 28 is the seventh point of slot 4: (4 - 1) * 7 + 7.
  EXPECT_EQ(third.TableValue(333, 7), sent.Number("VaporSpecificHeat", 28));

  HostValues back(host::InputKeys());
  Reshape(back, 7, 3);
  TransferCurves(back, Transfer::kToHostForced);
  EXPECT_EQ(TextOf(back), TextOf(sent));
}

// Each stream has 15 sets, more than go back in the host's usual layout. The host is told 10, the
// number it receives, and the engine's own store must keep all 30.
TEST_F(KeyTablesTest, SetsThatDoNotGoBackToTheHostStayInTheCase) {
  PropertyInputStore& store = engine->property_input;
  store.counters.StreamSetCount = 30;
  for (Int set = 1; set <= 30; ++set) store.stream_sets(set).HeaderRow(302)(1) = set <= 15 ? 1.0 : 2.0;
  HostValues back(host::InputKeys());
  TransferCurves(back, Transfer::kToHostForced);
  EXPECT_EQ(back.Number("NumberOfCurves", 2), 10.0);
  EXPECT_EQ(store.counters.StreamSetCount, 30);
}

// Point 10 of set 2 follows the declared layout of 10 points per curve: 10 + 10 = 20. Point 11
// lies beyond that layout and is found by set number in steps of 24: 24 + 11 = 35.
TEST_F(KeyTablesTest, HeatLoadsAreAlsoTakenBySetNumber) {
  HostValues sent = InputsOf("NumberOfCurves = 1 1");
  Reshape(sent, 10, 1);
  for (int element = 1; element <= 48; ++element) sent.Set("HtLdCumul", element, element);
  TransferCurves(sent, Transfer::kToEngine);
  EXPECT_EQ(engine->property_input.stream_sets(2).PointRow(310)(10), 20.0);
  EXPECT_EQ(engine->property_input.stream_sets(2).PointRow(310)(11), 35.0);
}

// A curve takes 24 points and the store 40 sets. What doesn't fit makes the transfer return false,
// while the sets that do fit are kept: three curves asked for in two slots, plus one of the other
// stream, give 3 sets. A third stream or a surplus point matters only if it is in use. The last
// row uses the largest short dimensions with a huge and a NaN count, which must still end at 40
// sets.
TEST_F(KeyTablesTest, TheHostLearnsWhenCurvesOrPointsFindNoRoom) {
  struct Case {
    short points, slots, streams;
    std::vector<double> counts;
    int given_element;
    bool complete;
    Int sets;
  };
  for (const Case& test : std::vector<Case>{
           {30, 8, 2, {1, 1}, 24, true, 2},
           {30, 8, 2, {1, 1}, 25, false, 2},
           {30, 8, 2, {1, 1}, 55, true, 2},  // In a slot that is not in use.
           {24, 2, 2, {3, 1}, 1, false, 3},
           {24, 30, 2, {30, 30}, 1, false, 40},
           {24, 2, 3, {1, 1, 0}, 1, true, 2},
           {24, 2, 3, {1, 1, 1}, 1, false, 2},
           {0, 2, 2, {1, 1}, 1, false, 0},
           {24, -1, 2, {0, 0}, 1, true, 0},
           {32767, 32767, 2, {1e300, NAN}, 1, false, 40},
       }) {
    // The rows share the fixture's engine, so sets from the row before have to be cleared first.
    ResetInPlace(engine->property_input);
    HostValues sent(host::InputKeys());
    Reshape(sent, test.points, test.slots, test.streams);
    for (int stream = 1; stream <= test.streams; ++stream) sent.Set("NumberOfCurves", stream, test.counts[stream - 1]);
    sent.Set("LiquidViscosity", test.given_element, 1e-3);
    EXPECT_EQ(TransferCurves(sent, Transfer::kToEngine), test.complete) << test.points << ' ' << test.slots;
    EXPECT_EQ(engine->property_input.counters.StreamSetCount, test.sets);
  }
}

}  // namespace
}  // namespace plate
