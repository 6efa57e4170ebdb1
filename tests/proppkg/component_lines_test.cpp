#include "proppkg/checks/component_lines.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/engine.h"
#include "run/contexts/package.h"

namespace plate {
namespace {

class ComponentLines : public testing::Test {
 protected:
  ComponentLines() { engine.package.message_style = MessageStyle::kRecorded; }

  /// A stream of two sets that its header alone gives by components.
  void AddStreamByHeader(PhaseState declared) {
    DataSetStore& store = engine.data_sets;
    store.StreamCount = 1;
    StoredStream& stream = store.stream(1);
    stream = {.StreamFirstSet = 1, .StreamLastSet = 2};
    stream.StreamSourceClass = DataSource::kComponents;
    stream.StreamComponentCount = 3;
    for (Int set = 1; set <= 2; ++set) {
      store.set(set).SetSlot = set;
      store.set(set).SetPhaseIndicator = declared;
      store.set(set).SetPointCount = 4;  // Points of its own, which showed two phases.
      store.set(set).SetPhaseState = PhaseState::kTwoPhase;
      engine.property_input.stream_sets(set).PointRow(302)(5) = 7.0;
    }
  }

  void Check() { CheckComponentDataLines(MakePackageContext(engine, counts), {}, {300.0, 400.0}); }

  std::unique_ptr<Engine> storage = std::make_unique<Engine>();
  Engine& engine = *storage;
  ErrorWarningCounts counts;
};

// Every set of a stream given by components takes the phase that its components give, whatever its own points showed.
TEST_F(ComponentLines, AStreamOfOneEntryTakesItsDeclaredPhase) {
  AddStreamByHeader(PhaseState::kVapour);
  Check();
  const DataSetStore& store = engine.data_sets;
  EXPECT_EQ(store.set(1).SetPhaseState, PhaseState::kVapour);
  EXPECT_EQ(store.set(2).SetPhaseState, PhaseState::kVapour);
  EXPECT_EQ(store.set(2).SetPhaseIndicator, PhaseState::kVapour);
  const StoredStream& stream = store.stream(1);
  EXPECT_EQ(stream.StreamComponentRange.first, 1);
  EXPECT_EQ(stream.StreamComponentRange.last, 1);
  EXPECT_EQ(stream.StreamComponentCount, 1);
  EXPECT_EQ(store.component_line(1).ComponentLineNumber, 1);
  EXPECT_EQ(store.component_line(1).ComponentLinePhase, PhaseState::kVapour);
  EXPECT_EQ(store.component_line(1).ComponentLineBankCode, 7);
}

TEST_F(ComponentLines, ComponentLinesRaiseThePhaseOfTheFirstSetAndTheOthersFollow) {
  AddStreamByHeader(PhaseState::kLiquid);
  engine.data_sets.stream(1).StreamComponentCount = 2;
  engine.data_sets.set(1).SetPhaseState = PhaseState::kLiquid;
  PropertyInputStore& input = engine.property_input;
  input.component_sets(1).ComponentRows(1) = {1, 1, 0, 3, kNotGiven, kNotGiven};
  input.component_sets(2).ComponentRows(1) = {1, 2, 1, 3, kNotGiven, kNotGiven};
  Check();
  const DataSetStore& store = engine.data_sets;
  EXPECT_EQ(store.set(1).SetPhaseState, PhaseState::kVapour);
  EXPECT_EQ(store.set(2).SetPhaseState, PhaseState::kVapour);  // Its own points showed two phases.
  EXPECT_EQ(store.set(2).SetPhaseIndicator, PhaseState::kLiquid);
  EXPECT_EQ(counts.warnings, 1);  // The phase differs from the declared one.
}

}  // namespace
}  // namespace plate
