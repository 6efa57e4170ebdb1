#include "base/number_field.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace plate {
namespace {

constexpr int kExponentColumns = 4;

/// The characters of one number, before it is aligned. The largest double has 309 digits.
class NumberText {
 public:
  void Add(char character, int count = 1) { end_ = std::fill_n(end_, std::max(count, 0), character); }
  void Add(std::string_view text) { end_ = std::copy(text.begin(), text.end(), end_); }

  template <typename Number, typename... Format>
  void AddNumber(Number number, Format... format) {
    end_ = std::to_chars(end_, characters_.data() + characters_.size(), number, format...).ptr;
  }

  std::string_view view() const { return {characters_.data(), end_}; }

 private:
  std::array<char, 384> characters_;
  char* end_ = characters_.data();
};

void AppendAligned(std::string& output, bool negative, std::string_view number, int width) {
  const int blanks = width - static_cast<int>(number.size()) - (negative ? 1 : 0);
  if (blanks < 0) {
    output.append(static_cast<std::size_t>(std::max(width, 0)), '*');
    return;
  }
  output.append(static_cast<std::size_t>(blanks), ' ');
  if (negative) output.push_back('-');
  output.append(number);
}

/// As AppendAligned, giving up the zero before the point when the field is too narrow for it.
void AppendDecimal(std::string& output, bool negative, std::string_view number, int width) {
  const bool too_wide = std::ssize(number) + (negative ? 1 : 0) > width;
  if (too_wide && number.size() > 2 && number.starts_with("0.")) number.remove_prefix(1);
  AppendAligned(output, negative, number, width);
}

void AppendNonFinite(std::string& output, double value, int width) {
  const bool negative = value < 0.0;
  const std::string_view infinity = width >= 8 + (negative ? 1 : 0) ? "Infinity" : "Inf";
  AppendAligned(output, negative, std::isnan(value) ? "NaN" : infinity, width);
}

/// std::to_chars rounds a tie to even. This moves a size that lies exactly half-way between two numbers of so many
/// decimals to the next double above. Such a size is an odd multiple of 5^-decimals 2^-(decimals + 1).
double BreakTie(double size, int decimals) {
  const double scaled = std::ldexp(size, decimals + 1);
  if (scaled != std::floor(scaled)) return size;
  const double unit = decimals < 0 ? IntPow(5.0, -decimals) : 1.0;
  return std::fmod(scaled, 2.0 * unit) == unit ? std::nextafter(size, std::numeric_limits<double>::max()) : size;
}

/// A size rounded to significant digits: 0.digits times 10^exponent.
class Significand {
 public:
  Significand(double size, int count) {
    Round(size, count);
    const double untied = BreakTie(size, count - exponent_);
    if (untied != size) Round(untied, count);
    if (size == 0.0) exponent_ = 0;
  }

  std::string_view digits() const { return {digits_.data(), count_}; }
  int exponent() const { return exponent_; }

 private:
  void Round(double size, int count) {
    NumberText text;
    text.AddNumber(size, std::chars_format::scientific, count - 1);
    const std::string_view number = text.view();
    const std::size_t letter = number.find('e');
    count_ = static_cast<std::size_t>(count);
    std::remove_copy(number.begin(), number.begin() + letter, digits_.begin(), '.');
    std::from_chars(number.data() + letter + 2, number.data() + number.size(), exponent_);
    exponent_ = (number[letter + 1] == '-' ? -exponent_ : exponent_) + 1;
  }

  std::array<char, 24> digits_{};
  std::size_t count_ = 0;
  int exponent_ = 0;
};

void AppendExponentForm(std::string& output, bool negative, const Significand& number, int width, char letter) {
  const int power = std::abs(number.exponent());
  NumberText text;
  text.Add("0.");
  text.Add(number.digits());
  if (power < 100) text.Add(letter);  // A third digit takes the letter's column.
  text.Add(number.exponent() < 0 ? '-' : '+');
  if (power < 10) text.Add('0');
  text.AddNumber(power);
  AppendDecimal(output, negative, text.view(), width);
}

}  // namespace

void AppendInteger(std::string& output, Int value, int width, int min_digits) {
  NumberText digits;
  digits.AddNumber(value);
  const std::string_view size = digits.view().substr(value < 0 ? 1 : 0);
  NumberText text;
  text.Add('0', min_digits - static_cast<int>(size.size()));
  if (value != 0 || min_digits > 0) text.Add(size);
  AppendAligned(output, value < 0, text.view(), width);
}

void AppendFixed(std::string& output, double value, int width, int decimals) {
  if (!std::isfinite(value)) return AppendNonFinite(output, value, width);
  NumberText text;
  text.AddNumber(BreakTie(std::abs(value), decimals), std::chars_format::fixed, decimals);
  if (decimals == 0) text.Add('.');
  const bool negative = value < 0.0 && text.view().find_first_not_of("0.") != std::string_view::npos;
  AppendDecimal(output, negative, text.view(), width);
}

void AppendExponent(std::string& output, double value, int width, int digits, char letter) {
  if (!std::isfinite(value)) return AppendNonFinite(output, value, width);
  AppendExponentForm(output, value < 0.0, Significand(std::abs(value), digits), width, letter);
}

void AppendGeneral(std::string& output, double value, int width, int digits) {
  if (!std::isfinite(value)) return AppendNonFinite(output, value, width);
  const Significand number(std::abs(value), digits);
  if (number.exponent() < 0 || number.exponent() > digits) {
    return AppendExponentForm(output, value < 0.0, number, width, 'E');
  }
  const auto whole_digits = static_cast<std::size_t>(value == 0.0 ? 1 : number.exponent());
  NumberText text;
  text.Add(whole_digits > 0 ? number.digits().substr(0, whole_digits) : "0");
  text.Add('.');
  text.Add(number.digits().substr(whole_digits));
  AppendDecimal(output, value < 0.0, text.view(), width - kExponentColumns);
  output.append(static_cast<std::size_t>(std::min(width, kExponentColumns)), output.ends_with('*') ? '*' : ' ');
}

}  // namespace plate
