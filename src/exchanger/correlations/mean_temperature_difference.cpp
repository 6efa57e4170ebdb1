#include "exchanger/correlations/mean_temperature_difference.h"

#include <algorithm>
#include <cmath>

namespace plate {
namespace {

constexpr double kSmallestTemperatureChange = 0.1;  // K; keeps P and R finite for an isothermal stream.
constexpr double kSmallestCorrection = 0.01;
constexpr Int kCounterCurrent = 1;
constexpr Int kThreePassesToOne = 3;

// In this file p is the temperature effectiveness of stream 2 and r the ratio of the two temperature changes.
bool IsBalanced(double r) { return std::abs(r - 1.0) < 0.01; }

/// Reciprocal of the transfer units that counter-current flow needs.
double InverseTransferUnits(double p, double r) {
  return IsBalanced(r) ? (1.0 - p) / p : (r - 1.0) / std::log((p - 1.0) / (p * r - 1.0));
}

double CoCurrentCorrection(double p, double r) {
  return -(r + 1.0) / (InverseTransferUnits(p, r) * std::log(1.0 - p * (r + 1.0)));
}

double MultiPassCorrection(double p, double r, Int shells) {
  double inverse_units = InverseTransferUnits(p, r);
  if (shells != 1) {
    const double n = Real(shells);
    if (IsBalanced(r)) {
      p = p / (n - p * (n - 1.0));
      inverse_units = (1.0 - p) / p;
    } else {
      const double y = (p * r - 1.0) / (p - 1.0);
      const double z = std::pow(y, 1.0 / n);
      p = (1.0 - z) / (r - z);
      inverse_units = (r - 1.0) / std::log(y);
    }
  }
  const double s = std::sqrt(r * r + 1.0);
  const double d = 2.0 - p * (r + 1.0 + s);
  return d > 0.0 ? s / (inverse_units * std::log((2.0 - p * (r + 1.0 - s)) / d)) : 0.0;
}

}  // namespace

Int PassArrangementCode(Int passes_1, Int passes_2) {
  const Int fewer = std::min(passes_1, passes_2);
  const Int more = std::max(passes_1, passes_2);
  return fewer > 0 && more % fewer == 0 ? more / fewer : 2;
}

CorrectedLmtd ComputeLmtdAndCorrection(const EndTemperatures& temperatures, Int shells, Int arrangement_code) {
  const auto [inlet_1, inlet_2, outlet_1, outlet_2] = temperatures;
  const double change_1 = std::max(kSmallestTemperatureChange, std::abs(inlet_1 - outlet_1));
  const double change_2 = std::max(kSmallestTemperatureChange, std::abs(outlet_2 - inlet_2));
  const double p = change_2 / std::abs(inlet_1 - inlet_2);
  const double r = change_1 / change_2;

  const double a = inlet_1 - outlet_2;
  const double b = outlet_1 - inlet_2;
  const double lmtd = IsBalanced(r) ? std::abs(a + b) / 2.0 : std::abs((a - b) / std::log(a / b));

  if (arrangement_code == kCounterCurrent) return {lmtd, 1.0};
  if (arrangement_code < 0) return {lmtd, CoCurrentCorrection(p, r)};
  double correction = MultiPassCorrection(p, r, shells);
  if (arrangement_code == kThreePassesToOne) correction += 0.2 * (1.0 - correction);
  return {lmtd, std::max(correction, kSmallestCorrection)};
}

}  // namespace plate
