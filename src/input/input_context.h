#pragma once

#include "base/record_files.h"
#include "data/case/case_control.h"
#include "data/case/exchanger_geometry.h"
#include "data/case/performance_curves.h"
#include "data/case/stream_data.h"
#include "data/input/input_texts.h"
#include "data/input/input_values.h"
#include "data/run/run_control.h"
#include "input/checked_input.h"
#include "services/message_log.h"

namespace plate {

/// The input of a case as given, and the blocks that the input stage fills from it.
struct InputContext {
  InputValues& input;
  const InputTexts& texts;
  InputReader reader;  ///< On `input` and `log`.
  MessageLog log;
  RunControl& run;
  RecordFiles& files;

  CaseControl& control;
  ExchangerGeometry& geometry;
  PerformanceCurves& performance;
  StreamData& streams;
  StreamWallData& walls;
  CoefficientMultipliers& multipliers;
  SideMultipliers& side_multipliers;
  StreamSpecStatus& stream_specs;
};

}  // namespace plate
