/*
 * Reads one number from a deck line, in a fixed field or in free format. ParseNumber feeds
 * characters to a NumberScanner until the scanner ends or refuses the field, or the columns run
 * out, and then asks it for the range check and the value. The scanner moves from integer to
 * fraction to exponent and does not go back, which is how a second point or a second exponent is
 * caught.
 */
#include "input/deck/syntax/number_syntax.h"

#include <algorithm>
#include <array>

namespace plate {
namespace {

// Counts every digit typed, with leading zeros and those of the exponent.
constexpr Int kMaxDigits = 20;
constexpr Int kMaxExponent = 37;
// The exponent's own digits count here too: 1E33 gives 3 + 33 = 36 and passes, 1E34 gives 37 and
// is refused. The exponent's sign plays no part, so 1E-34 is refused as well.
constexpr Int kMaxDigitsPlusExponent = 36;

// The powers of ten as their nearest doubles. Built by multiplication, those above 1e22 would land an ulp off, and a
// deck's 1E33 would read as another number.
constexpr std::array<double, kMaxExponent + 1> kPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18,
    1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37};
constexpr std::array<double, kMaxExponent + 1> kInversePowersOfTen = {
    1e-0,  1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,  1e-9,  1e-10, 1e-11, 1e-12,
    1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22, 1e-23, 1e-24, 1e-25,
    1e-26, 1e-27, 1e-28, 1e-29, 1e-30, 1e-31, 1e-32, 1e-33, 1e-34, 1e-35, 1e-36, 1e-37};

/// Ten raised to a signed exponent of at most kMaxExponent in size, correctly rounded.
double PowerOfTen(Int exponent, bool negative) {
  return (negative ? kInversePowersOfTen : kPowersOfTen)[static_cast<std::size_t>(exponent)];
}

/// Builds a number from its characters, digit by digit.
class NumberScanner {
 public:
  enum class Step { kGoOn, kEnd, kError };

  Step Take(char character) {
    if (character >= '0' && character <= '9') return TakeDigit(character - '0');
    switch (character) {
      case ' ':
        // Blanks before the first digit are skipped, even after a sign: "- 5" is -5. After a digit
        // a blank ends the number, so "1E 5" reads as 1.
        return digits_ > 0 ? Step::kEnd : Step::kGoOn;
      case ',':
      case '/':
        return Step::kEnd;
      case '*':
        return Step::kGoOn;
      case 'e':
        // An import shows no warnings, so refusing 5e-05 would lose the value without a word.
        return digits_ > 0 ? Take('E') : Step::kError;
      case 'E':
      case 'D':
        sign_allowed_ = true;
        return BeginExponent();
      case '+':
      case '-':
        return TakeSign(character == '-');
      case '.':
        return BeginFraction();
      default:
        return Step::kError;
    }
  }

  // A number without an exponent is bound by kMaxDigits alone.
  bool in_range() const { return exponent_ == 0 || digits_ + exponent_ <= kMaxDigitsPlusExponent; }

  double value() const {
    // A field of blanks, a lone sign or nothing before a comma is not given, which differs from 0.
    if (digits_ == 0) return kNotGiven;
    return (negative_ ? -mantissa_ : mantissa_) * PowerOfTen(exponent_, negative_exponent_);
  }

 private:
  enum class Part { kInteger, kFraction, kExponent };

  Step TakeDigit(int digit) {
    sign_allowed_ = false;
    if (++digits_ > kMaxDigits) return Step::kError;
    if (part_ == Part::kInteger) {
      mantissa_ = 10.0 * mantissa_ + digit;
    } else if (part_ == Part::kFraction) {
      mantissa_ += digit * weight_;
      weight_ *= 0.1;
    } else {
      exponent_ = 10 * exponent_ + digit;
    }
    // Tested at each digit, so that PowerOfTen cannot index past its tables: 1E38 stops at the 8.
    return exponent_ > kMaxExponent ? Step::kError : Step::kGoOn;
  }

  Step TakeSign(bool minus) {
    // A sign that follows digits stands for an exponent: 1.5-3 is 1.5E-3.
    if (!sign_allowed_ && (digits_ == 0 || BeginExponent() == Step::kError)) return Step::kError;
    // Allows one sign for each part: the second minus of --5 or 1E--5 is an error.
    sign_allowed_ = false;
    (part_ == Part::kExponent ? negative_exponent_ : negative_) = minus;
    return Step::kGoOn;
  }

  Step BeginFraction() {
    if (part_ != Part::kInteger) return Step::kError;
    part_ = Part::kFraction;
    sign_allowed_ = false;
    return Step::kGoOn;
  }

  Step BeginExponent() {
    if (part_ == Part::kExponent) return Step::kError;
    part_ = Part::kExponent;
    return Step::kGoOn;
  }

  Part part_ = Part::kInteger;
  double mantissa_ = 0.0;
  double weight_ = 0.1;
  Int exponent_ = 0;
  Int digits_ = 0;
  bool negative_ = false;
  bool negative_exponent_ = false;
  bool sign_allowed_ = true;
};

}  // namespace

ParsedNumber ParseNumber(LineFormat format, std::string_view line, Int start) {
  const Int field_end = format.fixed_fields ? std::min(start + kFixedFieldWidth - 1, format.width) : format.width;
  NumberScanner scanner;
  NumberScanner::Step step = NumberScanner::Step::kGoOn;
  Int last = start;
  bool after_star = false;
  for (Int column = std::max<Int>(start, 1); column <= field_end && step == NumberScanner::Step::kGoOn; ++column) {
    // Columns past the end of the text read as blanks, so a short line ends its last number
    // normally.
    const char character = column <= std::ssize(line) ? line[column - 1] : ' ';
    // A run of stars closes the field at its last star. With no digits before it, the value is not
    // given.
    if (after_star && character != '*') break;
    after_star = character == '*';
    last = column;
    step = scanner.Take(character);
  }
  // The column of the refused character is also where ReadAnswer looks for a yes or no word.
  if (step == NumberScanner::Step::kError || !scanner.in_range()) return {.next = last, .error_column = last};
  // For "1.5-3," from column 5 the value is 0.0015 and next is 10, the comma; in free format the
  // caller goes on at 11.
  return {.value = scanner.value(), .next = last};
}

}  // namespace plate
