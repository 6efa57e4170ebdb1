// The store through which the property package hands a case's physical properties to the calculation.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/component_data.h"
#include "data/properties/data_set_tables.h"
#include "data/properties/equilibrium_grid.h"
#include "data/properties/property_codes.h"
#include "data/properties/property_limits.h"
#include "data/properties/property_rows.h"

namespace plate {

/// The consecutive data sets of a stream; `first` is 0 when it has none.
struct DataSetRanges {
  Int first = 0;
  Int last = 0;
  IndexRange liquid;  ///< The sets searched for liquid and power-law properties.
  IndexRange vapour;  ///< The sets searched for vapour properties.
};

/// The critical point of a stream: that of its only component, or an estimate.
struct CriticalPoint {
  double pressure = kNotGiven;     ///< Pa.
  double temperature = kNotGiven;  ///< K.
};

/// Lets a stream take its curves from another one. Nothing in the system sets the flag; the words that a link once
/// carried besides these two (a further integer, a real and two groups of four reals) have no reader that looks at
/// them and are not kept.
struct TableLink {
  Int TableLinkFlag = 0;    ///< 0 for a stream that uses its own data sets.
  Int TableLinkStream = 0;  ///< The stream whose sets are used instead.
};

/// Whether a condition has been met, and between which temperatures.
struct TemperatureRecord {
  bool met = false;
  TemperatureRange range;
};

/// Where the viscosity of a mixture of two liquids has been doubtful.
struct ViscosityWarnings {
  TemperatureRecord high_viscosity;  ///< Above 1.5 times that of the more viscous liquid.
  TemperatureRecord near_inversion;  ///< Close to the change of the continuous phase.
};

/// Model for the viscosity of two immiscible liquids.
enum class EmulsionModel : Int {
  kDefault = 0,
  kInversionBand = 1,         ///< Either liquid continuous, blended below the inversion point.
  kLeastViscous = 2,          ///< The less viscous of the two possible emulsions.
  kFixedInversion = 3,        ///< Inversion between volume fractions of 0.33 and 0.5.
  kThinLiquidContinuous = 4,  ///< The thinner liquid continuous, up to the viscosity of the thicker.
  kAutomatic = 5,             ///< As the default.
};

/// What the package holds for a stream as a whole.
struct StreamTables {
  DataSetRanges StreamDataSetRange;
  double PackageMolecularWeight = kNotGiven;  ///< kg/kmol.
  bool SurfaceTensionFlag = false;            ///< Whether the two-phase sets came with surface tensions.
  bool NewtonianStreamFlag = false;           ///< False for a power-law liquid.
  CriticalPoint StreamCriticalPoint;
  TableLink StreamTableLinks;
  mutable ViscosityWarnings TwoLiquidViscosityWarnings;  ///< Noted by the look-ups, whose results never depend on it.

  bool ComponentStreamFlag = false;  ///< Whether the stream is given by components of the NEL40 bank.
  bool StreamPpdsFlag = true;        ///< Whether all its components come from PPDS.
  Int FirstComponentSlot = 0;        ///< 0 for a stream without components.
  Int LastComponentSlot = 0;
  Array<Int, kMaxComponents> ComponentSlotByNumber = Filled(Int{0});  ///< Slot of the stream's j-th component.
  Array<Int, kMaxComponents> ComponentNumberBySlot = Filled(Int{0});  ///< 0 for a slot that is not the stream's.
  ComponentRow ComponentMassFractions = Filled(kNotGiven);            ///< By slot, normalised.
  ComponentRow ComponentMoleFractions = Filled(kNotGiven);            ///< By slot, normalised: the feed of the flash.
};

/// Filled by the property stage and only read from then on. A new engine holds the reset values, as every block does,
/// not zeros: nothing reads the tables before the first property stage clears them, and anything that did would find
/// "not given" rather than a zero that passes for a value.
struct PropertyPackageTables {
  Array<StreamTables, kMaxPropertyStreams> stream;
  Array<DataSetTables, kMaxDataSets> set;
  ComponentSlots component;
  Array<double, kMaxComponents, kMaxComponents> InteractionMatrix = Filled(kNotGiven);  ///< SRK k(i, j) by slot.
  EquilibriumGrid grid;
  OutsideSourceTable outside_sources;
  EmulsionModel TwoLiquidViscosityMethod = EmulsionModel::kDefault;
  /// The grid of each pressure level, by data set: with one slot for each of three levels, a stream's fourth level
  /// would overwrite its third before the third is completed.
  Array<GridLevelState, kMaxDataSets> PressureLevelStateSave;
};

/// Resets the tables for a new case. Everything of a set goes back to its reset value, the extrapolation slopes,
/// the interpolation errors and the pseudo-critical temperatures included, and so does the whole grid with its bubble
/// slope, so that nothing of one case reaches the next. The saved levels are left, since each is written before it is
/// read.
void ClearPropertyTables(PropertyPackageTables& tables);

}  // namespace plate
