// What the design search works out about the streams before it tries a plate.
#pragma once

#include "base/numeric.h"
#include "data/case/exchanger_geometry.h"
#include "data/case/stream_data.h"
#include "exchanger/design/design_context.h"

namespace plate {

/// Copies the flows, limits and end states of the heat balance into the work arrays, and classes the phases.
void PrepareDesignStreamData(const DesignContext& design);

/// The port that one stream needs at one of its ends.
struct PortNeed {
  double diameter = 0.0;        ///< m, with one exchanger.
  double velocity_limit = 0.0;  ///< m/s
  NozzleEnd end = NozzleEnd::kInlet;
};

/// What the velocity limits ask of the ports and the channels.
struct FlowLimits {
  PortNeed largest_port;
  StreamPair allowed_mass_flux;  ///< The larger of those at the two ends, kg/(m2 s).
  StreamPair mean_density;       ///< At the mean specific volume, kg/m3.
  StreamPair smallest_density;   ///< kg/m3
};

/// Applies the user's velocity limits, or else 6 m/s for liquid and 100 m/s for vapour, to the prepared end states.
FlowLimits FindFlowLimits(const DesignContext& design);

}  // namespace plate
