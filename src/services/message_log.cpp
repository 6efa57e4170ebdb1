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
  Int kept = 0;
  for (Int position = 1; position <= table.count; ++position) {
    const MessageEntry& entry = table.entries(position);
    if (position >= selection.first_position && position <= selection.last_position &&
        entry.code >= selection.first_code && entry.code <= selection.last_code) {
      Tally(table, entry.kind, -1, counts);
    } else {
      table.entries(++kept) = entry;
    }
  }
  table.count = kept;
}

}  // namespace plate
