// The one entry of NEL40, an outside physical-property package. All values are SI.
#pragma once

#include <functional>

#include "base/array.h"
#include "base/fixed_text.h"
#include "base/numeric.h"

namespace plate {

/// What the package is asked for.
enum class Nel40Query : Int {
  kConstants = 1,                ///< Name and constants of one component.
  kLiquid = 2,                   ///< The liquid and its molecular weight at the temperature and pressure.
  kVapour = 3,                   ///< The vapour and its molecular weight at the temperature and pressure.
  kSaturationAtTemperature = 4,  ///< Both saturated phases, the vapour pressure and the latent heat.
  kSaturationAtPressure = 5,     ///< The saturation temperature.
  kIdealGas = 7,                 ///< The vapour as an ideal gas at the temperature.
};

/// A question about one component or a mixture.
struct Nel40Request {
  Nel40Query query = Nel40Query::kConstants;
  double temperature = 0.0;          ///< K.
  double pressure = 0.0;             ///< Pa.
  Row<const Int> components;         ///< Bank codes.
  Row<const double> mole_fractions;  ///< One per component.
};

/// The constants of a component; of a mixture, only the molecular weight.
struct Nel40Constants {
  double molecular_weight = 0.0;      ///< kg/kmol.
  double critical_temperature = 0.0;  ///< K.
  double critical_pressure = 0.0;     ///< Pa.
  double critical_density = 0.0;      ///< kg/m3.
  double acentric_factor = 0.0;
  double lowest_temperature = 0.0;      ///< K, of the vapour-pressure data.
  double lowest_vapour_pressure = 0.0;  ///< Pa, at that temperature.
};

/// The package's own codes on how it came by a phase's values.
using Nel40Diagnostics = Array<Int, 12>;

/// The properties of one phase.
struct Nel40Phase {
  double density = 0.0;          ///< kg/m3.
  double specific_heat = 0.0;    ///< J/(kg K).
  double enthalpy = 0.0;         ///< J/kg.
  double viscosity = 0.0;        ///< Pa s.
  double conductivity = 0.0;     ///< W/(m K).
  double surface_tension = 0.0;  ///< N/m, of a liquid.
  Nel40Diagnostics diagnostics;
};

/// What the package returns; whatever the query does not cover stays 0.
struct Nel40Answer {
  Int status = 0;  ///< Up to 0 success; 104, 105 and from 201 an error; otherwise a warning.
  FixedText<20> name;
  Nel40Constants constants;
  Nel40Phase liquid;
  Nel40Phase vapour;
  double latent_heat = 0.0;             ///< J/kg.
  double vapour_pressure = 0.0;         ///< Pa.
  double saturation_temperature = 0.0;  ///< K.
};

inline constexpr Int kNel40NoDataForCode = 304;  ///< Status: the bank does not hold the component.
inline constexpr Int kNel40NotLinked = 9999;     ///< Status: the engine was built without the package.

/// Whether a positive status means an error rather than a warning.
constexpr bool IsNel40Error(Int status) { return status == 104 || status == 105 || status >= 201; }

/// The entry of an engine without the package: every request fails.
inline Nel40Answer CallNel40Package(const Nel40Request& /*request*/) {
  Nel40Answer answer;
  answer.status = kNel40NotLinked;
  return answer;
}

/// The package as the engine calls it; anything that answers the queries can take its place.
using Nel40Package = std::function<Nel40Answer(const Nel40Request&)>;

/// Asks the package about one component alone.
inline Nel40Answer AskAboutComponent(const Nel40Package& package, Nel40Query query, Int code, double temperature = 0.0,
                                     double pressure = 0.0) {
  const Array<Int, 1> components = {code};
  const Array<double, 1> mole_fractions = {1.0};
  return package({query, temperature, pressure, components, mole_fractions});
}

}  // namespace plate
