#include "data/properties/property_package_tables.h"

#include <algorithm>

namespace plate {

void ClearPropertyTables(PropertyPackageTables& tables) {
  ResetInPlace(tables.stream);
  // Copying a blank set is quicker than building each one row by row.
  ResetInPlace(tables.set(1));
  std::fill(tables.set.begin() + 1, tables.set.end(), tables.set(1));
  ResetInPlace(tables.component);
  tables.InteractionMatrix = Filled(kNotGiven);
  ResetInPlace(tables.grid);
  ResetInPlace(tables.outside_sources);
  tables.TwoLiquidViscosityMethod = EmulsionModel::kDefault;
}

}  // namespace plate
