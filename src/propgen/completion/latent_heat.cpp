#include "propgen/completion/latent_heat.h"

#include <algorithm>
#include <cmath>

#include "data/properties/phase_properties.h"
#include "propgen/completion/curve_ends.h"
#include "streamprops/phases/curve_point_properties.h"

namespace plate {
namespace {

constexpr double kLargestSensibleShare = 0.995;
constexpr double kSensibleThreshold = kLargestSensibleShare - 0.00001;
constexpr double kLargestLatentHeat = 3000000.0;  // J/kg
constexpr double kLeastQualityStep = 0.00001;
constexpr double kLeastShareAtOpenEnd = 0.66;  // Of the slope, where the curve stops inside the two-phase range.

double SpecificHeatAt(const PropertyPackageTables& tables, Int set, Int point, PropertyPhaseSelector phase) {
  return GetPhasePropertiesAtThxPoint(tables, tables.set(set).DataSetStream, point, set, phase, kSpecificHeatOnly)
      .specific_heat;
}

bool InsideTwoPhaseRange(double quality) { return quality >= 0.000001 && quality <= 0.999999; }

/// The landmarks of the curve, with the bubble point at 0 or the dew point past the end where it stops short of them.
CurveRange ReachOfCurve(const DataSetTables& set) {
  CurveRange range = set.TwoPhaseRange;
  if (InsideTwoPhaseRange(set.ThxTable.quality(1))) range.bubble = 0;
  if (InsideTwoPhaseRange(set.ThxTable.quality(range.count))) range.dew = range.count + 1;
  return range;
}

/// Sets dT/dh at the single-phase points and returns the specific heat of the mixed phases at the others.
CurveRow ReadSpecificHeats(PropertyPackageTables& tables, Int index, const CurveRange& reach) {
  DataSetTables& set = tables.set(index);
  CurveRow mixed;
  for (Int i = 1; i <= reach.count; ++i) {
    const double liquid = SpecificHeatAt(tables, index, i, PropertyPhaseSelector::kLiquid);
    const double vapour = SpecificHeatAt(tables, index, i, PropertyPhaseSelector::kVapour);
    if (i < reach.bubble || i > reach.dew) {
      set.TwoPhaseSlopeRows.dT_dh(i) = 1.0 / (i < reach.bubble ? liquid : vapour);
    } else {
      mixed(i) = (1.0 - set.ThxTable.quality(i)) * liquid + set.ThxTable.quality(i) * vapour;
    }
    if (i == 1) set.ThxExtrapolationSlopes.below = liquid;
    if (i == reach.count) set.ThxExtrapolationSlopes.above = vapour;
  }
  return mixed;
}

/// The changes over the interval that starts at a point, kept away from zero where they divide.
struct Step {
  Step(const ThxRows& curve, Int i)
      : temperature(std::abs(curve.temperature(i + 1) - curve.temperature(i))),
        enthalpy(std::max(1.0, std::abs(curve.enthalpy(i + 1) - curve.enthalpy(i)))),
        quality(curve.quality(i + 1) - curve.quality(i)) {
    if (std::abs(quality) < kLeastQualityStep) quality = kLeastQualityStep;
  }

  double temperature;
  double enthalpy;
  double quality;
};

/// Stores the slopes of each interval at its first point. One too short to trust takes the last sound slopes, or else
/// the averages of the whole range.
void FindIntervalSlopes(DataSetTables& set, IndexRange points) {
  const ThxRows& curve = set.ThxTable;
  const auto across = [points](const CurveRow& row) { return std::abs(row(points.first) - row(points.last)); };
  const double range_enthalpy = std::max(1.0, across(curve.enthalpy));
  const double least_enthalpy = 0.0001 * std::abs(curve.enthalpy(1) - curve.enthalpy(set.TwoPhaseRange.count));

  CurveSlopes slopes{across(curve.temperature) / range_enthalpy,
                     std::max(kLeastQualityStep, across(curve.quality)) / range_enthalpy};
  for (Int i = points.first; i < points.last; ++i) {
    const Step step(curve, i);
    if (step.enthalpy > least_enthalpy) slopes = {step.temperature / step.enthalpy, step.quality / step.enthalpy};
    set.TwoPhaseSlopeRows.dT_dh(i) = slopes.dT_dh;
    set.TwoPhaseSlopeRows.dx_dh(i) = slopes.dx_dh;
  }
}

/// Stores the latent heat of each interval, what its sensible heat leaves of the enthalpy step, at its first point.
void FindIntervalLatentHeats(DataSetTables& set, IndexRange points, const CurveRow& specific_heat) {
  CurveRow& latent_heat = set.TwoPhaseSlopeRows.latent_heat;
  CurveRow sensible_share;
  double reference = 0.0;
  for (Int i = points.first; i < points.last; ++i) {
    const Step step(set.ThxTable, i);
    double share = 0.5 * (specific_heat(i) + specific_heat(i + 1)) * step.temperature / step.enthalpy;
    if (share > kSensibleThreshold) share = kLargestSensibleShare;
    const double remainder = (1.0 - share) * step.enthalpy / std::max(step.quality, 0.000001);
    latent_heat(i) = std::min(std::max(remainder, 20000.0 * share + 1000.0), kLargestLatentHeat);
    sensible_share(i) = share;
    if (share < kSensibleThreshold && reference < 1.0) reference = latent_heat(i);
  }
  if (!(reference > 1.0)) return;

  // Where nearly all the heat is sensible the remainder means nothing, and a neighbour's value is the better guess.
  for (Int i = points.first; i < points.last; ++i) {
    if (sensible_share(i) > kSensibleThreshold) latent_heat(i) = reference;
    if (sensible_share(i) < kSensibleThreshold) reference = latent_heat(i);
  }
}

/// Turns values of intervals into values at points: each inner point takes the mean of the two that meet at it.
void MoveToPoints(CurveRow& row, IndexRange points) {
  row(points.last) = row(points.last - 1);
  for (Int i = points.last - 1; i > points.first; --i) row(i) = (row(i - 1) + row(i)) / 2.0;
}

/// Carries the trend of the slopes out to an end point and returns the slopes of the end interval.
CurveSlopes CorrectEndSlopes(SlopeRows& rows, Int end, Int neighbour, bool saturated_end) {
  const CurveSlopes interval{rows.dT_dh(end), rows.dx_dh(end)};
  const double least_share = saturated_end ? kLeastShareAtSaturation : kLeastShareAtOpenEnd;
  rows.dT_dh(end) = MirrorSlope(interval.dT_dh, rows.dT_dh(neighbour), least_share);
  rows.dx_dh(end) = MirrorSlope(interval.dx_dh, rows.dx_dh(neighbour), least_share);
  return interval;
}

void CompleteTwoPhaseSet(PropertyPackageTables& tables, Int index, const CurveRange& reach, IndexRange points,
                         MessageLog log) {
  DataSetTables& set = tables.set(index);
  SlopeRows& rows = set.TwoPhaseSlopeRows;
  const CurveRow specific_heat = ReadSpecificHeats(tables, index, reach);
  FindIntervalSlopes(set, points);
  FindIntervalLatentHeats(set, points, specific_heat);
  for (CurveRow* row : {&rows.latent_heat, &rows.dT_dh, &rows.dx_dh}) MoveToPoints(*row, points);

  const CurveSlopes first = CorrectEndSlopes(rows, points.first, points.first + 1, points.first == reach.bubble);
  const CurveSlopes last = CorrectEndSlopes(rows, points.last, points.last - 1, points.last == reach.dew);
  if (reach.bubble == 0) InsertBubblePoint(tables, index, first);
  if (reach.dew > reach.count) AppendDewPoint(tables, index, last, log);
}

void CompleteSinglePhaseSet(PropertyPackageTables& tables, Int index) {
  DataSetTables& set = tables.set(index);
  const PropertyPhaseSelector phase =
      set.PhaseIndicator == PhaseState::kVapour ? PropertyPhaseSelector::kVapour : PropertyPhaseSelector::kLiquid;
  set.ThxExtrapolationSlopes = {SpecificHeatAt(tables, index, 1, phase),
                                SpecificHeatAt(tables, index, set.TwoPhaseRange.count, phase)};
}

}  // namespace

void ComputeLatentHeatAndSlopes(PropertyPackageTables& tables, Int set, MessageLog log) {
  DataSetTables& data = tables.set(set);
  data.TwoPhaseSlopeRows = {Filled(0.0), Filled(0.0), Filled(0.0)};
  // A set without points, which the loader refuses with an error, has no point 1 to read.
  if (!data.has_curve()) return;

  if (data.PhaseIndicator == PhaseState::kTwoPhase) {
    const CurveRange reach = ReachOfCurve(data);
    const IndexRange points{std::max<Int>(reach.bubble, 1), std::min(reach.dew, reach.count)};
    if (points.first < points.last) return CompleteTwoPhaseSet(tables, set, reach, points, log);
    MakeSinglePhase(data);
  }
  CompleteSinglePhaseSet(tables, set);
}

}  // namespace plate
