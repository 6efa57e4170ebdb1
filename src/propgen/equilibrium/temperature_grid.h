#pragma once

#include "base/array.h"
#include "base/numeric.h"

namespace plate {

/// What a temperature grid has to cover; temperatures in K.
struct TemperatureGridRequest {
  Int points = 0;                 ///< Number of points; fewer than 5 leave no room for the bubble and dew point.
  double lower = 0.0;             ///< Lower limit.
  double upper = 0.0;             ///< Upper limit.
  double bubble = 0.0;            ///< Bubble temperature; 1.1 K or less counts as absent.
  double dew = 0.0;               ///< Dew temperature; 1.1 K or less counts as absent.
  double two_phase_weight = 1.0;  ///< How many times more densely the two-phase zone is covered.
};

/// Places of the bubble and the dew point in a grid; 0 for a point that is absent.
struct PhaseBoundaryIndices {
  Int bubble = 0;
  Int dew = 0;
};

/// Fills `temperatures` in ascending order, the bubble and dew points among them even when they lie outside the limits.
PhaseBoundaryIndices BuildTemperatureGrid(const TemperatureGridRequest& request, Row<double> temperatures);

}  // namespace plate
