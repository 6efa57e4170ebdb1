/*
 * Builds an enthalpy curve by stepping through the given temperatures, interpolating the specific
 * heat linearly and summing trapezoids.
 */
#include "services/curve_integration.h"

namespace plate {
namespace {

// Sparse curves get more steps per interval: 2, 3 and 4 points become 6, 7 and 7.
Int StepsPerInterval(Int points, Refinement refinement) {
  if (refinement == Refinement::kKeepPoints) return 1;
  switch (points) {
    case 2:
      return 5;
    case 3:
      return 3;
    case 4:
      return 2;
    default:
      return 1;
  }
}

}  // namespace

Int RefineAndIntegrateCurve(Row<const double> temperature, Row<const double> specific_heat, double quality,
                            Refinement refinement, ThxRows& curve) {
  if (temperature.empty()) return 0;  // No caller passes a curve without points; it has no first point to start at.
  const Int steps = StepsPerInterval(temperature.size(), refinement);

  // The curve is built in a copy because the temperatures may be its own row, and new points would
  // overwrite those still to be read.
  ThxRows result = curve;
  Int count = 0;
  const auto append = [&](double point_temperature, double enthalpy) {
    ++count;
    result.temperature(count) = point_temperature;
    result.enthalpy(count) = enthalpy;
    result.quality(count) = quality;
  };

  append(temperature(1), 0.0);
  double previous = specific_heat(1);
  for (Int i = 2; i <= temperature.size(); ++i) {
    const double interval = temperature(i) - temperature(i - 1);
    const double width = interval / Real(steps);
    for (Int step = 1; step <= steps; ++step) {
      const double step_temperature = temperature(i - 1) + Real(step) * width;
      const double current = specific_heat(i - 1) + (specific_heat(i) - specific_heat(i - 1)) *
                                                        (step_temperature - temperature(i - 1)) / interval;
      // From 300 to 310 K in one step, with 4000 rising to 4200 J/(kg K), this adds 41000 J/kg.
      append(step_temperature, result.enthalpy(count) + 0.5 * (current + previous) * width);
      previous = current;
    }
  }
  curve = result;
  return count;
}

}  // namespace plate
