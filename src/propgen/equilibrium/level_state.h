// What becomes of the one working grid once a pressure level has been flashed.
#pragma once

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// The direction in which a level's state is moved.
enum class LevelTransfer : Int { kSave = 1, kRestore = 2 };

/// Keeps the grid as that of data set `set`, or brings that grid back.
void SaveOrRestoreLevelState(PropertyPackageTables& tables, LevelTransfer transfer, Int set);

/// Copies the grid into the phase points, phase compositions and component items of two-phase data set `set`.
void StoreGridInDataSet(PropertyPackageTables& tables, Int stream, Int set);

}  // namespace plate
