/*
 * Checks the constants and tables of one component against limits and replaces each value by the
 * converted one. The constants come first, then the vapour pressure equation if its first
 * coefficient is given, then the tables that the phase indicator calls for. Conversion happens in
 * place, so each stored value must pass through its check just once, and whatever is needed as it
 * was typed must be copied beforehand. A rise in the error count during the checks leads to a
 * printed report of the component's data.
 */
#include "legacyprops/checks/component_checks.h"

#include "legacyprops/value_checks.h"

namespace plate {
namespace {

constexpr Int kLine403 = 403;
constexpr Int kRowOfLine403 = 21;
constexpr Int kDiffusionParameterItem = 6;

// Shared by the optional check of the constants and the required one for the vapour pressure
// equation, so that both judge the critical point alike.
constexpr Bands kCriticalTemperatureLimits = {5.0, 75.0, 750.0, 100000.0};
constexpr Bands kCriticalPressureLimits = {2e5, 1e6, 3e7, 1e9};
constexpr OldStyleCheck kTemperatureCheck = {true, Quantity::kTemperature, {1.0, 75.0, 1000.0, 2000.0}};
constexpr Bands kEnthalpyLimits = {-1e9, -1e7, 1e7, 1e9};

/// A component set whose values are being checked.
struct ComponentUnderCheck {
  // The references let the const methods change the component's data; only the references
  // themselves are fixed.
  const OldInputContext& old;
  Int slot = 0;
  const ComponentDataSetInput& input;
  ComponentSlot& component;

  // `value` is both the input and the place of the result. A second call on the same variable
  // would take the converted value for one in the input's unit.
  void Convert(OldLineGroup group, Int point, Int position, const OldStyleCheck& check, double& value) const {
    value = CheckOldItem(old, input.DataSetUnitSystem, {group, input.ComponentTableLayout, point, position, slot},
                         check, value)
                .value;
  }

  /// `position` counts through the items of lines 403 to 405.
  void ConvertConstant(Int position, const OldStyleCheck& check, double& value) const {
    // Point 0 stands for the header, which has no points; the table checks count theirs from 1.
    Convert(OldLineGroup::kComponentHeader, 0, position, check, value);
  }
};

void CheckConstants(const ComponentUnderCheck& set) {
  PureComponentConstants& constants = set.component.ComponentConstants;
  set.ConvertConstant(1, Required({1.0, 2.0, 300.0, 100000.0}), constants.molecular_weight);
  set.ConvertConstant(2, {false, Quantity::kTemperature, kCriticalTemperatureLimits}, constants.critical_temperature);
  set.ConvertConstant(3, {false, Quantity::kPressure, kCriticalPressureLimits}, constants.critical_pressure);
  set.ConvertConstant(4, {false, Quantity::kDensity, {100.0, 150.0, 800.0, 10000.0}}, constants.critical_volume);
  set.ConvertConstant(5, Optional({-5.0, -0.4, 0.8, 5.0}), constants.acentric_factor);

  // This value is read straight from the input rows and stored in the component, unlike the
  // constants above, which are converted where they stand.
  CheckLabelledItem(
      set.old, set.input.DataSetUnitSystem,
      {.stream = set.slot, .line = kLine403, .item = kDiffusionParameterItem, .label = "Diffusion Parameter"},
      {RangeCheckKind::kOptional, Quantity::kNone, {0.1, 2.0, 300.0, 10000.0}},
      set.input.ComponentRows(kRowOfLine403, kDiffusionParameterItem))
      .StoreIn(set.component.ComponentDiffusionParameter);
}

/// The equation is in reduced form, so it makes the critical point, passed as it was given, a requirement.
void CheckVapourPressureEquation(const ComponentUnderCheck& set, double critical_temperature,
                                 double critical_pressure) {
  // The critical values are copies in the input's units, and their conversions are dropped. The
  // stored ones were already converted by CheckConstants and would be converted twice if they were
  // checked here.
  set.ConvertConstant(2, {true, Quantity::kTemperature, kCriticalTemperatureLimits}, critical_temperature);
  set.ConvertConstant(3, {true, Quantity::kPressure, kCriticalPressureLimits}, critical_pressure);
  VapourPressureCoefficients& coefficients = set.component.ComponentConstants.vapour_pressure;
  set.ConvertConstant(13, Required({-12.0, -10.0, -6.0, -5.0}), coefficients.a);
  set.ConvertConstant(14, Required({-6.0, -1.0, 3.0, 6.0}), coefficients.b);
  set.ConvertConstant(15, Required({-14.0, -8.0, 0.0, 9.0}), coefficients.c);
  set.ConvertConstant(16, Required({-100.0, -10.0, 10.0, 20.0}), coefficients.d);
}

/// Checks a table point by point, with one check for each of its leading rows; the first row is the temperature.
template <typename Table>
void CheckTable(const ComponentUnderCheck& set, OldLineGroup group, Table& table,
                Row<ComponentTableRow Table::*const> rows, Row<const OldStyleCheck> checks, Int count) {
  // The number of checks sets how many rows are treated; rows beyond it stay untouched and
  // unconverted.
  for (Int point = 1; point <= count; ++point) {
    for (Int position = 1; position <= checks.size(); ++position) {
      ComponentTableRow& row = table.*rows(position);
      // Must come before the conversion, so that the next point receives the value as typed and is
      // converted once in its own turn. A value given at point 1 alone thus travels to points 2
      // and 3 step by step. A missing temperature is not filled, and the last point copies nothing
      // beyond the table's count.
      if (position > 1 && point < count && !IsValueGiven(row(point + 1))) row(point + 1) = row(point);
      set.Convert(group, point, position, checks(position), row(point));
    }
  }
}

void CheckSaturationTable(const ComponentUnderCheck& set, bool has_equation) {
  constexpr Int kLiquidRows = 6;
  PureComponentTables& tables = set.component.ComponentTableRecord;
  // The order must match kSaturationRowOrder, as checks and rows are paired by position. The
  // saturation pressure is required only without an equation, and the vapour enthalpy at every
  // point once the first point has it.
  const Array<OldStyleCheck, 9> checks = {
      kTemperatureCheck,
      {true, Quantity::kDensity, {10.0, 100.0, 3000.0, 10000.0}},
      {true, Quantity::kSpecificHeat, {0.1, 500.0, 10000.0, 100000.0}},
      {true, Quantity::kViscosity, {1e-7, 1e-5, 0.1, 99999.0}},
      {true, Quantity::kThermalConductivity, {1e-4, 0.02, 2.0, 200.0}},
      {false, Quantity::kSurfaceTension, {0.0, 1e-4, 0.1, 10.0}},
      {!has_equation, Quantity::kPressure, {1e-9, 100.0, 3e7, 1e8}},
      {true, Quantity::kSpecificEnthalpy, {0.0, 10000.0, 2.5e6, 3e6}},
      {IsValueGiven(tables.saturation.vapour_enthalpy(1)), Quantity::kSpecificEnthalpy, kEnthalpyLimits}};
  const bool liquid_only = set.component.ComponentConstants.ComponentPhaseIndicator == PhaseState::kLiquid;
  // For a liquid alone the checks end with the surface tension, so its pressure and enthalpies are
  // neither demanded nor converted.
  CheckTable<SaturationRows>(set, OldLineGroup::kComponentLiquid, tables.saturation, kSaturationRowOrder,
                             Row(checks).First(liquid_only ? kLiquidRows : checks.size()), tables.saturation_count);
}

/// Either the specific heats or the enthalpies must be given; the first point decides which.
void CheckIdealGasTable(const ComponentUnderCheck& set) {
  PureComponentTables& tables = set.component.ComponentTableRecord;
  // With both or neither given at the first point, the specific heat is the required one and the
  // enthalpy is optional.
  const bool by_enthalpy =
      IsValueGiven(tables.ideal_gas.enthalpy(1)) && !IsValueGiven(tables.ideal_gas.specific_heat(1));
  const Array<OldStyleCheck, 5> checks = {kTemperatureCheck,
                                          {by_enthalpy, Quantity::kSpecificEnthalpy, kEnthalpyLimits},
                                          {!by_enthalpy, Quantity::kSpecificHeat, {0.1, 500.0, 20000.0, 100000.0}},
                                          {true, Quantity::kViscosity, {1e-8, 1e-6, 1e-3, 0.01}},
                                          {true, Quantity::kThermalConductivity, {1e-4, 0.005, 2.0, 20.0}}};
  CheckTable<IdealGasRows>(set, OldLineGroup::kComponentIdealGas, tables.ideal_gas, kIdealGasRowOrder, checks,
                           tables.ideal_gas_count);
}

}  // namespace

void CheckComponentPropertyInput(const OldInputContext& old, Int slot) {
  const ComponentUnderCheck set = {old, slot, old.package.input.component_sets(slot),
                                   old.package.tables.component(slot)};
  const DataSource source = set.component.DataSourceCode;
  // Returns before anything is converted, so data that did not come from input lines stay as they
  // are.
  if (source == DataSource::kUserBankSetNotFound || !IsGivenInInput(source)) return;

  const Int errors_before = old.errors();
  // A copy made before CheckConstants converts the constants; the equation's check needs the
  // critical point in the input's units.
  const PureComponentConstants given = set.component.ComponentConstants;
  const bool has_equation = IsValueGiven(given.vapour_pressure.a);
  CheckConstants(set);
  if (has_equation) CheckVapourPressureEquation(set, given.critical_temperature, given.critical_pressure);
  // An indicator that names neither phase alone leads to both tables being checked.
  if (given.ComponentPhaseIndicator != PhaseState::kVapour) CheckSaturationTable(set, has_equation);
  if (given.ComponentPhaseIndicator != PhaseState::kLiquid) CheckIdealGasTable(set);
  // The count may already include errors found before this call, so the comparison is with its
  // value on entry, not with 0.
  if (old.errors() != errors_before) {
    PrintComponentDataReport(old.report(), 0, slot, {ReportPart::kInput, set.input.ComponentTableLayout});
  }
}

}  // namespace plate
