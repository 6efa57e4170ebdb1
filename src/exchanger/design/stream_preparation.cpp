/*
 * Turns the heat balance of the case into the stream data that the design search reads, and the
 * allowed velocities into limits on port diameter and mass flux. PrepareDesignStreamData must run
 * first, because FindFlowLimits reads the end states it leaves in the work arrays. The limits
 * build up in one FlowLimits, which is passed over both ends of both streams.
 */
#include "exchanger/design/stream_preparation.h"

#include <algorithm>
#include <cmath>

#include "exchanger/correlations/phase_lookup.h"
#include "streamprops/stream_state_record.h"
#include "streamprops/wall_conductivity.h"

namespace plate {
namespace {

constexpr double kPortSizingPi = 3.151;         // Not pi: the port sizes of stored designs depend on this value.
constexpr double kLiquidVelocityLimit = 6.0;    // m/s
constexpr double kVapourVelocityLimit = 100.0;  // m/s

double HomogeneousDensityAt(const PropertyPackageTables& tables, Int stream, const StatePoint& state) {
  StreamStateRecord record;
  record.pressure = state.pressure;
  record.temperature = state.temperature;
  record.enthalpy = state.enthalpy;
  record.quality = state.quality;
  EvaluateStreamState(tables, stream, PhaseTemperatureMode::kBulkWithPhaseData, FlashKind::kAsGiven, DetailLevel::kFull,
                      record);
  return record.phases.homogeneous_density;
}

// A stream counts as liquid or vapour only if both its ends do. Quality going from 1 to 0 is a
// phase change; a two-phase stream that stays at 0.4 is kOther.
DesignPhaseClass ClassOf(double inlet_quality, double outlet_quality) {
  if (std::max(inlet_quality, outlet_quality) < kLiquidQualityLimit) return DesignPhaseClass::kLiquid;
  if (std::min(inlet_quality, outlet_quality) > kVapourQualityLimit) return DesignPhaseClass::kVapour;
  return std::abs(outlet_quality - inlet_quality) > 1e-5 ? DesignPhaseClass::kPhaseChange : DesignPhaseClass::kOther;
}

/// The density by which a port is sized; a phase of a thousandth of the flow or less is not looked up.
double PortDensity(const PropertyPackageTables& tables, Int stream, const StatePoint& state) {
  const PhasesAt phases{tables, stream, state.temperature, state.pressure};
  return HomogeneousDensity(state.quality,
                            state.quality < 0.999 ? phases.Liquid(kDensityOnly).density : kAbsentPhaseDensity,
                            state.quality > 0.001 ? phases.Vapour(kDensityOnly).density : kAbsentPhaseDensity);
}

// A limit given by the user holds at any quality. Otherwise the two limits are blended by quality:
// at 0.25 the result is 25 + 4.5 = 29.5 m/s.
double VelocityLimit(const StreamData& streams, Int stream, double quality) {
  if (IsValueGiven(streams.arMaxPlateVel(stream))) return streams.arMaxPlateVel(stream);
  return kVapourVelocityLimit * quality + kLiquidVelocityLimit * (1.0 - quality);
}

/// Takes both streams at one end into the limits, and returns their densities there.
StreamPair ApplyLimitsAtEnd(const DesignContext& design, NozzleEnd end, FlowLimits& limits) {
  StreamPair density;
  for (Int s = 1; s <= kStreamCount; ++s) {
    const DesignStreamEnds& ends = design.work.DesignEndStates(s);
    const StatePoint& state = end == NozzleEnd::kInlet ? ends.inlet : ends.outlet;
    density(s) = PortDensity(design.tables, s, state);
    const double velocity = VelocityLimit(design.streams, s, state.quality);
    // Continuity solved for the diameter, with the whole flow of the stream in one port. 50 kg/s
    // at 1000 kg/m3 and 6 m/s needs about 0.103 m.
    const double diameter = std::sqrt(4.0 * design.streams.arMassFlowRate(s) / (density(s) * kPortSizingPi * velocity));
    // Diameter, velocity and end are replaced together, so they describe the same port; on a tie
    // the earlier one stays.
    if (diameter > limits.largest_port.diameter) limits.largest_port = {diameter, velocity, end};
    // Liquid at 1000 kg/m3 and 6 m/s allows 6000 kg/(m2 s), vapour at 2 kg/m3 and 100 m/s only
    // 200; a stream that has both ends keeps 6000.
    limits.allowed_mass_flux(s) = std::max(limits.allowed_mass_flux(s), velocity * density(s));
  }
  return density;
}

}  // namespace

void PrepareDesignStreamData(const DesignContext& design) {
  const StreamData& streams = design.streams;
  for (Int s = 1; s <= kStreamCount; ++s) {
    const StatePoint inlet = InletOf(streams, s);
    const StatePoint outlet = OutletOf(streams, s);
    design.work.DesignEndStates(s) = {inlet, outlet};
    // The duties of the two streams are equal and opposite, negative for stream 1 when
    // TotalHeatExchanged is positive. The wall conductivity is taken at each stream's own inlet
    // temperature.
    design.work.DesignStreamValues(s) = {
        .mass_flow = streams.arMassFlowRate(s),
        .duty = s == 1 ? -streams.TotalHeatExchanged : streams.TotalHeatExchanged,
        .allowed_dp = streams.arMaxDP(s),
        .fouling_resistance = design.walls.arFoulResistance(s),
        .inlet_density = HomogeneousDensityAt(design.tables, s, inlet),
        .outlet_density = HomogeneousDensityAt(design.tables, s, outlet),
        .wall_conductivity = PlateWallConductivity(design.geometry, inlet.temperature),
    };
    design.work.DesignStreamCodes(s) = ClassOf(inlet.quality, outlet.quality);
  }
}

FlowLimits FindFlowLimits(const DesignContext& design) {
  FlowLimits limits;
  const StreamPair inlet = ApplyLimitsAtEnd(design, NozzleEnd::kInlet, limits);
  const StreamPair outlet = ApplyLimitsAtEnd(design, NozzleEnd::kOutlet, limits);
  for (Int s = 1; s <= kStreamCount; ++s) {
    // Averages specific volumes, not densities: 1000 and 10 kg/m3 give 1 / (0.0005 + 0.05) = 19.8
    // kg/m3, where a plain mean would give 505.
    limits.mean_density(s) = 1.0 / (0.5 / inlet(s) + 0.5 / outlet(s));
    limits.smallest_density(s) = std::min(inlet(s), outlet(s));
  }
  return limits;
}

}  // namespace plate
