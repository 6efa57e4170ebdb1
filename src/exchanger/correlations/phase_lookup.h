// The stream look-ups of the exchanger calculation, which reads the property tables linearly.
#pragma once

#include "base/numeric.h"
#include "data/properties/phase_properties.h"
#include "data/results/local_property_cache.h"
#include "streamprops/stream_properties.h"

namespace plate {

/// Whether there is enough liquid at a quality to count.
constexpr bool HasLiquid(double quality) { return quality < kVapourQualityLimit; }

/// Whether there is enough vapour at a quality to count.
constexpr bool HasVapour(double quality) { return quality > kLiquidQualityLimit; }

/// The phases of one stream at a temperature, K, and a pressure, Pa.
struct PhasesAt {
  const PropertyPackageTables& tables;
  Int stream;
  double temperature;
  double pressure;

  PhaseProperties Liquid(WantedProperties wanted = kAllProperties) const {
    return Of(PropertyPhaseSelector::kLiquid, wanted);
  }
  PhaseProperties Vapour(WantedProperties wanted = kAllProperties) const {
    return Of(PropertyPhaseSelector::kVapour, wanted);
  }
  PhaseProperties Of(PropertyPhaseSelector phase, WantedProperties wanted) const {
    return GetStreamProperties(tables, stream, InterpolationMode::kLinear, phase, temperature, pressure, wanted);
  }
};

/// Stands in HomogeneousDensity for the density of a phase that is too scarce to be looked up, kg/m3.
inline constexpr double kAbsentPhaseDensity = 1.0;

/// Density of two phases that move together, kg/m3.
constexpr double HomogeneousDensity(double quality, double liquid_density, double vapour_density) {
  return 1.0 / ((1.0 - quality) / liquid_density + quality / vapour_density);
}

}  // namespace plate
