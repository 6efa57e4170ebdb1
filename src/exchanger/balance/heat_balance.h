#pragma once

#include "base/array.h"
#include "data/case/stream_data.h"
#include "data/properties/property_package_tables.h"
#include "exchanger/balance/stream_balance.h"
#include "services/message_log.h"

namespace plate {

/// What the heat balance does with the loads of the two streams.
enum class BalancePurpose {
  kCheckDuty,  ///< Checking and design: they must agree and be within reach.
  kFirstDuty,  ///< Simulation: they are made equal and put within reach, and the outlets follow from them.
};

/// Completes the end states, mass flows and heat loads of one hot and one cold stream, as far as it can.
void RunHeatBalance(const PropertyPackageTables& tables, BalancePurpose purpose, FlowArrangement arrangement,
                    Array<BalanceStream, kStreamCount>& streams, const MessageLog& log);

}  // namespace plate
