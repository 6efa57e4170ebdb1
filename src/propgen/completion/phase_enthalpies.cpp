#include "propgen/completion/phase_enthalpies.h"

#include <algorithm>
#include <cmath>

#include "data/properties/phase_properties.h"
#include "streamprops/saturation.h"
#include "streamprops/stream_properties.h"

namespace plate {
namespace {

/// Which phases came with enthalpies of their own inside the two-phase range.
struct Supplied {
  bool liquid = false;
  bool vapour = false;
};

/// The enthalpy, J/kg, that each phase gains from the bubble point on.
struct Gains {
  CurveRow liquid;
  CurveRow vapour;
};

/// Where there is one phase only, its enthalpy is the stream's.
Supplied FillSinglePhasePoints(DataSetTables& set) {
  PhasePoints& phases = set.PhasePointRows;
  Supplied supplied;
  for (Int i = 1; i <= set.TwoPhaseRange.count; ++i) {
    if (set.ThxTable.quality(i) < kLiquidQualityLimit) {
      phases.LiquidPhaseEnthalpy(i) = set.ThxTable.enthalpy(i);
    } else if (set.ThxTable.quality(i) > kVapourQualityLimit) {
      phases.VapourPhaseEnthalpy(i) = set.ThxTable.enthalpy(i);
    } else {
      supplied.liquid |= IsValueGiven(phases.LiquidPhaseEnthalpy(i));
      supplied.vapour |= IsValueGiven(phases.VapourPhaseEnthalpy(i));
    }
  }
  return supplied;
}

/// The integral of a phase's specific heat from the bubble point, by the trapezium rule.
CurveRow SensibleHeat(const PropertyPackageTables& tables, const DataSetTables& set, PropertyPhaseSelector phase) {
  const CurveRow& temperature = set.ThxTable.temperature;
  CurveRow heat;
  double previous = 0.0;
  for (Int i = set.TwoPhaseRange.bubble; i <= set.TwoPhaseRange.dew; ++i) {
    const double specific_heat = GetStreamProperties(tables, set.DataSetStream, InterpolationMode::kLinear, phase,
                                                     temperature(i), set.DataSetPressure, kSpecificHeatOnly)
                                     .specific_heat;
    if (i > set.TwoPhaseRange.bubble) {
      heat(i) = heat(i - 1) + 0.5 * (previous + specific_heat) * (temperature(i) - temperature(i - 1));
    }
    previous = specific_heat;
  }
  return heat;
}

/// What the stream's enthalpy exceeds that of its phases by, when these change by their sensible heat alone.
CurveRow Residuals(const DataSetTables& set, const Gains& gains) {
  const CurveRange& range = set.TwoPhaseRange;
  const BubbleAndDew ends = AtBubbleAndDew(set.ThxTable.enthalpy, range);
  CurveRow residual;
  for (Int i = range.bubble; i <= range.dew; ++i) {
    const double x = set.ThxTable.quality(i);
    residual(i) = set.ThxTable.enthalpy(i) - ((1.0 - x) * gains.liquid(i) + x * gains.vapour(i)) -
                  ((1.0 - x) * ends.bubble + x * (ends.dew - gains.vapour(range.dew)));
  }
  return residual;
}

/// The factor c of the parabola c x (1 - x) that stands for the residuals.
double FitParabola(const DataSetTables& set, const CurveRow& residual) {
  const CurveRange& range = set.TwoPhaseRange;
  double squares = 0.0;
  double moments = 0.0;
  for (Int i = range.bubble; i <= range.dew; ++i) {
    const double x = set.ThxTable.quality(i);
    squares += Square(residual(i));
    moments += residual(i) * x * (1.0 - x);
  }
  return range.dew > range.bubble + 1 && std::abs(moments) > 0.1 ? squares / moments : 0.0;
}

/// Shares the residuals between the phases, the smooth part by their sensible heats and the rest mostly to the larger,
/// and measures each estimated phase enthalpy from its saturation point.
void CloseBalance(DataSetTables& set, const Supplied& supplied, Gains& gains) {
  constexpr double kAllToLiquid = 0.1;
  constexpr double kAllToVapour = 0.9;
  const CurveRange& range = set.TwoPhaseRange;
  const BubbleAndDew ends = AtBubbleAndDew(set.ThxTable.enthalpy, range);
  const CurveRow residual = Residuals(set, gains);
  const double parabola = FitParabola(set, residual);
  const double vapour_share = gains.vapour(range.dew) / (gains.liquid(range.dew) + gains.vapour(range.dew));
  PhasePoints& phases = set.PhasePointRows;

  for (Int i = range.bubble; i <= range.dew; ++i) {
    const double x = set.ThxTable.quality(i);
    gains.liquid(i) += (1.0 - vapour_share) * parabola * x;
    gains.vapour(i) += vapour_share * parabola * (1.0 - x);
    const double rest = residual(i) - parabola * x * (1.0 - x);
    const double to_liquid = std::clamp((kAllToVapour - x) / (kAllToVapour - kAllToLiquid), 0.0, 1.0);
    if (x <= kAllToVapour) gains.liquid(i) += to_liquid * rest / (1.0 - x);
    if (x > kAllToLiquid) gains.vapour(i) += (1.0 - to_liquid) * rest / x;
    if (!supplied.liquid) phases.LiquidPhaseEnthalpy(i) = ends.bubble + gains.liquid(i);
    // Until the dew point itself is reached its gain is still the one from which the residuals were taken, which is
    // what makes the phases add up to the stream's enthalpy.
    if (!supplied.vapour) phases.VapourPhaseEnthalpy(i) = ends.dew + gains.vapour(i) - gains.vapour(range.dew);
  }
}

void CompletePhaseEnthalpies(const PropertyPackageTables& tables, DataSetTables& set) {
  const CurveRange& range = set.TwoPhaseRange;
  const Supplied supplied = FillSinglePhasePoints(set);
  // A set without a two-phase interval is single-phase here: its bubble index of 0 would read point 0.
  if (!range.two_phase() || (supplied.liquid && supplied.vapour)) return;

  if (std::abs(Span(AtBubbleAndDew(set.ThxTable.temperature, range))) < kNarrowRange) {
    const BubbleAndDew ends = AtBubbleAndDew(set.ThxTable.enthalpy, range);
    for (Int i = range.bubble; i <= range.dew; ++i) {
      if (!supplied.liquid) set.PhasePointRows.LiquidPhaseEnthalpy(i) = ends.bubble;
      if (!supplied.vapour) set.PhasePointRows.VapourPhaseEnthalpy(i) = ends.dew;
    }
    return;
  }
  Gains gains = {SensibleHeat(tables, set, PropertyPhaseSelector::kLiquid),
                 SensibleHeat(tables, set, PropertyPhaseSelector::kVapour)};
  CloseBalance(set, supplied, gains);
}

}  // namespace

void PreparePhaseEnthalpies(PropertyPackageTables& tables, Int set) {
  DataSetTables& data = tables.set(set);
  PhasePoints& phases = data.PhasePointRows;
  phases.PhasePointPressure = data.DataSetPressure;
  phases.PointTemperature = data.ThxTable.temperature;
  phases.PhasePointBubbleIndex = data.TwoPhaseRange.bubble;
  phases.PhasePointDewIndex = data.TwoPhaseRange.dew;
  phases.PhasePointCount = data.TwoPhaseRange.count;
  CompletePhaseEnthalpies(tables, data);
}

}  // namespace plate
