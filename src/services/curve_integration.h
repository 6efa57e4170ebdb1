#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/property_rows.h"

namespace plate {

/// Whether a curve of two to four points is given further points between them.
enum class Refinement { kKeepPoints, kSubdivide };

/// Makes a T-h-x curve of one quality from specific heats (J/(kg K)) at distinct temperatures (K), by the trapezoid
/// rule from an enthalpy of 0 at the first point. The temperatures may be the curve's own. Returns its point count.
Int RefineAndIntegrateCurve(Row<const double> temperature, Row<const double> specific_heat, double quality,
                            Refinement refinement, ThxRows& curve);

}  // namespace plate
