/*
 * Fills a stream record in stages, each building on what the one before left in it. The state step
 * completes temperature, enthalpy and quality; old results are then cleared, and the two phase
 * temperatures are fixed once in a value that the later stages share. Properties, sensitivities,
 * two-phase data and separate phase data follow in that order, which matters because the later
 * stages compare with or divide by the densities found first. The detail level ends the chain
 * early, and the mode decides the phase temperatures and whether the last stage runs.
 */
#include "streamprops/stream_state_record.h"

#include <algorithm>
#include <cmath>

#include "streamprops/record/phase_enthalpy_lookup.h"
#include "streamprops/record/phase_makeup.h"
#include "streamprops/record/stream_composition.h"
#include "streamprops/record/two_phase_data.h"
#include "streamprops/stream_properties.h"
#include "streamprops/stream_state.h"

namespace plate {
namespace {

/// A stream at the pressure of a record, with the temperatures, K, at which its phases are taken.
struct Phases {
  const PropertyPackageTables& tables;
  Int stream;
  double pressure;
  double liquid_temperature;
  double vapour_temperature;

  // Properties are interpolated linearly, whereas the state, saturation and phase data steps of
  // this code use cubic curves.
  PropertyLookUp Liquid(double temperature, WantedProperties wanted) const {
    return GetStreamProperties(tables, stream, InterpolationMode::kLinear, PropertyPhaseSelector::kLiquid, temperature,
                               pressure, wanted);
  }
  PropertyLookUp Vapour(double temperature, WantedProperties wanted) const {
    return GetStreamProperties(tables, stream, InterpolationMode::kLinear, PropertyPhaseSelector::kVapour, temperature,
                               pressure, wanted);
  }
};

// Compares by number, so that modes from 5 on, which have no enumerator, count as well: 2, 3, 5
// and 6 give true, 1 and 4 give false.
bool WantsPhaseData(PhaseTemperatureMode mode) {
  return mode >= PhaseTemperatureMode::kBulkWithPhaseData && mode != PhaseTemperatureMode::kAbsentPhaseSaturated;
}

// Lists its modes by name, so that unlike the test above it is false from 5 on.
bool NotesRegion(PhaseTemperatureMode mode) {
  return mode == PhaseTemperatureMode::kBulkWithPhaseData || mode == PhaseTemperatureMode::kSeparate;
}

FlashStatus CompleteState(const PropertyPackageTables& tables, Int stream, PhaseTemperatureMode mode, FlashKind kind,
                          StreamStateRecord& record) {
  // The record itself is the known point, and its own fields are overwritten only after the call
  // has returned. They are overwritten whatever the status is.
  const ThxState state = RefineStreamState(tables, stream, InterpolationMode::kCubic, kind, record.pressure, record);
  record.temperature = state.temperature;
  record.enthalpy = state.enthalpy;
  record.quality = state.quality;
  record.dT_dh = state.dT_dh;
  if (NotesRegion(mode)) record.region = state.region;
  return state.status;
}

// Resets what a call at lower detail would leave unfilled, so that a reused record does not show
// results of an earlier state. The separate phase data are not reset; the stage tells whether they
// belong to the present call.
void ClearResults(StreamStateRecord& record) {
  record.sensitivities = {};
  record.two_phase = {};
  record.molecular_weight = kNotGiven;
  record.stream_type = StreamType::kUnset;
  record.phase_fraction_total = kNotGiven;
}

Phases PhasesOf(const PropertyPackageTables& tables, Int stream, PhaseTemperatureMode mode,
                const StreamStateRecord& record) {
  Phases phases{tables, stream, record.pressure, record.temperature, record.temperature};
  if (mode == PhaseTemperatureMode::kSeparate) {
    // The vapour offset counts from the liquid, not from the stream: at 300 K, offsets of -2 and 5
    // give a liquid at 298 K and a vapour at 303 K.
    phases.liquid_temperature += record.liquid_offset;
    phases.vapour_temperature = phases.liquid_temperature + record.vapour_offset;
  } else if (mode == PhaseTemperatureMode::kAbsentPhaseSaturated) {
    // If the saturation point cannot be found, the phase keeps the stream's temperature.
    const auto saturate = [&](FlashKind end, double& temperature) {
      const ThxState state = GetStreamState(tables, stream, InterpolationMode::kCubic, end, record.pressure);
      if (state.status == FlashStatus::kDone) temperature = state.temperature;
    };
    // Above the vapour limit the liquid is the absent phase and is taken at the dew point; below
    // the liquid limit the vapour is taken at the bubble point. Between the limits both stay at
    // the stream's temperature.
    if (record.quality > kVapourQualityLimit) saturate(FlashKind::kDewPoint, phases.liquid_temperature);
    if (record.quality < kLiquidQualityLimit) saturate(FlashKind::kBubblePoint, phases.vapour_temperature);
  }
  return phases;
}

/// Returns the slope of the vapour's specific heat, J/(kg K2).
double FillProperties(const Phases& phases, StreamStateRecord& record) {
  // The vapour is looked up first because its status decides whether a liquid lookup is made at
  // all.
  const PropertyLookUp vapour = phases.Vapour(phases.vapour_temperature, kAllProperties);
  record.vapour = {vapour.density, vapour.specific_heat, vapour.viscosity, vapour.conductivity};
  if (vapour.status == PropertyStatus::kDone) {
    const PropertyLookUp liquid = phases.Liquid(phases.liquid_temperature, kAllProperties);
    record.liquid = liquid;
    // Keeps the vapour at least 1 % lighter than the liquid: 600 against a liquid of 500 becomes
    // 495 kg/m3.
    if (liquid.status == PropertyStatus::kDone) record.vapour.density = std::min(vapour.density, 0.99 * liquid.density);
  } else {
    // No liquid lookup is made here; both phases hold what the vapour lookup returned.
    record.liquid = vapour;
  }
  record.stage = RecordStage::kProperties;
  // Handed back rather than stored, as the record has no field for it and the two-phase stage
  // needs it.
  return vapour.specific_heat_slope();
}

void FillSensitivities(const Phases& phases, StreamStateRecord& record) {
  // Relates the difference to the mean of both values: 1010 and 990 give 2 * 20 / 2000 = 0.02.
  const auto relative_change = [](double a, double b) { return std::abs(2.0 * (a - b) / (a + b)); };
  if (record.quality < kVapourQualityLimit) {
    // A step of exactly 1 K makes the differences per kelvin without a division. An absent phase
    // is skipped and keeps the not-given marker.
    const PropertyLookUp colder = phases.Liquid(phases.liquid_temperature - 1.0, {.density = true, .viscosity = true});
    record.sensitivities.liquid_density = relative_change(colder.density, record.liquid.density);
    // Warm over cold, so a viscosity that falls on heating gives a negative number: a ratio of
    // 0.98 gives about -0.02.
    record.sensitivities.liquid_viscosity = std::log(record.liquid.viscosity / colder.viscosity);
  }
  if (record.quality > kLiquidQualityLimit) {
    const PropertyLookUp colder = phases.Vapour(phases.vapour_temperature - 1.0, kDensityOnly);
    record.sensitivities.vapour_density = relative_change(colder.density, record.vapour.density);
  }
}

FlashStatus FillTwoPhaseData(const Phases& phases, double vapour_cp_slope, StreamStateRecord& record) {
  // Has to come before the product below, which reads dh_dx; that field was cleared at the start
  // of the evaluation.
  const FlashStatus status =
      SelectComponentPhaseProperty(phases.tables, phases.stream, record.pressure, record.temperature, record);
  const StreamDescription description = QueryStreamComposition(phases.tables, phases.stream);
  if (description.phase == PhaseState::kTwoPhase) {
    // Chain rule, dcp/dT * dT/dh * dh/dx: 2 J/(kg K2) * 1e-4 K kg/J * 2e5 J/kg gives 40 J/(kg K).
    record.two_phase.vapour_cp_change = vapour_cp_slope * record.dT_dh * record.two_phase.dh_dx;
  }
  record.stream_type = description.type;
  record.phase_fraction_total = 1.0;
  record.stage = RecordStage::kTwoPhaseData;
  return status;
}

/// Phases at different temperatures share the stream's enthalpy in a ratio other than its equilibrium quality.
double VapourFraction(PhaseTemperatureMode mode, const StreamStateRecord& record, const PhaseEnthalpies& enthalpies) {
  if (mode != PhaseTemperatureMode::kSeparate) return record.quality;
  const double difference = enthalpies.vapour_enthalpy - enthalpies.liquid_enthalpy;
  // Lever rule on the enthalpies: 300 kJ/kg between 200 and 400 gives 0.5. When the phases differ
  // by 1 J/kg or less the quotient would be meaningless, and the quality is used.
  const double fraction =
      std::abs(difference) > 1.0 ? (record.enthalpy - enthalpies.liquid_enthalpy) / difference : record.quality;
  // An enthalpy outside the two phase values would give a fraction such as 1.25, which becomes 1.
  return std::clamp(fraction, 0.0, 1.0);
}

FlashStatus FillPhaseData(const Phases& phases, PhaseTemperatureMode mode, StreamStateRecord& record) {
  const PropertyPackageTables& tables = phases.tables;
  // Carries the two phase temperatures in and the two phase enthalpies out.
  PhaseEnthalpies enthalpies{phases.liquid_temperature, phases.vapour_temperature};
  const FlashStatus status = InterpolateStreamPropertyTable(tables, phases.stream, InterpolationMode::kCubic,
                                                            FlashKind::kTemperature, record.pressure, enthalpies);
  // The makeup is taken at the stream's own temperature, even when the phases have separate ones.
  const PhaseMakeup makeup = InterpolateComponentPropertyTable(tables, phases.stream, InterpolationMode::kCubic,
                                                               record.temperature, record.pressure);
  const double vapour_fraction = VapourFraction(mode, record, enthalpies);
  // The homogeneous density uses the equilibrium quality, not the fraction above. It averages
  // specific volumes: x = 0.1 with densities 10 and 1000 gives 1 / (0.01 + 0.0009), about 92
  // kg/m3.
  const double x = record.quality;
  record.phases = {.liquid_fraction = 1.0 - vapour_fraction,
                   .vapour_fraction = vapour_fraction,
                   .liquid_enthalpy = enthalpies.liquid_enthalpy,
                   .vapour_enthalpy = enthalpies.vapour_enthalpy,
                   .liquid_molecular_weight = makeup.liquid_molecular_weight.value,
                   .vapour_molecular_weight = makeup.vapour_molecular_weight.value,
                   .homogeneous_density = 1.0 / (x / record.vapour.density + (1.0 - x) / record.liquid.density),
                   .table_link_flag = tables.stream.HasIndex(phases.stream)
                                          ? tables.stream(phases.stream).StreamTableLinks.TableLinkFlag
                                          : 0,
                   .condensable_share = makeup.condensable_share.value,
                   .condensable_share_slope = makeup.condensable_share.slope,
                   .condensable_molecular_weight = makeup.molecular_weights.condensable,
                   .diffusion_coefficient = makeup.diffusion_coefficient,
                   .mass_transfer_factor = makeup.mass_transfer_factor.value};
  record.region = PhaseRegion::kUnknown;
  record.stage = RecordStage::kPhaseData;
  return status;
}

}  // namespace

FlashStatus EvaluateStreamState(const PropertyPackageTables& tables, Int stream, PhaseTemperatureMode mode,
                                FlashKind kind, DetailLevel detail, StreamStateRecord& record) {
  // With kAsGiven the caller's temperature, enthalpy, quality and dT_dh enter the later stages
  // unchanged.
  const FlashStatus state_status =
      kind == FlashKind::kAsGiven ? FlashStatus::kDone : CompleteState(tables, stream, mode, kind, record);
  ClearResults(record);
  if (mode == PhaseTemperatureMode::kBulkWithPhaseData) record.liquid_offset = record.vapour_offset = 0.0;

  // The sign of the stream number reaches the state step only; from here on its magnitude is used.
  const Phases phases = PhasesOf(tables, std::abs(stream), mode, record);
  const double vapour_cp_slope = FillProperties(phases, record);
  if (detail == DetailLevel::kBasic) return state_status;
  FillSensitivities(phases, record);
  if (detail == DetailLevel::kSensitivities) return state_status;
  const FlashStatus two_phase_status = FillTwoPhaseData(phases, vapour_cp_slope, record);
  return WantsPhaseData(mode) ? FillPhaseData(phases, mode, record) : two_phase_status;
}

}  // namespace plate
