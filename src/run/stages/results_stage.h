#pragma once

#include "base/numeric.h"
#include "data/engine.h"
#include "run/case_progress.h"

namespace plate {

/// Summarises a case, writes the reports and the interface file that its stage allows, and gives its verdict to the
/// printed outputs and the host. A check or an import gets none of these.
void FinishRunAndReport(Engine& engine, CaseProgress& progress, Int& problem_runs);

}  // namespace plate
