#pragma once

#include "base/numeric.h"

/// The numbers of the engine's messages. The host holds their texts; docs/messages.md explains them.
namespace plate::message {

// Input items and input lines: 1 to 8 and 91 to 96.

/// Warning: an unusual input value. Line, item, stream, label slot; the value and the two warning limits.
inline constexpr Int kValueInWarningBand = 1;
/// Error: an input value outside its error band. Line, item, stream, label slot; the value and the two error limits.
inline constexpr Int kValueOutOfRange = 2;
/// Error: a required input value is not given. Line, item, stream, label slot.
inline constexpr Int kRequiredValueMissing = 3;
/// Error: an option code that is not allowed. Line, item, stream, label slot; the code.
inline constexpr Int kCodeNotAllowed = 4;
/// Warning: an input value that the heat balance needs is not given. Line, item, stream, label slot.
inline constexpr Int kValueOmitted = 7;

// Input processing, heat load, exchanger and results: 10 to 57 and 128.

/// Error: the ports need too many exchangers in parallel; counted as a warning while another plate gives a design.
/// The end that needs the largest port (1 inlet, 2 outlet), the limit, the number needed or reached.
inline constexpr Int kTooManyExchangers = 16;
/// Error: the numbers of passes or the ports of the two streams do not go together.
inline constexpr Int kPassArrangementImpossible = 17;
/// Note: in checking, the hot stream leaves colder than the cold stream.
inline constexpr Int kOutletTemperaturesCross = 22;
/// Warning: the port velocity needs several exchangers. Their number, the end (1 inlet, 2 outlet); velocity limit.
inline constexpr Int kExchangersAddedForPorts = 24;
/// Warning: an outlet port point was corrected. Stream, new port point.
inline constexpr Int kOutletPortCorrected = 25;
/// Warning: the channels of the passes do not add up to the total. Their sum, stream, given total, total used.
inline constexpr Int kChannelTotalReplaced = 26;
/// Warning: an inlet pressure is above 16 bar.
inline constexpr Int kInletPressureHigh = 27;
/// Warning: an inlet temperature is above 185 deg C.
inline constexpr Int kInletTemperatureHigh = 28;
/// Warning: the channel totals differ too much. Those of streams 1 and 2, the larger, the most that it may be.
inline constexpr Int kChannelTotalsDiffer = 29;
/// Error: the rating did not converge, broke down or met a temperature cross.
inline constexpr Int kRatingNotConverged = 30;
/// Warning: a pressure fell so low that it was held at its minimum. Stream.
inline constexpr Int kPressureHeldAtMinimum = 31;
/// Warning: the ports take so much of a pressure drop that the flow may divide unevenly. Section, stream; percent.
inline constexpr Int kPortShareHigh = 32;
/// Warning: the temperatures cross within the exchanger.
inline constexpr Int kTemperatureCross = 33;
/// Warning: the pressure drops of a stream's parallel sections could not be made equal. Stream.
inline constexpr Int kParallelFlowsNotBalanced = 34;
/// Warning: the flow distribution is wanted for a stream with several passes. Stream.
inline constexpr Int kFlowDistributionWithPasses = 35;
/// Warning: the flow distribution is calculated for a stream that changes phase. Stream.
inline constexpr Int kFlowDistributionWithPhaseChange = 36;
/// Warning: a named plate is asked for, but there is no plate data file.
inline constexpr Int kNoPlateDataFile = 37;
/// Warning: the named plate is not in the plate data file.
inline constexpr Int kPlateNotFound = 38;
/// Warning: the named plate is on file, but not with the chevron angle that its name asks for.
inline constexpr Int kPlateAngleNotFound = 39;
/// Error: the ports of a stream do not suit its number of passes. Inlet point, outlet point, stream.
inline constexpr Int kPortPointsInconsistent = 40;
/// Warning: the flow distribution is not calculated, because the rating with uniform flow had trouble.
inline constexpr Int kFlowDistributionSkipped = 41;
/// Warning: high port losses have switched the flow distribution on.
inline constexpr Int kFlowDistributionSwitchedOn = 42;
/// Note: the named plate is of the one manufacturer that has a note of its own.
inline constexpr Int kManufacturersPlate = 43;
/// Note: the plate is named from a data bank or a manufacturer.
inline constexpr Int kNamedPlate = 44;
/// Warning: the user's friction and Colburn curves were extrapolated.
inline constexpr Int kUserCurvesExtrapolated = 45;
/// Warning: the user's friction curve was extrapolated.
inline constexpr Int kUserFrictionCurveExtrapolated = 46;
/// Warning: the user's Colburn curve was extrapolated.
inline constexpr Int kUserColburnCurveExtrapolated = 47;
/// Warning: a candidate has no channels, which ends the design search. The next design number, the last stored.
inline constexpr Int kDesignWithoutChannels = 48;
/// Note: the user's friction and Colburn curves are used.
inline constexpr Int kUserCurvesInUse = 49;
/// Note: the user's friction curve is used.
inline constexpr Int kUserFrictionCurveInUse = 50;
/// Note: the user's Colburn curve is used.
inline constexpr Int kUserColburnCurveInUse = 51;
/// Error: a performance curve has fewer than two points.
inline constexpr Int kTooFewPerformancePoints = 52;
/// Error: double banking with more than one pass. The passes of the two streams.
inline constexpr Int kDoubleBankingNeedsOnePass = 53;
/// Error: a pressure drop exceeds the inlet pressure. Stream.
inline constexpr Int kPressureDropAboveInletPressure = 53;
/// Remark: the temperatures come within 0.1 K or cross in a section. Section.
inline constexpr Int kSectionPinched = 54;
/// Warning: a pressure drop exceeds the allowable one. Stream.
inline constexpr Int kPressureDropAboveAllowed = 55;
/// Remark: the wall conductivity is an input value, not that of a listed metal.
inline constexpr Int kUserWallConductivity = 56;
/// Remark: the area is less than the duty needs. Required and available area.
inline constexpr Int kAreaTooSmall = 57;
/// Warning: application type 1 or 2 was chosen. The stream.
inline constexpr Int kPhaseChangeApplication = 128;

// The host's property sets and the imported case: 82 to 87.
/// Warning: a T-h-x point has no table point within 0.1 K, so properties were interpolated. Stream, level; pressure.
inline constexpr Int kImportedPointsInterpolated = 82;
/// Warning: a stream's data come from databank code 1 or 2 of the component bank and are not imported. Stream.
inline constexpr Int kImportedBankFluidSkipped = 83;
/// Warning: a stream's data come from a user bank or from components and are not imported. Stream.
inline constexpr Int kImportedDataSourceSkipped = 84;
/// Note: an imported set has data source 8. Stream.
inline constexpr Int kImportedFromZedozi = 85;
/// Note: the imported property sets were converted and checked without a warning.
inline constexpr Int kImportedSetsAccepted = 86;
/// Note: the conversion of the imported case added no warning.
inline constexpr Int kImportedCaseAccepted = 87;

// Property package: 801 to 842 and 879.
/// Error: a stream has no usable property data. Stream, phase (0 liquid, 1 vapour, 2 any).
inline constexpr Int kNoPropertyData = 801;
/// Error: the enthalpies do not rise with the temperature. Stream, pressure level; quality.
inline constexpr Int kEnthalpiesNotRising = 802;
/// Error: the pressure levels of two streams are interleaved. The two streams.
inline constexpr Int kLevelsMixedUp = 803;
/// Error: a pressure level is out of order. Stream; pressure.
inline constexpr Int kLevelOutOfOrder = 804;
/// Error: two pressure levels differ by less than 0.01 percent. Stream.
inline constexpr Int kLevelsTooClose = 805;
/// Error: the bubble or dew points of two levels are implausibly close. The two levels, stream; two temperatures.
inline constexpr Int kSaturationPointsTooClose = 806;
/// Warning: a bubble or dew point was moved off that of the level before. Stream; pressure, old and new temperature.
inline constexpr Int kSaturationPointMoved = 807;
/// Error: a two-phase data set has too few usable points. Stream; pressure.
inline constexpr Int kTooFewTwoPhasePoints = 808;
/// Warning: unusable or redundant points of a data set were dropped. Stream; pressure.
inline constexpr Int kPointsDropped = 810;
/// Warning: phase enthalpies are missing, so all are estimated. Stream, missing for the liquid, for the vapour.
inline constexpr Int kPhaseEnthalpiesMissing = 811;
/// Warning: phase molecular weights are missing. Stream, phases (1 liquid, 2 vapour, 3 both).
inline constexpr Int kMolecularWeightsMissing = 812;
/// Warning: a phase composition does not add up to 1. Stream, phase (1 liquid, 2 vapour); temperature, sum.
inline constexpr Int kPhaseCompositionSum = 813;
/// Warning: a phase molecular weight is not that of the composition. Stream, phase; temperature, given, calculated.
inline constexpr Int kMolecularWeightConflict = 814;
/// Warning: the phase compositions have the wrong number of components. Stream, specified, found, valid.
inline constexpr Int kPhaseComponentCount = 815;
/// Warning: the dew-point density implies an odd compressibility. Stream; pressure, compressibility, molecular weight.
inline constexpr Int kUnlikelyCompressibility = 816;
/// Warning: the estimated phase molecular weights are unreliable. Stream; pressure.
inline constexpr Int kMolecularWeightsUnreliable = 817;
/// Warning: the estimated molecular weights of condensable and non-condensable are unreliable. Stream; pressure.
inline constexpr Int kPseudoComponentsUnreliable = 818;
/// Warning: the quality falls as the temperature rises. Stream; pressure.
inline constexpr Int kQualityFalls = 819;
/// Warning: the points of a T-h-x curve are far apart. Stream, data set; mean interpolation error.
inline constexpr Int kInterpolationError = 821;
/// Warning: data are given for one phase only, which the stream is taken to be. Stream.
inline constexpr Int kPhaseTakenFromData = 822;
/// Warning: no surface tension is given. Stream; the default used.
inline constexpr Int kDefaultSurfaceTension = 823;
/// Warning: the exchanger pressure is far from that of the property data. Stream; pressure of the data, exchanger.
inline constexpr Int kPressureFarFromData = 824;
/// Warning: some pressure levels are two-phase and others are not. Stream.
inline constexpr Int kMixedPhaseLevels = 825;
/// Warning: a bubble or dew point falls as the pressure rises. Stream, the two levels; two temperatures.
inline constexpr Int kSaturationPointsReversed = 826;
/// Note: heat loads were converted to specific enthalpies. Data set, stream.
inline constexpr Int kHeatLoadConverted = 827;
/// Warning: a data set repeats the pressure of the one before and is ignored. Stream; pressure.
inline constexpr Int kRepeatedPressureLevel = 828;
/// Note: a point was made the bubble or dew point. Stream; pressure, old temperature, quality step, new temperature.
inline constexpr Int kPointMovedToPhaseBoundary = 829;
/// Error: any other error of the package. P-number and its two references; its two values.
inline constexpr Int kPackageError = 831;
/// Warning: any other warning of the package. P-number and its two references; its two values.
inline constexpr Int kPackageWarning = 832;
/// Error or warning: NEL40 failed at a point. 1 saturation, 2 ideal gas, 3 liquid or 4 vapour, three codes;
/// temperature.
inline constexpr Int kNel40PointFailed = 833;
/// Note: the phase equilibrium failed at a point. Temperature.
inline constexpr Int kEquilibriumPointFailed = 834;
/// Note: the package ended because of errors.
inline constexpr Int kPackageEndedWithErrors = 835;
/// Warning: a liquid point with bad properties was removed. Stream; temperature, pressure.
inline constexpr Int kLiquidPointRemoved = 841;
/// Warning: a vapour point with bad properties was removed. Stream; temperature, pressure.
inline constexpr Int kVapourPointRemoved = 842;
/// Warning: an extrapolated dew point was held to a limit. Stream; extrapolated temperature, limit, pressure.
inline constexpr Int kExtrapolatedDewPointLimited = 879;

// Stream end states and heat balance: 851 to 877.

/// Note: a given temperature is not that of the given enthalpy. Stream; pressure, given and found temperature.
inline constexpr Int kTemperatureTakenFromEnthalpy = 851;
/// Note: a given quality is not that of the given enthalpy. Stream; pressure, given and found quality.
inline constexpr Int kQualityTakenFromEnthalpy = 852;
/// Warning: a temperature alone does not fix a state in an isothermal phase change. Stream; temperature, pressure.
inline constexpr Int kStateUndeterminedInPhaseChange = 853;
/// Note: the temperature gave way to the quality. Stream; pressure, given temperature and quality, new temperature.
inline constexpr Int kTemperatureTakenFromQuality = 854;
/// Note: the quality gave way to the temperature. Stream; pressure, given temperature and quality, new quality.
inline constexpr Int kQualityTakenFromTemperature = 855;
/// Note: end qualities were assumed for an isothermal phase change. Stream; inlet and outlet quality.
inline constexpr Int kEndQualitiesAssumed = 856;
/// Warning: the two ends have the same enthalpy, so the outlet is discarded. Stream; inlet and outlet temperature.
inline constexpr Int kNoEnthalpyChange = 858;
/// Error: fewer than three of mass flow, heat load, inlet state and outlet state are known. Stream.
inline constexpr Int kStreamUnderSpecified = 859;
/// Note: the result of the heat balance. Stream; heat load, mass flow, outlet temperature, outlet quality.
inline constexpr Int kStreamBalanced = 860;
/// Warning: a given temperature was moved by more than 2 K. Stream; given and new temperature.
inline constexpr Int kTemperatureMovedFar = 861;
/// Warning: the hot outlet was put at its bubble point. Stream; bubble-point temperature, outlet pressure.
inline constexpr Int kOutletPutAtBubblePoint = 862;
/// Error: the heat loads differ too much. Hot load, cold load, difference and its limit in percent.
inline constexpr Int kHeatLoadsIrreconcilable = 863;
/// Warning: the heat loads differ. Hot load, cold load, their mean, difference in percent.
inline constexpr Int kHeatLoadsDiffer = 864;
/// Error: the duty is beyond counter-current flow. Hot load, cold load, limit.
inline constexpr Int kDutyAboveCounterCurrentLimit = 865;
/// Error: the duty is beyond a co-current exchanger. Hot load, cold load, limit.
inline constexpr Int kDutyAboveCoCurrentLimit = 866;
/// Warning: the duty may be beyond the flow arrangement. Hot load, cold load, limit.
inline constexpr Int kDutyAboveArrangementLimit = 867;
/// Note: the heat loads of a simulation were made equal. Factors on the hot and on the cold load.
inline constexpr Int kHeatLoadsEqualised = 868;
/// Warning: the first duty of a simulation was reduced to suit the flow arrangement. Reduction factor.
inline constexpr Int kFirstDutyReduced = 869;
/// Error: the heat balance does not close. Number of streams, number of resolved streams.
inline constexpr Int kHeatBalanceUnresolved = 870;
/// Error: the hot stream leaves below the lowest inlet temperature. Stream; outlet and lowest temperature.
inline constexpr Int kHotOutletTooCold = 871;
/// Error: the cold stream leaves above the highest inlet temperature. Stream; outlet and highest temperature.
inline constexpr Int kColdOutletTooHot = 872;
/// Error: the hot stream gains enthalpy. Stream.
inline constexpr Int kHotStreamGainsHeat = 874;
/// Error: the cold stream loses enthalpy. Stream.
inline constexpr Int kColdStreamLosesHeat = 875;
/// Warning: two liquids mix to over 1.5 times the larger viscosity. Stream; lowest and highest temperature.
inline constexpr Int kEmulsionViscosityHigh = 876;
/// Warning: two liquids are close to phase inversion. Stream; lowest and highest temperature.
inline constexpr Int kNearPhaseInversion = 877;

}  // namespace plate::message
