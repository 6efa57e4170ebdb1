// The forty components that the package knows by name, and the interaction parameters of their pairs.
#pragma once

#include <string_view>

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// The code of a petroleum fraction in the PPDS bank.
inline constexpr Int kPetroleumFractionCode = 9999;

/// The code of a name or formula in the bank of `source`, or 0. Only its first five characters count.
Int LookUpBuiltInComponentCode(DataSource source, std::string_view name);

/// Enters the known SRK interaction parameters of the built-in components among `slots`; other pairs keep theirs.
void SetBuiltInInteractionParameters(IndexRange slots, PropertyPackageTables& tables);

}  // namespace plate
