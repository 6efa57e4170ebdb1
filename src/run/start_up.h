#pragma once

#include "base/numeric.h"
#include "data/engine.h"
#include "data/run/run_control.h"
#include "run/run_request.h"

namespace plate {

/// Sets the input to its defaults and empties the results and the property input store.
void InitialiseEngine(Engine& engine);

/// How much ResetWorkAreas clears.
enum class ResetScope : Int {
  kInputToo = 0,
  kResultsOnly = 1,
};

/// Resets the result and work blocks, so that a case never sees what an earlier one computed.
void ResetWorkAreas(Engine& engine, ResetScope scope = ResetScope::kResultsOnly);

/// Resets the work arrays of the design search.
void ResetPlateArrays(Engine& engine);

/// Sets a run up on the engine's paths: its kind, its input and property files, its date and its print control.
void StartRuntimeStatus(Engine& engine, Environment environment, RunType type);

}  // namespace plate
