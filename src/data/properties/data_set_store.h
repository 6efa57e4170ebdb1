// The stream property input of a case after it has been checked. All values are SI.
#pragma once

#include <array>

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/property_codes.h"
#include "data/properties/property_limits.h"
#include "data/properties/property_rows.h"

namespace plate {

inline constexpr Int kMaxCompositionComponents = 50;  ///< Components in the composition of a tabulated stream.
inline constexpr Int kMaxCompositionStreams = 2;      ///< Streams whose component data the store can hold.
inline constexpr Int kComponentItems = 12;            ///< Items of a component: six of line 350, six of line 351.
inline constexpr Int kMaxLevelShapePoints = 6;        ///< Room for the characteristic points of a pressure level.

/// The phases to which the points of a data set are assigned.
enum class PhaseGroup : Int { kLiquid = 1, kVapour = 2, kSecondLiquid = 3 };

inline constexpr std::array kPhaseGroups = {PhaseGroup::kLiquid, PhaseGroup::kVapour, PhaseGroup::kSecondLiquid};

/// One value for each phase group.
template <typename T>
struct PerPhase {
  T liquid{};
  T vapour{};
  T second_liquid{};

  PerPhase() = default;
  template <typename U>
  PerPhase(const Filled<U>& filled) : liquid(filled), vapour(filled), second_liquid(filled) {}

  T& operator()(PhaseGroup group) { return this->*Member(group); }
  const T& operator()(PhaseGroup group) const { return this->*Member(group); }

 private:
  static constexpr T PerPhase::*Member(PhaseGroup group) {
    if (group == PhaseGroup::kLiquid) return &PerPhase::liquid;
    return group == PhaseGroup::kVapour ? &PerPhase::vapour : &PerPhase::second_liquid;
  }
};

/// Whether the input itself gave the ends of the two-phase range.
struct BoundaryFlags {
  bool bubble = false;
  bool dew = false;
};

/// Fractions in one phase by (component, ordered point).
using PhaseFractionRows = Array<double, kMaxCompositionComponents, kMaxCurvePoints>;

/// One stream at one pressure level. Rows run over the ordered points, coldest first.
struct StoredDataSet {
  Int SetSlot = 0;                                         ///< The set's own number; 0 when its input names no stream.
  Array<Int, kMaxCurvePoints> PointSourceColumn;           ///< Input column of each point; 0 for a generated point.
  PerPhase<Int> PhaseGroupFirst;                           ///< First point of each group; 0 for an absent group.
  PerPhase<Int> PhaseGroupLast;                            ///< Last point of each group; 0 for an absent group.
  PerPhase<Array<Int, kMaxCurvePoints>> PhaseGroupPoints;  ///< p at each point p of the group, 0 elsewhere.
  PhaseState SetPhaseState = PhaseState::kLiquid;          ///< As the points or the component lines show it.
  PhaseState SetPhaseIndicator = PhaseState::kLiquid;      ///< As line 302 declares it.
  bool SetHasSecondLiquid = false;
  BoundaryFlags SetBoundaryFlags;
  Int SetBubblePoint = 0;  ///< Index of the bubble point; 0 for none.
  Int SetDewPoint = 0;     ///< Index of the dew point; 0 for none.
  Int SetPointCount = 0;
  Int SetEnthalpyPointCount = 0;   ///< Points with an enthalpy; 0 when none is given.
  double SetPressure = kNotGiven;  ///< Pa.

  ThxRows SetThxRows;
  LiquidRows SetLiquidRows;
  VapourRows SetVapourRows;
  LiquidRows SetSecondLiquidRows;
  PowerLawRows SetPowerLawRows;
  TableRow SetHeatLoadRow = Filled(kNotGiven);                ///< W.
  CurveRow SetSecondLiquidFraction = Filled(kNotGiven);       ///< Mass fraction of the whole stream.
  PerPhase<CurveRow> SetPhaseMolarSplit = Filled(kNotGiven);  ///< Moles of each phase per mole of stream.
  PerPhase<CurveRow> SetPhaseMolWeights = Filled(kNotGiven);  ///< kg/kmol.
  PerPhase<CurveRow> SetPhaseEnthalpies = Filled(kNotGiven);  ///< J/kg.
  PerPhase<PhaseFractionRows> SetPhaseCompositions = Filled(kNotGiven);

  Array<ThxPoint, kMaxLevelShapePoints> LevelShapePoints;  ///< From the bubble point to the dew point.
  Array<ThxPoint, kMaxLevelShapePoints> LevelShapeSlopes;  ///< Their derivatives with respect to ln P.
  Int LevelShapePointCount = 0;                            ///< 0, or 2 to 4.

  /// Whether any point belongs to the group.
  bool Has(PhaseGroup group) const { return PhaseGroupLast(group) > 0; }
};

/// Whether a component of a stream's composition has a share in it.
enum class Presence : Int { kUnset = 0, kPresent = 1, kAbsent = 2 };

/// How a component behaves over the two-phase range of its stream.
enum class Condensability : Int { kUnset = 0, kStaysVapour = 1, kCondenses = 2 };

/// What the look-ups make of a stream's pressure levels.
enum class LevelUse : Int { kUnset = 0, kInterpolated = 1, kFirstLevelOnly = 2 };

/// How the input gives the enthalpy curve.
enum class HeatLoadMode : Int {
  kEnthalpies = 0,          ///< Specific enthalpies on line 322.
  kHeatLoadsOnLine310 = 1,  ///< Heat loads for the flow of line 303.
  kHeatLoadsOnLine322 = 2,  ///< Likewise, in place of the enthalpies.
};

/// Which phase molecular weights the input gives.
enum class PhaseMolWeightInput : Int { kNone = 0, kWithLiquid = 1, kWithoutLiquid = 2 };

/// Whether the input gives phase compositions point by point.
enum class PhaseCompositionStatus : Int { kNone = 0, kGiven = 1, kGivenWithMessages = 2 };

/// The items of a component of a composition: 1 to 6 from line 350, 7 to 12 from line 351.
enum class ComponentItem : Int {
  kIdentifier = 1,
  kMolecularWeight = 2,
  kCriticalTemperature = 3,
  kCriticalPressure = 4,
  kLine350Item5 = 5,
  kLine350Item6 = 6,
  kFraction = 7,
  kAcentricFactor = 8,
  kDipoleMoment = 9,
  kNormalBoilingPoint = 10,
  kLiquidMolarVolume = 11,
};

using CompositionRow = Array<double, kMaxCompositionComponents>;  ///< One value per component of a composition.

/// The header items and the composition of a stream.
struct StoredStream {
  Int StreamFirstSet = 0;  ///< 0 for a stream without data sets.
  Int StreamLastSet = 0;
  LevelUse StreamPressureDependence = LevelUse::kUnset;
  HeatLoadMode StreamHeatLoadMode = HeatLoadMode::kEnthalpies;
  double StreamHeatLoadFlow = kNotGiven;  ///< Flow to which the heat loads refer, kg/s.
  bool StreamHasPhaseEnthalpies = false;
  PhaseMolWeightInput StreamHasPhaseMolWeights = PhaseMolWeightInput::kNone;
  Int StreamPropertyPackage = 0;             ///< Code of the package that wrote the data, 0 to 7.
  bool StreamPowerLaw = false;               ///< Whether the liquid follows a power law.
  Int StreamOutputCode = 0;                  ///< Four digits that select the stream's reports.
  double StreamMolecularWeight = kNotGiven;  ///< kg/kmol.

  // The composition of a tabulated stream, from lines 350 and 351.
  Int CompositionComponentCount = 0;
  Int CompositionBasis = 0;  ///< 1 for mass fractions; 0, 2 and 3 for mole fractions.
  Array<Presence, kMaxCompositionComponents> ComponentPresence;
  Array<Condensability, kMaxCompositionComponents> ComponentCondensableFlag;
  CompositionRow StreamMassFractions = Filled(kNotGiven);       ///< Normalised.
  CompositionRow StreamMoleFractions = Filled(kNotGiven);       ///< Normalised.
  CompositionRow ComponentMolecularWeight = Filled(kNotGiven);  ///< kg/kmol.
  bool StreamMolWeightsValid = false;                           ///< Whether the two kinds of fraction are both sound.
  PhaseCompositionStatus StreamPhaseCompositionFlag = PhaseCompositionStatus::kNone;
  Array<Int, kComponentItems> StreamComponentItemCounts;  ///< By ComponentItem, the components that give it.

  // A stream generated from components, from lines 402.
  DataSource StreamSourceClass = DataSource::kUnset;  ///< Components, or else direct input.
  Int StreamComponentCount = 0;                       ///< 0 for a tabulated stream.
  Int StreamBankCode = 0;
  IndexRange StreamComponentRange;  ///< The stream's component lines.
  TemperatureRange StreamTemperatureLimits;
  VleMethod StreamVleMethod = VleMethod::kIdeal;
};

/// A checked line 402.
struct StoredComponentLine {
  Int ComponentLineStream = 0;
  Int ComponentLineNumber = 0;  ///< Of the component within its stream.
  PhaseState ComponentLinePhase = PhaseState::kLiquid;
  Int ComponentLineBankCode = 0;
};

/// Filled by the input checks of the property stage, completed after generation, and read for the rest of the case.
struct DataSetStore {
  Array<StoredDataSet, kMaxDataSets> set;
  Array<StoredStream, kMaxPropertyStreams> stream;
  Array<StoredComponentLine, kMaxComponents> component_line;
  Int StreamCount = 0;  ///< The highest stream number that a set carries.
  /// By (stream with a composition in the order met, component, ComponentItem).
  Array<double, kMaxCompositionStreams, kMaxCompositionComponents, kComponentItems> ComponentDataSlots =
      Filled(kNotGiven);
};

/// Resets the store for a new case. The sets are large, so those beyond the last occupied slot are left: the checks
/// write no set but the first unless it or a later one has a slot.
void ClearDataSetStore(DataSetStore& store);

}  // namespace plate
