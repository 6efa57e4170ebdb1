// Interpolation along the temperatures of one data set's property table.
#pragma once

#include "base/interpolation.h"
#include "base/numeric.h"
#include "data/properties/data_set_tables.h"
#include "data/properties/phase_properties.h"
#include "streamprops/phases/wanted_properties.h"

namespace plate {

/// What is asked of a table.
struct PropertyQuery {
  InterpolationMode interpolation = InterpolationMode::kLinear;
  double temperature = 0.0;  ///< K.
  double pressure = 0.0;     ///< Pa, not negative.
  WantedProperties wanted;
};

/// The values at one point of a liquid table.
PhaseProperties LiquidAtPoint(const LiquidRows& table, Int point);

/// The values at one point of a vapour table.
PhaseProperties VapourAtPoint(const VapourRows& table, Int point);

/// d(specific heat)/dT, J/(kg K2), between two points of a vapour table; 0 when their temperatures are the same, where
/// the quotient would be NaN and reach the host.
double SpecificHeatSlope(const VapourRows& table, Int from, Int to);

/// Liquid properties from a table of `count` points, at least one. The density is always formed.
PhaseProperties InterpolateLiquidTable(const LiquidRows& table, Int count, const PropertyQuery& query);

/// Vapour properties from a set that has a vapour table. The density is always formed, in proportion to the pressure.
PhaseProperties InterpolateVapourTable(const DataSetTables& set, const PropertyQuery& query);

/// Sets what was not asked for to not given.
void KeepWanted(WantedProperties wanted, PhaseProperties& properties);

}  // namespace plate
