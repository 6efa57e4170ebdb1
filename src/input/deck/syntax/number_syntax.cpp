#include "input/deck/syntax/number_syntax.h"

#include <algorithm>

namespace plate {
namespace {

constexpr Int kMaxDigits = 20;
constexpr Int kMaxExponent = 37;
constexpr Int kMaxDigitsPlusExponent = 36;

/// Builds a number from its characters, digit by digit.
class NumberScanner {
 public:
  enum class Step { kGoOn, kEnd, kError };

  Step Take(char character) {
    if (character >= '0' && character <= '9') return TakeDigit(character - '0');
    switch (character) {
      case ' ':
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

  bool in_range() const { return exponent_ == 0 || digits_ + exponent_ <= kMaxDigitsPlusExponent; }

  double value() const {
    if (digits_ == 0) return kNotGiven;
    return (negative_ ? -mantissa_ : mantissa_) * IntPow(10.0, negative_exponent_ ? -exponent_ : exponent_);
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
    return exponent_ > kMaxExponent ? Step::kError : Step::kGoOn;
  }

  Step TakeSign(bool minus) {
    // A sign that follows digits stands for an exponent: 1.5-3 is 1.5E-3.
    if (!sign_allowed_ && (digits_ == 0 || BeginExponent() == Step::kError)) return Step::kError;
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
    const char character = column <= std::ssize(line) ? line[column - 1] : ' ';
    if (after_star && character != '*') break;
    after_star = character == '*';
    last = column;
    step = scanner.Take(character);
  }
  if (step == NumberScanner::Step::kError || !scanner.in_range()) return {.next = last, .error_column = last};
  return {.value = scanner.value(), .next = last};
}

}  // namespace plate
