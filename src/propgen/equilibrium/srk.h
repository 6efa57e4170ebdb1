// The Soave-Redlich-Kwong equation of state. Temperatures in K, pressures in Pa, molar volumes in m3/kmol,
// compositions as mole fractions by component slot.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// The real volume roots that a composition has.
enum class SrkRootCode : Int { kLiquidLike = 1, kVapourLike = 2, kThreeRoots = 3 };

/// The equation's parameters and roots for one composition at one temperature and pressure.
struct SrkMixture {
  IndexRange slots;
  double temperature = 0.0;
  double pressure = 0.0;
  double a = 0.0;              ///< Attraction parameter, Pa m6/kmol2.
  double b = 0.0;              ///< Covolume, m3/kmol.
  ComponentRow a_sums;         ///< For component i, the sum over j of x(j) a(i, j).
  ComponentRow b_sums;         ///< For component i, the sum over j of x(j) b(i, j).
  double liquid_volume = 0.0;  ///< The smallest root.
  double vapour_volume = 0.0;  ///< The largest root; the same when there is only one.
  SrkRootCode root_code = SrkRootCode::kThreeRoots;
};

/// Whether every slot has the positive critical temperature and pressure from which its parameters are formed.
bool HasSrkConstants(const PropertyPackageTables& tables, IndexRange slots);

/// Mixes the components' parameters and solves the cubic for the molar volume.
SrkMixture SolveSrkMixtureRoots(const PropertyPackageTables& tables, IndexRange slots, double temperature,
                                double pressure, Row<const double> composition);

/// ln phi of every component in the phase that has the molar volume `volume`.
ComponentRow ComputeSrkFugacityCoefficients(const SrkMixture& mixture, double volume);

/// Enthalpy above that of the ideal gas, J/kmol, of the phase that has the molar volume `volume`.
double ComputeSrkResidualEnthalpy(const PropertyPackageTables& tables, IndexRange slots, double temperature,
                                  double pressure, double volume, Row<const double> composition);

/// The root wanted where there are three.
enum class SrkRoot : Int { kVapour = 2, kLiquid = 3 };

/// How far a phase is from the ideal gas.
struct SrkDeparture {
  double volume = 0.0;                  ///< m3/kmol.
  double residual_enthalpy = 0.0;       ///< J/kmol.
  double residual_specific_heat = 0.0;  ///< Rise of the residual enthalpy over the last kelvin, J/(kmol K).
};

/// Molar volume and residual enthalpy of a phase; a vapour below 100 Pa is an ideal gas.
SrkDeparture ComputeSrkVolumeAndDeparture(const PropertyPackageTables& tables, IndexRange slots, SrkRoot root,
                                          double temperature, double pressure, Row<const double> composition);

}  // namespace plate
