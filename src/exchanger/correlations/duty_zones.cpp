#include "exchanger/correlations/duty_zones.h"

#include <algorithm>
#include <cmath>

#include "exchanger/correlations/phase_lookup.h"
#include "streamprops/stream_state.h"
#include "streamprops/stream_state_record.h"

namespace plate {
namespace {

constexpr int kTwoPhaseSteps = 10;
constexpr double kNegligibleFraction = 1e-7;
constexpr double kNegligibleEnthalpyChange = 1.0;  // J/kg

/// A stream between its states of lower and of higher enthalpy.
struct StreamSpan {
  const PropertyPackageTables& tables;
  Int stream;
  const StatePoint& low;
  const StatePoint& high;

  double EnthalpyChange() const { return high.enthalpy - low.enthalpy; }

  double SaturationEnthalpy(FlashKind boundary, double pressure) const {
    return GetStreamState(tables, stream, InterpolationMode::kCubic, boundary, pressure).enthalpy;
  }

  /// The pressure at which the stream passes its bubble or dew point.
  double PressureAt(FlashKind boundary) const {
    const double enthalpy = SaturationEnthalpy(boundary, (low.pressure + high.pressure) / 2.0);
    return low.pressure + (high.pressure - low.pressure) * (enthalpy - low.enthalpy) / EnthalpyChange();
  }
};

/// One end of the two-phase range.
struct RangeEnd {
  double pressure;
  double enthalpy;
};

/// Heat taken up within the two-phase range, J/kg.
struct TwoPhaseHeat {
  double liquid = 0.0;
  double latent = 0.0;
  double vapour = 0.0;
};

TwoPhaseHeat IntegrateTwoPhaseRange(const StreamSpan& span, const RangeEnd& from, const RangeEnd& to) {
  const auto state_at = [&](int step) {
    StreamStateRecord state;
    state.pressure = from.pressure + step * (to.pressure - from.pressure) / kTwoPhaseSteps;
    state.enthalpy = from.enthalpy + step * (to.enthalpy - from.enthalpy) / kTwoPhaseSteps;
    EvaluateStreamState(span.tables, span.stream, PhaseTemperatureMode::kBulk, FlashKind::kEnthalpy, DetailLevel::kFull,
                        state);
    return state;
  };
  TwoPhaseHeat heat;
  StreamStateRecord before = state_at(0);
  for (int step = 1; step <= kTwoPhaseSteps; ++step) {
    const StreamStateRecord after = state_at(step);
    const double quality = (before.quality + after.quality) / 2.0;
    const double rise = after.temperature - before.temperature;
    heat.liquid += (1.0 - quality) * (before.liquid.specific_heat + after.liquid.specific_heat) / 2.0 * rise;
    heat.latent +=
        (before.two_phase.latent_heat + after.two_phase.latent_heat) / 2.0 * (after.quality - before.quality);
    heat.vapour += quality * (before.vapour.specific_heat + after.vapour.specific_heat) / 2.0 * rise;
    before = after;
  }
  return heat;
}

SaturationPressures FindSaturationPressures(const StreamSpan& span) {
  return {.bubble = HasVapour(span.low.quality) ? span.low.pressure : span.PressureAt(FlashKind::kBubblePoint),
          .dew = HasLiquid(span.high.quality) ? span.high.pressure : span.PressureAt(FlashKind::kDewPoint)};
}

Array<double, kDutyZones> FractionsWithPhaseChange(const StreamSpan& span, const SaturationPressures& pressures) {
  const StatePoint& low = span.low;
  const StatePoint& high = span.high;
  const RangeEnd from{HasVapour(low.quality) ? low.pressure : pressures.bubble,
                      std::max(span.SaturationEnthalpy(FlashKind::kBubblePoint, pressures.bubble), low.enthalpy)};
  const RangeEnd to{HasLiquid(high.quality) ? high.pressure : std::min(pressures.dew, high.pressure),
                    std::min(span.SaturationEnthalpy(FlashKind::kDewPoint, pressures.dew), high.enthalpy)};
  const double liquid = (from.enthalpy - low.enthalpy) / span.EnthalpyChange();
  const double vapour = (high.enthalpy - to.enthalpy) / span.EnthalpyChange();
  const double two_phase = 1.0 - liquid - vapour;

  const TwoPhaseHeat heat = IntegrateTwoPhaseRange(span, from, to);
  const double total = heat.liquid + heat.latent + heat.vapour;
  // A two-phase range of no width takes up no heat to share out (0/0, not NaN): its zones get what the ends leave,
  // a rounding residue that the smallest fractions then drop.
  if (total == 0.0) return {liquid, 0.0, two_phase, 0.0, vapour};
  return {liquid, two_phase * heat.liquid / total, two_phase * heat.latent / total, two_phase * heat.vapour / total,
          vapour};
}

}  // namespace

DutyZones SplitDutyIntoPhaseZones(const PropertyPackageTables& tables, Int stream, const StatePoint& a,
                                  const StatePoint& b, const std::optional<SaturationPressures>& given) {
  const bool ascending = a.enthalpy <= b.enthalpy;
  const StreamSpan span{tables, stream, ascending ? a : b, ascending ? b : a};
  if (std::abs(span.EnthalpyChange()) < kNegligibleEnthalpyChange) {
    return {.pressures = given.value_or(SaturationPressures{})};
  }

  const auto both_ends_are = [&](LocalPhaseCode phase) {
    return PhasesAtQuality(a.quality) == phase && PhasesAtQuality(b.quality) == phase;
  };
  if (both_ends_are(LocalPhaseCode::kLiquid)) {
    return {{1.0, 0.0, 0.0, 0.0, 0.0}, given.value_or(SaturationPressures{span.high.pressure, span.high.pressure})};
  }
  if (both_ends_are(LocalPhaseCode::kVapour)) {
    return {{0.0, 0.0, 0.0, 0.0, 1.0}, given.value_or(SaturationPressures{span.low.pressure, span.low.pressure})};
  }

  const SaturationPressures pressures = given ? *given : FindSaturationPressures(span);
  DutyZones zones{FractionsWithPhaseChange(span, pressures), pressures};
  for (double& fraction : zones.fractions) {
    if (std::abs(fraction) <= kNegligibleFraction) fraction = 0.0;
  }
  return zones;
}

}  // namespace plate
