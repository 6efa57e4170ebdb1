#pragma once

#include "base/fixed_text.h"
#include "base/numeric.h"
#include "data/input/item_labels.h"
#include "data/message_table.h"
#include "data/run/host_status.h"

namespace plate {

/// The parameters of a message, and the label of its input item, in fixed fields that end in ";".
using HostMessageRecord = FixedText<165>;

/// Sends a message to the host as a HostMessageRecord, with the number and the category that the host knows it by.
void SendMessageRecord(const MessageEntry& entry, const ItemLabelSlots& label_slots);

/// Rebuilds the host's list of message classes, in the order in which they first occur in the table.
void CollectHostMessageClasses(const MessageTable& table, HostStatus& status);

}  // namespace plate
