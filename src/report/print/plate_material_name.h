#pragma once

#include <string_view>

#include "data/case/exchanger_geometry.h"

namespace plate {

/// The plate metal as the design report names it, trailing blanks included.
constexpr std::string_view PlateMaterialName(PlateMetal metal) {
  switch (metal) {
    case PlateMetal::kStainless304:
      return "ST.STEEL (SS-304) ";
    case PlateMetal::kTitanium:
      return "TITANIUM ";
    case PlateMetal::kStainless304L:
      return "ST.STEEL (SS-304L)";
    case PlateMetal::kStainless316:
      return "ST.STEEL (SS-316)";
    case PlateMetal::kStainless316L:
      return "ST.STEEL (SS-316L) ";
    case PlateMetal::kHastelloy:
      return "HASTELLOY ";
    default:
      return "UNSPECIFIED";
  }
}

/// The plate metal as the report of a check or a simulation names it.
constexpr std::string_view RatedPlateMaterialName(PlateMetal metal) {
  if (metal == PlateMetal::kStainless304) return "STAINLESS STEEL";
  return metal == PlateMetal::kTitanium ? "TITANIUM" : PlateMaterialName(metal);
}

}  // namespace plate
