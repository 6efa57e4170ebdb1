#pragma once

#include "base/numeric.h"

/// The numbers of the engine's messages. The host holds their texts; docs/messages.md explains them.
namespace plate::message {

// Input items and input lines: 1 to 8 and 91 to 96.

// Input processing, heat load, exchanger and results: 10 to 57 and 128.

// The host's property sets and the imported case: 82 to 87.

// Property package: 801 to 842 and 879.

// Stream end states and heat balance: 851 to 877.

}  // namespace plate::message
