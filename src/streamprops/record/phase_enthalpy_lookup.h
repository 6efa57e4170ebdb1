// The enthalpies of a stream's liquid and vapour, each at its own temperature.
#pragma once

#include "base/interpolation.h"
#include "base/numeric.h"
#include "data/properties/property_package_tables.h"
#include "streamprops/flash.h"

namespace plate {

/// The two phases of a stream, each on its own.
struct PhaseEnthalpies {
  double liquid_temperature = kNotGiven;  ///< K.
  double vapour_temperature = kNotGiven;  ///< K.
  double liquid_enthalpy = kNotGiven;     ///< J/kg.
  double vapour_enthalpy = kNotGiven;     ///< J/kg.
};

/// Completes `phases` at a pressure, Pa: the enthalpies from the temperatures, a common temperature from the liquid's
/// enthalpy, or both phases at the bubble or the dew point. Of a single-phase stream only its own enthalpy is found.
FlashStatus InterpolateStreamPropertyTable(const PropertyPackageTables& tables, Int stream,
                                           InterpolationMode interpolation, FlashKind kind, double pressure,
                                           PhaseEnthalpies& phases);

}  // namespace plate
