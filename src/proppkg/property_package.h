// The entry of the internal physical property package.
#pragma once

#include <functional>

#include "base/array.h"
#include "data/properties/package_control.h"
#include "proppkg/package_context.h"
#include "proppkg/package_request.h"

namespace plate {

/// Checks the property input in the old fixed format and loads it into the tables. It gets the streams that the
/// package handles, in the package's order; completion, the final reports and the exports remain the package's.
using OldInputPath = std::function<void(const PackageContext& package, PackagePrintControl& print,
                                        const PropertyStageControl& control, Row<const CallerStream> streams)>;

/// Checks and stores the property input, builds the tables of every stream from it and prints the package's reports.
/// The counts start from zero. It always selects the current input path, so `old_input_path` is not called.
void RunPropertyPackage(const PackageContext& package, PropertyStageControl& control, const PackageRequest& request,
                        const OldInputPath& old_input_path = {});

/// The same on a chosen input path; any but the current one needs `old_input_path`.
void RunPropertyPackageOnPath(PropertyInputPath path, const PackageContext& package, PropertyStageControl& control,
                              const PackageRequest& request, const OldInputPath& old_input_path);

}  // namespace plate
