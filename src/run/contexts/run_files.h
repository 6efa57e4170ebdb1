#pragma once

#include "data/engine.h"
#include "services/page_heading.h"
#include "services/run_files.h"

namespace plate {

/// The engine's blocks from which page headings are written.
inline PageContext MakePageContext(Engine& engine) { return {engine.files, engine.run, engine.paths, engine.texts}; }

/// The engine's blocks by which the files of a run are kept.
inline RunFileContext MakeRunFileContext(Engine& engine) {
  return {engine.files, engine.unit_streams, engine.run, engine.paths};
}

}  // namespace plate
