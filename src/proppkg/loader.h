// From the checked data-set store into the tables that the calculation reads.
#pragma once

#include "base/numeric.h"
#include "data/properties/package_control.h"
#include "proppkg/package_context.h"
#include "proppkg/package_request.h"

namespace plate {

/// Of a liquid that is given none, kg/kmol; the last digit marks it as a default.
inline constexpr double kDefaultLiquidMolecularWeight = 100.001;

/// Loads a stream's data sets with their codes, its component slots and its composition, and completes its molecular
/// weight. The caller's fractions count through the stream's component slots.
void LoadStreamDataSets(const PackageContext& package, PackagePrintControl& control, Int stream,
                        const CallerStream& caller);

/// Gives the component slot of a checked component line the line's phase indicator.
void CopyComponentPhaseIndicator(const DataSetStore& store, Int line, PropertyPackageTables& tables);

}  // namespace plate
