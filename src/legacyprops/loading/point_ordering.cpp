#include "legacyprops/loading/point_ordering.h"

#include <algorithm>
#include <cmath>

#include "data/properties/phase_properties.h"
#include "legacyprops/checks/missing_values.h"
#include "legacyprops/old_input_context.h"
#include "propgen/completion/point_order.h"
#include "propgen/components/table_tools.h"
#include "proppkg/reports/table_writers.h"
#include "services/curve_integration.h"
#include "services/property_messages.h"

namespace plate {
namespace {

// Sort keys, as row numbers.
constexpr Int kByTemperature = 1;
constexpr Int kByEnthalpy = 2;

constexpr double kTemperatureTolerance = 0.01;  // K.

/// Takes the marks off the first `points` of a sorted table and ends it at its last point in use, if it has one.
void DropMarkedPoints(TableRow& temperature, Int points, Int& count) {
  for (Int point = 1; point <= points; ++point) {
    if (temperature(point) >= kUnusedPointMark) {
      temperature(point) -= kUnusedPointMark;
    } else {
      count = point;
    }
  }
}

void SortPhaseTables(DataSetTables& set) {
  if (!IsGenerated(set.DataSourceCode)) {
    SortTableRowsByKey(set.VapourPropertyTable, kVapourRowOrder, kByTemperature, set.VapourPointCount);
    const PointPositions positions =
        SortTableRowsByKey(set.LiquidPropertyTable, kLiquidRowOrder, kByTemperature, set.LiquidPointCount);
    MoveToPositions(set.PowerLawTable.consistency, Row(positions).First(set.LiquidPointCount));
    MoveToPositions(set.PowerLawTable.flow_index, Row(positions).First(set.LiquidPointCount));
  }
  DropMarkedPoints(set.LiquidPropertyTable.temperature, set.LiquidPointCount, set.LiquidPointCount);
  DropMarkedPoints(set.VapourPropertyTable.temperature, set.VapourPointCount, set.VapourPointCount);
}

void SortSecondLiquid(DataSetTables& set) {
  const Int count = set.TwoPhaseRange.count;
  const PointPositions positions =
      SortTableRowsByKey(set.SecondLiquidPropertyTable, kLiquidRowOrder, kByTemperature, count);
  for (CurveRow* row :
       {&set.SecondLiquidMassFraction, &set.SecondLiquidPhaseEnthalpy, &set.SecondLiquidMolecularWeight}) {
    MoveToPositions(*row, Row(positions).First(count));
  }
  DropMarkedPoints(set.SecondLiquidPropertyTable.temperature, count, set.SecondLiquidPointCount);
}

void MakeCurveFromSpecificHeats(DataSetTables& set) {
  const bool vapour = set.PhaseIndicator == PhaseState::kVapour;
  const PhaseRows& table = vapour ? set.VapourPropertyTable : set.LiquidPropertyTable;
  const Int points = vapour ? set.VapourPointCount : set.LiquidPointCount;
  if (set.PhaseIndicator == PhaseState::kTwoPhase || points < 1) return;
  set.TwoPhaseRange.count =
      RefineAndIntegrateCurve(Row(table.temperature).First(points), Row(table.specific_heat).First(points), 1.0,
                              Refinement::kSubdivide, set.ThxTable);
  SortTableRowsByKey(set.ThxTable, kThxRowOrder, kByEnthalpy, set.TwoPhaseRange.count);
}

void SortCurve(const PackagePrinter& printer, DataSetTables& set, Int stream, Int key, MissingPhaseValues missing) {
  const PointPositions positions = SortTableRowsByKey(set.ThxTable, kThxRowOrder, key, set.TwoPhaseRange.count);
  ReorderDataSetPointsAndCheck(printer, missing, set, stream, Row(positions).First(set.TwoPhaseRange.count));
}

/// Heat loads that grow as the stream cools or condenses are heat removed.
bool GivesHeatRemoved(const DataSetTables& set) {
  const ThxRows& curve = set.ThxTable;
  const Int last = set.TwoPhaseRange.count;
  return HasHeatLoadFlow(set) && (curve.temperature(1) > curve.temperature(last) + kTemperatureTolerance ||
                                  curve.quality(1) > curve.quality(last) + kLiquidQualityLimit);
}

/// Evens out temperatures that fall within the tolerance. Returns the last point that still does not rise, or 0.
Int LastPointNotRising(ThxRows& curve, Int count) {
  const double least_rise = std::max(1.0, 0.00001 * std::abs(curve.enthalpy(count) - curve.enthalpy(1)));
  Int not_rising = 0;
  for (Int point = 2; point <= count; ++point) {
    const double before = curve.temperature(point - 1);
    if (curve.temperature(point) < before - kTemperatureTolerance) {
      not_rising = point;
    } else if (curve.temperature(point) < before) {
      curve.temperature(point) = before + 1e-6;
    }
    if (curve.enthalpy(point) - curve.enthalpy(point - 1) < least_rise) not_rising = point;
  }
  return not_rising;
}

bool GivesOnlyTemperatures(const DataSetTables& set) {
  return set.ThxCode == ThxOverride::kTemperatures || set.ThxCode == ThxOverride::kBubbleAndDewTemperatures;
}

bool OrderGivenCurve(const PackagePrinter& printer, DataSetTables& set, Int stream, Int level) {
  SortCurve(printer, set, stream, GivesOnlyTemperatures(set) ? kByTemperature : kByEnthalpy,
            MissingPhaseValues::kReport);
  if (GivesOnlyTemperatures(set)) return true;
  if (GivesHeatRemoved(set)) {
    for (double& enthalpy : Row(set.ThxTable.enthalpy).First(set.TwoPhaseRange.count)) enthalpy = -enthalpy;
    SortCurve(printer, set, stream, kByEnthalpy, MissingPhaseValues::kIgnore);
  }
  const Int point = LastPointNotRising(set.ThxTable, set.TwoPhaseRange.count);
  if (point == 0) return true;
  ReportPropertyMessage(printer, PropertyError::kEnthalpiesNotRising,
                        {.ref = stream, .value = set.ThxTable.quality(point), .ints = {level}});
  return false;
}

/// Fills the run of omitted qualities that starts at an inner point, linearly in the enthalpy.
void InterpolateQualities(ThxRows& curve, Int first) {
  Int next = first + 1;
  while (!IsValueGiven(curve.quality(next))) ++next;
  for (Int point = first; point < next; ++point) {
    curve.quality(point) = InterpolateLinearTwoPoints(curve.enthalpy(first - 1), curve.quality(first - 1),
                                                      curve.enthalpy(next), curve.quality(next), curve.enthalpy(point));
  }
}

/// An inner point that has only just left a single phase may be meant as the bubble or the dew point: when the quality
/// rises much more steeply on its two-phase side, the point is carried along that side onto the boundary. The old input
/// forms the enthalpy as (change of quality) x (enthalpy step) / (temperature step) / slope, in that order.
void SharpenPhaseBoundary(const MessageLog& log, DataSetTables& set, Int stream, Int point) {
  constexpr double kLeastStep = 0.1;       // K to each neighbour.
  constexpr double kBarelyInside = 0.001;  // Quality between the point and the boundary.
  constexpr double kFlatSlopeRatio = 0.1;
  ThxRows& curve = set.ThxTable;
  const double quality = curve.quality(point);
  if (PhasesAtQuality(quality) != PhaseState::kTwoPhase || point <= 1 || point >= set.TwoPhaseRange.count) return;
  const double temperature = curve.temperature(point);
  const double enthalpy = curve.enthalpy(point);
  const double step_before = temperature - curve.temperature(point - 1);
  const double step_after = curve.temperature(point + 1) - temperature;
  if (!(std::abs(step_before) > kLeastStep && std::abs(step_after) > kLeastStep)) return;
  const double slope_before = (quality - curve.quality(point - 1)) / step_before;
  const double slope_after = (curve.quality(point + 1) - quality) / step_after;
  double change = 0.0;
  if (quality < kBarelyInside && PhasesAtQuality(curve.quality(point - 1)) == PhaseState::kLiquid &&
      slope_before < kFlatSlopeRatio * slope_after) {
    change = quality;
    curve.quality(point) = 0.0;
    curve.temperature(point) = temperature - quality / slope_after;
    curve.enthalpy(point) = enthalpy - quality * (curve.enthalpy(point + 1) - enthalpy) / step_after / slope_after;
  } else if (quality > 1.0 - kBarelyInside && PhasesAtQuality(curve.quality(point + 1)) == PhaseState::kVapour &&
             slope_after < kFlatSlopeRatio * slope_before) {
    change = 1.0 - quality;
    curve.quality(point) = 1.0;
    curve.temperature(point) = temperature + change / slope_before;
    curve.enthalpy(point) = enthalpy + change * (enthalpy - curve.enthalpy(point - 1)) / step_before / slope_before;
  } else {
    return;
  }
  log.Note(message::kPointMovedToPhaseBoundary,
           {{stream},
            {set.DataSetPressure, temperature, change, curve.temperature(point)},
            {Quantity::kPressure, Quantity::kTemperature, Quantity::kNone, Quantity::kTemperature}});
}

void CompleteQualities(const MessageLog& log, DataSetTables& set, Int stream) {
  CurveRow& quality = set.ThxTable.quality;
  const Int count = set.TwoPhaseRange.count;
  if (set.PhaseIndicator != PhaseState::kTwoPhase) {
    return Row(quality).First(count).fill(set.PhaseIndicator == PhaseState::kVapour ? 1.0 : 0.0);
  }
  if (!IsValueGiven(quality(1))) quality(1) = 0.0;
  if (!IsValueGiven(quality(count))) quality(count) = 1.0;
  for (Int point = 2; point < count; ++point) {
    if (!IsValueGiven(quality(point)) && !GivesOnlyTemperatures(set)) InterpolateQualities(set.ThxTable, point);
    SharpenPhaseBoundary(log, set, stream, point);
  }
}

void FindPhaseBoundaries(DataSetTables& set) {
  const CurveRow& quality = set.ThxTable.quality;
  CurveRange& range = set.TwoPhaseRange;
  bool single_phase = PhasesAtQuality(quality(1)) != PhaseState::kTwoPhase;
  for (Int point = 2; point <= range.count; ++point) {
    const PhaseState state = PhasesAtQuality(quality(point));
    const PhaseState before = PhasesAtQuality(quality(point - 1));
    if (state == before) continue;
    single_phase = false;
    if (state != PhaseState::kTwoPhase) range.dew = point;
    if (range.bubble == 0 && before != PhaseState::kTwoPhase) range.bubble = point - 1;
  }
  if (range.count == 1 && set.ThxCode == ThxOverride::kBubbleAndDewTemperatures) {
    if (quality(1) < 0.01) range.bubble = 1;
    if (quality(1) > 0.99) range.dew = 1;
  }
  if (single_phase) set.PhaseIndicator = PhasesAtQuality(quality(range.count));
}

void SpreadTemperatures(TableRow& temperature, Int count) {
  double shift = 0.0;
  for (Int point = 2; point <= count; ++point) {
    if (temperature(point) + shift - temperature(point - 1) < kTemperatureTolerance) shift += kTemperatureTolerance;
    temperature(point) += shift;
  }
}

}  // namespace

bool PutPointsInOrder(const PackagePrinter& printer, DataSetTables& set, Int stream, Int level) {
  SortPhaseTables(set);
  if (set.SecondLiquidFlag) SortSecondLiquid(set);
  if (set.TwoPhaseRange.count == 0) {
    MakeCurveFromSpecificHeats(set);
  } else if (!OrderGivenCurve(printer, set, stream, level)) {
    return false;
  }

  const bool generated = IsGenerated(set.DataSourceCode);
  if (set.TwoPhaseRange.count == 0 || (generated && set.ThxCode == ThxOverride::kTemperatures)) return true;
  CompleteQualities(printer.log, set, stream);
  FindPhaseBoundaries(set);
  if (!generated) {
    SpreadTemperatures(set.LiquidPropertyTable.temperature, set.LiquidPointCount);
    SpreadTemperatures(set.VapourPropertyTable.temperature, set.VapourPointCount);
  }
  return true;
}

}  // namespace plate
