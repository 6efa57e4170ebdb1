// Properties of a mixture of two immiscible liquids.
#pragma once

#include "base/numeric.h"
#include "data/properties/phase_properties.h"
#include "data/properties/property_package_tables.h"
#include "services/message_log.h"
#include "streamprops/phases/wanted_properties.h"

namespace plate {

/// A liquid phase that makes up less of the stream than this, by mass, is absent.
inline constexpr double kTraceLiquid = 1e-6;

/// One of two liquid phases.
struct LiquidShare {
  PhaseProperties properties;
  double share = 0.0;  ///< Mass fraction in the whole stream.
};

/// Writes the wanted properties of the emulsion into `mixture`, and notes a doubtful viscosity at this temperature, K.
void MixLiquidPhaseProperties(const PropertyPackageTables& tables, Int stream, double temperature,
                              const LiquidShare& first, const LiquidShare& second, WantedProperties wanted,
                              PhaseProperties& mixture);

/// Warns of the doubtful viscosities noted for streams 1 to `stream_count`. A count of 0 forgets them for all streams.
void ReportPropertyRangeMessages(PropertyPackageTables& tables, Int stream_count, MessageLog log);

}  // namespace plate
