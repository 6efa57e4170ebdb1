#include "streamprops/stream_properties.h"

#include <cmath>
#include <optional>

#include "streamprops/flash.h"
#include "streamprops/phases/liquid_mixing.h"
#include "streamprops/phases/property_table.h"

namespace plate {
namespace {

/// Which of a data set's tables a look-up reads.
enum class Table { kLiquid, kSecondLiquid, kVapour };

Int PointCount(const DataSetTables& set, Table table) {
  if (table == Table::kVapour) return set.VapourPointCount;
  return table == Table::kLiquid ? set.LiquidPointCount : set.SecondLiquidPointCount;
}

PhaseProperties InterpolateLevel(const DataSetTables& set, Table table, const PropertyQuery& query) {
  if (table == Table::kVapour) return InterpolateVapourTable(set, query);
  return InterpolateLiquidTable(table == Table::kLiquid ? set.LiquidPropertyTable : set.SecondLiquidPropertyTable,
                                PointCount(set, table), query);
}

/// Those of a pair of sets that have the table; empty when neither has.
std::optional<LevelPair> SetsWithTable(const PropertyPackageTables& tables, std::optional<LevelPair> pair,
                                       Table table) {
  if (!pair) return std::nullopt;
  const bool lower_has = PointCount(tables.set(pair->lower), table) > 0;
  const bool upper_has = PointCount(tables.set(pair->upper), table) > 0;
  if (!lower_has && !upper_has) return std::nullopt;
  return KeepAlike(*pair, lower_has, upper_has);
}

/// The properties on a table that both sets have, linear in pressure between them.
PhaseProperties InterpolatePropertyTables(const PropertyPackageTables& tables, LevelPair sets, Table table,
                                          const PropertyQuery& query) {
  const PhaseProperties lower = InterpolateLevel(tables.set(sets.lower), table, query);
  if (sets.single() || AtOnePressure(tables, sets)) return lower;
  PhaseProperties upper = InterpolateLevel(tables.set(sets.upper), table, query);
  if (table == Table::kVapour && tables.set(sets.upper).VapourPointCount == 1) {
    upper.surface_tension = lower.specific_heat_slope();  // A single point has no slope of its own.
  }
  const double w = LevelWeight(tables, sets, query.pressure);
  return {Blend(lower.density, upper.density, w), Blend(lower.specific_heat, upper.specific_heat, w),
          Blend(lower.viscosity, upper.viscosity, w), Blend(lower.conductivity, upper.conductivity, w),
          Blend(lower.surface_tension, upper.surface_tension, w)};
}

/// Empty for an empty range.
std::optional<LevelPair> SetsAround(const PropertyPackageTables& tables, IndexRange sets, double pressure) {
  if (sets.first < 1) return std::nullopt;
  if (std::abs(pressure) < kNoPressure) return LevelPair{sets.first, sets.first};
  return BracketLevels(tables, sets, std::abs(pressure));
}

/// Turns the first liquid into the second one, or into their mixture, where the second is present.
void AddSecondLiquid(const PropertyPackageTables& tables, Int stream, LevelPair bracket, bool mixed,
                     double signed_pressure, const PropertyQuery& query, PhaseProperties& liquid) {
  const LiquidSplit split = GetStreamStateUnrefined(tables, stream, InterpolationMode::kLinear, FlashKind::kTemperature,
                                                    signed_pressure, query.temperature)
                                .liquid_split;
  // Levels without second-liquid points have no second liquid to add, whatever shares the curve gives; the first
  // liquid stands rather than values read from an empty table.
  const std::optional<LevelPair> sets = SetsWithTable(tables, bracket, Table::kSecondLiquid);
  if (!(split.second >= kTraceLiquid) || !sets) return;

  const LiquidShare first{liquid, split.first};
  const LiquidShare second{InterpolatePropertyTables(tables, *sets, Table::kSecondLiquid, query), split.second};
  liquid = second.properties;
  if (mixed && split.first >= kTraceLiquid) {
    MixLiquidPhaseProperties(tables, stream, query.temperature, first, second, query.wanted, liquid);
  }
}

}  // namespace

PropertyBracket FindPressureBracket(const PropertyPackageTables& tables, Int stream, double pressure,
                                    PropertyPhaseSelector phase) {
  using enum PropertyPhaseSelector;
  const PropertyBracket nothing{{}, phase, PropertyStatus::kNoTable};
  if (!tables.stream.HasIndex(stream)) return nothing;
  const DataSetRanges& ranges = tables.stream(stream).StreamDataSetRange;
  const auto liquid = [&] {
    return SetsWithTable(tables, SetsAround(tables, ranges.liquid, pressure), Table::kLiquid);
  };
  const auto vapour = [&] {
    return SetsWithTable(tables, SetsAround(tables, ranges.vapour, pressure), Table::kVapour);
  };

  if (phase == kLiquid) {
    const std::optional<LevelPair> around = SetsAround(tables, ranges.liquid, pressure);
    if (const auto sets = SetsWithTable(tables, around, Table::kLiquid)) return {*sets, kLiquid};
    // The vapour's levels are searched only when the liquid's own levels have a vapour table.
    if (!SetsWithTable(tables, around, Table::kVapour)) return nothing;
    if (const auto sets = vapour()) return {*sets, kVapour, PropertyStatus::kVapourUsed};
  } else if (phase == kVapour) {
    if (const auto sets = vapour()) return {*sets, kVapour};
    if (const auto sets = liquid()) return {*sets, kLiquid, PropertyStatus::kLiquidUsed};
  } else if (phase == kSecondLiquid) {
    if (const auto sets = SetsAround(tables, ranges.liquid, pressure)) return {*sets, phase};
  } else if (const auto sets = SetsAround(tables, SetsOfStream(tables, stream), pressure)) {
    return {PreferTwoPhase(tables, *sets), phase};
  }
  return nothing;
}

PropertyLookUp GetStreamProperties(const PropertyPackageTables& tables, Int stream, InterpolationMode interpolation,
                                   PropertyPhaseSelector phase, double temperature, double pressure,
                                   WantedProperties wanted) {
  using enum PropertyPhaseSelector;
  const PropertyBracket bracket = FindPressureBracket(tables, stream, pressure, phase == kVapour ? kVapour : kLiquid);
  if (bracket.status == PropertyStatus::kNoTable) return {{}, bracket.status};

  const PropertyQuery query{interpolation, temperature, std::abs(pressure), wanted};
  const Table table = bracket.phase == kVapour ? Table::kVapour : Table::kLiquid;
  PropertyLookUp result{InterpolatePropertyTables(tables, bracket.sets, table, query), bracket.status};
  if (table == Table::kLiquid && phase != kFirstLiquid && tables.set(bracket.sets.lower).SecondLiquidFlag) {
    AddSecondLiquid(tables, stream, bracket.sets, phase != kSecondLiquid, pressure, query, result);
  }

  // A vapour's cubic gives the slope of the specific heat along with its value. Between two levels that slope is
  // blended in pressure like the properties asked for, also when it was not asked for itself: left as the upper
  // level's, it would describe the other pressure.
  if (table == Table::kVapour && interpolation != InterpolationMode::kLinear) {
    wanted.surface_tension = wanted.specific_heat;
  }
  KeepWanted(wanted, result);
  return result;
}

}  // namespace plate
