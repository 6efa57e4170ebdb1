/*
 * Lists the names that a host exchanges with the engine, each with the form that fixes how many
 * elements it has and how its lines are labelled. HostValues declares its maps from these lists,
 * and the case reader looks names up in them, so a key left out here is unknown to both. The order
 * of a list is also the order in which values and faults are written.
 */
#include "keys.h"

#include <sstream>

namespace plate::host {
namespace {

/// Adds keys of one form, their names separated by blanks.
void Add(std::vector<Key>& keys, Form form, const char* names) {
  // Neighbouring literals are joined before they get here, so each but the last of a list must end
  // in a blank. Without it, PlateMaterial and FlowDistributionCalcs would become one key,
  // PlateMaterialFlowDistributionCalcs.
  std::istringstream words(names);
  for (std::string name; words >> name;) keys.push_back({name, form});
}

}  // namespace

// A name should stand once in a list: FindKey stops at the first match, and a second entry with
// another form would not be reached.
std::vector<Key> InputKeys() {
  std::vector<Key> keys;
  Add(keys, Form::kNumber,
      "IncludeNozzDPCalc OptItemNum OptPathCaseNum PlateProgMode PercentFoulingMargin PlateMaterial "
      "FlowDistributionCalcs StreamWasSwapped CorrelationVersionNumber SideOneIsHot DesignCalcMethod "
      "HorizontalPortCentreDistance VerticalPortCentreDistance PlateThickness CompressedPlatePitch PortDiameter "
      "PlateWidth AreaOfPlateS NumberOfPlatesForArea ChevronAngleToHorizontal ChevronAngleMixed "
      "CompressedPlatePitchOnSideOne CompressedPlatePitchOnSideTwo DoubleBankingOption PlateGeometry "
      "ExchangerNumber PlateSymmetry PlatePerfAnalMethod PlatePerfAnalMethod2 PlateThermalCond");
  // These values are written in double quotes. The values fuzzer knows both keys by name in order
  // to quote them, so a further text key has to be named there as well, or it would be given bare
  // words.
  Add(keys, Form::kText, "PlateManufacturer PlateName");
  // Two values on one line, as in "FlowRate = 2 3". A third is refused, and a dash leaves one of
  // them empty.
  Add(keys, Form::kPair,
      "FlowRate InletMassQuality OutletMassQuality InletTemperature OutletTemperature InletPressure "
      "AllowablePressureDrop FoulingResistance HeatLoad ReviseForHeatBalance LiquidHeatTrCoeff TwoPhaseHeatTrCoeff "
      "VaporHeatTrCoeff LiquidHTCMultiplier TwoPhaseHTCMultiplier VaporHTCMultiplier MaximumHeatFlux "
      "PressureDropInPorts MaximumVelocity MinimumVelocity PressureDropMultiplier EstimatedPressureDrop "
      "TemperatureLow TemperatureHigh ApplicationType NumberOfCurves NumberOfPointsOnCurve TotalNumberChannels "
      "NumberOfPasses InletPortPoint OutletPortPoint NumberOfChannelsInPass1 NumberOfChannelsInPass2 "
      "NumberOfChannelsInPass3 NumberOfChannelsInPass4 NumberOfChannelsInPass5 NozNomSizeHS NozNomSizeCS "
      "NozNomDiaHS NozNomDiaCS NozActODHS NozActODCS NozActIDHS NozActIDCS NozWallThkHS NozWallThkCS NozLengthHS "
      "NozLengthCS");
  // One line without brackets, with at most 16 values.
  Add(keys, Form::kPerformancePoints,
      "EnhancementRe EnhancementFrictionFactor EnhancementColburnJ EnhancementRe2 EnhancementFrictionFactor2 "
      "EnhancementColburnJ2");
  // One line for each stream, with one value for each curve slot: the second value of
  // PressureReference[1] stands at the slot of the curves labelled [1,2].
  Add(keys, Form::kCurvePressures, "PressureReference");
  // One line for each curve, as LiquidDensity[1,2]. All these arrays share one layout, so the same
  // element number means the same point of the same curve in each. A point left out in the middle
  // of a line needs a dash, or the later values move to other points.
  Add(keys, Form::kCurves,
      "Temperature SpecificEnthalpy VaporMassFraction HtLdCumul LiquidDensity LiquidSpecificHeat LiquidViscosity "
      "LiquidThermalConductivity LiquidSurfaceTension LiquidMolecularWeight NonNewtonianFlowKValue "
      "NonNewtonianFlownValue VaporDensity VaporSpecificHeat VaporViscosity VaporThermalConductivity "
      "VaporMolecularWeight Liquid2MassFraction Liquid2Density Liquid2SpecificHeat Liquid2Viscosity "
      "Liquid2ThermalConductivity Liquid2SurfaceTension Liquid2MolecularWeight");
  return keys;
}

// No key here is a text, and the fuzzers' check relies on that when it reads every result as a
// number. Some names are also inputs, so the two lists belong in separate HostValues.
std::vector<Key> ResultKeys() {
  std::vector<Key> keys;
  Add(keys, Form::kNumber,
      "AreaRatio TotalHeatExchanged FoulingMargin DoubleBankingOption PlatePerfMethodHS PlatePerfMethodCS "
      "PlateMaterial ExchangerNumber PlatesTotal EquipCost UnitCost NumberOfDesigns MalDistribution PlatesPerExch "
      "ProgramMode HTCMultiplierHS HTCSpecifiedHS PDMultiplierHS HTCMultiplierCS HTCSpecifiedCS PDMultiplierCS "
      "HorizontalPortCentreDistance VerticalPortCentreDistance PlateThickness CompressedPlatePitch PortDiameter "
      "AreaOfPlate ChevronAngle PlateWidth PlateFlowWidth EffSurfTotal PlateLength HTCHotSide HTCColdSide HTCWall "
      "HTCClean HTCDirty HTCMargin MTDCorrected ResHot ResFoulHot ResWall ResFoulCold ResCold PackWeight "
      "TotalPackWeight FluidWeight PlateThCond PlateGap ExchLMTD TempBubPtHS TempBubPtCS TempDewPtHS TempDewPtCS "
      "LatHtHS LatHtCS PresDropCalcHS PresDropCalcCS DensLiqInHS DensLiqInCS DensLiqOutHS DensLiqOutCS DensVapInHS "
      "DensVapInCS DensVapOutHS DensVapOutCS SpHtLiqInHS SpHtLiqInCS SpHtLiqOutHS SpHtLiqOutCS SpHtVapInHS "
      "SpHtVapInCS SpHtVapOutHS SpHtVapOutCS ViscLiqInHS ViscLiqInCS ViscLiqOutHS ViscLiqOutCS ViscVapInHS "
      "ViscVapInCS ViscVapOutHS ViscVapOutCS ThCoLiqInHS ThCoLiqInCS ThCoLiqOutHS ThCoLiqOutCS ThCoVapInHS "
      "ThCoVapInCS ThCoVapOutHS ThCoVapOutCS SurTenLiqInHS SurTenLiqInCS SurTenLiqOutHS SurTenLiqOutCS "
      "SurTenVapInHS SurTenVapInCS SurTenVapOutHS SurTenVapOutCS MolWtVapInHS MolWtVapInCS MolWtVapOutHS "
      "MolWtVapOutCS");
  // As many values as an array link can hold; writing stops at the last one filled.
  // TotalNumberChannels, NumberOfPasses, InletPortPoint and OutletPortPoint are pairs among the
  // inputs but lists here. Names are compared letter by letter, so NumberofChannelsInPass1 is a
  // different key from the input NumberOfChannelsInPass1.
  Add(keys, Form::kList,
      "arMassFlowRate arInletTemperature arOutletTemperature arInletPressure arMaxDP arQualityIn arQualityOut "
      "arMaxPlateVel arOutletPressure LiquidMassHot LiquidMassCold VaporMassHot VaporMassCold TotalNumberChannels "
      "NumberOfPasses InletPortPoint OutletPortPoint arMaxPortVel DPTotal DPPlateTotal DPPortTotal DpNozzTotal "
      "DpNozzInlet DpNozzOutlet arAreaRatio arPortDpHot arPortDpCold arPlateDPHot arPlateDPCold arTotalDPHot "
      "arTotalDPCold arHorizDist arVertDist arPortDiam arPlateArea arChevAngle arTotalArea arDesignDisplayNumber "
      "arNumberExchangers arNumberPassHot arNumberPassCold arNumberChannelHot arNumberChannelCold arMaldDis "
      "arFoulHTC ReLiqIn ReLiqOut ReVapIn ReVapOut PrLiqIn PrLiqOut PrVapIn PrVapOut TotalFlowArea FlowPerExch "
      "arHeatLoadHot arHeatLoadCold arHeatLoadPerHot arHeatLoadPerCold arFoulResistance arWallStress arVelkaMsgs "
      "arResidenceVolume arResidenceTime arNozOD arNozID arNozLength arNozType arWeight arAreaRatio2 arReqArea "
      "arURes TRCleanPercent TRDirtyPercent DPPassPlateHot DPPassPlateCold DPPassPortHot DPPassPortCold "
      "NumberofChannelsInPass1 NumberofChannelsInPass2 NumberofChannelsInPass3 NumberofChannelsInPass4 "
      "NumberofChannelsInPass5 arDist arTempHot arTempCold arTempWall arPressHot arPressCold arQualityHot "
      "arQualityCold arHeatLoad arHTCHot arHTCCold arHTCWall arPoints arVoid arReNoLiqHot arReNoLiqCold "
      "arReNoVapHot arReNoVapCold arPlateVelLiqHot arPlateVelLiqCold arPlateVelVapHot arPlateVelVapCold "
      "arWallShearStressHot arWallShearStressCold arPassNumber arSectionNumber arPassNumberHot arPassNumberCold");
  return keys;
}

}  // namespace plate::host
