#pragma once

#include <cmath>

#include "base/array.h"
#include "base/numeric.h"
#include "data/case/case_control.h"
#include "data/case/performance_curves.h"
#include "data/message_table.h"
#include "data/properties/property_rows.h"

namespace plate {

/// A real value of each of the two streams.
using StreamPair = Array<double, kStreamCount>;

/// Largest number of component fractions in the process data of a stream.
inline constexpr Int kMaxProcessComponents = 20;

/// What the fractions of a composition refer to.
enum class FractionBasis : Int {
  kFromComponentInput = -1,  ///< The old property input path takes the fractions from its lines 402.
  kMole = 0,
  kMass = 1,
};

/// What the heat balance revises when a stream is over-specified.
enum class BalanceRevision : Int { kUnset = 0, kHeatLoad = 1, kOutletState = 2, kMassFlow = 5 };

/// How the two streams flow relative to each other.
enum class FlowArrangement : Int { kOther = 0, kCounterCurrent = 1, kCoCurrent = 2 };

/// The process conditions of the two streams, by stream number.
struct StreamData {
  /// Mass flow, kg/s.
  StreamPair arMassFlowRate = Filled(kNotGiven);
  /// Inlet temperature, K.
  StreamPair arInletTemperature = Filled(kNotGiven);
  /// Outlet temperature, K.
  StreamPair arOutletTemperature = Filled(kNotGiven);
  /// Inlet pressure, Pa.
  StreamPair arInletPressure = Filled(kNotGiven);
  /// Allowable pressure drop, Pa.
  StreamPair arMaxDP = Filled(kNotGiven);
  /// Estimated pressure drop, Pa.
  StreamPair arEstimatedDP = Filled(kNotGiven);
  /// Fractions by (stream, component), normalised to a sum of 1.
  Array<double, kStreamCount, kMaxProcessComponents> arComposition = Filled(kNotGiven);
  /// Vapour mass fraction at the inlet.
  StreamPair arQualityIn = Filled(kNotGiven);
  /// Vapour mass fraction at the outlet.
  StreamPair arQualityOut = Filled(kNotGiven);
  /// Heat load, W; after the heat balance negative for the hot stream.
  StreamPair arStreamHeatLoad = Filled(kNotGiven);
  /// Maximum heat flux, W/m2.
  StreamPair arMaxHeatFlux = Filled(kNotGiven);
  /// Fraction of the allowable pressure drop that the ports may take.
  StreamPair arPortDPFraction = Filled(kNotGiven);
  /// Velocity of input line 207 item 3, labelled the minimum between the plates, m/s.
  StreamPair arMinPlateVel = Filled(kNotGiven);
  /// Velocity of input line 207 item 4, labelled the maximum; after the calculation the largest found, m/s.
  StreamPair arMaxPlateVel = Filled(kNotGiven);
  /// Specific enthalpy at the inlet, J/kg.
  StreamPair arInletEnthalpy = Filled(kNotGiven);
  /// Specific enthalpy at the outlet, J/kg.
  StreamPair arOutletEnthalpy = Filled(kNotGiven);
  /// Outlet pressure, Pa: estimated at first, then calculated.
  StreamPair arOutletPressure = Filled(kNotGiven);
  /// Liquid flow of stream 1 at its inlet (1) and its outlet (2), kg/s.
  Array<double, 2> LiquidMassHot = Filled(kNotGiven);
  /// Liquid flow of stream 2 at its inlet (1) and its outlet (2), kg/s.
  Array<double, 2> LiquidMassCold = Filled(kNotGiven);
  /// Vapour flow of stream 1 at its inlet (1) and its outlet (2), kg/s.
  Array<double, 2> VaporMassHot = Filled(kNotGiven);
  /// Vapour flow of stream 2 at its inlet (1) and its outlet (2), kg/s.
  Array<double, 2> VaporMassCold = Filled(kNotGiven);
  /// Duty of the exchanger, W.
  double TotalHeatExchanged = kNotGiven;
  /// Fouling margin of a design, percent.
  double FoulingMargin = kNotGiven;
  /// Basis of arComposition.
  Array<FractionBasis, kStreamCount> arCompositionBasis{};
  /// What the heat balance revises when the stream is over-specified.
  Array<BalanceRevision, kStreamCount> HeatBalanceMethod{};
  /// Flow arrangement, derived from the passes and the ports by the heat-load stage.
  FlowArrangement FlowArrangementCode = FlowArrangement::kOther;
};

/// A stream whose quality changes by more than this between its inlet and its outlet condenses or evaporates.
inline constexpr double kPhaseChangeQuality = 0.001;

/// Whether a stream condenses or evaporates.
inline bool ChangesPhase(const StreamData& streams, Int stream) {
  return std::abs(streams.arQualityOut(stream) - streams.arQualityIn(stream)) > kPhaseChangeQuality;
}

/// Fouling, the user's film coefficients and the wall shear stress, by stream number.
struct StreamWallData {
  /// Fouling resistance, m2 K/W.
  StreamPair arFoulResistance = Filled(kNotGiven);
  /// The user's coefficient for liquid flow, W/m2 K.
  StreamPair arUserLiquidHTC = Filled(kNotGiven);
  /// The user's coefficient for two-phase flow, W/m2 K.
  StreamPair arUserTwoPhaseHTC = Filled(kNotGiven);
  /// The user's coefficient for vapour flow, W/m2 K.
  StreamPair arUserVaporHTC = Filled(kNotGiven);
  /// Calculated wall shear stress, Pa.
  StreamPair arWallStress = Filled(kNotGiven);
};

/// Both fouling resistances together, m2 K/W.
inline double TotalFouling(const StreamWallData& walls) {
  return walls.arFoulResistance(1) + walls.arFoulResistance(2);
}

/// Second index of arHTCMultiplier: the flow regime.
inline constexpr Int kLiquidRegime = 1;
inline constexpr Int kTwoPhaseRegime = 2;
inline constexpr Int kVapourRegime = 3;

/// The user's factors on the calculated coefficients and pressure drops.
struct CoefficientMultipliers {
  /// Factor on the film coefficient by (stream, regime).
  Array<double, kStreamCount, 3> arHTCMultiplier = Filled(kNotGiven);
  /// Factor on the frictional pressure drop of each stream.
  StreamPair arDPMultiplier = Filled(kNotGiven);
};

/// Tells the host where the user has overridden the calculation; HS is stream 1, CS stream 2. Outlives a case.
struct SideMultipliers {
  YesNo HTCMultiplierHS = YesNo::kUnset;                           ///< A film coefficient has a factor other than 1.
  YesNo HTCSpecifiedHS = YesNo::kUnset;                            ///< A film coefficient is given.
  YesNo PDMultiplierHS = YesNo::kUnset;                            ///< The pressure drop has a factor other than 1.
  PerformanceMethod PlatePerfMethodHS = PerformanceMethod::kNone;  ///< Which curves are given.
  YesNo HTCMultiplierCS = YesNo::kUnset;                           ///< A film coefficient has a factor other than 1.
  YesNo HTCSpecifiedCS = YesNo::kUnset;                            ///< A film coefficient is given.
  YesNo PDMultiplierCS = YesNo::kUnset;                            ///< The pressure drop has a factor other than 1.
  PerformanceMethod PlatePerfMethodCS = PerformanceMethod::kNone;  ///< Which curves are given.
};

/// Outcome of the input checks of the values that specify one stream's duty.
struct StreamSpecification {
  CheckResult inlet_temperature = CheckResult::kAccepted;
  CheckResult inlet_quality = CheckResult::kAccepted;
  CheckResult mass_flow = CheckResult::kAccepted;
  CheckResult heat_load = CheckResult::kAccepted;
  CheckResult outlet_temperature = CheckResult::kAccepted;
  CheckResult outlet_quality = CheckResult::kAccepted;
};

/// How each stream is specified, as the process data left it, by stream number. Outlives a case.
using StreamSpecStatus = Array<StreamSpecification, kStreamCount>;

/// The state of stream 1 or 2 where it enters the exchanger.
inline StatePoint InletOf(const StreamData& streams, Int stream) {
  return {streams.arInletPressure(stream), streams.arInletTemperature(stream), streams.arInletEnthalpy(stream),
          streams.arQualityIn(stream)};
}

/// The state of stream 1 or 2 where it leaves the exchanger.
inline StatePoint OutletOf(const StreamData& streams, Int stream) {
  return {streams.arOutletPressure(stream), streams.arOutletTemperature(stream), streams.arOutletEnthalpy(stream),
          streams.arQualityOut(stream)};
}

}  // namespace plate
