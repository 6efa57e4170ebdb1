#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/phase_properties.h"

namespace plate {

/// The phases present at a point of a channel.
using LocalPhaseCode = PhaseState;

/// The properties last evaluated for one stream, and the state that they belong to.
struct CachedStreamProperties {
  PhaseProperties liquid;
  PhaseProperties vapour;
  double wall_viscosity = kNotGiven;    ///< Of the single phase at the wall temperature, Pa s.
  double bulk_temperature = kNotGiven;  ///< K
  double wall_temperature = kNotGiven;  ///< K
  double pressure = kNotGiven;          ///< Pa
  LocalPhaseCode phase = LocalPhaseCode::kLiquid;
  LocalPhaseCode wall_phase = LocalPhaseCode::kLiquid;  ///< The single phase whose wall viscosity is held.
};

/// Spares the wall-temperature iteration from looking up properties at a state that has hardly moved.
struct LocalPropertyCache {
  Array<CachedStreamProperties, 2> streams{};

  /// Makes the next local coefficient of either stream evaluate its properties afresh.
  void Invalidate() {
    for (Int s = 1; s <= 2; ++s) {
      streams(s).bulk_temperature = 0.0;
      streams(s).wall_temperature = 0.0;
      streams(s).pressure = 0.0;
    }
  }
};

}  // namespace plate
