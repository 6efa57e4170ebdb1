#include "exchanger/rating/section_integration.h"

#include <algorithm>
#include <cmath>

#include "exchanger/correlations/phase_lookup.h"
#include "exchanger/geometry/pack_layout.h"
#include "exchanger/geometry/plate_geometry.h"
#include "exchanger/rating/section_profile.h"
#include "streamprops/stream_state.h"
#include "streamprops/wall_conductivity.h"

namespace plate {
namespace {

constexpr int kMaxWallIterations = 10;
constexpr double kFluxTolerance = 0.01;  // Relative difference of the heat fluxes through the two films.

/// Values that differ by at most this share have their arithmetic mean taken for their logarithmic one.
constexpr double kLogMeanThreshold = 0.01;

// A stream's pressure is held within these multiples of the lower and the higher of its end pressures.
constexpr double kLowestPressureFactor = 0.8;
constexpr double kHighestPressureFactor = 1.2;

double MeanHeatFlux(double before, double after) {
  const double ratio = before / after;
  return std::abs(ratio - 1.0) > kLogMeanThreshold ? after * (ratio - 1.0) / std::log(ratio) : (before + after) / 2.0;
}

double MeanTemperatureDifference(double before, double after) {
  const double mean = (before + after) / 2.0;
  return std::abs(before - after) / mean > kLogMeanThreshold ? (before - after) / std::log(before / after) : mean;
}

double TemperatureDifference(const SectionPoint& point) {
  return std::abs(point.sides(1).state.temperature - point.sides(2).state.temperature);
}

bool IsTwoPhase(const SideAtPoint& side) { return HasLiquid(side.state.quality) && HasVapour(side.state.quality); }

/// How one stream changes along the integration.
struct StreamMarch {
  double enthalpy = 0.0;          ///< At the last accepted point, J/kg.
  double enthalpy_step = 0.0;     ///< Fall over each increment, J/kg.
  double sense = 1.0;             ///< +1 when the integration runs with the stream, -1 against it.
  double lowest_pressure = 0.0;   ///< Pa
  double highest_pressure = 0.0;  ///< Pa
  double friction_step = 0.0;     ///< Loss over the increment in hand, Pa.
  double friction_loss = 0.0;     ///< Over the accepted increments, Pa.
};

/// One integration of one section.
class SectionIntegrator {
 public:
  SectionIntegrator(const RatingContext& rating, const SectionFlows& flows, IntegrationMode mode)
      : rating_(rating),
        flows_(flows),
        section_(flows.section),
        start_end_(InletEnd(rating.passes, flows.section, flows.leading_stream)),
        uses_required_length_(mode == IntegrationMode::kSimulation) {}

  Integration Run() {
    rating_.profiles.ProfileFirstPoint(section_) = 1;
    rating_.profiles.ProfileLastPoint(section_) = kProfilePoints;
    for (Int s = 1; s <= kStreamCount; ++s) StartStream(s);
    SolveFirstPoint();
    for (Int increment = 1; increment <= kSectionIncrements && !result_.crossed(); ++increment) Advance(increment);
    Close();
    return result_;
  }

 private:
  /// The point reached after a number of increments.
  Int PointAfter(Int increments) const { return start_end_ == kTopEnd ? increments + 1 : kProfilePoints - increments; }

  double NominalLengthStep() const { return rating_.geometry.HeatTransferLength / Real(kSectionIncrements); }

  /// Duty of each increment, all exchangers together, W.
  double IncrementDuty() const { return std::abs(marches_(1).enthalpy_step * flows_.mass_flow(1)); }

  void StartStream(Int s) {
    const PassResults& passes = rating_.passes;
    const SectionEndState& start = passes.PassEndStates(start_end_, section_, s);
    const SectionEndState& finish = passes.PassEndStates(OtherEnd(start_end_), section_, s);
    marches_(s) = {.enthalpy = start.EndEnthalpy,
                   .enthalpy_step = (start.EndEnthalpy - finish.EndEnthalpy) / Real(kSectionIncrements),
                   .sense = InletEnd(passes, section_, s) == start_end_ ? 1.0 : -1.0,
                   .lowest_pressure = kLowestPressureFactor * std::min(start.EndPressure, finish.EndPressure),
                   .highest_pressure = kHighestPressureFactor * std::max(start.EndPressure, finish.EndPressure)};
    point_.sides(s).state = {.stream = s,
                             .direction = passes.SectionFlowDirection(section_, s),
                             .pressure = start.EndPressure,
                             .temperature = start.EndTemperature,
                             .wall_temperature = start.EndTemperature,
                             .quality = start.EndQuality,
                             .temperature_slope = start.EndTempSlope,
                             .mass_flux = flows_.mass_flow(s) / passes.SectionFlowArea(section_, s),
                             .diameter = rating_.geometry.HydraulicDiameterOnSide(s),
                             .chevron_angle = rating_.geometry.ChevronAngle};
    // The correlations take a positive flux for granted. A section that carries no flow of a stream, which no
    // arrangement of at least one channel a pass leads to, has no film or friction to integrate, and its NaNs would end
    // in the same error.
    Require(ChannelGap(rating_.geometry, s) > 0.0 && point_.sides(s).state.mass_flux > 0.0);
  }

  void SolveFirstPoint() {
    const double midway = (point_.sides(1).state.temperature + point_.sides(2).state.temperature) / 2.0;
    for (SideAtPoint& side : point_.sides) side.state.wall_temperature = midway;
    UpdateWallResistance();
    UpdateLocalCoefficients();
    for (const SideAtPoint& side : point_.sides) StoreWallStress(side);
    for (int round = 0; round < kMaxWallIterations; ++round) {
      if (BalanceWall()) break;
    }
    RequirePositiveFilms();
    RecordProfilePoint(rating_, {section_, PointAfter(0), start_end_, 0.0, 0.0}, point_);
    for (Int s = 1; s <= kStreamCount; ++s) {
      marches_(s).friction_step = point_.sides(s).local.friction_gradient * NominalLengthStep();
    }
  }

  /// The friction of a two-phase down-flow says nothing of the shear under its falling film.
  void StoreWallStress(const SideAtPoint& side) {
    const ChannelPoint& state = side.state;
    const bool meaningful = state.direction != FlowDirection::kDown || state.quality > 0.9999 || state.quality < 0.0001;
    rating_.walls.arWallStress(state.stream) =
        meaningful ? WallShearStress(rating_.geometry, state.stream, side.local.friction_gradient) : kNotGiven;
  }

  /// The metal and the two fouling layers, the layers as one sum: the same sum that the section's wall conductance
  /// later takes off again.
  void UpdateWallResistance() {
    const double temperature = (point_.sides(1).state.wall_temperature + point_.sides(2).state.wall_temperature) / 2.0;
    point_.wall_resistance = rating_.geometry.PlateThickness / PlateWallConductivity(rating_.geometry, temperature) +
                             TotalFouling(rating_.walls);
  }

  void UpdateLocalCoefficients() {
    for (SideAtPoint& side : point_.sides) side.local = LocalHeatTransferAndFriction(rating_, side.state);
  }

  /// Moves the wall temperatures to where the present coefficients put them; true when both films then carry the same
  /// heat flux.
  bool BalanceWall() {
    ChannelPoint& one = point_.sides(1).state;
    ChannelPoint& two = point_.sides(2).state;
    const double& film_1 = point_.sides(1).local.film_coefficient;
    const double& film_2 = point_.sides(2).local.film_coefficient;
    const double overall = 1.0 / (1.0 / film_1 + 1.0 / film_2 + point_.wall_resistance);
    one.wall_temperature = one.temperature + (two.temperature - one.temperature) * overall / film_1;
    two.wall_temperature = two.temperature + (one.temperature - two.temperature) * overall / film_2;
    UpdateLocalCoefficients();

    const double flux_1 = film_1 * (one.temperature - one.wall_temperature);
    const double flux_2 = film_2 * (two.wall_temperature - two.temperature);
    point_.heat_flux = (flux_1 + flux_2) / 2.0;
    return std::abs((flux_1 - flux_2) / point_.heat_flux) <= kFluxTolerance;
  }

  void StepPressure(Int s, const SectionPoint& before) {
    const StreamMarch& march = marches_(s);
    double& pressure = point_.sides(s).state.pressure;
    pressure = before.sides(s).state.pressure - march.sense * march.friction_step;
    if (pressure < march.lowest_pressure || pressure > march.highest_pressure) {
      pressure = pressure < march.lowest_pressure ? march.lowest_pressure : march.highest_pressure;
      result_.pressure_limited_stream = s;
    }
  }

  /// Finds the point one increment beyond `before`, with the friction losses as last estimated.
  void SolveNextPoint(const SectionPoint& before) {
    for (Int s = 1; s <= kStreamCount; ++s) {
      StepPressure(s, before);
      ChannelPoint& state = point_.sides(s).state;
      const ThxState found = GetStreamState(rating_.tables, s, InterpolationMode::kLinear, FlashKind::kEnthalpy,
                                            state.pressure, marches_(s).enthalpy - marches_(s).enthalpy_step);
      state.temperature = found.temperature;
      state.quality = found.quality;
      state.temperature_slope = found.dT_dh;
    }
    for (int round = 0; round < kMaxWallIterations; ++round) {
      UpdateWallResistance();
      if (BalanceWall()) break;
    }
    RequirePositiveFilms();
  }

  /// Share of the section's area that an increment needs at a mean heat flux.
  double AreaShare(double mean_flux) const {
    const double area = IncrementDuty() / std::abs(Real(rating_.control.ExchangerNumber) * mean_flux);
    return area / rating_.passes.SectionEffectiveArea(section_);
  }

  void EstimateFrictionSteps(const SectionPoint& before, double area_share) {
    const double length =
        uses_required_length_ ? area_share * rating_.geometry.HeatTransferLength : NominalLengthStep();
    for (Int s = 1; s <= kStreamCount; ++s) {
      marches_(s).friction_step =
          (before.sides(s).local.friction_gradient + point_.sides(s).local.friction_gradient) / 2.0 * length;
    }
  }

  /// A two-phase temperature depends on the pressure, so there the predicted point is corrected once.
  void Advance(Int increment) {
    const SectionPoint before = point_;
    double mean_flux = 0.0;
    for (int estimate = 0; estimate < 2; ++estimate) {
      SolveNextPoint(before);
      // A new flux of exactly 0 is a cross too: its log mean with the flux before would be NaN.
      if (before.heat_flux * point_.heat_flux <= 0.0) return StopAtCross(increment);
      mean_flux = MeanHeatFlux(before.heat_flux, point_.heat_flux);
      EstimateFrictionSteps(before, AreaShare(mean_flux));
      if (!IsTwoPhase(point_.sides(1)) && !IsTwoPhase(point_.sides(2))) break;
    }
    Accept(increment, before, mean_flux);
  }

  void Accept(Int increment, const SectionPoint& before, double mean_flux) {
    for (Int s = 1; s <= kStreamCount; ++s) {
      StepPressure(s, before);
      marches_(s).enthalpy -= marches_(s).enthalpy_step;
      marches_(s).friction_loss += marches_(s).friction_step;
    }
    area_ratio_ += AreaShare(mean_flux);
    rating_.passes.AreaRatioProfile(increment, section_) = area_ratio_;
    RecordProfilePoint(rating_,
                       {section_, PointAfter(increment), OtherEnd(start_end_), area_ratio_,
                        std::abs(marches_(1).enthalpy_step * Real(increment) * flows_.mass_flow(1))},
                       point_);

    const double difference = MeanTemperatureDifference(TemperatureDifference(before), TemperatureDifference(point_));
    reciprocal_differences_ += 1.0 / difference;
    increments_(std::min(PointAfter(increment - 1), PointAfter(increment))) = {difference,
                                                                               std::abs(mean_flux) / difference};
  }

  void StopAtCross(Int increment) {
    result_.crossed_increment = increment;
    rating_.passes.AreaRatioProfile(kSectionIncrements, section_) = kCrossAreaRatio;
    auto& limit = start_end_ == kTopEnd ? rating_.profiles.ProfileLastPoint : rating_.profiles.ProfileFirstPoint;
    limit(section_) = PointAfter(increment - 1);
  }

  void Close() {
    if (!result_.crossed()) {
      for (Int s = 1; s <= kStreamCount; ++s) {
        const double loss = marches_(s).friction_loss / (uses_required_length_ ? area_ratio_ : 1.0);
        rating_.passes.section_plate_dp(section_, s) = loss;
        Require(std::isfinite(loss));
      }
    }
    result_.area_ratio = rating_.passes.SectionAreaRatioInverse(section_);
    Require(std::isfinite(result_.area_ratio));
    NormaliseDistances(rating_.profiles, section_, start_end_, area_ratio_);
    SetSectionMeans(rating_, section_, increments_, reciprocal_differences_);
  }

  void RequirePositiveFilms() {
    for (const SideAtPoint& side : point_.sides) Require(side.local.film_coefficient > 0.0);
  }

  void Require(bool condition) { result_.sound = result_.sound && condition; }

  const RatingContext& rating_;
  const SectionFlows& flows_;
  const Int section_;
  const Int start_end_;
  const bool uses_required_length_;

  Array<StreamMarch, kStreamCount> marches_;
  SectionPoint point_;       // The point in hand; its wall temperatures start the iteration at the next.
  double area_ratio_ = 0.0;  // Of the accepted increments.
  SectionIncrements increments_;
  double reciprocal_differences_ = 0.0;  // Sum over the accepted increments of 1 / their temperature difference, 1/K.
  Integration result_;
};

}  // namespace

Integration IntegratePass(const RatingContext& rating, const SectionFlows& flows, IntegrationMode mode) {
  return SectionIntegrator(rating, flows, mode).Run();
}

}  // namespace plate
