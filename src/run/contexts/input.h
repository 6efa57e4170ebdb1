#pragma once

#include "data/engine.h"
#include "input/input_context.h"

namespace plate {

/// The engine's blocks as the input stage uses them, with the counts of the case.
inline InputContext MakeInputContext(Engine& engine, ErrorWarningCounts& counts) {
  const MessageLog log{engine.messages, counts};
  return {.input = engine.input,
          .texts = engine.texts,
          .reader = InputReader(engine.input, engine.label_slots, log),
          .log = log,
          .run = engine.run,
          .files = engine.files,
          .control = engine.control,
          .geometry = engine.geometry,
          .performance = engine.performance,
          .streams = engine.streams,
          .walls = engine.walls,
          .multipliers = engine.multipliers,
          .side_multipliers = engine.side_multipliers,
          .stream_specs = engine.stream_specs};
}

}  // namespace plate
