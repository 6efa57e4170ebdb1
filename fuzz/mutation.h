#pragma once

// Changing bytes at random seldom gives a case that passes the input checks. These change whole lines and values.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace plate::fuzz {

/// The lines of a text, or the words of a line.
using Pieces = std::vector<std::string>;

inline std::string TextOf(const std::uint8_t* data, std::size_t size) { return {data, data + size}; }

inline Pieces Split(const std::string& text, char separator) {
  Pieces pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) {
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

inline std::string Join(const Pieces& pieces, char separator) {
  std::string text;
  for (const std::string& piece : pieces) text += (text.empty() ? "" : std::string(1, separator)) + piece;
  return text;
}

/// Hands lines back to libFuzzer, as far as there is room, and gives their size.
inline std::size_t Store(const Pieces& lines, std::uint8_t* data, std::size_t room) {
  return (Join(lines, '\n') + '\n').copy(reinterpret_cast<char*>(data), room);
}

class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  /// From 0 to count - 1; 0 when there is nothing to choose from.
  std::size_t Below(std::size_t count) { return count == 0 ? 0 : engine_() % count; }
  bool OneIn(std::size_t count) { return Below(count) == 0; }

  /// From 1 / reach to reach.
  double Factor(double reach) { return std::pow(reach, std::uniform_real_distribution(-1.0, 1.0)(engine_)); }

  template <typename Choices>
  auto& Among(Choices& choices) {
    return choices[Below(std::size(choices))];
  }

 private:
  std::mt19937 engine_;
};

/// How a kind of input spells what is not an ordinary number.
struct Spelling {
  std::string_view left_out;
  std::span<const std::string_view> odd_values;
};

inline std::string Spell(double number) {
  std::ostringstream text;
  text << std::uppercase << number;
  return text.str();
}

inline std::string Scaled(const std::string& word, double factor) {
  const double number = std::strtod(word.c_str(), nullptr);
  return Spell((number == 0.0 ? 0.5 : number) * factor);
}

/// Changes one value of a line, or all from there on, which bends a curve. It may add a value at the end.
inline void ChangeValues(Pieces& words, const Spelling& spelling, Dice& dice) {
  const std::size_t first = dice.Below(words.size() + (dice.OneIn(4) ? 2 : 0));
  words.resize(std::max(words.size(), first + 1), std::string(spelling.left_out));
  const std::array<std::string, 6> replacements{
      std::string(spelling.left_out), std::string(dice.Among(spelling.odd_values)),
      std::to_string(dice.Below(7)),  std::to_string(dice.Below(300)),
      Spell(dice.Factor(1e8)),        words[dice.Below(words.size())]};
  constexpr std::array kReaches{1.01, 1.2, 3.0, 1e3};
  const std::string& replacement = dice.Among(replacements);
  const double factor = dice.Factor(dice.Among(kReaches));
  const bool scale = dice.OneIn(3);
  const std::size_t end = dice.OneIn(4) ? words.size() : first + 1;
  for (std::size_t at = first; at < end; ++at) words[at] = scale ? Scaled(words[at], factor) : replacement;
}

/// Drops, repeats or exchanges pieces, or cuts them short. Equal dice treat equally many pieces alike.
inline void Rearrange(Pieces& pieces, Dice& dice) {
  if (pieces.size() < 2) return;
  const auto one = pieces.begin() + dice.Below(pieces.size());
  const auto other = pieces.begin() + dice.Below(pieces.size());
  switch (dice.Below(5)) {
    case 0:
      pieces.erase(one);
      break;
    case 1:
      pieces.insert(one, dice.OneIn(4) ? dice.Below(24) : 1, std::string(*one));
      break;
    case 2:
      std::iter_swap(one, other);
      break;
    case 3:
      pieces.erase(one + 1, pieces.end());
      break;
    default:
      pieces.erase(std::min(one, other), std::max(one, other));
  }
}

/// Puts a run of another input's lines among these, behind the first.
inline void Splice(Pieces& lines, const Pieces& others, Dice& dice) {
  if (lines.empty() || others.size() < 2) return;
  const std::size_t first = 1 + dice.Below(others.size() - 1);
  const std::size_t count = 1 + dice.Below(std::min<std::size_t>(others.size() - first, 12));
  lines.insert(lines.begin() + 1 + dice.Below(lines.size()), others.begin() + first, others.begin() + first + count);
}

}  // namespace plate::fuzz
