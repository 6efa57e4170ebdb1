#pragma once

#include "base/numeric.h"
#include "data/results/pass_results.h"
#include "exchanger/geometry/pack_layout.h"
#include "exchanger/rating_context.h"
#include "streamprops/stream_state.h"

namespace plate {

/// Keeps a stream's pressure from falling so low that its properties lose their meaning, and remembers having done so.
struct PressureFloor {
  double minimum = 0.0;  ///< Pa
  bool reached = false;

  /// The pressure, raised to the minimum if need be.
  double Hold(double pressure) {
    if (!(pressure < minimum)) return pressure;
    reached = true;
    return minimum;
  }
};

/// The floors of the two streams.
using PressureFloors = Array<PressureFloor, kStreamCount>;

/// The whole state of a stream at a pressure, Pa, and an enthalpy, J/kg.
inline SectionEndState CompleteEndState(const RatingContext& rating, Int stream, double pressure, double enthalpy) {
  const ThxState state =
      GetStreamState(rating.tables, stream, InterpolationMode::kCubic, FlashKind::kEnthalpy, pressure, enthalpy);
  return {.EndPressure = pressure,
          .EndTemperature = state.temperature,
          .EndEnthalpy = enthalpy,
          .EndQuality = state.quality,
          .EndTempSlope = state.dT_dh};
}

/// The state in which a stream enters a section.
inline SectionEndState& SectionInlet(PassResults& passes, Int section, Int stream) {
  return passes.PassEndStates(InletEnd(passes, section, stream), section, stream);
}

/// The state in which a stream leaves a section.
inline SectionEndState& SectionOutlet(PassResults& passes, Int section, Int stream) {
  return passes.PassEndStates(OtherEnd(InletEnd(passes, section, stream)), section, stream);
}

/// Sets a stream's state at the outlet of a section from that at the inlet, a gain in enthalpy, J/kg, and the latest
/// estimate of the friction loss.
inline void SetSectionOutlet(const RatingContext& rating, Int section, Int stream, double enthalpy_gain,
                             PressureFloor& floor) {
  const SectionEndState& inlet = SectionInlet(rating.passes, section, stream);
  const double pressure = floor.Hold(inlet.EndPressure - rating.passes.section_plate_dp(section, stream));
  SectionOutlet(rating.passes, section, stream) =
      CompleteEndState(rating, stream, pressure, inlet.EndEnthalpy + enthalpy_gain);
}

}  // namespace plate
