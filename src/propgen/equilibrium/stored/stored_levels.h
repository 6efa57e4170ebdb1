// Where a state lies in the stored pressure levels of a stream: the first step of every look-up in the data-set store.
#pragma once

#include <optional>

#include "base/array.h"
#include "base/interpolation.h"
#include "base/numeric.h"
#include "data/properties/data_set_store.h"
#include "data/properties/property_package_tables.h"
#include "streamprops/pressure_levels.h"

namespace plate {

/// What fixes a state besides its pressure.
enum class StoredQuantity : Int { kTemperature = 1, kEnthalpy = 2, kQuality = 3, kBubblePoint = 4, kDewPoint = 5 };

/// Whether the state is the bubble or the dew point, so that no value is given with it.
constexpr bool IsPhaseBoundary(StoredQuantity given) { return given >= StoredQuantity::kBubblePoint; }

/// The member of a state that holds the temperature, the enthalpy or the quality.
double ThxPoint::*MemberFor(StoredQuantity quantity);

/// A set's row of the temperature, the enthalpy or the quality.
const CurveRow& RowFor(const StoredDataSet& set, StoredQuantity quantity);

/// A state of a stream at which stored data are wanted.
struct StoredLookUp {
  Int stream = 0;  ///< Negative for the stream's own sets even when it is linked to another.
  InterpolationMode mode = InterpolationMode::kLinear;
  StoredQuantity given = StoredQuantity::kTemperature;
  double pressure = 0.0;  ///< Pa; about 0 for the first level as it stands, negative to interpolate in any case.
  ThxPoint state{};       ///< Holds the given quantity.
};

/// The levels that serve a pressure.
struct StoreLevelBracket {
  Int stream = 0;  ///< The stream that owns them.
  LevelPair levels;
  bool interpolates = false;  ///< Whether their two-phase regions are carried to the pressure.
};

/// The two levels around a pressure, the first two before the first, the last beyond it; none for a stream without
/// sets.
std::optional<StoreLevelBracket> FindStoreLevelBracket(const PropertyPackageTables& tables, const DataSetStore& store,
                                                       Int stream, double pressure);

/// The place of a state in one level's own rows.
struct LevelMatch {
  const StoredDataSet* set = nullptr;
  double weight = 1.0;             ///< The level's share in the blend.
  ThxPoint offset{0.0, 0.0, 0.0};  ///< Added to the given quantity, it finds the matching point.
  IndexRange range;                ///< The points that cover the phase region of the state.
};

/// A state between one or two levels.
struct LevelInterpolation {
  ThxPoint bubble{0.0, 0.0, 0.0};  ///< At the pressure; zero without a two-phase region.
  ThxPoint dew{0.0, 0.0, 0.0};     ///< Likewise.
  Array<LevelMatch, 2> match;
  Int level_count = 1;

  Row<const LevelMatch> levels() const { return Row(match).First(level_count); }
};

/// Carries the two-phase region of each level to the look-up's pressure along ln P, and matches the state in it.
LevelInterpolation InterpolateBetweenPressureLevels(const DataSetStore& store, const StoreLevelBracket& bracket,
                                                    const StoredLookUp& look_up);

/// One of a level's rows at the matching point, interpolated over `range`; at a phase boundary, its first point.
Interpolated InterpolateInLevel(const StoredLookUp& look_up, const LevelMatch& level, IndexRange range,
                                const CurveRow& row);

/// A run of at least one point that lies within the rows of a set, so that a set without a bubble or a dew point
/// still leaves a point to read.
IndexRange PointsWithinRows(Int first, Int last);

}  // namespace plate
