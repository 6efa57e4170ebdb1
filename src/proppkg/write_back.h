// Bringing the data-set store up to date once the tables are complete, for the look-ups that read the store.
#pragma once

#include <optional>

#include "base/numeric.h"
#include "data/properties/data_set_store.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// Opens a point in the rows that run along a stored set's curve; it starts as a copy of the point that it displaces.
void InsertDataSetPoint(DataSetStore& store, Int position, Int stream, Int set);

/// Adds the bubble and dew points that the input did not give, and describes the two-phase region of each stream that
/// has a single pressure level. With `only_set` no other set gets points, and that one takes its point count from the
/// tables if it has none.
void WriteBackGeneratedPoints(DataSetStore& store, const PropertyPackageTables& tables,
                              std::optional<Int> only_set = std::nullopt);

/// Completes the molecular weights of streams and phases and the molar phase split, and finds which components
/// condense.
void CompleteStreamMolecularWeights(DataSetStore& store);

/// Describes the two-phase region at each level of a stream with several by the same two to four characteristic points
/// and their derivatives with respect to ln P.
void ReconcilePressureLevels(DataSetStore& store, const PropertyPackageTables& tables);

}  // namespace plate
