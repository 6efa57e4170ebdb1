#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/results/design_results.h"
#include "exchanger/design/candidate.h"
#include "exchanger/design/design_context.h"
#include "exchanger/design/stream_preparation.h"

namespace plate {

/// Fills the design table during one search, keeping the twelve designs of least area and their plate types.
class DesignTable {
 public:
  /// Empties the table.
  explicit DesignTable(const DesignContext& design);

  /// Enters a candidate made of the plate in hand. In a full table it replaces the largest design, unless it is larger;
  /// but the only feasible design is never given up for its size.
  void Store(const Candidate& candidate, const FlowLimits& limits);

  /// Gives every design the dimensions of its plate type.
  void CopyPlateDimensions() const;

  /// The entry that was written last; 0 while the table is empty.
  Int last_slot() const { return last_slot_; }

 private:
  bool MayReplace(Int slot, double area, bool feasible) const;
  Int TakeSlot(double area, bool feasible);
  Int TakePlateType();
  Int FreePlateType() const;

  const DesignContext& design_;
  Array<double, kMaxDesigns> CandidateArea;  ///< Heat-transfer area of each stored design, m2.
  Array<Int, kMaxPlateTypes> PlateTypeUse;   ///< Stored designs that use each plate type.
  Int last_slot_ = 0;
  Int last_type_ = 0;
};

}  // namespace plate
