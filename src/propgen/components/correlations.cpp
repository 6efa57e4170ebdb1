/*
 * Computes a density factor for one saturated liquid, and what density adds to the viscosity and
 * conductivity of a gas mixture. For the mixture, mole-fraction means of the critical constants
 * give a reduced density and a scaling factor xi; the correlations turn the reduced density into
 * increments, which are then divided by xi. Nothing is kept between calls.
 */
#include "propgen/components/correlations.h"

#include <algorithm>
#include <cmath>

#include "data/properties/phase_properties.h"

namespace plate {
namespace {

constexpr double kAtmosphere = 101325.0;
constexpr double kDiluteReducedDensity = 0.1;

double ReducedLiquidVolume(double tr) {
  if (tr <= 0.8) {
    return 0.33593 - 0.33953 * tr + 1.51941 * Square(tr) - 2.02512 * IntPow(tr, 3) + 1.11422 * IntPow(tr, 4);
  }
  const double rest = 1.0 - tr;
  return 1.0 + 1.3 * std::sqrt(rest) * std::log10(rest) - 0.50879 * rest - 0.91534 * Square(rest);
}

/// The increment times xi, Pa s, of the reduced density held to the range of the correlation.
double JossiStielThodos(double reduced_density) {
  const double r = std::clamp(reduced_density, kDiluteReducedDensity, 3.0);
  const double p = 1.023 + 0.23364 * r + 0.58533 * Square(r) - 0.40758 * IntPow(r, 3) + 0.093324 * IntPow(r, 4);
  return 1e-7 * (IntPow(p, 4) - 1.0);
}

/// Below its range the increment is taken linearly to zero: the increment at its lower end, scaled once it has been
/// divided by xi.
double DenseGasViscosityIncrement(double reduced_density, double xi) {
  // At zero density the polynomial still gives p = 1.023, so p^4 - 1 would leave about 0.095 where
  // the increment has to vanish. A reduced density of 0.05 therefore takes the value at 0.1 and
  // halves it.
  const double increment = JossiStielThodos(reduced_density) / xi;
  return reduced_density < kDiluteReducedDensity ? increment * (reduced_density / kDiluteReducedDensity) : increment;
}

double StielThodos(double reduced_density) {
  const double r = std::min(reduced_density, 2.8);
  if (r < 0.5) return 1.4e-7 * (std::exp(0.535 * r) - 1.0);
  if (r < 2.0) return 1.31e-7 * (std::exp(0.67 * r) - 1.069);
  return 2.976e-8 * (std::exp(1.155 * r) + 2.016);
}

}  // namespace

double ComputeGunnYamadaVolume(double temperature, double critical_temperature, double acentric_factor) {
  // The upper limit keeps 1 - tr above zero. At the critical point itself the logarithm would be
  // infinite and its product with the zero root NaN.
  const double tr = std::clamp(temperature / critical_temperature, 0.2, 0.9999);
  const double gamma = 0.29607 - 0.09045 * tr - 0.04842 * Square(tr);
  return 1.0 / (ReducedLiquidVolume(tr) * (1.0 - acentric_factor * gamma));
}

DenseGasIncrements CorrectDenseGasTransport(const ComponentSlots& components, IndexRange slots, double volume,
                                            Row<const double> composition) {
  double molecular_weight = 0.0;
  double tc = 0.0;
  double vc = 0.0;
  double zc = 0.0;
  for (Int i = slots.first; i <= slots.last; ++i) {
    const PureComponentConstants& constants = components(i).ComponentConstants;
    molecular_weight += composition(i) * constants.molecular_weight;
    tc += composition(i) * constants.critical_temperature;
    vc += composition(i) * constants.critical_volume;
    zc += composition(i) * constants.critical_pressure * constants.critical_volume /
          (kMolarGasConstant * constants.critical_temperature);
  }
  // The critical pressure follows from the mean zc, tc and vc and is not itself averaged. It goes
  // into xi in atmospheres; in Pa, xi would come out some two thousand times smaller.
  const double pc_in_atmospheres = zc * kMolarGasConstant * tc / (vc * kAtmosphere);
  const double xi = std::pow(tc / (IntPow(molecular_weight, 3) * IntPow(pc_in_atmospheres, 4)), 0.166667);
  const double reduced_density = vc / volume;
  return {.reduced_density = reduced_density,
          .viscosity = DenseGasViscosityIncrement(reduced_density, xi),
          .conductivity = 418.68 * StielThodos(reduced_density) / (IntPow(zc, 5) * xi * molecular_weight)};
}

}  // namespace plate
