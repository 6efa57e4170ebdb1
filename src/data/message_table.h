#pragma once

#include <array>

#include "base/array.h"
#include "base/numeric.h"
#include "data/quantity.h"

namespace plate {

/// How a message counts. Only errors, warnings and notes are counted; the other kinds are stored and listed.
enum class MessageKind : Int {
  kNone = 0,
  kError = 1,
  kWarning = 2,
  kNote = 3,
  kResultRemark = 6,  ///< A remark on the results of a rating.
  kInputRemark = 8,   ///< A remark on the plate geometry input.
};

/// The parameters of a message, in order. Those left out of an initialiser are zero.
struct MessageParameters {
  std::array<Int, 4> integers{};         ///< For input messages: input line, item, stream, label row.
  std::array<double, 4> reals{};         ///< In SI units.
  std::array<Quantity, 4> quantities{};  ///< By which the listing converts each real.

  bool operator==(const MessageParameters&) const = default;
};

struct MessageEntry {
  Int code = 0;  ///< The message number, or the class of an input message; 0 in an empty slot.
  MessageKind kind = MessageKind::kNone;
  MessageParameters parameters;
};

/// The numbered messages of a case, in the order of recording.
struct MessageTable {
  static constexpr Int kSlots = 500;
  static constexpr Int kCapacity = 499;  ///< A further message replaces the last one.

  Array<MessageEntry, kSlots> entries;
  Int count = 0;  ///< Entries 1 to count are valid.
  Int error_count = 0;
  Int note_count = 0;
  Int warning_count = 0;
};

/// What the last check found.
enum class CheckResult : Int { kMissing = -2, kWarning = -1, kAccepted = 0, kError = 1, kNotInBank = 2 };

/// Whether a check let its value through, with or without a warning.
constexpr bool IsUsable(CheckResult result) {
  return result == CheckResult::kAccepted || result == CheckResult::kWarning;
}

/// The tally that a caller hands down every chain of routines that may record a message.
struct ErrorWarningCounts {
  Int errors = 0;
  CheckResult last_check = CheckResult::kAccepted;
  Int warnings = 0;

  bool operator==(const ErrorWarningCounts&) const = default;
};

}  // namespace plate
