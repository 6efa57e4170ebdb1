/*
 * Fills an Engine with one worked-out case, so that report writers can be run without any
 * calculation before them. The constructor opens both units, then sets streams, exchanger, overall
 * figures and a single section. A derived test may afterwards call SetSections or SetDesigns,
 * which overwrite their own part of the same engine and leave the rest as it was. Writers reach
 * the engine through the report context, and Take reads back what they put on a unit. The figures
 * depend on each other: stream 1 gives up 2.0 x 200e3 = 400e3 and stream 2 takes up 4.0 x 100e3 =
 * 400e3.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "run/contexts/report.h"

namespace plate {

/// A finished water-to-water check in round numbers, set by hand, with the report files in memory.
class FinishedCase : public ::testing::Test {
 protected:
  static constexpr Int kLinePrinter = 16;
  static constexpr Int kTerminal = 17;

  FinishedCase() {
    engine.files.OpenInMemory(kLinePrinter);
    engine.files.OpenInMemory(kTerminal);
    engine.run.parameters.InvocationKind = Invocation::kFullRun;
    engine.run.identity = {.year = 2006, .month = 7, .day = 16, .version_major = 21};
    engine.texts.item_number = "E-101";
    engine.texts.title = "Water cooler";
    engine.control.CalcMode = CalculationMode::kChecking;
    engine.control.OutputUnits = UnitSystemCode::kSi;
    SetStreams();
    SetExchanger();
    SetOverallResults();
    SetSections(1, 1, 1);
  }

  /// Takes what has been written to a unit, as lines.
  std::vector<std::string> Take(Int unit = kLinePrinter) {
    std::vector<std::string> lines;
    // The loop below tests whether a line came back, not whether it holds text, so blank lines are
    // kept in the result.
    engine.files.Rewind(unit);
    while (const auto line = engine.files.ReadLine(unit)) lines.push_back(*line);
    engine.files.OpenInMemory(unit);
    return lines;
  }

  /// Gives the streams their passes, and divides the duty evenly over equal sections.
  void SetSections(Int first_passes, Int second_passes, Int sections) {
    // Must come before the loop, because SetSection reads NumberOfPasses to work out the flow
    // fractions.
    engine.control.NumberOfPasses = {first_passes, second_passes};
    engine.passes.SectionCount = sections;
    for (Int section = 1; section <= sections; ++section) {
      SetSection(section, 1.0 / Real(sections));
      SetProfile(section);
    }
  }

  /// Turns the case into a design with so many designs on plate types A and B in turn; design d has 10 d channels.
  void SetDesigns(Int count) {
    DesignResults& designs = engine.designs;
    // The mode stays at design afterwards; a test that wants the checking case again has to set it
    // back. A count of 0 is allowed and gives a design run with two plate types but no stored
    // design.
    engine.control.CalcMode = CalculationMode::kDesign;
    designs.NumberOfDesigns = count;
    designs.NumberOfPlateTypes = 2;
    designs.DesignPlateThickness = 0.0006;
    designs.DesignLmtd = 40.0;
    SetPlateType(1, 0.1125);
    SetPlateType(2, 0.1);
    for (Int design = 1; design <= count; ++design) SetDesign(design);
    engine.selection.ChosenDesign = 1;
  }

  // Members are initialised in the order of declaration: the engine has to exist before the
  // reference is bound to it and before the report context is made from that reference.
  std::unique_ptr<Engine> storage = std::make_unique<Engine>();
  Engine& engine = *storage;
  const ReportContext report = MakeReportContext(engine);
  PrintControl print{.line_printer_unit = kLinePrinter, .lines_per_page = 64};

 private:
  void SetStreams() {
    StreamData& streams = engine.streams;
    streams.arMassFlowRate = {2.0, 4.0};
    streams.arInletTemperature = {373.15, 293.15};
    streams.arOutletTemperature = {323.15, 318.15};
    streams.arInletPressure = {3e5, 1e5};
    streams.arOutletPressure = {2.8e5, 0.7e5};
    streams.arInletEnthalpy = {400e3, 80e3};
    streams.arOutletEnthalpy = {200e3, 180e3};
    streams.arQualityIn = streams.arQualityOut = {0.0, 0.0};
    // Heat given up is negative and heat taken up positive, while TotalHeatExchanged holds the
    // size alone.
    streams.arStreamHeatLoad = {-400e3, 400e3};
    streams.TotalHeatExchanged = 400e3;
    streams.arMaxDP(1) = 0.5e5;
    streams.arMaxPlateVel = {0.25, 0.5};
    streams.FoulingMargin = 10.0;
    // Only stream 1 has fouling. Its conductance 1 / 0.0001 = 10000 is repeated in
    // SectionFoulingConductance and has to change along with this value.
    engine.walls.arFoulResistance(1) = 0.0001;
    engine.walls.arWallStress = {25.0, 68.9476};
  }

  void SetExchanger() {
    engine.control.TotalNumberChannels = {10, 11};
    engine.control.ChannelsPerPass(1) = {10, 11};
    engine.control.InletPortPoint = {1, 4};
    engine.control.OutletPortPoint = {3, 2};
    ExchangerGeometry& plate = engine.geometry;
    plate.HorizontalPortCentreDistance = 0.254;
    plate.VerticalPortCentreDistance = 0.762;
    plate.PlateThickness = 0.0006;
    plate.CompressedPlatePitch = 0.003;
    plate.PortDiameter = 0.1016;
    plate.PlateWidth = 0.381;
    plate.AreaOfPlate = 0.25;
    plate.ChevronAngle = 60 * 0.017453;
    plate.ChannelVolume = 0.0005;
    plate.PlateMaterial = PlateMetal::kStainless304;
    plate.SymmetryCode = PlateSymmetry::kSymmetric;
    plate.DescribedDesignCase = plate.DescribedPlateType = 1;
  }

  void SetOverallResults() {
    // Assigning the whole struct puts members not named here back to their defaults. The figures
    // follow from the others: 10 + 11 channels have 20 plates between them, so 20 x 0.25 x 2
    // exchangers = 10.0 of surface, and 22 plates each make 44. The resistances 1/4000 + 1/5000 +
    // 1/20000 = 0.0005 give 2000 clean; adding 0.0001 of fouling gives 1667, and the 10 percent
    // margin 1515.
    engine.overall = {.EffSurfTotal = 10.0,
                      .ResultPlateWidth = 0.381,
                      .PlateLength = 0.889,
                      .HTCHotSide = 4000.0,
                      .HTCColdSide = 5000.0,
                      .HTCWall = 20000.0,
                      .ExtraFoulingResistance = 0.0,
                      .HTCClean = 2000.0,
                      .HTCDirty = 1667.0,
                      .HTCMargin = 1515.0,
                      .MTDCorrected = 40.0,
                      .OverallLmtd = 41.2,
                      .RatingRatio = 0.8,
                      .arMaxPortVel = {1.75, 3.5},
                      .MaxVelocity = 3.5,
                      .DPTotal = {0.2e5, 0.3e5},
                      .ExchangerNumber = 2,
                      .PlatesTotal = 44};
  }

  // Areas, flow areas, channels and duty fraction scale with the share, but end states,
  // coefficients and mean temperature difference do not: two sections each run over the full
  // temperature range.
  void SetSection(Int section, double share) {
    PassResults& passes = engine.passes;
    // These pressures differ a little from the ends of SetProfile, 2.81e5 against 2.8e5 at the hot
    // outlet, so an expected figure shows which of the two tables it was read from.
    passes.PassEndStates(kTopEnd, section) = {{2.99e5, 373.15, 400e3, 0.0}, {0.72e5, 318.15, 180e3, 0.0}};
    passes.PassEndStates(kBottomEnd, section) = {{2.81e5, 323.15, 200e3, 0.0}, {0.98e5, 293.15, 80e3, 0.0}};
    passes.SectionMeanTempDiff(section) = 40.0;
    passes.SectionFilmCoeff(section) = {4000.0, 5000.0};
    passes.SectionFoulingConductance(section) = 10000.0;
    passes.SectionWallConductance(section) = 20000.0;
    passes.SectionEffectiveArea(section) = 5.0 * share;
    passes.SectionActualArea(section) = 6.0 * share;
    passes.SectionFlowArea(section) = {0.012 * share, 0.024 * share};
    passes.SectionChannels(section) = {10.0 * share, 11.0 * share};
    for (Int step = 1; step <= kSectionIncrements; ++step) passes.AreaRatioProfile(step, section) = 0.032 * Real(step);
    engine.sections.SectionDutyFraction(section) = share;
    for (Int stream = 1; stream <= kStreamCount; ++stream) {
      // A stream with one pass is split between the sections, one with several goes through each
      // section whole. With SetSections(2, 1, 2) stream 1 gets 1.0 and stream 2 gets 0.5 in both
      // sections.
      engine.sections.SectionFlowFraction(section, stream) = engine.control.NumberOfPasses(stream) == 1 ? share : 1.0;
    }
  }

  void SetProfile(Int section) {
    PassProfiles& profiles = engine.profiles;
    profiles.ProfileFirstPoint(section) = 1;
    profiles.ProfileLastPoint(section) = kProfilePoints;
    for (Int point = 1; point <= kProfilePoints; ++point) {
      // Depth runs from 0 at the first point to 1 at the last. The hot stream enters at depth 0
      // and the cold one leaves there, so both temperatures fall with the depth while the cold
      // pressure rises.
      const double depth = Real(point - 1) / Real(kSectionIncrements);
      profiles.arDist(point, section) = depth;
      profiles.arPressHot(point, section) = 3e5 - 0.2e5 * depth;
      profiles.arPressCold(point, section) = 0.7e5 + 0.3e5 * depth;
      profiles.arTempHot(point, section) = 373.15 - 50.0 * depth;
      profiles.arTempWall(point, section) = 343.15 - 35.0 * depth;
      profiles.arTempCold(point, section) = 318.15 - 25.0 * depth;
      profiles.arQualityHot(point, section) = profiles.arQualityCold(point, section) = 0.0;
      profiles.arHeatLoad(point, section) = 400e3 * depth;
      profiles.arHTCHot(point, section) = 4000.0;
      profiles.arHTCCold(point, section) = 5000.0;
      // The wall and the fouling taken together: 1 / (1/20000 + 0.0001) = 6667.
      profiles.arHTCWall(point, section) = 6667.0;
    }
    profiles.EndReNoLiqHot(kTopEnd, section) = 3000.0;
    profiles.EndReNoLiqHot(kBottomEnd, section) = 1500.0;
    profiles.EndReNoLiqCold(kTopEnd, section) = 2500.0;
    profiles.EndReNoLiqCold(kBottomEnd, section) = 1400.0;
  }

  void SetPlateType(Int type, double port_diameter) {
    DesignResults& designs = engine.designs;
    designs.TypeHorizDist(type) = 0.25;
    designs.TypeVertDist(type) = 0.7;
    designs.TypePortDiam(type) = port_diameter;
    designs.TypePitch(type) = 0.003;
    designs.TypeWidth(type) = 0.4;
    designs.TypeArea(type) = 0.5;
    designs.TypeChevAngle(type) = 45 * 0.017453;
    engine.selection.TypeFlowAreaRatio(type) = 0.1;
  }

  void SetDesign(Int design) {
    DesignResults& designs = engine.designs;
    // Odd designs get type 1 and even ones type 2.
    designs.arPlateType(design) = 2 - design % 2;
    designs.arNumberExchangers(design) = 2;
    designs.arCorrectionFactor(design) = 0.9;
    designs.arAreaRatio(design) = 1.1;
    designs.arUDirty(design) = 1650.0;
    designs.arUDesign(design) = 1500.0;
    designs.arHoldUpVolume(design) = 0.04;
    engine.selection.arWeight(design) = 100.0 * Real(design);
    for (Int stream = 1; stream <= kStreamCount; ++stream) {
      const auto side = SideOf(designs, stream);
      const double scale = Real(stream);
      side.passes(design) = 3 - stream;
      // Stream 1 has 2 passes of 5 d channels and stream 2 has 1 pass of 10 d, which makes 10 d
      // channels on either side. For design 2 that is 2 x 10 against 1 x 20.
      side.channels_per_pass(design) = 5 * stream * design;
      side.inlet_port_point(design) = stream;
      side.outlet_port_point(design) = stream + 2;
      side.port_dp(design) = 0.05e5 * scale;
      side.plate_dp(design) = 0.2e5 * scale;
      // Has to stay the sum of the port and plate drops above: 0.05e5 + 0.2e5.
      side.total_dp(design) = 0.25e5 * scale;
      side.dp_fraction(design) = 0.4 * scale;
      side.film_coefficient(design) = 3000.0 * scale;
      side.residence_time(design) = 12.0 / scale;
      side.channel_velocity(design) = 0.4 * scale;
      side.shear_stress(design) = 30.0 * scale;
    }
  }
};

}  // namespace plate
