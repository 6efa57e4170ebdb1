#pragma once

#include "base/array.h"
#include "base/numeric.h"

namespace plate {

/// The equation c0 + c1 v + c2 v^2 + c3 v^3 = 0.
struct CubicEquation {
  double c0 = 0.0;
  double c1 = 0.0;
  double c2 = 0.0;
  double c3 = 0.0;
};

/// Roots of a cubic.
struct CubicRoots {
  Array<double, 3> roots;  ///< Ascending; with one real root, it and the real and imaginary part of the complex pair.
  Int count = 3;           ///< Number of real roots, 1 or 3.
};

/// Stands for a root that an equation of lower degree does not have.
inline constexpr double kMissingRoot = 1e25;

/// Roots of a cubic: the best-conditioned one in closed form, the others by deflation.
CubicRoots SolveCubic(const CubicEquation& equation);

}  // namespace plate
