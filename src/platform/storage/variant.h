#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plate {

/// The type tags of a storage record.
enum class VariantType : std::uint16_t {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  VT_CY = 6,
  VT_DATE = 7,
  VT_BSTR = 8,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_I1 = 16,
  VT_UI1 = 17,
  VT_UI2 = 18,
  VT_UI4 = 19,
  VT_I8 = 20,
  VT_UI8 = 21,
  VT_INT = 22,
  VT_UINT = 23,
};

/// Whether a value of this type is held whole in the fixed part of a record.
bool IsScalarType(VariantType type);

/// A tagged value: a scalar or a UTF-16 text.
struct Variant {
  VariantType type = VariantType::VT_EMPTY;
  std::uint64_t bits = 0;  ///< A scalar's representation, in the low bytes.
  std::u16string text;     ///< The value of a `VT_BSTR`.

  /// A `VT_R8`.
  static Variant FromDouble(double value);
  /// A `VT_I4`.
  static Variant FromInteger(std::int32_t value);
  /// A `VT_BSTR` of Latin-1 characters.
  static Variant FromText(std::string_view text);

  /// The value as a real; nothing when it is not a number.
  std::optional<double> ToDouble() const;
  /// The nearest 32-bit integer, halves to even; nothing when there is none.
  std::optional<std::int32_t> ToInteger() const;
  /// The value in Latin-1, with "?" for other characters; nothing when it has no text form.
  std::optional<std::string> ToText() const;
};

/// Latin-1 characters as UTF-16.
std::u16string WidenText(std::string_view text);

}  // namespace plate
