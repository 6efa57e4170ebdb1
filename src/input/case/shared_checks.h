#pragma once

#include "input/checked_input.h"

// The items that more than one of the input readers look at.
namespace plate {

/// How the plate dimensions are taken.
enum class PlateGeometryCode : Int { kChecked = 1, kAsGiven = 2 };

/// The plate geometry code.
inline InputCheck PlateGeometryCheck() { return OneOf({.line = 104, .item = 2, .stream = 1}, {1, 2}); }

/// The symmetry code of the plate.
inline InputCheck PlateSymmetryCheck() { return OneOf({.line = 104, .item = 4, .stream = 1}, {1, 2}); }

/// The type of application of a PROC area.
inline InputCheck ApplicationCheck(Int area) { return OneOf({.line = 213, .item = 1, .stream = area}, {0, 1, 2, 3}); }

/// Whether a type of application is one of the two with a change of phase.
constexpr bool IsPhaseChangeApplication(Int application) { return application == 1 || application == 2; }

/// The fouling resistance of a PROC area.
constexpr InputCheck FoulingResistanceCheck(Int area) {
  return Measured({.line = 204, .item = 5, .stream = area}, Quantity::kFoulingResistance,
                  {.error_low = 0.0, .warn_low = 0.0, .warn_high = 0.01, .error_high = 1.0});
}

}  // namespace plate
