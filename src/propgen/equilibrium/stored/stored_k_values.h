#pragma once

#include "base/array.h"
#include "propgen/equilibrium/stored/stored_levels.h"

namespace plate {

/// K-values from a stream's stored phase compositions, by component of its composition. False without data sets.
bool GetStoredTableKValues(const PropertyPackageTables& tables, const DataSetStore& store, const StoredLookUp& look_up,
                           Row<double> k_values);

}  // namespace plate
