// Pure-component data of the property package, by component slot.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/property_codes.h"
#include "data/properties/property_limits.h"

namespace plate {

using ComponentTableRow = Array<double, kMaxComponentPoints>;  ///< One quantity at the points of a component table.

/// Coefficients of the vapour-pressure equation; `d` below 1e15 selects its reduced form.
struct VapourPressureCoefficients {
  double a = kNotGiven;
  double b = kNotGiven;
  double c = kNotGiven;
  double d = kNotGiven;
};

/// The constants of a component.
struct PureComponentConstants {
  double critical_temperature = kNotGiven;     ///< K.
  double critical_pressure = kNotGiven;        ///< Pa.
  double critical_volume = kNotGiven;          ///< m3/kmol; a value above 10 is the critical density, kg/m3.
  double lower_limit_temperature = kNotGiven;  ///< K, from which the vapour-pressure equation holds.
  double lower_limit_ln_pressure = kNotGiven;  ///< ln of the vapour pressure in Pa at that limit.
  double acentric_factor = kNotGiven;
  VapourPressureCoefficients vapour_pressure;
  double molecular_weight = kNotGiven;                       ///< kg/kmol.
  PhaseState ComponentPhaseIndicator = PhaseState::kLiquid;  ///< The phases that the component can take.
};

/// A component along its saturation line, at rising temperatures.
struct SaturationRows {
  ComponentTableRow temperature = Filled(kNotGiven);      ///< K.
  ComponentTableRow density = Filled(kNotGiven);          ///< Of the liquid, kg/m3.
  ComponentTableRow specific_heat = Filled(kNotGiven);    ///< Of the liquid, J/(kg K).
  ComponentTableRow viscosity = Filled(kNotGiven);        ///< Of the liquid, Pa s.
  ComponentTableRow conductivity = Filled(kNotGiven);     ///< Of the liquid, W/(m K).
  ComponentTableRow surface_tension = Filled(kNotGiven);  ///< N/m.
  ComponentTableRow vapour_pressure = Filled(kNotGiven);  ///< Pa.
  ComponentTableRow latent_heat = Filled(kNotGiven);      ///< J/kg.
  ComponentTableRow vapour_enthalpy = Filled(kNotGiven);  ///< Of the saturated vapour, J/kg.
};

/// The rows of a saturation table in the order in which they are read and printed.
inline constexpr ComponentTableRow SaturationRows::*kSaturationRowOrder[] = {
    &SaturationRows::temperature,     &SaturationRows::density,      &SaturationRows::specific_heat,
    &SaturationRows::viscosity,       &SaturationRows::conductivity, &SaturationRows::surface_tension,
    &SaturationRows::vapour_pressure, &SaturationRows::latent_heat,  &SaturationRows::vapour_enthalpy};

/// A component as an ideal gas, at rising temperatures.
struct IdealGasRows {
  ComponentTableRow temperature = Filled(kNotGiven);    ///< K.
  ComponentTableRow enthalpy = Filled(kNotGiven);       ///< J/kg.
  ComponentTableRow specific_heat = Filled(kNotGiven);  ///< J/(kg K).
  ComponentTableRow viscosity = Filled(kNotGiven);      ///< Pa s.
  ComponentTableRow conductivity = Filled(kNotGiven);   ///< W/(m K).
};

/// The rows of an ideal-gas table in the order in which they are read and printed.
inline constexpr ComponentTableRow IdealGasRows::*kIdealGasRowOrder[] = {
    &IdealGasRows::temperature, &IdealGasRows::enthalpy, &IdealGasRows::specific_heat, &IdealGasRows::viscosity,
    &IdealGasRows::conductivity};

/// The tabulated data of a component.
struct PureComponentTables {
  SaturationRows saturation;
  IdealGasRows ideal_gas;
  Int saturation_count = 0;          ///< Points of the saturation table.
  Int ideal_gas_count = 0;           ///< Points of the ideal-gas table.
  bool has_surface_tension = false;  ///< Whether the saturation table holds surface tensions.
};

/// What characterises a petroleum fraction.
struct PetroleumFraction {
  double molar_average_boiling_point = kNotGiven;
  double volume_average_boiling_point = kNotGiven;
  double api_gravity = kNotGiven;
  double molecular_weight = kNotGiven;  ///< kg/kmol.
};

/// Everything held for one component slot. Slot c belongs to component line c of the property input.
struct ComponentSlot {
  PureComponentConstants ComponentConstants;
  PureComponentTables ComponentTableRecord;
  DataSource DataSourceCode = DataSource::kUnset;
  Int ComponentBankCode = 0;  ///< The component's number in the bank of its data source.
  PetroleumFraction PetroleumFractionData;
  bool ComponentExportFlag = false;                ///< Asks for the component to be written out as input lines.
  double ComponentDiffusionParameter = kNotGiven;  ///< Diffusion volume given in the old input format.
};

/// All component slots.
using ComponentSlots = Array<ComponentSlot, kMaxComponents>;

/// Where the saturation state of a component comes from when K-values are taken from an outside source.
struct OutsideSource {
  Int selector = 0;  ///< Above 0 a stream, below 0 a NEL40 component, 0 none.
  bool non_condensable = false;
};

/// The outside sources of two components per row.
struct OutsideSourceTable {
  Array<OutsideSource, kMaxPropertyStreams, 2> source;  ///< (row, component).
  Int current_row = 0;                                  ///< 0 selects none.
};

}  // namespace plate
