// Taking stock of the data sets, and the checks of what holds for a stream as a whole.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/package_control.h"
#include "proppkg/package_context.h"
#include "proppkg/package_request.h"

namespace plate {

/// Assigns the packed host sets to their streams and checks each stream's pressure levels, header items and
/// composition into the cleared store. A stream beyond the caller's has no pressure of its own.
void CheckStreamPropertyInput(const PackageContext& package, PackagePrintControl control,
                              Row<const CallerStream> streams);

/// Warns when a stream's pressure lies over 20 percent beyond those of the first and the last of its sets; all in Pa.
void WarnIfPressureFarFromData(const PackagePrinter& printer, Int stream, double pressure, IndexRange sets,
                               double at_first, double at_last);

}  // namespace plate
