// What the phase-equilibrium routines share. Compositions are mole fractions by component slot.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/data_set_store.h"
#include "data/properties/nel40_package.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// Everything from which K-values can come.
struct EquilibriumSources {
  const PropertyPackageTables& tables;
  const DataSetStore& store;
  const Nel40Package& nel40;
};

/// A set of components together with the method that gives their K-values.
struct VleMixture {
  EquilibriumSources sources;
  IndexRange slots;
  VleMethod method = VleMethod::kIdeal;
};

/// The two phases in equilibrium and their ratios K = y / x: starting estimates on entry, results on return.
struct PhaseSplitRows {
  Row<double> liquid;
  Row<double> vapour;
  Row<double> k_values;
};

/// Outcomes of the flash and of the bubble and dew point searches. They are summed, so they are plain numbers.
namespace vle_status {
inline constexpr Int kTrivial = -1;           ///< Converged, but SRK gave both phases the same root.
inline constexpr Int kFound = 0;              ///< Converged.
inline constexpr Int kNoKValues = 1;          ///< Of the K-values: a component lacks the data that the method needs.
inline constexpr Int kFlashNotConverged = 1;  ///< Of the flash: out of passes.
inline constexpr Int kNoSuchPoint = 1;        ///< Of a search: the mixture has no such point.
inline constexpr Int kNotConverged = 2;       ///< Of a search: out of passes.
inline constexpr Int kRejected = 3;           ///< Input out of range; also added to the status of failed K-values.
inline constexpr Int kPlacedBySpan = 10;      ///< Added when a failed point was placed relative to the other one.
}  // namespace vle_status

inline constexpr int kMaxVlePasses = 20;          ///< Passes of the flash and of the searches.
inline constexpr double kNonCondensableK = 1e20;  ///< The K-value of a component that stays in the vapour.

// The tests below refuse a NaN as well as a value out of range: nothing can be solved from it, and passes on it would
// only hand NaN compositions back to the caller.

/// Whether the equilibrium routines accept a temperature, K.
constexpr bool IsVleTemperature(double temperature) { return temperature >= 5.0 && temperature <= 1000.0; }

/// Whether the equilibrium routines accept a pressure, Pa.
constexpr bool IsVlePressure(double pressure) { return pressure >= 100.0 && pressure <= 1e8; }

/// The sum of a row over the slots.
inline double SumOverSlots(IndexRange slots, Row<const double> row) {
  double sum = 0.0;
  for (Int i = slots.first; i <= slots.last; ++i) sum += row(i);
  return sum;
}

/// Divides a row by `divisor` over the slots.
inline void DivideOverSlots(IndexRange slots, Row<double> row, double divisor) {
  for (Int i = slots.first; i <= slots.last; ++i) row(i) /= divisor;
}

/// Copies a row over the slots.
inline void CopyOverSlots(IndexRange slots, Row<const double> from, Row<double> to) {
  for (Int i = slots.first; i <= slots.last; ++i) to(i) = from(i);
}

/// Whether the fractions of a feed sum to 1 within one per cent; a NaN sum, as above, does not.
inline bool IsCompleteFeed(IndexRange slots, Row<const double> feed) {
  const double sum = SumOverSlots(slots, feed);
  return sum >= 0.99 && sum <= 1.01;
}

/// An exponent that grows only logarithmically above 20, so that its power stays usable.
inline double CompressExponent(double exponent) {
  return exponent > 20.0 ? 20.0 + std::log(exponent - 19.0) : exponent;
}

/// The component slots of a stream; a run without members for a stream that has none.
inline IndexRange ComponentSlotsOf(const StreamTables& stream) {
  return {std::max<Int>(stream.FirstComponentSlot, 1), stream.LastComponentSlot};
}

}  // namespace plate
