#pragma once

#include <string_view>

#include "base/numeric.h"
#include "data/quantity.h"

namespace plate {

/// The unit system of an input block, a data set or a report.
enum class UnitSystemCode : Int {
  kInternal = 0,         ///< K, Pa, J/kg, W, kg/s, m: what the engine calculates in and the host sends.
  kSi = 1,               ///< deg C, bar, kJ/kg, kW, kg/h, mm.
  kBritish = 2,          ///< deg F, psia, Btu, lb, in, ft.
  kMetric = 3,           ///< deg C, kgf/cm2, kCal, kg/h, mm.
  kSiAbsolute = 4,       ///< As kSi with temperatures in K.
  kBritishAbsolute = 5,  ///< As kBritish with temperatures in deg R.
  kMetricAbsolute = 6,   ///< As kMetric with temperatures in K.
};

/// True for the three systems whose temperatures have no offset.
constexpr bool IsAbsolute(UnitSystemCode system) { return system > UnitSystemCode::kMetric; }

/// The system whose factors and labels a system uses: kInternal, kSi, kBritish or kMetric.
constexpr UnitSystemCode FoldUnitSystem(UnitSystemCode system) {
  return IsAbsolute(system) ? static_cast<UnitSystemCode>(Code(system) - Code(UnitSystemCode::kMetric)) : system;
}

/// The system in which values are shown: SI stands in for kInternal and for a code that names no system, which have
/// no column in the unit table.
constexpr UnitSystemCode PrintableSystem(UnitSystemCode system) {
  return system >= UnitSystemCode::kSi && system <= UnitSystemCode::kMetricAbsolute ? system : UnitSystemCode::kSi;
}

/// The degree as the property package prints it: C, F or, for every absolute scale, K.
constexpr char TemperatureLetter(UnitSystemCode system) {
  if (IsAbsolute(system)) return 'K';
  return system == UnitSystemCode::kBritish ? 'F' : 'C';
}

/// Highest quantity code that has conversion factors; the codes above 25 have no labels.
inline constexpr Int kLastConvertedQuantity = 29;

/// The degree of every unit system, rad.
inline constexpr double kRadiansPerDegree = 0.017453;

/// True for a quantity that is converted between unit systems.
constexpr bool HasUnit(Quantity quantity) { return Code(quantity) >= 1 && Code(quantity) <= kLastConvertedQuantity; }

/// Internal SI units in one unit of the system (of a temperature: in one degree); 1 for kInternal or without a unit.
double UnitFactor(UnitSystemCode system, Quantity quantity);

/// The zero of the system's temperature scale, K; 0 for kInternal and the absolute systems.
double TemperatureOffset(UnitSystemCode system);

/// Name of the unit in the folded system, right-aligned in 10 characters; blank for kInternal or without a unit.
std::string_view UnitLabel(UnitSystemCode system, Quantity quantity);

}  // namespace plate
