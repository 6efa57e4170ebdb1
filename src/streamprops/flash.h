// The state of a stream on the temperature-enthalpy-quality curves of its data sets.
//
// In every look-up the sign of the pressure, Pa, chooses how the stream's pressure levels are used: above 0.001 as
// its pressure dependence says, around zero the first level alone, and below -0.001 the magnitude with the bubble and
// dew points shifted to it.
#pragma once

#include "base/interpolation.h"
#include "base/numeric.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// What is given of a state.
enum class FlashKind : Int {
  kTemperatureVapourEnd = -1,  ///< Temperature; of an isothermal phase change the vapour end.
  kAsGiven = 0,                ///< Temperature and quality; the state record takes the whole state as it stands.
  kTemperature = 1,            ///< Temperature; of an isothermal phase change the liquid end.
  kEnthalpy = 2,
  kQuality = 3,
  kBubblePoint = 4,
  kDewPoint = 5,
};

/// Where on its curve a state lies.
enum class PhaseRegion : Int { kUnknown = 0, kLiquid = 1, kBubblePoint = 2, kTwoPhase = 3, kDewPoint = 4, kVapour = 5 };

/// Outcome of a state look-up.
enum class FlashStatus : Int {
  kNotConverged = -1,  ///< The enthalpy does not give back the temperature within 0.01 K.
  kDone = 0,
  kNotTwoPhase = 1,  ///< A two-phase state was asked for where there is none; a flash returns the first point.
};

/// Mass fractions of two liquid phases in the whole stream.
struct LiquidSplit {
  double first = 0.0;
  double second = 0.0;
};

/// A state with the slopes of the curve through it.
struct ThxState : ThxPoint {
  double dT_dh = kNotGiven;    ///< K kg/J.
  double dx_dh = kNotGiven;    ///< kg/J.
  LiquidSplit liquid_split{};  ///< Formed only for a given temperature with linear interpolation.
  PhaseRegion region = PhaseRegion::kUnknown;
  FlashStatus status = FlashStatus::kDone;
};

/// The point of which only `given`, the temperature, enthalpy or quality that `kind` names, is known.
ThxPoint KnownPoint(FlashKind kind, double given);

/// Completes `known` at a pressure. A negative stream ignores its table link; one without data sets gets `known` back.
ThxState FlashOnStreamTables(const PropertyPackageTables& tables, Int stream, InterpolationMode interpolation,
                             FlashKind kind, double pressure, const ThxPoint& known);

/// The flash from the one value that `kind` names.
ThxState GetStreamStateUnrefined(const PropertyPackageTables& tables, Int stream, InterpolationMode interpolation,
                                 FlashKind kind, double pressure, double given);

}  // namespace plate
