// The points of a stream data set between the input and the checks.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/input/property_input_store.h"
#include "data/properties/data_set_tables.h"
#include "data/properties/property_rows.h"

namespace plate {

/// The points of one table that are worth checking.
struct TakenPoints {
  Int count = 0;
  Array<Int, kMaxTablePoints> column;  ///< By point, its place on the input lines.
};

/// A set's tables without their empty and repeated points, in input order and in the set's own units.
struct OldStreamWorkRows {
  LiquidRows liquid;
  PowerLawRows power_law;  ///< At the liquid's points.
  ThxRows curve;           ///< The enthalpies may be heat loads.
  VapourRows vapour;       ///< Negative densities are compressibility factors.
  TakenPoints liquid_points;
  TakenPoints curve_points;
  TakenPoints vapour_points;
  bool points_dropped = false;  ///< Whether a table has fewer points than the input seemed to give it.

  /// The input column that goes with a point on the lines of the phase data: the curve's, and beyond the curve the
  /// liquid's. It may lie past the end of the lines.
  Int PhaseDataColumn(Int point) const;

  /// What one of those lines gives for a point.
  double PhaseData(const StreamDataSetInput& input, Int line, Int point) const;
};

/// Takes the input points out of the set's tables, whose phase tables it leaves empty, and sets their point counts.
/// An omitted property is that of the point before or, at the start of a table, of the point after.
OldStreamWorkRows CompactInputPoints(const StreamDataSetInput& input, DataSetTables& set);

}  // namespace plate
