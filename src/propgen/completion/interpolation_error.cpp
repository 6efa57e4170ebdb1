/*
 * Measures how far linear and cubic interpolation of a stream's curve differ, interval by
 * interval, by flashing at the same enthalpies in both modes. Each interval's mean is stored at
 * its end point, and slot 1, where no interval ends, holds the root mean square over the chosen
 * temperature range.
 */
#include "propgen/completion/interpolation_error.h"

#include <algorithm>
#include <cmath>

#include "streamprops/stream_state.h"

namespace plate {
namespace {

struct Difference {
  double temperature = 0.0;
  double quality = 0.0;
};

/// The mean over the four quarters of the interval that ends at a point; at its ends the two interpolations agree.
Difference OverInterval(const PropertyPackageTables& tables, const DataSetTables& set, Int end) {
  const double start = set.ThxTable.enthalpy(end - 1);
  const double quarter = 0.25 * (set.ThxTable.enthalpy(end) - start);
  Difference mean;
  for (const double steps : {1.0, 2.0, 3.0}) {
    const double enthalpy = start + steps * quarter;
    const ThxState linear = GetStreamStateUnrefined(tables, set.DataSetStream, InterpolationMode::kLinear,
                                                    FlashKind::kEnthalpy, set.DataSetPressure, enthalpy);
    const ThxState cubic = GetStreamState(tables, set.DataSetStream, InterpolationMode::kCubic, FlashKind::kEnthalpy,
                                          set.DataSetPressure, enthalpy);
    // The quarter weights are the trapezoidal rule with zero at both ends: differences of 0.2, 0.4
    // and 0.2 average 0.2.
    mean.temperature += 0.25 * std::abs(linear.temperature - cubic.temperature);
    mean.quality += 0.25 * std::abs(linear.quality - cubic.quality);
  }
  return mean;
}

}  // namespace

void EstimateCurveInterpolationError(PropertyPackageTables& tables, Int set, TemperatureRange range) {
  DataSetTables& data = tables.set(set);
  const ThxRows& curve = data.ThxTable;
  InterpolationErrorRows& errors = data.ThxInterpolationError;
  errors = {};

  Difference squares;
  // If no interval counts, these bounds leave a divisor of -2e10 under a sum of zero, and the mean
  // comes out as 0.
  double lowest = 1e10;
  double highest = -1e10;
  for (Int i = 2; i <= data.TwoPhaseRange.count; ++i) {
    const Difference error = OverInterval(tables, data, i);
    errors.temperature(i) = error.temperature;
    errors.quality(i) = error.quality;
    // An interval counts only when it lies wholly within the range, give or take 0.1: for 300 to
    // 350, one from 299.95 to 320 does, one from 345 to 351 does not.
    if (curve.temperature(i - 1) > range.lower - 0.1 && curve.temperature(i) < range.upper + 0.1) {
      const double width = curve.enthalpy(i) - curve.enthalpy(i - 1);
      squares.temperature += Square(error.temperature) * width;
      squares.quality += Square(error.quality) * width;
      lowest = std::min(lowest, curve.enthalpy(i - 1));
      highest = std::max(highest, curve.enthalpy(i));
    }
  }
  // Weighted by enthalpy width: errors of 0.1 and 0.3 over adjoining widths of 100 give the root
  // of 10 / 200, or 0.22.
  errors.temperature(1) = std::sqrt(std::abs(squares.temperature / (highest - lowest)));
  errors.quality(1) = std::sqrt(std::abs(squares.quality / (highest - lowest)));
}

}  // namespace plate
