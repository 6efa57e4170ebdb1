#pragma once

#include "exchanger/correlations/two_phase_flow.h"
#include "streamprops/stream_state_record.h"

namespace plate {

/// What drives boiling at a point, and what the plate would give for each phase by itself.
struct BoilingConditions {
  double pressure;            ///< Pa
  double wall_superheat;      ///< Wall less bulk temperature, K.
  double liquid_reynolds;     ///< Of the liquid flowing alone.
  double liquid_friction;     ///< Friction factor of the liquid flowing alone.
  double vapour_friction;     ///< Friction factor of the vapour flowing alone.
  double liquid_factor;       ///< Heat-transfer factor of the liquid flowing alone.
  double vapour_coefficient;  ///< Of the vapour flowing alone, W/(m2 K).
  double plate_enhancement;   ///< Liquid-only heat transfer of this plate over that of a 65-degree plate.
};

/// Film coefficient of a boiling stream, W/(m2 K): Chen's sum of a convective and a nucleate part, with corrections
/// for the plate and for mixtures.
double BoilingHeatTransferCoefficient(const TwoPhaseFlow& flow, const TwoPhaseData& saturation,
                                      const BoilingConditions& conditions);

}  // namespace plate
