// Finding the pressure levels of a stream that serve a look-up, and the interval of a row that holds a value.
#pragma once

#include <cmath>
#include <cstdlib>

#include "base/numeric.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// A look-up at a pressure, Pa, of smaller magnitude uses the first level as it stands.
inline constexpr double kNoPressure = 0.001;

/// One data set, or two neighbouring ones in the order in which they are stored.
struct LevelPair {
  Int lower = 0;
  Int upper = 0;

  bool single() const { return lower == upper; }
};

/// What the signed pressure of a look-up asks for.
struct LevelRequest {
  double pressure = 0.0;  ///< Pa, without the sign.
  PressureDependence mode = PressureDependence::kIgnored;

  /// ln of the pressure over that of a level, by which its bubble and dew points move; 0 when they stay.
  double ShiftFrom(double level_pressure) const {
    return mode == PressureDependence::kEstimated ? std::log(pressure / level_pressure) : 0.0;
  }
};

/// Decodes the pressure argument of a look-up on the stream whose first data set is given.
inline LevelRequest ReadLevelRequest(double signed_pressure, const DataSetTables& first_set) {
  if (signed_pressure > kNoPressure) return {signed_pressure, first_set.PressureDependenceCode};
  if (signed_pressure <= -kNoPressure) return {-signed_pressure, PressureDependence::kEstimated};
  return {signed_pressure, PressureDependence::kIgnored};
}

/// The stream whose curves answer for `stream`: the one it is linked to, unless its number is negative.
inline Int StreamWithCurves(const PropertyPackageTables& tables, Int stream) {
  if (!tables.stream.HasIndex(stream)) return std::abs(stream);
  const TableLink& link = tables.stream(stream).StreamTableLinks;
  return link.TableLinkFlag != 0 && link.TableLinkStream > 0 ? link.TableLinkStream : stream;
}

/// The first and last data set of a stream; empty for a stream that has none or does not exist.
inline IndexRange SetsOfStream(const PropertyPackageTables& tables, Int stream) {
  if (stream < 1 || stream > kMaxPropertyStreams) return {};
  const DataSetRanges& range = tables.stream(stream).StreamDataSetRange;
  if (range.first < 1 || range.last < range.first) return {};
  return {range.first, range.last};
}

/// The two of `sets` around a pressure, or an end set alone. `pressure_of(set)` may rise or fall along them.
template <typename PressureOf>
LevelPair BracketLevels(IndexRange sets, double pressure, PressureOf pressure_of) {
  if (sets.first >= sets.last) return {sets.first, sets.first};
  const double first = pressure_of(sets.first);
  const double last = pressure_of(sets.last);
  // Levels whose ends lie at one pressure have no direction to search in; the first two serve, as for the flash.
  if (first == last) return {sets.first, sets.first + 1};

  const auto beyond = [rising = first < last](double a, double b) { return rising ? a > b : a < b; };
  // A pressure that is not a number is neither at nor beyond an end: it falls between the first two levels, and the
  // blend then passes it on instead of answering for the first level.
  const auto at_or_before = [rising = first < last](double a, double b) { return rising ? a <= b : a >= b; };
  if (at_or_before(pressure, first)) return {sets.first, sets.first};
  if (at_or_before(last, pressure)) return {sets.last, sets.last};
  Int lower = sets.first;
  while (lower + 1 < sets.last && beyond(pressure, pressure_of(lower + 1))) ++lower;
  return {lower, lower + 1};
}

/// The bracket on the pressures of the data sets themselves.
inline LevelPair BracketLevels(const PropertyPackageTables& tables, IndexRange sets, double pressure) {
  return BracketLevels(sets, pressure, [&tables](Int set) { return tables.set(set).DataSetPressure; });
}

/// The bracket for a request, which may ask for the first level alone.
inline LevelPair BracketLevels(const PropertyPackageTables& tables, IndexRange sets, const LevelRequest& request) {
  if (request.mode == PressureDependence::kIgnored) return {sets.first, sets.first};
  return BracketLevels(tables, sets, request.pressure);
}

/// Drops the one set of a pair that lacks what the other has.
inline LevelPair KeepAlike(LevelPair pair, bool lower_has, bool upper_has) {
  if (lower_has == upper_has) return pair;
  const Int kept = lower_has ? pair.lower : pair.upper;
  return {kept, kept};
}

/// Whether a pair is two levels at one pressure, between which nothing can be blended in pressure.
///
/// The input checks refuse neighbouring levels within 1e-4 of one pressure, so only tables made otherwise hold such a
/// pair. Every look-up then takes the lower level alone, as for a stream that has only that level, once the pair has
/// served to settle which sets have the curve or the table asked for: the flash drops the upper level, since secant
/// slopes against ln P would be infinite there, and the property and power-law look-ups return the lower level's values
/// rather than blend. The result is the same to the last digit as a blend with the weight 0 would give wherever both
/// levels hold finite values, but no blend is formed, so the flash's liquid split keeps the lower level's shares.
inline bool AtOnePressure(const PropertyPackageTables& tables, LevelPair pair) {
  return !pair.single() && tables.set(pair.lower).DataSetPressure == tables.set(pair.upper).DataSetPressure;
}

/// Drops a single-phase set that is paired with a two-phase one, and the second of two sets at the same pressure.
inline LevelPair PreferTwoPhase(const PropertyPackageTables& tables, LevelPair pair) {
  pair = KeepAlike(pair, tables.set(pair.lower).TwoPhaseRange.two_phase(),
                   tables.set(pair.upper).TwoPhaseRange.two_phase());
  if (AtOnePressure(tables, pair)) pair.upper = pair.lower;
  return pair;
}

/// Weight of the upper of two levels in a blend that is linear in pressure; 0 for levels of equal pressure.
inline double LevelWeight(double pressure, double lower, double upper) {
  return lower == upper ? 0.0 : (pressure - lower) / (upper - lower);
}

/// The same for a pair of data sets.
inline double LevelWeight(const PropertyPackageTables& tables, LevelPair pair, double pressure) {
  return LevelWeight(pressure, tables.set(pair.lower).DataSetPressure, tables.set(pair.upper).DataSetPressure);
}

/// The value that lies the share `weight` of the way from `from` to `to`, formed as from + weight (to - from).
inline double Blend(double from, double to, double weight) { return from + weight * (to - from); }

/// The same point formed as the weighted mean (1 - weight) from + weight to, which differs from `Blend` in the last
/// digits. Each interpolation keeps the form in which it is defined, so that no result moves with the function used.
inline double WeightedMean(double from, double to, double weight) { return (1.0 - weight) * from + weight * to; }

/// Upper point of the interval of a rising row that holds `value`; an end interval beyond `first` to `last`.
template <typename AnyRow>
Int FindInterval(const AnyRow& row, Int first, Int last, double value) {
  Int upper = first + 1;
  while (upper < last && row(upper) < value) ++upper;
  return upper;
}

}  // namespace plate
