// The check of one input line's values at all the points of a data set.
#pragma once

#include <optional>

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/package_control.h"
#include "proppkg/checks/range_check.h"
#include "proppkg/package_context.h"
#include "proppkg/points/temperature_points.h"

namespace plate {

/// The usual check of a property line. Heat loads and qualities have none: their limits depend on the set.
RangeCheck ItemRowCheck(Int line);

/// Fills the gaps of a line and checks it at the ordered points of its phase group; what is permitted goes into
/// `destination`, by point and in SI. Filled values are also written back into the input row.
void CheckPropertyItemValues(const PackageContext& package, PackagePrintControl& control, const StreamLevel& place,
                             Int line, const RangeCheck& check, Row<double> destination);

/// What varies linearly with the temperature between two given values.
enum class FillLaw : Int {
  kLinear = 0,
  kGasDensity = 1,  ///< The value times the temperature plus 100.
  kLogarithmic = 2,
};

/// How far a filled value may fall below the given ones.
enum class FillFloor : Int {
  kHalf = 0,
  kTwentieth = 1,        ///< For the steeply falling viscosity and surface tension.
  kMolecularWeight = 2,  ///< Half, but not below hydrogen.
};

/// How the gaps of a row are filled.
struct FillRule {
  FillLaw law = FillLaw::kLinear;
  FillFloor floor = FillFloor::kHalf;
  std::optional<double> lower_bound{};
  std::optional<double> upper_bound{};
};

/// Interpolates or extrapolates the missing values at the points that take part from the given values at such points,
/// staying near the range of those. Returns the number filled.
Int FillMissingItemValues(Row<const bool> takes_part, Row<const double> temperature, const FillRule& rule,
                          Row<double> values);

}  // namespace plate
