#include "input/checked_input.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/message_numbers.h"
#include "services/units.h"

namespace plate {
namespace {

/// The largest value that is handed out as an integer too.
constexpr double kLargestWholeValue = 100000.0;

/// A case with this many messages gets no further ones about its input.
constexpr Int kMaxInputMessages = 100;

/// An option code below this size is a zero.
constexpr double kZeroCode = 0.001;

/// What the check of one item found.
struct Finding {
  InputItemStatus status = InputItemStatus::kNotChecked;
  CheckResult result = CheckResult::kMissing;
  Int message = 0;
  double value = kNotGiven;  ///< In SI.
  double low = 0.0;          ///< The limits that the message quotes.
  double high = 0.0;
};

bool IsOption(const InputCheck& check) { return Code(check.quantity) < 0; }

/// The item as the check sees it: a zero stands for a missing option where zero is not a code.
InputItem ItemToCheck(const InputValues& input, const InputCheck& check) {
  const InputItem& item = input.At(check.place);
  if (IsOption(check) && std::abs(item.value) < kZeroCode && check.bands.error_low > kZeroCode) return {};
  return item;
}

/// SI input blocks give heat flux in kW/m2, although the unit table has W/m2.
double InputOnlyFactor(Quantity quantity, UnitSystemCode units) {
  return quantity == Quantity::kHeatFlux && FoldUnitSystem(units) == UnitSystemCode::kSi ? 1000.0 : 1.0;
}

double FromBlockUnits(Quantity quantity, UnitSystemCode units, double raw) {
  return ToInternalUnits(quantity, units, raw) * InputOnlyFactor(quantity, units);
}

/// A default that is itself the marker stays the marker: converted, it would leave the marker's band and read as given.
double ToBlockUnits(Quantity quantity, UnitSystemCode units, double value) {
  if (!IsValueGiven(value)) return value;
  return FromInternalUnits(quantity, units, value) / InputOnlyFactor(quantity, units);
}

Finding CheckOption(const InputCheck& check, double raw) {
  const Int code = RoundToInt(std::abs(raw) <= kLargestWholeValue ? raw : kLargestWholeValue);
  const Bands& bands = check.bands;
  const std::array limits = {RoundToInt(bands.error_low), RoundToInt(bands.warn_low), RoundToInt(bands.warn_high),
                             RoundToInt(bands.error_high)};
  const bool allowed = check.quantity == kCodeInRange ? code >= limits.front() && code <= limits.back()
                                                      : std::ranges::find(limits, code) != limits.end();
  if (allowed) return {.status = InputItemStatus::kAccepted, .result = CheckResult::kAccepted, .value = Real(code)};
  return {InputItemStatus::kRejected, CheckResult::kError, message::kCodeNotAllowed, raw};
}

/// Leeway at the limits, so that the rounding of a unit conversion does not push a value across one.
double ToleranceOf(const Bands& bands) {
  const double tolerance = 0.000001 * (std::abs(bands.warn_low) + std::abs(bands.warn_high));
  const double smaller_limit = std::min(std::abs(bands.error_low), std::abs(bands.error_high));
  return smaller_limit >= 1e-10 ? std::min(tolerance, smaller_limit / 2.0) : tolerance;
}

Finding CheckBands(const InputCheck& check, double value) {
  const Bands& bands = check.bands;
  const double tolerance = ToleranceOf(bands);
  // The further limit is quoted only when it is what the value failed; a value beyond the bands quotes the bands.
  const bool fails_further_limit = value <= check.must_exceed;
  const Finding rejected{InputItemStatus::kRejected,
                         CheckResult::kError,
                         message::kValueOutOfRange,
                         value,
                         fails_further_limit ? std::max(bands.error_low, check.must_exceed) : bands.error_low,
                         bands.error_high};
  const Finding unusual{InputItemStatus::kInWarningBand,
                        CheckResult::kWarning,
                        message::kValueInWarningBand,
                        value,
                        bands.warn_low,
                        bands.warn_high};

  // Computed bands can overlap, so the order of these tests matters. A NaN, which no host should send, fails each
  // of them and so ends rejected.
  if (value > bands.error_high + tolerance || fails_further_limit) return rejected;
  if (value > bands.warn_high + tolerance) return unusual;
  if (value >= bands.warn_low - tolerance) {
    return {.status = InputItemStatus::kAccepted, .result = CheckResult::kAccepted, .value = value};
  }
  return value > bands.error_low - tolerance ? unusual : rejected;
}

Finding CheckMissing(ValueKind kind) {
  switch (kind) {
    case ValueKind::kRequired:
    case ValueKind::kRequiredSilently:
      return {InputItemStatus::kRequiredNotGiven, CheckResult::kError, message::kRequiredValueMissing};
    case ValueKind::kWarnIfMissing:
      return {InputItemStatus::kOmissionWarned, CheckResult::kMissing, message::kValueOmitted};
    case ValueKind::kRealDefault:
      return {InputItemStatus::kRealDefaultUsed};
    case ValueKind::kIntegerDefault:
      return {InputItemStatus::kIntegerDefaultUsed};
    case ValueKind::kOptional:
    case ValueKind::kQuiet:
      break;
  }
  return {InputItemStatus::kOptionalNotGiven};
}

Finding CheckItem(ValueKind kind, const InputCheck& check, UnitSystemCode units, double raw) {
  if (!IsValueGiven(raw)) return CheckMissing(kind);
  return IsOption(check) ? CheckOption(check, raw) : CheckBands(check, FromBlockUnits(check.quantity, units, raw));
}

bool IsSilent(ValueKind kind) { return kind >= ValueKind::kRequiredSilently; }

void Count(ValueKind kind, const Finding& finding, ErrorWarningCounts& counts) {
  counts.last_check = finding.result;
  if (finding.result == CheckResult::kError) {
    if (!IsSilent(kind) || finding.status == InputItemStatus::kRequiredNotGiven) ++counts.errors;
  } else if (finding.message != 0) {
    ++counts.warnings;
  }
}

void RecordMessage(MessageTable& table, const ItemLabelSlots& label_slots, const InputCheck& check,
                   const Finding& finding) {
  if (finding.message == 0 || table.count >= kMaxInputMessages) return;
  const InputPlace& place = check.place;
  const Int label_slot = label_slots(place.line) + (check.label_item != 0 ? check.label_item : place.item) - 1;
  const MessageParameters parameters{.integers = {place.line, place.item, place.stream, label_slot},
                                     .reals = {finding.value, finding.low, finding.high},
                                     .quantities = {check.quantity, check.quantity, check.quantity}};
  const MessageKind kind = finding.result == CheckResult::kError ? MessageKind::kError : MessageKind::kWarning;
  ErrorWarningCounts counted_already;
  ManageMessageTable(table, kind, finding.message, parameters, counted_already);
}

void RoundIfSmall(double value, Int& int_value) {
  if (std::abs(value) <= kLargestWholeValue) int_value = RoundToInt(value);
}

}  // namespace

InputCheck OneOf(const InputPlace& place, std::initializer_list<Int> codes) {
  const auto code = [&](std::size_t i) { return Real(std::data(codes)[std::min(i, codes.size() - 1)]); };
  return Measured(place, kListedCode, {code(0), code(1), code(2), code(3)});
}

Int PeekOptionCode(const InputValues& input, const InputCheck& check, Int preset) {
  const Finding finding =
      CheckItem(ValueKind::kQuiet, check, UnitSystemCode::kInternal, ItemToCheck(input, check).value);
  return IsUsable(finding.result) ? RoundToInt(finding.value) : preset;
}

CheckResult InputReader::GetCheckedInputItem(ValueKind kind, const InputCheck& check, double& value,
                                             Int& int_value) const {
  const UnitSystemCode units = input_.UnitsOf(BlockOfInputLine(check.place.line));
  InputItem item = ItemToCheck(input_, check);
  const Finding finding = CheckItem(kind, check, units, item.value);

  if (IsUsable(finding.result)) {
    value = finding.value;
    RoundIfSmall(value, int_value);
  } else if (finding.status == InputItemStatus::kRealDefaultUsed) {
    item.value = ToBlockUnits(check.quantity, units, value);
    RoundIfSmall(value, int_value);
  } else if (finding.status == InputItemStatus::kIntegerDefaultUsed) {
    value = Real(int_value);
    item.value = value;
  }

  Count(kind, finding, log_.counts);
  if (!IsSilent(kind)) RecordMessage(log_.table, label_slots_, check, finding);
  if (kind != ValueKind::kQuiet) {
    const bool kept = item.status == InputItemStatus::kKept && finding.status == InputItemStatus::kAccepted;
    input_.At(check.place) = {item.value, kept ? InputItemStatus::kKept : finding.status};
  }
  return finding.result;
}

}  // namespace plate
