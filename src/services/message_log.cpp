#include "services/message_log.h"

#include <algorithm>

namespace plate {
namespace {

/// Adds `change` to the tallies of a kind.
void Tally(MessageTable& table, MessageKind kind, Int change, ErrorWarningCounts& counts) {
  if (kind == MessageKind::kError) {
    counts.errors += change;
    table.error_count += change;
  } else if (kind == MessageKind::kWarning) {
    counts.warnings += change;
    table.warning_count += change;
  } else if (kind == MessageKind::kNote) {
    table.note_count += change;
  }
}

CheckResult CheckResultOf(MessageKind kind) {
  if (kind == MessageKind::kError) return CheckResult::kError;
  return kind == MessageKind::kWarning ? CheckResult::kWarning : CheckResult::kAccepted;
}

}  // namespace

void ManageMessageTable(MessageTable& table, MessageKind kind, Int code, const MessageParameters& parameters,
                        ErrorWarningCounts& counts) {
  if (table.count >= MessageTable::kSlots && Code(kind) > 0) return;
  counts.last_check = CheckResultOf(kind);
  Tally(table, kind, +1, counts);
  if (code < 1) return;
  table.count = std::min(table.count + 1, MessageTable::kCapacity);
  table.entries(table.count) = {code, kind, parameters};
}

// An emptied table clears its slots whole, their kinds included: nothing reads a slot beyond the count, and a slot
// that keeps the kind of a message that is gone could only mislead whoever looks at the store. The number of entries
// is read from `table.count` where a count is wanted, rather than asked for through the counts.
void TruncateMessageTable(MessageTable& table, Int length, ErrorWarningCounts& counts) {
  counts.last_check = CheckResult::kAccepted;
  for (; table.count > std::max<Int>(length, 0); --table.count) {
    Tally(table, table.entries(table.count).kind, -1, counts);
    table.entries(table.count) = {};
  }
  if (length <= 0) {
    counts = {};
    table.error_count = table.note_count = table.warning_count = 0;
  }
}

Int CountMessages(const MessageTable& table, Int code) {
  return std::ranges::count(Row(table.entries).First(table.count), code, &MessageEntry::code);
}

void DeleteMessages(MessageTable& table, const MessageSelection& selection, ErrorWarningCounts& counts) {
  counts.last_check = CheckResult::kAccepted;
  // The codes go one after another, each over the positions as the deletions of the codes before it have left them.
  for (Int code = selection.first_code; code <= selection.last_code; ++code) {
    // Positions beyond the entry count hold no message: taking one back would count it twice.
    for (Int position = std::min(selection.last_position, table.count); position >= selection.first_position;
         --position) {
      if (table.entries(position).code != code) continue;
      Tally(table, table.entries(position).kind, -1, counts);
      for (Int later = position; later < table.count; ++later) table.entries(later) = table.entries(later + 1);
      --table.count;
    }
  }
}

}  // namespace plate
