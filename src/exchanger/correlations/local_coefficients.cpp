#include "exchanger/correlations/local_coefficients.h"

#include <cmath>

#include "exchanger/correlations/boiling.h"
#include "exchanger/correlations/condensing.h"
#include "exchanger/correlations/dimensionless_numbers.h"
#include "exchanger/correlations/phase_lookup.h"
#include "exchanger/correlations/plate_performance.h"
#include "exchanger/correlations/two_phase_flow.h"
#include "streamprops/power_law.h"
#include "streamprops/stream_state_record.h"

namespace plate {
namespace {

constexpr double kCacheTemperatureTolerance = 0.1;  // K
constexpr double kCachePressureTolerance = 100.0;   // Pa
constexpr double kReferencePlateAngle = 1.1344;     // rad, about 65 degrees.

constexpr WantedProperties kViscosityOnly{.viscosity = true};

/// False for a NaN, so that one failed calculation cannot freeze the cache.
bool IsNear(double value, double cached, double tolerance) { return std::abs(value - cached) <= tolerance; }

void RefreshBulkProperties(const PropertyPackageTables& tables, const ChannelPoint& point,
                           CachedStreamProperties& cached) {
  const LocalPhaseCode phase = PhasesAtQuality(point.quality);
  if (phase == cached.phase && IsNear(point.temperature, cached.bulk_temperature, kCacheTemperatureTolerance) &&
      IsNear(point.pressure, cached.pressure, kCachePressureTolerance)) {
    return;
  }
  const PhasesAt bulk{tables, point.stream, point.temperature, point.pressure};
  if (phase != LocalPhaseCode::kVapour) cached.liquid = bulk.Liquid();
  if (phase != LocalPhaseCode::kLiquid) cached.vapour = bulk.Vapour();
  cached.bulk_temperature = point.temperature;
  cached.pressure = point.pressure;
  cached.phase = phase;
}

/// Keyed by the wall temperature, as long as it is the viscosity of the present phase: a stream that returns to its
/// phase through the two-phase range, which evaluates its own wall viscosities, finds the one it left.
double CachedWallViscosity(const PropertyPackageTables& tables, const ChannelPoint& point,
                           CachedStreamProperties& cached) {
  if (cached.wall_phase != cached.phase ||
      !IsNear(point.wall_temperature, cached.wall_temperature, kCacheTemperatureTolerance)) {
    const PhasesAt wall{tables, point.stream, point.wall_temperature, point.pressure};
    cached.wall_viscosity =
        (cached.phase == LocalPhaseCode::kLiquid ? wall.Liquid(kViscosityOnly) : wall.Vapour(kViscosityOnly)).viscosity;
    cached.wall_temperature = point.wall_temperature;
    cached.wall_phase = cached.phase;
  }
  return cached.wall_viscosity;
}

/// Sieder and Tate's correction for the viscosity at the wall.
double WallFactor(double bulk_viscosity, double wall_viscosity) {
  return std::pow(bulk_viscosity / wall_viscosity, 0.17);
}

/// The wall viscosity acts fully on laminar friction, and fades out between Re 100 and 500.
double FrictionWallFactor(double reynolds, double wall_factor) {
  if (reynolds < 100.0) return wall_factor;
  return reynolds < 500.0 ? wall_factor + (1.0 - wall_factor) * (reynolds - 100.0) / 400.0 : 1.0;
}

/// Pa/m.
double FrictionGradient(const PlateFactors& factors, double mass_flux, double diameter, double density) {
  return 2.0 * factors.friction.value * Square(mass_flux) / (diameter * density);
}

/// Pa/m, of one phase that carries `share` of the flow in the channel.
double PhaseFrictionGradient(const PlateFactors& factors, double share, double mass_flux, double diameter,
                             double density) {
  return 2.0 * Square(mass_flux) / diameter * Square(share) * factors.friction.value / density;
}

/// W/(m2 K).
double FilmCoefficient(const PlateFactors& factors, double prandtl, double conductivity, double diameter,
                       double wall_factor = 1.0) {
  return factors.heat_transfer.value * wall_factor * std::pow(prandtl, kOneThird) * conductivity / diameter;
}

/// The numbers that describe a single-phase flow.
struct SinglePhaseGroups {
  double reynolds;
  double prandtl;
  double wall_factor;
};

SinglePhaseGroups GroupsOf(const PropertyPackageTables& tables, const ChannelPoint& point, const PhaseProperties& fluid,
                           CachedStreamProperties& cached) {
  if (cached.phase == LocalPhaseCode::kLiquid) {
    const PowerLawParameters law = GetPowerLawParameters(tables, point.stream, point.pressure, point.temperature);
    if (std::abs(law.flow_index - 1.0) >= kNewtonianTolerance) {
      const PowerLawNumbers apparent = PowerLawReynoldsAndPrandtl(point.mass_flux, point.diameter, law, fluid);
      return {apparent.reynolds, apparent.prandtl, 1.0};
    }
  }
  return {point.mass_flux * point.diameter / fluid.viscosity, fluid.Prandtl(),
          WallFactor(fluid.viscosity, CachedWallViscosity(tables, point, cached))};
}

LocalCoefficients SinglePhaseCoefficients(const RatingContext& rating, const ChannelPoint& point,
                                          CachedStreamProperties& cached) {
  const bool liquid = cached.phase == LocalPhaseCode::kLiquid;
  const PhaseProperties& fluid = liquid ? cached.liquid : cached.vapour;
  const auto [reynolds, prandtl, wall_factor] = GroupsOf(rating.tables, point, fluid, cached);
  const PlateFactors factors =
      PlatePerformanceFactors(rating, point.stream, reynolds, point.chevron_angle, wall_factor);
  return {
      .film_coefficient = FilmCoefficient(factors, prandtl, fluid.conductivity, point.diameter, wall_factor),
      .friction_gradient = FrictionGradient(factors, point.mass_flux, point.diameter, fluid.density) /
                           FrictionWallFactor(reynolds, wall_factor),
      .void_fraction = point.quality,
      .friction_exponent = factors.friction.exponent + 2.0,
      .heat_transfer_exponent = factors.heat_transfer.exponent,
      .liquid_reynolds = liquid ? reynolds : 0.0,
      .vapour_reynolds = liquid ? 0.0 : reynolds,
  };
}

/// A phase flowing by itself in the channel.
struct PhaseAlone {
  double reynolds;
  PlateFactors factors;
  double friction_gradient;  ///< Pa/m
  double film_coefficient;   ///< W/(m2 K)
};

/// The single-phase flows on which the two-phase correlations build.
struct SeparatedFlow {
  PhaseAlone liquid_only;  ///< All the flow as liquid.
  PhaseAlone liquid;
  PhaseAlone vapour;
};

SeparatedFlow Separate(const RatingContext& rating, const ChannelPoint& point, const TwoPhaseFlow& flow) {
  const auto alone = [&](const PhaseProperties& phase, double share, double reynolds, double wall_factor) {
    const PlateFactors factors =
        PlatePerformanceFactors(rating, point.stream, reynolds, point.chevron_angle, wall_factor);
    return PhaseAlone{reynolds, factors,
                      PhaseFrictionGradient(factors, share, point.mass_flux, point.diameter, phase.density),
                      FilmCoefficient(factors, phase.Prandtl(), phase.conductivity, point.diameter)};
  };
  const PhasesAt wall{rating.tables, point.stream, point.wall_temperature, point.pressure};
  const double liquid_wall_factor = WallFactor(flow.liquid.viscosity, wall.Liquid(kViscosityOnly).viscosity);
  const double vapour_wall_factor = WallFactor(flow.vapour.viscosity, wall.Vapour(kViscosityOnly).viscosity);
  const double liquid_only_reynolds = point.mass_flux * point.diameter / flow.liquid.viscosity;
  const double vapour_reynolds = point.mass_flux * flow.VapourShare() * point.diameter / flow.vapour.viscosity;
  return {alone(flow.liquid, 1.0, liquid_only_reynolds, liquid_wall_factor),
          alone(flow.liquid, flow.LiquidShare(), liquid_only_reynolds * flow.LiquidShare(), liquid_wall_factor),
          alone(flow.vapour, flow.VapourShare(), vapour_reynolds, vapour_wall_factor)};
}

double CondensingCoefficient(const ChannelPoint& point, const TwoPhaseFlow& flow, const SeparatedFlow& alone) {
  const CondensingMode mode =
      point.direction == FlowDirection::kDown ? CondensingMode::kLargerOfGravityAndShear : CondensingMode::kShearFilm;
  return CondensingHeatTransferCoefficient(mode, flow,
                                           {.liquid_gradient = alone.liquid.friction_gradient,
                                            .liquid_only_coefficient = alone.liquid_only.film_coefficient,
                                            .vapour_coefficient = alone.vapour.film_coefficient});
}

double BoilingCoefficient(const RatingContext& rating, const ChannelPoint& point, const TwoPhaseFlow& flow,
                          const SeparatedFlow& alone) {
  StreamStateRecord state;
  state.pressure = point.pressure;
  state.quality = point.quality;
  EvaluateStreamState(rating.tables, point.stream, PhaseTemperatureMode::kBulk, FlashKind::kQuality, DetailLevel::kFull,
                      state);
  const PlateFactors reference_plate = BuiltInPlateCorrelation(rating.control.CorrelationVersionNumber,
                                                               rating.geometry.HydraulicDiameterOnSide(point.stream),
                                                               alone.liquid_only.reynolds, kReferencePlateAngle);
  return BoilingHeatTransferCoefficient(
      flow, state.two_phase,
      {.pressure = point.pressure,
       .wall_superheat = point.wall_temperature - point.temperature,
       .liquid_reynolds = alone.liquid.reynolds,
       .liquid_friction = alone.liquid.factors.friction.value,
       .vapour_friction = alone.vapour.factors.friction.value,
       .liquid_factor = alone.liquid.factors.heat_transfer.value,
       .vapour_coefficient = alone.vapour.film_coefficient,
       .plate_enhancement = alone.liquid_only.factors.heat_transfer.value / reference_plate.heat_transfer.value});
}

/// In down-flow the liquid runs as a film and the phases hardly interact.
double TwoPhaseGradient(const ChannelPoint& point, const TwoPhaseFlow& flow, const SeparatedFlow& alone) {
  const double liquid = alone.liquid.friction_gradient;
  const double vapour = alone.vapour.friction_gradient;
  return point.direction == FlowDirection::kDown ? liquid + vapour
                                                 : TwoPhaseFrictionGradient(flow, 0.0, liquid, vapour).gradient;
}

LocalCoefficients TwoPhaseCoefficients(const RatingContext& rating, const ChannelPoint& point,
                                       const CachedStreamProperties& cached) {
  const TwoPhaseFlow flow{.mass_flux = point.mass_flux,
                          .quality = point.quality,
                          .diameter = point.diameter,
                          .liquid = cached.liquid,
                          .vapour = cached.vapour,
                          .temperature_slope = point.temperature_slope};
  const SeparatedFlow alone = Separate(rating, point, flow);
  return {
      .film_coefficient = point.wall_temperature <= point.temperature ? CondensingCoefficient(point, flow, alone)
                                                                      : BoilingCoefficient(rating, point, flow, alone),
      .friction_gradient = TwoPhaseGradient(point, flow, alone),
      .void_fraction = TwoPhaseVoidFraction(flow, Real(Code(point.direction))).void_fraction,
      .friction_exponent =
          (alone.liquid.factors.friction.exponent + alone.vapour.factors.friction.exponent) / 2.0 + 2.0,
      .heat_transfer_exponent = alone.liquid.factors.heat_transfer.exponent,
      .liquid_reynolds = alone.liquid.reynolds,
      .vapour_reynolds = alone.vapour.reynolds,
  };
}

void ApplyUserValues(const RatingContext& rating, Int stream, LocalPhaseCode phase, LocalCoefficients& local) {
  const auto apply = [&](const StreamPair& user_coefficient, Int regime) {
    if (IsValueGiven(user_coefficient(stream))) {
      local.film_coefficient = user_coefficient(stream);
      local.heat_transfer_exponent = 0.0;
    }
    local.film_coefficient *= rating.multipliers.arHTCMultiplier(stream, regime);
  };
  if (phase == LocalPhaseCode::kLiquid) apply(rating.walls.arUserLiquidHTC, kLiquidRegime);
  if (phase == LocalPhaseCode::kTwoPhase) apply(rating.walls.arUserTwoPhaseHTC, kTwoPhaseRegime);
  if (phase == LocalPhaseCode::kVapour) apply(rating.walls.arUserVaporHTC, kVapourRegime);
  local.friction_gradient *= rating.multipliers.arDPMultiplier(stream);
}

}  // namespace

LocalCoefficients LocalHeatTransferAndFriction(const RatingContext& rating, const ChannelPoint& point) {
  CachedStreamProperties& cached = rating.cache.streams(point.stream);
  RefreshBulkProperties(rating.tables, point, cached);
  LocalCoefficients local = cached.phase == LocalPhaseCode::kTwoPhase ? TwoPhaseCoefficients(rating, point, cached)
                                                                      : SinglePhaseCoefficients(rating, point, cached);
  ApplyUserValues(rating, point.stream, cached.phase, local);
  return local;
}

}  // namespace plate
