/*
 * Keeps a small cache of vectors and gathers component constants from the data-set store. The
 * cache is a plain list searched from the front, with the caller owning it and passing it to each
 * call. The constants are copied by quantity into rows of their own, independent of the cache.
 */
#include "proppkg/store/work_tables.h"

#include <algorithm>

namespace plate {
namespace {

// A record is appended without looking for its key, so after a second store under one key a fetch
// still finds the older vector. A vector of 50 values is cut to 40, which the returned count
// shows.
Int Store(PropertyVectorCache& cache, const PropertyVectorKey& key, Row<double> values) {
  if (std::ssize(cache.records) >= PropertyVectorCache::kMaxRecords) return 0;
  const Row<double> kept = values.First(std::min(values.size(), PropertyVectorCache::kMaxValues));
  cache.records.push_back({key, {kept.begin(), kept.end()}});
  return kept.size();
}

Int Fetch(const PropertyVectorCache& cache, const PropertyVectorKey& key, Row<double> values) {
  // Cleared before the search, so that an unknown key or a short record leaves no old values
  // behind.
  values.fill(kNotGiven);
  const auto record = std::ranges::find(cache.records, key, &PropertyVectorCache::Record::key);
  if (record == cache.records.end()) return 0;
  const Int count = std::min<Int>(std::ssize(record->values), values.size());
  std::copy_n(record->values.begin(), count, values.begin());
  return count;
}

}  // namespace

Int StoreOrFetchPropertyVector(PropertyVectorCache& cache, CacheAction action, const PropertyVectorKey& key,
                               Row<double> values) {
  if (action == CacheAction::kStore) return Store(cache, key, values);
  if (action == CacheAction::kFetch) return Fetch(cache, key, values);
  cache.records.clear();
  return 0;
}

PhaseComponentWork CopyPhaseComponentColumns(const DataSetStore& store, Int slot) {
  PhaseComponentWork work;
  for (Int component = 1; component <= kMaxCompositionComponents; ++component) {
    const auto item = [&](ComponentItem which) { return store.ComponentDataSlots(slot, component, Code(which)); };
    work.critical_temperature(component) = item(ComponentItem::kCriticalTemperature);
    work.critical_pressure(component) = item(ComponentItem::kCriticalPressure);
    work.acentric_factor(component) = item(ComponentItem::kAcentricFactor);
    work.dipole_moment(component) = item(ComponentItem::kDipoleMoment);
    work.normal_boiling_point(component) = item(ComponentItem::kNormalBoilingPoint);
    // The volume is held per kmol and wanted per mol. A missing one stays missing: scaled, the marker would read as a
    // given volume of 1e-17.
    const double volume = item(ComponentItem::kLiquidMolarVolume);
    // For example, 0.018 m3/kmol becomes 18 cm3/mol.
    work.liquid_molar_volume(component) = IsValueGiven(volume) ? 1000.0 * volume : kNotGiven;
  }
  return work;
}

}  // namespace plate
