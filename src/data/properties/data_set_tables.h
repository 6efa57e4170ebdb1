// A data set: the properties of one stream at one pressure level, as the calculation reads them. All values are SI.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/property_codes.h"
#include "data/properties/property_limits.h"
#include "data/properties/property_rows.h"

namespace plate {

/// The landmarks of a T-h-x curve. Points up to `bubble` are liquid, points from `dew` on are vapour.
struct CurveRange {
  Int bubble = 0;  ///< Index of the bubble point; 0 for a curve of one phase.
  Int dew = 0;     ///< Index of the dew point; 0 for none.
  Int count = 0;   ///< Number of points.

  /// Whether the curve has both a bubble and a dew point.
  bool two_phase() const { return bubble > 0 && dew >= bubble; }
};

/// Where each report of a data set goes: 0 nowhere, 1 the print unit, 2 the second unit, 3 both.
struct ReportDestinations {
  Int input_report = 0;       ///< Thousands of the output code.
  Int data_set_report = 0;    ///< Hundreds.
  Int composition_table = 0;  ///< Tens.
  Int component_data = 0;     ///< Units.
};

/// Molecular weights, kg/kmol, at the points of the liquid and of the vapour table.
struct MolecularWeightRows {
  TableRow liquid = Filled(kNotGiven);
  TableRow vapour = Filled(kNotGiven);
};

/// dh/dT, J/(kg K), with which a curve is extended beyond its ends.
struct EndSpecificHeats {
  double below = kNotGiven;
  double above = kNotGiven;
};

/// How the bubble and dew points move with the logarithm of the pressure.
struct SaturationSlopes {
  BubbleAndDew temperature;  ///< dT/d ln P, K.
  BubbleAndDew enthalpy;     ///< dh/d ln P, J/kg.
};

/// Latent heat and slopes at the points of a curve.
struct SlopeRows {
  CurveRow latent_heat = Filled(kNotGiven);  ///< J/kg; 0 at single-phase points.
  CurveRow dT_dh = Filled(kNotGiven);        ///< K kg/J.
  CurveRow dx_dh = Filled(kNotGiven);        ///< kg/J; 0 at single-phase points.
};

/// Cubic against linear interpolation: element i for the interval ending at point i, element 1 their root mean square.
struct InterpolationErrorRows {
  CurveRow temperature = Filled(0.0);  ///< K.
  CurveRow quality = Filled(0.0);
};

/// Mass fractions of two liquid phases in the whole stream at the points of a curve.
struct LiquidFractionRows {
  CurveRow FirstLiquidFraction = Filled(0.0);
  CurveRow SecondLiquidFraction = Filled(0.0);
};

/// The state at which one of two liquid phases vanishes.
struct LiquidBoundary {
  double BoundaryTemperature = 0.0;              ///< K.
  double BoundaryEnthalpy = 0.0;                 ///< J/kg.
  double BoundaryQuality = 0.0;                  ///< Vapour mass fraction.
  Array<double, 2> BoundarySplit = Filled(0.0);  ///< Mass fractions of the first and the second liquid there.
  Int BoundaryPointIndex = 0;                    ///< The curve point at or just below the boundary; 0 for none.
  Int VanishingLiquid = 0;                       ///< 1 or 2.
};

/// The two phases separately, at the points of a curve.
struct PhasePoints {
  double PhasePointPressure = kNotGiven;                    ///< Pa.
  CurveRow PointTemperature = Filled(kNotGiven);            ///< K.
  CurveRow LiquidPhaseEnthalpy = Filled(kNotGiven);         ///< J/kg.
  CurveRow VapourPhaseEnthalpy = Filled(kNotGiven);         ///< J/kg.
  CurveRow VapourMoleFraction = Filled(kNotGiven);          ///< Moles of vapour per mole of stream.
  CurveRow LiquidPhaseMolecularWeight = Filled(kNotGiven);  ///< kg/kmol.
  CurveRow VapourPhaseMolecularWeight = Filled(kNotGiven);  ///< kg/kmol.
  Int PhasePointBubbleIndex = 0;                            ///< 0 for none.
  Int PhasePointDewIndex = 0;                               ///< 0 for none.
  Int PhasePointCount = 0;
  ExtraRow ExtraBubbleRow = ExtraRow::kNone;  ///< Whether point 1 is an added bubble point.
  ExtraRow ExtraDewRow = ExtraRow::kNone;     ///< Whether the last point is an added dew point.
  PhaseDataOrigin PhaseEnthalpyFlag = PhaseDataOrigin::kAbsent;
  PhaseDataOrigin PhaseMolecularWeightFlag = PhaseDataOrigin::kAbsent;

  /// The two indices and the count together.
  CurveRange range() const { return {PhasePointBubbleIndex, PhasePointDewIndex, PhasePointCount}; }
};

/// The six rows of the phase points in the order in which they are printed.
inline constexpr CurveRow PhasePoints::*kPhasePointRowOrder[] = {
    &PhasePoints::PointTemperature,           &PhasePoints::LiquidPhaseEnthalpy,
    &PhasePoints::VapourPhaseEnthalpy,        &PhasePoints::VapourMoleFraction,
    &PhasePoints::LiquidPhaseMolecularWeight, &PhasePoints::VapourPhaseMolecularWeight};

/// Mole fractions by (curve point, position of the component in its stream).
struct PhaseCompositionRows {
  Array<double, kMaxCurvePoints, kMaxComponents> liquid = Filled(kNotGiven);
  Array<double, kMaxCurvePoints, kMaxComponents> vapour = Filled(kNotGiven);
};

/// A component of a data set's phase compositions.
struct PhaseComponent {
  double bank_code = kNotGiven;             ///< A whole number; 0 for a component from no bank.
  double molecular_weight = kNotGiven;      ///< kg/kmol.
  double critical_temperature = kNotGiven;  ///< K.
  double critical_pressure = kNotGiven;     ///< Pa.
  double diffusion_volume = kNotGiven;      ///< Fuller volume.
};

/// A quantity of the two pseudo-components into which a condensing vapour is lumped.
struct PseudoComponentPair {
  double non_condensable = kNotGiven;
  double condensable = kNotGiven;
};

/// Data for the mass transfer of a vapour that condenses out of a non-condensable gas.
struct GasDiffusionData {
  double DiffusionCoefficient = kNotGiven;           ///< m2/s.
  double DiffusionReferenceTemperature = kNotGiven;  ///< K at which the coefficient holds.
  CurveRow MassTransferFactor = Filled(kNotGiven);   ///< By curve point.
  double NonCondensableFraction = kNotGiven;         ///< Mole fraction.
  PseudoComponentPair PseudoComponentDiffusionVolume;
  PseudoComponentPair PseudoComponentMolecularWeight;  ///< kg/kmol.
  DiffusionData DiffusionDataCode = DiffusionData::kNone;
};

/// One stream at one pressure level.
struct DataSetTables {
  Int DataSetStream = 0;               ///< The stream that owns the set; 0 for a set not in use.
  double DataSetPressure = kNotGiven;  ///< Pa.
  DataSource DataSourceCode = DataSource::kUnset;
  VleMethod VleMethodCode = VleMethod::kIdeal;
  MixingRule MixingRuleCode = MixingRule::kDefault;
  ThxOverride ThxCode = ThxOverride::kUnset;
  PhaseState PhaseIndicator = PhaseState::kLiquid;
  PressureDependence PressureDependenceCode = PressureDependence::kUnset;  ///< That of a stream's first set counts.
  StreamType StreamTypeCode = StreamType::kUnset;
  ReportDestinations OutputCodeDigits;
  Int DataBankCode = 0;
  bool BankExportFlag = false;         ///< Asks for the set to be written out as input lines.
  Int SetComponentCount = 0;           ///< 0 for a stream not given by components.
  double SetHeatLoadFlow = kNotGiven;  ///< Flow to which given heat loads refer, kg/s.
  TemperatureRange SetTemperatureRange;
  Int DataSetLoadedFlag = 0;  ///< 1 once the set has been loaded or generated.

  ThxRows ThxTable;
  CurveRange TwoPhaseRange;
  EndSpecificHeats ThxExtrapolationSlopes;
  SaturationSlopes SaturationPressureSlopes;
  SlopeRows TwoPhaseSlopeRows;
  InterpolationErrorRows ThxInterpolationError;

  LiquidRows LiquidPropertyTable;
  Int LiquidPointCount = 0;  ///< 0 for no table; on the old input path -1 asks for one to be estimated.
  VapourRows VapourPropertyTable;
  Int VapourPointCount = 0;  ///< As the liquid's.
  MolecularWeightRows PhaseMolecularWeightTable;
  bool PowerLawFlag = false;
  PowerLawRows PowerLawTable;

  bool SecondLiquidFlag = false;
  LiquidRows SecondLiquidPropertyTable;
  Int SecondLiquidPointCount = 0;
  CurveRow SecondLiquidMassFraction = Filled(kNotGiven);     ///< Of the whole stream, at the points as loaded.
  CurveRow SecondLiquidPhaseEnthalpy = Filled(kNotGiven);    ///< J/kg.
  CurveRow SecondLiquidMolecularWeight = Filled(kNotGiven);  ///< kg/kmol.
  LiquidFractionRows EffectiveLiquidThx;
  LiquidBoundary SecondLiquidBoundary;

  PhasePoints PhasePointRows;
  GasDiffusionData CondensationData;
  CurveRow PseudoCriticalTemperatureTable = Filled(0.0);  ///< Of the liquid, K; 10000 where none is formed.

  PhaseDataOrigin PhaseCompositionFlag = PhaseDataOrigin::kAbsent;    ///< Origin of the phase compositions.
  CompositionBasis PhaseCompositionBasis = CompositionBasis::kUnset;  ///< Basis on which they were supplied.
  PhaseDataOrigin PhaseComponentDataFlag = PhaseDataOrigin::kAbsent;  ///< Absent unless all have a molecular weight.
  Int PhaseComponentCount = 0;
  Array<PhaseComponent, kMaxComponents> SetComponentItems;  ///< By position of the component in its stream.
  PhaseCompositionRows PhaseCompositionTable;

  /// Whether the set is in use and has been given at least one curve point.
  bool has_curve() const { return DataSetStream > 0 && TwoPhaseRange.count > 0; }
};

}  // namespace plate
