/*
 * Works out the molecular weights of a stream's two phases, its vapour fraction and its diffusion
 * data at one temperature and pressure. The entry point at the end picks one or two data sets, and
 * OnLevel evaluates each by itself, either interpolating along its points or, for a narrow range,
 * mixing its end values. A second level is then blended into the first. One MakeupQuery serves
 * both levels and carries the saturation temperatures at the pressure, so these must be found
 * before any level is evaluated. The condensable share depends on the vapour fraction and is
 * formed after it.
 */
#include "streamprops/record/phase_makeup.h"

#include <algorithm>
#include <cmath>

#include "data/properties/phase_properties.h"
#include "streamprops/record/phase_point_levels.h"

namespace plate {
namespace {

// At or below this vapour fraction no quotient with the fraction as its divisor is formed.
constexpr double kTraceVapour = 1e-6;

// The same for both levels of a pair; each level maps the temperature onto its own points from it.
struct MakeupQuery {
  InterpolationMode interpolation;
  double temperature;       ///< K.
  BubbleAndDew saturation;  ///< K, at the pressure.
  bool shifted;             ///< Whether the range moves with the pressure.
};

/// Where a temperature falls on a level's own points, as seen from its bubble and from its dew point.
BubbleAndDew MapOntoLevel(const PhasePoints& points, const BubbleAndDew& own, const MakeupQuery& query) {
  const BubbleAndDew& at = query.saturation;
  const double t = query.temperature;
  const bool extrapolated_end =
      points.ExtraBubbleRow == ExtraRow::kExtrapolated || points.ExtraDewRow == ExtraRow::kExtrapolated;
  // Stretching needs two ranges of real width, since the scale is their quotient, and a
  // temperature inside the range. Outside it, or with an extrapolated end, the temperature is only
  // shifted.
  const bool stretched = query.shifted && Span(at) > kNarrowRange && Span(own) > kNarrowRange && !extrapolated_end &&
                         t >= at.bubble && t <= at.dew;
  if (!stretched) return {t - (at.bubble - own.bubble), t - (at.dew - own.dew)};
  // With 360 to 380 K at the pressure and 340 to 380 K on the level the scale is 2, and 370 K maps
  // to 360 K from either end. A plain shift would give 350 K from the bubble point and 370 K from
  // the dew point.
  const double scale = Span(own) / Span(at);
  return {own.bubble + scale * (t - at.bubble), own.dew + scale * (t - at.dew)};
}

/// Holds a molecular weight between those at the ends of the range, and above that of hydrogen.
void HoldWeight(const BubbleAndDew& ends, double& weight) {
  // The upper limit is applied last and so wins over the floor of 2. Between ends of 18 and 44, a
  // weight of 50 becomes 44 and one of 10 becomes 18.
  weight = std::min(std::max({weight, 2.0, std::min(ends.bubble, ends.dew)}), std::max(ends.bubble, ends.dew));
}

PhaseMakeup InWideRange(const DataSetTables& set, const BubbleAndDew& own, const MakeupQuery& query) {
  const PhasePoints& points = set.PhasePointRows;
  const CurveRange range = points.range();
  const CurveRow& factors = set.CondensationData.MassTransferFactor;
  // An extrapolated end says nothing about the phase that is only just appearing there.
  const Int first_vapour =
      std::min(range.bubble + (points.ExtraBubbleRow == ExtraRow::kExtrapolated ? 1 : 0), range.dew);
  // With the bubble point at index 2, the dew point at 9 and both extrapolated, the vapour is read
  // from 3 to 9 and the liquid from 2 to 8. The outer min and max keep each range from turning
  // over when the two indices are neighbours or equal.
  const Int last_liquid = std::max(range.dew - (points.ExtraDewRow == ExtraRow::kExtrapolated ? 1 : 0), range.bubble);
  const auto along = [&](const CurveRow& row, Int first, Int last, double temperature) {
    const Interpolated found =
        InterpolateTable(first, last, points.PointTemperature, row, query.interpolation, temperature);
    return ValueAndSlope{found.value, found.slope};
  };

  // The liquid's weight is read at the temperature as seen from the bubble point, everything else
  // as seen from the dew point.
  const BubbleAndDew mapped = MapOntoLevel(points, own, query);
  PhaseMakeup makeup;
  makeup.liquid_molecular_weight = along(points.LiquidPhaseMolecularWeight, range.bubble, last_liquid, mapped.bubble);
  makeup.vapour_molecular_weight = along(points.VapourPhaseMolecularWeight, first_vapour, range.dew, mapped.dew);
  makeup.mass_transfer_factor = along(factors, range.bubble, range.dew, mapped.dew);
  makeup.vapour_mole_fraction = along(points.VapourMoleFraction, range.bubble, range.dew, mapped.dew);
  // Interpolation can overshoot the physical range. Only the value is held; the slope stays as
  // interpolated.
  makeup.vapour_mole_fraction.value = std::clamp(makeup.vapour_mole_fraction.value, 0.0, 1.0);

  const double t = query.temperature;
  if (t < own.bubble || t > points.PointTemperature(last_liquid)) {
    HoldWeight(AtBubbleAndDew(points.LiquidPhaseMolecularWeight, range), makeup.liquid_molecular_weight.value);
  }
  if (t < points.PointTemperature(first_vapour) || t > own.dew) {
    HoldWeight(AtBubbleAndDew(points.VapourPhaseMolecularWeight, range), makeup.vapour_molecular_weight.value);
  }
  if (t < own.bubble || t > own.dew) {
    const BubbleAndDew ends = AtBubbleAndDew(factors, range);
    double& factor = makeup.mass_transfer_factor.value;
    // Allows a margin of a fifth beyond the end values: ends of 0.02 and 0.03 hold the factor
    // between 0.016 and 0.036.
    factor = std::min(std::max(factor, 0.8 * std::min(ends.bubble, ends.dew)), 1.2 * std::max(ends.bubble, ends.dew));
  }
  return makeup;
}

// Takes the vapour fraction as the share of the way from bubble to dew point instead of reading
// its row, and gives every slope as 0. On a range of 400 to 400.02 K, 400.005 K gives 0.25, and
// weights of 18 and 20 then give 18.5.
PhaseMakeup InNarrowRange(const DataSetTables& set, const BubbleAndDew& own, double temperature) {
  const PhasePoints& points = set.PhasePointRows;
  // A span of 0.0001 K or less, or a negative one, counts as the bubble point, which also avoids
  // dividing by zero.
  const double y = Span(own) > 0.0001 ? std::clamp((temperature - own.bubble) / Span(own), 0.0, 1.0) : 0.0;
  const auto along = [&](const CurveRow& row) {
    const BubbleAndDew ends = AtBubbleAndDew(row, points.range());
    return ValueAndSlope{WeightedMean(ends.bubble, ends.dew, y), 0.0};
  };
  return {.liquid_molecular_weight = along(points.LiquidPhaseMolecularWeight),
          .vapour_molecular_weight = along(points.VapourPhaseMolecularWeight),
          .vapour_mole_fraction = {y, 0.0},
          .mass_transfer_factor = along(set.CondensationData.MassTransferFactor)};
}

// Counts all of the non-condensable gas as vapour: 0.1 of gas in a vapour fraction of 0.4 leaves a
// share of 0.75. With less vapour than gas the quotient is capped and the share is 0.
double CondensableShare(double non_condensable, double vapour) { return 1.0 - std::min(1.0, non_condensable / vapour); }

// The derivative of 1 - g / y, which is g y' / y^2: for g = 0.1, y = 0.4 and y' = 0.02 per K it is
// 0.0125 per K. A vapour fraction that falls with temperature gives 0.
double CondensableShareSlope(double non_condensable, double vapour, double vapour_slope) {
  return vapour > kTraceVapour ? std::max(0.0, non_condensable * vapour_slope / Square(vapour)) : 0.0;
}

PhaseMakeup OnLevel(const DataSetTables& set, const MakeupQuery& query) {
  const BubbleAndDew own = PhaseRowEnds(set, &PhasePoints::PointTemperature);
  PhaseMakeup makeup =
      std::abs(Span(own)) < kNarrowRange ? InNarrowRange(set, own, query.temperature) : InWideRange(set, own, query);

  const GasDiffusionData& gas = set.CondensationData;
  const ValueAndSlope& y = makeup.vapour_mole_fraction;
  makeup.condensable_share = {y.value > kTraceVapour ? CondensableShare(gas.NonCondensableFraction, y.value) : 0.0,
                              CondensableShareSlope(gas.NonCondensableFraction, y.value, y.slope)};
  // Follows a power law and not the level's points, so it takes the temperature as asked, without
  // the mapping.
  makeup.diffusion_coefficient = DiffusionCoefficientAt(gas, query.temperature);
  makeup.molecular_weights = gas.PseudoComponentMolecularWeight;
  makeup.diffusion_volumes = gas.PseudoComponentDiffusionVolume;
  makeup.diffusion_data = gas.DiffusionDataCode;
  return makeup;
}

/// Moves the lower level's make-up the share `w` of the way to that of the upper level.
void BlendTowards(const DataSetTables& lower_set, const DataSetTables& upper_set, double w, const MakeupQuery& query,
                  PhaseMakeup& makeup) {
  const PhaseMakeup upper = OnLevel(upper_set, query);
  const auto blend = [w](double& value, double upper_value) { value = Blend(value, upper_value, w); };
  // The condensable share is left out of this list because it is a quotient, formed anew below
  // from blended quantities.
  for (const auto member : {&PhaseMakeup::liquid_molecular_weight, &PhaseMakeup::vapour_molecular_weight,
                            &PhaseMakeup::vapour_mole_fraction, &PhaseMakeup::mass_transfer_factor}) {
    blend((makeup.*member).value, (upper.*member).value);
    blend((makeup.*member).slope, (upper.*member).slope);
  }
  blend(makeup.diffusion_coefficient, upper.diffusion_coefficient);
  blend(makeup.molecular_weights.non_condensable, upper.molecular_weights.non_condensable);
  // The diffusion volumes and the diffusion data code are not blended; those of the lower level
  // stand.
  blend(makeup.molecular_weights.condensable, upper.molecular_weights.condensable);

  double& y = makeup.vapour_mole_fraction.value;
  y = std::clamp(y, 0.0, 1.0);
  const double upper_gas = upper_set.CondensationData.NonCondensableFraction;
  // Gas fractions of 0.1 and 0.3 with vapour fractions of 0.4 and 0.8 give, half way, 0.2 / 0.6
  // and a share of 0.667. Blending the two shares, 0.75 and 0.625, would give 0.688.
  const double gas = Blend(lower_set.CondensationData.NonCondensableFraction, upper_gas, w);
  makeup.condensable_share.value = y > kTraceVapour ? CondensableShare(gas, y) : 1.0;
  blend(makeup.condensable_share.slope, CondensableShareSlope(upper_gas, y, upper.vapour_mole_fraction.slope));
}

PhaseMakeup OfTwoPhaseStream(const PropertyPackageTables& tables, IndexRange sets, InterpolationMode interpolation,
                             double temperature, double pressure) {
  // Levels are placed by the pressure of their phase points here, not by that of the data set.
  // Bracket and weight must use the same one, or the weight could leave the range 0 to 1.
  const auto pressure_of = [&tables](Int set) { return tables.set(set).PhasePointRows.PhasePointPressure; };
  const LevelRequest level = ReadLevelRequest(pressure, tables.set(sets.first));
  // Written as "below" rather than "not at least" so that a pressure that is not a number is not answered from the
  // first level as if it were one: it reaches the blend, which passes it on.
  if (std::abs(pressure) < kNoPressure) sets.last = sets.first;
  // This form of BracketLevels does not look at the mode, so a request whose pressure dependence
  // is ignored can still fall between two levels.
  const LevelPair pair = LevelsWithPhasePoints(tables, BracketLevels(sets, level.pressure, pressure_of), sets.first);

  const MakeupQuery query{interpolation, temperature, PhaseSaturation(tables, pair, level),
                          level.mode == PressureDependence::kEstimated};
  PhaseMakeup makeup = OnLevel(tables.set(pair.lower), query);
  if (!pair.single()) {
    // A request of -150 kPa is read as 150 kPa with an estimated shift; between levels at 100 and
    // 200 kPa its weight is 0.5.
    const double w = LevelWeight(level.pressure, pressure_of(pair.lower), pressure_of(pair.upper));
    BlendTowards(tables.set(pair.lower), tables.set(pair.upper), w, query, makeup);
  }
  return makeup;
}

}  // namespace

// Gives the stored coefficient at the reference temperature, which must not be 0. At twice that
// temperature the factor is 2^1.75, about 3.36.
double DiffusionCoefficientAt(const GasDiffusionData& gas, double temperature) {
  return gas.DiffusionCoefficient * std::pow(temperature / gas.DiffusionReferenceTemperature, kFullerExponent);
}

PhaseMakeup InterpolateComponentPropertyTable(const PropertyPackageTables& tables, Int stream,
                                              InterpolationMode interpolation, double temperature, double pressure) {
  PhaseMakeup makeup;
  const IndexRange sets = SetsOfStream(tables, stream);
  // A stream without data sets gets a make-up in which the values still stand as not given.
  if (sets.first == 0) return makeup;
  const double stream_weight = tables.stream(stream).PackageMolecularWeight;

  // The phase points take their bubble and dew indices from the curve, so this is the curve's own test; asked of the
  // rows that are read, it cannot let a bubble index of 0 through.
  if (!HasPhasePoints(tables.set(sets.first))) {
    // The quality of the first point tells the phase. The two tests are independent, so a quality
    // that meets both gets both weights.
    const double quality = tables.set(sets.first).ThxTable.quality(1);
    if (quality <= kVapourQualityLimit) makeup.liquid_molecular_weight.value = stream_weight;
    if (quality >= kLiquidQualityLimit) makeup.vapour_molecular_weight.value = stream_weight;
    return makeup;
  }

  makeup = OfTwoPhaseStream(tables, sets, interpolation, temperature, pressure);
  // Where nearly all of the stream is one phase, that phase has the composition of the whole, so
  // the stream's own weight replaces the interpolated one. The slopes are left alone.
  if (makeup.vapour_mole_fraction.value < kLiquidQualityLimit) makeup.liquid_molecular_weight.value = stream_weight;
  if (makeup.vapour_mole_fraction.value > kVapourQualityLimit) makeup.vapour_molecular_weight.value = stream_weight;
  return makeup;
}

}  // namespace plate
