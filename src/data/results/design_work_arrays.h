#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/property_rows.h"

namespace plate {

/// What the design search needs to know of a stream.
struct DesignStream {
  /// Mass flow, kg/s.
  double mass_flow = kNotGiven;
  /// Heat taken up: negative for stream 1, positive for stream 2, W.
  double duty = kNotGiven;
  /// Allowed pressure drop, Pa.
  double allowed_dp = kNotGiven;
  /// Fouling resistance, m2 K/W.
  double fouling_resistance = kNotGiven;
  /// Port pressure drop of one pass with the candidate's plate, Pa.
  double port_dp_per_pass = kNotGiven;
  /// Homogeneous density at the inlet, kg/m3.
  double inlet_density = kNotGiven;
  /// Homogeneous density at the outlet, kg/m3.
  double outlet_density = kNotGiven;
  /// Conductivity of the plate at the inlet temperature, W/m K.
  double wall_conductivity = kNotGiven;
};

/// Both ends of a stream.
struct DesignStreamEnds {
  /// State at the exchanger inlet.
  StatePoint inlet;
  /// State at the exchanger outlet.
  StatePoint outlet;
};

/// The phases of a stream as the design search sees them.
enum class DesignPhaseClass : Int { kOther = 0, kLiquid = 1, kVapour = 2, kPhaseChange = 3 };

/// The pass arrangement of one stream of a candidate; whole numbers held as reals, as the search forms them.
struct CandidateSide {
  /// Passes.
  double passes = kNotGiven;
  /// Channels in each pass.
  double channels_per_pass = kNotGiven;
};

/// What the evaluation of a candidate found for one stream.
struct CandidateSideEvaluation {
  /// Available over required area; the same for both streams.
  double area_ratio = kNotGiven;
  /// Mean film coefficient, W/m2 K.
  double film_coefficient = kNotGiven;
  /// Film coefficient in series with the stream's fouling resistance, W/m2 K.
  double fouled_film_coefficient = kNotGiven;
  /// Channel pressure drop, Pa.
  double plate_dp = kNotGiven;
  /// Port pressure drop, Pa.
  double port_dp = kNotGiven;
  /// Mean exponent of the Reynolds number in the heat-transfer law.
  double heat_transfer_exponent = kNotGiven;
  /// Mean exponent of the mass flux in the frictional gradient.
  double friction_exponent = kNotGiven;
  /// Mean frictional pressure gradient, Pa/m.
  double friction_gradient = kNotGiven;
};

/// What the evaluation of a candidate found for the exchanger as a whole.
struct CandidateOverall {
  /// Available over required area.
  double area_ratio = kNotGiven;
  /// Overall coefficient without fouling, W/m2 K.
  double clean_coefficient = kNotGiven;
  /// Overall coefficient with both fouling resistances, W/m2 K.
  double dirty_coefficient = kNotGiven;
  /// Dirty coefficient reduced by the fouling margin, W/m2 K.
  double design_coefficient = kNotGiven;
  /// Log-mean temperature difference, K.
  double lmtd = kNotGiven;
  /// Correction factor F of the log-mean temperature difference.
  double correction_factor = kNotGiven;
};

/// The values that pass between the design search and the evaluation of one candidate. Arrays are by stream.
struct DesignWorkArrays {
  /// Flows, duties and limits.
  Array<DesignStream, 2> DesignStreamValues{};
  /// Inlet and outlet states.
  Array<DesignStreamEnds, 2> DesignEndStates{};
  /// Phase classes.
  Array<DesignPhaseClass, 2> DesignStreamCodes{};
  /// Exchangers in parallel of the candidate.
  double DesignExchangers = kNotGiven;
  /// Pass arrangement of the candidate.
  Array<CandidateSide, 2> DesignCandidate{};
  /// Results of the last evaluation, by stream.
  Array<CandidateSideEvaluation, 2> DesignEvaluation{};
  /// Overall results of the last evaluation.
  CandidateOverall DesignOverall;
};

}  // namespace plate
