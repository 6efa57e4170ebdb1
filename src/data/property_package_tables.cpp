#include "data/property_package_tables.h"

namespace plate {

void ClearPropertyTables(PropertyPackageTables& tables) {
  ResetInPlace(tables.stream);
  ResetInPlace(tables.set);
  ResetInPlace(tables.component);
  tables.InteractionMatrix = Filled(kNotGiven);
  ResetInPlace(tables.grid);
  ResetInPlace(tables.outside_sources);
  tables.TwoLiquidViscosityMethod = EmulsionModel::kDefault;
}

}  // namespace plate
