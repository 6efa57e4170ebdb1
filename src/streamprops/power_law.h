// Liquids whose shear stress follows a power of the shear rate.
#pragma once

#include "base/numeric.h"
#include "data/properties/phase_properties.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// The two parameters of a power-law liquid; the defaults stand for a Newtonian one.
struct PowerLawParameters {
  double consistency = 0.01;  ///< K, Pa s^n.
  double flow_index = 1.0;    ///< n.
};

/// Dimensionless numbers of a liquid flow, with the viscosity on which they are based.
struct PowerLawNumbers {
  double reynolds = 0.0;
  double prandtl = 0.0;
  double viscosity = 0.0;  ///< Apparent viscosity, Pa s; the liquid's own when it is Newtonian.
};

/// K and n of a stream at a pressure, Pa, and a temperature, K; outside its table the end values hold.
PowerLawParameters GetPowerLawParameters(const PropertyPackageTables& tables, Int stream, double pressure,
                                         double temperature);

/// Metzner-Reed numbers at a mass flux, kg/(m2 s), and a diameter, m. Within 0.001 of n = 1 the liquid is Newtonian.
PowerLawNumbers PowerLawReynoldsAndPrandtl(double mass_flux, double diameter, const PowerLawParameters& power_law,
                                           const PhaseProperties& liquid);

/// The viscosity, Pa s, that stands for a power-law liquid at a point of its table: the apparent one at a nominal flow,
/// or, within 0.001 of n = 1, the given one (the consistency where none is given).
double NominalViscosity(const PowerLawParameters& power_law, const LiquidRows& liquid, Int point);

}  // namespace plate
