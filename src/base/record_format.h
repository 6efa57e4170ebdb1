#pragma once

// Fixed-width records written from layouts such as "1X,'AREA',F7.2,/,2(I3,A8)".
//
//   Iw  Iw.m      an integer (or a code or a flag) in w columns, with at least m digits
//   Fw.d          a real with d decimals
//   Ew.d  Dw.d    a real as 0.dddE+ee
//   Gw.d          a real with d significant digits, fixed-point where its size allows
//   A  Aw         a text at its own length, or right-aligned in or cut to w columns
//   nX            n blanks, not written at the very end of a line
//   'text'        itself; a quote inside is doubled
//   /             the end of a line
//   nItem  n(...) repeats; the layout as a whole has no parentheses
//
// A number too wide for its field fills it with asterisks. When the values run out, the output ends before the next
// value item. When values remain at the end, a new line begins with the last top-level group, or the whole layout.
// An Array, a Row or any other range stands for its elements.

#include <concepts>
#include <initializer_list>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/layout.h"
#include "base/numeric.h"

namespace plate {

namespace detail {

template <typename T>
concept IntegerValue = (std::integral<T> && !std::same_as<T, char>) || std::is_enum_v<T>;
template <typename T>
concept TextValue = std::same_as<T, char> || std::convertible_to<const T&, std::string_view>;

/// The kind of item that a value needs; kEnd for a range, whose length the compiler may not know.
template <typename T>
constexpr EditItem::Kind KindFor() {
  if (IntegerValue<T>) return EditItem::Kind::kInteger;
  if (std::floating_point<T>) return EditItem::Kind::kReal;
  return TextValue<T> ? EditItem::Kind::kText : EditItem::Kind::kEnd;
}

/// Checks the syntax of a layout, and that it takes values of these kinds as far as the first range.
constexpr void CheckLayout(std::string_view layout, std::initializer_list<EditItem::Kind> kinds) {
  LayoutCursor cursor(layout);
  for (const EditItem::Kind kind : kinds) {
    if (kind == EditItem::Kind::kEnd) break;
    bool reverted = false;
    EditItem item = cursor.Next();
    for (; !item.TakesValue(); item = cursor.Next()) {
      if (item.kind != EditItem::Kind::kEnd) continue;
      if (reverted) ThrowBadLayout("the layout has no item for a value");
      reverted = true;
      cursor.Revert();
    }
    if (item.kind != kind) ThrowBadLayout("a value does not fit its edit item");
  }
  while (cursor.Next().kind != EditItem::Kind::kEnd) {
  }
}

}  // namespace detail

/// A layout that is chosen while the program runs, and checked only as it is used.
struct RuntimeLayout {
  std::string_view text;
};

/// A layout that the compiler checks against the types of its values.
template <typename... Values>
class CheckedLayout {
 public:
  template <typename Text>
  requires std::convertible_to<const Text&, std::string_view>
  consteval CheckedLayout(const Text& text) : text_(text) {
    detail::CheckLayout(text_, {detail::KindFor<Values>()...});
  }
  constexpr CheckedLayout(RuntimeLayout layout) : text_(layout.text) {}

  constexpr std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

/// The parameter type for a layout that is followed by `const Values&...`.
template <typename... Values>
using Layout = CheckedLayout<std::type_identity_t<Values>...>;

/// Appends lines to a text, value by value, as a layout directs.
class RecordWriter {
 public:
  RecordWriter(std::string& output, std::string_view layout) : output_(output), cursor_(layout) {}

  template <typename T>
  void Put(const T& value) {
    if constexpr (detail::IntegerValue<T>) {
      PutInteger(static_cast<Int>(value));
    } else if constexpr (std::floating_point<T>) {
      PutReal(value);
    } else if constexpr (std::same_as<T, char>) {
      PutText({&value, 1});
    } else if constexpr (detail::TextValue<T>) {
      PutText(value);
    } else {
      for (const auto& element : value) Put(element);
    }
  }

  /// Writes what stands before the next value item. The last line is left without its line feed.
  void Finish();

 private:
  void PutInteger(Int value);
  void PutReal(double value);
  void PutText(std::string_view value);
  EditItem BeginField(EditItem::Kind kind);
  EditItem AdvanceToValueItem();
  void WritePendingBlanks();
  void EndLine();

  std::string& output_;
  LayoutCursor cursor_;
  int pending_blanks_ = 0;
};

/// Appends the values to a text. Lines are separated, not ended, by line feeds.
template <typename... Values>
void AppendRecord(std::string& output, Layout<Values...> layout, const Values&... values) {
  RecordWriter writer(output, layout.text());
  (writer.Put(values), ...);
  writer.Finish();
}

/// The values as a text. Lines are separated, not ended, by line feeds.
template <typename... Values>
std::string FormatRecord(Layout<Values...> layout, const Values&... values) {
  std::string text;
  AppendRecord<Values...>(text, layout, values...);
  return text;
}

}  // namespace plate
