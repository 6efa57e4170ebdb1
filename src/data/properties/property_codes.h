// The codes by which the property package describes data sets and components.
#pragma once

#include "base/numeric.h"

namespace plate {

/// The phases that a data set covers or a component can take; a vapour-only component is a non-condensable.
enum class PhaseState : Int { kLiquid = 0, kVapour = 1, kTwoPhase = 2 };

/// Where the data of a data set or a component slot come from.
enum class DataSource : Int {
  kUserBankSetNotFound = -2,
  kUnset = 0,
  kDirectInput = 1,
  kUserBank = 2,
  kComponents = 3,  ///< Of a component slot: taken from the NEL40 bank.
  kPpds = 4,
  kNel40Component = 5,
  kNel40Mixture = 6,
  kDippr = 7,
  kZedozi = 8,
  kOtherDirectInput = 9,
};

/// The old format keeps the sources 8 and 9 as -1 and -2, so that their sets rank among those given point by point.
inline constexpr DataSource kOldZedoziSource{-1};
inline constexpr DataSource kOldDirectInputSource{-2};

/// The source of a data set as its line 302 states it.
constexpr DataSource SourceAsGiven(DataSource source) {
  if (source == kOldZedoziSource) return DataSource::kZedozi;
  return source == kOldDirectInputSource ? DataSource::kOtherDirectInput : source;
}

/// Whether a data set's tables are generated from components rather than given point by point.
constexpr bool IsGenerated(DataSource source) { return source >= DataSource::kComponents; }

/// How K-values are found. Other positive codes act as ideal; a code -k takes the stored compositions of stream k.
enum class VleMethod : Int { kOutsideSource = -100, kIdeal = 0, kSrk = 1, kUnchanged = 6 };

/// Whose rules mix the component properties of a generated data set.
enum class MixingRule : Int { kDefault = 0, kNel40 = 1, kZolt = 2, kOldZolt = 3, kResetToOldZolt = 4 };

/// What given T-h-x data override in a generated data set.
enum class ThxOverride : Int {
  kUnset = 0,
  kNone = 1,
  kTemperatures = 2,
  kBubbleAndDewTemperatures = 3,
  kReplaceTh = 4,
  kReplaceThx = 5,
};

/// How the flash uses a stream's pressure levels. Any other code blends two levels without moving their boundaries.
enum class PressureDependence : Int {
  kUnset = 0,
  kIgnored = 1,    ///< The first level alone.
  kEstimated = 2,  ///< The bracketing levels, their bubble and dew points shifted to the pressure.
};

/// The family of fluids to which a stream belongs.
enum class StreamType : Int {
  kUnset = 0,
  kHydrocarbon = 1,
  kRefrigerant = 2,
  kOtherOrganic = 3,
  kAqueous = 4,
  kAir = 5,
  kCryogen = 6,
  kNonNewtonian = 7,
  kFlueGas = 8,
};

/// Origin of a group of per-phase values; what is absent gets estimated.
enum class PhaseDataOrigin : Int { kAbsent = 0, kInput = 1, kGenerated = 2 };

/// Whether fractions are by mass or by mole.
enum class CompositionBasis : Int { kUnset = 0, kMass = 1, kMole = 2 };

/// Whether a bubble or dew point was added at an end of a data set's points.
enum class ExtraRow : Int {
  kNone = 0,
  kGenerated = 1,     ///< Calculated, outside the temperature range of the equilibrium grid.
  kExtrapolated = 2,  ///< Extrapolated from a curve that starts or ends inside the two-phase range.
};

/// How the diffusion data of a data set came about.
enum class DiffusionData : Int {
  kNoNonCondensables = -2,
  kRequested = -1,  ///< Asks the estimation to store its outcome here.
  kNone = 0,
  kGiven = 1,
  kFromTwoComponents = 2,
  kFromManyComponents = 3,
  kFromPseudoComponents = 4,
};

}  // namespace plate
