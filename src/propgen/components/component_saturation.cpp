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

SaturationPoint CriticalPointOf(const PureComponentConstants& constants) {
  return {constants.critical_temperature, std::log(constants.critical_pressure)};
}

/// The straight line ln P = a - b/T through the ends of the equation's range, which extends it beyond them.
struct RangeLine {
  double a;
  double b;

  explicit RangeLine(const PureComponentConstants& constants) {
    const double low = constants.lower_limit_temperature;
    const double high = constants.critical_temperature;
    const double ln_pc = std::log(constants.critical_pressure);
    b = low * high * (ln_pc - constants.lower_limit_ln_pressure) / (high - low);
    a = ln_pc + b / high;
  }
};

/// Wagner's equation, or Antoine's held clear of its pole.
double LnPressureByEquation(const PureComponentConstants& constants, double temperature) {
  const VapourPressureCoefficients& k = constants.vapour_pressure;
  if (k.d < kThreeCoefficientMark) {
    // The regula falsi can land an ulp above the critical temperature, where tau^1.5 would be NaN.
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
  const RangeLine line(constants);
  return std::exp(std::max(line.a - line.b / temperature, kLowestExtrapolatedLnPressure));
}

/// Regula falsi in 1/T inside the equation's range, the line through its ends outside.
double TemperatureByEquation(const PureComponentConstants& constants, double ln_pressure) {
  SaturationPoint low{constants.lower_limit_temperature, constants.lower_limit_ln_pressure};
  SaturationPoint high = CriticalPointOf(constants);
  if (!(ln_pressure >= low.ln_pressure && ln_pressure <= high.ln_pressure)) {
    const RangeLine line(constants);
    return line.b / (line.a - ln_pressure);
  }
  const auto interpolate = [&] {
    const double w = (ln_pressure - low.ln_pressure) / (high.ln_pressure - low.ln_pressure);
    return 1.0 / ((1.0 - w) / low.temperature + w / high.temperature);
  };
  double temperature = interpolate();
  for (int evaluation = 1; evaluation < kMaxEvaluations; ++evaluation) {
    const SaturationPoint trial{temperature, LnPressureByEquation(constants, temperature)};
    if (std::abs(ln_pressure - trial.ln_pressure) < kLnPressureTolerance) break;
    (trial.ln_pressure < ln_pressure ? low : high) = trial;
    temperature = interpolate();
  }
  return temperature;
}

/// The table point j that serves for `value` of the row `key`, and the other end of its line: the critical point above
/// the table, else the neighbouring point below j (point 2 for j = 1).
struct TableLine {
  SaturationPoint other;
  SaturationPoint point;
};

TableLine TableLineFor(const ComponentSlot& component, double SaturationPoint::*key, double value) {
  const SaturationRows& rows = component.ComponentTableRecord.saturation;
  const Int count = component.ComponentTableRecord.saturation_count;
  const auto point = [&rows](Int j) { return SaturationPoint{rows.temperature(j), std::log(rows.vapour_pressure(j))}; };
  Int j = 1;
  while (j < count && !(value <= point(j).*key)) ++j;
  if (count == 1 || value > point(count).*key) return {CriticalPointOf(component.ComponentConstants), point(j)};
  return {point(j == 1 ? 2 : j - 1), point(j)};
}

double VapourPressureByTable(const ComponentSlot& component, double temperature) {
  const auto [o, j] = TableLineFor(component, &SaturationPoint::temperature, temperature);
  const double ln_pressure = o.ln_pressure + (j.ln_pressure - o.ln_pressure) * j.temperature *
                                                 (o.temperature - temperature) /
                                                 (temperature * (o.temperature - j.temperature));
  const double excess = std::abs(ln_pressure) / kUncompressedLnPressure;
  return std::exp(excess > 1.0 ? std::copysign(kUncompressedLnPressure + std::log(excess), ln_pressure) : ln_pressure);
}

double TemperatureByTable(const ComponentSlot& component, double pressure) {
  const double ln_pressure = std::log(pressure);
  const auto [o, j] = TableLineFor(component, &SaturationPoint::ln_pressure, ln_pressure);
  return o.temperature / ((o.temperature - j.temperature) * (ln_pressure - o.ln_pressure) /
                              (j.temperature * (j.ln_pressure - o.ln_pressure)) +
                          1.0);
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
  // A component without coefficients or a table has no saturation line to read; its table would start at point 0.
  if (component.ComponentTableRecord.saturation_count < 1) return kNoSaturation;
  return wants_pressure ? VapourPressureByTable(component, given) : TemperatureByTable(component, given);
}

}  // namespace plate
