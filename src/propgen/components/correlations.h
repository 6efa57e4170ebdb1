// Corresponding-states correlations for components and their mixtures.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/component_data.h"
#include "data/properties/property_rows.h"

namespace plate {

/// Gunn and Yamada: a factor proportional to the saturated-liquid density, for reduced temperatures of 0.2 to 0.9999.
double ComputeGunnYamadaVolume(double temperature, double critical_temperature, double acentric_factor);

/// What its density adds to the transport properties of a dilute gas.
struct DenseGasIncrements {
  double reduced_density = 0.0;
  double viscosity = 0.0;     ///< Pa s.
  double conductivity = 0.0;  ///< W/(m K).
};

/// Jossi, Stiel and Thodos for the viscosity (to a reduced density of 3), Stiel and Thodos for the conductivity
/// (to 2.8), of a mixture of mole fractions `composition` at a molar volume, m3/kmol.
DenseGasIncrements CorrectDenseGasTransport(const ComponentSlots& components, IndexRange slots, double volume,
                                            Row<const double> composition);

}  // namespace plate
