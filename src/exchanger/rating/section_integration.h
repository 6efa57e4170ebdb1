#pragma once

#include "base/numeric.h"
#include "data/case/stream_data.h"
#include "exchanger/rating_context.h"

namespace plate {

/// The length over which an increment's friction acts.
enum class IntegrationMode : Int {
  kSetUp = 1,       ///< An equal share of the plate.
  kChecking = 2,    ///< An equal share of the plate.
  kSimulation = 3,  ///< The length that the increment's duty needs, scaled at the end to the whole plate.
};

/// A section and what flows through it.
struct SectionFlows {
  Int section;
  Int leading_stream;    ///< The integration follows this stream, which is the one that changes phase.
  StreamPair mass_flow;  ///< Through the section, all exchangers together, kg/s.
};

/// The area ratio that stands for a temperature cross.
inline constexpr double kCrossAreaRatio = 10.0;

/// How the integration of a section went.
struct Integration {
  double area_ratio = 0.0;          ///< Required over available area; kCrossAreaRatio after a cross.
  Int crossed_increment = 0;        ///< The increment in which the temperatures crossed; 0 when they did not.
  Int pressure_limited_stream = 0;  ///< The last stream whose pressure had to be held near its end values, or 0.
  bool sound = true;  ///< False when a result is not finite, or a film coefficient or a channel gap not positive.

  bool crossed() const { return crossed_increment > 0; }
};

/// Steps both streams between the section's end states in increments of equal duty and adds up the area that each
/// needs. Leaves the section's profiles, mean coefficients and, unless the temperatures cross, its friction losses.
Integration IntegratePass(const RatingContext& rating, const SectionFlows& flows, IntegrationMode mode);

}  // namespace plate
