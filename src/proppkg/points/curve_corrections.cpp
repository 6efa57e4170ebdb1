#include "proppkg/points/curve_corrections.h"

#include <algorithm>
#include <cmath>

namespace plate {
namespace {

constexpr double kLeastStep = 0.1;       // K between points whose slopes are compared.
constexpr double kBarelyInside = 0.001;  // Quality between a point and a phase boundary.
constexpr double kFlatSlopeRatio = 0.1;
constexpr double kTemperatureMatch = 0.01;  // K.
constexpr double kSeparation = 0.1;         // K put between coinciding points.

/// The temperatures of a property table, and whether they have followed the curve's so far.
struct FollowingTable {
  TableRow& temperature;
  bool agrees = true;
};

}  // namespace

bool MoveOntoPhaseBoundary(const CurveOfLevel& level, Int point, PhaseBoundaryPoint boundary, const MessageLog& log) {
  if (point <= 1 || point >= level.count) return false;
  ThxRows& curve = level.curve;
  const bool bubble = boundary == PhaseBoundaryPoint::kBubble;
  const double boundary_quality = bubble ? 0.0 : 1.0;
  const Int inner = bubble ? point + 1 : point - 1;
  const Int outer = 2 * point - inner;
  const auto step = [&](Int other) { return curve.temperature(other) - curve.temperature(point); };
  const auto slope = [&](const CurveRow& row, Int other) { return (row(other) - row(point)) / step(other); };
  if (!(std::abs(step(inner)) > kLeastStep && std::abs(step(outer)) > kLeastStep)) return false;
  const double quality_slope = slope(curve.quality, inner);
  // A quality that does not change towards the inside gives no boundary to move onto; the move would divide by 0.
  if (!(slope(curve.quality, outer) < kFlatSlopeRatio * quality_slope) || quality_slope == 0.0) return false;

  const double old_temperature = curve.temperature(point);
  const double old_quality = curve.quality(point);
  const double quality_change = boundary_quality - old_quality;
  curve.enthalpy(point) += quality_change * slope(curve.enthalpy, inner) / quality_slope;
  curve.temperature(point) += quality_change / quality_slope;
  curve.quality(point) = boundary_quality;
  // The note gives the old quality on the bubble side and its shortfall from 1 on the dew side, each with its sign.
  log.Note(message::kPointMovedToPhaseBoundary,
           {{level.stream},
            {level.pressure, old_temperature, bubble ? old_quality : quality_change, curve.temperature(point)},
            {Quantity::kPressure, Quantity::kTemperature, Quantity::kNone, Quantity::kTemperature}});
  return true;
}

void CheckThxSlopeNearDewPoint(StoredDataSet& set, Int stream, const MessageLog& log) {
  const CurveRow& quality = set.SetThxRows.quality;
  const CurveOfLevel level = {set.SetThxRows, set.SetPointCount, stream, set.SetPressure};
  const Int after_bubble = set.SetBubblePoint + 1;
  if (quality(after_bubble) < kBarelyInside &&
      MoveOntoPhaseBoundary(level, after_bubble, PhaseBoundaryPoint::kBubble, log)) {
    ++set.SetBubblePoint;
    ++set.PhaseGroupFirst.vapour;
  }
  const Int before_dew = set.SetDewPoint - 1;
  // A dew point at the first point has no point before it, whose quality is then not read.
  if (before_dew > 0 && quality(before_dew) > 1.0 - kBarelyInside &&
      MoveOntoPhaseBoundary(level, before_dew, PhaseBoundaryPoint::kDew, log)) {
    --set.SetDewPoint;
    --set.PhaseGroupLast.liquid;
  }
}

void CheckTableTemperaturesAgree(StoredDataSet& set) {
  CurveRow& curve = set.SetThxRows.temperature;
  FollowingTable tables[] = {{set.SetLiquidRows.temperature}, {set.SetVapourRows.temperature}};
  for (Int point = 1; point <= set.SetPointCount; ++point) {
    for (FollowingTable& table : tables) {
      table.agrees = table.agrees && std::abs(table.temperature(point) - curve(point)) <= kTemperatureMatch;
    }
    if (point == 1) continue;

    const bool coincides = curve(point) - curve(point - 1) < kTemperatureMatch;
    if (coincides) {
      curve(point) = curve(point - 1) + kSeparation;
      if (set.SetHasSecondLiquid) set.SetSecondLiquidRows.temperature(point) = curve(point);
    }
    for (FollowingTable& table : tables) {
      if (!table.agrees) {
        table.temperature(point) = std::max(table.temperature(point), table.temperature(point - 1) + kTemperatureMatch);
      } else if (coincides) {
        table.temperature(point) = curve(point);
      }
    }
  }
}

}  // namespace plate
