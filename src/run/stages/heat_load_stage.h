#pragma once

#include "data/case/case_control.h"
#include "data/case/stream_data.h"
#include "data/properties/property_package_tables.h"
#include "services/message_log.h"

namespace plate {

/// How the two streams flow relative to each other, judged by their passes and ports.
FlowArrangement ClassifyFlowArrangement(const CaseControl& control);

/// Completes the streams by the heat balance, checks them and sets their phase classes. Returns the duty, W.
double CalculateHeatLoad(const PropertyPackageTables& tables, CalculationMode mode, CaseControl& control,
                         StreamData& streams, const MessageLog& log);

}  // namespace plate
