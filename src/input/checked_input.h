#pragma once

#include <initializer_list>
#include <limits>
#include <type_traits>

#include "base/numeric.h"
#include "data/bands.h"
#include "data/input/input_values.h"
#include "data/input/item_labels.h"
#include "data/message_table.h"
#include "data/quantity.h"
#include "services/message_log.h"

namespace plate {

/// What a fetch does about a value that is not given, and how much it reports. Only the kinds that some fetch uses are
/// offered: no fetch asks for the statuses 4 to 6, 8 or 9 of a missing value, nor for the quiet forms 12, 13 and 17.
enum class ValueKind : Int {
  kRequired = 0,           ///< Missing is an error.
  kOptional = 1,           ///< Missing leaves the target alone.
  kRealDefault = 2,        ///< The real that the target holds is the default, and goes into the input block.
  kIntegerDefault = 3,     ///< The integer that the target holds is the default, and goes into the input block.
  kWarnIfMissing = 7,      ///< Missing is a warning.
  kRequiredSilently = 10,  ///< As kRequired without messages; of the errors only a missing value is counted.
  kQuiet = 11,             ///< A look ahead: no message, no error counted, nothing written back. A warning is counted.
};

/// The quantity of an option code that must equal one of the four limits.
inline constexpr auto kListedCode = static_cast<Quantity>(-2);

/// The quantity of an option code that must lie between the two error limits.
inline constexpr auto kCodeInRange = static_cast<Quantity>(-3);

/// An input item and what it is checked against.
struct InputCheck {
  InputPlace place;
  Quantity quantity = Quantity::kNone;
  Bands bands;
  /// The item whose label names the value in a message; 0 for the item itself.
  Int label_item = 0;
  /// A further lower error limit, which has no tolerance and which the value may not even equal; SI.
  double must_exceed = -std::numeric_limits<double>::infinity();
};

/// The check of a real value.
constexpr InputCheck Measured(const InputPlace& place, Quantity quantity, const Bands& bands) {
  return {.place = place, .quantity = quantity, .bands = bands};
}

/// The check of a count or a ratio.
constexpr InputCheck Plain(const InputPlace& place, const Bands& bands) {
  return Measured(place, Quantity::kNone, bands);
}

/// The check of an option with one to four codes. When the first is positive, a 0 counts as not given.
InputCheck OneOf(const InputPlace& place, std::initializer_list<Int> codes);

/// The check of an option with a range of codes. When the first is positive, a 0 counts as not given.
constexpr InputCheck CodeInRange(const InputPlace& place, Int first, Int last) {
  return Measured(place, kCodeInRange, Between(Real(first), Real(last)));
}

/// An integer or a code: what a fetch rounds its value into.
template <typename T>
concept WholeNumber = std::is_same_v<T, Int> || std::is_enum_v<T>;

/// The code of an option when it is given and allowed, else `preset`. Records and changes nothing.
Int PeekOptionCode(const InputValues& input, const InputCheck& check, Int preset);

/// PeekOptionCode for an option that has an enumeration.
template <typename T>
T PeekOption(const InputValues& input, const InputCheck& check, T preset) {
  return static_cast<T>(PeekOptionCode(input, check, static_cast<Int>(preset)));
}

/// Hands out the input values in SI, checked and defaulted, and keeps their statuses, the counts and the messages.
/// Every fetch returns what it leaves in the counts' `last_check`; a missing or rejected value leaves its target alone.
class InputReader {
 public:
  InputReader(InputValues& input, const ItemLabelSlots& label_slots, const MessageLog& log)
      : input_(input), label_slots_(label_slots), log_(log) {}

  /// Fetches an item both as a real and, when it is at most 100000 in size, as the nearest integer.
  CheckResult GetCheckedInputItem(ValueKind kind, const InputCheck& check, double& value, Int& int_value) const;

  /// Fetches a real.
  CheckResult Fetch(ValueKind kind, const InputCheck& check, double& target) const {
    Int rounded = RoundToInt(target);
    return GetCheckedInputItem(kind, check, target, rounded);
  }

  /// Fetches a count or a code.
  template <WholeNumber T>
  CheckResult Fetch(ValueKind kind, const InputCheck& check, T& target) const {
    auto whole = static_cast<Int>(target);
    double real = Real(whole);
    const CheckResult result = GetCheckedInputItem(kind, check, real, whole);
    target = static_cast<T>(whole);
    return result;
  }

  /// Fetches a value that must be given.
  template <typename T>
  CheckResult Required(const InputCheck& check, T& target) const {
    return Fetch(ValueKind::kRequired, check, target);
  }

  /// Fetches a value that may be left out.
  template <typename T>
  CheckResult Optional(const InputCheck& check, T& target) const {
    return Fetch(ValueKind::kOptional, check, target);
  }

  /// Fetches a value that is required unless `may_be_omitted`.
  template <typename T>
  CheckResult RequiredUnless(bool may_be_omitted, const InputCheck& check, T& target) const {
    return Fetch(may_be_omitted ? ValueKind::kOptional : ValueKind::kRequired, check, target);
  }

  /// Looks at a value without reporting on it.
  template <typename T>
  CheckResult Quiet(const InputCheck& check, T& target) const {
    return Fetch(ValueKind::kQuiet, check, target);
  }

  /// The value, or the fallback when it is missing or rejected. A fallback is not checked.
  template <typename T>
  T WithDefault(const InputCheck& check, T fallback) const {
    using Fetched = std::conditional_t<std::is_integral_v<T>, Int, T>;
    Fetched value = fallback;
    Fetch(std::is_floating_point_v<T> ? ValueKind::kRealDefault : ValueKind::kIntegerDefault, check, value);
    return static_cast<T>(value);
  }

 private:
  InputValues& input_;
  const ItemLabelSlots& label_slots_;
  MessageLog log_;
};

}  // namespace plate
