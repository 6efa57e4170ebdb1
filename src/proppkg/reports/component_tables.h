#pragma once

#include "data/properties/component_data.h"
#include "proppkg/reports/report_pass.h"

namespace plate {

/// The saturated-liquid, saturation-line and ideal-gas tables of a component, as far as it has those phases.
void WriteComponentTables(const ReportPass& pass, const ComponentSlot& component);

}  // namespace plate
