// Whole property stages on the old input path, which alone can ask for a T-h-x override or an export.
#include <string>

#include "old_path_case.h"
#include "streamprops/power_law.h"
#include "streamprops/stream_state.h"
#include "support/textbook_components.h"

namespace plate::testing_support {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Extends the fixture from the input path to the whole property stage, with one stream, textbook
// component data and an in-memory bank for exported streams and another for exported components.
// The banks are opened once, in the constructor, so their text outlives a run and a later run of
// the same test can read it back.
class PackageOnOldPath : public OldPathCase {
 protected:
  static constexpr Int kStreamBank = 42;
  static constexpr Int kComponentBank = 43;

  PackageOnOldPath() {
    control_.stream_count = 1;
    engine_->nel40 = TextbookNel40;
    engine_->files.OpenInMemory(kStreamBank);
    engine_->files.OpenInMemory(kComponentBank);
    engine_->property_files.banks.stream_bank_output = kStreamBank;
    engine_->property_files.banks.component_bank_output = kComponentBank;
  }

  /// True without errors.
  bool RunStage() {
    // Unlike RunOld, this clears neither the property tables nor the package record itself; that
    // is left to the stage. It also makes the path without the vector cache of the fixture.
    TruncateMessageTable(engine_->messages, 0, counts_);
    engine_->files.OpenInMemory(kListing);
    RunPropertyPackageOnPath(PropertyInputPath::kOld, package_, control_, {streams_, temperatures_, "PLATE"},
                             MakeOldInputPath(*engine_));
    return counts_.errors == 0;
  }

  bool RunStageOn(const std::string& text) {
    ClearInput();
    ReadLines(text);
    return RunStage();
  }

  // Evaluates stream 1 at its own pressure; the kind says whether the given number is a quality or
  // a temperature.
  ThxState State(FlashKind kind, double given) const {
    return GetStreamState(engine_->properties, 1, InterpolationMode::kCubic, kind, streams_[0].pressure, given);
  }
};

// Qualities from 0.1 to 0.9 leave out the bubble and the dew point, so the stage has to complete
// the curve. The current path runs first and its latent heat is copied out, because the second run
// overwrites the tables.
TEST_F(PackageOnOldPath, CompletesAMixtureAsTheCurrentPathDoes) {
  const InputLines partial_curve = With(Mixture(), {{323, {0.1, 0.3, 0.5, 0.7, 0.9}}});
  ASSERT_TRUE(RunOn(partial_curve));
  const double latent_heat = Loaded().TwoPhaseSlopeRows.latent_heat(3);

  ClearInput();
  AddSet(1, 1e5, partial_curve);
  ASSERT_TRUE(RunStage()) << Printed(kListing);
  EXPECT_NEAR(State(FlashKind::kQuality, 0.5).temperature, 360, 1e-6);
  EXPECT_NEAR(State(FlashKind::kQuality, 1.0).enthalpy - State(FlashKind::kQuality, 0.0).enthalpy, 500e3, 5e3);
  EXPECT_NEAR(Loaded().TwoPhaseSlopeRows.latent_heat(3), latent_heat, 1e-6);
  EXPECT_EQ(Stored().SetPointCount, 0) << "the store holds nothing of the case before";
  EXPECT_THAT(Printed(kListing), Not(HasSubstr("THX CODE")));
  // Nothing in this set asks for an export, so both banks must still be empty although they are
  // connected.
  EXPECT_EQ(Printed(kStreamBank) + Printed(kComponentBank), "");
}

// A pure component boils at one temperature, so half quality must give the saturation temperature
// of the textbook propane at 10 bar.
TEST_F(PackageOnOldPath, FlashesAComponentStream) {
  streams_ = {{10e5}};
  temperatures_ = {280, 320};
  ASSERT_TRUE(RunStageOn("301 S    4\n302 1 1 2 3 17\n")) << Printed(kListing);
  EXPECT_NEAR(State(FlashKind::kQuality, 0.5).temperature, kPropane.SaturationTemperature(10e5), 0.01);
}

TEST_F(PackageOnOldPath, AStreamWithoutPowerLawLinesFlowsAsAnOrdinaryLiquid) {
  // Neither a stream made from its components, whose set is not checked point by point, nor one that has no set of
  // its own gives lines 318 and 319, so both flow with a flow index of 1.
  streams_ = {{10e5}, {10e5}};
  temperatures_ = {280, 320};
  // The fixture allows for a single stream, so the count has to be raised before a second one is
  // read.
  control_.stream_count = 2;
  ASSERT_TRUE(RunStageOn("301 S    4\n302 1 1 2 3 17\n401 C    4\n402 2 1 2 3 17\n")) << Printed(kListing);
  for (const Int stream : {1, 2}) {
    EXPECT_TRUE(Stream(stream).NewtonianStreamFlag) << stream;
    EXPECT_EQ(GetPowerLawParameters(engine_->properties, stream, 10e5, 285.0).flow_index, 1.0) << stream;
  }
}

// The texts are searched in order, each from the place where the one before was found. The heading
// of the T-h-x table occurs twice in the list, and its second search starts behind the notice of
// the change, so it can only be met by a table printed afterwards.
TEST_F(PackageOnOldPath, ReportsAnOverriddenSetBeforeAndAfterItsCompletion) {
  streams_ = {{10e5}};
  temperatures_ = {280, 320};
  ASSERT_TRUE(
      RunStageOn("301 S    4\n302 1 1 2 3 17 0100\n304 5\n321 280 300 301 320\n322 0 50 380 420\n323 0 0 1 1\n"))
      << Printed(kListing);
  const std::string listing = Printed(kListing);
  std::size_t position = 0;
  for (const char* text : {"HAS THX CODE = 5: REPLACE HEAT LOAD + QUALITY.", "**T-h-x DATA",
                           "MODIFIED IN ACCORDANCE WITH THX CODE = 5", "**T-h-x DATA", "SUCCESSFULLY TERMINATED"}) {
    position = listing.find(text, position);
    ASSERT_NE(position, std::string::npos) << text << listing;
  }
  EXPECT_THAT(Printed(kPad), Not(HasSubstr("THX CODE")));
}

TEST_F(PackageOnOldPath, ASetExportedToTheBankCanBeTakenFromIt) {
  ASSERT_TRUE(RunStageOn("301 S    S BRINE\n302 1 * 0 -1 12\n311 20 80\n312 1100 1070\n313 3.5\n314 2\n315 0.5\n"));
  EXPECT_THAT(Printed(kStreamBank), HasSubstr(" 301 S012 S BRINE"));
  EXPECT_EQ(Printed(kComponentBank), "");

  // Writing left the bank at its end; without the rewind the reader would not start at the header
  // of the set.
  engine_->files.Rewind(kStreamBank);
  engine_->property_files.banks.stream_bank_input = kStreamBank;
  ASSERT_TRUE(RunStageOn("301 S    S\n302 1 * 0 2 12\n")) << Printed(kListing);
  EXPECT_THAT(Head(Loaded().LiquidPropertyTable.density, 2), AllNear({1100, 1070}));
  EXPECT_NEAR(State(FlashKind::kTemperature, 353.15).enthalpy - State(FlashKind::kTemperature, 293.15).enthalpy,
              3500 * 60, 1.0);
}

// Source -3 loads the textbook data and also exports them. The stream itself is not exported, so
// its bank stays empty. Reading back needs the input path alone, hence RunOld, and the constants
// are compared within what the printed digits can hold.
TEST_F(PackageOnOldPath, AComponentExportedToTheBankCanBeTakenFromIt) {
  streams_ = {{10e5}};
  temperatures_ = {280, 320};
  const std::string stream = "301 S    4\n302 1 1 2 3\n401 C    4\n";
  ASSERT_TRUE(RunStageOn(stream + "402 1 1 2 -3 17\n")) << Printed(kListing);
  EXPECT_THAT(Printed(kComponentBank), HasSubstr(" 401 C017 S PROPANE"));
  EXPECT_EQ(Printed(kStreamBank), "");

  engine_->files.Rewind(kComponentBank);
  engine_->property_files.banks.component_bank_input = kComponentBank;
  ClearInput();
  ReadLines(stream + "402 1 1 2 2 17\n");
  ASSERT_TRUE(RunOld()) << Printed(kListing);
  EXPECT_NEAR(Component().ComponentConstants.critical_temperature, 369.8, 0.005);
  EXPECT_NEAR(Component().ComponentConstants.critical_pressure, 4.25e6, 500);
}

}  // namespace
}  // namespace plate::testing_support
