#pragma once

#include "data/engine.h"
#include "exchanger/rating_context.h"
#include "report/summary/summary_context.h"

namespace plate {

/// The blocks on which an exchanger is rated.
inline RatingContext MakeRatingContext(Engine& engine) {
  return {.tables = engine.properties,
          .multipliers = engine.multipliers,
          .control = engine.control,
          .streams = engine.streams,
          .walls = engine.walls,
          .curves = engine.performance,
          .geometry = engine.geometry,
          .cache = engine.property_cache,
          .passes = engine.passes,
          .profiles = engine.profiles,
          .sections = engine.sections,
          .overall = engine.overall};
}

/// The blocks from which, and into which, the results of a case are summarised.
inline SummaryContext MakeSummaryContext(Engine& engine) {
  return {MakeRatingContext(engine), engine.supplementary, engine.designs};
}

}  // namespace plate
