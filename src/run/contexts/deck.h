#pragma once

#include "data/engine.h"
#include "input/deck/deck_context.h"

namespace plate {

/// The engine's blocks into which a deck is read.
inline DeckContext MakeDeckContext(Engine& engine, ErrorWarningCounts& counts) {
  return {engine.files,
          engine.unit_streams,
          engine.run,
          engine.paths,
          engine.print,
          engine.echo,
          engine.input,
          engine.texts,
          engine.property_input,
          engine.host_sets,
          engine.property_files,
          engine.package,
          {engine.messages, counts}};
}

}  // namespace plate
