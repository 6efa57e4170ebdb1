// Fluids whose enthalpy is linear in temperature within each phase, so that a heat balance can be done by hand.
#pragma once

#include <initializer_list>

#include "data/properties/property_package_tables.h"
#include "streamprops/flash.h"
#include "support/stream_tables.h"

namespace plate::testing_support {

inline constexpr double kCurvePressure = 1e5;        // Pa
inline constexpr double kLiquidSpecificHeat = 4000;  // J/(kg K); the enthalpy of the liquid is 0 at 300 K.
inline constexpr double kVapourSpecificHeat = 2000;  // J/(kg K)
inline constexpr double kBubbleTemperature = 400;    // K
inline constexpr double kBubbleEnthalpy = 4e5;       // J/kg
inline constexpr double kDewEnthalpy = 2.4e6;        // J/kg

/// Makes a curve the only data set of a stream, in place of any that it had.
inline void SetCurve(PropertyPackageTables& tables, Int stream, std::initializer_list<ThxPoint> points,
                     const CurveRange& range) {
  tables.stream(stream).StreamDataSetRange = {};
  DataSetTables& set =
      AddDataSet(tables, stream, kCurvePressure, range.two_phase() ? PhaseState::kTwoPhase : PhaseState::kLiquid);
  for (const ThxPoint& point : points) AddCurvePoint(set, point.temperature, point.enthalpy, point.quality);
  set.TwoPhaseRange = range;
}

/// A liquid that never boils.
inline void SetLiquid(PropertyPackageTables& tables, Int stream) {
  SetCurve(tables, stream, {{300, 0, 0}, {kBubbleTemperature, kBubbleEnthalpy, 0}}, {.count = 2});
}

/// The same liquid, boiling over `glide` kelvin.
inline void SetBoilingFluid(PropertyPackageTables& tables, Int stream, double glide = 0.0) {
  const double dew = kBubbleTemperature + glide;
  SetCurve(tables, stream,
           {{300, 0, 0},
            {kBubbleTemperature, kBubbleEnthalpy, 0},
            {dew, kDewEnthalpy, 1},
            {dew + 100, kDewEnthalpy + 100 * kVapourSpecificHeat, 1}},
           {.bubble = 2, .dew = 3, .count = 4});
}

}  // namespace plate::testing_support
