#include "mutation.h"

// Both kinds of input are lines of text, and are crossed as such.
extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* other,
                                                 std::size_t other_size, std::uint8_t* out, std::size_t room,
                                                 unsigned seed) {
  using namespace plate::fuzz;
  Dice dice(seed);
  Pieces lines = Split(TextOf(data, size), '\n');
  Splice(lines, Split(TextOf(other, other_size), '\n'), dice);
  return Store(lines, out, room);
}
