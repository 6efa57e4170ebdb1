// An exchanger whose rating has a closed form, set up as the stages before the rating would leave it.
#pragma once

#include <memory>
#include <vector>

#include "data/engine.h"
#include "exchanger/geometry/pass_arrangement.h"
#include "exchanger/geometry/plate_geometry.h"
#include "exchanger/rating/rating.h"
#include "run/contexts/rating.h"
#include "services/message_log.h"
#include "streamprops/stream_state.h"
#include "support/message_codes.h"
#include "support/stream_tables.h"

namespace plate::testing_support {

/// The passes and the inlet port of one stream.
struct Routing {
  Int passes;
  Int inlet_point;
};

/// 60 channels a side between 0.42 m by 0.9 m plates, for 5 kg/s at 360 K against 10 kg/s at 300 K, counter-current.
/// The streams have no properties until the test adds them.
class TestExchanger {
 public:
  static constexpr double kPlateArea = 0.378;         // m2
  static constexpr double kWallResistance = 3e-5;     // m2 K/W
  static constexpr double kFoulingResistance = 5e-5;  // Of each stream, m2 K/W.

  TestExchanger() {
    geometry = {.HorizontalPortCentreDistance = 0.25,
                .VerticalPortCentreDistance = 0.9,
                .PlateThickness = 0.0006,
                .CompressedPlatePitch = 0.0036,
                .PortDiameter = 0.15,
                .PlateWidth = 0.42,
                .AreaOfPlate = kPlateArea,
                .ChevronAngle = 1.0,
                .UserWallConductivity = 0.0006 / kWallResistance,
                .PitchOnSide = {0.0036, 0.0036},
                .PlateMaterial = PlateMetal::kUnspecified,
                .SymmetryCode = PlateSymmetry::kSymmetric};
    DerivePlateGeometry(geometry, CalculationMode::kChecking);
    control.ExchangerNumber = 1;
    control.FlowDistributionCalcs = FlowDistribution::kOff;
    control.IncludeNozzDPCalc = YesNo::kNo;
    engine.multipliers = {Filled(1.0), Filled(1.0)};
    walls.arFoulResistance.fill(kFoulingResistance);
    streams.arMassFlowRate = {5.0, 10.0};
    streams.arInletPressure = {1e6, 1e6};
    streams.arEstimatedDP = {5e4, 5e4};
    streams.FoulingMargin = 0.0;
    Route({1, 1}, {1, 4});
  }

  /// Gives both streams constant properties and their inlet temperatures.
  void FillWithWater(double inlet_1 = 360.0, double inlet_2 = 300.0) {
    for (Int s = 1; s <= kStreamCount; ++s) AddConstantLiquid(engine.properties, s);
    SetInlet(1, FlashKind::kTemperature, inlet_1);
    SetInlet(2, FlashKind::kTemperature, inlet_2);
  }

  void SetInlet(Int s, FlashKind kind, double given) {
    const ThxState state = StateOf(s, kind, given);
    streams.arInletTemperature(s) = state.temperature;
    streams.arInletEnthalpy(s) = state.enthalpy;
    streams.arQualityIn(s) = state.quality;
  }

  /// The channels are shared equally among the passes.
  void Route(Routing first, Routing second, Int channels_1 = 60, Int channels_2 = 60) {
    control.TotalNumberChannels = {channels_1, channels_2};
    control.ChannelsPerPass.fill(0);
    for (Int s = 1; s <= kStreamCount; ++s) {
      const auto [count, inlet] = s == 1 ? first : second;
      control.NumberOfPasses(s) = count;
      control.InletPortPoint(s) = inlet;
      control.OutletPortPoint(s) = OutletPointAfterPasses(inlet, count);
      for (Int pass = 1; pass <= count; ++pass)
        control.ChannelsPerPass(pass, s) = control.TotalNumberChannels(s) / count;
    }
  }

  /// Equal passes, with stream 2 entering where stream 1 leaves.
  void RouteCounterCurrent(Int count) { Route({count, 1}, {count, OutletPointAfterPasses(1, count)}); }

  /// Of one exchanger, m2.
  double Area() const { return Real(control.TotalNumberChannels(1) + control.TotalNumberChannels(2) - 1) * kPlateArea; }

  /// Gives both streams the film coefficient that makes this overall coefficient, W/(m2 K).
  void SetOverallCoefficient(double coefficient) {
    const double film = 2.0 / (1.0 / coefficient - kWallResistance - 2.0 * kFoulingResistance);
    walls.arUserLiquidHTC = walls.arUserTwoPhaseHTC = walls.arUserVaporHTC = {film, film};
  }

  /// Sets the outlet states that go with a duty, W, as the heat balance would.
  void SetDuty(double duty) {
    const Int hot = streams.arInletTemperature(1) > streams.arInletTemperature(2) ? 1 : 2;
    streams.TotalHeatExchanged = duty;
    streams.arOutletPressure.fill(kNotGiven);
    for (Int s = 1; s <= kStreamCount; ++s) {
      streams.arOutletEnthalpy(s) = streams.arInletEnthalpy(s) + (s == hot ? -duty : duty) / streams.arMassFlowRate(s);
      const ThxState state = StateOf(s, FlashKind::kEnthalpy, streams.arOutletEnthalpy(s));
      streams.arOutletTemperature(s) = state.temperature;
      streams.arQualityOut(s) = state.quality;
    }
  }

  void SetUpSections() { SetUpPassArrangement(rating, log); }

  void Check(double duty) { Rate(CalculationMode::kChecking, duty); }

  void Simulate(double first_guess) { Rate(CalculationMode::kSimulation, first_guess); }

  /// Heat gained by a stream, W.
  double HeatGain(Int s) const {
    return streams.arMassFlowRate(s) * (streams.arOutletEnthalpy(s) - streams.arInletEnthalpy(s));
  }

  /// Available over required area.
  double AreaRatio() const {
    double sum = 0.0;
    for (Int k = 1; k <= passes.SectionCount; ++k) sum += passes.SectionAreaRatioInverse(k);
    return Real(passes.SectionCount) / sum;
  }

  /// The numbers of the recorded messages, in order.
  std::vector<Int> Messages() const { return CodesOf(engine.messages); }

  const std::unique_ptr<Engine> storage = std::make_unique<Engine>();
  Engine& engine = *storage;
  CaseControl& control = engine.control;
  ExchangerGeometry& geometry = engine.geometry;
  StreamData& streams = engine.streams;
  StreamWallData& walls = engine.walls;
  PassResults& passes = engine.passes;
  ErrorWarningCounts counts;
  const MessageLog log{engine.messages, counts};
  const RatingContext rating = MakeRatingContext(engine);

 private:
  ThxState StateOf(Int s, FlashKind kind, double given) const {
    return GetStreamState(engine.properties, s, InterpolationMode::kLinear, kind, streams.arInletPressure(s), given);
  }

  void Rate(CalculationMode mode, double duty) {
    control.CalcMode = mode;
    SetDuty(duty);
    engine.property_cache.Invalidate();
    DerivePlateGeometry(geometry, mode);
    SetUpSections();
    RunSimulationOrChecking(rating, mode, log);
  }
};

}  // namespace plate::testing_support
