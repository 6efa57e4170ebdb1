#include "propgen/completion/thx_completion.h"

#include <algorithm>
#include <cmath>

#include "propgen/completion/curve_ends.h"
#include "propgen/completion/saturation_slopes.h"
#include "services/property_messages.h"
#include "streamprops/saturation.h"

namespace plate {
namespace {

/// Moves apart enthalpies that all but coincide, taking the later points along. A real fall is left to be reported.
void SpaceEnthalpies(CurveRow& enthalpy, Int count) {
  const double step = std::max(1.0, 0.0001 * std::abs(enthalpy(1) - enthalpy(count)));
  double shift = 0.0;
  for (Int i = 2; i <= count; ++i) {
    enthalpy(i) += shift;
    if (std::abs(enthalpy(i) - enthalpy(i - 1)) < step) {
      shift += step;
      enthalpy(i) += step;
    }
  }
}

void SpaceTemperatures(CurveRow& temperature, Int count) {
  constexpr double kStep = 0.001;  // K
  double shift = 0.0;
  for (Int i = 2; i <= count; ++i) {
    temperature(i) += shift;
    if (temperature(i) < temperature(i - 1) + kStep) {
      shift += kStep;
      temperature(i) += shift;  // The whole shift once more, which clears a run of equal temperatures.
    }
  }
}

bool Falls(const CurveRow& row, Int count, double tolerance) {
  for (Int i = 2; i <= count; ++i) {
    if (row(i) < row(i - 1) - tolerance) return true;
  }
  return false;
}

void SpaceAndCheckCurve(const PackagePrinter& printer, DataSetTables& set, Int index) {
  ThxRows& curve = set.ThxTable;
  const CurveRange& range = set.TwoPhaseRange;
  const bool isothermal = range.two_phase() && std::abs(Span(AtBubbleAndDew(curve.temperature, range))) < 0.01;
  SpaceEnthalpies(curve.enthalpy, range.count);
  if (!isothermal) SpaceTemperatures(curve.temperature, range.count);

  if (Falls(curve.enthalpy, range.count, 0.0)) {
    ReportPropertyMessage(printer, PropertyError::kEnthalpiesNotRising, {.ref = set.DataSetStream, .ints = {index}});
  }
  if (Falls(curve.quality, range.count, 0.00001)) {
    ReportPropertyMessage(printer, PropertyWarning::kQualityFalls,
                          {.ref = set.DataSetStream, .value = set.DataSetPressure, .ints = {index}});
  }
}

void SettlePhase(const PackagePrinter& printer, PropertyPackageTables& tables, Int index, Int first_set) {
  DataSetTables& set = tables.set(index);
  // Without a bubble or a dew index there is no two-phase range, and none either with a dew index below the bubble
  // index, which the flash reads as a curve of one phase.
  if (set.PhaseIndicator == PhaseState::kTwoPhase && !set.TwoPhaseRange.two_phase()) MakeSinglePhase(set);
  if (index > first_set && set.PhaseIndicator != tables.set(first_set).PhaseIndicator) {
    ReportPropertyMessage(printer, PropertyWarning::kMixedPhaseLevels, {.ref = set.DataSetStream, .ints = {index}});
  }
}

/// A generated set comes with the slopes of its own level.
void FindSaturationSlopes(const PackagePrinter& printer, PropertyPackageTables& tables, Int index, Int first_set) {
  DataSetTables& set = tables.set(index);
  if (!IsGenerated(set.DataSourceCode)) {
    if (set.PhaseIndicator != PhaseState::kTwoPhase) {
      set.SaturationPressureSlopes = {{0.0, 0.0}, {1.0, 1.0}};
      return;
    }
    set.SaturationPressureSlopes = EstimateSaturationSlopes(tables, set);
  }
  if (index > first_set) TakeSlopesBetweenLevels(printer, tables, index);
}

/// The stream lacks a surface tension at some two-phase level. The default goes only where a liquid point gives none:
/// written over the whole table, it would replace the values of a level that gives its own.
void ApplyDefaultSurfaceTension(const PackagePrinter& printer, DataSetTables& set, Int dyne_per_cm, bool announce) {
  const double surface_tension = 0.001 * Real(dyne_per_cm);
  if (announce) {
    ReportPropertyMessage(printer, PropertyWarning::kDefaultSurfaceTension,
                          {.ref = set.DataSetStream, .value = surface_tension, .ints = {dyne_per_cm}});
  }
  for (double& value : Row(set.LiquidPropertyTable.surface_tension).First(set.LiquidPointCount)) {
    if (!IsValueGiven(value)) value = surface_tension;
  }
}

}  // namespace

void CompleteDataSetThxCurve(const PackagePrinter& printer, PropertyPackageTables& tables, Int set,
                             Int default_surface_tension) {
  DataSetTables& data = tables.set(set);
  // A set without points, which the loader refuses with an error, has no point 1 to read.
  if (!data.has_curve()) return;
  StreamTables& stream = tables.stream(data.DataSetStream);
  const Int first_set = stream.StreamDataSetRange.first;

  SpaceAndCheckCurve(printer, data, set);
  SettlePhase(printer, tables, set, first_set);
  const bool two_phase = data.PhaseIndicator == PhaseState::kTwoPhase;
  const BubbleAndDew saturation =
      two_phase ? AtBubbleAndDew(data.ThxTable.temperature, data.TwoPhaseRange) : BubbleAndDew{};
  FindSaturationSlopes(printer, tables, set, first_set);

  if (stream.FirstComponentSlot >= 1 && stream.FirstComponentSlot == stream.LastComponentSlot) {
    const PureComponentConstants& pure = tables.component(stream.FirstComponentSlot).ComponentConstants;
    stream.StreamCriticalPoint = {pure.critical_pressure, pure.critical_temperature};
  } else {
    if (set == first_set) stream.StreamCriticalPoint = {0.0, 0.0};
    if (two_phase) EstimateCriticalPoint(tables, set, saturation);
  }

  if (two_phase && default_surface_tension != 0 && !stream.SurfaceTensionFlag) {
    ApplyDefaultSurfaceTension(printer, data, default_surface_tension, set == first_set);
  }
}

}  // namespace plate
