/*
 * Judges a candidate without a full rating: it pairs the streams at five points of the duty,
 * averages the local coefficients on each side, and joins both sides into one overall coefficient
 * and an area ratio. The work arrays must already hold the end states, stream values, candidate
 * and number of exchangers, and the results go back into the same arrays. EstimateDesignThermals
 * takes its first wall temperatures from the coefficients that the candidate before left there, so
 * the order of candidates has some influence on the result.
 */
#include "exchanger/design/five_point_estimate.h"

#include <algorithm>
#include <cmath>

#include "exchanger/correlations/local_coefficients.h"
#include "exchanger/correlations/port_losses.h"
#include "streamprops/stream_state.h"
#include "streamprops/wall_conductivity.h"

namespace plate {
namespace {

// Midpoints of five equal slices of the duty, so every point stands for the same heat and carries
// the same weight.
constexpr Array<double, kDutyPoints> kDutyFractions = {0.1, 0.3, 0.5, 0.7, 0.9};
constexpr Int kMiddlePoint = 3;
// One over kDutyPoints; the two must change together.
constexpr double kPointWeight = 0.2;
constexpr double kSmallestLmtd = 0.1;  // K

double MeanPressure(const DesignStreamEnds& ends) { return (ends.inlet.pressure + ends.outlet.pressure) / 2.0; }

// Channels of one stream in a single exchanger; the number in parallel is not included.
double TotalChannels(const CandidateSide& side) { return side.channels_per_pass * side.passes; }

/// The wall is nearer in temperature to the stream with the better fouled coefficient.
void WeighWallTemperatures(const DesignWorkArrays& work, DutyPoints& points) {
  // The heat that leaves one stream enters the other, so h1 (T1 - Tw) = h2 (Tw - T2). With 3000
  // and 1000 W/(m2 K) at 80 and 40 degrees, the wall is at (240000 + 40000) / 4000 = 70 degrees.
  const double weight_1 = work.DesignEvaluation(1).fouled_film_coefficient;
  const double weight_2 = work.DesignEvaluation(2).fouled_film_coefficient;
  for (DutyPoint& point : points) {
    point.wall_temperature =
        (point.states(1).temperature * weight_1 + point.states(2).temperature * weight_2) / (weight_1 + weight_2);
  }
}

/// The harmonic mean of a stream's film coefficients, the plain means of the rest, and its pressure drops.
CandidateSideEvaluation EstimateSide(const DesignContext& design, Int stream, FlowDirection direction,
                                     const DutyPoints& points) {
  const ExchangerGeometry& plate = design.geometry;
  const DesignStream& values = design.work.DesignStreamValues(stream);
  const CandidateSide& side = design.work.DesignCandidate(stream);
  // The flow divides among the exchangers and the channels of one pass, but not among passes,
  // which are in series. 10 kg/s in 2 exchangers with 25 channels per pass of 0.001 m2 gives 200
  // kg/(m2 s).
  const double mass_flux =
      values.mass_flow / (design.work.DesignExchangers * side.channels_per_pass * plate.ChannelFlowArea);

  double film_resistances = 0.0;
  LocalCoefficients sums;
  for (const DutyPoint& point : points) {
    const ThxState& state = point.states(stream);
    const LocalCoefficients local =
        LocalHeatTransferAndFriction(design, {.stream = stream,
                                              .direction = direction,
                                              .pressure = MeanPressure(design.work.DesignEndStates(stream)),
                                              .temperature = state.temperature,
                                              .wall_temperature = point.wall_temperature,
                                              .quality = state.quality,
                                              .temperature_slope = state.dT_dh,
                                              .mass_flux = mass_flux,
                                              .diameter = plate.HydraulicDiameter,
                                              .chevron_angle = plate.ChevronAngle});
    film_resistances += 1.0 / local.film_coefficient;
    sums.friction_gradient += local.friction_gradient;
    sums.friction_exponent += local.friction_exponent;
    sums.heat_transfer_exponent += local.heat_transfer_exponent;
  }

  // Each slice of equal duty needs area in proportion to 1/h, so the resistances are averaged.
  // Four points at 5000 and one at 1000 give 5 / 0.0018 = 2778, where a plain mean would give 4200
  // and hide the poor point.
  const double film_coefficient = Real(kDutyPoints) / film_resistances;
  const double gradient = kPointWeight * sums.friction_gradient;
  // The area ratio is not set here, because it needs both sides; EstimateAtDutyPoints fills it in
  // afterwards.
  return {.film_coefficient = film_coefficient,
          .fouled_film_coefficient = 1.0 / (values.fouling_resistance + 1.0 / film_coefficient),
          .plate_dp = gradient * plate.HeatTransferLength * side.passes,
          .port_dp = values.port_dp_per_pass * side.passes * (1.0 + kPortLossPerChannel * TotalChannels(side)),
          .heat_transfer_exponent = kPointWeight * sums.heat_transfer_exponent,
          .friction_exponent = kPointWeight * sums.friction_exponent,
          .friction_gradient = gradient};
}

// Reads the evaluations of both sides, so EstimateSide must have run for both streams.
CandidateOverall EstimateOverall(const DesignContext& design, double duty, double wall_temperature) {
  const DesignWorkArrays& work = design.work;
  const CandidateSideEvaluation& first = work.DesignEvaluation(1);
  const CandidateSideEvaluation& second = work.DesignEvaluation(2);
  const double wall = design.geometry.PlateThickness / PlateWallConductivity(design.geometry, wall_temperature);
  const double dirty = 1.0 / (1.0 / first.fouled_film_coefficient + 1.0 / second.fouled_film_coefficient + wall);
  // The margin is in percent: 25 turns a coefficient of 5000 into 4000.
  const double with_margin = dirty / (1.0 + design.streams.FoulingMargin / 100.0);

  const CorrectedLmtd mean =
      LmtdOfPasses(work, RoundToInt(work.DesignCandidate(1).passes), RoundToInt(work.DesignCandidate(2).passes));
  // Heat passes only through plates with a channel on either side, one fewer than the channels: 25
  // + 26 channels have 50 such plates.
  const double available = design.geometry.AreaOfPlate * work.DesignExchangers *
                           (TotalChannels(work.DesignCandidate(1)) + TotalChannels(work.DesignCandidate(2)) - 1.0);
  const double required = duty / (with_margin * mean.lmtd * mean.correction);
  // Above 1 there is area to spare. 40 m2 available for 50 m2 required gives 0.8, which Penalty
  // would charge with 0.25.
  return {.area_ratio = available / required,
          .clean_coefficient = 1.0 / (1.0 / first.film_coefficient + 1.0 / second.film_coefficient + wall),
          .dirty_coefficient = dirty,
          .design_coefficient = with_margin,
          .lmtd = mean.lmtd,
          .correction_factor = mean.correction};
}

}  // namespace

DutyPoints FindDutyPoints(const DesignContext& design) {
  DutyPoints points;
  for (Int i = 1; i <= kDutyPoints; ++i) {
    DutyPoint& point = points(i);
    const double f = kDutyFractions(i);
    for (Int s = 1; s <= kStreamCount; ++s) {
      const DesignStreamEnds& ends = design.work.DesignEndStates(s);
      // Both streams are taken at the same place: the inlet of stream 1 lies opposite the outlet
      // of stream 2. At f = 0.1, stream 1 has nine tenths of its enthalpy change behind it and
      // stream 2 one tenth.
      const double enthalpy = s == 1 ? f * ends.inlet.enthalpy + (1.0 - f) * ends.outlet.enthalpy
                                     : (1.0 - f) * ends.inlet.enthalpy + f * ends.outlet.enthalpy;
      ThxState& state = point.states(s);
      // Enthalpy fixes the state even during a phase change, where temperature may hardly move.
      state = GetStreamState(design.tables, s, InterpolationMode::kCubic, FlashKind::kEnthalpy, MeanPressure(ends),
                             enthalpy);
      // At constant pressure temperature does not fall as enthalpy rises, so a negative slope is
      // not passed on to the local correlations.
      state.dT_dh = std::max(state.dT_dh, 0.0);
    }
    point.wall_temperature = (point.states(1).temperature + point.states(2).temperature) / 2.0;
  }
  return points;
}

CorrectedLmtd LmtdOfPasses(const DesignWorkArrays& work, Int passes_1, Int passes_2) {
  const DesignStreamEnds& first = work.DesignEndStates(1);
  const DesignStreamEnds& second = work.DesignEndStates(2);
  CorrectedLmtd mean = ComputeLmtdAndCorrection(
      {first.inlet.temperature, second.inlet.temperature, first.outlet.temperature, second.outlet.temperature},
      std::min(passes_1, passes_2), PassArrangementCode(passes_1, passes_2));
  // The negated test also catches a NaN, which fails every comparison and would pass a plain "less
  // than". The floor keeps the required area from growing without bound.
  if (!(mean.lmtd >= kSmallestLmtd)) mean.lmtd = kSmallestLmtd;  // Also of a cross, which has no log mean.
  return mean;
}

// With several passes the direction changes from pass to pass, so no single one applies.
FlowDirection NaturalDirection(Int passes, bool condenses, bool boils) {
  if (passes != 1) return FlowDirection::kUnspecified;
  if (condenses) return FlowDirection::kDown;
  return boils ? FlowDirection::kUp : FlowDirection::kUnspecified;
}

// The film coefficients use the wall temperatures that come in with the points; only then are the
// walls weighed anew, for the overall coefficient. Another call with the same points therefore
// starts from improved walls.
void EstimateAtDutyPoints(const DesignContext& design, const Array<FlowDirection, kStreamCount>& directions,
                          double duty, DutyPoints& points) {
  DesignWorkArrays& work = design.work;
  for (Int s = 1; s <= kStreamCount; ++s) work.DesignEvaluation(s) = EstimateSide(design, s, directions(s), points);
  WeighWallTemperatures(work, points);
  work.DesignOverall = EstimateOverall(design, duty, points(kMiddlePoint).wall_temperature);
  for (CandidateSideEvaluation& side : work.DesignEvaluation) side.area_ratio = work.DesignOverall.area_ratio;
}

void EstimateDesignThermals(const DesignContext& design) {
  const DesignWorkArrays& work = design.work;
  Array<FlowDirection, kStreamCount> directions;
  for (Int s = 1; s <= kStreamCount; ++s) {
    const double in = work.DesignEndStates(s).inlet.quality;
    const double out = work.DesignEndStates(s).outlet.quality;
    directions(s) = NaturalDirection(RoundToInt(work.DesignCandidate(s).passes), out < in, in < out);
  }
  DutyPoints points = FindDutyPoints(design);
  // Both sides are written together, so testing one is enough. Without an earlier evaluation the
  // walls stay halfway between the streams.
  const bool evaluated_before = work.DesignEvaluation(1).fouled_film_coefficient > 0.1;
  if (evaluated_before) WeighWallTemperatures(work, points);
  // The two duties are stored with opposite signs, so without the absolute values they would
  // cancel.
  const double duty = (std::abs(work.DesignStreamValues(1).duty) + std::abs(work.DesignStreamValues(2).duty)) / 2.0;
  EstimateAtDutyPoints(design, directions, duty, points);
}

}  // namespace plate
