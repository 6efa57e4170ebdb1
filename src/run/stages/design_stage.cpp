/*
 * Finds and ranks the designs of a case, then summarises the chosen one. SearchForDesigns has to
 * come first, because the summary reads the selection that it fills.
 */
#include "run/stages/design_stage.h"

#include "exchanger/design/best_design.h"
#include "exchanger/design/design_search.h"
#include "report/summary/design_summary.h"
#include "run/contexts/design.h"
#include "run/contexts/rating.h"

namespace plate {

void SearchForDesigns(Engine& engine, CaseProgress& progress) {
  const MessageLog log{engine.messages, progress.counts};
  RunDesign(MakeDesignContext(engine), log);
  // After an error the selection is not renewed and the case keeps its stage.
  if (log.failed()) return;
  SelectBestDesign(engine.control, engine.geometry, engine.designs, engine.selection);
  progress.stage = RunStage::kResults;
}

void SummariseChosenDesign(Engine& engine, CaseProgress& progress) {
  SummariseDesignResults(MakeSummaryContext(engine), engine.selection, engine.input, progress.ChosenDesignNumber,
                         {engine.messages, progress.counts});
}

}  // namespace plate
