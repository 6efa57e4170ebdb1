#include "data/properties/data_set_store.h"

namespace plate {

void ClearDataSetStore(DataSetStore& store) {
  // The sets above the last one in use are as an earlier clear left them: every writer keeps to a stream's sets.
  Int last_used = kMaxDataSets;
  while (last_used > 1 && store.set(last_used).SetSlot == 0) --last_used;
  for (Int set = 1; set <= last_used; ++set) ResetInPlace(store.set(set));

  for (StoredStream& stream : store.stream) ResetInPlace(stream);
  store.component_line.fill({});
  store.StreamCount = 0;
  store.ComponentDataSlots.fill(kNotGiven);
}

}  // namespace plate
