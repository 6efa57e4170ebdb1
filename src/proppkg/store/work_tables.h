// Side tables of the data-set store, which the current input path does not need.
#pragma once

#include <vector>

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/data_set_store.h"

namespace plate {

/// What a cached vector is filed under.
struct PropertyVectorKey {
  Int subject = 0;
  Int first_index = 0;
  Int second_index = 0;

  bool operator==(const PropertyVectorKey&) const = default;
};

/// Vectors that a caller lays by for the old input path.
struct PropertyVectorCache {
  static constexpr Int kMaxRecords = 100;
  static constexpr Int kMaxValues = 40;

  struct Record {
    PropertyVectorKey key;
    std::vector<double> values;
  };
  std::vector<Record> records;
};

enum class CacheAction { kClear, kStore, kFetch };

/// Returns the number of values stored or fetched: 0 when the cache is full or the key unknown. A fetch takes the
/// first record under the key and leaves the rest of `values` not given.
Int StoreOrFetchPropertyVector(PropertyVectorCache& cache, CacheAction action, const PropertyVectorKey& key = {},
                               Row<double> values = {});

/// The constants of the components of a composition, one row per quantity.
struct PhaseComponentWork {
  CompositionRow critical_temperature;  ///< K.
  CompositionRow critical_pressure;     ///< Pa.
  CompositionRow acentric_factor;
  CompositionRow dipole_moment;
  CompositionRow normal_boiling_point;  ///< K.
  CompositionRow liquid_molar_volume;   ///< cm3/mol.
};

/// The constants of the first or the second stream that has a composition.
PhaseComponentWork CopyPhaseComponentColumns(const DataSetStore& store, Int slot);

}  // namespace plate
