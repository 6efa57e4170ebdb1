// The numbers of the property input lines.
#pragma once

#include "base/numeric.h"
#include "data/properties/data_set_store.h"

namespace plate::property_line {

// The header of a stream data set.
inline constexpr Int kStreamHeader = 302;  ///< Stream, components, phase, data source, bank code, output code.
inline constexpr Int kConditions = 303;    ///< Pressure, flow, molecular weight, temperature limits, VLE method.
inline constexpr Int kOptions = 304;       ///< T-h-x code, pressure dependence, package, type, basis, components.
inline constexpr Int kNonNewtonian = 305;

/// The package code, item 3 of line 304, of a set that gives heat loads on line 310 and no composition.
inline constexpr Int kHeatLoadPackage = 5;

// One value per temperature point.
inline constexpr Int kHeatLoad = 310;
inline constexpr Int kLiquidTemperature = 311;
inline constexpr Int kLiquidDensity = 312;
inline constexpr Int kLiquidSpecificHeat = 313;
inline constexpr Int kLiquidViscosity = 314;
inline constexpr Int kLiquidConductivity = 315;
inline constexpr Int kSurfaceTension = 316;
inline constexpr Int kConsistency = 318;
inline constexpr Int kFlowIndex = 319;
inline constexpr Int kTemperature = 321;
inline constexpr Int kEnthalpy = 322;
inline constexpr Int kQuality = 323;
inline constexpr Int kLiquidEnthalpy = 324;
inline constexpr Int kVapourEnthalpy = 325;
inline constexpr Int kSecondLiquidEnthalpy = 326;
inline constexpr Int kLiquidMolecularWeight = 327;
inline constexpr Int kVapourMolecularWeight = 328;
inline constexpr Int kSecondLiquidMolecularWeight = 329;
inline constexpr Int kSecondLiquidFraction = 330;
inline constexpr Int kVapourTemperature = 331;
inline constexpr Int kVapourDensity = 332;
inline constexpr Int kVapourSpecificHeat = 333;
inline constexpr Int kVapourViscosity = 334;
inline constexpr Int kVapourConductivity = 335;
inline constexpr Int kCompressibility = 336;
inline constexpr Int kSecondLiquidTemperature = 341;
inline constexpr Int kSecondLiquidDensity = 342;
inline constexpr Int kSecondLiquidSpecificHeat = 343;
inline constexpr Int kSecondLiquidViscosity = 344;
inline constexpr Int kSecondLiquidConductivity = 345;
inline constexpr Int kSecondLiquidSurfaceTension = 346;

// Six items per component of a composition.
inline constexpr Int kComponentConstants = 350;
inline constexpr Int kComponentFractions = 351;

/// The header of a component data set: stream, number in the stream, phase, data source, bank code.
inline constexpr Int kComponentHeader = 402;

/// Messages about the fraction of a component in a phase name a line of their own, from 401 to 550.
constexpr Int PhaseFractionLine(PhaseGroup group, Int component) {
  return 350 + kMaxCompositionComponents * Code(group) + component;
}
constexpr bool IsPhaseFractionLine(Int line) { return line >= 401 && line <= 550; }
constexpr PhaseGroup PhaseOfFractionLine(Int line) {
  return static_cast<PhaseGroup>((line - 401) / kMaxCompositionComponents + 1);
}
constexpr Int ComponentOfFractionLine(Int line) { return (line - 401) % kMaxCompositionComponents + 1; }

/// Whether the items of a line run six to a component.
constexpr bool IsComponentItemLine(Int line) { return line == kComponentConstants || line == kComponentFractions; }

/// The group of six, counted from 1, in which an item lies, and its place from 1 to 6 in that group.
constexpr Int GroupOfItem(Int item) { return (item + kItemsPerInputRow - 1) / kItemsPerInputRow; }
constexpr Int PlaceOfItem(Int item) { return item - kItemsPerInputRow * (GroupOfItem(item) - 1); }

}  // namespace plate::property_line
