// The gate between the property input and all that the package computes.
#pragma once

#include "base/array.h"
#include "data/properties/package_control.h"
#include "proppkg/package_context.h"
#include "proppkg/package_request.h"

namespace plate {

/// Refills the data-set store with the checked values of every stream set, ordered and in SI. Errors do not stop the
/// checks; a value that is not permitted is not stored.
void CheckStreamDataSets(const PackageContext& package, PackagePrintControl control, Row<const CallerStream> streams);

}  // namespace plate
