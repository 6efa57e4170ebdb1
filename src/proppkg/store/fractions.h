#pragma once

#include "base/array.h"
#include "data/properties/property_codes.h"

namespace plate {

/// A component whose fraction does not exceed this is absent.
inline constexpr double kLeastFraction = 1e-10;

/// Gives the normalised mass and mole fractions of a composition in either form; any basis but mass means moles.
/// Fractions of components that are all absent are copied as they are. Molecular weights below 1 kg/kmol count as 1,
/// and the result is false when a mixture has such a weight. A kind whose shares sum to 0 is left unnormalised.
bool ConvertMoleMassFractions(CompositionBasis basis, Row<const double> fractions, Row<const double> molecular_weights,
                              Row<double> mass_fractions, Row<double> mole_fractions);

}  // namespace plate
