#include "streamprops/power_law.h"

#include <algorithm>
#include <cmath>

#include "base/interpolation.h"
#include "streamprops/pressure_levels.h"
#include "streamprops/stream_properties.h"

namespace plate {
namespace {

PowerLawParameters OnLevel(const DataSetTables& set, double temperature) {
  const auto along = [&](const TableRow& row) {
    return InterpolateTable(1, set.LiquidPointCount, set.LiquidPropertyTable.temperature, row,
                            InterpolationMode::kCubicHeld, temperature)
        .value;
  };
  return {along(set.PowerLawTable.consistency), along(set.PowerLawTable.flow_index)};
}

}  // namespace

PowerLawParameters GetPowerLawParameters(const PropertyPackageTables& tables, Int stream, double pressure,
                                         double temperature) {
  if (!tables.stream.HasIndex(stream) || tables.stream(stream).NewtonianStreamFlag) return {};
  // The bracket of the liquid look-up: a level without a liquid table holds markers, not power-law values, so it is
  // left out rather than blended in, and a stream with none at all keeps the Newtonian pair.
  const PropertyBracket bracket = FindPressureBracket(tables, stream, pressure, PropertyPhaseSelector::kLiquid);
  if (bracket.status != PropertyStatus::kDone) return {};

  const PowerLawParameters lower = OnLevel(tables.set(bracket.sets.lower), temperature);
  if (bracket.sets.single() || AtOnePressure(tables, bracket.sets)) return lower;
  const PowerLawParameters upper = OnLevel(tables.set(bracket.sets.upper), temperature);
  const double w = std::clamp(LevelWeight(tables, bracket.sets, std::abs(pressure)), 0.0, 1.0);
  return {WeightedMean(lower.consistency, upper.consistency, w), WeightedMean(lower.flow_index, upper.flow_index, w)};
}

PowerLawNumbers PowerLawReynoldsAndPrandtl(double mass_flux, double diameter, const PowerLawParameters& power_law,
                                           const PhaseProperties& liquid) {
  const double n = power_law.flow_index;
  double viscosity = liquid.viscosity;
  if (!(std::abs(n - 1.0) < 0.001)) {
    const double pipe_consistency = 0.125 * power_law.consistency * std::pow((6.0 * n + 2.0) / n, n);
    viscosity = pipe_consistency * std::pow(mass_flux / (liquid.density * diameter), n - 1.0);
  }
  return {mass_flux * diameter / viscosity, viscosity * liquid.specific_heat / liquid.conductivity, viscosity};
}

double NominalViscosity(const PowerLawParameters& power_law, const LiquidRows& liquid, Int point) {
  constexpr double kMassFlux = 1000.0;  // kg/(m2 s).
  constexpr double kDiameter = 0.01;    // m.
  // Within 0.001 of a flow index of 1 the liquid is Newtonian and keeps the viscosity it was given. Only where it
  // was given none does its consistency, which is then its viscosity, stand in: the marker is no viscosity.
  const double viscosity = GivenOr(liquid.viscosity(point), power_law.consistency);
  const PhaseProperties properties = {liquid.density(point), liquid.specific_heat(point), viscosity,
                                      liquid.conductivity(point)};
  return PowerLawReynoldsAndPrandtl(kMassFlux, kDiameter, power_law, properties).viscosity;
}

}  // namespace plate
