// Saturation temperatures of mixtures. Temperatures in K, pressures in Pa, mole fractions by component slot.
#pragma once

#include "base/numeric.h"
#include "data/properties/component_data.h"
#include "propgen/equilibrium/vle_mixture.h"

namespace plate {

/// Bubble and dew point of an ideal solution whose components share one Clausius-Clapeyron slope.
struct IdealBubbleDew {
  double bubble_temperature = 1.0;      ///< 1 K when nothing condenses.
  double dew_temperature = 1.0;         ///< 1 K when nothing condenses.
  double bubble_vapour_fraction = 1.0;  ///< 0, or with non-condensables that at which 99 per cent has condensed.
  Int non_condensables = 0;             ///< Components of the feed that have no saturation temperature.
  ComponentRow dew_liquid;              ///< The first drop at the dew point.
  ComponentRow bubble_liquid;           ///< The liquid at the bubble point.
  ComponentRow bubble_vapour;           ///< The vapour at the bubble point.
};

/// Estimates both points from the components' saturation temperatures alone. The compositions are always formed:
/// every caller uses them, so there is no form that gives the temperatures only.
IdealBubbleDew EstimateIdealBubbleDew(const ComponentSlots& components, IndexRange slots, double pressure,
                                      const ComponentRow& feed);

/// The outcome of a search.
struct SaturationSearch {
  double temperature = 0.0;
  Int status = vle_status::kFound;  ///< See vle_status.
};

/// The temperature at which `split.liquid` starts to boil, searched from `start`; `split.vapour` becomes the first
/// bubble.
SaturationSearch FindBubblePointTemperature(const VleMixture& mixture, double start, double pressure,
                                            const PhaseSplitRows& split);

/// The temperature at which `split.vapour` starts to condense, searched from `start`; `split.liquid` becomes the first
/// drop.
SaturationSearch FindDewPointTemperature(const VleMixture& mixture, double start, double pressure,
                                         const PhaseSplitRows& split);

}  // namespace plate
