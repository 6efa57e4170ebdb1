#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace plate {

/// Every count, code and flag of the engine.
using Int = std::int64_t;

/// The real value that means "not given".
inline constexpr double kNotGiven = 1e-20;

/// False for the marker and its neighbourhood (1e-21 to 1e-19) and for values above 1e15. A NaN counts as given, so
/// that the checks see it.
constexpr bool IsValueGiven(double value) { return !((value > 1e-21 && value < 1e-19) || value > 1e15); }

/// The value when it is given, else `fallback`.
constexpr double GivenOr(double value, double fallback) { return IsValueGiven(value) ? value : fallback; }

/// The size at which conversions from real saturate; sums and products of two such integers cannot overflow.
inline constexpr Int kIntSaturation = std::numeric_limits<std::int32_t>::max();

/// Drops the fraction, saturating at plus or minus kIntSaturation. A NaN gives 0.
constexpr Int TruncateToInt(double value) {
  constexpr auto kLimit = static_cast<double>(kIntSaturation);
  if (value > -kLimit && value < kLimit) return static_cast<Int>(value);
  if (value >= kLimit) return kIntSaturation;
  return value <= -kLimit ? -kIntSaturation : 0;
}

/// The nearest integer, halves away from zero; saturates as TruncateToInt does.
inline Int RoundToInt(double value) { return TruncateToInt(std::round(value)); }

/// A count or code as a real.
constexpr double Real(Int value) { return static_cast<double>(value); }

/// The numeric value of a code.
template <typename Enum>
requires std::is_enum_v<Enum>
constexpr Int Code(Enum code) { return static_cast<Int>(code); }

/// A whole power by repeated multiplication.
constexpr double IntPow(double base, Int exponent) {
  double result = 1.0;
  for (Int rest = exponent; rest != 0; rest /= 2) {
    if (rest % 2 != 0) result *= base;
    base *= base;
  }
  return exponent < 0 ? 1.0 / result : result;
}

constexpr double Square(double value) { return value * value; }

}  // namespace plate
