// The user's data banks: files of property input lines in which each set is opened by a line with its code.
#pragma once

#include <optional>

#include "base/fixed_text.h"
#include "base/numeric.h"
#include "data/unit_table.h"
#include "input/deck/properties/property_lines.h"
#include "legacyprops/old_input_context.h"

namespace plate {

/// What the opening line of a set in a bank says about it.
struct BankEntry {
  UnitSystemCode units = UnitSystemCode::kSi;
  FixedText<20> name;
};

/// Stores the lines of the bank's set with this code, except its lines 302 and 402, in data set `set` of the input.
/// The search starts where the last one ended and wraps round once. Nothing when there is no such set, or no bank.
std::optional<BankEntry> ReadUserDatabankSet(const OldInputContext& old, Int unit, PropertySetKind kind, Int set,
                                             Int code);

}  // namespace plate
