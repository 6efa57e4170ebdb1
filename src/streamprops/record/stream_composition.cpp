#include "streamprops/record/stream_composition.h"

#include <algorithm>
#include <cmath>

#include "streamprops/pressure_levels.h"

namespace plate {
namespace {

constexpr Int kCarbonDioxideCode = 13;

bool WeighsAbout(const ComponentSlot& component, double molecular_weight) {
  return std::abs(component.ComponentConstants.molecular_weight - molecular_weight) < 0.2;
}

/// A bank component is known by its code, since propane has the same molecular weight.
bool IsCarbonDioxide(const ComponentSlot& component) {
  if (component.DataSourceCode == DataSource::kComponents) return component.ComponentBankCode == kCarbonDioxideCode;
  return WeighsAbout(component, 44.0);
}

}  // namespace

StreamDescription QueryStreamComposition(const PropertyPackageTables& tables, Int stream) {
  const IndexRange sets = SetsOfStream(tables, stream);
  if (sets.first == 0) return {};
  const DataSetTables& first = tables.set(sets.first);
  const DataSetTables& last = tables.set(sets.last);
  return {.phase = first.PhaseIndicator,
          .type = first.StreamTypeCode,
          .surface_tension_given = tables.stream(stream).SurfaceTensionFlag,
          .temperatures = {std::min(first.SetTemperatureRange.lower, last.SetTemperatureRange.lower),
                           std::max(first.SetTemperatureRange.upper, last.SetTemperatureRange.upper)},
          .first_pressure = first.DataSetPressure,
          .last_pressure = last.DataSetPressure,
          .pressure_dependence = first.PressureDependenceCode,
          .pseudo_component_weights = first.CondensationData.PseudoComponentMolecularWeight,
          .non_condensable_fraction = first.CondensationData.NonCondensableFraction};
}

ComponentShares SumStreamComponentFractions(const PropertyPackageTables& tables, Int stream, CompositionBasis basis) {
  ComponentShares shares;
  if (!tables.stream.HasIndex(stream) || tables.stream(stream).FirstComponentSlot < 1) return shares;
  const StreamTables& whole = tables.stream(stream);
  const ComponentRow& fractions =
      basis == CompositionBasis::kMass ? whole.ComponentMassFractions : whole.ComponentMoleFractions;

  double mean_weight = 0.0;
  for (Int slot = whole.FirstComponentSlot; slot <= whole.LastComponentSlot; ++slot) {
    const ComponentSlot& component = tables.component(slot);
    const double fraction = fractions(slot);
    mean_weight += fraction * component.ComponentConstants.molecular_weight;
    if (component.ComponentConstants.ComponentPhaseIndicator == PhaseState::kVapour) shares.non_condensable += fraction;
    if (WeighsAbout(component, 18.0)) shares.water += fraction;
    if (IsCarbonDioxide(component)) shares.carbon_dioxide += fraction;
  }
  if (shares.non_condensable > 1e-6) shares.weight_per_non_condensable = mean_weight / shares.non_condensable;
  return shares;
}

}  // namespace plate
