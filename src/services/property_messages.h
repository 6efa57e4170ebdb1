// The property package's P-numbered messages. Each is recorded in the message table, counted, and written on the
// print unit and the second unit. A message that has an engine code of its own reaches the host with its parameters,
// so once it is recorded only its rules of asterisks are written.
#pragma once

#include <array>

#include "base/array.h"
#include "base/fixed_text.h"
#include "base/numeric.h"
#include "data/run/property_file_units.h"
#include "services/package_printer.h"

namespace plate {

/// The errors by P-number, with what each takes as `ref`; `ints`; other values.
enum class PropertyError : Int {
  kNoPropertyData = 10,            ///< Stream; text names the kind of data.
  kComponentNotInInput = 11,       ///< Component; stream.
  kVapourPressuresNotRising = 12,  ///< Component set.
  kLiquidOnlyComponent = 13,       ///< Component; stream.
  kNameNotRecognised = 14,         ///< Line; set; text names the kind of set.
  kCompositionsAllZero = 15,       ///< Stream.
  kZeroSystemPressure = 16,        ///< Stream.
  kZeroDefaultTemperature = 17,
  kEnthalpiesNotRising = 18,        ///< Stream; set; value the quality.
  kNotInStreamBank = 21,            ///< Bank code.
  kNotInComponentBank = 22,         ///< Bank code.
  kSourceNotLinked = 32,            ///< Set; 1 stream or 2 component data; text the source.
  kNoDataForCode = 33,              ///< Component code; component set; text the source.
  kComponentDataErrors = 34,        ///< Component code; component set; text the source.
  kSourcePropertyErrors = 35,       ///< Stream; set; text the source.
  kPpdsNotLinkedForStream = 41,     ///< Stream.
  kPpdsNotLinkedForComponent = 42,  ///< Component set.
  kNoDataInPpds = 43,               ///< Component code; component set.
  kPpdsDataErrors = 44,             ///< Component code; component set.
  kLevelsMixedUp = 51,              ///< Stream; other stream.
  kLevelOutOfOrder = 52,            ///< Stream; value the pressure.
  kLevelsTooClose = 53,             ///< Stream.
  kSaturationPointsTooClose = 54,   ///< Stream; two levels; value the quality, reals two temperatures.
};

/// The warnings by P-number, with what each takes as `ref`; `ints`; other values.
enum class PropertyWarning : Int {
  kStreamLineNotRecognised = 1,      ///< Line; set.
  kComponentLineNotRecognised = 2,   ///< Line; set.
  kChangeItemNotRecognised = 3,      ///< Line; set; value the item.
  kTooManyStreamSets = 4,            ///< Count; limit.
  kTooManyComponentSets = 5,         ///< Count; limit.
  kTooManyLines441 = 6,              ///< Count; limit.
  kSingleComponentStream = 7,        ///< Stream; number of components.
  kUnlikelyConstantReset = 12,       ///< Component set; 1 critical temperature, 2 critical pressure, 3 acentric factor.
  kLatentHeatsRevised = 13,          ///< Component set.
  kDataSourceReset = 14,             ///< Set; new source.
  kThxOverrideIgnored = 15,          ///< Stream; set.
  kPhaseEnthalpiesMissing = 16,      ///< Stream; missing for the liquid, for the vapour.
  kMolecularWeightsMissing = 17,     ///< Stream; missing for the liquid, for the vapour, code of the phases.
  kPhaseCompositionSum = 18,         ///< Stream; text the phase, value the temperature, reals the sum.
  kMolecularWeightConflict = 19,     ///< Stream; text the phase, value the temperature, reals given and calculated.
  kPhaseComponentCount = 20,         ///< Stream; components specified, found, valid.
  kUnlikelyCompressibility = 21,     ///< Stream; value the pressure, reals compressibility and molecular weight.
  kMolecularWeightsUnreliable = 22,  ///< Stream; value the pressure.
  kPseudoComponentsUnreliable = 23,  ///< Stream; value the pressure.
  kQualityFalls = 24,                ///< Stream; value the pressure.
  kTooManyNel40Components = 31,      ///< Stream; first and last component set.
  kNonNel40Component = 32,           ///< Stream; component set.
  kCouldBeIncondensable = 33,        ///< Component code; text the source, value the critical temperature.
  kExtrapolatedNel40Data = 34,       ///< Component code; component set.
  kNel40PropertyWarning = 35,        ///< Stream; set.
  kZoltMixingRulesUsed = 36,         ///< Stream; set.
  kLimitSetToBoilingPoint = 37,      ///< Stream; value the boiling point.
  kInterpolationError = 38,          ///< Stream; set; value the mean error, K.
  kNonPpdsComponent = 41,            ///< Stream; component.
  kVleMethodReset = 43,              ///< Stream; set.
  kPhaseTakenFromComponents = 51,    ///< Stream; phase.
  kPhaseTakenFromData = 52,          ///< Stream; phase.
  kDefaultSurfaceTension = 53,       ///< Stream; the default in dyne/cm; value the same in N/m.
  kPressureFarFromData = 54,         ///< Stream; advice 1 or 2; reals the pressures of the data and the exchanger.
  kMixedPhaseLevels = 55,            ///< Stream.
  kSaturationLineReset = 56,         ///< Component set.
  kSaturationPointsReversed = 57,    ///< Stream; two levels; value the quality, reals two temperatures.
};

/// The package's closing lines and remarks.
enum class PackageNotice : Int {
  kSuccessfulEnd = 2,
  kFatalEnd = 3,
  kBeforeThxOverride = 4,  ///< Set; T-h-x code.
  kAfterThxOverride = 5,   ///< Set; T-h-x code.
  kHeatLoadConverted = 6,  ///< Set; stream.
};

/// What a message inserts in its text and hands to the host. Reals are SI; what is left out is zero or blank.
struct PropertyMessageValues {
  Int ref = 0;  ///< The main reference: a stream, a set, an input line or a component code.
  double value = 0.0;
  FixedText<5> text{};
  std::array<Int, 3> ints{};
  std::array<double, 2> reals{};
};

/// Records, counts and writes an error.
void ReportPropertyMessage(const PackagePrinter& printer, PropertyError error,
                           const PropertyMessageValues& values = {});

/// Records, counts and writes a warning.
void ReportPropertyMessage(const PackagePrinter& printer, PropertyWarning warning,
                           const PropertyMessageValues& values = {});

/// Writes a closing line or a remark; a fatal end and a heat-load conversion are recorded as notes.
void ReportPropertyMessage(const PackagePrinter& printer, PackageNotice notice,
                           const PropertyMessageValues& values = {});

/// The outcome of the phase equilibrium at the points of one pressure level.
struct EquilibriumFailures {
  Int bubble_point = 0;           ///< Position among the points; 0 for none.
  Int dew_point = 0;              ///< Likewise.
  double pressure = 0.0;          ///< Pa.
  FixedText<5> source{};          ///< The package that made the calculation.
  Row<const Int> status;          ///< One per point; not 0 where the calculation failed.
  Row<const double> temperature;  ///< K, by point.
};

/// Records a note for each failed point, and counts a warning for it on each unit that it is written to.
void ReportPropertyMessage(const PackagePrinter& printer, const EquilibriumFailures& failures);

/// What the banner says about the package's surroundings; its capacities are constants.
struct PackageConfiguration {
  FixedText<5> caller{};  ///< Name of the calling program.
  Int nel40_linked = 0;
  Int ppds_linked = 0;
  Int dippr_linked = 0;
  PackageControlOptions banks{};
};

/// Starts a page and writes the package's banner.
void ReportPropertyMessage(const PackagePrinter& printer, const PackageConfiguration& configuration);

}  // namespace plate
