#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "base/array.h"
#include "base/numeric.h"

namespace plate {

/// The text without its trailing blanks.
constexpr std::string_view TrimRight(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

/// The text without its leading and trailing blanks.
constexpr std::string_view Trim(std::string_view text) {
  return TrimRight(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

/// The text before its first NUL.
constexpr std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

/// Columns `first` to `last` of a text, counted from 1, as far as it has them.
constexpr std::string_view Columns(std::string_view text, Int first, Int last) {
  first = std::max<Int>(first, 1);
  if (first > std::ssize(text) || last < first) return {};
  return text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

/// A text of exactly N characters, blank-padded. A longer text assigned to it is cut.
template <Int N>
class FixedText {
 public:
  constexpr FixedText() { characters_.fill(' '); }
  constexpr FixedText(std::string_view text) : FixedText() { Put(1, text); }
  constexpr FixedText(const char* text) : FixedText(std::string_view(text)) {}
  template <Int M>
  constexpr FixedText(const FixedText<M>& other) : FixedText(other.view()) {}

  /// The text that means "not given": a NUL followed by blanks.
  static constexpr FixedText NotGiven() { return FixedText(std::string_view("\0", 1)); }

  /// The character in a column, counted from 1.
  constexpr char& operator()(Int column) { return characters_[CheckedOffset(column, N)]; }
  constexpr char operator()(Int column) const { return characters_[CheckedOffset(column, N)]; }

  /// Overwrites the columns from `first` on with the text, as far as it fits.
  constexpr void Put(Int first, std::string_view text) {
    const std::size_t start = CheckedOffset(first, N);
    std::copy_n(text.begin(), std::min(text.size(), characters_.size() - start), characters_.begin() + start);
  }

  /// All N characters.
  constexpr std::string_view view() const { return {characters_.data(), characters_.size()}; }
  constexpr operator std::string_view() const { return view(); }

  /// The characters before the trailing blanks.
  constexpr std::string_view trimmed() const { return TrimRight(view()); }
  constexpr bool blank() const { return trimmed().empty(); }
  static constexpr Int size() { return N; }

  /// Trailing blanks make no difference.
  constexpr bool operator==(std::string_view other) const { return trimmed() == TrimRight(other); }
  constexpr bool operator==(const char* other) const { return trimmed() == TrimRight(other); }
  template <Int M>
  constexpr bool operator==(const FixedText<M>& other) const {
    return trimmed() == other.trimmed();
  }

 private:
  std::array<char, static_cast<std::size_t>(N)> characters_{};
};

}  // namespace plate
