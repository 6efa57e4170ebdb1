#pragma once

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"
#include "propgen/state_point.h"

namespace plate {

/// A liquid whose flow index is this close to 1 is Newtonian.
inline constexpr double kNewtonianTolerance = 0.0001;

/// The numbers of each phase flowing alone; not given for a phase that is absent.
struct PhaseNumbers {
  double liquid_reynolds = kNotGiven;
  double vapour_reynolds = kNotGiven;
  double liquid_prandtl = kNotGiven;
  double vapour_prandtl = kNotGiven;
};

/// The numbers at a mass flux, kg/(m2 s), and a diameter, m; those of a power-law liquid at its apparent viscosity.
PhaseNumbers StreamReynoldsAndPrandtl(const PropertyPackageTables& tables, Int stream, const StatePoint& state,
                                      double mass_flux, double diameter);

}  // namespace plate
