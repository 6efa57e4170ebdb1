#pragma once

#include "base/numeric.h"
#include "data/input/property_input_store.h"
#include "data/properties/nel40_package.h"
#include "data/properties/property_package_tables.h"
#include "services/package_printer.h"

namespace plate {

/// A component to be fetched from the NEL40 bank.
struct Nel40Component {
  Int slot = 0;            ///< The component entry, which is also its slot and its data set.
  Int code = 0;            ///< Its data bank code.
  TemperatureRange range;  ///< The working temperatures of the case, K, in either order.
};

/// Fetches a component's name, its constants and the tables that its phase indicator calls for, and reports what the
/// package does not deliver. `temperature`, K, is the cell that every request passes: the constants are asked for at
/// whatever it holds, and each table point leaves its own temperature in it.
void GetComponentDataFromNel40(const PackagePrinter& printer, const Nel40Package& nel40, const Nel40Component& wanted,
                               double& temperature, PropertyPackageTables& tables, PropertyInputStore& input);

}  // namespace plate
