#include "run/messages/host_messages.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "base/array.h"
#include "base/record_format.h"
#include "data/input/input_values.h"
#include "input/deck/properties/property_lines.h"
#include "services/monitor.h"
#include "services/property_item_labels.h"

namespace plate {
namespace {

constexpr Int kInputClassOffset = 120;
constexpr Int kLabelledMessage = 80;
constexpr Int kListedClasses = 10;

/// Message numbers from `first` to `last`.
struct CodeRange {
  constexpr CodeRange(Int only) : first(only), last(only) {}
  constexpr CodeRange(Int from, Int to) : first(from), last(to) {}
  Int first;
  Int last;
};

bool IsAmong(Int code, std::initializer_list<CodeRange> ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [code](const CodeRange& range) { return code >= range.first && code <= range.last; });
}

Int HostMessageCategory(Int code) {
  // clang-format off
  if (IsAmong(code, {{2, 5}, {11, 15}, 40, 52, {122, 124}, {801, 806}, 808, 831, 859, 863, 865, 866, {870, 872},
                     874, 875})) return 1;
  if (IsAmong(code, {1, 6, 7, 10, 23, 25, 26, 29, 38, 39, 121, 127, 128, 807, {809, 815}, 819, {822, 826}, 828,
                     {840, 842}, 853, 857, 858, 862, 864, 867, 869, 879})) return 2;
  // clang-format on
  if (code == 30) return 3;
  if (IsAmong(code, {24, 34, 36, 37, 41, 42, {45, 48}, 54, {816, 818}, 821, {832, 834}, 876, 877})) return 4;
  if (IsAmong(code, {16, 17, 53})) return 5;
  if (IsAmong(code, {{18, 21}, 27, 28, {31, 33}, 35, 55, 57})) return 6;
  return 8;
}

HostMessageClass ClassOfMessage(Int code) {
  if (IsAmong(code, {{2, 5}, {11, 14}, 40, 52, {122, 124}, {801, 806}, 831})) return HostMessageClass::kInput;
  if (IsAmong(code, {30, 53})) return HostMessageClass::kNoSolution;
  return code == 54 ? HostMessageClass::kRatingLimit : HostMessageClass::kNone;
}

Int HostUnitCode(Quantity quantity) {
  constexpr Array<Int, 25> kCodes = {11, 10, 17, 15, 18, 19, 20, 23, 13, 14, 12, 1, 3,
                                     6,  74, 64, 16, 22, 21, 35, 28, 68, 30, 66, 2};
  return kCodes.HasIndex(Code(quantity)) ? kCodes(Code(quantity)) : 0;
}

// A value whose exponent takes three digits, a NaN and an infinity come out as the formatter shared with the printed
// reports writes them (0.10000+100 without the letter, "NaN", "Infinity"), so that the record and the reports agree.
RuntimeLayout RealLayout(double size) {
  if (size > 1e7) return {"E12.5,';',I3,';'"};
  if (size < 1.0) return {"F12.9,';',I3,';'"};
  if (size < 1e4) return {"F12.6,';',I3,';'"};
  return {"F12.3,';',I3,';'"};
}

FixedText<25> LabelOfItem(const MessageParameters& parameters, const ItemLabelSlots& label_slots) {
  const Int line = parameters.integers[0];
  const Int position = (parameters.integers[1] - 1) % kItemsPerRow + 1;
  if (IsPropertyLine(line)) {
    return GetPropertyItemLabel(parameters.integers[2], line, position);
  }
  // A line that the slot table does not cover is taken as a line without labels, as the table itself marks those,
  // rather than reading past the table's end.
  const Int first_slot = label_slots.HasIndex(line) ? label_slots(line) : 0;
  return ItemLabel(std::max<Int>(1, first_slot + position - 1));
}

std::string ParameterFields(const MessageParameters& parameters) {
  std::string reals;
  std::string integers;
  for (std::size_t k = 0; k < parameters.reals.size(); ++k) {
    const double value = parameters.reals[k];
    AppendRecord(reals, RealLayout(std::abs(value)), value, HostUnitCode(parameters.quantities[k]));
    AppendRecord(integers, "I6,';'", std::clamp<Int>(parameters.integers[k], -99999, 999999));
  }
  return reals + integers + integers;
}

void AddHostMessageClass(Row<Int> list, HostMessageClass message_class) {
  const auto place =
      std::find_if(list.begin(), list.end(), [&](Int listed) { return listed == 0 || listed == Code(message_class); });
  if (place != list.end()) *place = Code(message_class);
}

}  // namespace

void SendMessageRecord(const MessageEntry& entry, const ItemLabelSlots& label_slots) {
  const bool input_class = entry.code <= 4 || entry.code == 7;
  const Int sent_code = input_class ? entry.code + kInputClassOffset : entry.code;
  std::string fields = ParameterFields(entry.parameters);
  if (input_class || entry.code == kLabelledMessage) {
    AppendRecord(fields, "A25,';'", LabelOfItem(entry.parameters, label_slots));
  }
  ForwardMessageRecord(sent_code, HostMessageCategory(sent_code), HostMessageRecord(fields));
}

void CollectHostMessageClasses(const MessageTable& table, HostStatus& status) {
  const Row<Int> list = Row(status.arVelkaMsgs).First(kListedClasses);
  list.fill(0);
  for (const MessageEntry& entry : Row(table.entries).First(table.count)) {
    const HostMessageClass message_class = ClassOfMessage(entry.code);
    if (message_class != HostMessageClass::kNone) AddHostMessageClass(list, message_class);
  }
}

}  // namespace plate
