#pragma once

#include "data/engine.h"
#include "exchanger/design/design_context.h"
#include "run/contexts/rating.h"

namespace plate {

/// The blocks on which designs are searched for.
inline DesignContext MakeDesignContext(Engine& engine) {
  return {MakeRatingContext(engine),     engine.input, engine.design_work, engine.designs, engine.files,
          engine.print.line_printer_unit};
}

}  // namespace plate
