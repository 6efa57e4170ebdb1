#pragma once

#include <cmath>

#include "base/array.h"
#include "base/numeric.h"
#include "data/input/property_input_store.h"
#include "data/properties/data_set_store.h"

namespace plate {

/// Whether two temperatures of the input stand for the same point.
inline bool IsSameTemperature(double a, double b) { return std::abs(a - b) < 0.001; }

/// Moves the first `table_columns` columns of the liquid or the vapour table to the columns of the T-h-x curve that
/// have their temperatures, choosing among the curve's columns that are in use.
void CompareItemTemperatureLists(StreamDataSetInput& input, PhaseGroup group, Int table_columns,
                                 Row<const Int> curve_columns);

/// The other way of aligning a table: shifts its first `table_columns` columns right by the least number of columns
/// that puts each of them within 0.01 K of the curve temperature in its new column, looking no further than column
/// `curve_points`. The columns left behind become not given; without such a shift nothing moves.
void CompareItemTemperatureListsAlt(StreamDataSetInput& input, PhaseGroup group, Int table_columns, Int curve_points);

}  // namespace plate
