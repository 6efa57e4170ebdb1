#pragma once

#include "base/numeric.h"
#include "data/message_numbers.h"
#include "data/message_table.h"

namespace plate {

/// Records a message and counts it by its kind. A full table replaces its last entry and goes on counting.
/// A code below 1 is counted but not stored.
void ManageMessageTable(MessageTable& table, MessageKind kind, Int code, const MessageParameters& parameters,
                        ErrorWarningCounts& counts);

/// Cuts the table back to a length saved from `table.count`; the entries dropped take back what they counted.
/// A length of 0 empties the table and zeroes all the counts.
void TruncateMessageTable(MessageTable& table, Int length, ErrorWarningCounts& counts);

/// The number of entries with this code.
Int CountMessages(const MessageTable& table, Int code);

/// The entries to delete: those with a code in a range, within a range of positions.
struct MessageSelection {
  Int first_code = 0;
  Int last_code = 0;
  Int first_position = 1;
  Int last_position = MessageTable::kSlots;
};

/// Deletes entries code by code, each over the range of positions as it then stands; the entries deleted take back
/// what they counted, and the later ones close the gaps.
void DeleteMessages(MessageTable& table, const MessageSelection& selection, ErrorWarningCounts& counts);

/// A message table together with the counts that its caller keeps.
struct MessageLog {
  MessageTable& table;
  ErrorWarningCounts& counts;

  void Record(MessageKind kind, Int code, const MessageParameters& parameters = {}) const {
    ManageMessageTable(table, kind, code, parameters, counts);
  }
  void Error(Int code, const MessageParameters& parameters = {}) const {
    Record(MessageKind::kError, code, parameters);
  }
  void Warning(Int code, const MessageParameters& parameters = {}) const {
    Record(MessageKind::kWarning, code, parameters);
  }
  void Note(Int code, const MessageParameters& parameters = {}) const { Record(MessageKind::kNote, code, parameters); }

  /// Whether an error has been counted.
  bool failed() const { return counts.errors > 0; }
};

}  // namespace plate
