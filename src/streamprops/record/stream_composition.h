// What kind of fluid a stream is, as a whole.
#pragma once

#include <optional>

#include "base/numeric.h"
#include "data/properties/data_set_store.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// The codes and limits of a stream. What is not said otherwise is that of its first data set.
struct StreamDescription {
  std::optional<PhaseState> phase;  ///< Empty for a stream without data sets.
  StreamType type = StreamType::kUnset;
  bool surface_tension_given = false;
  TemperatureRange temperatures;      ///< The wider limits of the first and the last set.
  double first_pressure = kNotGiven;  ///< Pa.
  double last_pressure = kNotGiven;   ///< Pa, of the last set.
  PressureDependence pressure_dependence = PressureDependence::kUnset;
  PseudoComponentPair pseudo_component_weights;  ///< kg/kmol.
  double non_condensable_fraction = kNotGiven;   ///< By mole, as estimated for the mass transfer.
};

/// Shares of the kinds of component that matter to condensation.
struct ComponentShares {
  double non_condensable = 0.0;
  double water = 0.0;
  double carbon_dioxide = 0.0;
  double weight_per_non_condensable = 0.0;  ///< Mean molecular weight over the non-condensable share, if there is one.
};

/// Describes a stream. The state record asks only for the phase and the type.
StreamDescription QueryStreamComposition(const PropertyPackageTables& tables, Int stream);

// No routine of the engine calls the component forms below. They answer the shares of the non-condensable components,
// of water and of carbon dioxide, and the mean molecular weight over the non-condensable share, for one stream at a
// time. Not built, as nothing would use them: the count of a stream's points against a temperature band, the phase code
// of a stream's component set and the per-stream integer of the store that the list form can also give, and the count
// of streams without a list.

/// Adds up the mass or the mole fractions of a tabulated stream's component list; empty when it has none.
std::optional<ComponentShares> SumStreamComponentFractions(const DataSetStore& store, Int stream,
                                                           CompositionBasis basis);

/// The shares of that list or else of the stream's component slots; all 0 for a stream with neither.
ComponentShares QueryStreamComposition(const PropertyPackageTables& tables, const DataSetStore& store, Int stream,
                                       CompositionBasis basis);

/// What to read of a component list. Any other number is that of a ComponentItem.
enum class ComponentListColumn : Int {
  kCondensability = 0,
  kMassFraction = 1,  ///< Normalised.
  kMolecularWeight = 2,
  kMoleFraction = 7,  ///< Normalised.
};

/// One item of all the components in a tabulated stream's list.
struct ComponentColumn {
  CompositionRow values = Filled(kNotGiven);
  bool incomplete = false;  ///< Whether some components do not give the item.
};

/// Reads a column of a stream's component list. Nothing calls it. The condensability column is always complete.
ComponentColumn GetStreamComponentColumn(const DataSetStore& store, Int stream, ComponentListColumn which);

}  // namespace plate
