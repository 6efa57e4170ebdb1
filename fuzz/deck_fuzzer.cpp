// Takes any bytes as a keyword deck: imports it, runs it, and runs it again from the values that the host received.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checked_run.h"
#include "mutation.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace plate::fuzz {
namespace {

constexpr std::string_view kOddValues[] = {"0",    "-1",   "1",     "0.5", "1E-20",   "1E-33", "1E-9",
                                           "1E15", "9E34", "-9E34", "4E9", "-273.15", "Y",     "N"};
constexpr Spelling kSpelling{"*", kOddValues};

/// A line begins with its number and a mark of continuation or scaling.
constexpr std::size_t kLabelWidth = 4;
constexpr std::string_view kMarks = "      ABC*/";

void ChangeLine(std::string& line, Dice& dice) {
  line.resize(std::max(line.size(), kLabelWidth), ' ');
  Pieces words = Split(line.substr(kLabelWidth), ' ');
  dice.OneIn(8) ? Rearrange(words, dice) : ChangeValues(words, kSpelling, dice);
  line = line.substr(0, kLabelWidth) + Join(words, ' ');
}

/// A copy of a line under a number close to its own, which is often another line of the same block.
std::string Renumbered(const std::string& line, Dice& dice) {
  const std::size_t number =
      1000 + std::strtoul(line.c_str(), nullptr, 10) % 1000 / 100 * 100 + dice.Below(line.starts_with('3') ? 92 : 21);
  return std::to_string(number).substr(1) + dice.Among(kMarks) + line.substr(std::min(line.size(), kLabelWidth));
}

}  // namespace
}  // namespace plate::fuzz

using namespace plate;

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
  fuzz::Dice dice(seed);
  fuzz::Pieces lines = fuzz::Split(fuzz::TextOf(data, size), '\n');
  if (lines.empty() || dice.OneIn(4)) return LLVMFuzzerMutate(data, size, room);

  const auto line = lines.begin() + dice.Below(lines.size());
  if (dice.OneIn(10)) {
    fuzz::Rearrange(lines, dice);
  } else if (dice.OneIn(8)) {
    lines.insert(line + 1, fuzz::Renumbered(*line, dice));
  } else {
    fuzz::ChangeLine(*line, dice);
  }
  return fuzz::Store(lines, data, room);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string deck = fuzz::TextOf(data, size);
  const std::string path = fuzz::Folder().Write("fuzz.deck", deck);

  CPlateEngine engine;
  host::HostValues inputs(host::InputKeys());
  engine.ImportDXI(path.c_str(), inputs.scalars(), inputs.arrays());
  fuzz::ExecuteAndCheck(engine);
  if (fuzz::Folder().Read("fuzz.deck") != deck) fuzz::Fail("the deck was changed");

  engine.TransferData(inputs.scalars(), inputs.arrays());
  fuzz::ExecuteAndCheck(engine);
  return 0;
}
