#pragma once

#include "data/engine.h"
#include "proppkg/package_context.h"

namespace plate {

/// The engine's blocks on which the property package works; its messages are counted in `counts`.
inline PackageContext MakePackageContext(Engine& engine, ErrorWarningCounts& counts) {
  return {engine.property_input, engine.host_sets,      engine.data_sets, engine.properties, engine.package,
          engine.label_slots,    engine.property_files, engine.nel40,     engine.files,      {engine.messages, counts}};
}

}  // namespace plate
