/*
 * Runs the whole property package on small cases held in memory and checks the printed text, the
 * recorded messages and the tables it leaves behind. A typical test sets the caller's streams and
 * controls, adds data sets, calls Run or RunOn and then reads the engine through the fixture's
 * helpers. Data sets added by hand stay in place from one Run to the next, so a test that wants a
 * fresh case has to clear the input first. Some tests bypass the run and call the write-back, the
 * column copy or the vector cache directly.
 */
#include <cmath>
#include <random>

#include "proppkg/store/work_tables.h"
#include "proppkg/write_back.h"
#include "streamprops/stream_state.h"
#include "support/package_case.h"

namespace plate::testing_support {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class PropertyPackage : public PackageCase {
 protected:
  void AddComponentLine(const Array<double, 6>& items) {
    PropertyInputStore& input = engine_->property_input;
    // The counter is raised before it is used, so the first call fills component set 1. A set
    // filled without this helper is not counted.
    input.component_sets(++input.counters.ComponentSetCount).ComponentRows(1) = items;
  }

  // Gives a header line and nothing else, so such a set brings no properties of its own and its
  // run is expected to fail.
  static InputLines OfComponents(double count, double phase) { return {{302, {kGap, count, phase, 3}}}; }
};

TEST_F(PropertyPackage, ACleanRunSaysSoOnTheListingAndThePad) {
  ASSERT_TRUE(RunOn(Liquid()));
  EXPECT_THAT(Printed(kListing), StartsWith("1 ZOLT Physical Property Package: MOD  7.00   15.04.08"));
  EXPECT_THAT(Printed(kListing), HasSubstr("ENTERED: - INTERFACE TO PLATE"));
  EXPECT_THAT(Printed(kListing), HasSubstr("SUCCESSFULLY TERMINATED"));
  EXPECT_EQ(Printed(kPad), " *** NO PROPERTIES PACKAGE ERRORS OR WARNINGS\n");
  EXPECT_EQ(control_.line_counter, 0);
}

TEST_F(PropertyPackage, PrintsWhereTheCallerAsks) {
  control_.destination = PropertyDestination::kNone;
  ASSERT_TRUE(RunOn(Liquid()));
  EXPECT_EQ(Printed(kListing) + Printed(kPad), "");

  control_.destination = PropertyDestination::kLinePrinter;
  control_.listing_unit = 6;
  // The counter is raised before the page heading is printed: 4 on entry gives page P05.
  control_.page_counter = 4;
  engine_->files.OpenInMemory(6);
  ASSERT_TRUE(RunOn(Liquid()));
  EXPECT_THAT(Printed(6), HasSubstr("PAGE  P05"));
  EXPECT_GT(control_.line_counter, 0);
}

TEST_F(PropertyPackage, AStreamWithoutPressureOrDataStopsTheLoading) {
  // A pressure of 0.05 is positive but still counts as zero.
  streams_ = {{0.05}};
  EXPECT_FALSE(RunOn(Liquid()));
  EXPECT_THAT(Printed(kPad), HasSubstr("ERROR P16 *** SYSTEM PRESSURE FOR STREAM 1 IS ZERO"));
  EXPECT_THAT(Printed(kListing), HasSubstr("TERMINATED BECAUSE OF FATAL ERRORS"));
  EXPECT_EQ(Loaded().DataSetStream, 0);

  // Both pressures are now good, but the liquid set belongs to stream 1, so the message names
  // stream 2 in its first integer.
  streams_ = {{1e5}, {1e5}};
  control_.stream_count = 2;
  EXPECT_FALSE(RunOn(Liquid()));
  EXPECT_THAT(Message(message::kNoPropertyData).integers, ElementsAre(2, 2, 0, 0));
}

// The set with the omitted pressure is accepted as long as its stream lies beyond the caller's
// count. Raising the count to 2 makes the very same input fail.
TEST_F(PropertyPackage, AStreamBeyondTheCallersHasNoPressure) {
  AddSet(1, 1e5, Liquid());
  AddSet(2, kGap, Liquid());
  AddSet(3, 5e6, Liquid());
  EXPECT_TRUE(Run());
  EXPECT_EQ(counts_.warnings, 0);

  control_.stream_count = 2;
  EXPECT_FALSE(Run());
  EXPECT_THAT(Printed(kPad), HasSubstr("SYSTEM PRESSURE FOR STREAM 2 IS ZERO"));
}

TEST_F(PropertyPackage, NothingOfACaseSurvivesIntoTheNext) {
  // The first case has to leave traces that the second would not overwrite by itself: a dew point
  // in set 1 and a whole second level. The liquid that follows has neither.
  AddSet(1, 1e5, Water());
  AddSet(1, 1e6, Water(453.03, 762.7e3, 2777.1e3, 5.145));
  ASSERT_TRUE(Run());
  ASSERT_TRUE(RunOn(Liquid()));
  EXPECT_EQ(Stored(1).SetDewPoint, 0);
  EXPECT_EQ(Stored(2).SetPointCount, 0);
  EXPECT_EQ(Loaded(2).TwoPhaseRange.count, 0);
}

TEST_F(PropertyPackage, StatesBetweenTwoLevelsClose) {
  AddSet(1, 1e5, Water(372.76, 417.4e3, 2674.9e3, 0.590));
  AddSet(1, 1e6, Water(453.03, 762.7e3, 2777.1e3, 5.145));
  ASSERT_TRUE(Run());
  const auto state = [&](FlashKind kind, double given) {
    return GetStreamState(engine_->properties, 1, InterpolationMode::kCubic, kind, 4e5, given);
  };
  // Interpolated in ln(p), boiling at 4e5 Pa falls at 372.76 + 80.27 x ln 4 / ln 10 = 421.1 K. So
  // 320 and 410 lie in the liquid and 430 and 490 in the vapour, and the way from temperature to
  // enthalpy and back is tried on both sides.
  for (const double temperature : {320.0, 410.0, 430.0, 490.0}) {
    EXPECT_NEAR(state(FlashKind::kEnthalpy, state(FlashKind::kTemperature, temperature).enthalpy).temperature,
                temperature, 0.01);
  }
  for (const Int set : {1, 2}) {
    ASSERT_EQ(Stored(set).LevelShapePointCount, 2);
    // Slopes are taken against ln(p). With two levels there is a single difference to use, so both
    // sets carry the same 80.27 / ln 10 = 34.86 K.
    EXPECT_NEAR(Stored(set).LevelShapeSlopes(1).temperature, (453.03 - 372.76) / std::log(10.0), 1e-9);
  }
}

TEST_F(PropertyPackage, DescribesEveryLevelOfAMixtureByTheSamePoints) {
  const auto add_level = [&](double pressure, double shift) {
    InputLines lines = Mixture();
    for (const Int line : {311, 321, 331}) {
      for (double& temperature : lines[line]) temperature += shift;
    }
    AddSet(1, pressure, lines);
  };
  // Pressures a factor e apart make ln(p) rise by 1 per level, so slopes can be read off the
  // shifts 0, 30 and 70. The first level gets 30 - 0 = 30 and the middle one (70 - 0) / 2 = 35.
  // The last is expected to repeat 35, not to take the 40 of its own interval.
  add_level(1e5, 0.0);
  add_level(1e5 * std::exp(1.0), 30.0);
  add_level(1e5 * std::exp(2.0), 70.0);
  ASSERT_TRUE(Run());
  ASSERT_EQ(Stored(2).LevelShapePointCount, 4);
  EXPECT_NEAR(Stored(2).LevelShapePoints(2).temperature, 380.0, 1e-6);
  EXPECT_EQ(Stored(2).LevelShapePoints(3).quality, 0.75);
  EXPECT_NEAR(Stored(1).LevelShapeSlopes(4).temperature, 30.0, 1e-6);
  EXPECT_NEAR(Stored(2).LevelShapeSlopes(4).temperature, 35.0, 1e-6);
  EXPECT_NEAR(Stored(3).LevelShapeSlopes(4).temperature, 35.0, 1e-6);
}

TEST_F(PropertyPackage, WritesTheEndsOfAPartialCurveBackIntoTheStore) {
  // The given qualities stop short of 0 and 1. The run adds both ends, so 5 points become 7, with
  // the bubble point at 1 and the dew point at 7.
  ASSERT_TRUE(RunOn(With(Mixture(), {{323, {0.1, 0.3, 0.5, 0.7, 0.9}}})));
  EXPECT_EQ(Stored().SetPointCount, 7);
  EXPECT_EQ(Stored().SetBubblePoint, 1);
  EXPECT_EQ(Stored().SetDewPoint, 7);
  EXPECT_THAT(Head(Stored().SetThxRows.quality, 7), AllNear({0, 0.1, 0.3, 0.5, 0.7, 0.9, 1}));
}

TEST_F(PropertyPackage, CanWriteBackOneSetAlone) {
  DataSetStore& store = engine_->data_sets;
  // No run prepares the tables here, so the stream's range of sets has to be given by hand before
  // the write-back. Both sets then hold the same curve, and set 1 staying empty shows that the
  // last argument limits the work to set 2.
  store.StreamCount = 1;
  store.stream(1).StreamFirstSet = 1;
  store.stream(1).StreamLastSet = 2;
  for (const Int set : {1, 2}) {
    store.set(set).SetPhaseState = PhaseState::kTwoPhase;
    engine_->properties.set(set).TwoPhaseRange = {1, 5, 5};
  }
  WriteBackGeneratedPoints(store, engine_->properties, 2);
  EXPECT_EQ(Stored(1).SetPointCount, 0);
  EXPECT_EQ(Stored(2).SetDewPoint, 7);
}

TEST_F(PropertyPackage, CanTakeTheCallersStreamsLastFirst) {
  // Reversed, the caller's last stream becomes stream 1, so its zero pressure is reported under
  // that number.
  streams_ = {{1e5}, {0.0}};
  control_.reverse_streams = true;
  EXPECT_FALSE(RunOn(Liquid()));
  EXPECT_THAT(Printed(kPad), HasSubstr("SYSTEM PRESSURE FOR STREAM 1 IS ZERO"));
  EXPECT_THAT(Printed(kPad), Not(HasSubstr("STREAM 2 IS ZERO")));
}

TEST_F(PropertyPackage, AssignsComponentLinesToTheirStreams) {
  streams_ = {{1e5, FractionBasis::kMole}, {1e5}};
  // Fractions need not add up to 1: the mole amounts 1 and 3 become 0.25 and 0.75. Stream 1
  // occupies slots 1 and 2, which puts the single component of stream 2 in slot 3.
  streams_[0].fractions(1) = 1.0;
  streams_[0].fractions(2) = 3.0;
  AddSet(1, 1e5, OfComponents(2, 0));
  AddSet(2, 1e5, OfComponents(1, 1));
  AddComponentLine({1, 1, 0, 3, kGap, kGap});
  AddComponentLine({1, 2, 2, 3, kGap, kGap});
  engine_->property_input.component_sets(3).name = "STEAM";

  EXPECT_FALSE(Run());  // No package is linked that could fill the sets.
  EXPECT_THAT(Printed(kPad), HasSubstr("WARNING P51 ** ALL COMPONENT DATA FOR STREAM 1 HAVE PHASE = 2"));
  EXPECT_THAT(Printed(kPad), HasSubstr("ERROR P35"));
  const PropertyPackageTables& tables = engine_->properties;
  EXPECT_THAT(Head(tables.stream(1).ComponentMoleFractions, 2), AllNear({0.25, 0.75}));
  EXPECT_EQ(tables.stream(2).FirstComponentSlot, 3);
  EXPECT_EQ(tables.stream(2).ComponentMassFractions(3), 1.0);
  EXPECT_EQ(engine_->property_input.stream_sets(2).DataSetTitle, "STEAM");
}

TEST_F(PropertyPackage, AComponentSetThatNothingFillsIsAnError) {
  streams_ = {{1e8}};
  EXPECT_FALSE(RunOn(OfComponents(1, 1), 1e8));
  EXPECT_EQ(Loaded().MixingRuleCode, MixingRule::kResetToOldZolt);
  EXPECT_THAT(Codes(), Contains(message::kNoPropertyData));
  EXPECT_THAT(Printed(kPad), Not(HasSubstr("P35")));
}

TEST_F(PropertyPackage, AComponentLineNeedsAStreamAndASlot) {
  AddSet(1, 1e5, OfComponents(1, 1));
  // The line names stream 7, which has no data set. The message carries that number and the line
  // stays unassigned, with stream 0.
  AddComponentLine({7, 1, 1, 3, kGap, kGap});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Message(message::kNoPropertyData).integers[0], 7);
  EXPECT_EQ(engine_->data_sets.component_line(1).ComponentLineStream, 0);

  ClearInput();
  // Twenty components of stream 1 leave no slot for the one of stream 2, and the error names
  // stream 2.
  AddSet(1, 1e5, OfComponents(20, 1));
  AddSet(2, 1e5, OfComponents(1, 1));
  for (double number = 1; number <= 20; ++number) AddComponentLine({1, number, 1, 3, kGap, kGap});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Message(message::kNoPropertyData).integers[0], 2);
}

TEST_F(PropertyPackage, NoDamagedInputBreaksItOrLeavesGapsInAnAcceptedCurve) {
  const std::vector<double> values = {kGap, kGap, 0, -1, 1, 2, 3, 0.5, 0.9999, 340, 373.15, 1e5, 1e16, NAN, -INFINITY};
  const InputLines header = {{302, std::vector(6, kGap)}, {303, std::vector(6, kGap)}, {304, std::vector(6, kGap)}};
  const InputLines sound[] = {Liquid(), Water(), Mixture(), With(Mixture(), SecondLiquid({0.3, 0.2, 0.1, 0, 0}))};
  // The fixed seed and the plain remainders repeat the same trials with any standard library,
  // which the standard distributions would not promise. A failure can so be found again by its
  // trial number.
  std::mt19937 random(1);
  for (int trial = 0; trial < 2000; ++trial) {
    SCOPED_TRACE(trial);
    ClearInput();
    engine_->files.Rewind(kListing);
    for (Int level = 1; level <= 1 + trial % 2; ++level) {
      InputLines lines = With(sound[random() % 4], header);
      for (auto damage = random() % 4; damage > 0; --damage) {
        std::vector<double>& line = random() % 2 == 0 && lines.contains(323)
                                        ? lines[321 + static_cast<Int>(random() % 3)]
                                        : std::next(lines.begin(), static_cast<int>(random() % lines.size()))->second;
        const std::size_t item = random() % line.size();
        line[item] = values[random() % values.size()];
      }
      AddSet(1, 1e5 * Real(level), lines);
    }
    // Refusing damaged input is a valid outcome. What an accepted case has stored must be
    // complete.
    if (!Run()) continue;
    for (const double enthalpy : Head(Loaded().ThxTable.enthalpy, Loaded().TwoPhaseRange.count)) {
      ASSERT_TRUE(std::isfinite(enthalpy) && IsValueGiven(enthalpy));
    }
    // The bounds are far below real densities. They catch zero, negative values and NaN, which
    // fails every comparison.
    for (const double density : Head(Loaded().LiquidPropertyTable.density, Loaded().LiquidPointCount))
      ASSERT_GT(density, 1.0);
    for (const double density : Head(Loaded().VapourPropertyTable.density, Loaded().VapourPointCount))
      ASSERT_GT(density, 1e-7);
  }
}

TEST_F(PropertyPackage, GivesTheCheckedConstantsOfACompositionByQuantity) {
  StreamDataSetInput& set = AddSet(1, 1e5, With(Liquid(), {{304, {kGap, kGap, kGap, kGap, 2, 2}}}));
  set.ComponentLines(1) = {kGap, 18.0, 647.1, 220.6e5, kGap, kGap, 3.0, 0.344, 1.85, 373.15, 0.018, kGap};
  set.ComponentLines(2, Code(ComponentItem::kFraction)) = 1.0;
  ASSERT_TRUE(Run());
  const PhaseComponentWork work = CopyPhaseComponentColumns(engine_->data_sets, 1);
  EXPECT_EQ(work.critical_temperature(1), 647.1);
  EXPECT_EQ(work.acentric_factor(1), 0.344);
  EXPECT_EQ(work.normal_boiling_point(1), 373.15);
  // The line gives 0.018 and the work column holds a thousand times that. Component 2 has no
  // volume, and its gap must survive this scaling as a gap.
  EXPECT_NEAR(work.liquid_molar_volume(1), 18.0, 1e-12);
  EXPECT_FALSE(IsValueGiven(work.liquid_molar_volume(2)));
}

TEST(PropertyVectorCache, HoldsAHundredVectorsByKey) {
  PropertyVectorCache cache;
  for (Int i = 1; i <= 101; ++i) {
    std::vector<double> values = {Real(i), 2.0};
    // Storing returns the number of values kept, so 2 for the first hundred keys and 0 once the
    // cache is full.
    EXPECT_EQ(StoreOrFetchPropertyVector(cache, CacheAction::kStore, {1, i, 0}, values), i <= 100 ? 2 : 0);
  }
  // The target is longer than the stored vector: the call returns 2 and marks the third place as
  // not given.
  std::vector<double> fetched(3);
  EXPECT_EQ(StoreOrFetchPropertyVector(cache, CacheAction::kFetch, {1, 7, 0}, fetched), 2);
  EXPECT_THAT(fetched, ElementsAre(7.0, 2.0, kNotGiven));
  StoreOrFetchPropertyVector(cache, CacheAction::kClear);
  EXPECT_EQ(StoreOrFetchPropertyVector(cache, CacheAction::kFetch, {1, 7, 0}, fetched), 0);
}

}  // namespace
}  // namespace plate::testing_support
