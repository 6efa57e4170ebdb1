#pragma once

#include <vector>

#include "data/message_table.h"

namespace plate::testing_support {

/// The numbers of the recorded messages, in order.
inline std::vector<Int> CodesOf(const MessageTable& table) {
  std::vector<Int> codes;
  for (const MessageEntry& entry : Row(table.entries).First(table.count)) codes.push_back(entry.code);
  return codes;
}

}  // namespace plate::testing_support
