/*
 * Answers what a stream consists of: its phase, codes and limits from its first and last data
 * sets, its shares of non-condensables, water and carbon dioxide, or one column of its component
 * list. The shares come from the store's list when the stream has one, and otherwise from its
 * component slots in the tables; both paths feed the same running tally. Nothing is kept between
 * calls. A stream without the data asked for gets default values or an empty optional, not an
 * error.
 */
#include "streamprops/record/stream_composition.h"

#include <algorithm>
#include <cmath>

#include "streamprops/pressure_levels.h"

namespace plate {
namespace {

constexpr Int kCarbonDioxideCode = 13;
constexpr double kCarbonDioxideWeight = 44.0;
constexpr double kWaterWeight = 18.0;

bool WeighsAbout(double molecular_weight, double nominal) { return std::abs(molecular_weight - nominal) < 0.2; }

/// A bank component is known by its code, since propane has the same molecular weight.
bool IsCarbonDioxide(const ComponentSlot& component) {
  if (component.DataSourceCode == DataSource::kComponents) return component.ComponentBankCode == kCarbonDioxideCode;
  return WeighsAbout(component.ComponentConstants.molecular_weight, kCarbonDioxideWeight);
}

/// The store keeps the component items of the streams that have a list in the order of their data sets.
Int ComponentDataSlotOf(const DataSetStore& store, const StoredStream& listed) {
  // The stream counts itself, so the result is its place counted from 1. With first sets 1, 4 and
  // 7 and no list on the second stream, the one starting at 7 gets slot 2.
  return std::count_if(store.stream.begin(), store.stream.end(), [&listed](const StoredStream& other) {
    return other.CompositionComponentCount > 0 && other.StreamFirstSet <= listed.StreamFirstSet;
  });
}

// Fractions are summed as given, without normalising, and one component may enter several shares:
// carbon dioxide that stays vapour adds to two of them.
class ShareTally {
 public:
  void Add(double fraction, double molecular_weight, bool non_condensable, bool carbon_dioxide) {
    mean_weight_ += fraction * molecular_weight;
    if (non_condensable) shares_.non_condensable += fraction;
    if (WeighsAbout(molecular_weight, kWaterWeight)) shares_.water += fraction;
    if (carbon_dioxide) shares_.carbon_dioxide += fraction;
    // Worked out anew after each component, because the mean weight still grows after the last
    // non-condensable one. A gas with fraction 0.2 and weight 28 gives 5.6 / 0.2 = 28; water with
    // 0.8 and 18 then raises it to 20 / 0.2 = 100. The threshold keeps a vanishing share from
    // becoming the divisor.
    if (shares_.non_condensable > 1e-6) shares_.weight_per_non_condensable = mean_weight_ / shares_.non_condensable;
  }

  const ComponentShares& shares() const { return shares_; }

 private:
  ComponentShares shares_;
  double mean_weight_ = 0.0;
};

}  // namespace

StreamDescription QueryStreamComposition(const PropertyPackageTables& tables, Int stream) {
  const IndexRange sets = SetsOfStream(tables, stream);
  // The surface-tension flag belongs to the stream, not to a set, so a stream without sets answers it too.
  if (sets.first == 0) {
    // The index is tested before the flag is read, as the tables may not hold the stream at all.
    // The other fields keep their defaults.
    return {.surface_tension_given = tables.stream.HasIndex(stream) && tables.stream(stream).SurfaceTensionFlag};
  }
  // With 280 to 350 K on the first set and 300 to 400 K on the last, the range becomes 280 to 400
  // K; sets between the two are not read.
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

std::optional<ComponentShares> SumStreamComponentFractions(const DataSetStore& store, Int stream,
                                                           CompositionBasis basis) {
  if (!store.stream.HasIndex(stream) || store.stream(stream).CompositionComponentCount < 1) return std::nullopt;
  const StoredStream& listed = store.stream(stream);
  const CompositionRow& fractions =
      basis == CompositionBasis::kMass ? listed.StreamMassFractions : listed.StreamMoleFractions;
  ShareTally tally;
  for (Int j = 1; j <= listed.CompositionComponentCount; ++j) {
    const double weight = listed.ComponentMolecularWeight(j);
    tally.Add(fractions(j), weight, listed.ComponentCondensableFlag(j) == Condensability::kStaysVapour,
              WeighsAbout(weight, kCarbonDioxideWeight));
  }
  return tally.shares();
}

ComponentShares QueryStreamComposition(const PropertyPackageTables& tables, const DataSetStore& store, Int stream,
                                       CompositionBasis basis) {
  if (const std::optional<ComponentShares> listed = SumStreamComponentFractions(store, stream, basis)) return *listed;
  // A first slot below 1 marks a stream without components and must not reach the loop as an
  // index.
  if (!tables.stream.HasIndex(stream) || tables.stream(stream).FirstComponentSlot < 1) return {};
  const StreamTables& whole = tables.stream(stream);
  const ComponentRow& fractions =
      basis == CompositionBasis::kMass ? whole.ComponentMassFractions : whole.ComponentMoleFractions;
  ShareTally tally;
  // The fractions are indexed by the slot number that also picks the component, not by the
  // position within the stream.
  for (Int slot = whole.FirstComponentSlot; slot <= whole.LastComponentSlot; ++slot) {
    const PureComponentConstants& constants = tables.component(slot).ComponentConstants;
    tally.Add(fractions(slot), constants.molecular_weight, constants.ComponentPhaseIndicator == PhaseState::kVapour,
              IsCarbonDioxide(tables.component(slot)));
  }
  return tally.shares();
}

ComponentColumn GetStreamComponentColumn(const DataSetStore& store, Int stream, ComponentListColumn which) {
  using enum ComponentListColumn;
  if (!store.stream.HasIndex(stream)) return {};
  const StoredStream& listed = store.stream(stream);
  const Int count = listed.CompositionComponentCount;
  ComponentColumn column;
  if (which == kCondensability) {
    for (Int j = 1; j <= count; ++j) column.values(j) = Real(Code(listed.ComponentCondensableFlag(j)));
    return column;
  }

  const Int item = which == kMassFraction ? Code(ComponentItem::kFraction) : Code(which);
  // The values are filled in even when some are lacking, so a caller has to look at this flag
  // before relying on all of them.
  column.incomplete = listed.StreamComponentItemCounts(item) != count;
  if (which == kMassFraction) {
    column.values = listed.StreamMassFractions;
  } else if (which == kMoleFraction) {
    column.values = listed.StreamMoleFractions;
  } else if (which == kMolecularWeight) {
    column.values = listed.ComponentMolecularWeight;
  } else if (const Int slot = ComponentDataSlotOf(store, listed); store.ComponentDataSlots.HasIndex(slot)) {
    // Entries beyond the component count, or the whole column when the stream has no slot, stay at
    // kNotGiven.
    for (Int j = 1; j <= count; ++j) column.values(j) = store.ComponentDataSlots(slot, j, item);
  }
  return column;
}

}  // namespace plate
