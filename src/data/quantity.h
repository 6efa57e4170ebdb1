#pragma once

#include "base/numeric.h"

namespace plate {

/// The unit quantity of a value. Codes 1 to 25 index the unit table; 0 and negative codes are not converted.
enum class QuantityCode : Int {
  kNone = 0,
  kTemperature = 1,
  kTemperatureDifference = 2,
  kDensity = 3,
  kSpecificHeat = 4,
  kViscosity = 5,
  kThermalConductivity = 6,
  kSurfaceTension = 7,
  kPressure = 8,
  kSpecificEnthalpy = 9,
  kHeatLoad = 10,
  kMassFlow = 11,
  kSmallLength = 12,
  kArea = 13,
  kVolume = 14,
  kFinsPerLength = 15,
  kAngle = 16,
  kVelocity = 17,
  kHeatTransferCoefficient = 18,
  kFoulingResistance = 19,
  kHeatFlux = 20,
  kMegaPressure = 21,
  kMass = 22,
  kBasePressure = 23,
  kDiffusivity = 24,
  kLargeLength = 25,
};

/// The short name that tables of inputs and reports use.
using Quantity = QuantityCode;

}  // namespace plate
