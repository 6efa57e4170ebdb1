#include "run/stages/design_stage.h"

namespace plate {

// The design search is not part of the engine yet, so a design case fails here and is never summarised.
void SearchForDesigns(Engine& /*engine*/, CaseProgress& progress) { ++progress.counts.errors; }

void SummariseChosenDesign(Engine& engine, CaseProgress& progress) {
  if (progress.ChosenDesignNumber < 1 || progress.ChosenDesignNumber > engine.designs.NumberOfDesigns) {
    progress.ChosenDesignNumber = 0;
  }
}

}  // namespace plate
