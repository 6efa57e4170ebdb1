// What the look-ups on the phase points of a stream's data sets have in common.
#pragma once

#include "data/properties/property_package_tables.h"
#include "streamprops/pressure_levels.h"
#include "streamprops/saturation.h"

namespace plate {

/// Whether a set has a bubble and a dew point among its phase points.
inline bool HasPhasePoints(const DataSetTables& set) { return set.PhasePointRows.range().two_phase(); }

/// Those of a bracket that have phase points, or else the stream's first set, which must have them.
// A stream may have a level without a phase change between two with one. Kept, such a bracket would be read at its
// bubble and dew indices of 0, outside every row, so the first set answers for it.
inline LevelPair LevelsWithPhasePoints(const PropertyPackageTables& tables, LevelPair pair, Int first_set) {
  const DataSetTables& lower = tables.set(pair.lower);
  const DataSetTables& upper = tables.set(pair.upper);
  if (!HasPhasePoints(lower) && !HasPhasePoints(upper)) return {first_set, first_set};
  pair = KeepAlike(pair, HasPhasePoints(lower), HasPhasePoints(upper));
  if (lower.DataSetPressure == upper.DataSetPressure) pair.upper = pair.lower;
  return pair;
}

/// A row of a set's phase points at its bubble and dew point.
inline BubbleAndDew PhaseRowEnds(const DataSetTables& set, CurveRow PhasePoints::*row) {
  return AtBubbleAndDew(set.PhasePointRows.*row, set.PhasePointRows.range());
}

/// The slopes of those two values against ln P: their secants between two levels, `own_slopes` on a single one.
inline BubbleAndDew PhaseRowSlopes(const PropertyPackageTables& tables, LevelPair pair, CurveRow PhasePoints::*row,
                                   const BubbleAndDew& own_slopes) {
  if (pair.single()) return own_slopes;
  const DataSetTables& lower = tables.set(pair.lower);
  const DataSetTables& upper = tables.set(pair.upper);
  return SecantSlopes(PhaseRowEnds(lower, row), PhaseRowEnds(upper, row),
                      std::log(upper.DataSetPressure / lower.DataSetPressure));
}

/// The bubble and dew temperature of the phase points, K, at the pressure asked for.
inline BubbleAndDew PhaseSaturation(const PropertyPackageTables& tables, LevelPair pair, const LevelRequest& level) {
  const DataSetTables& lower = tables.set(pair.lower);
  const BubbleAndDew slopes =
      PhaseRowSlopes(tables, pair, &PhasePoints::PointTemperature, lower.SaturationPressureSlopes.temperature);
  return ShiftedTemperatures(PhaseRowEnds(lower, &PhasePoints::PointTemperature), slopes,
                             level.ShiftFrom(lower.DataSetPressure), pair.single());
}

}  // namespace plate
