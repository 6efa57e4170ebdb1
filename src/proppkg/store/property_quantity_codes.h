// The unit quantities of the values of a host property set, from tables of their own.
#pragma once

#include "base/numeric.h"

namespace plate {

/// The part of a host property set whose entry is asked for.
enum class PropertyTableKind : Int {
  kColumn = 1,         ///< A point column, 1 to 40.
  kHeader = 2,         ///< A header value, 1 to 26.
  kComponentItem = 3,  ///< An item of a component's line 350, 1 to 6.
};

/// Code that answers for an entry that does not exist.
inline constexpr Int kNoSuchEntry = -9;

/// Nothing in a run calls this; it answers with the quantity code under which an entry would be converted, 0 for none.
/// Its tables differ from those of the conversion: every enthalpy column answers 8 and the consistency 0, and the flow
/// for the heat load answers 9.
Int GetPropertyQuantityCode(PropertyTableKind kind, Int index);

}  // namespace plate
