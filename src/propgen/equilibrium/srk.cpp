/*
 * Solves the Soave-Redlich-Kwong cubic for a mixture's molar volumes, and turns a chosen volume
 * into fugacity coefficients or a residual enthalpy. The solved SrkMixture carries the mixed
 * parameters and the sums per component that the fugacity coefficients need, so one solve serves
 * both roots. The residual enthalpy takes only the volume from a solve and mixes its own
 * parameters from the tables. Critical constants are divided by without a test, so HasSrkConstants
 * has to hold for the slots beforehand. Nothing is kept between calls.
 */
#include "propgen/equilibrium/srk.h"

#include <algorithm>
#include <cmath>

#include "data/properties/phase_properties.h"
#include "propgen/equilibrium/cubic.h"

namespace plate {
namespace {

constexpr double kOmegaA = 0.42748;
constexpr double kOmegaB = 0.08664;
constexpr double kOmegaBOfEnthalpy = 0.0866404;  // Generated enthalpies depend on the further digits.
constexpr double kCubeRootOfTwoLessOne = 1.2599210498948732 - 1.0;
constexpr double kTraceFraction = 1e-10;
constexpr double kIdealGasPressure = 100.0;
constexpr double kLeastPressure = 1e-6;

/// Soave's slope of the square root of alpha against that of the reduced temperature.
double SoaveSlope(const PureComponentConstants& constants) {
  return 0.48 + constants.acentric_factor * (1.574 - 0.176 * constants.acentric_factor);
}

double RootOfAlpha(const PureComponentConstants& constants, double temperature) {
  // This is 1 at the critical temperature and falls as the temperature rises. With a slope of 0.48
  // it reaches 0 at a reduced temperature near 9.5 and is negative above. MixParameters squares
  // it, while the residual enthalpy uses it with its sign.
  return 1.0 + SoaveSlope(constants) * (1.0 - std::sqrt(temperature / constants.critical_temperature));
}

/// The covolume of a component, m3/kmol, with the given factor.
double Covolume(double omega, const PureComponentConstants& constants) {
  return omega * kMolarGasConstant * constants.critical_temperature / constants.critical_pressure;
}

// Adds to the sums in `mixture`, so it needs one whose sums are still 0 and whose slots and
// temperature are already set.
void MixParameters(const PropertyPackageTables& tables, Row<const double> x, SrkMixture& mixture) {
  const IndexRange slots = mixture.slots;
  ComponentRow a;
  ComponentRow b;
  for (Int i = slots.first; i <= slots.last; ++i) {
    const PureComponentConstants& constants = tables.component(i).ComponentConstants;
    const double critical_attraction =
        kOmegaA * Square(kMolarGasConstant) * Square(constants.critical_temperature) / constants.critical_pressure;
    a(i) = critical_attraction * Square(RootOfAlpha(constants, mixture.temperature));
    b(i) = Covolume(kOmegaB, constants);
  }
  for (Int i = slots.first; i <= slots.last; ++i) {
    for (Int j = slots.first; j <= slots.last; ++j) {
      // The larger slot goes first, so that a pair reads the same entry in either order; the
      // diagonal has no effect on a_ij.
      const double k = tables.InteractionMatrix(std::max(i, j), std::min(i, j));
      const double a_ij = i == j ? a(i) : std::sqrt(a(i) * a(j)) * (1.0 - k);
      const double b_ij = (b(i) + b(j)) / 2.0;
      mixture.a_sums(i) += x(j) * a_ij;
      mixture.b_sums(i) += x(j) * b_ij;
      // Traces are left out of a and b only after the sums per component have been formed, so a
      // trace component still gets a fugacity coefficient.
      if (x(i) < kTraceFraction || x(j) < kTraceFraction) continue;
      mixture.a += x(i) * x(j) * a_ij;
      mixture.b += x(i) * x(j) * b_ij;
    }
  }
}

/// A lone root is a liquid's when it lies below the mixture's pseudo-critical temperature and volume.
SrkRootCode ClassifySingleRoot(const SrkMixture& mixture, double volume) {
  // Inverts the pure-component formulas: with alpha at 1, a / (R b) is 0.42748 / 0.08664 = 4.934
  // critical temperatures, and 3 x 0.2599 squared = 0.2027 brings that back to 1.
  const double critical_temperature = 3.0 * Square(kCubeRootOfTwoLessOne) * mixture.a / (kMolarGasConstant * mixture.b);
  const double critical_volume = mixture.b / kCubeRootOfTwoLessOne;
  return mixture.temperature < critical_temperature && volume < critical_volume ? SrkRootCode::kLiquidLike
                                                                                : SrkRootCode::kVapourLike;
}

bool IsPositive(double value) { return IsValueGiven(value) && value > 0.0; }

}  // namespace

// The acentric factor is not tested, and an empty range passes.
bool HasSrkConstants(const PropertyPackageTables& tables, IndexRange slots) {
  for (Int i = slots.first; i <= slots.last; ++i) {
    if (!tables.component.HasIndex(i)) return false;
    const PureComponentConstants& constants = tables.component(i).ComponentConstants;
    if (!IsPositive(constants.critical_temperature) || !IsPositive(constants.critical_pressure)) return false;
  }
  return true;
}

SrkMixture SolveSrkMixtureRoots(const PropertyPackageTables& tables, IndexRange slots, double temperature,
                                double pressure, Row<const double> composition) {
  SrkMixture mixture;
  mixture.slots = slots;
  mixture.temperature = temperature;
  mixture.pressure = pressure;
  MixParameters(tables, composition, mixture);

  const double rt = kMolarGasConstant * temperature;
  // The equation P = RT / (V - b) - a / (V (V + b)), multiplied out in V and divided by P; the
  // pressure must therefore not be 0.
  const CubicRoots cubic = SolveCubic({.c0 = -mixture.a * mixture.b / pressure,
                                       .c1 = (mixture.a - rt * mixture.b) / pressure - Square(mixture.b),
                                       .c2 = -rt / pressure,
                                       .c3 = 1.0});
  mixture.liquid_volume = cubic.roots(1);
  mixture.vapour_volume = cubic.roots(cubic.count);
  // Far above the critical temperature two of three real roots lie below the covolume and stand for no phase.
  if (cubic.count == 1 || mixture.liquid_volume <= mixture.b) {
    // Both volumes now name the same root, so a caller may ask for either phase and must read
    // root_code to learn which one it got.
    mixture.liquid_volume = mixture.vapour_volume;
    mixture.root_code = ClassifySingleRoot(mixture, mixture.vapour_volume);
  }
  return mixture;
}

ComponentRow ComputeSrkFugacityCoefficients(const SrkMixture& mixture, double volume) {
  const double rt = kMolarGasConstant * mixture.temperature;
  const double compressibility = mixture.pressure * volume / rt;
  // The volume must exceed the covolume for this logarithm to exist.
  const double repulsion = std::log((volume - mixture.b) * mixture.pressure / rt);
  const double attraction = mixture.a / (rt * mixture.b);
  const double packing = std::log(1.0 + mixture.b / volume);
  ComponentRow ln_phi;
  for (Int i = mixture.slots.first; i <= mixture.slots.last; ++i) {
    // With fractions that sum to 1, b_sums(i) is (b(i) + b) / 2, so this ratio is 1 + b(i) / b,
    // and the terms below use it less 1.
    const double size_ratio = 2.0 * mixture.b_sums(i) / mixture.b;
    ln_phi(i) = (compressibility - 1.0) * (size_ratio - 1.0) - repulsion -
                attraction * (2.0 * mixture.a_sums(i) / mixture.a + 1.0 - size_ratio) * packing;
  }
  return ln_phi;
}

double ComputeSrkResidualEnthalpy(const PropertyPackageTables& tables, IndexRange slots, double temperature,
                                  double pressure, double volume, Row<const double> composition) {
  ComponentRow b;
  ComponentRow m;
  ComponentRow q;
  double covolume = 0.0;
  for (Int i = slots.first; i <= slots.last; ++i) {
    const PureComponentConstants& constants = tables.component(i).ComponentConstants;
    b(i) = Covolume(kOmegaBOfEnthalpy, constants);
    m(i) = SoaveSlope(constants);
    // Chosen so that a(i) / RT equals b(i) q(i) squared times the ratio of the two omegas, which
    // lets the pair term do without a(i) itself.
    q(i) = RootOfAlpha(constants, temperature) / std::sqrt(temperature / constants.critical_temperature);
    covolume += composition(i) * b(i);
  }
  double attraction = 0.0;         // a / RT
  double temperature_slope = 0.0;  // T da/dT / RT
  for (Int i = slots.first; i <= slots.last; ++i) {
    for (Int j = slots.first; j <= slots.last; ++j) {
      if (composition(i) <= kTraceFraction || composition(j) <= kTraceFraction) continue;
      const double pair = composition(i) * composition(j) * (1.0 - tables.InteractionMatrix(i, j)) *
                          std::sqrt(b(i) * b(j)) * q(i) * q(j) * kOmegaA / kOmegaBOfEnthalpy;
      attraction += pair;
      // The attraction weakens with temperature, hence the minus. For a lone component at its
      // critical temperature q is 1, so m = 0.5 gives a slope of -0.5 times the pair term.
      temperature_slope -= pair * (m(i) / q(i) + m(j) / q(j)) / 2.0;
    }
  }
  const double rt = kMolarGasConstant * temperature;
  return rt * (pressure * volume / rt - 1.0 -
               (attraction - temperature_slope) / covolume * std::log((volume + covolume) / volume));
}

SrkDeparture ComputeSrkVolumeAndDeparture(const PropertyPackageTables& tables, IndexRange slots, SrkRoot root,
                                          double temperature, double pressure, Row<const double> composition) {
  // Both residuals stay 0 here, and the floor on the pressure keeps the volume finite at zero
  // pressure. A liquid goes through the cubic at any pressure.
  if (pressure < kIdealGasPressure && root == SrkRoot::kVapour) {
    return {.volume = kMolarGasConstant * temperature / std::max(pressure, kLeastPressure)};
  }
  const auto departure_at = [&](double t) -> SrkDeparture {
    const SrkMixture mixture = SolveSrkMixtureRoots(tables, slots, t, pressure, composition);
    const double volume = root == SrkRoot::kVapour ? mixture.vapour_volume : mixture.liquid_volume;
    return {volume, ComputeSrkResidualEnthalpy(tables, slots, t, pressure, volume, composition)};
  };
  SrkDeparture departure = departure_at(temperature);
  // The step is exactly 1 K, so the difference needs no division. The volume is solved again at
  // the lower temperature.
  departure.residual_specific_heat = departure.residual_enthalpy - departure_at(temperature - 1.0).residual_enthalpy;
  return departure;
}

}  // namespace plate
