// The phase split of the component data set being generated.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/property_limits.h"
#include "data/properties/property_rows.h"

namespace plate {

/// What the grid holds of one pressure level. Compositions are mole fractions by component slot.
struct GridLevelState {
  double ReferencePressure = kNotGiven;              ///< Pa at which bubble and dew point hold; up to 1 Pa: none yet.
  double BubbleTemperature = kNotGiven;              ///< K.
  double BubbleTemperatureCopy = kNotGiven;          ///< K, as the shift to the pressure left it.
  double DewTemperature = kNotGiven;                 ///< K.
  double FirstPointVapourFraction = kNotGiven;       ///< Stands for the bubble point of a mixture that has none.
  ComponentRow IncipientVapour = Filled(kNotGiven);  ///< The first bubble.
  ComponentRow IncipientLiquid = Filled(kNotGiven);  ///< The first drop of dew.
  double BubbleSlope = kNotGiven;                    ///< d(bubble temperature)/d(ln P), K.
  double DewSlope = kNotGiven;                       ///< d(dew temperature)/d(ln P), K.

  TableRow GridTemperature = Filled(kNotGiven);                                              ///< K, ascending.
  TableRow GridVapourFraction = Filled(kNotGiven);                                           ///< Vapour mole fraction.
  Array<double, kMaxTablePoints, kMaxComponents> GridLiquidComposition = Filled(kNotGiven);  ///< (point, slot).
  Array<double, kMaxTablePoints, kMaxComponents> GridVapourComposition = Filled(kNotGiven);  ///< (point, slot).
  Int GridBubbleIndex = 0;  ///< 0 when the bubble point lies outside the grid.
  Int GridDewIndex = 0;     ///< 0 when the dew point lies outside the grid.
  Int GridPointCount = 0;   ///< 2 to 24.
};

/// The one working grid: a level's state, and two values that are not saved with it.
struct EquilibriumGrid : GridLevelState {
  Int NoBubblePoint = 0;            ///< Number of non-condensables; of a single-phase set, its phase indicator.
  double GridPressure = kNotGiven;  ///< Pa at which the grid points were flashed.
};

}  // namespace plate
