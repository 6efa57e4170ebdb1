// Three components with handbook constants and the simplest property laws, and a NEL40 package that knows them.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "data/properties/nel40_package.h"
#include "data/properties/property_package_tables.h"

namespace plate::testing_support {

/// Constant specific heats, and a saturation line straight in ln P against 1/T from the boiling to the critical point.
struct TextbookComponent {
  std::string_view name;
  Int code;
  double molecular_weight, critical_temperature, critical_pressure, critical_density, acentric_factor;
  double boiling_point, latent_heat_at_boiling_point, gas_specific_heat;
  double liquid_density, liquid_specific_heat;

  // Slope B, in kelvin, of the line ln P = A - B/T that passes through 101325 Pa at the boiling
  // point and the critical pressure at the critical temperature. For propane, ln(41.9) / (1/231.1
  // - 1/369.8) gives about 2300 K. Both methods below use it, which keeps them exact inverses of
  // each other.
  double ClapeyronSlope() const {
    return std::log(critical_pressure / 101325.0) / (1.0 / boiling_point - 1.0 / critical_temperature);
  }
  double VapourPressure(double t) const {
    return 101325.0 * std::exp(ClapeyronSlope() * (1.0 / boiling_point - 1.0 / t));
  }
  // The pressure must be above zero, as its logarithm is taken.
  double SaturationTemperature(double p) const {
    return 1.0 / (1.0 / boiling_point - std::log(p / 101325.0) / ClapeyronSlope());
  }
  double GasEnthalpy(double t) const { return gas_specific_heat * (t - 298.15); }
  // The slope is the gas specific heat less that of the liquid, so the enthalpy in Liquid(), gas
  // enthalpy minus latent heat, rises by exactly liquid_specific_heat per kelvin. The straight
  // line does not fall to zero at the critical point: propane still has about 298 kJ/kg there.
  double LatentHeat(double t) const {
    return latent_heat_at_boiling_point + (gas_specific_heat - liquid_specific_heat) * (t - boiling_point);
  }
  Nel40Phase Liquid(double t) const {
    return {liquid_density, liquid_specific_heat, GasEnthalpy(t) - LatentHeat(t), 1.5e-4, 0.1, 0.01, {}};
  }
  Nel40Phase Gas(double t, double p) const {
    // Ideal gas law with the gas constant in J/(kmol K): propane at 300 K and 101325 Pa has 1.79
    // kg/m3.
    return {molecular_weight * p / (8314.3 * t), gas_specific_heat, GasEnthalpy(t), 8e-6, 0.018, 0.0, {}};
  }
};

inline constexpr TextbookComponent kPropane{"PROPANE", 17,    44.097, 369.8,  4.25e6, 217.0,
                                            0.152,     231.1, 426e3,  1680.0, 500.0,  2600.0};
inline constexpr TextbookComponent kButane{"BUTANE", 18,    58.123, 425.2,  3.8e6, 228.0,
                                           0.199,    272.7, 386e3,  1700.0, 575.0, 2400.0};
inline constexpr TextbookComponent kNitrogen{"NITROGEN", 5,    28.013, 126.2,  3.39e6, 312.0,
                                             0.039,      77.4, 199e3,  1040.0, 808.0,  2040.0};

/// Mass-weighted means of the components' phases; a gas is ideal.
inline void MixTextbookPhases(const TextbookComponent& component, double mole_fraction, const Nel40Request& request,
                              Nel40Answer& answer) {
  const double mass = mole_fraction * component.molecular_weight;
  answer.constants.molecular_weight += mass;
  // A first component with no share would otherwise divide zero by zero below.
  if (mass == 0.0) return;
  // Share of the mass added so far, which makes the steps below a running mean. For equal moles of
  // propane and butane the first share is 1 and the second 29.06 / 51.11 = 0.569.
  const double share = mass / answer.constants.molecular_weight;
  const Nel40Phase liquid = component.Liquid(request.temperature);
  const Nel40Phase gas = component.Gas(request.temperature, request.pressure);
  for (const auto property : {&Nel40Phase::density, &Nel40Phase::specific_heat, &Nel40Phase::enthalpy,
                              &Nel40Phase::viscosity, &Nel40Phase::conductivity, &Nel40Phase::surface_tension}) {
    answer.liquid.*property += share * (liquid.*property - answer.liquid.*property);
    answer.vapour.*property += share * (gas.*property - answer.vapour.*property);
  }
  // Replaces the blended density: a mean of gas densities weighted by mass is not that of an ideal
  // mixture, which follows from the mean molecular weight.
  answer.vapour.density = answer.constants.molecular_weight * request.pressure / (8314.3 * request.temperature);
}

/// Takes the place of the NEL40 package: `engine.nel40 = TextbookNel40`.
inline Nel40Answer TextbookNel40(const Nel40Request& request) {
  Nel40Answer answer;
  for (Int i = 1; i <= request.components.size(); ++i) {
    const TextbookComponent* found = nullptr;
    for (const TextbookComponent* known : {&kPropane, &kButane, &kNitrogen}) {
      // The sign of a code is ignored, so -17 finds propane as well.
      if (known->code == std::abs(request.components(i))) found = known;
    }
    if (found == nullptr) {
      answer.status = kNel40NoDataForCode;
    } else if (request.query == Nel40Query::kConstants) {
      // The lower end of the saturation line, 147.9 K for propane.
      const double lowest = 0.4 * found->critical_temperature;
      answer.name = found->name;
      answer.constants = {found->molecular_weight,      found->critical_temperature, found->critical_pressure,
                          found->critical_density,      found->acentric_factor,      lowest,
                          found->VapourPressure(lowest)};
    } else if (request.query == Nel40Query::kSaturationAtPressure) {
      answer.saturation_temperature = found->SaturationTemperature(request.pressure);
    } else {
      MixTextbookPhases(*found, request.mole_fractions(i), request, answer);
      // These two are not blended: the last known component in the list sets them.
      answer.latent_heat = found->LatentHeat(request.temperature);
      answer.vapour_pressure = found->VapourPressure(request.temperature);
    }
  }
  return answer;
}

}  // namespace plate::testing_support
