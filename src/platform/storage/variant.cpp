#include "platform/storage/variant.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace plate {
namespace {

constexpr double kCurrencyScale = 10000.0;

std::string NarrowText(const std::u16string& text) {
  std::string narrow;
  for (const char16_t character : text) narrow += character < 0x100 ? static_cast<char>(character) : '?';
  return narrow;
}

std::optional<double> ParseReal(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  // Only blanks are trimmed: in " 1.5 " the first and last characters kept are at 1 and 3, which
  // gives a length of 3.
  text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
  // from_chars accepts a leading minus but not a plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12 kg" is no number.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

bool IsScalarType(VariantType type) {
  // VT_BSTR, 8, lies just past the first range, because its value follows the fixed part.
  return type <= VariantType::VT_DATE || type == VariantType::VT_ERROR || type == VariantType::VT_BOOL ||
         (type >= VariantType::VT_I1 && type <= VariantType::VT_UINT);
}

std::u16string WidenText(std::string_view text) {
  std::u16string wide;
  // Where char is signed, 0xE9 would widen to 0xFFE9 without the step through unsigned char.
  for (const char character : text) wide += static_cast<char16_t>(static_cast<unsigned char>(character));
  return wide;
}

Variant Variant::FromDouble(double value) { return {VariantType::VT_R8, std::bit_cast<std::uint64_t>(value), {}}; }

// The unsigned cast keeps the upper half zero: -1 is held as 0xFFFFFFFF, not sign-extended to 64
// bits.
Variant Variant::FromInteger(std::int32_t value) { return {VariantType::VT_I4, static_cast<std::uint32_t>(value), {}}; }

Variant Variant::FromText(std::string_view text) { return {VariantType::VT_BSTR, 0, WidenText(text)}; }

std::optional<double> Variant::ToDouble() const {
  switch (type) {
    case VariantType::VT_EMPTY:
      return 0.0;
    case VariantType::VT_I1:
      return static_cast<std::int8_t>(bits);
    case VariantType::VT_I2:
    case VariantType::VT_BOOL:
      // The narrowing cast drops the higher bytes and restores the sign, so 0xFFFF reads as -1.
      return static_cast<std::int16_t>(bits);
    case VariantType::VT_I4:
    case VariantType::VT_INT:
      return static_cast<std::int32_t>(bits);
    case VariantType::VT_I8:
      return static_cast<double>(static_cast<std::int64_t>(bits));
    case VariantType::VT_UI1:
      return static_cast<std::uint8_t>(bits);
    case VariantType::VT_UI2:
      return static_cast<std::uint16_t>(bits);
    case VariantType::VT_UI4:
    case VariantType::VT_UINT:
      return static_cast<std::uint32_t>(bits);
    case VariantType::VT_UI8:
      return static_cast<double>(bits);
    case VariantType::VT_R4:
      return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    case VariantType::VT_R8:
    case VariantType::VT_DATE:
      return std::bit_cast<double>(bits);
    case VariantType::VT_CY:
      // The bits are a count of ten-thousandths: 15000 gives 1.5.
      return static_cast<double>(static_cast<std::int64_t>(bits)) / kCurrencyScale;
    case VariantType::VT_BSTR:
      return ParseReal(NarrowText(text));
    default:
      return std::nullopt;
  }
}

std::optional<std::int32_t> Variant::ToInteger() const {
  const std::optional<double> real = ToDouble();
  if (!real) return std::nullopt;
  const double nearest = std::nearbyint(*real);
  using Limits = std::numeric_limits<std::int32_t>;
  // Written as a negation so that NaN, for which both comparisons are false, is refused too. The
  // test must precede the cast, which is undefined for a value out of range.
  if (!(nearest >= Limits::min() && nearest <= Limits::max())) return std::nullopt;
  return static_cast<std::int32_t>(nearest);
}

std::optional<std::string> Variant::ToText() const {
  if (type == VariantType::VT_BSTR) return NarrowText(text);
  if (type == VariantType::VT_EMPTY) return std::string();
  const std::optional<double> real = ToDouble();
  if (!real) return std::nullopt;
  // Fifteen digits hide binary rounding noise: the sum of 0.1 and 0.2 is spelt "0.3".
  constexpr int kSignificantDigits = 15;
  std::array<char, 32> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), *real, std::chars_format::general,
                                    kSignificantDigits);
  return std::string(digits.data(), result.ptr);
}

}  // namespace plate
