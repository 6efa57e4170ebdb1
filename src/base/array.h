#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>

#include "base/numeric.h"

namespace plate {

/// Throws std::out_of_range. Reaching it is a fault of the engine, never of its input.
[[noreturn]] void ThrowBadIndex(Int index, Int size);

/// The offset of element `index` among `size` elements counted from 1.
constexpr std::size_t CheckedOffset(Int index, Int size) {
  if (index < 1 || index > size) [[unlikely]]
    ThrowBadIndex(index, size);
  return static_cast<std::size_t>(index - 1);
}

/// Initialises every element of an Array alike: `Array<double, 2> flow = Filled(kNotGiven);`.
template <typename T>
struct Filled {
  explicit constexpr Filled(T fill_value) : value(fill_value) {}
  T value;
};

template <typename T, Int N, Int... Inner>
class Array;

namespace detail {
template <typename T, Int... Inner>
struct ElementOf {
  using type = Array<T, Inner...>;
};
template <typename T>
struct ElementOf<T> {
  using type = T;
};
}  // namespace detail

/// A fixed array indexed from 1 whose bounds are checked in every build. With several indices it is an array of
/// arrays: `a(i, j)` is `a(i)(j)`. Elements start value-initialised.
template <typename T, Int N, Int... Inner>
class Array {
 public:
  using value_type = typename detail::ElementOf<T, Inner...>::type;

  constexpr Array() = default;

  /// The list must name every element.
  constexpr Array(std::initializer_list<value_type> elements) {
    if (std::ssize(elements) != N) ThrowBadIndex(std::ssize(elements), N);
    std::copy(elements.begin(), elements.end(), elements_.begin());
  }

  template <typename U>
  Array(const Filled<U>& filled) {
    fill(filled.value);
  }

  constexpr value_type& operator()(Int i) { return elements_[CheckedOffset(i, N)]; }
  constexpr const value_type& operator()(Int i) const { return elements_[CheckedOffset(i, N)]; }

  template <typename... Rest>
  constexpr auto& operator()(Int i, Int j, Rest... rest) {
    return (*this)(i)(j, rest...);
  }
  template <typename... Rest>
  constexpr const auto& operator()(Int i, Int j, Rest... rest) const {
    return (*this)(i)(j, rest...);
  }

  /// Sets every element, through all indices.
  constexpr void fill(const T& value) {
    if constexpr (sizeof...(Inner) == 0) {
      elements_.fill(value);
    } else {
      for (value_type& row : elements_) row.fill(value);
    }
  }

  /// The range of the first index.
  static constexpr Int size() { return N; }
  static constexpr bool HasIndex(Int i) { return i >= 1 && i <= N; }

  constexpr value_type* data() { return elements_.data(); }
  constexpr const value_type* data() const { return elements_.data(); }
  constexpr value_type* begin() { return data(); }
  constexpr value_type* end() { return data() + N; }
  constexpr const value_type* begin() const { return data(); }
  constexpr const value_type* end() const { return data() + N; }

  constexpr bool operator==(const Array& other) const { return elements_ == other.elements_; }

 private:
  std::array<value_type, static_cast<std::size_t>(N)> elements_{};
};

/// A view of consecutive elements, indexed from 1 and checked: a one-index Array of any length, or a stretch of one.
template <typename T>
class Row {
 public:
  using value_type = std::remove_const_t<T>;

  constexpr Row() = default;

  /// Views an Array, a Row, a std::array, a std::vector or a std::span.
  template <typename Range>
  requires std::is_constructible_v<std::span<T>, Range&> &&
      (!std::is_same_v<std::remove_cvref_t<Range>, Row>)constexpr Row(Range&& range) : elements_(range) {}

  constexpr T& operator()(Int i) const { return elements_[CheckedOffset(i, size())]; }

  /// Elements `from` to `to`, renumbered from 1; empty when `to` is below `from`.
  constexpr Row Slice(Int from, Int to) const {
    if (to < from) return {};
    const std::size_t start = CheckedOffset(from, size());
    return Row(elements_.subspan(start, CheckedOffset(to, size()) - start + 1));
  }

  /// The first `count` elements.
  constexpr Row First(Int count) const { return Slice(1, count); }

  constexpr void fill(const value_type& value) const { std::fill(begin(), end(), value); }

  constexpr Int size() const { return std::ssize(elements_); }
  constexpr bool empty() const { return elements_.empty(); }
  constexpr T* data() const { return elements_.data(); }
  constexpr T* begin() const { return data(); }
  constexpr T* end() const { return data() + size(); }

 private:
  std::span<T> elements_;
};

template <typename T, Int N>
Row(Array<T, N>&) -> Row<T>;
template <typename T, Int N>
Row(const Array<T, N>&) -> Row<const T>;

/// Gives a block its reset values, the default initialisers of its fields, without a temporary on the stack.
template <typename Block>
void ResetInPlace(Block& block) {
  std::destroy_at(&block);
  ::new (static_cast<void*>(&block)) Block();
}

}  // namespace plate
