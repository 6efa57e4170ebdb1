#pragma once

#include "data/engine.h"

namespace plate {

/// The blocks that the host exchanges values with. Inputs go both ways; results are only read.
struct EngineBlockRegistry {
  PropertyInputStore* property_input = nullptr;
  InputValues* input = nullptr;
  InputTexts* texts = nullptr;
  HostStatus* host_status = nullptr;

  const ExchangerGeometry* geometry = nullptr;
  const CaseControl* control = nullptr;
  const OverallResults* overall = nullptr;
  const StreamData* streams = nullptr;
  const DesignSelection* selection = nullptr;
  const StreamWallData* walls = nullptr;
  const PassProfiles* profiles = nullptr;
  const PassResults* passes = nullptr;
  const DesignResults* designs = nullptr;
  const SupplementaryResults* supplementary = nullptr;
  const SideMultipliers* side_multipliers = nullptr;
};

/// The registry of an engine. Blocks are reset in place, so it holds for the engine's life.
inline EngineBlockRegistry RegisterBlocks(Engine& engine) {
  return {.property_input = &engine.property_input,
          .input = &engine.input,
          .texts = &engine.texts,
          .host_status = &engine.host_status,
          .geometry = &engine.geometry,
          .control = &engine.control,
          .overall = &engine.overall,
          .streams = &engine.streams,
          .selection = &engine.selection,
          .walls = &engine.walls,
          .profiles = &engine.profiles,
          .passes = &engine.passes,
          .designs = &engine.designs,
          .supplementary = &engine.supplementary,
          .side_multipliers = &engine.side_multipliers};
}

}  // namespace plate
