#pragma once

#include <algorithm>

#include "base/array.h"
#include "base/numeric.h"
#include "data/unit_table.h"

namespace plate {

/// Number of process streams of the exchanger.
inline constexpr Int kStreamCount = 2;

/// Stream 2 for stream 1, and the reverse.
constexpr Int OtherStream(Int stream) { return 3 - stream; }

/// Largest number of passes of a stream.
inline constexpr Int kMaxPasses = 5;

/// The port point at which a stream leaves after `passes` passes; a single pass leaves at its inlet's end of the pack.
constexpr Int OutletPointAfterPasses(Int inlet_point, Int passes) {
  if (passes == 1) return 5 - inlet_point;
  if (passes % 2 == 0) return inlet_point % 2 == 0 ? inlet_point - 1 : inlet_point + 1;
  return inlet_point > 2 ? inlet_point - 2 : inlet_point + 2;
}

/// What a case calculates.
enum class CalculationMode : Int {
  kUnset = 0,
  kDesign = 1,                ///< "DESIG": find a plate and an arrangement.
  kChecking = 2,              ///< "CHECK": compare the area of an exchanger with what a duty needs.
  kSimulation = 3,            ///< "SIMUL": find the duty of an exchanger.
  kDesignWithGivenPlate = 4,  ///< "EXTEN": find an arrangement of the user's plate.
};

/// True for the two modes that search for a design.
constexpr bool IsDesignMode(CalculationMode mode) {
  return mode == CalculationMode::kDesign || mode == CalculationMode::kDesignWithGivenPlate;
}

/// True for the two modes that rate a specified exchanger.
constexpr bool IsRatingMode(CalculationMode mode) {
  return mode == CalculationMode::kChecking || mode == CalculationMode::kSimulation;
}

/// A yes or no as the host codes it.
enum class YesNo : Int { kUnset = 0, kYes = 1, kNo = 2 };

/// What happens to the phase of a stream between its inlet and its outlet.
enum class PhaseClass : Int { kNone = 0, kLiquid = 1, kVapour = 2, kCondensing = 3, kEvaporating = 4 };

/// Whether the rating distributes the flow unevenly over the channels.
enum class FlowDistribution : Int {
  kOff = -1,
  kAutomatic = 0,  ///< Off unless the rating finds the port losses large.
  kOn = 1,
  kSwitchedOn = 2,  ///< Was automatic, and the rating has switched it on.
};

/// Which built-in plate correlation is used.
enum class CorrelationVersion : Int { kAngleTables = -1, kGeneralisedChevron = 0 };

/// How the design search judges a candidate.
enum class DesignMethod : Int { kUnset = 0, kFullRating = 1, kFivePointEstimate = 2 };

/// The options and the pass arrangement of the case.
struct CaseControl {
  /// What the case calculates.
  CalculationMode CalcMode = CalculationMode::kUnset;
  /// Unit system of the reports.
  UnitSystemCode OutputUnits = UnitSystemCode::kInternal;
  /// Phase behaviour of each stream, set by the heat-load stage.
  Array<PhaseClass, kStreamCount> PhaseChangeClass{};
  /// Flow-distribution option.
  FlowDistribution FlowDistributionCalcs = FlowDistribution::kAutomatic;
  /// The double-banked stream, or 0 for none.
  Int DoubleBankingOption = 0;
  /// Channels of each stream in one exchanger.
  Array<Int, kStreamCount> TotalNumberChannels{};
  /// Passes of each stream.
  Array<Int, kStreamCount> NumberOfPasses{};
  /// Channels by (pass, stream); 0 beyond the passes of the stream.
  Array<Int, kMaxPasses, kStreamCount> ChannelsPerPass{};
  /// Inlet port of each stream: 1 and 2 at the top, 3 and 4 at the bottom, 1 and 4 at the first section; 0 unknown.
  Array<Int, kStreamCount> InletPortPoint{};
  /// Outlet port of each stream, coded as the inlet.
  Array<Int, kStreamCount> OutletPortPoint{};
  /// Exchangers in parallel.
  Int ExchangerNumber = 0;
  /// Version of the built-in plate correlation.
  CorrelationVersion CorrelationVersionNumber = CorrelationVersion::kGeneralisedChevron;
  /// Whether stream 1 flows on side 1 of the plate, the side whose pitch and performance data come first.
  YesNo SideOneIsHot = YesNo::kUnset;
  /// Whether the nozzle pressure drops are included.
  YesNo IncludeNozzDPCalc = YesNo::kUnset;
  /// How the design search judges a candidate.
  DesignMethod DesignCalcMethod = DesignMethod::kUnset;

  /// The smaller of the two streams' pass counts.
  Int FewerPasses() const { return std::min(NumberOfPasses(1), NumberOfPasses(2)); }
  /// The larger of the two streams' pass counts.
  Int MorePasses() const { return std::max(NumberOfPasses(1), NumberOfPasses(2)); }
};

}  // namespace plate
