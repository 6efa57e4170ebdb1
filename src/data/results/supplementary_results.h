#pragma once

#include "base/array.h"
#include "base/numeric.h"

namespace plate {

/// Index of arAreaRatio2, arReqArea and arURes: the overall coefficient on which the entry is based.
inline constexpr Int kCleanBasis = 1;
inline constexpr Int kDirtyBasis = 2;
inline constexpr Int kMarginBasis = 3;

/// The results that only the host reads. Hot and HS are stream 1, Cold and CS stream 2. The properties of a phase that
/// is absent at an end stay not given.
struct SupplementaryResults {
  /// Available over required area with the clean, the dirty and the margin coefficient.
  Array<double, 3> arAreaRatio2 = Filled(kNotGiven);
  /// Required area with the clean, the dirty and the margin coefficient, m2.
  Array<double, 3> arReqArea = Filled(kNotGiven);
  /// Film resistance of stream 1, m2 K/W.
  double ResHot = kNotGiven;
  /// Fouling resistance of stream 1, m2 K/W.
  double ResFoulHot = kNotGiven;
  /// Wall resistance, m2 K/W.
  double ResWall = kNotGiven;
  /// Fouling resistance of stream 2, m2 K/W.
  double ResFoulCold = kNotGiven;
  /// Film resistance of stream 2, m2 K/W.
  double ResCold = kNotGiven;
  /// Overall resistance: clean, dirty and with the margin, m2 K/W.
  Array<double, 3> arURes = Filled(kNotGiven);
  /// Reciprocal fouling resistance of each stream that fouls, W/m2 K.
  Array<double, 2> arFoulHTC = Filled(kNotGiven);
  /// Shares of the clean resistance: film 1, 0, wall, 0, film 2, percent.
  Array<double, 5> TRCleanPercent = Filled(kNotGiven);
  /// Shares of the dirty resistance: film 1, fouling 1, wall, fouling 2, film 2, percent.
  Array<double, 5> TRDirtyPercent = Filled(kNotGiven);

  /// Liquid Reynolds number of each stream at its inlet.
  Array<double, 2> ReLiqIn = Filled(kNotGiven);
  /// Liquid Reynolds number of each stream at its outlet.
  Array<double, 2> ReLiqOut = Filled(kNotGiven);
  /// Vapour Reynolds number of each stream at its inlet.
  Array<double, 2> ReVapIn = Filled(kNotGiven);
  /// Vapour Reynolds number of each stream at its outlet.
  Array<double, 2> ReVapOut = Filled(kNotGiven);
  /// Liquid Prandtl number of each stream at its inlet.
  Array<double, 2> PrLiqIn = Filled(kNotGiven);
  /// Liquid Prandtl number of each stream at its outlet.
  Array<double, 2> PrLiqOut = Filled(kNotGiven);
  /// Vapour Prandtl number of each stream at its inlet.
  Array<double, 2> PrVapIn = Filled(kNotGiven);
  /// Vapour Prandtl number of each stream at its outlet.
  Array<double, 2> PrVapOut = Filled(kNotGiven);

  /// Duty of stream 1: liquid; two-phase liquid-sensible, latent and vapour-sensible; vapour; total, W.
  Array<double, 6> arHeatLoadHot = Filled(kNotGiven);
  /// Duty of stream 2 by the same zones, W.
  Array<double, 6> arHeatLoadCold = Filled(kNotGiven);
  /// Shares of those zones in the duty of stream 1, then 100, percent.
  Array<double, 6> arHeatLoadPerHot = Filled(kNotGiven);
  /// Shares of those zones in the duty of stream 2, then 100, percent.
  Array<double, 6> arHeatLoadPerCold = Filled(kNotGiven);
  /// Weight of the empty plate pack, kg.
  double PackWeight = kNotGiven;
  /// Weight of the plate pack filled with water, kg.
  double TotalPackWeight = kNotGiven;
  /// Weight of the fluids, kg; never formed.
  double FluidWeight = kNotGiven;
  /// Flow cross-section of each stream, m2.
  Array<double, 2> TotalFlowArea = Filled(kNotGiven);
  /// Conductivity of the plate at the estimated wall temperature, W/m K.
  double PlateThCond = kNotGiven;
  /// Bubble temperature of stream 1 when it changes phase, K.
  double TempBubPtHS = kNotGiven;
  /// Bubble temperature of stream 2 when it changes phase, K.
  double TempBubPtCS = kNotGiven;
  /// Dew temperature of stream 1 when it changes phase, K.
  double TempDewPtHS = kNotGiven;
  /// Dew temperature of stream 2 when it changes phase, K.
  double TempDewPtCS = kNotGiven;
  /// Danger of port maldistribution: 2 yes, 1 no.
  Int MalDistribution = 0;

  /// Liquid density at the inlet of stream 1, kg/m3.
  double DensLiqInHS = kNotGiven;
  /// Liquid density at the inlet of stream 2, kg/m3.
  double DensLiqInCS = kNotGiven;
  /// Liquid density at the outlet of stream 1, kg/m3.
  double DensLiqOutHS = kNotGiven;
  /// Liquid density at the outlet of stream 2, kg/m3.
  double DensLiqOutCS = kNotGiven;
  /// Vapour density at the inlet of stream 1, kg/m3.
  double DensVapInHS = kNotGiven;
  /// Vapour density at the inlet of stream 2, kg/m3.
  double DensVapInCS = kNotGiven;
  /// Vapour density at the outlet of stream 1, kg/m3.
  double DensVapOutHS = kNotGiven;
  /// Vapour density at the outlet of stream 2, kg/m3.
  double DensVapOutCS = kNotGiven;

  /// Liquid specific heat at the inlet of stream 1, J/kg K.
  double SpHtLiqInHS = kNotGiven;
  /// Liquid specific heat at the inlet of stream 2, J/kg K.
  double SpHtLiqInCS = kNotGiven;
  /// Liquid specific heat at the outlet of stream 1, J/kg K.
  double SpHtLiqOutHS = kNotGiven;
  /// Liquid specific heat at the outlet of stream 2, J/kg K.
  double SpHtLiqOutCS = kNotGiven;
  /// Vapour specific heat at the inlet of stream 1, J/kg K.
  double SpHtVapInHS = kNotGiven;
  /// Vapour specific heat at the inlet of stream 2, J/kg K.
  double SpHtVapInCS = kNotGiven;
  /// Vapour specific heat at the outlet of stream 1, J/kg K.
  double SpHtVapOutHS = kNotGiven;
  /// Vapour specific heat at the outlet of stream 2, J/kg K.
  double SpHtVapOutCS = kNotGiven;

  /// Liquid viscosity at the inlet of stream 1, Pa s.
  double ViscLiqInHS = kNotGiven;
  /// Liquid viscosity at the inlet of stream 2, Pa s.
  double ViscLiqInCS = kNotGiven;
  /// Liquid viscosity at the outlet of stream 1, Pa s.
  double ViscLiqOutHS = kNotGiven;
  /// Liquid viscosity at the outlet of stream 2, Pa s.
  double ViscLiqOutCS = kNotGiven;
  /// Vapour viscosity at the inlet of stream 1, Pa s.
  double ViscVapInHS = kNotGiven;
  /// Vapour viscosity at the inlet of stream 2, Pa s.
  double ViscVapInCS = kNotGiven;
  /// Vapour viscosity at the outlet of stream 1, Pa s.
  double ViscVapOutHS = kNotGiven;
  /// Vapour viscosity at the outlet of stream 2, Pa s.
  double ViscVapOutCS = kNotGiven;

  /// Liquid thermal conductivity at the inlet of stream 1, W/m K.
  double ThCoLiqInHS = kNotGiven;
  /// Liquid thermal conductivity at the inlet of stream 2, W/m K.
  double ThCoLiqInCS = kNotGiven;
  /// Liquid thermal conductivity at the outlet of stream 1, W/m K.
  double ThCoLiqOutHS = kNotGiven;
  /// Liquid thermal conductivity at the outlet of stream 2, W/m K.
  double ThCoLiqOutCS = kNotGiven;
  /// Vapour thermal conductivity at the inlet of stream 1, W/m K.
  double ThCoVapInHS = kNotGiven;
  /// Vapour thermal conductivity at the inlet of stream 2, W/m K.
  double ThCoVapInCS = kNotGiven;
  /// Vapour thermal conductivity at the outlet of stream 1, W/m K.
  double ThCoVapOutHS = kNotGiven;
  /// Vapour thermal conductivity at the outlet of stream 2, W/m K.
  double ThCoVapOutCS = kNotGiven;

  /// Liquid surface tension at the inlet of stream 1, N/m.
  double SurTenLiqInHS = kNotGiven;
  /// Liquid surface tension at the inlet of stream 2, N/m.
  double SurTenLiqInCS = kNotGiven;
  /// Liquid surface tension at the outlet of stream 1, N/m.
  double SurTenLiqOutHS = kNotGiven;
  /// Liquid surface tension at the outlet of stream 2, N/m.
  double SurTenLiqOutCS = kNotGiven;
  /// Fifth vapour property at the inlet of stream 1.
  double SurTenVapInHS = kNotGiven;
  /// Fifth vapour property at the inlet of stream 2.
  double SurTenVapInCS = kNotGiven;
  /// Fifth vapour property at the outlet of stream 1.
  double SurTenVapOutHS = kNotGiven;
  /// Fifth vapour property at the outlet of stream 2.
  double SurTenVapOutCS = kNotGiven;

  /// Vapour molecular weight at the inlet of stream 1 when it changes phase, kg/kmol.
  double MolWtVapInHS = kNotGiven;
  /// Vapour molecular weight at the inlet of stream 2 when it changes phase, kg/kmol.
  double MolWtVapInCS = kNotGiven;
  /// Vapour molecular weight at the outlet of stream 1 when it changes phase, kg/kmol.
  double MolWtVapOutHS = kNotGiven;
  /// Vapour molecular weight at the outlet of stream 2 when it changes phase, kg/kmol.
  double MolWtVapOutCS = kNotGiven;
  /// Dew-point less bubble-point enthalpy of stream 1 when it changes phase, J/kg.
  double LatHtHS = kNotGiven;
  /// Dew-point less bubble-point enthalpy of stream 2 when it changes phase, J/kg.
  double LatHtCS = kNotGiven;
  /// Inlet less outlet pressure of stream 1, Pa.
  double PresDropCalcHS = kNotGiven;
  /// Inlet less outlet pressure of stream 2, Pa.
  double PresDropCalcCS = kNotGiven;
  /// Channel gap, m.
  double PlateGap = kNotGiven;
  /// Mass flow of each stream through one exchanger, kg/s.
  Array<double, 2> FlowPerExch = Filled(kNotGiven);
  /// Log mean of the end temperature differences of a co- or counter-current exchanger, K.
  double ExchLMTD = kNotGiven;
  /// Plates of one exchanger, end plates included.
  Int PlatesPerExch = 0;
};

}  // namespace plate
