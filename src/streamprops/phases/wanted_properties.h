#pragma once

namespace plate {

/// Which of the five phase properties to compute; the others come back as not given.
struct WantedProperties {
  bool density = false;
  bool specific_heat = false;
  bool viscosity = false;
  bool conductivity = false;
  bool surface_tension = false;  ///< Of a vapour, the slope of its specific heat.
};

inline constexpr WantedProperties kAllProperties{true, true, true, true, true};
inline constexpr WantedProperties kDensityOnly{.density = true};
inline constexpr WantedProperties kSpecificHeatOnly{.specific_heat = true};

}  // namespace plate
