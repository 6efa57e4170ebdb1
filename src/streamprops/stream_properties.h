// The physical properties of one phase of a stream, from the property tables of its data sets.
#pragma once

#include "base/interpolation.h"
#include "base/numeric.h"
#include "data/properties/phase_properties.h"
#include "data/properties/property_package_tables.h"
#include "streamprops/phases/wanted_properties.h"
#include "streamprops/pressure_levels.h"

namespace plate {

/// The phase asked for.
enum class PropertyPhaseSelector : Int {
  kLiquid = 1,  ///< Of two liquid phases, their mixture.
  kVapour = 2,
  kFirstLiquid = 3,
  kSecondLiquid = 4,  ///< The first liquid where there is no second one.
};

/// Which tables answered a look-up.
enum class PropertyStatus : Int {
  kDone = 0,
  kLiquidUsed = 1,  ///< There is no vapour table at the pressure.
  kVapourUsed = 2,  ///< There is no liquid table at the pressure.
  kNoTable = 3,     ///< Nothing was computed.
};

/// Properties, and the tables from which they came.
struct PropertyLookUp : PhaseProperties {
  PropertyStatus status = PropertyStatus::kDone;
};

/// The data sets, and the phase, whose tables serve a look-up.
struct PropertyBracket {
  LevelPair sets;
  PropertyPhaseSelector phase = PropertyPhaseSelector::kLiquid;
  PropertyStatus status = PropertyStatus::kDone;
};

/// Properties of a phase at a temperature, K, and a pressure, Pa, whose sign matters only to the split of two liquids.
PropertyLookUp GetStreamProperties(const PropertyPackageTables& tables, Int stream, InterpolationMode interpolation,
                                   PropertyPhaseSelector phase, double temperature, double pressure,
                                   WantedProperties wanted = kAllProperties);

/// The sets around a pressure, Pa; liquid and vapour fall back on each other's tables when they have none.
PropertyBracket FindPressureBracket(const PropertyPackageTables& tables, Int stream, double pressure,
                                    PropertyPhaseSelector phase);

}  // namespace plate
