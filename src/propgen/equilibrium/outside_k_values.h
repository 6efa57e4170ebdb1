// K-values from saturation data that lie outside the component tables. Temperatures in K, pressures in Pa.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/properties/nel40_package.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// The saturation state of a pure fluid at one pressure.
struct SourceSaturation {
  double temperature = kNotGiven;
  double slope = kNotGiven;  ///< dT/d ln P; 0 at and above the critical pressure.
  Int status = 0;            ///< The source's own; above 0 for a failure.
};

/// The saturation state of NEL40 component `code`; the status is that of its state at `temperature`.
SourceSaturation GetNel40KValues(const Nel40Package& nel40, Int code, double temperature, double pressure);

/// Fills the K-values of slots 1 and 2 from the current row of outside sources. Above 0 when a source failed.
Int GetExternalKValues(const PropertyPackageTables& tables, const Nel40Package& nel40, double temperature,
                       double pressure, Row<double> k_values);

}  // namespace plate
