#pragma once

#include <array>

#include "base/array.h"
#include "base/numeric.h"
#include "data/input/property_input_store.h"
#include "data/properties/property_limits.h"
#include "data/properties/property_rows.h"
#include "data/unit_table.h"

namespace plate {

inline constexpr Int kHostHeaderItems = 26;
inline constexpr Int kHostColumns = 40;

/// The header values of a host property set: six each from lines 302 to 305 and two from line 306.
enum class HostHeaderItem : Int {
  kSetIndex = 0,  ///< Not stored; asks `GetHostSetHeaderValue` for the number of the set.
  kStream = 1,
  kComponentCount = 2,
  kPhase = 3,  ///< 0 liquid, 1 vapour, 2 two-phase.
  kDataSource = 4,
  kDatabankCode = 5,
  kOutputCode = 6,
  kPressure = 7,
  kHeatLoadFlow = 8,
  kMolecularWeight = 9,
  kLowerTemperature = 10,
  kUpperTemperature = 11,
  kVleMethod = 12,
  kThxCode = 13,
  kPressureDependence = 14,
  kMixingRule = 15,
  kStreamType = 16,
  kCompositionBasis = 17,
  kCompositionComponentCount = 18,
  kFirstNonNewtonianItem = 19,
  kDiffusionCoefficient = 25,
  kDiffusionTemperature = 26,
};

/// The quantities tabulated at the points of a host property set.
enum class HostColumn : Int {
  kLiquidTemperature = 1,
  kLiquidEnthalpy = 2,
  kLiquidDensity = 4,
  kLiquidSpecificHeat = 5,
  kLiquidViscosity = 6,
  kLiquidConductivity = 7,
  kLiquidSurfaceTension = 8,
  kLiquidMolecularWeight = 9,
  kLine317 = 10,
  kVapourTemperature = 11,
  kVapourEnthalpy = 12,
  kQuality = 13,
  kVapourDensity = 14,  ///< A negative value is minus the compressibility factor.
  kVapourSpecificHeat = 15,
  kVapourViscosity = 16,
  kVapourConductivity = 17,
  kCompressibility = 18,
  kVapourMolecularWeight = 19,
  kLine337 = 20,
  kTemperature = 21,
  kEnthalpy = 22,  ///< The cumulative heat load while the set has a flow for the heat load.
  kHeatLoad = 23,
  kLine320 = 24,
  kConsistency = 25,
  kFlowIndex = 26,
  kSecondLiquidTemperature = 31,
  kSecondLiquidEnthalpy = 32,
  kSecondLiquidFraction = 33,
  kSecondLiquidDensity = 34,
  kSecondLiquidSpecificHeat = 35,
  kSecondLiquidViscosity = 36,
  kSecondLiquidConductivity = 37,
  kSecondLiquidSurfaceTension = 38,
  kSecondLiquidMolecularWeight = 39,
  kLine347 = 40,
};

/// The input line whose points fill a column.
struct HostColumnLine {
  Int line;
  HostColumn column;
};

/// Every line from 310 to 349 that has a column.
inline constexpr auto kHostColumnLines = std::to_array<HostColumnLine>({
    {310, HostColumn::kHeatLoad},
    {311, HostColumn::kLiquidTemperature},
    {312, HostColumn::kLiquidDensity},
    {313, HostColumn::kLiquidSpecificHeat},
    {314, HostColumn::kLiquidViscosity},
    {315, HostColumn::kLiquidConductivity},
    {316, HostColumn::kLiquidSurfaceTension},
    {317, HostColumn::kLine317},
    {318, HostColumn::kConsistency},
    {319, HostColumn::kFlowIndex},
    {320, HostColumn::kLine320},
    {321, HostColumn::kTemperature},
    {322, HostColumn::kEnthalpy},
    {323, HostColumn::kQuality},
    {324, HostColumn::kLiquidEnthalpy},
    {325, HostColumn::kVapourEnthalpy},
    {326, HostColumn::kSecondLiquidEnthalpy},
    {327, HostColumn::kLiquidMolecularWeight},
    {328, HostColumn::kVapourMolecularWeight},
    {329, HostColumn::kSecondLiquidMolecularWeight},
    {330, HostColumn::kSecondLiquidFraction},
    {331, HostColumn::kVapourTemperature},
    {332, HostColumn::kVapourDensity},
    {333, HostColumn::kVapourSpecificHeat},
    {334, HostColumn::kVapourViscosity},
    {335, HostColumn::kVapourConductivity},
    {336, HostColumn::kCompressibility},
    {337, HostColumn::kLine337},
    {341, HostColumn::kSecondLiquidTemperature},
    {342, HostColumn::kSecondLiquidDensity},
    {343, HostColumn::kSecondLiquidSpecificHeat},
    {344, HostColumn::kSecondLiquidViscosity},
    {345, HostColumn::kSecondLiquidConductivity},
    {346, HostColumn::kSecondLiquidSurfaceTension},
    {347, HostColumn::kLine347},
});

/// One stream at one pressure level in a uniform layout.
struct HostPropertySet {
  Array<double, kHostHeaderItems> HostSetHeader = Filled(kNotGiven);
  Array<double, kHostColumns, kMaxTablePoints> HostSetPoints = Filled(kNotGiven);  ///< By column and point.
  UnitSystemCode HostSetUnitSystem = UnitSystemCode::kInternal;
  Int packed_from = 0;  ///< The stream set of the input store that this set was packed from.

  /// A header value.
  double& Header(HostHeaderItem item) { return HostSetHeader(Code(item)); }
  double Header(HostHeaderItem item) const { return HostSetHeader(Code(item)); }

  /// Item 1 to 6 of line 302 to 305, or item 1 or 2 of line 306.
  double& LineItem(Int line, Int item) { return HostSetHeader(kItemsPerInputRow * (line - 302) + item); }
  double LineItem(Int line, Int item) const { return HostSetHeader(kItemsPerInputRow * (line - 302) + item); }

  /// The 24 points of a quantity.
  Array<double, kMaxTablePoints>& Column(HostColumn column) { return HostSetPoints(Code(column)); }
  const Array<double, kMaxTablePoints>& Column(HostColumn column) const { return HostSetPoints(Code(column)); }
};

/// A working copy of the stream sets of the property input, for the input checks and for the import of a deck.
struct HostPropertySets {
  Int HostSetCount = 0;
  Array<HostPropertySet, kMaxDataSets> sets;
  Array<IndexRange, kMaxPropertyStreams> HostStreamSetRange;  ///< The first and last set of each stream.
};

}  // namespace plate
