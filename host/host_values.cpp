/*
 * Keeps each key in one of two maps, chosen by its form in the constructor, and hides that choice
 * from callers. Number, Size, Status and Set try the scalar map first and take the array map when
 * no scalar is found; only there does an unknown key throw. Text and SetText look among scalars
 * alone, so an array key throws too.
 */
#include "host_values.h"

#include <stdexcept>
#include <utility>

namespace plate::host {
namespace {

// LinesOf in case_text.cpp counts its elements with the same three constants, so shape and labels
// must change together.
ArrayShape ShapeOf(Form form) {
  if (form == Form::kCurves) return {.size_per_set = kCurvePoints, .streams = kStreams, .sets = kCurveSlots};
  if (form == Form::kCurvePressures) return {.size_per_set = kCurveSlots, .streams = kStreams};
  return {};
}

template <typename Link>
OwnedLink<Link> Known(Link* link, const std::string& key) {
  if (link == nullptr) throw std::invalid_argument("unknown key " + key);
  return OwnedLink<Link>(link);
}

}  // namespace

HostValues::HostValues(std::vector<Key> keys) : keys_(std::move(keys)) {
  for (const Key& key : keys_) {
    if (key.is_scalar()) {
      scalars_.Declare(key.name.c_str());
    } else {
      arrays_.Declare(key.name.c_str(), ShapeOf(key.form));
    }
  }
}

int HostValues::Size(const std::string& key) {
  if (const auto scalar = FindScalar(key)) return scalar->isEmpty() ? 0 : 1;
  return Array(key)->nonEmptySize();
}

std::optional<double> HostValues::Number(const std::string& key, int element) {
  double number = 0.0;
  if (const auto scalar = FindScalar(key)) {
    scalar->get_szValuePureSI(number);
    // isEmpty decides, not the number, so a stored zero differs from an empty element. A scalar
    // has nothing beyond element 1.
    return scalar->isEmpty() || element != 1 ? std::nullopt : std::optional(number);
  }
  const auto array = Array(key);
  array->get_szValuesPureSI(element, number);
  return array->isEmpty(element) ? std::nullopt : std::optional(number);
}

std::string HostValues::Text(const std::string& key) {
  const auto scalar = Scalar(key);
  const char* text = "";
  scalar->get_szValuePureSI(text);
  // The text is copied into the returned string before the link is given up at the end of the
  // scope.
  return text;
}

short HostValues::Status(const std::string& key, int element) {
  if (const auto scalar = FindScalar(key)) return scalar->get_status();
  return Array(key)->get_status(element);
}

void HostValues::Set(const std::string& key, int element, std::optional<double> number) {
  // The source goes with the value: an emptied element no longer counts as the user's.
  const short source = number ? kSourceUser : kSourceNone;
  if (const auto scalar = FindScalar(key)) {
    scalar->set_source(source);
    number ? scalar->set_szValuePureSI(*number) : scalar->set_szValuePureSI("");
    return;
  }
  const auto array = Array(key);
  array->set_source(element, source);
  number ? array->set_szValuesPureSI(element, *number) : array->set_szValuesPureSI(element, "");
}

void HostValues::SetText(const std::string& key, const std::string& text) {
  const auto scalar = Scalar(key);
  scalar->set_source(kSourceUser);
  scalar->set_szValuePureSI(text.c_str());
}

OwnedLink<ScalarLink> HostValues::FindScalar(const std::string& key) {
  return OwnedLink<ScalarLink>(scalars_[key.c_str()]);
}

OwnedLink<ScalarLink> HostValues::Scalar(const std::string& key) { return Known(scalars_[key.c_str()], key); }

OwnedLink<ArrayLink> HostValues::Array(const std::string& key) { return Known(arrays_[key.c_str()], key); }

}  // namespace plate::host
