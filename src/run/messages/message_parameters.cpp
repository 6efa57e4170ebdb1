#include "run/messages/message_parameters.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/array.h"
#include "base/record_format.h"
#include "data/input/item_labels.h"
#include "services/property_item_labels.h"

namespace plate {
namespace {

constexpr Int kCodeHeldAsReal = -1;
constexpr std::string_view kCodeCharacters = "0123456789*ABCDEFGHIJKLMNOPQRSTUVWXYZ   ";
/// By unit system. The unit table has no labels for the absolute scales, and calls the Metric degree a kelvin. A
/// British absolute temperature is in degrees Rankine, so it is labelled R, not K as the other absolute scales are.
constexpr Array<char, 6> kTemperatureLetters = {'C', 'F', 'C', 'K', 'R', 'K'};
constexpr std::size_t kLongestText = 20;
constexpr std::size_t kLongestZeroRun = 7;

std::string IntegerText(Int value) { return std::string(Trim(FormatRecord("I10", value))); }

/// The character of a code held as a real; a NaN is no code.
std::string CodeText(double value) {
  const double code = std::round(value);
  if (!(code >= 0.0 && code < Real(std::ssize(kCodeCharacters)))) return "?";
  const auto column = static_cast<Int>(code) + 1;
  return std::string(Trim(Columns(kCodeCharacters, column, column)));
}

/// A whole number held as a real, printed as the number itself and not through the engine's saturating conversion:
/// a user must see the value that was given. One too long for its ten columns shows as asterisks, as does a NaN.
std::string WholeNumberText(double value) {
  constexpr double kTooLongForTheField = 1e10;
  const double rounded = std::round(value);
  if (!(std::abs(rounded) < kTooLongForTheField)) return std::string(10, '*');
  return IntegerText(static_cast<Int>(rounded));
}

bool IsTemperature(Quantity quantity) {
  return quantity == Quantity::kTemperature || quantity == Quantity::kTemperatureDifference;
}

/// Of a run of trailing zeros only the first stays.
std::string DropTrailingZeros(std::string field) {
  const std::size_t zeros = std::min(field.size() - (field.find_last_not_of('0') + 1), kLongestZeroRun);
  if (zeros > 1) field.resize(field.size() - zeros + 1);
  return field;
}

/// A NaN lies in no band and takes the last form, in which it prints as NaN.
std::string_view FixedPointLayout(double size) {
  if (size < 1e-20) return "F10.1";
  if (size > 1e-6 && size < 1e-4) return "F10.7";
  if (size < 0.01) return "F10.6";
  if (size < 0.9) return "F10.4";
  if (size < 99.9) return "F10.3";
  if (size < 9999.9) return "F10.1";
  return "F10.0";
}

/// The value right-aligned in ten columns, less its needless zeros.
std::string ValueField(double value, Quantity quantity) {
  if (IsTemperature(quantity)) return DropTrailingZeros(FormatRecord("F10.2", value));
  if (value >= 9999999.0 || value <= -999999.0) return FormatRecord("E10.4", value);
  return DropTrailingZeros(FormatRecord(RuntimeLayout{FixedPointLayout(std::abs(value))}, value));
}

std::string LabelText(Quantity quantity, UnitSystemCode system) {
  std::string label(Trim(UnitLabel(system, quantity)));
  if (IsTemperature(quantity)) label.back() = kTemperatureLetters(Code(system));
  return label;
}

std::string RealText(double value, Quantity quantity, UnitSystemCode system, bool labelled) {
  if (Code(quantity) == kCodeHeldAsReal) return CodeText(value);
  if (Code(quantity) < kCodeHeldAsReal) return WholeNumberText(value);

  if (quantity == Quantity::kTemperature) value -= TemperatureOffset(system);
  std::string text(Trim(ValueField(value / UnitFactor(system, quantity), quantity)));
  const std::string label = labelled ? LabelText(quantity, system) : std::string();
  if (!label.empty() && text.size() + label.size() < kLongestText) text += ' ';
  return text + label;
}

/// Writes as much of a text as lies within the line, and gives the column after the text.
Int Place(FixedText<80>& line, Int column, std::string_view text) {
  if (column <= line.size()) line.Put(column, text);
  return column + std::ssize(text);
}

FixedText<25> LabelOfItem(const std::array<Int, 4>& integers, std::string_view line_text) {
  const auto [line, item, stream, slot] = integers;
  if (slot < 1 || slot > kLastLabelSlot) return {};
  const bool property_line = line_text.starts_with('3') && line_text.size() != 2;
  return property_line ? GetPropertyItemLabel(stream, line, item) : ItemLabel(slot);
}

/// Writes the limits from column 60 and gives the column at which the content ends.
Int PlaceLimits(FixedText<80>& line, ReferenceKind kind, const std::string& first, const std::string& second) {
  if (kind == ReferenceKind::kOneValue) {
    const Int end = Place(line, 60, "[" + first);
    if (end < line.size()) line(end) = ']';
    return end;
  }
  const std::string_view separator = first.size() + second.size() >= 17 ? "/" : " / ";
  const Int after = Place(line, 60, ("(" + first).append(separator).append(second));
  Place(line, after, ")");
  return after - 1;
}

}  // namespace

ParameterTexts FormatMessageParameters(UnitLabelling labelling, const MessageParameters& parameters,
                                       UnitSystemCode system) {
  if (system < UnitSystemCode::kSi || system > UnitSystemCode::kMetricAbsolute) system = UnitSystemCode::kSi;
  const auto& quantities = parameters.quantities;
  ParameterTexts texts;
  for (std::size_t k = 0; k < quantities.size(); ++k) {
    const bool repeated = std::count(quantities.begin(), quantities.begin() + k, quantities[k]) > 0;
    const bool labelled = labelling == UnitLabelling::kEveryValue || !repeated;
    texts.integers[k] = IntegerText(parameters.integers[k]);
    texts.reals[k] = RealText(parameters.reals[k], quantities[k], system, labelled);
  }
  return texts;
}

InputReference FormatInputReference(ReferenceKind kind, const std::array<Int, 4>& integers,
                                    const ParameterTexts& texts) {
  const std::string& stream = texts.integers[2];
  const std::string line_number = "000" + texts.integers[0];
  FixedText<80> line;
  line.Put(1, '#' + line_number.substr(line_number.size() - 3) + '.' + texts.integers[1]);
  if (stream.starts_with('0')) {
    line.Put(8, FixedText<6>());
  } else {
    line.Put(9, "(" + stream + ")");
  }
  line.Put(14, LabelOfItem(integers, texts.integers[0]));
  line.Put(40, texts.reals[0]);
  const Int content_end = PlaceLimits(line, kind, texts.reals[1], texts.reals[2]);
  return {.line = line, .next_column = std::min<Int>(79, content_end + 1)};
}

}  // namespace plate
