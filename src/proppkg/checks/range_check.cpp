/*
 * Sorts input values into missing, refused, unexpected or accepted, converts them to internal
 * units, and counts and reports the outcome. The two public checks share the test for missing
 * values and the counting, but one classifies with a small tolerance and the other with bare
 * comparisons. Except for an omitted optional value, a finding goes through CountFinding, which
 * records a message or raises a counter in the package log. It is printed at once only while
 * messages are not being recorded. Both checks leave their result in last_check, where the next
 * check overwrites it.
 */
#include "proppkg/checks/range_check.h"

#include <algorithm>
#include <cmath>

#include "data/input/property_lines.h"
#include "proppkg/checks/range_messages.h"
#include "services/units.h"

namespace plate {
namespace {

using property_line::GroupOfItem;
using property_line::PlaceOfItem;

constexpr double kRelativeTolerance = 1e-6;
constexpr Int kInteractionLine = 441;

// These three tests read the numeric codes of RangeCheckKind, so renumbering it changes them: a
// negative code is optional, an even one takes zero as missing, and a magnitude of 3 or more
// resets the target. kPresetNonZero, -2, is thus optional, takes zero as missing and keeps the
// preset.
bool IsOptional(RangeCheckKind kind) { return Code(kind) < 0; }
bool ZeroIsMissing(RangeCheckKind kind) { return Code(kind) % 2 == 0; }
bool ResetsTarget(RangeCheckKind kind) { return std::abs(Code(kind)) >= Code(RangeCheckKind::kRequired); }

/// Unlike IsValueGiven, this lets values up to 1e19 through, to be reported as out of range.
bool IsMissing(double value, bool zero_is_missing) {
  // A NaN fails every comparison here and goes on as a given value. A tiny negative such as -1e-20
  // is missing only where zero is.
  return value > 1e19 || (value > 1e-21 && value < 1e-19) || (zero_is_missing && std::abs(value) < 1e-19);
}

RangeFinding Unexpected(const Bands& limits, bool above) {
  return {RangeCheckCode::kUnexpected, above, limits.warn_low, limits.warn_high};
}

RangeFinding NotPermitted(const Bands& limits, bool above) {
  return {RangeCheckCode::kNotPermitted, above, limits.error_low, limits.error_high};
}

RangeFinding Classify(double value, const Bands& limits) {
  // The tolerance scales with the expected band: warning limits of 20 and 1500 give 1e-6 * 1520 =
  // 0.00152. With limits of 1e-6, 0.001, 1000 and 10000 it is about 0.001, far above the lowest
  // limit, so the lower side uses 0.5 * 1e-6 instead and a zero is still refused.
  const double tolerance = kRelativeTolerance * (std::abs(limits.warn_low) + std::abs(limits.warn_high));
  // A small positive limit must not be undercut down to zero.
  const double low_tolerance = limits.error_low > 1e-10 ? std::min(0.5 * limits.error_low, tolerance) : tolerance;
  if (value > limits.error_high + tolerance) return NotPermitted(limits, true);
  if (value > limits.warn_high + tolerance) return Unexpected(limits, true);
  if (value >= limits.warn_low - low_tolerance) return {};
  // Tested from below as well, so that a value that is not a number passes no band and is refused, not stored.
  if (value >= limits.error_low - low_tolerance) return Unexpected(limits, false);
  return NotPermitted(limits, false);
}

// Limits are strict on the low side: a value equal to warn_low is already unexpected, while one
// equal to warn_high is still accepted.
RangeFinding ClassifyOldStyle(double value, const OldStyleCheck& check) {
  const Bands& limits = check.limits;
  const bool above = value > limits.error_high;
  if (!check.required && (above || value < limits.error_low)) return {RangeCheckCode::kTreatedAsOmitted, above};
  if (above) return NotPermitted(limits, true);
  if (value > limits.warn_high) return Unexpected(limits, true);
  if (value > limits.warn_low) return {};
  if (value > limits.error_low) return Unexpected(limits, false);
  return NotPermitted(limits, false);
}

CheckResult ResultOf(RangeCheckCode code) {
  switch (code) {
    case RangeCheckCode::kAccepted:
      return CheckResult::kAccepted;
    case RangeCheckCode::kUnexpected:
      return CheckResult::kWarning;
    case RangeCheckCode::kTreatedAsOmitted:
      return CheckResult::kMissing;
    default:
      return CheckResult::kError;
  }
}

/// Counts a finding and, while messages are recorded and the table has room, enters it there. The entry goes through
/// the table's manager, and only while it holds fewer than its capacity: filling the last place directly would leave
/// the manager unable to count a later error, and a failed case would end as a success.
CheckResult CountFinding(const PackageContext& package, const PropertyItem& item, Quantity quantity, double value,
                         const RangeFinding& finding) {
  const CheckResult result = ResultOf(finding.code);
  ErrorWarningCounts& counts = package.log.counts;
  if (finding.code > RangeCheckCode::kAccepted) {
    const bool error = result == CheckResult::kError;
    if (package.state.RecordsMessages() && package.log.table.count < MessageTable::kCapacity) {
      // The line's entry is the slot of its first place, so place 3 lies two slots further on.
      const Int label_slot = package.label_slots(item.line) + PlaceOfItem(item.item) - 1;
      package.log.Record(error ? MessageKind::kError : MessageKind::kWarning, Code(finding.code),
                         {{item.line, item.item, item.stream, label_slot},
                          {value, finding.low, finding.high},
                          {quantity, quantity, quantity}});
    } else {
      // Reached when messages are not recorded or the table is full, so that the totals still
      // include the finding.
      ++(error ? counts.errors : counts.warnings);
    }
  }
  // Set for accepted values too, so an earlier failure does not linger.
  return counts.last_check = result;
}

OldStyleReference HeaderReference(const OldStyleItem& item) {
  OldStyleReference reference = {.item = item.position, .occurrence = item.point, .set = item.set};
  reference.component_data = item.group != OldLineGroup::kStreamHeader;
  reference.line = reference.component_data ? property_line::kComponentHeader : property_line::kStreamHeader;
  // Point 0 counts the line onward from the header line. An interaction item therefore needs a
  // nonzero point to be placed on its own line.
  if (item.point == 0) {
    reference.line += GroupOfItem(item.position);
    reference.item = PlaceOfItem(item.position);
  } else if (item.group == OldLineGroup::kInteraction) {
    reference.line = kInteractionLine;
  }
  return reference;
}

OldStyleReference TableReference(const OldStyleItem& item) {
  constexpr Array<Int, 6> kTabularLines = {410, 420, 430, 310, 320, 330};
  const bool continued = item.group == OldLineGroup::kComponentLiquid && item.position > kItemsPerInputRow;
  OldStyleReference reference = {
      .line = kTabularLines(Code(continued ? OldLineGroup::kComponentSaturation : item.group)),
      .item = PlaceOfItem(item.position),
      .occurrence = item.point,
      .component_data = item.group <= OldLineGroup::kComponentIdealGas,
      .set = item.set};
  // In this layout the table is turned round: the property selects the line and the point selects
  // the place on it, with later points running on to a further occurrence of the same line.
  if (item.layout == TableLayout::kPerProperty) {
    reference.line += PlaceOfItem(item.position);
    reference.item = PlaceOfItem(item.point);
    reference.occurrence = GroupOfItem(item.point);
    reference.continuation_line = reference.occurrence == 2;
  }
  return reference;
}

}  // namespace

CheckedValue CheckInputValueRange(const PackageContext& package, PackagePrintControl& control, const PropertyItem& item,
                                  const RangeCheck& check, double& value) {
  CheckedValue checked = {.value = ToInternalUnits(check.quantity, control.ReportUnitSystem, value)};
  RangeFinding finding;
  // Tested on the value as entered, because a conversion with an offset, as for temperatures,
  // would move a zero.
  if (IsMissing(value, ZeroIsMissing(check.kind))) {
    value = kNotGiven;
    if (ResetsTarget(check.kind)) checked.effect = CheckedValue::Effect::kReset;
    if (IsOptional(check.kind)) {
      checked.result = package.log.counts.last_check = CheckResult::kMissing;
      return checked;
    }
    finding.code = RangeCheckCode::kMissing;
  } else {
    finding = Classify(checked.value, check.limits);
    // An unexpected value is stored despite its warning. A refused one leaves the target as it
    // was, even for kinds that reset it when the value is missing.
    if (finding.code != RangeCheckCode::kNotPermitted) checked.effect = CheckedValue::Effect::kStore;
  }

  checked.result = CountFinding(package, item, check.quantity, checked.value, finding);
  if (finding.code != RangeCheckCode::kAccepted && !package.state.RecordsMessages()) {
    // Prints the value as entered, whereas the recorded message holds the converted one.
    PrintRangeFinding(package.Printer(control), item, check.quantity, value, finding);
  }
  return checked;
}

CheckResult CheckInputValueRangeOldStyle(const PackageContext& package, PackagePrintControl& control,
                                         const OldStyleItem& item, const OldStyleCheck& check, double& value) {
  // Kept because value is overwritten before the finding is printed.
  const double given = value;
  const double converted = ToInternalUnits(check.quantity, control.ReportUnitSystem, given);
  const bool missing =
      IsMissing(given, item.group == OldLineGroup::kComponentHeader || item.group == OldLineGroup::kStreamHeader);
  const RangeFinding finding = missing ? RangeFinding{RangeCheckCode::kMissing} : ClassifyOldStyle(converted, check);
  // A NaN is never stored, whatever its check makes of it: in the tables it would pass for a value.
  const bool discarded = missing || finding.code == RangeCheckCode::kTreatedAsOmitted || std::isnan(given);
  // Unlike in the other check, a refused number stays in place, converted, and only the returned
  // result tells the caller of the error.
  value = discarded ? kNotGiven : converted;
  if (missing && !check.required) return package.log.counts.last_check = CheckResult::kMissing;

  // Relies on the order of OldLineGroup: codes from 10 up are headers, and the table groups 1 to 6
  // index the list of base lines.
  const OldStyleReference reference =
      item.group >= OldLineGroup::kComponentHeader ? HeaderReference(item) : TableReference(item);
  const CheckResult result =
      CountFinding(package, {.stream = item.stream, .line = reference.line, .item = reference.item}, check.quantity,
                   converted, finding);
  if (finding.code != RangeCheckCode::kAccepted && !package.state.RecordsMessages()) {
    PrintOldStyleFinding(package.Printer(control), reference, given, finding);
  }
  return result;
}

}  // namespace plate
