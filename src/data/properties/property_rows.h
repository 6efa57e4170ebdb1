// The small tables from which data sets are made. All values are SI and start as not given.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/property_limits.h"

namespace plate {

using TableRow = Array<double, kMaxTablePoints>;     ///< One quantity at the points of a property table.
using CurveRow = Array<double, kMaxCurvePoints>;     ///< One quantity at the points of a T-h-x curve.
using ComponentRow = Array<double, kMaxComponents>;  ///< One value per component.

/// A run of consecutive data sets or points; empty while `first` is 0.
struct IndexRange {
  Int first = 0;
  Int last = 0;
};

/// Lower and upper temperature, K.
struct TemperatureRange {
  double lower = kNotGiven;
  double upper = kNotGiven;
};

/// A quantity at the two ends of the two-phase range.
struct BubbleAndDew {
  double bubble = kNotGiven;
  double dew = kNotGiven;
};

/// A point of a T-h-x curve; also the difference of two, or the derivative of one with respect to ln P.
struct ThxPoint {
  double temperature = kNotGiven;  ///< K.
  double enthalpy = kNotGiven;     ///< J/kg.
  double quality = kNotGiven;      ///< Vapour mass fraction.
};

/// A state of a stream. Until it has been completed, any value but the pressure may be missing.
struct StatePoint {
  double pressure = kNotGiven;     ///< Pa.
  double temperature = kNotGiven;  ///< K.
  double enthalpy = kNotGiven;     ///< J/kg.
  double quality = kNotGiven;      ///< Vapour mass fraction.
};

/// A temperature-enthalpy-quality curve, coldest point first.
struct ThxRows {
  CurveRow temperature = Filled(kNotGiven);  ///< K.
  CurveRow enthalpy = Filled(kNotGiven);     ///< J/kg.
  CurveRow quality = Filled(kNotGiven);      ///< Vapour mass fraction.
};

/// One point of a curve, counted from 1.
inline ThxPoint PointOf(const ThxRows& curve, Int point) {
  return {curve.temperature(point), curve.enthalpy(point), curve.quality(point)};
}

/// The rows of a curve in the order in which they are read and printed.
inline constexpr CurveRow ThxRows::*kThxRowOrder[] = {&ThxRows::temperature, &ThxRows::enthalpy, &ThxRows::quality};

/// Properties that both phases have, at rising temperatures.
struct PhaseRows {
  TableRow temperature = Filled(kNotGiven);    ///< K.
  TableRow density = Filled(kNotGiven);        ///< kg/m3.
  TableRow specific_heat = Filled(kNotGiven);  ///< J/(kg K).
  TableRow viscosity = Filled(kNotGiven);      ///< Pa s.
  TableRow conductivity = Filled(kNotGiven);   ///< W/(m K).
};

/// Vapour properties at the data set's pressure.
using VapourRows = PhaseRows;

/// Liquid properties.
struct LiquidRows : PhaseRows {
  TableRow surface_tension = Filled(kNotGiven);  ///< N/m.
};

/// The rows of a vapour table in the order in which they are read and printed.
inline constexpr TableRow VapourRows::*kVapourRowOrder[] = {&VapourRows::temperature, &VapourRows::density,
                                                            &VapourRows::specific_heat, &VapourRows::viscosity,
                                                            &VapourRows::conductivity};

/// The rows of a liquid table in the order in which they are read and printed.
inline constexpr TableRow LiquidRows::*kLiquidRowOrder[] = {&LiquidRows::temperature,   &LiquidRows::density,
                                                            &LiquidRows::specific_heat, &LiquidRows::viscosity,
                                                            &LiquidRows::conductivity,  &LiquidRows::surface_tension};

/// Parameters of a power-law liquid at the points of its liquid table.
struct PowerLawRows {
  TableRow consistency = Filled(kNotGiven);  ///< K, Pa s^n.
  TableRow flow_index = Filled(kNotGiven);   ///< n.
};

}  // namespace plate
