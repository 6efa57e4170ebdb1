#pragma once

#include "base/array.h"
#include "legacyprops/old_input_context.h"

namespace plate {

/// By slot, whether a message was given about the component, so that its data should be printed.
using ComponentReportFlags = Array<bool, kMaxComponents>;

/// Completes every component slot: sorts its tables, makes the vapour pressures plausible, estimates the constants not
/// given, refers the enthalpies to the ideal gas at 298.15 K and reconciles the latent heats with the specific heats.
ComponentReportFlags PrepareOldComponentTables(const OldInputContext& old);

}  // namespace plate
