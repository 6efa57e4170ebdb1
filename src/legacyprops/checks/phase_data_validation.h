// The checks of what a stream data set says about its phases separately: a second liquid, phase enthalpies and
// molecular weights, and phase compositions.
#pragma once

#include "base/array.h"
#include "data/properties/property_rows.h"
#include "legacyprops/checks/work_rows.h"
#include "legacyprops/value_checks.h"

namespace plate {

// Limits that the phases share with the stream, and the second liquid with the first.
inline constexpr Bands kSpecificEnthalpyLimits = {-1e9, -2e7, 2e7, 1e9};
inline constexpr Bands kLiquidSpecificHeatLimits = {0.1, 500.0, 30000.0, 1e5};
inline constexpr Bands kLiquidViscosityLimits = {1e-7, 1e-5, 1.0, 99999.0};
inline constexpr Bands kLiquidConductivityLimits = {1e-4, 0.02, 2.0, 200.0};
inline constexpr Bands kSurfaceTensionLimits = {0.0, 1e-4, 0.1, 10.0};

/// What the accepted qualities of a set cover.
struct QualitySpan {
  double lowest = 1.0;
  double highest = 0.0;
  BubbleAndDew temperature = {0.0, 1e20};  ///< K: the hottest point of liquid and the coldest of vapour.
};

using PointFlags = Array<bool, kMaxTablePoints>;

/// Whether the items that only the old format has are checked too.
inline bool ChecksAllItems(const SetUnderCheck& set) {
  return set.old.package.state.PropertyInputPathSelector == PropertyInputPath::kOld;
}

/// Flags and counts the points that give both a fraction and a density of a second liquid.
PointFlags FindSecondLiquid(const SetUnderCheck& set, const OldStreamWorkRows& work);

/// Checks and stores the phase data, with compositions as normalised mole fractions, and takes a molecular weight that
/// the stream lacks from a point of one phase.
void ValidatePhaseData(const SetUnderCheck& set, const OldStreamWorkRows& work, const QualitySpan& span,
                       const PointFlags& second_liquid);

}  // namespace plate
