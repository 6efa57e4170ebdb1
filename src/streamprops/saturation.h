// The bubble and dew points of a pressure level, and how they move with the pressure.
#pragma once

#include "data/properties/property_package_tables.h"

namespace plate {

/// A two-phase range of no more kelvin than this is taken as an isothermal phase change.
inline constexpr double kNarrowRange = 0.1;

/// A temperature this close, K, to a bubble or dew point counts as saturated.
inline constexpr double kSaturationTolerance = 0.01;

/// The values of a row at a bubble and a dew point.
inline BubbleAndDew AtBubbleAndDew(const CurveRow& row, const CurveRange& range) {
  return {row(range.bubble), row(range.dew)};
}

/// The dew-point value less the bubble-point value.
inline double Span(const BubbleAndDew& ends) { return ends.dew - ends.bubble; }

/// Whether a temperature, K, lies in a two-phase range or within the tolerance of it.
inline bool IsSaturated(const BubbleAndDew& saturation, double temperature) {
  return temperature >= saturation.bubble - kSaturationTolerance &&
         temperature <= saturation.dew + kSaturationTolerance;
}

/// Slopes against ln P between two levels whose pressures differ by `ln_ratio`.
inline BubbleAndDew SecantSlopes(const BubbleAndDew& lower, const BubbleAndDew& upper, double ln_ratio) {
  return {(upper.bubble - lower.bubble) / ln_ratio, (upper.dew - lower.dew) / ln_ratio};
}

/// Both values moved along their slopes by `shift` in ln P.
inline BubbleAndDew Shifted(const BubbleAndDew& ends, const BubbleAndDew& slopes, double shift) {
  return {ends.bubble + slopes.bubble * shift, ends.dew + slopes.dew * shift};
}

/// Temperatures that have crossed meet in the middle.
inline BubbleAndDew Uncrossed(const BubbleAndDew& temperature) {
  if (!(temperature.bubble > temperature.dew)) return temperature;
  const double middle = (temperature.bubble + temperature.dew) / 2.0;
  return {middle, middle};
}

/// Saturation temperatures, K, after a shift in ln P. Below a single level they follow 1/T and so stay positive.
inline BubbleAndDew ShiftedTemperatures(const BubbleAndDew& temperature, const BubbleAndDew& slopes, double shift,
                                        bool single_level) {
  if (shift < 0.0 && single_level) {
    return Uncrossed({temperature.bubble / (1.0 - shift * slopes.bubble / temperature.bubble),
                      temperature.dew / (1.0 - shift * slopes.dew / temperature.dew)});
  }
  return Uncrossed(Shifted(temperature, slopes, shift));
}

}  // namespace plate
