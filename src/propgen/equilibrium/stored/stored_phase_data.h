// The phases of a stream at a state, straight from its stored data sets. A stream without sets gives nothing.
#pragma once

#include <optional>

#include "base/array.h"
#include "base/numeric.h"
#include "propgen/equilibrium/stored/stored_levels.h"
#include "propgen/equilibrium/vle_mixture.h"

namespace plate {

/// How a stream divides into phases; not given for a phase that its sets lack.
struct StoredPhaseSplit {
  PerPhase<double> molar_split;         ///< Moles of each phase per mole of stream.
  PerPhase<double> molecular_weight;    ///< kg/kmol.
  double second_liquid_fraction = 0.0;  ///< By mass.
};

/// The phase split and the phases' molecular weights.
std::optional<StoredPhaseSplit> GetTablePhaseProperties(const PropertyPackageTables& tables, const DataSetStore& store,
                                                        const StoredLookUp& look_up);

/// The phase split with the compositions.
struct StoredPhases {
  StoredPhaseSplit split;
  PerPhase<CompositionRow> composition = Filled(kNotGiven);  ///< Normalised; not given for a phase that is absent.
  Int component_count = 0;
};

/// The phase split and the phases' compositions.
std::optional<StoredPhases> GetTablePhaseCompositions(const PropertyPackageTables& tables, const DataSetStore& store,
                                                      const StoredLookUp& look_up);

/// A complete state with its derivatives by the given quantity.
struct StoredThx {
  ThxPoint state;
  ThxPoint derivatives{1.0, 1.0, 1.0};
};

/// Completes the temperature, enthalpy and quality of the look-up's state.
std::optional<StoredThx> GetStoredTableThx(const PropertyPackageTables& tables, const DataSetStore& store,
                                           const StoredLookUp& look_up);

/// The calculation that follows the look-up of the stored phases.
enum class StoredFlashKind : Int {
  kLookUp = 0,       ///< None; the feed is the stream's own.
  kFlash = 1,        ///< An isothermal flash of the caller's feed.
  kBubblePoint = 2,  ///< The bubble point of the liquid found.
  kDewPoint = 3,     ///< The dew point of the vapour found.
};

/// The outcome of a calculation with stored K-values.
struct StoredFlash {
  StoredPhases phases;
  CompositionRow feed;
  double temperature = 0.0;         ///< K: that of the look-up's state, or the bubble or dew point found from it.
  Int status = vle_status::kFound;  ///< See vle_status.
};

/// Looks up the stored phases and, starting from them, calculates with the stored K-values at the state's temperature.
std::optional<StoredFlash> FlashOnStoredTables(const EquilibriumSources& sources, StoredFlashKind kind,
                                               const StoredLookUp& look_up, const CompositionRow& feed);

}  // namespace plate
