#pragma once

#include "data/engine.h"
#include "legacyprops/old_input_path.h"
#include "proppkg/property_package.h"

namespace plate {

/// The old property input path, reading the engine's user banks and the caller's `vectors`, in the form in which the
/// package takes it.
inline OldInputPath MakeOldInputPath(Engine& engine, PropertyVectorCache vectors = {}) {
  return [&engine, vectors](const PackageContext& package, PackagePrintControl& print,
                            const PropertyStageControl& control, Row<const CallerStream> streams) mutable {
    RunOldInputPath({package, print, control, streams, {engine.property_files, engine.unit_streams}, vectors});
  };
}

}  // namespace plate
