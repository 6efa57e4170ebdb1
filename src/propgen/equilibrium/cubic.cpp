/*
 * Finds the roots of a cubic while avoiding the subtraction of nearly equal numbers. SolveCubic
 * gives equations with a negligible leading or constant coefficient shorter paths and normalises
 * the rest. The sign of the discriminant then picks the trigonometric or the Cardano form. Each
 * first forms the root, or the complex pair, whose terms add up rather than cancel, and the
 * remaining roots follow from it.
 */
#include "propgen/equilibrium/cubic.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plate {
namespace {

constexpr double kNegligible = 1e-35;
constexpr double kThirdOfCircle = 2.094395102393195;
constexpr double kHalfRootThree = 0.8660254037844386;

/// v^3 + 3 c v^2 + 3 b v + a = 0, which with u = v + c is u^3 + 3 q u + r = 0.
struct ReducedCubic {
  double a, b, c, q, r;
};

CubicRoots MakeRoots(double first, double second, double third, Int count) {
  CubicRoots result;
  result.roots(1) = first;
  result.roots(2) = second;
  result.roots(3) = third;
  result.count = count;
  return result;
}

CubicRoots ThreeRealRoots(double first, double second, double third) {
  if (second < first) std::swap(first, second);
  if (third < second) std::swap(second, third);
  if (second < first) std::swap(first, second);
  return MakeRoots(first, second, third, 3);
}

/// A known root together with those of v^2 + f v + e = 0.
CubicRoots WithQuadraticRoots(double known, double f, double e) {
  const double discriminant = f * f - 4.0 * e;
  if (discriminant < 0.0) return MakeRoots(known, -f / 2.0, std::sqrt(-discriminant) / 2.0, 1);
  // The root larger in size adds two terms of one sign; the other comes from the product e, as a
  // direct difference could cancel. With f = -3 and e = 2 the roots are 2 and 2 / 2 = 1.
  const double magnitude = (std::sqrt(discriminant) + std::abs(f)) / 2.0;
  const double larger = f >= 0.0 ? -magnitude : magnitude;
  return ThreeRealRoots(known, magnitude <= kNegligible ? 0.0 : e / larger, larger);
}

// Matching (v - root)(v^2 + f v + e) to the cubic gives e from the constant term and f from either
// middle coefficient, chosen by the root's size. The root must not be 0.
CubicRoots Deflate(const ReducedCubic& cubic, double root) {
  const double e = -cubic.a / root;
  const bool root_is_small = std::abs(root * root * root) <= std::abs(cubic.a);
  return WithQuadraticRoots(root, root_is_small ? root + 3.0 * cubic.c : (e - 3.0 * cubic.b) / root, e);
}

CubicRoots SolveByTrigonometry(const ReducedCubic& cubic) {
  const double s = std::sqrt(-cubic.q);
  // Rounding can push the cosine past 1 near a double root.
  const double cosine = std::clamp(cubic.r / (-2.0 * s * cubic.q), -1.0, 1.0);
  double angle = 2.0 / 3.0 * std::atan2(std::sqrt(1.0 - cosine), std::sqrt(1.0 + cosine));
  // Without this turn the angle gives the lowest root, with it the highest, so that -c always adds
  // to the cosine term. For roots 1, 2 and 3, c is -2, the angle becomes 5 pi / 6 and the root is
  // 3.
  if (cubic.c < 0.0) angle += kThirdOfCircle;
  return Deflate(cubic, -2.0 * s * std::cos(angle) - cubic.c);
}

CubicRoots SolveByCardano(const ReducedCubic& cubic, double discriminant) {
  const double root_of_discriminant = std::sqrt(discriminant);
  const double w = (std::abs(cubic.r) + root_of_discriminant) / 2.0;
  double u = std::cbrt(w);
  // Both q and r vanish here, which makes -c a triple root; the divisions by u below need this
  // exit.
  if (u <= 0.0) return MakeRoots(-cubic.c, -cubic.c, -cubic.c, 3);
  u -= (u * u * u - w) / (3.0 * (u * u));

  // The sum and the difference of the two cube roots, each in the form that does not cancel.
  const double g = u * u + std::abs(cubic.q);
  const double h = 1.0 / ((cubic.q / u) * (cubic.q / u) + g);
  const double m = cubic.q >= 0.0 ? g / u : root_of_discriminant * h;
  const double t = cubic.q >= 0.0 ? cubic.r * h : (cubic.r >= 0.0 ? g / u : -g / u);
  if (t * cubic.c >= 0.0) return Deflate(cubic, -t - cubic.c);

  // Here -t and -c differ in sign and would cancel, so the complex pair comes first and the real
  // root follows from the product of all three, -a.
  const double real = t / 2.0 - cubic.c;
  const double imaginary = kHalfRootThree * std::abs(m);
  return MakeRoots(-cubic.a / (real * real + imaginary * imaginary), real, imaginary, 1);
}

CubicRoots SolveLowerDegree(const CubicEquation& equation) {
  if (std::abs(equation.c2) >= kNegligible) {
    return WithQuadraticRoots(kMissingRoot, equation.c1 / equation.c2, equation.c0 / equation.c2);
  }
  const double root = std::abs(equation.c1) > kNegligible ? -equation.c0 / equation.c1 : kMissingRoot;
  return MakeRoots(root, kMissingRoot, kMissingRoot, 3);
}

}  // namespace

CubicRoots SolveCubic(const CubicEquation& equation) {
  if (std::abs(equation.c3) < kNegligible) return SolveLowerDegree(equation);
  // Zero is then a root and is factored out here, because Deflate divides by its root.
  if (std::abs(equation.c0) < kNegligible) {
    return WithQuadraticRoots(0.0, equation.c2 / equation.c3, equation.c1 / equation.c3);
  }
  const double a = equation.c0 / equation.c3;
  const double b = equation.c1 / (3.0 * equation.c3);
  const double c = equation.c2 / (3.0 * equation.c3);
  const double q = b - c * c;
  const ReducedCubic cubic{a, b, c, q, a - c * (2.0 * q + b)};
  const double discriminant = cubic.r * cubic.r + 4.0 * q * q * q;
  return discriminant < 0.0 ? SolveByTrigonometry(cubic) : SolveByCardano(cubic, discriminant);
}

}  // namespace plate
