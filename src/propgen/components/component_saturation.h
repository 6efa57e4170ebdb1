#pragma once

#include "base/numeric.h"
#include "data/properties/component_data.h"

namespace plate {

/// What is wanted of a component's saturation line.
enum class SaturationMode : Int {
  kTemperatureOfLiquid = -1,  ///< As kTemperature, but a liquid-only component's table is used too.
  kTemperature = 1,           ///< The saturation temperature, K, at a pressure.
  kVapourPressure = 2,        ///< The vapour pressure, Pa, at a temperature.
};

/// The answer, 1 K or 1 Pa, for a component that has no saturation line.
inline constexpr double kNoSaturation = 1.0;

/// A point of the saturation line, from the vapour-pressure equation or else the table; `given` is in Pa or K.
double ComputeComponentSaturation(const ComponentSlot& component, SaturationMode mode, double given);

}  // namespace plate
