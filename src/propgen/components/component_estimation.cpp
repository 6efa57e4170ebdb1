#include "propgen/components/component_estimation.h"

#include <algorithm>
#include <cmath>

#include "propgen/components/component_saturation.h"
#include "propgen/components/correlations.h"
#include "propgen/equilibrium/srk.h"
#include "streamprops/pressure_levels.h"

namespace plate {
namespace {

constexpr double kIdealGasConstant = 8314.2;  // Not the SRK value: generated gas densities depend on this one.
constexpr double kCriticalMargin = 0.1;       // K below the critical temperature from which there is no liquid.
constexpr double kLeastLiquidPressureRatio = 0.95;
constexpr double kLargestVapourPressureRatio = 1.05;

/// The exponent m of a property that vanishes as (Tc - T)^m.
struct CriticalExponent {
  double usual;
  double lowest;
  double highest;
};

constexpr CriticalExponent kSurfaceTensionExponent{1.22, 0.7, 1.4};
constexpr CriticalExponent kWatsonExponent{0.38, 0.237, 0.589};

/// The interval of a component table that serves a temperature: an end interval outside, the one point of a table of
/// one.
class TableInterval {
 public:
  TableInterval(const ComponentTableRow& temperatures, Int count, double temperature)
      : temperatures_(temperatures),
        temperature_(temperature),
        upper_(count == 1 ? 1 : FindInterval(temperatures, 1, count, temperature)),
        lower_(std::max<Int>(upper_ - 1, 1)) {}

  double temperature() const { return temperature_; }
  Int lower() const { return lower_; }
  Int upper() const { return upper_; }
  bool single() const { return lower_ == upper_; }
  bool below() const { return temperature_ < At(lower_); }
  bool above() const { return temperature_ > At(upper_); }
  bool inside() const { return !single() && !below() && !above(); }

  /// The point from which a value outside the interval is scaled.
  Int nearest() const { return below() ? lower_ : upper_; }

  double At(Int point) const { return temperatures_(point); }

  /// The weight of the upper point in a blend that is linear in T.
  double Weight() const { return single() ? 0.0 : (temperature_ - At(lower_)) / (At(upper_) - At(lower_)); }

  /// The same for a blend that is linear in 1/T.
  double ReciprocalWeight() const { return Weight() * At(upper_) / temperature_; }

  double Linear(const ComponentTableRow& row) const { return Blend(row(lower_), row(upper_), Weight()); }

  /// Linear, but no further than from half the smaller to one and a half times the larger value.
  double BoundedLinear(const ComponentTableRow& row) const {
    const double least = 0.5 * std::min(row(lower_), row(upper_));
    const double most = 1.5 * std::max(row(lower_), row(upper_));
    return std::max(least, std::min(Linear(row), most));
  }

  /// The enthalpy between its values at the two points, for a specific heat that is linear in T.
  double Enthalpy(double at_lower, double at_upper, const ComponentTableRow& specific_heat) const {
    return Blend(at_lower, at_upper, Weight()) - (specific_heat(upper_) - specific_heat(lower_)) * 0.5 *
                                                     (At(upper_) - temperature_) * (temperature_ - At(lower_)) /
                                                     (At(upper_) - At(lower_));
  }

  /// A property that vanishes at the critical point, its exponent fitted to the interval.
  double TowardsCriticalPoint(const ComponentTableRow& row, double critical, const CriticalExponent& limits) const {
    double exponent = limits.usual;
    if (!single()) {
      const double fitted =
          std::log(row(upper_) / row(lower_)) / std::log((critical - At(upper_)) / (critical - At(lower_)));
      // Two points that fix no exponent (equal values at one temperature, 0/0) keep the usual one, not NaN.
      if (!std::isnan(fitted)) exponent = std::clamp(fitted, limits.lowest, limits.highest);
    }
    return row(upper_) * std::pow((critical - temperature_) / (critical - At(upper_)), exponent);
  }

 private:
  const ComponentTableRow& temperatures_;
  double temperature_;
  Int upper_;
  Int lower_;
};

ComponentPhase WorkingPhase(const PureComponentConstants& constants, ComponentPhase asked, double temperature,
                            double pressure, double vapour_pressure) {
  if (constants.ComponentPhaseIndicator == PhaseState::kLiquid) return ComponentPhase::kSaturatedLiquid;
  if (constants.ComponentPhaseIndicator == PhaseState::kVapour || asked == ComponentPhase::kIdealGas) {
    return ComponentPhase::kIdealGas;
  }
  if (temperature > constants.critical_temperature - kCriticalMargin) return ComponentPhase::kVapour;
  if (asked == ComponentPhase::kLiquid) {
    const bool boils = pressure < kLeastLiquidPressureRatio * vapour_pressure;
    return boils ? ComponentPhase::kVapour : ComponentPhase::kSaturatedLiquid;
  }
  const bool condenses = asked == ComponentPhase::kVapour && pressure > kLargestVapourPressureRatio * vapour_pressure;
  return condenses ? ComponentPhase::kSaturatedLiquid : asked;
}

/// The saturation table of a component, read at one temperature.
class SaturationLine {
 public:
  SaturationLine(const ComponentSlot& component, double temperature)
      : constants_(component.ComponentConstants),
        tables_(component.ComponentTableRecord),
        rows_(tables_.saturation),
        at_(rows_.temperature, tables_.saturation_count, temperature) {}

  void FillLiquid(bool with_surface_tension, ComponentProperties& liquid) const {
    const Int nearest = at_.nearest();
    liquid.density = at_.inside() ? Blend(ScaledDensity(at_.lower()), ScaledDensity(at_.upper()), at_.Weight())
                                  : ScaledDensity(nearest);
    liquid.specific_heat =
        at_.inside() ? at_.Linear(rows_.specific_heat)
                     : rows_.specific_heat(nearest) * VolumeFactor(at_.At(nearest)) / VolumeFactor(at_.temperature());
    liquid.viscosity = LiquidViscosity();
    liquid.conductivity = at_.BoundedLinear(rows_.conductivity);
    liquid.enthalpy = LiquidEnthalpy();
    const double critical = constants_.critical_temperature;
    if (with_surface_tension && tables_.has_surface_tension && at_.temperature() <= critical - kCriticalMargin) {
      liquid.surface_tension = at_.TowardsCriticalPoint(rows_.surface_tension, critical, kSurfaceTensionExponent);
    }
  }

  /// Watson.
  double LatentHeat() const {
    return at_.TowardsCriticalPoint(rows_.latent_heat, constants_.critical_temperature, kWatsonExponent);
  }

  double VapourEnthalpy() const {
    if (ApproachesCriticalPoint()) return MeanEnthalpy() + 0.5 * LatentHeat();
    if (!at_.single()) return at_.Linear(rows_.vapour_enthalpy);
    return rows_.vapour_enthalpy(1) + tables_.ideal_gas.specific_heat(1) * (at_.temperature() - at_.At(1));
  }

 private:
  /// Proportional to the saturated liquid's density at a temperature.
  double VolumeFactor(double temperature) const {
    return ComputeGunnYamadaVolume(temperature, constants_.critical_temperature, constants_.acentric_factor);
  }

  double ScaledDensity(Int point) const {
    return rows_.density(point) * VolumeFactor(at_.temperature()) / VolumeFactor(at_.At(point));
  }

  /// Andrade, to no more than a factor of e beyond the two points.
  double LiquidViscosity() const {
    if (at_.single()) return rows_.viscosity(1);
    const double lower = std::log(rows_.viscosity(at_.lower()));
    const double upper = std::log(rows_.viscosity(at_.upper()));
    const double ln_viscosity = Blend(lower, upper, at_.ReciprocalWeight());
    return std::exp(std::clamp(ln_viscosity, std::min(lower, upper) - 1.0, std::max(lower, upper) + 1.0));
  }

  double LiquidEnthalpy() const {
    if (ApproachesCriticalPoint()) return MeanEnthalpy() - 0.5 * LatentHeat();
    const auto tabulated = [this](Int point) { return rows_.vapour_enthalpy(point) - rows_.latent_heat(point); };
    if (at_.inside()) return at_.Enthalpy(tabulated(at_.lower()), tabulated(at_.upper()), rows_.specific_heat);
    const Int nearest = at_.nearest();
    return tabulated(nearest) + rows_.specific_heat(nearest) * (at_.temperature() - at_.At(nearest));
  }

  /// Above the table the two phases close in on their mean enthalpy, which alone stays straight.
  bool ApproachesCriticalPoint() const {
    return at_.above() && !at_.single() && constants_.ComponentPhaseIndicator == PhaseState::kTwoPhase;
  }

  double MeanEnthalpy() const {
    const auto mean = [this](Int point) { return rows_.vapour_enthalpy(point) - 0.5 * rows_.latent_heat(point); };
    return Blend(mean(at_.lower()), mean(at_.upper()), at_.Weight());
  }

  const PureComponentConstants& constants_;
  const PureComponentTables& tables_;
  const SaturationRows& rows_;
  TableInterval at_;
};

/// Sutherland's form through the two points, the square root of T outside them.
double DiluteGasViscosity(const TableInterval& at, const ComponentTableRow& viscosity) {
  const auto scaled = [&](Int point) { return viscosity(point) * std::sqrt(at.temperature() / at.At(point)); };
  if (!at.inside()) return scaled(at.nearest());
  // The share of the lower point, in 1/T.
  const double lower_share =
      (1.0 / at.temperature() - 1.0 / at.At(at.upper())) / (1.0 / at.At(at.lower()) - 1.0 / at.At(at.upper()));
  return 1.0 / ((1.0 - lower_share) / scaled(at.upper()) + lower_share / scaled(at.lower()));
}

void FillIdealGas(const ComponentSlot& component, double temperature, ComponentProperties& gas) {
  const IdealGasRows& rows = component.ComponentTableRecord.ideal_gas;
  const TableInterval at(rows.temperature, component.ComponentTableRecord.ideal_gas_count, temperature);
  gas.density = component.ComponentConstants.molecular_weight * gas.pressure / (kIdealGasConstant * temperature);
  gas.specific_heat = at.inside() ? at.Linear(rows.specific_heat) : rows.specific_heat(at.nearest());
  gas.viscosity = DiluteGasViscosity(at, rows.viscosity);
  gas.conductivity = at.BoundedLinear(rows.conductivity);
  gas.enthalpy = at.single() || at.below()
                     ? rows.enthalpy(1) + rows.specific_heat(1) * (temperature - at.At(1))
                     : at.Enthalpy(rows.enthalpy(at.lower()), rows.enthalpy(at.upper()), rows.specific_heat);
}

void AddRealGasEffects(const PropertyPackageTables& tables, Int slot, SrkRoot root, double temperature,
                       ComponentProperties& gas) {
  ComponentRow pure;
  pure(slot) = 1.0;
  const double molecular_weight = tables.component(slot).ComponentConstants.molecular_weight;
  const SrkDeparture departure =
      ComputeSrkVolumeAndDeparture(tables, {slot, slot}, root, temperature, gas.pressure, pure);
  const DenseGasIncrements dense = CorrectDenseGasTransport(tables.component, {slot, slot}, departure.volume, pure);
  gas.density = molecular_weight / departure.volume;
  gas.enthalpy += departure.residual_enthalpy / molecular_weight;
  gas.specific_heat += departure.residual_specific_heat / molecular_weight;
  gas.viscosity += dense.viscosity;
  gas.conductivity += dense.conductivity;
}

}  // namespace

ComponentProperties EstimateComponentPropertiesAtT(const PropertyPackageTables& tables, Int slot, double temperature,
                                                   double pressure, ComponentPhase phase,
                                                   const ComponentProperties& fallback) {
  const ComponentSlot& component = tables.component(slot);
  const PureComponentConstants& constants = component.ComponentConstants;
  const bool has_saturation_table = component.ComponentTableRecord.saturation_count >= 1;
  const double vapour_pressure = ComputeComponentSaturation(component, SaturationMode::kVapourPressure, temperature);
  const ComponentPhase working = WorkingPhase(constants, phase, temperature, pressure, vapour_pressure);
  const bool saturated = phase <= ComponentPhase::kSaturatedVapour && working != ComponentPhase::kIdealGas;

  ComponentProperties result = fallback;
  result.pressure = saturated ? vapour_pressure : pressure;
  if (working == ComponentPhase::kSaturatedLiquid) {
    if (has_saturation_table) SaturationLine(component, temperature).FillLiquid(phase == working, result);
    return result;
  }
  if (component.ComponentTableRecord.ideal_gas_count >= 1) {
    FillIdealGas(component, temperature, result);
    const bool dense = phase == ComponentPhase::kLiquid && (pressure > kLeastLiquidPressureRatio * vapour_pressure ||
                                                            temperature > constants.critical_temperature);
    if (working != ComponentPhase::kIdealGas) {
      AddRealGasEffects(tables, slot, dense ? SrkRoot::kLiquid : SrkRoot::kVapour, temperature, result);
    }
  }
  if (working == ComponentPhase::kSaturatedVapour && has_saturation_table) {
    const SaturationLine line(component, temperature);
    result.latent_heat = line.LatentHeat();
    result.enthalpy = line.VapourEnthalpy();
  }
  return result;
}

}  // namespace plate
