// The items that line 302 of a stream set and line 402 of a component set have in common.
#pragma once

#include <cmath>

#include "data/properties/property_codes.h"
#include "legacyprops/value_checks.h"

namespace plate {

inline constexpr Int kStreamItem = 1;
inline constexpr Int kComponentItem = 2;  ///< How many a stream has; which of them a component is.
inline constexpr Int kPhaseItem = 3;
inline constexpr Int kSourceItem = 4;
inline constexpr Int kBankCodeItem = 5;

/// The kind of set for which a source is reported as not linked.
enum class UnlinkedFor : Int { kStream = 1, kComponent = 2 };

/// Of a stream number, and of a component's number within its stream.
inline constexpr Bands kNumberLimits = Between(0.99, 20.1);

inline constexpr Bands kPhaseLimits = Between(-0.1, 2.1);

/// Stores a checked phase. The check takes a zero for an omission, but here it means liquid.
inline void StorePhase(const CheckedItem& checked, double given, PhaseState& phase) {
  if (checked.accepted() || std::abs(given) < 1e-21) phase = static_cast<PhaseState>(checked.code());
}

/// A data source without the minus sign that asks for an export, as far as `highest` reaches.
inline double UnsignedSource(double given, double highest) { return given > -highest ? std::abs(given) : given; }

}  // namespace plate
