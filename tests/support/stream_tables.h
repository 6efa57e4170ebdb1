// Ready-made property tables, as the property stage would leave them, for tests of what comes after it.
#pragma once

#include "data/properties/phase_properties.h"
#include "data/properties/property_package_tables.h"

namespace plate::testing_support {

/// The fixtures' liquids and gases have no enthalpy at this temperature, K.
inline constexpr double kEnthalpyDatum = 273.15;

/// Round values for water near room temperature.
inline constexpr PhaseProperties kPlainWater{1000.0, 4200.0, 1e-3, 0.6, 0.07};

/// Air at 300 K and 1 bar.
inline constexpr PhaseProperties kPlainAir{1.161, 1007.0, 1.85e-5, 0.0263};

/// Water and steam at saturation, from the steam tables.
struct SaturatedWater {
  double pressure;         ///< Pa.
  double temperature;      ///< K.
  double liquid_enthalpy;  ///< J/kg.
  double vapour_enthalpy;  ///< J/kg.
  PhaseProperties liquid;
  PhaseProperties vapour;

  constexpr double latent_heat() const { return vapour_enthalpy - liquid_enthalpy; }
};

inline constexpr SaturatedWater kWaterAt1Atm{
    101325.0, 373.15, 419.1e3, 2675.6e3, {958.4, 4216.0, 2.82e-4, 0.677, 0.0589}, {0.598, 2080.0, 1.22e-5, 0.0246}};
inline constexpr SaturatedWater kWaterAt1Bar{
    1e5, 372.76, 417.5e3, 2674.9e3, {958.6, 4215.0, 2.83e-4, 0.677, 0.0590}, {0.590, 2078.0, 1.22e-5, 0.0245}};
inline constexpr SaturatedWater kWaterAt10Bar{
    1e6, 453.03, 762.5e3, 2777.1e3, {887.1, 4405.0, 1.50e-4, 0.671, 0.0422}, {5.145, 2711.0, 1.50e-5, 0.0348}};

/// Takes the next free data set as a further level of the stream. Add all levels of one stream before the next stream.
inline DataSetTables& AddDataSet(PropertyPackageTables& tables, Int stream, double pressure, PhaseState phase) {
  Int index = 1;
  while (tables.set(index).DataSetStream != 0) ++index;
  DataSetRanges& range = tables.stream(stream).StreamDataSetRange;
  const Int first = range.first == 0 ? index : range.first;
  range = {first, index, {first, index}, {first, index}};
  tables.stream(stream).NewtonianStreamFlag = true;

  DataSetTables& set = tables.set(index);
  set.DataSetStream = stream;
  set.DataSetPressure = pressure;
  set.PhaseIndicator = phase;
  set.DataSourceCode = DataSource::kDirectInput;
  set.ThxCode = ThxOverride::kNone;
  set.DataSetLoadedFlag = 1;
  set.SaturationPressureSlopes = {{0.0, 0.0}, {1.0, 1.0}};
  set.TwoPhaseSlopeRows = {Filled(0.0), Filled(0.0), Filled(0.0)};
  for (Int level = first; level <= index; ++level) {
    tables.set(level).PressureDependenceCode =
        first == index ? PressureDependence::kIgnored : PressureDependence::kEstimated;
  }
  return set;
}

inline void AddCurvePoint(DataSetTables& set, double temperature, double enthalpy, double quality) {
  const Int point = ++set.TwoPhaseRange.count;
  set.ThxTable.temperature(point) = temperature;
  set.ThxTable.enthalpy(point) = enthalpy;
  set.ThxTable.quality(point) = quality;
  set.SetTemperatureRange = {set.ThxTable.temperature(1), temperature};
}

inline void SetTablePoint(PhaseRows& table, Int point, double temperature, const PhaseProperties& properties) {
  table.temperature(point) = temperature;
  table.density(point) = properties.density;
  table.specific_heat(point) = properties.specific_heat;
  table.viscosity(point) = properties.viscosity;
  table.conductivity(point) = properties.conductivity;
}

inline void AddLiquidPoint(DataSetTables& set, double temperature, const PhaseProperties& liquid) {
  SetTablePoint(set.LiquidPropertyTable, ++set.LiquidPointCount, temperature, liquid);
  set.LiquidPropertyTable.surface_tension(set.LiquidPointCount) = liquid.surface_tension;
}

inline void AddVapourPoint(DataSetTables& set, double temperature, const PhaseProperties& vapour) {
  SetTablePoint(set.VapourPropertyTable, ++set.VapourPointCount, temperature, vapour);
}

/// A liquid whose properties are the same at every temperature and pressure: h = cp (T - 273.15 K).
inline DataSetTables& AddConstantLiquid(PropertyPackageTables& tables, Int stream,
                                        const PhaseProperties& liquid = kPlainWater, double pressure = 1e5) {
  DataSetTables& set = AddDataSet(tables, stream, pressure, PhaseState::kLiquid);
  for (const double temperature : {kEnthalpyDatum, kEnthalpyDatum + 200.0}) {
    AddCurvePoint(set, temperature, liquid.specific_heat * (temperature - kEnthalpyDatum), 0.0);
    AddLiquidPoint(set, temperature, liquid);
  }
  set.ThxExtrapolationSlopes = {liquid.specific_heat, liquid.specific_heat};
  tables.stream(stream).PackageMolecularWeight = 18.015;
  return set;
}

/// A constant-property liquid that follows a power law.
inline DataSetTables& AddPowerLawLiquid(PropertyPackageTables& tables, Int stream, double consistency,
                                        double flow_index, const PhaseProperties& liquid = kPlainWater,
                                        double pressure = 1e5) {
  DataSetTables& set = AddConstantLiquid(tables, stream, liquid, pressure);
  set.PowerLawFlag = true;
  set.PowerLawTable = {Filled(consistency), Filled(flow_index)};
  tables.stream(stream).NewtonianStreamFlag = false;
  return set;
}

/// An ideal gas, given at 300 K and `pressure`, of which only the density varies: h = cp (T - 273.15 K).
inline DataSetTables& AddIdealGas(PropertyPackageTables& tables, Int stream, const PhaseProperties& gas = kPlainAir,
                                  double pressure = 1e5) {
  DataSetTables& set = AddDataSet(tables, stream, pressure, PhaseState::kVapour);
  for (const double temperature : {200.0, 800.0}) {
    PhaseProperties point = gas;
    point.density *= 300.0 / temperature;
    AddCurvePoint(set, temperature, gas.specific_heat * (temperature - kEnthalpyDatum), 1.0);
    AddVapourPoint(set, temperature, point);
  }
  set.ThxExtrapolationSlopes = {gas.specific_heat, gas.specific_heat};
  tables.stream(stream).PackageMolecularWeight = 8314.3 * gas.density * 300.0 / pressure;
  return set;
}

/// One level of water and steam, from 80 K below to 80 K above saturation with the saturated properties throughout.
/// With one level the saturation temperature is fixed; with two it follows the pressure.
inline DataSetTables& AddWaterAndSteam(PropertyPackageTables& tables, Int stream,
                                       const SaturatedWater& water = kWaterAt1Atm) {
  constexpr double kReach = 80.0;
  constexpr double kMolecularWeight = 18.015;
  DataSetTables& set = AddDataSet(tables, stream, water.pressure, PhaseState::kTwoPhase);
  const double boiling = water.temperature;
  AddCurvePoint(set, boiling - kReach, water.liquid_enthalpy - kReach * water.liquid.specific_heat, 0.0);
  AddCurvePoint(set, boiling, water.liquid_enthalpy, 0.0);
  AddCurvePoint(set, boiling, water.vapour_enthalpy, 1.0);
  AddCurvePoint(set, boiling + kReach, water.vapour_enthalpy + kReach * water.vapour.specific_heat, 1.0);
  set.TwoPhaseRange = {2, 3, 4};

  PhaseProperties superheated = water.vapour;
  superheated.density *= boiling / (boiling + kReach);
  AddLiquidPoint(set, boiling - kReach, water.liquid);
  AddLiquidPoint(set, boiling, water.liquid);
  AddVapourPoint(set, boiling, water.vapour);
  AddVapourPoint(set, boiling + kReach, superheated);

  const double clapeyron =
      water.pressure * boiling * (1.0 / water.vapour.density - 1.0 / water.liquid.density) / water.latent_heat();
  set.ThxExtrapolationSlopes = {water.liquid.specific_heat, water.vapour.specific_heat};
  set.SaturationPressureSlopes = {{clapeyron, clapeyron}, {water.liquid.specific_heat * clapeyron, 1500.0 * clapeyron}};
  set.TwoPhaseSlopeRows.dT_dh(1) = 1.0 / water.liquid.specific_heat;
  set.TwoPhaseSlopeRows.dT_dh(4) = 1.0 / water.vapour.specific_heat;

  PhasePoints& phases = set.PhasePointRows;
  phases = {.PhasePointPressure = water.pressure,
            .PointTemperature = set.ThxTable.temperature,
            .PhasePointBubbleIndex = 2,
            .PhasePointDewIndex = 3,
            .PhasePointCount = 4};
  phases.LiquidPhaseEnthalpy(1) = set.ThxTable.enthalpy(1);
  phases.VapourPhaseEnthalpy(4) = set.ThxTable.enthalpy(4);
  for (const Int point : {2, 3}) {
    set.TwoPhaseSlopeRows.latent_heat(point) = water.latent_heat();
    set.TwoPhaseSlopeRows.dx_dh(point) = 1.0 / water.latent_heat();
    phases.LiquidPhaseEnthalpy(point) = water.liquid_enthalpy;
    phases.VapourPhaseEnthalpy(point) = water.vapour_enthalpy;
    phases.VapourMoleFraction(point) = set.ThxTable.quality(point);
    phases.LiquidPhaseMolecularWeight(point) = phases.VapourPhaseMolecularWeight(point) = kMolecularWeight;
  }
  set.CondensationData.NonCondensableFraction = 0.0;

  StreamTables& whole = tables.stream(stream);
  whole.PackageMolecularWeight = kMolecularWeight;
  whole.SurfaceTensionFlag = true;
  whole.StreamCriticalPoint = {22.064e6, 647.1};
  return set;
}

}  // namespace plate::testing_support
