#pragma once

namespace plate {

/// The limits of a real value in SI. Outside the inner pair it is unusual, outside the outer pair wrong.
struct Bands {
  double error_low = 0.0;
  double warn_low = 0.0;
  double warn_high = 0.0;
  double error_high = 0.0;
};

/// Bands that accept from `low` to `high` and reject everything else.
constexpr Bands Between(double low, double high) { return {low, low, high, high}; }

}  // namespace plate
