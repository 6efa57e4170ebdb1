// The entry through which the calculation asks for the state of a stream.
#pragma once

#include "base/interpolation.h"
#include "base/numeric.h"
#include "data/properties/property_package_tables.h"
#include "streamprops/flash.h"

namespace plate {

/// The flash, with temperatures kept positive and a cubic curve's enthalpy made to give back its temperature.
ThxState RefineStreamState(const PropertyPackageTables& tables, Int stream, InterpolationMode interpolation,
                           FlashKind kind, double pressure, const ThxPoint& known);

/// State at a pressure, Pa, from the temperature, enthalpy or quality that `kind` names; bubble and dew need none.
ThxState GetStreamState(const PropertyPackageTables& tables, Int stream, InterpolationMode interpolation,
                        FlashKind kind, double pressure, double given = kNotGiven);

}  // namespace plate
