// Textbook effectiveness of an exchanger, from its transfer units and the ratio of the smaller capacity to the larger.
#pragma once

#include <cmath>

namespace plate::testing_support {

inline double CounterCurrentEffectiveness(double ntu, double ratio) {
  const double decay = std::exp(-ntu * (1.0 - ratio));
  return ratio == 1.0 ? ntu / (1.0 + ntu) : (1.0 - decay) / (1.0 - ratio * decay);
}

inline double CoCurrentEffectiveness(double ntu, double ratio) {
  return (1.0 - std::exp(-ntu * (1.0 + ratio))) / (1.0 + ratio);
}

/// The stream of smaller capacity in one pass, half of it beside each of the other stream's two passes.
inline double OneAgainstTwoEffectiveness(double ntu, double ratio) {
  const double a = CounterCurrentEffectiveness(ntu, ratio / 2.0);
  const double b = CoCurrentEffectiveness(ntu, ratio / 2.0);
  return (a + b - a * b * ratio / 2.0) / 2.0;
}

}  // namespace plate::testing_support
