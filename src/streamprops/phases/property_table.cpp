/*
 * Reads the properties of a liquid or vapour from one data set's table at a temperature, inside
 * its range or beyond it. A table of one point is handled apart, since interpolation needs an
 * interval; longer ones go through a linear or a curved path chosen by the query. Floors derived
 * from the end points of the table then hold back extrapolation. For a vapour the density is also
 * scaled to the pressure asked for, and the surface tension field carries the slope of the
 * specific heat instead. Properties that were not wanted may hold leftovers of these steps until
 * KeepWanted resets them.
 */
#include "streamprops/phases/property_table.h"

#include <algorithm>
#include <cmath>

#include "streamprops/pressure_levels.h"

namespace plate {
namespace {

constexpr double kLeastTemperatureStep = 0.001;  // K
constexpr double kNominalLiquidDensity = 300.0;  // kg/m3, for a set without a liquid table.
constexpr double kLeastSurfaceTension = 0.0001;  // N/m

// Extrapolated properties stay above these shares of their smaller end value.
constexpr double kFloorShare = 0.5;
constexpr double kSteepFloorShare = 0.05;  // For the viscosity and surface tension of a liquid.

/// A place on the interval of a table that ends at point `end`, at most a hundred of its widths outside it.
struct LinearPosition {
  // The share is 0 at the start of the interval and 1 at its end, so 330 K on an interval from 300
  // to 310 K has a weight of 3. The clamp bounds what a tiny interval can do to a distant
  // temperature.
  LinearPosition(Int interval_end, double share) : end(interval_end), weight(std::clamp(share, -100.0, 101.0)) {}

  double Of(const TableRow& row) const { return Blend(row(end - 1), row(end), weight); }

  Int end;
  double weight;
};

// Looks at the first and last points alone; a lower value in the middle of the table does not
// count.
double SmallerEnd(const TableRow& row, Int count) { return std::min(row(1), row(count)); }

Interpolated AlongCurve(const PhaseRows& table, const TableRow& row, Int count, const PropertyQuery& query) {
  return InterpolateTable(1, count, table.temperature, row, query.interpolation, query.temperature);
}

PhaseProperties LinearLiquid(const LiquidRows& table, Int count, const PropertyQuery& query) {
  const Int end = FindInterval(table.temperature, 1, count, query.temperature);
  const double step = table.temperature(end) - table.temperature(end - 1);
  // The sign of the step is kept, so a table of falling temperatures works too. A step of zero
  // takes the second branch and becomes -0.001 K, which avoids a division by zero.
  const double width = step > 0.0 ? std::max(step, kLeastTemperatureStep) : std::min(step, -kLeastTemperatureStep);
  const LinearPosition at(end, (query.temperature - table.temperature(end - 1)) / width);

  PhaseProperties liquid{at.Of(table.density), at.Of(table.specific_heat), kNotGiven, at.Of(table.conductivity),
                         at.Of(table.surface_tension)};
  if (query.wanted.viscosity) {
    // Viscosity is interpolated in its logarithm: halfway between 0.004 and 0.001 lies 0.002, not
    // 0.0025. Both table values must be positive. The clamp that follows keeps the exponential of
    // a far extrapolation from overflowing or vanishing.
    const double ln_viscosity = Blend(std::log(table.viscosity(end - 1)), std::log(table.viscosity(end)), at.weight);
    liquid.viscosity = std::exp(std::clamp(ln_viscosity, -30.0, 10.0));
  }
  return liquid;
}

PhaseProperties CurvedLiquid(const LiquidRows& table, Int count, const PropertyQuery& query) {
  const auto along = [&](bool wanted, const TableRow& row) {
    return wanted ? AlongCurve(table, row, count, query).value : kNotGiven;
  };
  const WantedProperties& wanted = query.wanted;
  // The density is formed even when not wanted, as the header promises; the other curves are
  // worked out on demand.
  return {along(true, table.density), along(wanted.specific_heat, table.specific_heat),
          along(wanted.viscosity, table.viscosity), along(wanted.conductivity, table.conductivity),
          along(wanted.surface_tension, table.surface_tension)};
}

/// Below its table a vapour's density follows 1/(T + offset), so as to reach that of the liquid at 0 K, not infinity.
double DensityOffset(const DataSetTables& set, double temperature) {
  const VapourRows& table = set.VapourPropertyTable;
  if (!(temperature < table.temperature(1))) return 0.0;
  const double liquid = set.LiquidPointCount > 0 ? SmallerEnd(set.LiquidPropertyTable.density, set.LiquidPointCount)
                                                 : kNominalLiquidDensity;
  // The factor 1.1 keeps the divisor below positive even when the liquid is no denser than the
  // vapour.
  const double limit = std::max(liquid, 1.1 * table.density(1));
  // Follows from density (T + offset) being constant and reaching the limit at 0 K. A first point
  // of 300 K and 2 kg/m3 with a limit of 802 gives 600 / 800 = 0.75 K, and back at 0 K 2 * 300.75
  // / 0.75 = 802.
  return table.temperature(1) * table.density(1) / (limit - table.density(1));
}

PhaseProperties LinearVapour(const DataSetTables& set, const PropertyQuery& query) {
  const VapourRows& table = set.VapourPropertyTable;
  const Int end = FindInterval(table.temperature, 1, set.VapourPointCount, query.temperature);
  // Unlike for a liquid, the sign is not kept, so the temperatures of a vapour table must rise.
  const double width = std::max(kLeastTemperatureStep, table.temperature(end) - table.temperature(end - 1));
  const LinearPosition at(end, (query.temperature - table.temperature(end - 1)) / width);

  // 1/(density T) goes with the compressibility, which varies far less than the density.
  const double offset = DensityOffset(set, query.temperature);
  const double a = 1.0 / (table.density(end - 1) * (table.temperature(end - 1) + offset));
  const double b = 1.0 / (table.density(end) * (table.temperature(end) + offset));
  // Extrapolation may leave the range of the two end values by a fifth at most, which also keeps q
  // above zero for the division below. Values of 0.0030 and 0.0032 bound it to 0.0024 and 0.00384.
  const double q = std::min(std::max(Blend(a, b, at.weight), 0.8 * std::min(a, b)), 1.2 * std::max(a, b));

  // The offset used for a and b must be the one used here, or the table points would not give back
  // their own densities. The last value is the specific heat slope, placed in the surface tension
  // field.
  return {1.0 / (q * (query.temperature + offset)), at.Of(table.specific_heat), at.Of(table.viscosity),
          at.Of(table.conductivity), SpecificHeatSlope(table, end - 1, end)};
}

PhaseProperties CurvedVapour(const VapourRows& table, Int count, const PropertyQuery& query) {
  PhaseProperties vapour{AlongCurve(table, table.density, count, query).value};
  // The slope is a by-product of this interpolation, so a query that leaves out the specific heat
  // gets no slope either.
  if (query.wanted.specific_heat) {
    const Interpolated specific_heat = AlongCurve(table, table.specific_heat, count, query);
    vapour.specific_heat = specific_heat.value;
    vapour.surface_tension = specific_heat.slope;
  }
  if (query.wanted.viscosity) vapour.viscosity = AlongCurve(table, table.viscosity, count, query).value;
  if (query.wanted.conductivity) vapour.conductivity = AlongCurve(table, table.conductivity, count, query).value;
  return vapour;
}

/// Keeps extrapolated properties positive.
void ApplyFloors(const PhaseRows& table, Int count, double viscosity_share, PhaseProperties& phase) {
  // All four fields are raised whether they were wanted or not. The surface tension is left out
  // because for a vapour it holds a slope, which may rightly be negative.
  phase.density = std::max(phase.density, kFloorShare * SmallerEnd(table.density, count));
  phase.specific_heat = std::max(phase.specific_heat, kFloorShare * SmallerEnd(table.specific_heat, count));
  phase.viscosity = std::max(phase.viscosity, viscosity_share * SmallerEnd(table.viscosity, count));
  phase.conductivity = std::max(phase.conductivity, kFloorShare * SmallerEnd(table.conductivity, count));
}

}  // namespace

PhaseProperties VapourAtPoint(const VapourRows& table, Int point) {
  return {table.density(point), table.specific_heat(point), table.viscosity(point), table.conductivity(point)};
}

PhaseProperties LiquidAtPoint(const LiquidRows& table, Int point) {
  return {table.density(point), table.specific_heat(point), table.viscosity(point), table.conductivity(point),
          table.surface_tension(point)};
}

// Swapping the two points gives the same slope, so the last point of a table can be paired with
// the one before it.
double SpecificHeatSlope(const VapourRows& table, Int from, Int to) {
  const double step = table.temperature(to) - table.temperature(from);
  return step == 0.0 ? 0.0 : (table.specific_heat(to) - table.specific_heat(from)) / step;
}

PhaseProperties InterpolateLiquidTable(const LiquidRows& table, Int count, const PropertyQuery& query) {
  if (count == 1) return LiquidAtPoint(table, 1);
  PhaseProperties liquid = query.interpolation == InterpolationMode::kLinear ? LinearLiquid(table, count, query)
                                                                             : CurvedLiquid(table, count, query);
  ApplyFloors(table, count, kSteepFloorShare, liquid);
  // Takes the largest of the three: with end values of 0.02 and 0.01 N/m the floor is 0.0005, and
  // the fixed least value matters only for smaller tables values.
  liquid.surface_tension = std::max(
      {liquid.surface_tension, kLeastSurfaceTension, kSteepFloorShare * SmallerEnd(table.surface_tension, count)});
  return liquid;
}

PhaseProperties InterpolateVapourTable(const DataSetTables& set, const PropertyQuery& query) {
  const VapourRows& table = set.VapourPropertyTable;
  // The density of a gas goes with its pressure, from that of the level to the one asked for.
  const bool at_pressure = query.pressure > kNoPressure;
  // Proportional scaling: 1.0 kg/m3 in a set at 200000 Pa becomes 0.5 at 100000 Pa. Without a
  // pressure in the query the density stays that of the set, whose own pressure must not be zero
  // when it is used.
  const auto with_pressure = [&](double density) {
    return at_pressure ? density * query.pressure / set.DataSetPressure : density;
  };
  if (set.VapourPointCount == 1) {
    PhaseProperties vapour = VapourAtPoint(table, 1);
    // With a single point the density follows the ideal gas law, so 2 kg/m3 at 300 K becomes 1.5
    // at 400 K. The other properties stay constant.
    vapour.density = with_pressure(table.density(1) * table.temperature(1) / query.temperature);
    return vapour;
  }
  PhaseProperties vapour = query.interpolation == InterpolationMode::kLinear
                               ? LinearVapour(set, query)
                               : CurvedVapour(table, set.VapourPointCount, query);
  // Taken before the floors, which know nothing of the pressure; the density they leave in the
  // record is overwritten below.
  const double density = with_pressure(vapour.density);
  ApplyFloors(table, set.VapourPointCount, kFloorShare, vapour);
  // The least density is that of the level, and moves with the pressure as the density does.
  const double least = kFloorShare * SmallerEnd(table.density, set.VapourPointCount);
  if (!at_pressure) {
    vapour.density = std::max(density, least);
  } else {
    // Both sides are densities per unit of pressure. For a query at half the set's pressure, a
    // floor of 0.6 counts as 0.3, so a scaled density of 0.5 stands.
    vapour.density = density / query.pressure < least / set.DataSetPressure ? with_pressure(least) : density;
  }
  return vapour;
}

// Belongs after the floors and after any mixing, both of which use or fill fields that were not
// wanted. For a vapour the surface tension flag decides over the specific heat slope.
void KeepWanted(WantedProperties wanted, PhaseProperties& properties) {
  if (!wanted.density) properties.density = kNotGiven;
  if (!wanted.specific_heat) properties.specific_heat = kNotGiven;
  if (!wanted.viscosity) properties.viscosity = kNotGiven;
  if (!wanted.conductivity) properties.conductivity = kNotGiven;
  if (!wanted.surface_tension) properties.surface_tension = kNotGiven;
}

}  // namespace plate
