#include "streamprops/phases/curve_point_properties.h"

#include <cmath>

#include "streamprops/phases/liquid_mixing.h"
#include "streamprops/phases/property_table.h"

namespace plate {
namespace {

constexpr double kMatchTolerance = 0.001;  // K

/// The table point nearest to a temperature, the first of equals; a poor match is noted in `status`.
///
/// Read as the nearest point of the whole table and, of two that lie equally near, the first. On a table of rising
/// temperatures that is where a walk from point 1 stops at the first point nearer than the next one, except at a
/// tie, where such a walk would go on to the later point; the earlier is kept, so that a temperature halfway between
/// two points takes the values of the lower one.
Int NearestPoint(const PhaseRows& table, Int count, double temperature, CurvePointStatus& status) {
  const auto distance = [&](Int point) { return std::abs(table.temperature(point) - temperature); };
  Int nearest = 1;
  for (Int point = 2; point <= count; ++point) {
    if (distance(point) < distance(nearest)) nearest = point;
  }
  if (distance(nearest) > kMatchTolerance) status = CurvePointStatus::kNearestPointUsed;
  return nearest;
}

CurvePointProperties VapourAtCurvePoint(const DataSetTables& set, Int point) {
  const VapourRows& table = set.VapourPropertyTable;
  const Int count = set.VapourPointCount;
  if (count < 1) return {{}, kNotGiven, CurvePointStatus::kNoTable};

  CurvePointStatus status = CurvePointStatus::kDone;
  const Int nearest = NearestPoint(table, count, set.ThxTable.temperature(point), status);
  PhaseProperties vapour = VapourAtPoint(table, nearest);
  if (count > 1) {
    vapour.surface_tension = SpecificHeatSlope(table, nearest, nearest == count ? nearest - 1 : nearest + 1);
  }
  return {vapour, set.ThxTable.quality(point), status};
}

/// Turns the first liquid at a curve point into what the two liquids make together.
void AddSecondLiquid(const PropertyPackageTables& tables, Int stream, const DataSetTables& set, Int point,
                     WantedProperties wanted, CurvePointProperties& liquid) {
  const double temperature = set.ThxTable.temperature(point);
  const Int nearest =
      NearestPoint(set.SecondLiquidPropertyTable, set.SecondLiquidPointCount, temperature, liquid.status);
  LiquidShare first{liquid};
  LiquidShare second{LiquidAtPoint(set.SecondLiquidPropertyTable, nearest)};
  const auto take_shares_of = [&](Int i) {
    second.share = set.SecondLiquidMassFraction(i);
    first.share = 1.0 - second.share - set.ThxTable.quality(i);
  };
  take_shares_of(point);
  liquid.mass_fraction = first.share;
  // At the dew point no liquid is left; the last drops are like those of the point before.
  if (first.share < kTraceLiquid && second.share < kTraceLiquid && point > 1) take_shares_of(point - 1);

  if (second.share < kTraceLiquid && set.LiquidPointCount > 0) return;
  if (first.share >= kTraceLiquid) {
    MixLiquidPhaseProperties(tables, stream, temperature, first, second, wanted, liquid);
    liquid.mass_fraction = 1.0 - set.ThxTable.quality(point);
  } else {
    liquid = {second.properties, liquid.mass_fraction, liquid.status};
  }
}

CurvePointProperties LiquidAtCurvePoint(const PropertyPackageTables& tables, Int stream, const DataSetTables& set,
                                        Int point, WantedProperties wanted) {
  const bool second_only = set.LiquidPointCount < 1 && set.SecondLiquidFlag;
  const LiquidRows& searched = second_only ? set.SecondLiquidPropertyTable : set.LiquidPropertyTable;
  const Int count = second_only ? set.SecondLiquidPointCount : set.LiquidPointCount;
  if (count < 1) return {{}, kNotGiven, CurvePointStatus::kNoTable};

  CurvePointStatus status = CurvePointStatus::kDone;
  const Int nearest = NearestPoint(searched, count, set.ThxTable.temperature(point), status);
  CurvePointProperties liquid{LiquidAtPoint(set.LiquidPropertyTable, nearest), 1.0 - set.ThxTable.quality(point),
                              status};
  if (set.SecondLiquidFlag) AddSecondLiquid(tables, stream, set, point, wanted, liquid);
  return liquid;
}

}  // namespace

CurvePointProperties GetPhasePropertiesAtThxPoint(const PropertyPackageTables& tables, Int stream, Int point, Int set,
                                                  PropertyPhaseSelector phase, WantedProperties wanted) {
  CurvePointProperties result = phase == PropertyPhaseSelector::kVapour
                                    ? VapourAtCurvePoint(tables.set(set), point)
                                    : LiquidAtCurvePoint(tables, stream, tables.set(set), point, wanted);
  KeepWanted(wanted, result);
  return result;
}

}  // namespace plate
