/*
 * Generates a mixture's data set from the properties of its components, using mixing rules for
 * both phases and SRK departures for the vapour. The set is laid out first, then its liquid points
 * get pseudo-critical temperatures, and then a MixingRuleSource answers the shared filling
 * routine's requests for phases. This order matters, since the layout's liquid count bounds the
 * pseudo-critical table and the source reads both. The stream's surface tension flag is shared
 * state: the source can clear it part-way through the grid, and liquids mixed after that get no
 * surface tension.
 */
#include "propgen/generation/mixture_generation.h"

#include <algorithm>
#include <cmath>

#include "propgen/components/component_estimation.h"
#include "propgen/components/component_saturation.h"
#include "propgen/components/correlations.h"
#include "propgen/components/mixing_rules.h"
#include "propgen/equilibrium/srk.h"
#include "propgen/equilibrium/vle_mixture.h"
#include "propgen/generation/grid_data_set.h"

namespace plate {
namespace {

constexpr double kTraceFraction = 1e-6;
constexpr double kSurfaceActiveFraction = 0.01;  // From here on a component's surface tension is needed.
constexpr double kLeastSurfaceTension = 1e-10;
constexpr double kNormalPressure = 100000.0;
constexpr double kLowestBubbleTemperature = 1.0;
constexpr double kUncompressedReducedTemperature = 0.9;

// What a component present only in traces contributes.
constexpr ComponentProperties kTraceLiquid{
    .density = 1000.0, .specific_heat = 1000.0, .viscosity = 0.001, .conductivity = 0.1, .enthalpy = 0.0};
// No density is given, because the vapour's density comes from the SRK volume of the whole
// mixture.
constexpr ComponentProperties kTraceVapour{
    .specific_heat = 1000.0, .viscosity = 1e-5, .conductivity = 0.01, .enthalpy = 0.0};

/// The properties of the components of one phase, by slot.
struct ComponentValues {
  ComponentRow density;
  ComponentRow specific_heat;
  ComponentRow viscosity;
  ComponentRow conductivity;
  ComponentRow surface_tension;
  ComponentRow enthalpy;

  void Set(Int slot, const ComponentProperties& properties) {
    density(slot) = properties.density;
    specific_heat(slot) = properties.specific_heat;
    viscosity(slot) = properties.viscosity;
    conductivity(slot) = properties.conductivity;
    surface_tension(slot) = properties.surface_tension;
    enthalpy(slot) = properties.enthalpy;
  }
};

/// A dissolved component behaves as at the mixture's reduced temperature, which keeps a light one below its own
/// critical point; the more there is of it, the nearer it comes to the true temperature.
double CorrespondingTemperature(double temperature, double pseudo_critical, double critical, double fraction) {
  // Above 0.9 the reduced temperature is bent so that it approaches 1 without reaching it. The
  // curve joins at 0.9 with the same value and slope, and 1.0 becomes 0.95. The divisor is above
  // 0.1 wherever this branch runs.
  double reduced = temperature / pseudo_critical;
  if (reduced > kUncompressedReducedTemperature) reduced = 0.9 + 0.1 * (reduced - 0.9) / (reduced - 0.8);
  // At 300 K with a pseudo-critical temperature of 400 K the reduced temperature is 0.75. A
  // component with a critical temperature of 150 K and a fraction of 0.1 gets 30 + 0.9 * 112.5 =
  // 131.25 K. At a fraction of 0.5 the blend is 206.25 K, and the cap below holds it to 0.9 * 150
  // = 135 K.
  const double blended = fraction * temperature + (1.0 - fraction) * reduced * critical;
  return critical * std::min(blended / critical, std::max(kUncompressedReducedTemperature, reduced));
}

// Holds references to the tables, so it sees the set as it is being filled. The layout and the
// pseudo-critical temperatures must be in place before a liquid is asked for.
class MixingRuleSource final : public PhaseSource {
 public:
  MixingRuleSource(PropertyPackageTables& tables, Int set)
      : tables_(tables),
        grid_(tables.grid),
        set_(tables.set(set)),
        stream_(tables.stream(set_.DataSetStream)),
        slots_(ComponentSlotsOf(stream_)) {
    // Molecular weights and boiling points do not depend on the grid point, so they are found once
    // for all the calls. The boiling points serve the conductivity rule of the gas.
    for (Int i = slots_.first; i <= slots_.last; ++i) {
      molecular_weights_(i) = tables.component(i).ComponentConstants.molecular_weight;
      boiling_points_(i) =
          ComputeComponentSaturation(tables.component(i), SaturationMode::kTemperature, kNormalPressure);
    }
  }

  GeneratedPhase LiquidAtGridPoint(Int point) override {
    const ComponentRow& fractions = grid_.GridLiquidComposition(point);
    const ComponentValues values = LiquidComponents(grid_.GridTemperature(point), point, fractions);
    for (Int i = slots_.first; i <= slots_.last; ++i) {
      // One component at 1 per cent or more without a usable surface tension rules it out for the
      // whole mixture. The flag is cleared before MixLiquid tests it, so this point is already
      // left without a value, and nothing in this class sets the flag again.
      if (fractions(i) >= kSurfaceActiveFraction && values.surface_tension(i) < kLeastSurfaceTension) {
        stream_.SurfaceTensionFlag = false;
      }
    }
    return MixLiquid(values, fractions);
  }

  GeneratedPhase VapourAtGridPoint(Int point) override {
    return SaturatedVapour(grid_.GridTemperature(point), grid_.GridPressure, grid_.GridVapourComposition(point));
  }

  // Uses the pseudo-critical temperature of grid point 1, the lowest one. The components are
  // evaluated at the grid pressure whatever pressure is passed, so a bubble enthalpy slope
  // reflects the change of temperature only.
  GeneratedPhase BoilingFeed(double temperature, double /*pressure*/) override {
    const ComponentRow& feed = stream_.ComponentMoleFractions;
    return MixLiquid(LiquidComponents(temperature, 1, feed), feed);
  }

  GeneratedPhase FirstDrop() override {
    // The last liquid point supplies the pseudo-critical temperature, being the hottest one that
    // has its own. The feed's fractions decide which components count as traces and how their
    // temperatures are blended; the drop's own composition then weights the mixing.
    return MixLiquid(LiquidComponents(grid_.DewTemperature, set_.LiquidPointCount, stream_.ComponentMoleFractions),
                     grid_.IncipientLiquid);
  }

  GeneratedPhase SaturatedVapour(double temperature, double pressure, const ComponentRow& composition) override {
    // The ideal gas supplies the molecular weight and the base values, but no density. The SRK
    // residuals are per kmol, so each is divided by the molecular weight before it is added to a
    // value per kg; the transport increments are added as they are.
    GeneratedPhase vapour = MixIdealGas(temperature, pressure, composition);
    const SrkDeparture departure =
        ComputeSrkVolumeAndDeparture(tables_, slots_, SrkRoot::kVapour, temperature, pressure, composition);
    const DenseGasIncrements dense = CorrectDenseGasTransport(tables_.component, slots_, departure.volume, composition);
    vapour.properties.density = vapour.molecular_weight / departure.volume;
    vapour.properties.specific_heat += departure.residual_specific_heat / vapour.molecular_weight;
    vapour.properties.viscosity += dense.viscosity;
    vapour.properties.conductivity += dense.conductivity;
    vapour.enthalpy += departure.residual_enthalpy / vapour.molecular_weight;
    return vapour;
  }

 private:
  /// The liquid components at a temperature, with the pseudo-critical temperature of grid point `point`.
  ComponentValues LiquidComponents(double temperature, Int point, const ComponentRow& fractions) const {
    // The table has values only for the points it was computed for; the others hold the marker for
    // none, and the components are then evaluated at the true temperature. Subtracting 1.0 keeps
    // the comparison clear of rounding.
    const double pseudo_critical = set_.PseudoCriticalTemperatureTable(point);
    const bool corresponds =
        set_.MixingRuleCode != MixingRule::kOldZolt && pseudo_critical < kNoPseudoCriticalTemperature - 1.0;
    ComponentValues values;
    for (Int i = slots_.first; i <= slots_.last; ++i) {
      // Set before the test, so that a skipped slot still holds defined values when the mixing
      // rules read it. The negated comparison also sends a NaN fraction this way.
      values.Set(i, kTraceLiquid);
      if (!(fractions(i) > kTraceFraction)) continue;
      const double critical = tables_.component(i).ComponentConstants.critical_temperature;
      const double own =
          corresponds ? CorrespondingTemperature(temperature, pseudo_critical, critical, fractions(i)) : temperature;
      values.Set(i, EstimateComponentPropertiesAtT(tables_, i, own, grid_.GridPressure,
                                                   ComponentPhase::kSaturatedLiquid, kTraceLiquid));
    }
    return values;
  }

  GeneratedPhase MixLiquid(const ComponentValues& values, const ComponentRow& fractions) const {
    const MixtureMakeUp mixture{slots_, fractions, molecular_weights_};
    GeneratedPhase liquid = MixCaloricProperties(values, mixture);
    liquid.properties.density = MixComponentProperty(PropertyMixingRule::kMassHarmonicMean, mixture, values.density);
    liquid.properties.viscosity = MixComponentProperty(PropertyMixingRule::kMolarLogMean, mixture, values.viscosity);
    liquid.properties.conductivity = MixComponentProperty(PropertyMixingRule::kFilippov, mixture, values.conductivity);
    // With the flag cleared, the surface tension keeps the default of PhaseProperties.
    if (stream_.SurfaceTensionFlag) {
      liquid.properties.surface_tension = MixComponentProperty(
          PropertyMixingRule::kMacleodSugden, mixture, values.surface_tension, {.liquid_density = values.density});
    }
    return liquid;
  }

  GeneratedPhase MixIdealGas(double temperature, double pressure, const ComponentRow& fractions) const {
    ComponentValues values;
    for (Int i = slots_.first; i <= slots_.last; ++i) {
      values.Set(i, fractions(i) > kTraceFraction
                        ? EstimateComponentPropertiesAtT(tables_, i, temperature, pressure, ComponentPhase::kIdealGas,
                                                         kTraceVapour)
                        : kTraceVapour);
    }
    const MixtureMakeUp mixture{slots_, fractions, molecular_weights_};
    GeneratedPhase gas = MixCaloricProperties(values, mixture);
    gas.properties.viscosity = MixComponentProperty(PropertyMixingRule::kWilke, mixture, values.viscosity);
    // The conductivity rule also needs the component viscosities, the boiling points and the
    // temperature, so the values of all slots must be complete before any mixing starts.
    gas.properties.conductivity = MixComponentProperty(
        PropertyMixingRule::kLindsayBromley, mixture, values.conductivity,
        {.gas_viscosity = values.viscosity, .normal_boiling_point = boiling_points_, .temperature = temperature});
    return gas;
  }

  // Shared by liquid and gas. Specific heat and enthalpy are per kg and so are averaged by mass,
  // while the molecular weight is averaged by moles.
  static GeneratedPhase MixCaloricProperties(const ComponentValues& values, const MixtureMakeUp& mixture) {
    return {
        .properties = {.specific_heat =
                           MixComponentProperty(PropertyMixingRule::kMassMean, mixture, values.specific_heat)},
        .enthalpy = MixComponentProperty(PropertyMixingRule::kMassMean, mixture, values.enthalpy),
        .molecular_weight = MixComponentProperty(PropertyMixingRule::kMolarMean, mixture, mixture.molecular_weights)};
  }

  const PropertyPackageTables& tables_;
  const EquilibriumGrid& grid_;
  const DataSetTables& set_;
  StreamTables& stream_;
  IndexRange slots_;
  ComponentRow molecular_weights_;
  ComponentRow boiling_points_;
};

}  // namespace

// Averages the critical temperatures over all pairs of components, weighting each pair by its
// fractions and a mean critical volume. For equal volumes, fractions of 0.5 and critical
// temperatures of 400 and 900 K, the pairs give 0.25 * 400 + 0.5 * 600 + 0.25 * 900 = 625 K.
void ComputePseudoCriticalTemperature(PropertyPackageTables& tables, Int set, Int points, IndexRange slots) {
  CurveRow& pseudo_critical = tables.set(set).PseudoCriticalTemperatureTable;
  // The whole row is reset first, so values from an earlier run cannot survive beyond `points` or
  // after an early return.
  pseudo_critical.fill(kNoPseudoCriticalTemperature);
  for (Int point = 1; point <= points; ++point) {
    const ComponentRow& x = tables.grid.GridLiquidComposition(point);
    double sum = 0.0;
    double weights = 0.0;
    for (Int i = slots.first; i <= slots.last; ++i) {
      if (x(i) < kTraceFraction) continue;
      const PureComponentConstants& one = tables.component(i).ComponentConstants;
      // Missing constants end the work for this point and those after it, which keep the marker
      // for none; points already done keep their values. The inner loop needs no such test,
      // because the outer one reaches each of the same components before the point's result is
      // stored.
      if (!IsValueGiven(one.critical_temperature) || !IsValueGiven(one.critical_volume)) return;
      for (Int j = slots.first; j <= slots.last; ++j) {
        if (x(j) < kTraceFraction) continue;
        const PureComponentConstants& other = tables.component(j).ComponentConstants;
        const double weight =
            x(i) * x(j) * IntPow(std::pow(one.critical_volume, 0.33333) + std::pow(other.critical_volume, 0.33333), 3);
        sum += weight * std::sqrt(one.critical_temperature * other.critical_temperature);
        weights += weight;
      }
    }
    // A point whose composition is all zeros has no weights; it keeps the marker instead of
    // becoming 0/0.
    if (weights > 1e-20) pseudo_critical(point) = sum / weights;
  }
}

void GenerateMixturePropertiesAtPoints(PropertyPackageTables& tables, Int set) {
  // With this limit, a bubble temperature of 1 K or less counts as absent and no bubble row is
  // added for it.
  const GridLayout layout = LayOutDataSetOnGrid(tables, set, kLowestBubbleTemperature);
  DataSetTables& data_set = tables.set(set);
  data_set.DataSetLoadedFlag = 1;
  if (data_set.PhaseIndicator != PhaseState::kVapour) {
    // Needs the liquid point count that the layout has just set, and must run before the source is
    // asked for any liquid.
    ComputePseudoCriticalTemperature(tables, set, data_set.LiquidPointCount,
                                     ComponentSlotsOf(tables.stream(data_set.DataSetStream)));
  }
  MixingRuleSource source(tables, set);
  FillDataSetOnGrid(tables, set, layout, source);
}

}  // namespace plate
