/*
 * Throws for a bad Array or Row index, naming the allowed range.
 */
#include "base/array.h"

#include <stdexcept>
#include <string>

namespace plate {

void ThrowBadIndex(Int index, Int size) {
  throw std::out_of_range("index " + std::to_string(index) + " is outside 1 to " + std::to_string(size));
}

}  // namespace plate
