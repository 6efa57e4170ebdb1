/*
 * Checks how plate and nozzle input becomes exchanger geometry and which messages contradictions
 * draw. The tests alter a few items of the sound case in an InputStage, call Read and compare
 * messages as code, line, item and stream. Where the plate is taken as given, RequireUsablePlate
 * has to follow Read before its complaints appear. The named-plate tests put a small plate file in
 * memory and call FindNamedPlateLines directly or let Read use it. Table rows build a new stage
 * each, so no change carries over to the next.
 */
#include <string>
#include <string_view>

#include "input/case/named_plate.h"
#include "input_stage.h"

namespace plate {
namespace {

using namespace std::string_view_literals;
using PlateInput = InputStageTest;

TEST_F(PlateInput, ASoundCaseDrawsNoMessage) {
  SetLine(103, 1, {3.78, 10, 30 * kDegree, 60 * kDegree});
  Read();
  EXPECT_EQ(engine->messages.count, 0);
  EXPECT_DOUBLE_EQ(geometry.AreaOfPlate, 0.378);
  EXPECT_DOUBLE_EQ(geometry.ChevronAngle, 45 * kDegree);
  EXPECT_EQ(geometry.PitchOnSide, (StreamPair{0.0036, 0.0036}));
}

TEST(PlateDimensions, MustFitEachOther) {
  const struct {
    Int line, item;
    double value;
    Reports errors;
  } cases[] = {
      {102, 1, kNotGiven, {}},                           // Area and width stand in for it.
      {102, 2, kNotGiven, {}},                           // So they do for this one.
      {102, 6, kNotGiven, {}},                           // The port distance and diameter give the width.
      {103, 1, kNotGiven, {}},                           // The two distances give the area.
      {102, 2, 1.20, {}},                                // Just below 0.9 / 0.85 + 0.15.
      {102, 2, 1.22, {{2, 102, 2, 1}}},                  // Too long for its area.
      {102, 2, 0.62, {{2, 102, 2, 1}}},                  // Too short for it.
      {102, 6, 0.39, {{2, 102, 6, 1}}},                  // Narrower than its ports.
      {102, 5, 0.26, {{2, 102, 5, 1}, {2, 102, 6, 1}}},  // The ports overlap, and overhang the plate.
      {102, 4, 0.0006, {{2, 102, 4, 1}}},                // No channel between the plates.
      {102, 4, 0.00061, {}},
      {102, 3, 0.004, {{2, 102, 4, 1}}},
      {102, 3, kNotGiven, {{3, 102, 3, 1}}},
      {103, 3, kNotGiven, {{3, 103, 3, 1}}},
      {103, 3, 0.0, {{3, 103, 4, 1}}},  // Flat chevrons need a partner.
      {104, 4, 2, {{3, 103, 5, 1}, {3, 103, 6, 1}}},
  };
  for (const auto& change : cases) {
    InputStage stage;
    stage.Set(change.line, change.item, change.value);
    stage.Read();
    EXPECT_EQ(stage.Errors(), change.errors) << change.line << '.' << change.item << " = " << change.value;
  }
}

TEST(VerticalPortDistance, IsBandedByTheLengthThatAreaAndWidthImply) {
  // 0.6 m2 over a width of 0.5 m is a length of 1.2 m; with ports of 0.1 m the bands are 1.2 / 1.15 - 0.1,
  // max(0.25, 1.1), 1.3 and 1.2 / 0.85 + 0.1.
  const struct {
    double distance;
    InputItemStatus status;
  } cases[] = {{0.943, InputItemStatus::kRejected},      {0.944, InputItemStatus::kInWarningBand},
               {1.099, InputItemStatus::kInWarningBand}, {1.101, InputItemStatus::kAccepted},
               {1.299, InputItemStatus::kAccepted},      {1.301, InputItemStatus::kInWarningBand},
               {1.511, InputItemStatus::kInWarningBand}, {1.512, InputItemStatus::kRejected}};
  for (const auto& expected : cases) {
    InputStage stage;
    stage.SetLine(102, 1, {0.25, expected.distance, 0.0006, 0.0036, 0.1, 0.5});
    stage.Set(103, 1, 0.6);
    stage.Read();
    EXPECT_EQ(stage.Item(102, 2).status, expected.status) << expected.distance;
  }
}

TEST_F(PlateInput, ASidePitchMustLeaveAChannel) {
  Set(104, 4, 2);
  // The pitch of side 2 equals the plate thickness of 0.0006, so its channel would have no height.
  SetLine(103, 1, {0.003, 0.0006}, 5);
  Read();
  EXPECT_EQ(Errors(), (Reports{{2, 103, 6, 1}}));
  EXPECT_EQ(Item(103, 6).status, InputItemStatus::kRejected);
}

TEST(PlateArea, StaysMissingHoweverManyPlatesItIsFor) {
  for (const double geometry_code : {1.0, 2.0}) {
    InputStage stage;
    stage.Set(104, 2, geometry_code);
    // The missing marker is a double like any other, so dividing it by the 100 plates could give a
    // number that no longer reads as missing.
    stage.SetLine(103, 1, {kNotGiven, 100});
    stage.Read();
    EXPECT_FALSE(IsValueGiven(stage.geometry.AreaOfPlate));
  }
}

TEST_F(PlateInput, GeometryTakenAsGivenDrawsNoMessage) {
  Set(104, 2, 2);
  // Read drops this thickness of 1 m without a message yet still stores the width. The complaint
  // is left to RequireUsablePlate, as the next test shows with 0.6.
  Set(102, 3, 1.0);
  Read();
  EXPECT_EQ(engine->messages.count, 0);
  EXPECT_EQ(geometry.PlateThickness, kNotGiven);
  EXPECT_EQ(geometry.PlateWidth, 0.42);
}

TEST(PlateTakenAsGiven, IsNotCalculatedWithoutItsEssentials) {
  const struct {
    Int line, item;
    double value;
    Reports errors;
  } cases[] = {
      {102, 6, kNotGiven, {}},           {102, 3, kNotGiven, {{3, 102, 3, 1}}}, {102, 3, 0.6, {{2, 102, 3, 1}}},
      {102, 3, 0.004, {{2, 102, 4, 1}}}, {102, 4, kNotGiven, {{3, 102, 4, 1}}}, {103, 3, kNotGiven, {{3, 103, 3, 1}}},
      {104, 4, 2, {{4, 104, 4, 1}}}};
  for (const auto& change : cases) {
    InputStage stage;
    stage.Set(104, 2, 2);
    stage.Set(change.line, change.item, change.value);
    stage.Read();
    RequireUsablePlate(stage.context);
    EXPECT_EQ(stage.Errors(), change.errors) << change.line << '.' << change.item << " = " << change.value;
  }
}

TEST_F(PlateInput, APlateTakenAsGivenNeedsNoAngleBesideItsCurves) {
  SetLine(104, 1, {2, kNotGiven, 1, 1}, 2);
  Set(103, 3, kNotGiven);
  // A curve point takes six items, so the three missing values fill up point 1 and the next point
  // starts at item 7. With curves present, the missing angle is no error, unlike in the table
  // above.
  SetLine(710, 1, {100, 1.0, 0.05, kNotGiven, kNotGiven, kNotGiven, 1000, 0.5, 0.02});
  Read();
  RequireUsablePlate(context);
  EXPECT_EQ(Errors(), Reports{});
}

TEST_F(PlateInput, ADesignReadsOnlyTheWallConductivity) {
  SetMode(CalculationMode::kDesign);
  Set(20, 2, 3);
  Read();
  EXPECT_EQ(Messages(MessageKind::kInputRemark), (Reports{{56}}));
  EXPECT_EQ(geometry.UserWallConductivity, 10.0);
  // The sound case still holds a width of 0.42 in the input, so the missing value shows that a
  // design passes over it.
  EXPECT_EQ(geometry.PlateWidth, kNotGiven);
}

TEST(PlateSource, FollowsTheNamesUpToTheirNul) {
  const struct {
    // The sv literals keep their NUL inside the view, while a plain literal stops before it, so
    // both forms of a name are covered.
    std::string_view name, manufacturer;
    Reports notes, warnings;
  } cases[] = {{"P\0"sv, "Old Databank", {}, {}},
               {"P45\0"sv, "User Defined\0"sv, {}, {}},
               {"P45\0"sv, "Old Databank\0"sv, {{44}}, {{38}}},
               {"P45", "\0"sv, {{44}}, {{38}}},
               {"P45", "Alfa Laval\0"sv, {{44}, {43}}, {}},
               {"P45", "Other", {{44}}, {}}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.manufacturer);
    InputStage stage;
    stage.engine->texts.PlateName = expected.name;
    stage.engine->texts.PlateManufacturer = expected.manufacturer;
    stage.Read();
    EXPECT_EQ(stage.Messages(MessageKind::kNote), expected.notes);
    EXPECT_EQ(stage.Warnings(), expected.warnings);
    EXPECT_FALSE(stage.engine->files.AnyOpen());
  }
}

constexpr std::string_view kPlateFile =
    "* Each entry is known by its horizontal port distance.\n"
    "101 GEOM S P4\n102 1\n103 1 1 45\n"
    "101 GEOM S P45/30\n102 2\n103 1 1 30\n"
    " 101 GEOM S P45/60\n 102 3\n 103 1 1 60\n"
    "101 GEOM S P45\n102 4\n103 1 1 50\n"
    "101 GEOM S P45/70\n102 5\n103 1 1 70\n"
    "101 GEOM S Q/30\n102 6\n103 1 1 30\n"
    "101 GEOM S Q/40\n102 7\n103 1 1 40\n"
    "101 GEOM S BAD\n102 8 x\n103 1 1 40\n"
    "101 GEOM B INCH\n102 10 36 0.03 0.15 6 17\n103 4.25 1 45\n";

TEST(NamedPlate, PrefersTheWantedAngle) {
  const struct {
    std::string_view name;
    double entry;
    Reports messages;
    Int warnings;
  } cases[] = {{"P45", 2, {}, 0},      {"P45/60\0"sv, 3, {}, 0}, {"P45/50", 4, {}, 0}, {"P45/70", 5, {}, 0},
               {"Q/55", 6, {{39}}, 1}, {"P", 0.25, {{38}}, 1},   {"BAD", 8, {}, 1}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.name);
    InputStage stage;
    // The S entries and an SI block are both in millimetres, so the entry numbers pass unchanged;
    // in internal units entry 2 would come out as 0.002.
    stage.input.units.geom = UnitSystemCode::kSi;
    stage.engine->texts.PlateName = expected.name;
    stage.engine->files.OpenInMemory(InputStage::kPlateUnit, std::string(kPlateFile));
    FindNamedPlateLines(stage.context, stage.engine->print, InputStage::kPlateUnit);
    EXPECT_EQ(stage.Item(102, 1).value, expected.entry);
    EXPECT_EQ(stage.Warnings(), expected.messages);
    EXPECT_EQ(stage.counts.warnings, expected.warnings);
  }
}

TEST(NamedPlate, ConvertsTheDimensionsAndTheAreaAboveTheMarker) {
  // Each dimension and the area, when above 1e-19, times the file's factor over the block's; the count, the angles and
  // the side pitches as read, unless the block is in internal units, which takes every item in SI.
  constexpr std::string_view kFile =
      "101 GEOM B INCH\n102 10 -1 0 3 6\n103 4.25 1 45 50 0.1 0.2\n"
      "101 GEOM S MM\n102 250.047\n103 0.5 1 30 30 3.6 3.6\n";
  constexpr double no = kNotGiven;
  const struct {
    std::string_view name;
    UnitSystemCode block;
    // The expected values repeat the multiplication and division because EXPECT_EQ compares
    // exactly, and 250.047 * 0.001 / 0.001 may differ from 250.047 in the last bit.
    std::array<double, 6> line102;
    std::array<double, 6> line103;
  } cases[] = {
      {"INCH",
       UnitSystemCode::kSi,
       {10 * 0.0254 / 0.001, -1, 0, 3 * 0.0254 / 0.001, 6 * 0.0254 / 0.001, no},
       {4.25 * 0.092903 / 1.0, 1, 45, 50, 0.1, 0.2}},
      {"INCH",
       UnitSystemCode::kInternal,
       {10 * 0.0254, -1, 0, 3 * 0.0254, 6 * 0.0254, no},
       {4.25 * 0.092903, 1, 45 * 0.017453, 50 * 0.017453, 0.1 * 0.0254, 0.2 * 0.0254}},
      {"MM",
       UnitSystemCode::kMetricAbsolute,
       {250.047 * 0.001 / 0.001, no, no, no, no, no},
       {0.5, 1, 30, 30, 3.6, 3.6}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.name);
    InputStage stage;
    stage.input.units.geom = expected.block;
    stage.engine->texts.PlateName = expected.name;
    stage.engine->files.OpenInMemory(InputStage::kPlateUnit, std::string(kFile));
    FindNamedPlateLines(stage.context, stage.engine->print, InputStage::kPlateUnit);
    // The entry replaces both lines whole, gaps included: the width of 0.42 in the sound case must
    // give way to a missing item 6.
    for (Int item = 1; item <= 6; ++item) {
      EXPECT_EQ(stage.Item(102, item).value, expected.line102.at(item - 1)) << item;
      EXPECT_EQ(stage.Item(103, item).value, expected.line103.at(item - 1)) << item;
    }
  }
}

TEST_F(PlateInput, ANamedPlateFillsWhatTheUserLeftOutInTheBlocksUnits) {
  // Once the geometry of the sound case is cleared, the thickness set next is the user's own and
  // has to win over the entry's 0.03 inch, which is 0.000762 m.
  input.geom(1) = input.geom(2) = {};
  Set(102, 3, 0.0005);
  engine->texts.PlateName = "INCH";
  engine->files.OpenInMemory(kPlateUnit, std::string(kPlateFile));
  Read();
  EXPECT_EQ(Errors(), Reports{});
  EXPECT_EQ(geometry.PlateThickness, 0.0005);
  EXPECT_DOUBLE_EQ(geometry.HorizontalPortCentreDistance, 0.254);
  // The file's area factor is 0.092903, while 0.3048 squared is 0.09290304; over 4.25 square feet
  // they differ by about 2e-7, hence the tolerance.
  EXPECT_NEAR(geometry.AreaOfPlate, 4.25 * 0.3048 * 0.3048, 1e-6);
  EXPECT_DOUBLE_EQ(geometry.ChevronAngle, 45 * kDegree);
}

/// Reads a case whose only nozzle data are these items of the cold side's outlet, which is nozzle 4.
void ReadWithNozzle(InputStage& stage, std::initializer_list<double> items) {
  stage.Set(10, 3, 1);
  stage.SetLine(132, 1, items);
  stage.Read();
}

TEST(NozzleInput, MissingDimensionsAreCompleted) {
  constexpr double no = kNotGiven;
  const struct {
    // Code 8 alone supplies every diameter. Code 45 supplies the outside, 0.0483, and the given
    // wall of 0.004 makes the inside 0.0483 - 0.008 = 0.0403. Outside and inside together give the
    // wall but no nominal diameter. An inside of 3.4 inches alone gets a wall of 0.318 inch, so
    // the outside is 4.036 inches.
    double code, outside, inside, wall;
    double expected_nominal, expected_outside, expected_inside;
  } cases[] = {{8, no, no, no, 0.0381, 0.04826, 0.0339852},
               {45, no, no, 0.004, 0.04, 0.0483, 0.0403},
               {no, 0.1, 0.09, no, no, 0.1, 0.09},
               {no, no, 3.4 * 0.0254, no, no, (3.4 + 2 * 0.318) * 0.0254, 3.4 * 0.0254}};
  for (const auto& nozzle : cases) {
    InputStage stage;
    ReadWithNozzle(stage, {nozzle.code, no, nozzle.outside, nozzle.inside, nozzle.wall});
    const ExchangerGeometry& geometry = stage.geometry;
    EXPECT_EQ(stage.engine->messages.count, 0);
    EXPECT_NEAR(geometry.NozzleNominalDiameter(4), nozzle.expected_nominal, 1e-12);
    EXPECT_NEAR(geometry.arNozOD(4), nozzle.expected_outside, 1e-12);
    EXPECT_NEAR(geometry.arNozID(4), nozzle.expected_inside, 1e-12);
    EXPECT_NEAR(geometry.NozzleWallThickness(4), (nozzle.expected_outside - nozzle.expected_inside) / 2, 1e-12);
    EXPECT_EQ(geometry.arNozLength(4), 0.3);
    EXPECT_EQ(geometry.arNozType(4), NozzleEnd::kOutlet);
    EXPECT_EQ(geometry.arNozID(3), kNotGiven);
  }
}

// Half of 0.1 - 0.09 is 0.005, so a wall of 0.006 is refused at item 5. Equal diameters leave no
// wall and are refused at the inside diameter, item 4.
TEST(NozzleInput, ContradictionsAreErrors) {
  InputStage wrong_wall;
  ReadWithNozzle(wrong_wall, {kNotGiven, kNotGiven, 0.1, 0.09, 0.006});
  EXPECT_EQ(wrong_wall.Errors(), (Reports{{2, 131, 5, 2}}));
  InputStage no_wall;
  ReadWithNozzle(no_wall, {kNotGiven, kNotGiven, 0.1, 0.1});
  EXPECT_EQ(no_wall.Errors(), (Reports{{2, 131, 4, 2}}));
}

TEST(NozzleInput, OnlyCodesOfATableRowAreAllowed) {
  // The loop runs past both ends of the listed codes and through the gap from 32 to 40; a refused
  // code must also leave the outside diameter missing.
  for (Int code = 1; code <= 65; ++code) {
    InputStage stage;
    ReadWithNozzle(stage, {Real(code)});
    const bool listed = (code >= 4 && code <= 31) || (code >= 41 && code <= 63);
    EXPECT_EQ(stage.Errors(), (listed ? Reports{} : Reports{{4, 131, 1, 2}})) << code;
    EXPECT_EQ(IsValueGiven(stage.geometry.arNozOD(4)), listed) << code;
  }
}

}  // namespace
}  // namespace plate
