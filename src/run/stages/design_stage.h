#pragma once

#include "data/engine.h"
#include "run/case_progress.h"

namespace plate {

/// Searches for designs and, when the search counts no error, ranks them and takes the case to RunStage::kResults.
void SearchForDesigns(Engine& engine, CaseProgress& progress);

/// Forms the reported figures of the design that the user asks for or, when there is no such design, of the best.
void SummariseChosenDesign(Engine& engine, CaseProgress& progress);

}  // namespace plate
