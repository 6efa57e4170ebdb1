/*
 * Reports each stream at its inlet and outlet: densities, phase flows, Reynolds and Prandtl
 * numbers, phase properties, saturation data and duty by zone. Both streams share one path through
 * the code, and two constant tables of member pointers decide which fields of SupplementaryResults
 * receive the figures. SummariseStreamEnds picks the table, binds each end's state and mass flux
 * to its fields, and hands these to the helpers. The end states are read from StreamData as they
 * stand, so they have to be final before these functions run.
 */
#include "report/summary/stream_ends.h"

#include <algorithm>
#include <cmath>

#include "exchanger/correlations/dimensionless_numbers.h"
#include "exchanger/correlations/duty_zones.h"
#include "exchanger/correlations/phase_lookup.h"
#include "report/exchanger_ends.h"
#include "streamprops/power_law.h"
#include "streamprops/stream_state.h"
#include "streamprops/stream_state_record.h"

namespace plate {
namespace {

using Results = SupplementaryResults;
using Field = double Results::*;
using ZoneField = Array<double, kDutyZones + 1> Results::*;

/// Where the properties of one phase at one end are reported.
struct PhaseFields {
  // Pointers to members: they name a field without holding a results block, and Store applies them
  // to the block it is given.
  Field density;
  Field specific_heat;
  Field viscosity;
  Field conductivity;
  Field surface_tension;
};

/// Where one end of a stream is reported.
struct EndFields {
  PhaseFields liquid;
  PhaseFields vapour;
  Field vapour_molecular_weight;
};

/// Where a stream is reported.
struct StreamFields {
  EndFields inlet;
  EndFields outlet;
  // Both zone arrays have one entry more than there are zones; the last holds the total.
  ZoneField zone_duties;
  ZoneField zone_percentages;
  Field bubble_temperature;
  Field dew_temperature;
  Field latent_heat;
  Field pressure_drop;
};

// The inner braces go by position: liquid, vapour, then molecular weight, with the properties in
// the order of PhaseFields. The pointers share one type, so the compiler does not notice two that
// are swapped.
constexpr StreamFields kStream1Fields{
    .inlet = {{&Results::DensLiqInHS, &Results::SpHtLiqInHS, &Results::ViscLiqInHS, &Results::ThCoLiqInHS,
               &Results::SurTenLiqInHS},
              {&Results::DensVapInHS, &Results::SpHtVapInHS, &Results::ViscVapInHS, &Results::ThCoVapInHS,
               &Results::SurTenVapInHS},
              &Results::MolWtVapInHS},
    .outlet = {{&Results::DensLiqOutHS, &Results::SpHtLiqOutHS, &Results::ViscLiqOutHS, &Results::ThCoLiqOutHS,
                &Results::SurTenLiqOutHS},
               {&Results::DensVapOutHS, &Results::SpHtVapOutHS, &Results::ViscVapOutHS, &Results::ThCoVapOutHS,
                &Results::SurTenVapOutHS},
               &Results::MolWtVapOutHS},
    .zone_duties = &Results::arHeatLoadHot,
    .zone_percentages = &Results::arHeatLoadPerHot,
    .bubble_temperature = &Results::TempBubPtHS,
    .dew_temperature = &Results::TempDewPtHS,
    .latent_heat = &Results::LatHtHS,
    .pressure_drop = &Results::PresDropCalcHS,
};

// Has to match kStream1Fields entry for entry. A member added to StreamFields needs a value in
// both tables, because one left out becomes a null pointer without an error.
constexpr StreamFields kStream2Fields{
    .inlet = {{&Results::DensLiqInCS, &Results::SpHtLiqInCS, &Results::ViscLiqInCS, &Results::ThCoLiqInCS,
               &Results::SurTenLiqInCS},
              {&Results::DensVapInCS, &Results::SpHtVapInCS, &Results::ViscVapInCS, &Results::ThCoVapInCS,
               &Results::SurTenVapInCS},
              &Results::MolWtVapInCS},
    .outlet = {{&Results::DensLiqOutCS, &Results::SpHtLiqOutCS, &Results::ViscLiqOutCS, &Results::ThCoLiqOutCS,
                &Results::SurTenLiqOutCS},
               {&Results::DensVapOutCS, &Results::SpHtVapOutCS, &Results::ViscVapOutCS, &Results::ThCoVapOutCS,
                &Results::SurTenVapOutCS},
               &Results::MolWtVapOutCS},
    .zone_duties = &Results::arHeatLoadCold,
    .zone_percentages = &Results::arHeatLoadPerCold,
    .bubble_temperature = &Results::TempBubPtCS,
    .dew_temperature = &Results::TempDewPtCS,
    .latent_heat = &Results::LatHtCS,
    .pressure_drop = &Results::PresDropCalcCS,
};

/// One end of a stream, with the fields that report it.
struct StreamEnd {
  StatePoint state;
  double mass_flux;
  // A reference into one of the constant tables, which outlive every StreamEnd.
  const EndFields& fields;
};

double DensityAt(const PropertyPackageTables& tables, Int stream, const StatePoint& state) {
  const PhasesAt phases{tables, stream, state.temperature, state.pressure};
  // A phase is looked up only where the quality says it is present; the other one enters as
  // kAbsentPhaseDensity.
  return HomogeneousDensity(state.quality,
                            HasLiquid(state.quality) ? phases.Liquid(kDensityOnly).density : kAbsentPhaseDensity,
                            HasVapour(state.quality) ? phases.Vapour(kDensityOnly).density : kAbsentPhaseDensity);
}

void SetZoneDuties(const SummaryContext& summary, const StreamFields& fields, const DutyZones& zones) {
  // Runs one step past the last zone to store the total, with a fraction of 1. For a duty of
  // 500000 W, a zone with a fraction of 0.2 gets 100000 W and 20 percent, and the extra entry gets
  // 500000 W and 100 percent.
  for (Int zone = 1; zone <= kDutyZones + 1; ++zone) {
    const double fraction = zone <= kDutyZones ? zones.fractions(zone) : 1.0;
    (summary.supplementary.*fields.zone_duties)(zone) = summary.streams.TotalHeatExchanged * fraction;
    (summary.supplementary.*fields.zone_percentages)(zone) = 100.0 * fraction;
  }
}

// Flashes from pressure and enthalpy, not from temperature: a pure fluid that is part liquid and
// part vapour keeps one temperature at a given pressure, so temperature would not fix its state.
double VapourMolecularWeight(const PropertyPackageTables& tables, Int stream, const StatePoint& state) {
  StreamStateRecord record;
  record.pressure = state.pressure;
  record.enthalpy = state.enthalpy;
  EvaluateStreamState(tables, stream, PhaseTemperatureMode::kBulkWithPhaseData, FlashKind::kEnthalpy,
                      DetailLevel::kFull, record);
  return record.phases.vapour_molecular_weight;
}

/// The bubble point is taken at the pressure of the wetter end, and the dew point at that of the drier one.
void SetSaturationData(const SummaryContext& summary, Int stream, const StreamFields& fields, const StreamEnd& wet,
                       const StreamEnd& dry) {
  Results& results = summary.supplementary;
  const auto saturated = [&](FlashKind kind, const StreamEnd& end) {
    return GetStreamState(summary.tables, stream, InterpolationMode::kLinear, kind, end.state.pressure);
  };
  const ThxState bubble = saturated(FlashKind::kBubblePoint, wet);
  const ThxState dew = saturated(FlashKind::kDewPoint, dry);
  results.*fields.bubble_temperature = bubble.temperature;
  results.*fields.dew_temperature = dew.temperature;
  // The two enthalpies belong to the pressures of different ends, so the difference includes the
  // effect of the pressure drop between them. The absolute value keeps it from going negative.
  results.*fields.latent_heat = std::abs(dew.enthalpy - bubble.enthalpy);
  results.*dry.fields.vapour_molecular_weight = VapourMolecularWeight(summary.tables, stream, dry.state);
  // A wet end without vapour has no vapour to weigh, and its field stays at the kNotGiven that
  // SummariseStreamEnds set beforehand.
  if (wet.state.quality > 0.0) {
    results.*wet.fields.vapour_molecular_weight = VapourMolecularWeight(summary.tables, stream, wet.state);
  }
}

PhaseProperties LiquidInChannel(const SummaryContext& summary, const PhasesAt& phases, double mass_flux) {
  PhaseProperties liquid = phases.Liquid();
  const PowerLawParameters law =
      GetPowerLawParameters(summary.tables, phases.stream, phases.pressure, phases.temperature);
  // A flow index of 1 means a Newtonian liquid, whose looked-up viscosity stands. Otherwise the
  // viscosity depends on the shear in the channel, so the mass flux and hydraulic diameter come in
  // here; the other properties are left as looked up.
  if (std::abs(law.flow_index - 1.0) > kNewtonianTolerance) {
    const double diameter = summary.geometry.HydraulicDiameterOnSide(phases.stream);
    liquid.viscosity = PowerLawReynoldsAndPrandtl(mass_flux, diameter, law, liquid).viscosity;
  }
  return liquid;
}

void Store(Results& results, const PhaseFields& fields, const PhaseProperties& phase) {
  results.*fields.density = phase.density;
  results.*fields.specific_heat = phase.specific_heat;
  results.*fields.viscosity = phase.viscosity;
  results.*fields.conductivity = phase.conductivity;
  results.*fields.surface_tension = phase.surface_tension;
}

void SetPhaseProperties(const SummaryContext& summary, Int stream, const StreamEnd& end) {
  const PhasesAt phases{summary.tables, stream, end.state.temperature, end.state.pressure};
  // An absent phase is stored as default PhaseProperties, so its fields do not keep figures from
  // an earlier summary.
  Store(summary.supplementary, end.fields.liquid,
        HasLiquid(end.state.quality) ? LiquidInChannel(summary, phases, end.mass_flux) : PhaseProperties{});
  Store(summary.supplementary, end.fields.vapour, HasVapour(end.state.quality) ? phases.Vapour() : PhaseProperties{});
}

}  // namespace

// For a given flow and area the velocity is inversely proportional to the density, so the smaller
// one gives the peak velocity.
double EndDensities::Smallest(Int stream) const { return std::min(inlet(stream), outlet(stream)); }

// Averages the volumes, not the densities: ends of 1000 and 10 kg/m3 give 1 / (0.0005 + 0.05) =
// 19.8, where the plain mean would be 505. The light end fills most of the space, which matters
// for a residence time.
double EndDensities::Mean(Int stream) const { return 1.0 / (0.5 / inlet(stream) + 0.5 / outlet(stream)); }

// The result is a copy that does not follow later changes to the states, so it has to be formed
// anew if an outlet moves.
EndDensities FindEndDensities(const SummaryContext& summary) {
  EndDensities densities;
  for (Int s = 1; s <= kStreamCount; ++s) {
    densities.inlet(s) = DensityAt(summary.tables, s, InletOf(summary.streams, s));
    densities.outlet(s) = DensityAt(summary.tables, s, OutletOf(summary.streams, s));
  }
  return densities;
}

void SetPhaseFlows(StreamData& streams) {
  for (Int s = 1; s <= kStreamCount; ++s) {
    // Quality is the vapour share of the mass flow: 5 kg/s at 0.2 gives 4 kg/s of liquid and 1
    // kg/s of vapour. The two add up to the stream's flow at both ends.
    const double flow = streams.arMassFlowRate(s);
    const double in = streams.arQualityIn(s);
    const double out = streams.arQualityOut(s);
    (s == 1 ? streams.LiquidMassHot : streams.LiquidMassCold) = {flow * (1.0 - in), flow * (1.0 - out)};
    (s == 1 ? streams.VaporMassHot : streams.VaporMassCold) = {flow * in, flow * out};
  }
}

void SetDimensionlessNumbers(const SummaryContext& summary, Int stream, const EndMassFluxes& fluxes, double diameter) {
  Results& results = summary.supplementary;
  // The inlet numbers use the flux of the first pass and the outlet numbers that of the last, as
  // the two passes may differ in flow area.
  const PhaseNumbers in =
      StreamReynoldsAndPrandtl(summary.tables, stream, InletOf(summary.streams, stream), fluxes.inlet, diameter);
  results.ReLiqIn(stream) = in.liquid_reynolds;
  results.ReVapIn(stream) = in.vapour_reynolds;
  results.PrLiqIn(stream) = in.liquid_prandtl;
  results.PrVapIn(stream) = in.vapour_prandtl;
  const PhaseNumbers out =
      StreamReynoldsAndPrandtl(summary.tables, stream, OutletOf(summary.streams, stream), fluxes.outlet, diameter);
  results.ReLiqOut(stream) = out.liquid_reynolds;
  results.ReVapOut(stream) = out.vapour_reynolds;
  results.PrLiqOut(stream) = out.liquid_prandtl;
  results.PrVapOut(stream) = out.vapour_prandtl;
}

void SummariseStreamEnds(const SummaryContext& summary, Int stream, const EndMassFluxes& fluxes) {
  Results& results = summary.supplementary;
  const StreamFields& fields = stream == 1 ? kStream1Fields : kStream2Fields;
  const StreamEnd inlet{InletOf(summary.streams, stream), fluxes.inlet, fields.inlet};
  const StreamEnd outlet{OutletOf(summary.streams, stream), fluxes.outlet, fields.outlet};

  SetZoneDuties(summary, fields, SplitDutyIntoPhaseZones(summary.tables, stream, inlet.state, outlet.state));
  for (const Field field :
       {fields.inlet.vapour_molecular_weight, fields.outlet.vapour_molecular_weight, fields.latent_heat}) {
    // Cleared before the phase-change branch, because a stream that stays in one phase skips it
    // and would otherwise show the values of an earlier summary.
    results.*field = kNotGiven;
  }
  if (ChangesPhase(summary.streams, stream)) {
    // Stream 1 is taken to condense, and stream 2 to boil.
    SetSaturationData(summary, stream, fields, stream == 1 ? outlet : inlet, stream == 1 ? inlet : outlet);
  }
  SetPhaseProperties(summary, stream, inlet);
  SetPhaseProperties(summary, stream, outlet);
  // Taken from the end states, not from the plate, port and nozzle losses summed elsewhere; a
  // pressure rise would show as a negative drop.
  results.*fields.pressure_drop = inlet.state.pressure - outlet.state.pressure;
}

}  // namespace plate
