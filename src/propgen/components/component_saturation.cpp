#include "propgen/components/component_saturation.h"

#include <algorithm>
#include <cmath>

namespace plate {
namespace {

constexpr double kThreeCoefficientMark = 1e15;  // A fourth coefficient from here on selects Antoine's form.
constexpr int kMaxEvaluations = 11;
constexpr double kLnPressureTolerance = 0.001;
constexpr double kLowestExtrapolatedLnPressure = -6.0;
constexpr double kUncompressedLnPressure = 20.0;

struct SaturationPoint {
  double temperature;
  double ln_pressure;
};

/// Two points joined by a straight line in ln P against 1/T.
struct ClapeyronLine {
  SaturationPoint from;
  SaturationPoint to;

  double LnPressureAt(double temperature) const {
    const double share =
        to.temperature * (from.temperature - temperature) / (temperature * (from.temperature - to.temperature));
    return from.ln_pressure + (to.ln_pressure - from.ln_pressure) * share;
  }

  double TemperatureAt(double ln_pressure) const {
    const double share = (ln_pressure - from.ln_pressure) / (to.ln_pressure - from.ln_pressure);
    return 1.0 / ((1.0 - share) / from.temperature + share / to.temperature);
  }
};

SaturationPoint CriticalPointOf(const PureComponentConstants& constants) {
  return {constants.critical_temperature, std::log(constants.critical_pressure)};
}

ClapeyronLine RangeOfEquation(const PureComponentConstants& constants) {
  return {{constants.lower_limit_temperature, constants.lower_limit_ln_pressure}, CriticalPointOf(constants)};
}

/// Wagner's equation, or Antoine's held clear of its pole.
double LnPressureByEquation(const PureComponentConstants& constants, double temperature) {
  const VapourPressureCoefficients& k = constants.vapour_pressure;
  if (k.d < kThreeCoefficientMark) {
    const double tau = std::max(1.0 - temperature / constants.critical_temperature, 0.0);
    const double series = k.a * tau + k.b * std::pow(tau, 1.5) + k.c * IntPow(tau, 3) + k.d * IntPow(tau, 6);
    return std::log(constants.critical_pressure) + series * constants.critical_temperature / temperature;
  }
  const double c = temperature < -2.0 * k.c ? -temperature / 2.0 : k.c;
  return k.a - k.b / (temperature + c);
}

double VapourPressureByEquation(const PureComponentConstants& constants, double temperature) {
  if (temperature >= constants.lower_limit_temperature && temperature <= constants.critical_temperature) {
    return std::exp(LnPressureByEquation(constants, temperature));
  }
  return std::exp(std::max(RangeOfEquation(constants).LnPressureAt(temperature), kLowestExtrapolatedLnPressure));
}

/// Regula falsi inside the equation's range, the line through its ends outside.
double TemperatureByEquation(const PureComponentConstants& constants, double ln_pressure) {
  ClapeyronLine bracket = RangeOfEquation(constants);
  double temperature = bracket.TemperatureAt(ln_pressure);
  if (!(ln_pressure >= bracket.from.ln_pressure && ln_pressure <= bracket.to.ln_pressure)) return temperature;
  for (int evaluation = 1; evaluation < kMaxEvaluations; ++evaluation) {
    const SaturationPoint trial{temperature, LnPressureByEquation(constants, temperature)};
    if (std::abs(ln_pressure - trial.ln_pressure) < kLnPressureTolerance) break;
    (trial.ln_pressure < ln_pressure ? bracket.from : bracket.to) = trial;
    temperature = bracket.TemperatureAt(ln_pressure);
  }
  return temperature;
}

/// The table interval that serves for `value` of the row `key`; above the table, the line to the critical point.
ClapeyronLine TableLineFor(const ComponentSlot& component, ComponentTableRow SaturationRows::*key, double value) {
  const SaturationRows& rows = component.ComponentTableRecord.saturation;
  const Int count = component.ComponentTableRecord.saturation_count;
  const auto point = [&rows](Int j) { return SaturationPoint{rows.temperature(j), std::log(rows.vapour_pressure(j))}; };
  Int j = 1;
  while (j < count && value > (rows.*key)(j)) ++j;
  if (count == 1 || value > (rows.*key)(count)) return {CriticalPointOf(component.ComponentConstants), point(j)};
  return {point(j == 1 ? 2 : j - 1), point(j)};
}

double VapourPressureByTable(const ComponentSlot& component, double temperature) {
  const double ln_pressure =
      TableLineFor(component, &SaturationRows::temperature, temperature).LnPressureAt(temperature);
  const double excess = std::abs(ln_pressure) / kUncompressedLnPressure;
  return std::exp(excess > 1.0 ? std::copysign(kUncompressedLnPressure + std::log(excess), ln_pressure) : ln_pressure);
}

double TemperatureByTable(const ComponentSlot& component, double pressure) {
  return TableLineFor(component, &SaturationRows::vapour_pressure, pressure).TemperatureAt(std::log(pressure));
}

bool HasSaturationLine(const PureComponentTables& tables) {
  const SaturationRows& rows = tables.saturation;
  return tables.saturation_count >= 2 && IsValueGiven(rows.vapour_pressure(1)) &&
         IsValueGiven(rows.vapour_pressure(2)) && IsValueGiven(rows.temperature(2));
}

}  // namespace

double ComputeComponentSaturation(const ComponentSlot& component, SaturationMode mode, double given) {
  const PureComponentConstants& constants = component.ComponentConstants;
  const bool wants_pressure = mode == SaturationMode::kVapourPressure;
  if (constants.ComponentPhaseIndicator != PhaseState::kTwoPhase) {
    const bool table_serves = mode == SaturationMode::kTemperatureOfLiquid &&
                              constants.ComponentPhaseIndicator == PhaseState::kLiquid &&
                              HasSaturationLine(component.ComponentTableRecord);
    return table_serves ? TemperatureByTable(component, given) : kNoSaturation;
  }
  if (IsValueGiven(constants.vapour_pressure.a)) {
    return wants_pressure ? VapourPressureByEquation(constants, given)
                          : TemperatureByEquation(constants, std::log(given));
  }
  if (component.ComponentTableRecord.saturation_count < 1) return kNoSaturation;
  return wants_pressure ? VapourPressureByTable(component, given) : TemperatureByTable(component, given);
}

}  // namespace plate
