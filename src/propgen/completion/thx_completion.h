// The last step that shapes a data set before the calculation reads it.
#pragma once

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"
#include "services/package_printer.h"

namespace plate {

/// Spaces and checks the curve, settles the phase, and finds the saturation slopes and the stream's critical point.
/// The default surface tension is in dyne/cm, 0 for none. The sets of a stream must be completed in order.
void CompleteDataSetThxCurve(const PackagePrinter& printer, PropertyPackageTables& tables, Int set,
                             Int default_surface_tension);

}  // namespace plate
