#include "streamprops/stream_state.h"

#include <algorithm>
#include <cmath>

namespace plate {
namespace {

constexpr double kTemperatureTolerance = 0.01;  // K
constexpr int kMaxRefinements = 10;
constexpr double kLeastSlope = 1e-6;  // K kg/J; keeps the step finite on an isothermal phase change.

/// Flashes of one stream at one pressure.
struct Isobar {
  const PropertyPackageTables& tables;
  Int stream;
  InterpolationMode interpolation;
  double pressure;

  ThxState Flash(FlashKind kind, double given = kNotGiven) const {
    return GetStreamStateUnrefined(tables, stream, interpolation, kind, pressure, given);
  }
};

/// Enthalpies, J/kg, between which the answer is sought.
struct EnthalpyBounds {
  double lower = -1e10;
  double upper = 1e10;
};

/// The bounds of the phase region in which a state of this quality lies.
EnthalpyBounds RegionBounds(const Isobar& isobar, double quality) {
  const ThxState bubble = isobar.Flash(FlashKind::kBubblePoint);
  const ThxState dew = isobar.Flash(FlashKind::kDewPoint);
  if (dew.status != FlashStatus::kDone) return {};
  if (quality > 1e-6 && quality < 0.999999) return {bubble.enthalpy, dew.enthalpy};
  if (quality < 1e-6) return {.upper = bubble.enthalpy};
  if (quality > 0.999999) return {.lower = dew.enthalpy};
  return {};
}

/// The cubics h(T) and T(h) are not exact inverses, so the enthalpy is sought on T(h), which the rating follows.
ThxState MatchTemperature(const Isobar& isobar, double temperature, double first_enthalpy) {
  ThxState state = isobar.Flash(FlashKind::kEnthalpy, first_enthalpy);
  if (std::abs(state.temperature - temperature) < kTemperatureTolerance) return state;

  EnthalpyBounds bounds = RegionBounds(isobar, state.quality);
  double slope = state.dT_dh;
  for (int step = 0; step < kMaxRefinements; ++step) {
    double enthalpy = state.enthalpy + (temperature - state.temperature) / std::max(kLeastSlope, slope);
    if (enthalpy > bounds.upper) enthalpy = (enthalpy + bounds.upper) / 2.0;
    if (enthalpy < bounds.lower) enthalpy = (enthalpy + bounds.lower) / 2.0;

    const ThxState next = isobar.Flash(FlashKind::kEnthalpy, enthalpy);
    if (std::abs(next.temperature - temperature) <= kTemperatureTolerance) return next;
    if (next.temperature < temperature) bounds.lower = std::max(enthalpy, bounds.lower);
    if (next.temperature > temperature) bounds.upper = std::min(enthalpy, bounds.upper);
    slope = std::abs(next.temperature - state.temperature) / (std::abs(enthalpy - state.enthalpy) + 1e-10);
    state = next;
  }
  state.status = FlashStatus::kNotConverged;
  return state;
}

/// Whether a temperature below 1 K is held off zero for this kind: one found from an enthalpy or a quality, and one
/// given with kinds -2 and -3, which the flash reads as a given temperature.
bool HeldOffAbsoluteZero(FlashKind kind) {
  const Int code = std::abs(static_cast<Int>(kind));
  return code == static_cast<Int>(FlashKind::kEnthalpy) || code == static_cast<Int>(FlashKind::kQuality);
}

}  // namespace

ThxState RefineStreamState(const PropertyPackageTables& tables, Int stream, InterpolationMode interpolation,
                           FlashKind kind, double pressure, const ThxPoint& known) {
  ThxState state = FlashOnStreamTables(tables, stream, interpolation, kind, pressure, known);
  // A stream without data sets, or a level without curve points, has nothing to refine: the state comes back as the
  // caller gave it, untouched as for the flash, rather than with a given temperature below 1 K changed or an
  // enthalpy sought on a curve that is not there.
  if (state.region == PhaseRegion::kUnknown) return state;

  if (HeldOffAbsoluteZero(kind)) {
    // An extrapolated curve may pass absolute zero; this joins it at 1 K and never gets there.
    if (state.temperature < 1.0) state.temperature = 1.0 / (2.0 - state.temperature);
  } else if ((kind == FlashKind::kTemperature || kind == FlashKind::kTemperatureVapourEnd) &&
             interpolation != InterpolationMode::kLinear) {
    state = MatchTemperature({tables, stream, interpolation, pressure}, known.temperature, state.enthalpy);
    state.temperature = known.temperature;
  }
  return state;
}

ThxState GetStreamState(const PropertyPackageTables& tables, Int stream, InterpolationMode interpolation,
                        FlashKind kind, double pressure, double given) {
  return RefineStreamState(tables, stream, interpolation, kind, pressure, KnownPoint(kind, given));
}

}  // namespace plate
