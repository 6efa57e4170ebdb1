#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace plate {

/// Throws std::invalid_argument. In a layout checked by the compiler, the call is the compile error.
[[noreturn]] void ThrowBadLayout(const char* reason);

/// One edit item of a layout.
struct EditItem {
  enum class Kind { kEnd, kLiteral, kBlanks, kNewLine, kInteger, kReal, kText };

  Kind kind = Kind::kEnd;
  char letter = ' ';         ///< For a real: F, E, D or G. For a literal: its quote character.
  int width = 0;             ///< Columns; 0 for a text at its own length.
  int digits = 0;            ///< The d of Fw.d, Ew.d and Gw.d, or the m of Iw.m.
  std::string_view literal;  ///< As it stands between its quotes, where a quote is doubled.

  constexpr bool TakesValue() const { return kind == Kind::kInteger || kind == Kind::kReal || kind == Kind::kText; }
};

/// Walks the edit items of a layout from left to right, unrolling repeats and groups.
class LayoutCursor {
 public:
  explicit constexpr LayoutCursor(std::string_view layout) : layout_(layout) {}

  /// The next item, or kEnd.
  constexpr EditItem Next() {
    if (repeats_left_ > 0) {
      --repeats_left_;
      return item_;
    }
    while (SkipSeparators()) {
      const std::size_t start = position_;
      const int count = ReadNumber(1);
      const char letter = Take();
      if (letter == '(') {
        OpenGroup(start, count);
      } else if (letter == ')') {
        CloseGroup();
      } else if (letter == 'X') {
        return {.kind = EditItem::Kind::kBlanks, .width = count};
      } else {
        item_ = ReadItem(letter);
        repeats_left_ = count - 1;
        return item_;
      }
    }
    if (depth_ != 0) ThrowBadLayout("a group is not closed");
    return {};
  }

  /// After the end: goes back to the last top-level group, or to the start when there is none.
  constexpr void Revert() { position_ = reversion_; }

 private:
  struct Group {
    std::size_t body = 0;
    int rounds_left = 0;
  };

  constexpr char Peek() const { return position_ < layout_.size() ? layout_[position_] : '\0'; }

  constexpr char Take() {
    if (position_ == layout_.size()) ThrowBadLayout("the layout ends inside an item");
    return layout_[position_++];
  }

  constexpr bool Accept(char expected) {
    if (Peek() != expected) return false;
    ++position_;
    return true;
  }

  /// Whether anything follows.
  constexpr bool SkipSeparators() {
    while (Peek() == ',' || Peek() == ' ') ++position_;
    return position_ < layout_.size();
  }

  constexpr int ReadNumber(int if_absent) {
    const std::size_t start = position_;
    int number = 0;
    while (Peek() >= '0' && Peek() <= '9') number = 10 * number + (Take() - '0');
    return position_ == start ? if_absent : number;
  }

  constexpr void OpenGroup(std::size_t start, int rounds) {
    if (depth_ == groups_.size()) ThrowBadLayout("groups are nested too deeply");
    if (depth_ == 0) reversion_ = start;
    groups_[depth_++] = {position_, rounds - 1};
  }

  constexpr void CloseGroup() {
    if (depth_ == 0) ThrowBadLayout("a group is closed but not opened");
    if (groups_[depth_ - 1].rounds_left-- > 0) {
      position_ = groups_[depth_ - 1].body;
    } else {
      --depth_;
    }
  }

  constexpr EditItem ReadItem(char letter) {
    using Kind = EditItem::Kind;
    if (letter == '/') return {.kind = Kind::kNewLine};
    if (letter == '\'' || letter == '"') return ReadLiteral(letter);
    const int width = ReadNumber(0);
    if (letter == 'A') return {.kind = Kind::kText, .width = width};
    if (width == 0) ThrowBadLayout("a number field needs a width");
    const int digits = Accept('.') ? ReadNumber(-1) : -1;
    if (letter == 'I') return {.kind = Kind::kInteger, .width = width, .digits = digits < 0 ? 1 : digits};
    if (letter != 'F' && letter != 'E' && letter != 'D' && letter != 'G') ThrowBadLayout("unknown edit item");
    if (digits < (letter == 'F' ? 0 : 1) || digits > kMaxDigits) ThrowBadLayout("a real field needs its digits");
    return {.kind = Kind::kReal, .letter = letter, .width = width, .digits = digits};
  }

  constexpr EditItem ReadLiteral(char quote) {
    const std::size_t start = position_;
    while (Take() != quote || Accept(quote)) {
    }
    return {.kind = EditItem::Kind::kLiteral, .letter = quote, .literal = layout_.substr(start, position_ - 1 - start)};
  }

  static constexpr int kMaxDigits = 20;

  std::string_view layout_;
  std::size_t position_ = 0;
  std::size_t reversion_ = 0;
  std::array<Group, 4> groups_{};
  std::size_t depth_ = 0;
  EditItem item_;
  int repeats_left_ = 0;
};

}  // namespace plate
