// The package's range checks, applied to values in the units of the data set that holds them.
#pragma once

#include <cmath>
#include <string_view>

#include "base/numeric.h"
#include "legacyprops/old_input_context.h"
#include "proppkg/checks/range_check.h"

namespace plate {

/// A value as the old-style check leaves it: in SI units, or not given.
struct CheckedItem {
  CheckResult result = CheckResult::kMissing;
  double value = kNotGiven;

  bool accepted() const { return result == CheckResult::kAccepted; }
  bool usable() const { return IsUsable(result); }
  bool omitted() const { return result == CheckResult::kMissing; }
  bool failed() const { return result == CheckResult::kError; }
  Int code() const { return RoundToInt(value); }

  /// Stores a value of up to four digits as a count or a code, unless it was omitted.
  template <typename Integer>
  void StoreCodeIn(Integer& target) const {
    if (!omitted() && std::abs(value) < 10000.0) target = static_cast<Integer>(code());
  }
};

/// The old-style check of a value that has no unit and must be given.
constexpr OldStyleCheck Required(const Bands& limits) { return {.required = true, .limits = limits}; }

/// The same for one that may be omitted.
constexpr OldStyleCheck Optional(const Bands& limits) { return {.required = false, .limits = limits}; }

/// Applies the old-style check to a value given in `units`.
CheckedItem CheckOldItem(const OldInputContext& old, UnitSystemCode units, const OldStyleItem& item,
                         const OldStyleCheck& check, double value);

/// Applies the labelled check to a value given in `units`.
CheckedValue CheckLabelledItem(const OldInputContext& old, UnitSystemCode units, const PropertyItem& item,
                               const RangeCheck& check, double value);

/// An input line, or one item of it, with the label and the limits of its values.
struct LabelledCheck {
  std::string_view label;
  Int line = 0;
  RangeCheckKind kind = RangeCheckKind::kRequired;
  Quantity quantity = Quantity::kNone;
  Bands limits;

  /// The same check of another kind.
  constexpr LabelledCheck As(RangeCheckKind other) const { return {label, line, other, quantity, limits}; }
};

inline constexpr Int kMolecularWeightItem = 3;  ///< Of line 303.
inline constexpr Int kPropertyPackageItem = 3;  ///< Of line 304.

/// The check of a stream's molecular weight where it must be given.
inline constexpr LabelledCheck kStreamMolecularWeightCheck = {
    "Stream Molecular Weight", 303, RangeCheckKind::kRequiredNonZero, Quantity::kNone, {2.0, 2.0, 1000.0, 5000.0}};

/// A stream data set whose values are being checked. It must belong to a stream.
class SetUnderCheck {
 public:
  SetUnderCheck(const OldInputContext& context, Int set_number);

  /// Checks a value and stores it, in SI units or as a code, as the kind of the check directs.
  template <typename Target>
  CheckResult Check(const LabelledCheck& check, Int item, double value, Target& target) const {
    const CheckedValue checked =
        CheckLabelledItem(old, input.DataSetUnitSystem, {stream_number, level, check.line, item, check.label},
                          {check.kind, check.quantity, check.limits}, value);
    checked.StoreIn(target);
    return checked.result;
  }

  /// The same for an item of line 303 or 304.
  template <typename Target>
  CheckResult CheckHeader(const LabelledCheck& check, Int item, Target& target) const {
    return Check(check, item, input.HeaderRow(check.line)(item), target);
  }

  const OldInputContext& old;
  const Int number;
  StreamDataSetInput& input;
  DataSetTables& tables;
  const Int stream_number;
  StreamTables& stream;
  const Int level;  ///< 0 for a stream's only set.
};

}  // namespace plate
