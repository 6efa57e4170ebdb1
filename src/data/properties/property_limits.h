// Capacities of the property package.
#pragma once

#include "base/numeric.h"

namespace plate {

inline constexpr Int kMaxPropertyStreams = 20;  ///< Streams that the property input may describe.
inline constexpr Int kMaxDataSets = 40;         ///< Data sets, each one stream at one pressure level.
inline constexpr Int kMaxComponents = 20;       ///< Component slots, shared by all streams.
inline constexpr Int kMaxTablePoints = 24;      ///< Points of a phase property table or an equilibrium grid.
inline constexpr Int kMaxCurvePoints = 26;      ///< Points of a T-h-x curve: a table's, a bubble and a dew point.
inline constexpr Int kMaxComponentPoints = 12;  ///< Points of a component's saturation or ideal-gas table.

/// Values in one row of a property input line.
inline constexpr Int kItemsPerInputRow = 6;

}  // namespace plate
