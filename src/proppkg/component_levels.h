#pragma once

#include "base/numeric.h"
#include "data/properties/package_control.h"
#include "proppkg/package_context.h"

namespace plate {

/// Flashes each generated level of a stream over its temperature range and, within the reach of the NEL40 package, has
/// that fill the set. Every level's grid is saved for the completion of its set.
void FlashComponentStreamLevels(const PackageContext& package, PackagePrintControl& control, Int stream);

}  // namespace plate
