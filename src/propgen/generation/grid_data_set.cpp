/*
 * Turns a flashed temperature grid into the curve, the phase tables and the saturation slopes of
 * one data set. The layout step fixes point counts and landmark rows; the filling step relies on
 * them, and on an unchanged grid, while it asks a PhaseSource for each phase. Three numberings run
 * side by side: the grid point, which also indexes the liquid table; the vapour table's own index,
 * which starts at 1 where the vapour begins; and the curve row, which is one above the grid point
 * when a bubble point is put in front.
 */
#include "propgen/generation/grid_data_set.h"

#include <cmath>

#include "streamprops/saturation.h"

namespace plate {
namespace {

constexpr double kSamePhaseTolerance = 0.001;
constexpr double kLeastFractionOfVapourSet = 0.9;
constexpr double kSlopePressureRatio = 0.95;
// The natural logarithm of the ratio above, ln 0.95; the two must change together.
constexpr double kLnSlopePressureRatio = -0.05129329438755058;

bool HasNoPhaseBoundary(const EquilibriumGrid& grid) { return grid.GridBubbleIndex == 0 && grid.GridDewIndex == 0; }

// The first point can speak for the whole grid because the caller has checked that the vapour
// fraction hardly changes along it. A count of 0 for the other phase keeps FillGridPoint out of
// that phase's property table.
void LayOutSinglePhase(const EquilibriumGrid& grid, DataSetTables& set) {
  const bool is_vapour = grid.GridVapourFraction(1) > kLeastFractionOfVapourSet;
  set.PhaseIndicator = is_vapour ? PhaseState::kVapour : PhaseState::kLiquid;
  set.LiquidPointCount = is_vapour ? 0 : grid.GridPointCount;
  set.VapourPointCount = is_vapour ? grid.GridPointCount : 0;
}

GridLayout LayOutTwoPhase(const EquilibriumGrid& grid, double lowest_bubble_temperature, DataSetTables& set) {
  const Int bubble = grid.GridBubbleIndex;
  const Int dew = grid.GridDewIndex;
  const GridLayout layout{.adds_bubble_point = bubble == 0 && grid.BubbleTemperature > lowest_bubble_temperature,
                          .adds_dew_point = dew == 0,
                          .narrow = bubble > 0 && dew > 0 &&
                                    std::abs(grid.GridTemperature(dew) - grid.GridTemperature(bubble)) < kNarrowRange};
  // A narrow range must not overlap, so each table gives up the other's boundary. With 20 points,
  // bubble 8 and dew 9, the liquid takes points 1 to 8 and the vapour the 12 points from 9 to 20.
  const Int left_out = layout.narrow ? 1 : 0;
  // Otherwise the tables overlap across the two-phase zone. With 20 points, bubble 5 and dew 15,
  // the liquid has 15 points and the vapour 16, so points 5 to 15 are in both. A missing boundary
  // extends the phase over the whole grid.
  set.LiquidPointCount = (dew == 0 ? grid.GridPointCount : dew) - left_out;
  set.VapourPointCount = (bubble < 2 ? grid.GridPointCount : grid.GridPointCount - bubble + 1) - left_out;
  set.PhasePointRows.PhaseEnthalpyFlag = PhaseDataOrigin::kGenerated;
  set.PhasePointRows.PhaseMolecularWeightFlag = PhaseDataOrigin::kGenerated;

  CurveRange& range = set.TwoPhaseRange;
  // The bubble row goes in front and moves everything else up by one, so it has to be handled
  // before the dew row is appended. With 20 points and neither boundary in the grid, this gives
  // {1, 1, 21}, and the next line replaces the provisional dew row 1 by 22 and makes the count 22.
  if (layout.adds_bubble_point) range = {1, range.dew + 1, range.count + 1};
  if (layout.adds_dew_point) range.dew = ++range.count;
  return layout;
}

void StoreProperties(const PhaseProperties& properties, Int point, PhaseRows& rows) {
  rows.density(point) = properties.density;
  rows.specific_heat(point) = properties.specific_heat;
  rows.viscosity(point) = properties.viscosity;
  rows.conductivity(point) = properties.conductivity;
}

class DataSetFiller {
 public:
  DataSetFiller(PropertyPackageTables& tables, Int set, const GridLayout& layout, PhaseSource& source)
      : grid_(tables.grid),
        set_(tables.set(set)),
        stream_(tables.stream(set_.DataSetStream)),
        layout_(layout),
        source_(source) {}

  void FillGridPoint(Int point) {
    // The vapour table ends at the last grid point, so its index is found by counting back from
    // there. With 20 grid points and 16 vapour points, grid point 5 becomes vapour point 1, and
    // points 1 to 4 give 0 or less.
    const Int vapour_point = point - (grid_.GridPointCount - set_.VapourPointCount);
    const double temperature = grid_.GridTemperature(point);
    // Written for each grid point, also above LiquidPointCount, where the liquid row gets a
    // temperature but no properties.
    if (set_.LiquidPointCount > 0) set_.LiquidPropertyTable.temperature(point) = temperature;
    if (vapour_point > 0) set_.VapourPropertyTable.temperature(vapour_point) = temperature;

    // The indicator counts as well as the range: a set laid out as two-phase keeps the indicator
    // it was loaded with, and a loaded liquid or vapour set is then filled for that phase alone.
    const bool has_liquid = set_.PhaseIndicator != PhaseState::kVapour && point <= set_.LiquidPointCount;
    const bool has_vapour = set_.PhaseIndicator != PhaseState::kLiquid && vapour_point > 0;
    const GeneratedPhase liquid = has_liquid ? TabulateLiquid(point) : GeneratedPhase{};
    // A point below the vapour table gets no vapour values, its molecular weight included: the last one asked for
    // would come from an earlier data set, even an earlier case, and make this set's table depend on what ran before.
    const GeneratedPhase vapour = has_vapour ? TabulateVapour(point, vapour_point) : GeneratedPhase{};
    const double quality = has_vapour ? Quality(grid_.GridVapourFraction(point), liquid, vapour) : 0.0;

    const Int row = point + (layout_.adds_bubble_point ? 1 : 0);
    StoreCurvePoint(row, temperature, quality, liquid, vapour);
    set_.PhasePointRows.PointTemperature(row) = temperature;
    // This needs the points to be filled in ascending order, since it reads the bubble row that
    // the previous point stored.
    if (layout_.narrow && vapour_point == 1 && row > 1) ShareNarrowRange(row);
  }

  void AddBubblePoint() {
    GeneratedPhase liquid = source_.BoilingFeed(grid_.BubbleTemperature, grid_.GridPressure);
    liquid.molecular_weight = stream_.PackageMolecularWeight;
    StoreCurvePoint(1, grid_.BubbleTemperature, 0.0, liquid,
                    source_.SaturatedVapour(grid_.BubbleTemperature, grid_.GridPressure, grid_.IncipientVapour));
    // Quality 0 already gives this value for finite enthalpies. Setting it again keeps a NaN or
    // infinite vapour enthalpy out of the curve, because 0 times either is NaN.
    set_.ThxTable.enthalpy(1) = liquid.enthalpy;
  }

  void AddDewPoint() {
    GeneratedPhase vapour =
        source_.SaturatedVapour(grid_.DewTemperature, grid_.GridPressure, stream_.ComponentMoleFractions);
    vapour.molecular_weight = stream_.PackageMolecularWeight;
    StoreCurvePoint(set_.TwoPhaseRange.count, grid_.DewTemperature, 1.0, source_.FirstDrop(), vapour);
    set_.ThxTable.enthalpy(set_.TwoPhaseRange.count) = vapour.enthalpy;
  }

  /// From the saturated feed at a slightly lower pressure.
  SaturationSlopes FindSaturationSlopes() {
    // These slopes are per unit of ln p. The enthalpy slopes of 1.0 are what a grid without
    // boundaries keeps, even when both points were added to its curve.
    SaturationSlopes slopes{.temperature = {grid_.BubbleSlope, grid_.DewSlope}, .enthalpy = {1.0, 1.0}};
    if (HasNoPhaseBoundary(grid_)) return slopes;
    const double pressure = kSlopePressureRatio * grid_.GridPressure;
    // The row must already hold the saturated enthalpy at the grid pressure, so added points have
    // to be stored first. An enthalpy 1000 J/kg lower at 0.95 of the pressure gives -1000 /
    // -0.0513, a slope of about 19500.
    const auto slope_from = [this](const GeneratedPhase& phase, Int row) {
      return (phase.enthalpy - set_.ThxTable.enthalpy(row)) / kLnSlopePressureRatio;
    };
    // Follows the dew line to the lower pressure: with a slope of 30 K the dew point drops by
    // about 1.5 K.
    const double dew = grid_.DewTemperature + grid_.DewSlope * kLnSlopePressureRatio;
    slopes.enthalpy.dew =
        slope_from(source_.SaturatedVapour(dew, pressure, stream_.ComponentMoleFractions), set_.TwoPhaseRange.dew);
    // There is no bubble row when the bubble temperature was too low to be added, so the dew
    // slopes serve for both. A dew row is certain here: a grid with either boundary is laid out as
    // two-phase, which adds the dew point if it is missing.
    if (set_.TwoPhaseRange.bubble == 0) {
      slopes.temperature.bubble = slopes.temperature.dew;
      slopes.enthalpy.bubble = slopes.enthalpy.dew;
      return slopes;
    }
    const double bubble = grid_.BubbleTemperature + grid_.BubbleSlope * kLnSlopePressureRatio;
    slopes.enthalpy.bubble = slope_from(source_.BoilingFeed(bubble, pressure), set_.TwoPhaseRange.bubble);
    return slopes;
  }

 private:
  /// A source that failed gives no molecular weights, and the mass fraction would be 0/0; the mole fraction then has
  /// to serve, where NaN would go on into the curve and every state looked up on it.
  static double Quality(double mole_fraction, const GeneratedPhase& liquid, const GeneratedPhase& vapour) {
    // Turns a mole fraction into a mass fraction. Half the moles as vapour of 20 kg/kmol above
    // liquid of 60 gives 10 / (10 + 30) = 0.25. Above the dew point the absent liquid weighs 0, so
    // the result is 1.
    const double vapour_mass = vapour.molecular_weight * mole_fraction;
    const double mass = vapour_mass + liquid.molecular_weight * (1.0 - mole_fraction);
    return mass == 0.0 ? mole_fraction : vapour_mass / mass;
  }

  GeneratedPhase TabulateLiquid(Int point) {
    const GeneratedPhase liquid = source_.LiquidAtGridPoint(point);
    StoreProperties(liquid.properties, point, set_.LiquidPropertyTable);
    set_.LiquidPropertyTable.surface_tension(point) = liquid.properties.surface_tension;
    set_.PhaseMolecularWeightTable.liquid(point) = liquid.molecular_weight;
    return liquid;
  }

  GeneratedPhase TabulateVapour(Int point, Int vapour_point) {
    const GeneratedPhase vapour = source_.VapourAtGridPoint(point);
    StoreProperties(vapour.properties, vapour_point, set_.VapourPropertyTable);
    set_.PhaseMolecularWeightTable.vapour(vapour_point) = vapour.molecular_weight;
    return vapour;
  }

  void StoreCurvePoint(Int row, double temperature, double quality, const GeneratedPhase& liquid,
                       const GeneratedPhase& vapour) {
    set_.ThxTable.temperature(row) = temperature;
    set_.ThxTable.enthalpy(row) = (1.0 - quality) * liquid.enthalpy + quality * vapour.enthalpy;
    set_.ThxTable.quality(row) = quality;
    PhasePoints& points = set_.PhasePointRows;
    points.LiquidPhaseEnthalpy(row) = liquid.enthalpy;
    points.VapourPhaseEnthalpy(row) = vapour.enthalpy;
    points.LiquidPhaseMolecularWeight(row) = liquid.molecular_weight;
    points.VapourPhaseMolecularWeight(row) = vapour.molecular_weight;
  }

  /// The bubble point has only its liquid and the dew point only its vapour; each lends it to the other.
  void ShareNarrowRange(Int dew_row) {
    PhasePoints& points = set_.PhasePointRows;
    // Both borrowed molecular weights come from the dew point's vapour, whereas each borrowed
    // enthalpy comes from the row that has the phase itself.
    const double molecular_weight = points.VapourPhaseMolecularWeight(dew_row);
    points.LiquidPhaseMolecularWeight(dew_row) = molecular_weight;
    points.VapourPhaseMolecularWeight(dew_row - 1) = molecular_weight;
    points.LiquidPhaseEnthalpy(dew_row) = points.LiquidPhaseEnthalpy(dew_row - 1);
    points.VapourPhaseEnthalpy(dew_row - 1) = points.VapourPhaseEnthalpy(dew_row);
  }

  const EquilibriumGrid& grid_;
  DataSetTables& set_;
  const StreamTables& stream_;
  const GridLayout& layout_;
  PhaseSource& source_;
};

ExtraRow ExtraRowIf(bool added) { return added ? ExtraRow::kGenerated : ExtraRow::kNone; }

}  // namespace

GridLayout LayOutDataSetOnGrid(PropertyPackageTables& tables, Int set, double lowest_bubble_temperature) {
  const EquilibriumGrid& grid = tables.grid;
  DataSetTables& data_set = tables.set(set);
  // Starts with the grid's own indices, 0 for a missing boundary; the two-phase layout then
  // corrects them for the rows it adds.
  data_set.TwoPhaseRange = {grid.GridBubbleIndex, grid.GridDewIndex, grid.GridPointCount};
  const double vaporised = grid.GridVapourFraction(grid.GridPointCount) - grid.GridVapourFraction(1);

  GridLayout layout;
  // Missing boundaries alone do not prove a single phase, because a grid may cross the two-phase
  // zone without marking its ends. The vapour fraction must also stay the same within 0.001 from
  // the first point to the last.
  if (HasNoPhaseBoundary(grid) && std::abs(vaporised) < kSamePhaseTolerance) {
    LayOutSinglePhase(grid, data_set);
  } else {
    layout = LayOutTwoPhase(grid, lowest_bubble_temperature, data_set);
  }
  data_set.PhasePointRows.ExtraBubbleRow = ExtraRowIf(layout.adds_bubble_point);
  data_set.PhasePointRows.ExtraDewRow = ExtraRowIf(layout.adds_dew_point);
  // Tested after the layout: a set that the grid leaves in one phase is no longer two-phase, whatever it was loaded
  // as, and takes no part in the two-phase surface tension. A set laid out as two-phase keeps its loaded indicator.
  if (data_set.PhaseIndicator == PhaseState::kTwoPhase) tables.stream(data_set.DataSetStream).SurfaceTensionFlag = true;
  return layout;
}

void FillDataSetOnGrid(PropertyPackageTables& tables, Int set, const GridLayout& layout, PhaseSource& source) {
  DataSetFiller filler(tables, set, layout, source);
  for (Int point = 1; point <= tables.grid.GridPointCount; ++point) filler.FillGridPoint(point);
  if (layout.adds_bubble_point) filler.AddBubblePoint();
  if (layout.adds_dew_point) filler.AddDewPoint();
  // Comes last because the slopes are differences from enthalpies already on the curve, those of
  // the added rows included.
  tables.set(set).SaturationPressureSlopes = filler.FindSaturationSlopes();
}

}  // namespace plate
