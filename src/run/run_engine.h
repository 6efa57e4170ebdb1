#pragma once

#include "base/numeric.h"
#include "data/engine.h"
#include "data/run/run_control.h"
#include "run/run_request.h"

namespace plate {

/// The counts of the cases that a run has left behind or imported. A host's own case is not among them.
struct RunCounts {
  Int errors = 0;
  Int warnings = 0;
  /// Those of the last case that the run took, whether or not the message table had room to record them.
  Int last_case_errors = 0;

  /// Whether no error was counted.
  bool succeeded() const { return errors == 0; }
};

/// Runs the cases of a request through their stages. Every file is closed on return, also when an exception leaves.
RunCounts RunEngine(Engine& engine, RunType type, const RunControlVector& control, const RunPaths& paths,
                    Environment environment = Environment::kHost);

}  // namespace plate
