// The test that every value of the property input passes: is it given, is it permitted, is it expected?
#pragma once

#include <string_view>
#include <type_traits>

#include "base/numeric.h"
#include "data/bands.h"
#include "data/message_table.h"
#include "data/properties/package_control.h"
#include "data/quantity.h"
#include "proppkg/package_context.h"

namespace plate {

/// What counts as missing, whether that is an error, and whether the target then keeps its preset.
enum class RangeCheckKind : Int {
  kOptionalNonZero = -4,
  kOptional = -3,
  kPresetNonZero = -2,  ///< Optional; a zero is missing too, and the target keeps its preset.
  kPreset = -1,         ///< Optional; the target keeps its preset.
  kRequiredWithPreset = 1,
  kRequiredNonZeroWithPreset = 2,
  kRequired = 3,
  kRequiredNonZero = 4,
};

/// How a value is checked.
struct RangeCheck {
  RangeCheckKind kind = RangeCheckKind::kRequired;
  Quantity quantity = Quantity::kNone;
  Bands limits;
};

/// Where a value stands in the property input.
struct PropertyItem {
  Int stream = 0;  ///< For a component line, its entry.
  Int level = 0;   ///< Pressure level within the stream; 0 for a value of the whole stream.
  Int line = 0;
  Int item = 0;
  std::string_view label{};  ///< When empty, the item's own label is printed.
};

/// The outcome of a check.
struct CheckedValue {
  /// What becomes of the place for which the value is meant.
  enum class Effect { kKeep, kReset, kStore };

  CheckResult result = CheckResult::kAccepted;
  Effect effect = Effect::kKeep;
  double value = kNotGiven;  ///< In SI units.

  /// Stores a permitted value; a reset leaves the target not given.
  void StoreIn(double& target) const {
    if (effect != Effect::kKeep) target = effect == Effect::kStore ? value : kNotGiven;
  }

  /// Stores a permitted value of up to 100000 as the nearest count or code; a reset leaves the target 0.
  template <typename Integer>
  requires std::is_same_v<Integer, Int> || std::is_enum_v<Integer>
  void StoreIn(Integer& target) const {
    if (effect == Effect::kReset) target = Integer{};
    if (effect == Effect::kStore && std::abs(value) <= 100000.0) target = static_cast<Integer>(RoundToInt(value));
  }
};

/// Converts a value from the unit system of the print control, classifies it, counts the outcome and records or prints
/// its message. A missing value is replaced by the not-given marker; a NaN is never permitted.
CheckedValue CheckInputValueRange(const PackageContext& package, PackagePrintControl& control, const PropertyItem& item,
                                  const RangeCheck& check, double& value);

/// The group of lines of the old fixed format to which a value belongs.
enum class OldLineGroup : Int {
  kComponentLiquid = 1,  ///< Lines 41x; positions above 6 continue on lines 42x.
  kComponentSaturation = 2,
  kComponentIdealGas = 3,
  kStreamLiquid = 4,
  kStreamCurve = 5,
  kStreamVapour = 6,
  kComponentHeader = 10,  ///< A zero counts as missing.
  kStreamHeader = 11,     ///< A zero counts as missing.
  kInteraction = 12,      ///< Lines 441.
};

/// Where a value stands in the old fixed format.
struct OldStyleItem {
  OldLineGroup group = OldLineGroup::kStreamHeader;
  TableLayout layout = TableLayout::kTabular;  ///< Of a table.
  /// The point of a table. Of a header, the occurrence of line 302, 402 or 441, or 0 for the lines after 302 or 402.
  Int point = 0;
  Int position = 0;  ///< Of the quantity within its group, counted through its lines.
  Int set = 0;
  Int stream = 0;  ///< Recorded with the message.
};

/// How a value of the old fixed format is checked.
struct OldStyleCheck {
  bool required = true;  ///< An optional value that is not permitted is treated as if omitted.
  Quantity quantity = Quantity::kNone;
  Bands limits;
};

/// The same test without tolerances and with the old messages. The value is converted in place, or becomes not given.
CheckResult CheckInputValueRangeOldStyle(const PackageContext& package, PackagePrintControl& control,
                                         const OldStyleItem& item, const OldStyleCheck& check, double& value);

}  // namespace plate
