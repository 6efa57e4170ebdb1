/*
 * Reduces a condensing vapour to one gas that stays and one that condenses, then derives a
 * diffusion coefficient and a mass-transfer factor for each two-phase point. Without phase
 * compositions the pair is inferred from the temperature-quality curve and the vapour's weights;
 * with them, components are sorted by how readily they enter the first dew. Both routes write to
 * the set's CondensationData, which the later steps read, so the order is lumping, reference
 * temperature, coefficient, factors. The curve route also rewrites estimates of up to two earlier
 * levels.
 */
#include "propgen/completion/condensation_data.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/properties/phase_properties.h"
#include "propgen/components/diffusion_volume.h"
#include "services/property_messages.h"
#include "streamprops/record/phase_makeup.h"
#include "streamprops/stream_properties.h"

namespace plate {
namespace {

constexpr double kLeastMolecularWeight = 2.0;
constexpr double kFullerConstant = 1.01325e-7;  // For m2/s from K and bar.

/// dx/dT where the given curve starts over dx/dT at the dew point, if it is low enough to betray a gas that stays.
std::optional<double> TailOfNonCondensable(const DataSetTables& set) {
  const PhasePoints& phases = set.PhasePointRows;
  const CurveRow& t = phases.PointTemperature;
  const CurveRow& x = set.ThxTable.quality;
  const Int bubble = phases.PhasePointBubbleIndex;
  const Int dew = phases.PhasePointDewIndex;
  // The given curve starts one row after the extrapolated bubble row, and the slopes below read up
  // to bubble + 3, hence the least distance to the dew row. The negated comparison also turns away
  // a NaN.
  if (phases.ExtraBubbleRow != ExtraRow::kExtrapolated || dew <= bubble + 2 || !(t(dew) - t(bubble) > 0.1)) {
    return std::nullopt;
  }
  const auto dT_dx = [&](Int i) { return (t(i + 1) - t(i)) / std::max(x(i + 1) - x(i), 1e-6); };
  // Carries dT/dx from the middle of the first given interval back to its start, then inverts it.
  // Slopes of 20 and 10 K give 2 / (60 - 10) = 0.04 per K; against 0.2 per K at the dew point the
  // ratio is 0.2.
  const double at_start = 2.0 / (3.0 * dT_dx(bubble + 1) - dT_dx(bubble + 2));
  const double at_dew = (x(dew) - x(dew - 1)) / std::max(t(dew) - t(dew - 1), 1e-4);
  const double ratio = at_start / at_dew;
  return ratio < 0.75 ? std::optional(ratio) : std::nullopt;
}

/// Splits the vapour at the start of the given curve, of which `condensable` is the condensable share, into the two
/// pseudo-components. Returns whether the estimate is doubtful.
bool EstimateNonCondensable(DataSetTables& set, double condensable) {
  const PhasePoints& phases = set.PhasePointRows;
  const Int start = phases.PhasePointBubbleIndex + 1;
  const Int dew = phases.PhasePointDewIndex;
  const double y = std::min(phases.VapourMoleFraction(start), 0.999);
  const double start_weight = phases.VapourPhaseMolecularWeight(start);
  const double dew_weight = phases.VapourPhaseMolecularWeight(dew);
  const double least_condensate = 0.5 * y * std::min(start_weight, dew_weight);
  // A mole balance: the vapour at the dew point is the starting vapour, y, plus the liquid then
  // left, 1 - y. With y = 0.2 and weights of 30 and 90 that liquid weighs (90 - 6) / 0.8 = 105.
  // The cap on y keeps the divisor above zero.
  const double condensate = (dew_weight - y * start_weight) / (1.0 - y);
  bool doubtful = condensable > 0.1 || phases.VapourMoleFraction(start) > 0.999 || condensate < least_condensate;

  PseudoComponentPair& weight = set.CondensationData.PseudoComponentMolecularWeight;
  double gas_share = 1.0 - condensable;
  weight.condensable = std::max(condensate, least_condensate);
  weight.non_condensable = (start_weight - condensable * weight.condensable) / gas_share;
  if (weight.non_condensable < kLeastMolecularWeight) {
    doubtful = true;
    weight.non_condensable = kLeastMolecularWeight;
    // With the gas held at its least weight, its share is solved anew so that the pair still mixes
    // to the starting vapour: weights of 105 and 5 give (105 - 5) / 103 = 0.97.
    gas_share = std::clamp(
        (weight.condensable - start_weight) / std::max(1.0, weight.condensable - kLeastMolecularWeight), 0.0, 1.0);
  }
  const CurveRow& t = phases.PointTemperature;
  // A short stretch before the given curve leaves little room for gas: 5 K against 20 K for the
  // rest scales the fraction by 0.0625. A stretch at least as long as the rest leaves it whole.
  const double tail_length = (t(start) - t(1)) / (t(dew) - t(start));
  set.CondensationData.NonCondensableFraction = y * gas_share * std::min(1.0, Square(tail_length));
  return doubtful;
}

/// The stream's type describes a pseudo-component only where that makes up nearly all of it.
void EstimateDiffusionVolumes(DataSetTables& set) {
  GasDiffusionData& gas = set.CondensationData;
  // At a gas fraction of 0.9 the gas is looked up by the stream's type and the condensable by code
  // 0 and its weight; from 0.2 to 0.8 both use code 0.
  const auto volume = [&set](bool dominant, double weight) {
    return GetDiffusionVolume(dominant ? -Code(set.StreamTypeCode) : 0, weight).volume;
  };
  gas.PseudoComponentDiffusionVolume = {
      volume(gas.NonCondensableFraction > 0.8, gas.PseudoComponentMolecularWeight.non_condensable),
      volume(gas.NonCondensableFraction < 0.2, gas.PseudoComponentMolecularWeight.condensable)};
}

/// The levels of a stream are the same fluid, so a level shares its estimates with those just before it. Only a level
/// that has estimates of its own takes part: a single-phase level has none, and its not-given markers would spoil the
/// fraction and the means.
void ShareWithEarlierLevels(PropertyPackageTables& tables, Int index) {
  const auto is_estimated_level = [&](Int other) {
    return other >= 1 && tables.set(other).DataSetStream == tables.set(index).DataSetStream &&
           IsValueGiven(tables.set(other).CondensationData.PseudoComponentMolecularWeight.condensable);
  };
  if (!is_estimated_level(index - 1)) return;
  GasDiffusionData& gas = tables.set(index).CondensationData;
  GasDiffusionData& previous = tables.set(index - 1).CondensationData;

  // The least fraction spreads over up to three levels, whereas the weights below are averaged
  // over two.
  double least = std::min(gas.NonCondensableFraction, previous.NonCondensableFraction);
  if (is_estimated_level(index - 2)) {
    double& earlier = tables.set(index - 2).CondensationData.NonCondensableFraction;
    earlier = least = std::min(least, earlier);
  }
  gas.NonCondensableFraction = previous.NonCondensableFraction = least;

  PseudoComponentPair& weight = gas.PseudoComponentMolecularWeight;
  PseudoComponentPair& previous_weight = previous.PseudoComponentMolecularWeight;
  // A running mean: weights of 100 and 110 become 105 on both levels; a third level of 95 then
  // makes the last two 100, while the first stays at 105.
  weight = previous_weight = {(weight.non_condensable + previous_weight.non_condensable) / 2.0,
                              (weight.condensable + previous_weight.condensable) / 2.0};
  // The volumes depend on the fraction and weights just changed, so they are looked up again after
  // both.
  EstimateDiffusionVolumes(tables.set(index));
  previous.PseudoComponentDiffusionVolume = gas.PseudoComponentDiffusionVolume;
}

DiffusionData LumpFromCurve(const PackagePrinter& printer, PropertyPackageTables& tables, Int index) {
  DataSetTables& set = tables.set(index);
  GasDiffusionData& gas = set.CondensationData;
  const PhasePoints& phases = set.PhasePointRows;
  if (const std::optional<double> condensable = TailOfNonCondensable(set)) {
    // The estimate stands first in the condition because it fills the set; a code of kNone
    // silences only the warning.
    if (EstimateNonCondensable(set, *condensable) && gas.DiffusionDataCode != DiffusionData::kNone) {
      ReportPropertyMessage(printer, PropertyWarning::kPseudoComponentsUnreliable,
                            {.ref = set.DataSetStream, .value = phases.PhasePointPressure});
    }
  } else {
    // Without a tail the whole vapour counts as condensable, and both halves take its weight at
    // the first given point, so that a coefficient can still be formed.
    const double weight = phases.VapourPhaseMolecularWeight(phases.PhasePointBubbleIndex + 1);
    gas.NonCondensableFraction = 0.0;
    gas.PseudoComponentMolecularWeight = {weight, weight};
  }
  EstimateDiffusionVolumes(set);
  ShareWithEarlierLevels(tables, index);
  return DiffusionData::kFromPseudoComponents;
}

void CompleteDiffusionVolumes(DataSetTables& set) {
  for (Int j = 1; j <= set.PhaseComponentCount; ++j) {
    PhaseComponent& component = set.SetComponentItems(j);
    // A given volume keeps the component's own weight too; otherwise both come from one lookup.
    // The means read these fields, so this must run before them.
    if (IsValueGiven(component.diffusion_volume)) continue;
    const DiffusionSpecies species = GetDiffusionVolume(RoundToInt(component.bank_code), component.molecular_weight);
    component.diffusion_volume = species.volume;
    component.molecular_weight = species.molecular_weight;
  }
}

// At the dew point all but the first drop is vapour, so this is also the component's share of the
// whole fluid.
double DewVapourFraction(const DataSetTables& set, Int component) {
  return set.PhaseCompositionTable.vapour(set.PhasePointRows.PhasePointDewIndex, component);
}

/// A component's share of the first drop of dew over its share of the vapour.
double ReadinessToCondense(const DataSetTables& set, Int component) {
  // A component with 0.3 of the vapour but 0.003 of the drop scores 0.01 and is reluctant; one
  // with 0.7 and 0.997 scores 1.42. The floor avoids a division by zero.
  return set.PhaseCompositionTable.liquid(set.PhasePointRows.PhasePointDewIndex, component) /
         std::max(DewVapourFraction(set, component), 1e-6);
}

/// The share of the vapour at the dew point that is less ready than `limit`; with `least`, each component counts at
/// least that much.
double ReluctantShare(const DataSetTables& set, double limit, std::optional<double> least = std::nullopt) {
  double share = 0.0;
  for (Int j = 1; j <= set.PhaseComponentCount; ++j) {
    if (!(ReadinessToCondense(set, j) < limit)) continue;
    const double fraction = DewVapourFraction(set, j);
    share += least ? std::max(fraction, *least) : fraction;
  }
  return share;
}

/// The mean over the two-phase points of the mole-weighted components on one side of the readiness `limit`.
DiffusionSpecies MeanSpecies(const DataSetTables& set, double limit, bool condensable) {
  const CurveRange range = set.PhasePointRows.range();
  const auto& vapour = set.PhaseCompositionTable.vapour;
  DiffusionSpecies mean;
  for (Int i = range.bubble; i <= range.dew; ++i) {
    DiffusionSpecies sum;
    double total = 0.0;
    for (Int j = 1; j <= set.PhaseComponentCount; ++j) {
      if ((ReadinessToCondense(set, j) < limit) == condensable) continue;
      // Condensables take the next row's vapour in place of that at the bubble point, and the
      // added 1e-6 keeps their total above zero.
      const double share = condensable ? vapour(std::max(i, range.bubble + 1), j) + 1e-6 : vapour(i, j);
      sum.volume += share * set.SetComponentItems(j).diffusion_volume;
      sum.molecular_weight += share * set.SetComponentItems(j).molecular_weight;
      total += share;
    }
    // Each point is averaged by itself and then counts equally, however much vapour it has. Shares
    // of 0.1 at weight 28 and 0.3 at 32 give 12.4 / 0.4 = 31.
    mean.volume += sum.volume / std::max(total, 1e-20);
    mean.molecular_weight += sum.molecular_weight / std::max(total, 1e-20);
  }
  const double points = Real(range.dew - range.bubble + 1);
  return {mean.volume / points, mean.molecular_weight / points};
}

void StorePseudoComponents(DataSetTables& set, const DiffusionSpecies& non_condensable,
                           const DiffusionSpecies& condensable, double non_condensable_share) {
  GasDiffusionData& gas = set.CondensationData;
  const PhasePoints& phases = set.PhasePointRows;
  gas.PseudoComponentDiffusionVolume = {non_condensable.volume, condensable.volume};
  gas.PseudoComponentMolecularWeight = {non_condensable.molecular_weight, condensable.molecular_weight};
  // A gas that stays is all in the vapour, so its share is capped by the vapour fraction just past
  // the bubble point: 0.3 against 0.25 is stored as 0.25.
  gas.NonCondensableFraction =
      std::min(phases.VapourMoleFraction(phases.PhasePointBubbleIndex + 1), non_condensable_share);
}

DiffusionData LumpFromComponents(DataSetTables& set) {
  CompleteDiffusionVolumes(set);
  const auto species = [&set](Int j) {
    return DiffusionSpecies{set.SetComponentItems(j).diffusion_volume, set.SetComponentItems(j).molecular_weight};
  };
  if (set.PhaseComponentCount < 2) {
    StorePseudoComponents(set, species(1), species(1), 0.0);
    return DiffusionData::kNone;
  }
  if (set.PhaseComponentCount == 2) {
    // The less ready component is the gas, the first one on a tie; 3 - gas is the index of the
    // other.
    const Int gas = ReadinessToCondense(set, 1) <= ReadinessToCondense(set, 2) ? 1 : 2;
    StorePseudoComponents(set, species(gas), species(3 - gas), DewVapourFraction(set, gas));
    return DiffusionData::kFromTwoComponents;
  }

  // Where hardly any component is very reluctant to condense, the fairly reluctant ones count as the gas.
  const double limit = ReluctantShare(set, 0.1, 1e-6) < 1e-4 ? 0.5 : 0.1;
  // Summed without the 1e-6 minimum, so that absent components add nothing and the test against
  // 1e-10 can find that there is no gas.
  const double share = ReluctantShare(set, limit);
  set.CondensationData.NonCondensableFraction = share;
  if (share < 1e-10) return DiffusionData::kNoNonCondensables;
  StorePseudoComponents(set, MeanSpecies(set, limit, false), MeanSpecies(set, limit, true), share);
  return DiffusionData::kFromManyComponents;
}

/// Fuller's correlation for the two pseudo-components at a pressure, Pa.
double FullerCoefficient(const GasDiffusionData& gas, double pressure) {
  const PseudoComponentPair& weight = gas.PseudoComponentMolecularWeight;
  const PseudoComponentPair& volume = gas.PseudoComponentDiffusionVolume;
  const double size = std::pow(volume.non_condensable, 0.33333) + std::pow(volume.condensable, 0.33333);
  // The pressure goes from Pa to bar to suit the constant: 2e5 Pa divides by 2.
  return kFullerConstant * std::pow(gas.DiffusionReferenceTemperature, kFullerExponent) *
         std::sqrt(1.0 / weight.non_condensable + 1.0 / weight.condensable) / (pressure * 1e-5 * Square(size));
}

/// The ratio of the mass-transfer to the heat-transfer coefficient by the Chilton-Colburn analogy.
void FillMassTransferFactors(const PropertyPackageTables& tables, DataSetTables& set) {
  GasDiffusionData& gas = set.CondensationData;
  const PhasePoints& phases = set.PhasePointRows;
  for (Int i = phases.PhasePointBubbleIndex; i <= phases.PhasePointDewIndex; ++i) {
    const double t = phases.PointTemperature(i);
    const PropertyLookUp vapour = GetStreamProperties(tables, set.DataSetStream, InterpolationMode::kLinear,
                                                      PropertyPhaseSelector::kVapour, t, phases.PhasePointPressure);
    const double diffusivity = DiffusionCoefficientAt(gas, t);
    // The last term is the inverse Lewis number to the power of two thirds: vapour that diffuses
    // half as fast as it conducts heat has a factor of 0.63 here.
    gas.MassTransferFactor(i) =
        gas.PseudoComponentMolecularWeight.condensable * phases.PhasePointPressure /
        (kMolarGasConstant * t * vapour.density * vapour.specific_heat) *
        std::pow(vapour.density * vapour.specific_heat * diffusivity / vapour.conductivity, 0.66666);
  }
}

}  // namespace

void EstimateCondensationData(const PackagePrinter& printer, PropertyPackageTables& tables, Int set) {
  DataSetTables& data = tables.set(set);
  GasDiffusionData& gas = data.CondensationData;
  const PhasePoints& phases = data.PhasePointRows;
  DiffusionData outcome = data.PhaseCompositionFlag == PhaseDataOrigin::kAbsent ? LumpFromCurve(printer, tables, set)
                                                                                : LumpFromComponents(data);
  // Must precede Fuller's correlation, which reads this temperature.
  if (!IsValueGiven(gas.DiffusionReferenceTemperature)) {
    gas.DiffusionReferenceTemperature = phases.PointTemperature(phases.PhasePointDewIndex);
  }
  // A given coefficient wins, yet the lumping is still needed for the condensable weight in the
  // factors. The comparison below relies on the order of the enumerators.
  if (IsValueGiven(gas.DiffusionCoefficient)) {
    outcome = DiffusionData::kGiven;
  } else if (outcome > DiffusionData::kNone) {
    gas.DiffusionCoefficient = FullerCoefficient(gas, phases.PhasePointPressure);
  }
  // Only a request is replaced by the outcome; another code stands, even where a coefficient was
  // computed.
  if (gas.DiffusionDataCode == DiffusionData::kRequested) gas.DiffusionDataCode = outcome;
  if (IsValueGiven(gas.DiffusionCoefficient)) FillMassTransferFactors(tables, data);
}

}  // namespace plate
