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

}  // namespace plate::testing_support
