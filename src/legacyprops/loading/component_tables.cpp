#include "legacyprops/loading/component_tables.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "data/properties/phase_properties.h"
#include "propgen/components/component_estimation.h"
#include "propgen/components/component_saturation.h"
#include "propgen/components/table_tools.h"
#include "services/property_messages.h"

namespace plate {
namespace {

constexpr double kCriticalCompressibility = 0.293;
constexpr double kReferenceTemperature = 298.15;  // K.
constexpr double kLowestCriticalDensity = 10.0;   // kg/m3; a smaller value is a molar volume.

// A gas whose critical point is not given is taken to be as far from condensing as helium.
constexpr double kHeliumCriticalTemperature = 5.19;   // K.
constexpr double kHeliumCriticalPressure = 227000.0;  // Pa.

enum class EstimatedConstant : Int { kCriticalTemperature = 1, kCriticalPressure = 2, kAcentricFactor = 3 };

/// A component slot that is being completed.
struct Component {
  Component(const OldInputContext& context, Int number, bool& report_flag)
      : old(context),
        slot(number),
        data(context.package.tables.component(number)),
        constants(data.ComponentConstants),
        saturation(data.ComponentTableRecord.saturation),
        count(data.ComponentTableRecord.saturation_count),
        reported(report_flag) {}

  template <typename Message>
  void Report(Message message, Int detail = 0) const {
    ReportPropertyMessage(old.printer(), message, {.ref = slot, .ints = {detail}});
    reported = true;
  }

  double VapourPressure(double temperature) const {
    return ComputeComponentSaturation(data, SaturationMode::kVapourPressure, temperature);
  }

  double Enthalpy(double temperature, double pressure, ComponentPhase phase) const {
    return EstimateComponentPropertiesAtT(old.package.tables, slot, temperature, pressure, phase).enthalpy;
  }

  bool from_nel40_or_ppds() const {
    return data.DataSourceCode == DataSource::kComponents || IsFromPpds(data.DataSourceCode);
  }

  const OldInputContext& old;
  Int slot;
  ComponentSlot& data;
  PureComponentConstants& constants;
  SaturationRows& saturation;
  Int count;  ///< Of the saturation table.
  bool& reported;
};

void SetIfNotGiven(double& value, double substitute) {
  if (!IsValueGiven(value)) value = substitute;
}

void CompleteCriticalVolume(PureComponentConstants& constants) {
  SetIfNotGiven(constants.critical_volume, kCriticalCompressibility * kMolarGasConstant *
                                               constants.critical_temperature / constants.critical_pressure);
}

/// The rise in enthalpy from the point before, by the trapezoid rule.
template <typename Table>
double SensibleHeat(const Table& table, Int point) {
  return 0.5 * (table.specific_heat(point) + table.specific_heat(point - 1)) *
         (table.temperature(point) - table.temperature(point - 1));
}

template <typename Table>
void IntegrateSpecificHeats(const Table& table, Int count, double first_enthalpy, ComponentTableRow& enthalpy) {
  enthalpy(1) = first_enthalpy;
  for (Int point = 2; point <= count; ++point) enthalpy(point) = enthalpy(point - 1) + SensibleHeat(table, point);
}

/// Keeps the points 0.1 K apart and the slope of ln P against -1/T between 100 and 10000 K.
/// False, after an error, when the pressures do not rise.
bool MakeVapourPressuresPlausible(const Component& component) {
  constexpr double kLeastStep = 0.1;
  ComponentTableRow& t = component.saturation.temperature;
  ComponentTableRow& p = component.saturation.vapour_pressure;
  double shift = 0.0;
  bool reset = false;
  bool rising = true;
  Int reference = 1;
  // The logarithm of a reset pressure goes on to the next point as it was formed, not taken again from the pressure.
  double reference_ln_pressure = component.count >= 1 ? std::log(p(1)) : 0.0;
  for (Int point = 2; point <= component.count; ++point) {
    t(point) += shift;
    if (t(point) < t(reference) + kLeastStep) {
      shift += t(reference) + kLeastStep - t(point);
      t(point) = t(reference) + kLeastStep;
    }
    if (p(point) < 1.001 * p(reference) && p(reference) > 0.00001) rising = false;
    if (!rising) continue;

    const double run = 1.0 / t(reference) - 1.0 / t(point);
    double ln_pressure = std::log(p(point));
    const double gradient = (ln_pressure - reference_ln_pressure) / run;
    const double plausible = std::clamp(gradient, 100.0, 10000.0);
    // A gradient that is not a number (pressures of 0) counts as implausible, and is reported with the others.
    if (!component.from_nel40_or_ppds() && plausible != gradient) {
      reset = true;
      ln_pressure = reference_ln_pressure + plausible * run;
      p(point) = std::exp(ln_pressure);
    }
    reference = point;
    reference_ln_pressure = ln_pressure;
  }
  if (reset || shift > 0.01) component.Report(PropertyWarning::kSaturationLineReset);
  if (!rising) component.Report(PropertyError::kVapourPressuresNotRising);
  return rising;
}

void SetLowerLimitOfEquation(const Component& component) {
  PureComponentConstants& constants = component.constants;
  constants.lower_limit_temperature =
      std::min(0.4 * constants.critical_temperature, component.saturation.temperature(1));
  constants.lower_limit_ln_pressure = std::log(component.VapourPressure(constants.lower_limit_temperature));
}

/// The straight line in ln P against 1/T on which the vapour pressures end.
class LineBeyondTable {
 public:
  explicit LineBeyondTable(const Component& component)
      : temperature_(component.saturation.temperature(component.count)),
        pressure_(component.saturation.vapour_pressure(component.count)) {
    const SaturationRows& table = component.saturation;
    const Int before = component.count - 1;
    slope_ = before == 0 ? -table.latent_heat(1) * component.constants.molecular_weight / kMolarGasConstant
                         : std::log(pressure_ / table.vapour_pressure(before)) /
                               (1.0 / temperature_ - 1.0 / table.temperature(before));
  }

  double TemperatureAt(double pressure) const {
    return 1.0 / (1.0 / temperature_ + std::log(pressure / pressure_) / slope_);
  }
  double PressureAt(double temperature) const {
    return std::exp(std::log(pressure_) + (1.0 / temperature - 1.0 / temperature_) * slope_);
  }

  /// Guldberg's rule on the boiling point at 1 bar.
  double GuessCriticalTemperature() const { return 1.6 * std::max(TemperatureAt(100000.0), 0.7 * temperature_); }

 private:
  double temperature_;
  double pressure_;
  double slope_;
};

/// Warns of an estimate outside its likely range, and keeps it between `floor` and the top of that range. An estimate
/// that is not a number is outside that range too, and becomes `floor`, so that none reaches the property generation.
void LimitEstimate(const Component& component, EstimatedConstant which, double floor, double low, double high,
                   double& estimate) {
  if (estimate >= low && estimate <= high) return;
  component.Report(PropertyWarning::kUnlikelyConstantReset, Code(which));
  estimate = estimate > floor ? std::min(estimate, high) : floor;
}

void CompleteCriticalPoint(const Component& component) {
  double& temperature = component.constants.critical_temperature;
  double& pressure = component.constants.critical_pressure;
  const bool temperature_given = IsValueGiven(temperature);
  const bool pressure_given = IsValueGiven(pressure);
  const LineBeyondTable line(component);
  if (!temperature_given) temperature = pressure_given ? line.TemperatureAt(pressure) : line.GuessCriticalTemperature();
  if (!pressure_given) pressure = line.PressureAt(temperature);

  if (!temperature_given)
    LimitEstimate(component, EstimatedConstant::kCriticalTemperature, 100.0, 300.0, 750.0, temperature);
  if (!pressure_given) LimitEstimate(component, EstimatedConstant::kCriticalPressure, 1e6, 1e6, 1e7, pressure);
}

void CompleteAcentricFactor(const Component& component) {
  PureComponentConstants& constants = component.constants;
  if (IsValueGiven(constants.acentric_factor)) return;
  const double pressure = component.VapourPressure(0.7 * constants.critical_temperature);
  constants.acentric_factor = std::log10(constants.critical_pressure / pressure) - 1.0;
  LimitEstimate(component, EstimatedConstant::kAcentricFactor, 0.0, 0.0, 0.4, constants.acentric_factor);
}

void CompleteIdealGasTable(const Component& component) {
  IdealGasRows& gas = component.data.ComponentTableRecord.ideal_gas;
  const Int count = component.data.ComponentTableRecord.ideal_gas_count;
  const bool has_enthalpies = IsValueGiven(gas.enthalpy(1));
  const bool has_specific_heats = IsValueGiven(gas.specific_heat(1));
  SortTableRowsByKey(gas, kIdealGasRowOrder, 1, count);
  if (!has_enthalpies) IntegrateSpecificHeats(gas, count, 0.0, gas.enthalpy);
  if (!has_specific_heats) {
    ComputeMonotoneSlopes({1, count}, gas.temperature, gas.enthalpy, SlopeOption::kFreeEndsLimited, gas.specific_heat);
  }
  const double reference = component.Enthalpy(kReferenceTemperature, 0.0, ComponentPhase::kIdealGas);
  for (double& enthalpy : Row(gas.enthalpy).First(count)) enthalpy -= reference;
}

/// Given vapour enthalpies are moved onto the reference of the ideal gas.
void CompleteVapourEnthalpies(const Component& component) {
  SaturationRows& table = component.saturation;
  const auto estimate = [&](Int point) {
    return component.Enthalpy(table.temperature(point), table.vapour_pressure(point), ComponentPhase::kVapour);
  };
  if (IsValueGiven(table.vapour_enthalpy(1))) {
    const double shift = estimate(1) - table.vapour_enthalpy(1);
    for (double& enthalpy : Row(table.vapour_enthalpy).First(component.count)) enthalpy += shift;
  } else {
    for (Int point = 1; point <= component.count; ++point) table.vapour_enthalpy(point) = estimate(point);
  }
}

double LiquidEnthalpy(const SaturationRows& table, Int point) {
  return table.vapour_enthalpy(point) - table.latent_heat(point);
}

/// Away from the critical point the liquid's enthalpies must follow from its specific heats within 5 percent.
bool LatentHeatsAreConsistent(const Component& component) {
  const SaturationRows& table = component.saturation;
  for (Int point = 2; point <= component.count; ++point) {
    if (!(table.temperature(point) < 0.9 * component.constants.critical_temperature)) continue;
    const double given = LiquidEnthalpy(table, point) - LiquidEnthalpy(table, point - 1);
    const double sensible = SensibleHeat(table, point);
    if (sensible > 1.05 * given || sensible < 0.95 * given) return false;
  }
  return true;
}

/// Makes the latent heats follow from the specific heats. They keep their mean, unless that halves the smallest.
void ReviseLatentHeats(const Component& component) {
  SaturationRows& table = component.saturation;
  const Row<double> latent = Row(table.latent_heat).First(component.count);
  const auto mean = [&] { return std::accumulate(latent.begin(), latent.end(), 0.0) / Real(latent.size()); };
  const auto smallest = [&] { return *std::min_element(latent.begin(), latent.end()); };
  const double given_mean = mean();
  const double given_smallest = smallest();

  ComponentTableRow liquid_enthalpy;
  IntegrateSpecificHeats(table, component.count, LiquidEnthalpy(table, 1), liquid_enthalpy);
  for (Int point = 2; point <= component.count; ++point)
    latent(point) = table.vapour_enthalpy(point) - liquid_enthalpy(point);
  const double shift = std::max(given_mean - mean(), 0.5 * given_smallest - smallest());
  for (double& heat : latent) heat += shift;
}

/// Without latent heat, the row of the vapour enthalpies holds those of the liquid.
void CompleteLiquidOnly(const Component& component) {
  if (component.from_nel40_or_ppds()) return;
  SaturationRows& table = component.saturation;
  Row(table.vapour_pressure).First(component.count).fill(0.1);
  Row(table.latent_heat).First(component.count).fill(0.0);
  IntegrateSpecificHeats(table, component.count, 0.0, table.vapour_enthalpy);
}

void CompleteVapourOnly(const Component& component) {
  SetIfNotGiven(component.constants.critical_temperature, kHeliumCriticalTemperature);
  SetIfNotGiven(component.constants.critical_pressure, kHeliumCriticalPressure);
  SetIfNotGiven(component.constants.acentric_factor, 0.0);
  CompleteCriticalVolume(component.constants);
  CompleteIdealGasTable(component);
}

void CompleteTwoPhase(const Component& component, bool has_vapour_pressures) {
  SaturationRows& table = component.saturation;
  for (Int point = 1; point <= component.count && !has_vapour_pressures; ++point) {
    table.vapour_pressure(point) = component.VapourPressure(table.temperature(point));
  }
  if (!MakeVapourPressuresPlausible(component)) return;

  if (component.constants.vapour_pressure.a < 1e19) SetLowerLimitOfEquation(component);
  CompleteCriticalPoint(component);
  CompleteCriticalVolume(component.constants);
  CompleteAcentricFactor(component);
  // The logarithm at the limit is taken again with the limit: the first one may rest on a critical temperature or
  // pressure that was not yet known.
  if (IsGivenInInput(component.data.DataSourceCode)) SetLowerLimitOfEquation(component);

  CompleteIdealGasTable(component);
  CompleteVapourEnthalpies(component);
  if (component.from_nel40_or_ppds() || LatentHeatsAreConsistent(component)) return;
  component.Report(PropertyWarning::kLatentHeatsRevised);
  ReviseLatentHeats(component);
}

void CompleteComponent(const Component& component) {
  PureComponentConstants& constants = component.constants;
  const PhaseState phase = constants.ComponentPhaseIndicator;
  // A table that the component needs and that has no point would be read at point 0; such a slot is refused, and a
  // liquid-only slot without a saturation table alike, as nothing could be taken from it.
  if ((phase != PhaseState::kVapour && component.count < 1) ||
      (phase != PhaseState::kLiquid && component.data.ComponentTableRecord.ideal_gas_count < 1)) {
    return component.Report(PropertyError::kVapourPressuresNotRising);
  }

  if (constants.lower_limit_temperature < 0.1) constants.lower_limit_temperature = 0.2;
  if (constants.critical_volume > kLowestCriticalDensity) {
    constants.critical_volume = constants.molecular_weight / constants.critical_volume;
  }
  if (phase == PhaseState::kVapour) return CompleteVapourOnly(component);

  // The point that came first in the input says whether a row was given.
  const bool has_vapour_pressures = IsValueGiven(component.saturation.vapour_pressure(1));
  SortTableRowsByKey(component.saturation, kSaturationRowOrder, 1, component.count);
  if (phase == PhaseState::kLiquid) return CompleteLiquidOnly(component);
  CompleteTwoPhase(component, has_vapour_pressures);
}

}  // namespace

ComponentReportFlags PrepareOldComponentTables(const OldInputContext& old) {
  ComponentReportFlags reported;
  for (Int slot = 1; slot <= old.package.input.component_slot_count; ++slot) {
    CompleteComponent({old, slot, reported(slot)});
  }
  return reported;
}

}  // namespace plate
