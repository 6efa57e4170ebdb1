#include "propgen/equilibrium/level_state.h"

#include <algorithm>
#include <cmath>

#include "propgen/equilibrium/vle_mixture.h"

namespace plate {
namespace {

constexpr double kLowestExtrapolatedRatio = 0.8;
constexpr double kHighestExtrapolatedRatio = 1.2;

struct PhasePointValues {
  double temperature;
  double vapour_fraction;
  const ComponentRow& liquid;
  const ComponentRow& vapour;
};

void StorePhasePoint(const StreamTables& stream, Int row, const PhasePointValues& point, DataSetTables& set) {
  set.PhasePointRows.PointTemperature(row) = point.temperature;
  set.PhasePointRows.VapourMoleFraction(row) = point.vapour_fraction;
  const IndexRange slots = ComponentSlotsOf(stream);
  for (Int slot = slots.first; slot <= slots.last; ++slot) {
    const Int number = stream.ComponentNumberBySlot(slot);
    const Int position = ComponentRow::HasIndex(number) ? number : slot;
    set.PhaseCompositionTable.liquid(row, position) = point.liquid(slot);
    set.PhaseCompositionTable.vapour(row, position) = point.vapour(slot);
  }
}

void StorePhasePoints(const EquilibriumGrid& grid, const StreamTables& stream, DataSetTables& set) {
  PhasePoints& points = set.PhasePointRows;
  const bool bubble_added = points.ExtraBubbleRow != ExtraRow::kNone;
  const bool dew_added = points.ExtraDewRow != ExtraRow::kNone;
  const Int offset = bubble_added ? 1 : 0;
  points.PhasePointPressure = set.DataSetPressure;
  points.PhasePointCount = offset + grid.GridPointCount + (dew_added ? 1 : 0);
  points.PhasePointBubbleIndex = offset + grid.GridBubbleIndex;
  points.PhasePointDewIndex = dew_added ? points.PhasePointCount : offset + grid.GridDewIndex;

  for (Int i = 1; i <= kMaxTablePoints; ++i) {
    StorePhasePoint(stream, offset + i,
                    {grid.GridTemperature(i), grid.GridVapourFraction(i), grid.GridLiquidComposition(i),
                     grid.GridVapourComposition(i)},
                    set);
  }
  const ComponentRow& feed = stream.ComponentMoleFractions;
  if (bubble_added) StorePhasePoint(stream, 1, {grid.BubbleTemperature, 0.0, feed, grid.IncipientVapour}, set);
  if (dew_added) {
    StorePhasePoint(stream, points.PhasePointCount, {grid.DewTemperature, 1.0, grid.IncipientLiquid, feed}, set);
  }
}

double HoldNear(double value, double reference) {
  const double one_end = kLowestExtrapolatedRatio * reference;
  const double other_end = kHighestExtrapolatedRatio * reference;
  return std::clamp(value, std::min(one_end, other_end), std::max(one_end, other_end));
}

double LatentHeatAtFirstPoint(const PhasePoints& points, Int grid_dew_index) {
  const CurveRow& liquid = points.LiquidPhaseEnthalpy;
  const double second = points.VapourPhaseEnthalpy(2) - liquid(2);
  if (points.PhasePointCount <= 2 || grid_dew_index <= 3) return second;
  const double third = points.VapourPhaseEnthalpy(3) - liquid(3);
  const double rise = (third - second) * (liquid(1) - liquid(2));
  // Rows 2 and 3 at one liquid enthalpy give no line to extend. A latent heat that changes there is taken as
  // changing without bound, and so ends at a limit; one that does not change, or a first row at that same enthalpy,
  // is 0/0 and keeps the latent heat of row 2.
  if (rise == 0.0 && liquid(3) == liquid(2)) return second;
  return HoldNear(second + rise / (liquid(3) - liquid(2)), second);
}

double VapourMolecularWeightAtFirstPoint(const PhasePoints& points) {
  const CurveRow& fraction = points.VapourMoleFraction;
  const double second = points.VapourPhaseMolecularWeight(2);
  const double change = points.VapourPhaseMolecularWeight(3) - second;
  // Row 2 at no vapour already is where the weight is wanted; with row 3 there too the steps back would be 0/0. Rows 2
  // and 3 at one vapour fraction otherwise step back without bound, which the limit of two steps holds.
  const double steps_back = fraction(2) == 0.0 ? 0.0 : fraction(2) / (fraction(3) - fraction(2));
  const double change_back = change * std::clamp(steps_back, -2.0, 2.0);
  return second * std::clamp(1.0 - change_back / second, kLowestExtrapolatedRatio, kHighestExtrapolatedRatio);
}

/// Gives the phases at an extrapolated bubble point their values. The rows have made room for it already.
void ExtrapolatePhasesToBubblePoint(Int grid_dew_index, DataSetTables& set) {
  PhasePoints& points = set.PhasePointRows;
  points.LiquidPhaseEnthalpy(1) = set.ThxTable.enthalpy(1);
  points.VapourPhaseEnthalpy(1) = points.LiquidPhaseEnthalpy(1) + LatentHeatAtFirstPoint(points, grid_dew_index);
  points.LiquidPhaseMolecularWeight(1) = points.VapourPhaseMolecularWeight(points.PhasePointDewIndex);
  points.VapourPhaseMolecularWeight(1) = VapourMolecularWeightAtFirstPoint(points);
}

void StoreComponentItems(const ComponentSlots& components, const StreamTables& stream, DataSetTables& set) {
  set.PhaseCompositionFlag = PhaseDataOrigin::kGenerated;
  set.PhaseCompositionBasis = CompositionBasis::kMole;
  set.PhaseComponentDataFlag = PhaseDataOrigin::kGenerated;
  set.PhaseComponentCount = set.SetComponentCount;
  for (Int position = 1; position <= set.PhaseComponentCount; ++position) {
    const Int slot = stream.ComponentSlotByNumber(position);
    // A position that no component line took has no component, and so no constants to copy: its items keep their
    // reset values.
    if (!components.HasIndex(slot)) continue;
    const ComponentSlot& component = components(slot);
    set.SetComponentItems(position) = {
        .bank_code = component.DataSourceCode == DataSource::kComponents ? Real(component.ComponentBankCode) : 0.0,
        .molecular_weight = component.ComponentConstants.molecular_weight,
        .critical_temperature = component.ComponentConstants.critical_temperature,
        .critical_pressure = component.ComponentConstants.critical_pressure};
  }
}

}  // namespace

void SaveOrRestoreLevelState(PropertyPackageTables& tables, LevelTransfer transfer, Int set) {
  GridLevelState& working = tables.grid;
  GridLevelState& saved = tables.PressureLevelStateSave(set);
  if (transfer == LevelTransfer::kSave) {
    saved = working;
  } else {
    working = saved;
  }
}

void StoreGridInDataSet(PropertyPackageTables& tables, Int stream, Int set) {
  DataSetTables& data_set = tables.set(set);
  StorePhasePoints(tables.grid, tables.stream(stream), data_set);
  if (data_set.PhasePointRows.ExtraBubbleRow == ExtraRow::kExtrapolated) {
    ExtrapolatePhasesToBubblePoint(tables.grid.GridDewIndex, data_set);
  }
  StoreComponentItems(tables.component, tables.stream(stream), data_set);
}

}  // namespace plate
