// Condensed views of a stream's phases, for the methods that treat heat and mass transfer together.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/data_set_store.h"
#include "streamprops/stream_state_record.h"

namespace plate {

/// What a film coefficient needs of one phase.
struct PhasePropertyVector {
  double temperature = 0.0;    ///< K.
  double density = 0.0;        ///< kg/m3.
  double specific_heat = 0.0;  ///< J/(kg K).
  double viscosity = 0.0;      ///< Pa s.
  double conductivity = 0.0;   ///< W/(m K).
  double prandtl = 0.0;
  double density_sensitivity = 0.0;  ///< Relative change of the density, 1/K.
  PhaseRegion region = PhaseRegion::kUnknown;
};

/// The vapour of a state record for PhaseGroup::kVapour, otherwise its liquid.
PhasePropertyVector GetPhasePropertyVector(PhaseGroup phase, const StreamStateRecord& record);

/// Means of a property of component pairs, weighted by x(i) x(j), by the groups (1 or 2) of i and j; 0 without a pair.
Array<double, 2, 2> SumFractionsByPhasePair(Row<const Int> group, Row<const double> fractions,
                                            Row<const CompositionRow> pair_property);

}  // namespace plate
