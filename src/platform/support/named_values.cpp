/*
 * Gives access by key to host values that are empty, a number or a text. Values are declared in a
 * map first; looking up a declared key creates a link, through which the value is read and written
 * until the caller ends it with Destroy. Array elements count from 1. Reading an empty value or a
 * missing element leaves the caller's variable as it was, while writing past the end grows the
 * array.
 */
#include "velka/named_values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

using plate::detail::HostArray;
using plate::detail::HostValue;

bool IsEmpty(const HostValue& value) { return std::holds_alternative<std::monostate>(value.content); }

double ParseOrNan(std::string_view text) {
  double number = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Nothing is trimmed and the whole text must parse, so " 5" and "5 m" both give NaN.
  return error == std::errc() && end == text.data() + text.size() ? number : std::numeric_limits<double>::quiet_NaN();
}

// An empty value matches neither type, so the target keeps what the caller put there as a default;
// a text that is no number overwrites it with NaN.
void ReadNumber(const HostValue& value, double& target) {
  if (const double* const number = std::get_if<double>(&value.content)) target = *number;
  if (const std::string* const text = std::get_if<std::string>(&value.content)) target = ParseOrNan(*text);
}

/// A number is spelt into `number_text`, with all its digits.
void ReadText(const HostValue& value, std::string& number_text, const char*& target) {
  // The pointer leads into the stored text itself and is valid only until that value changes. For
  // a number it leads into number_text, which the next number read through the same buffer
  // overwrites.
  if (const std::string* const text = std::get_if<std::string>(&value.content)) target = text->c_str();
  if (const double* const number = std::get_if<double>(&value.content)) {
    std::array<char, 32> digits{};
    // Without a precision, to_chars writes the shortest form that reads back as the same double,
    // at most 24 characters.
    number_text.assign(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), *number).ptr);
    target = number_text.c_str();
  }
}

void WriteText(HostValue& value, const char* text) {
  // Null and "" both store the empty state, so isEmpty is true after either.
  if (text == nullptr || *text == '\0') {
    value.content = std::monostate();
  } else {
    // The new string is built before the old content is replaced, so the text may point into this
    // very value.
    value.content = std::string(text);
  }
}

/// Null when the array has no such element.
const HostValue* FindElement(const HostArray& array, int index) {
  return index >= 1 && index <= std::ssize(array.elements) ? &array.elements[index - 1] : nullptr;
}

/// Grows the array as far as the element; null when no array can have it.
HostValue* MakeElement(HostArray& array, int index) {
  // The limit is tested before the resize, so an excessive index allocates nothing.
  if (index < 1 || index > ArrayLink::kMaxElements) return nullptr;
  // Index 5 on an array of 2 adds three elements. Growing may move the others, which ends the
  // validity of pointers to them.
  if (index > std::ssize(array.elements)) array.elements.resize(index);
  return &array.elements[index - 1];
}

}  // namespace

bool ScalarLink::isEmpty() const { return IsEmpty(value_); }
short ScalarLink::get_source() const { return value_.source; }
void ScalarLink::set_source(short source) { value_.source = source; }
short ScalarLink::get_status() const { return value_.status; }
void ScalarLink::set_status(short status) { value_.status = status; }
void ScalarLink::get_szValuePureSI(double& value) const { ReadNumber(value_, value); }

void ScalarLink::get_szValuePureSI(float& value) const {
  // Starts from the caller's value, so an empty host value leaves it unchanged after the round
  // trip through double.
  double number = value;
  ReadNumber(value_, number);
  value = static_cast<float>(number);
}

void ScalarLink::get_szValuePureSI(const char*& text) { ReadText(value_, number_text_, text); }
void ScalarLink::set_szValuePureSI(double value) { value_.content = value; }
void ScalarLink::set_szValuePureSI(const char* text) { WriteText(value_, text); }
// The link must have come from new, as those from the map do, and must not be used afterwards.
void ScalarLink::Destroy() { delete this; }

short ArrayLink::nonEmptySize() const {
  // Searches from the back for the last element with a value; its distance from rend is its index
  // counted from 1. A number, a gap, a number and a gap give 3, since inner gaps count; an array
  // with no values gives 0.
  return static_cast<short>(array_.elements.rend() -
                            std::find_if_not(array_.elements.rbegin(), array_.elements.rend(), IsEmpty));
}

bool ArrayLink::isEmpty(int index) const {
  const HostValue* const element = FindElement(array_, index);
  return element == nullptr || IsEmpty(*element);
}

short ArrayLink::get_sizePerSet() const { return array_.shape.size_per_set; }
short ArrayLink::get_streams() const { return array_.shape.streams; }
void ArrayLink::set_streams(short streams) { array_.shape.streams = streams; }
short ArrayLink::get_sets() const { return array_.shape.sets; }
void ArrayLink::set_sets(short sets) { array_.shape.sets = sets; }

short ArrayLink::get_source(int index) const {
  const HostValue* const element = FindElement(array_, index);
  return element != nullptr ? element->source : plate::kSourceNone;
}

void ArrayLink::set_source(int index, short source) {
  // An index below 1 or above kMaxElements is dropped without a sign to the caller.
  if (HostValue* const element = MakeElement(array_, index)) element->source = source;
}

short ArrayLink::get_status(int index) const {
  const HostValue* const element = FindElement(array_, index);
  return element != nullptr ? element->status : plate::kStatusUnchecked;
}

void ArrayLink::set_status(int index, short status) {
  if (HostValue* const element = MakeElement(array_, index)) element->status = status;
}

void ArrayLink::get_szValuesPureSI(int index, double& value) const {
  if (const HostValue* const element = FindElement(array_, index)) ReadNumber(*element, value);
}

void ArrayLink::get_szValuesPureSI(int index, int& value) const {
  using Limits = std::numeric_limits<int>;
  // A missing element leaves the caller's integer as it was, since double holds an int exactly.
  // Fractions are cut towards zero, so 2.9 gives 2.
  double number = value;
  get_szValuesPureSI(index, number);
  // A NaN or a number beyond the range of int has no integer: the conversion would be undefined, so it gives 0 or
  // saturates.
  value = std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

void ArrayLink::get_szValuesPureSI(int index, const char*& text) {
  if (const HostValue* const element = FindElement(array_, index)) ReadText(*element, number_text_, text);
}

void ArrayLink::set_szValuesPureSI(int index, double value) {
  if (HostValue* const element = MakeElement(array_, index)) element->content = value;
}

void ArrayLink::set_szValuesPureSI(int index, const char* text) {
  // Growing the array may move the element that the text belongs to.
  const std::string copy = text != nullptr ? text : "";
  if (HostValue* const element = MakeElement(array_, index)) WriteText(*element, copy.c_str());
}

void ArrayLink::Destroy() { delete this; }

// Declaring a key again keeps its value, because try_emplace does nothing when the key exists.
void ScalarMap::Declare(const char* key) { values_.try_emplace(key); }

ScalarLink* ScalarMap::operator[](const char* key) {
  const auto found = values_.find(std::string_view(key));
  // An unknown key gives null instead of being added. The caller owns the new link and must call
  // Destroy on it.
  return found == values_.end() ? nullptr : new ScalarLink(found->second);
}

// Declaring a key again replaces the shape but keeps the elements.
void ArrayMap::Declare(const char* key, plate::ArrayShape shape) { arrays_[key].shape = shape; }

ArrayLink* ArrayMap::operator[](const char* key) {
  const auto found = arrays_.find(std::string_view(key));
  return found == arrays_.end() ? nullptr : new ArrayLink(found->second);
}
