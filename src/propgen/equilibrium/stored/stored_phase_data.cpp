/*
 * Answers look-ups in a stream's stored data sets with phase amounts, phase compositions or a
 * completed temperature, enthalpy and quality, and can start a flash or a saturation search from
 * them. Each entry point first goes through Place, which finds one or two pressure levels and the
 * state's position in each, and gives nothing when the stream has no sets. Values are then read
 * level by level and summed with the levels' weights. The phases found in a level decide whether
 * its two-phase rows are interpolated, an end point is read or the stream's feed stands in.
 */
#include "propgen/equilibrium/stored/stored_phase_data.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "propgen/equilibrium/bubble_dew.h"
#include "propgen/equilibrium/isothermal_flash.h"

namespace plate {
namespace {

// A composition whose sum does not exceed this is left unscaled, which keeps an empty phase from
// being divided by 0.
constexpr double kLeastFractionSum = 1e-10;

/// How far outside the two-phase region a state still counts as inside: K, J/kg and quality.
constexpr ThxPoint kRegionTolerance{0.01, 1.0, 1e-4};

/// A look-up together with its place in the stream's levels.
struct PlacedLookUp {
  // Both references, and the set pointers inside the levels, borrow from the caller and the store,
  // so a placed look-up must not outlive either.
  const StoredLookUp& look_up;
  const StoredStream& stream;
  LevelInterpolation at;

  // A single-phase set keeps its own state whatever value is given. Otherwise the value is
  // compared with the region at the look-up's pressure: with a bubble point of 350 K and a dew
  // point of 360 K, 349.995 K still counts as two-phase and 349.98 K as liquid.
  PhaseState PhasesIn(const LevelMatch& level) const {
    if (level.set->SetPhaseState != PhaseState::kTwoPhase) return level.set->SetPhaseState;
    if (IsPhaseBoundary(look_up.given)) return PhaseState::kTwoPhase;
    const auto given = MemberFor(look_up.given);
    if (look_up.state.*given < at.bubble.*given - kRegionTolerance.*given) return PhaseState::kLiquid;
    return look_up.state.*given > at.dew.*given + kRegionTolerance.*given ? PhaseState::kVapour : PhaseState::kTwoPhase;
  }

  /// Outside the two-phase region the phases are those of its nearer end.
  IndexRange SplitPointsIn(const LevelMatch& level) const {
    const PhaseState phases = PhasesIn(level);
    if (phases == PhaseState::kTwoPhase) return level.range;
    const Int point = phases == PhaseState::kLiquid ? level.set->SetBubblePoint : level.set->SetDewPoint;
    return PointsWithinRows(point, point);
  }
};

std::optional<PlacedLookUp> Place(const PropertyPackageTables& tables, const DataSetStore& store,
                                  const StoredLookUp& look_up) {
  const std::optional<StoreLevelBracket> bracket =
      FindStoreLevelBracket(tables, store, look_up.stream, look_up.pressure);
  if (!bracket) return std::nullopt;
  // The stream kept here is the owner of the sets, which differs from the one asked about when
  // that is linked to another. Feed and component numbering below are therefore the owner's.
  return PlacedLookUp{look_up, store.stream(bracket->stream),
                      InterpolateBetweenPressureLevels(store, *bracket, look_up)};
}

StoredPhaseSplit BlendPhaseSplit(const PlacedLookUp& placed) {
  StoredPhaseSplit split;
  for (const LevelMatch& level : placed.at.levels()) {
    const StoredDataSet& set = *level.set;
    const IndexRange points = placed.SplitPointsIn(level);
    const auto value_of = [&](const CurveRow& row) {
      return InterpolateInLevel(placed.look_up, level, points, row).value;
    };
    for (const PhaseGroup phase : kPhaseGroups) {
      // The second liquid's rows are interpolated only where the set has one; a single point is
      // read as it stands. The kNotGiven used otherwise is weighted like a value, so it returns
      // when both levels lack the phase.
      const bool stored = phase != PhaseGroup::kSecondLiquid || set.SetHasSecondLiquid || points.first == points.last;
      split.molar_split(phase) += level.weight * (stored ? value_of(set.SetPhaseMolarSplit(phase)) : kNotGiven);
      split.molecular_weight(phase) += level.weight * (stored ? value_of(set.SetPhaseMolWeights(phase)) : kNotGiven);
    }
    // A level without a second liquid counts as 0 here: a fraction of 0.4 in a level of weight
    // 0.25, with none in the other, gives 0.1.
    if (set.SetHasSecondLiquid) split.second_liquid_fraction += level.weight * value_of(set.SetSecondLiquidFraction);
  }
  return split;
}

double FractionInLevel(const PlacedLookUp& placed, const LevelMatch& level, PhaseGroup phase, Int component) {
  const StoredDataSet& set = *level.set;
  const double feed = placed.stream.StreamMoleFractions(component);
  switch (placed.PhasesIn(level)) {
    case PhaseState::kLiquid:
      if (!set.SetHasSecondLiquid) return phase == PhaseGroup::kLiquid ? feed : kNotGiven;
      // The split at the first point scales the whole feed, and the normalisation in
      // BlendComposition takes it out again: a feed of 0.6 and 0.4 with a split of 0.3 gives 0.18
      // and 0.12, which divided by their sum are 0.6 and 0.4.
      return phase == PhaseGroup::kVapour ? kNotGiven : feed * set.SetPhaseMolarSplit(phase)(1);
    case PhaseState::kVapour:
      return phase == PhaseGroup::kVapour ? feed : kNotGiven;
    default:
      return InterpolateInLevel(placed.look_up, level, level.range, set.SetPhaseCompositions(phase)(component)).value;
  }
}

void BlendComposition(const PlacedLookUp& placed, PhaseGroup phase, CompositionRow& composition) {
  const IndexRange components{1, placed.stream.CompositionComponentCount};
  for (Int i = components.first; i <= components.last; ++i) {
    // A component that is skipped keeps the kNotGiven with which StoredPhases fills the row.
    if (placed.stream.ComponentPresence(i) != Presence::kPresent) continue;
    composition(i) = 0.0;
    for (const LevelMatch& level : placed.at.levels()) {
      composition(i) += level.weight * FractionInLevel(placed, level, phase, i);
    }
  }
  const double sum = SumOverSlots(components, composition);
  if (sum > kLeastFractionSum) DivideOverSlots(components, composition, sum);
}

StoredPhases BlendPhases(const PlacedLookUp& placed) {
  StoredPhases phases{.split = BlendPhaseSplit(placed), .component_count = placed.stream.CompositionComponentCount};
  for (const PhaseGroup phase : kPhaseGroups) BlendComposition(placed, phase, phases.composition(phase));
  return phases;
}

}  // namespace

std::optional<StoredPhaseSplit> GetTablePhaseProperties(const PropertyPackageTables& tables, const DataSetStore& store,
                                                        const StoredLookUp& look_up) {
  const std::optional<PlacedLookUp> placed = Place(tables, store, look_up);
  if (!placed) return std::nullopt;
  return BlendPhaseSplit(*placed);
}

std::optional<StoredPhases> GetTablePhaseCompositions(const PropertyPackageTables& tables, const DataSetStore& store,
                                                      const StoredLookUp& look_up) {
  const std::optional<PlacedLookUp> placed = Place(tables, store, look_up);
  if (!placed) return std::nullopt;
  return BlendPhases(*placed);
}

std::optional<StoredThx> GetStoredTableThx(const PropertyPackageTables& tables, const DataSetStore& store,
                                           const StoredLookUp& look_up) {
  const std::optional<PlacedLookUp> placed = Place(tables, store, look_up);
  if (!placed) return std::nullopt;
  // At a phase boundary the carried region already holds the complete state, so no row is read and
  // the derivatives keep their initial 1.
  if (look_up.given == StoredQuantity::kBubblePoint) return StoredThx{.state = placed->at.bubble};
  if (look_up.given == StoredQuantity::kDewPoint) return StoredThx{.state = placed->at.dew};

  StoredThx result{.state = look_up.state};
  for (const StoredQuantity quantity :
       {StoredQuantity::kTemperature, StoredQuantity::kEnthalpy, StoredQuantity::kQuality}) {
    // The given quantity keeps the caller's value, and its derivative by itself stays 1.
    if (quantity == look_up.given) continue;
    const auto member = MemberFor(quantity);
    // The sums need a clean start, since the state still holds the caller's values and the
    // derivatives begin at 1.
    result.state.*member = result.derivatives.*member = 0.0;
    for (const LevelMatch& level : placed->at.levels()) {
      const Interpolated point = InterpolateInLevel(look_up, level, level.range, RowFor(*level.set, quantity));
      result.state.*member += level.weight * point.value;
      result.derivatives.*member += level.weight * point.slope;
    }
  }
  return result;
}

std::optional<StoredFlash> FlashOnStoredTables(const EquilibriumSources& sources, StoredFlashKind kind,
                                               const StoredLookUp& look_up, const CompositionRow& feed) {
  const std::optional<PlacedLookUp> placed = Place(sources.tables, sources.store, look_up);
  if (!placed) return std::nullopt;
  // The temperature is taken from the look-up as it is, not completed from the tables, so the
  // caller must fill it in even when an enthalpy or a quality is given.
  StoredFlash result{BlendPhases(*placed), feed, look_up.state.temperature};

  // The equilibrium takes its K-values from these same tables. A method code is that of the stored tables only when
  // negative: the stream's number negated as it stands would give a stream asking for its own sets (negative) a
  // positive code, which names an equation of state.
  const VleMixture mixture{
      sources, {1, result.phases.component_count}, static_cast<VleMethod>(-std::abs(look_up.stream))};
  const double pressure = std::abs(look_up.pressure);
  CompositionRow k_values;
  const PhaseSplitRows split{result.phases.composition.liquid, result.phases.composition.vapour, k_values};
  if (kind == StoredFlashKind::kLookUp) {
    result.feed = placed->stream.StreamMoleFractions;
  } else if (kind == StoredFlashKind::kFlash) {
    // Passes the looked-up vapour share to the flash, then receives the calculated one.
    double& vapour_fraction = result.phases.split.molar_split.vapour;
    const FlashResult flash = FlashIsothermal(mixture, result.temperature, pressure, feed, vapour_fraction, split);
    vapour_fraction = flash.vapour_fraction;
    result.status = flash.status;
  } else {
    // Both searches begin at the look-up's temperature with the stored compositions; the caller's
    // feed plays no part in them and is only handed back.
    const auto find = kind == StoredFlashKind::kBubblePoint ? FindBubblePointTemperature : FindDewPointTemperature;
    const SaturationSearch search = find(mixture, result.temperature, pressure, split);
    result.temperature = search.temperature;
    result.status = search.status;
  }
  return result;
}

}  // namespace plate
