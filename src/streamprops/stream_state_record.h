// Everything that the calculation asks about a stream at one state, gathered in one call.
#pragma once

#include "base/numeric.h"
#include "data/properties/phase_properties.h"
#include "data/properties/property_package_tables.h"
#include "streamprops/flash.h"

namespace plate {

/// The temperatures at which the two phases are taken, and whether their separate data are formed.
enum class PhaseTemperatureMode : Int {
  kBulk = 1,                  ///< Both at the stream's temperature.
  kBulkWithPhaseData = 2,     ///< The same, with the phase data.
  kSeparate = 3,              ///< Each at its own temperature, with the phase data.
  kAbsentPhaseSaturated = 4,  ///< A phase that is absent at its saturation temperature.
  // From 5 on: as 2, but the caller's phase temperature offsets are left as they stand and the region of the state
  // step is not noted.
};

/// How much of a record is filled.
enum class DetailLevel : Int {
  kFull = 0,
  kBasic = 1,          ///< The properties of the two phases.
  kSensitivities = 2,  ///< Those and their change with temperature.
};

/// How the properties change with temperature; not given for a phase that is absent.
struct PropertySensitivities {
  double liquid_density = kNotGiven;    ///< Magnitude of the relative change, 1/K.
  double vapour_density = kNotGiven;    ///< Magnitude of the relative change, 1/K.
  double liquid_viscosity = kNotGiven;  ///< Change of its logarithm over 1 K.
};

/// The phase change at a state; not given for a stream without two-phase points.
struct TwoPhaseData {
  double bubble_temperature = kNotGiven;  ///< K, at the pressure.
  double dew_temperature = kNotGiven;     ///< K, at the pressure.
  double bubble_slope = kNotGiven;        ///< d(bubble temperature)/d(ln P), K.
  double dew_slope = kNotGiven;           ///< d(dew temperature)/d(ln P), K.
  double latent_heat = kNotGiven;         ///< J/kg.
  double dh_dx = kNotGiven;               ///< J/kg.
  double vapour_cp_change = kNotGiven;    ///< d(vapour specific heat)/dx, J/(kg K).
  CriticalPoint critical_point;
};

/// The two phases separately.
struct SeparatePhaseData {
  double liquid_fraction = 0.0;               ///< By mass.
  double vapour_fraction = 0.0;               ///< By mass.
  double liquid_enthalpy = 0.0;               ///< J/kg, at the liquid's temperature.
  double vapour_enthalpy = 0.0;               ///< J/kg, at the vapour's temperature.
  double liquid_molecular_weight = 0.0;       ///< kg/kmol.
  double vapour_molecular_weight = 0.0;       ///< kg/kmol.
  double homogeneous_density = 0.0;           ///< kg/m3.
  Int table_link_flag = 0;                    ///< 0 for a stream that uses its own data sets.
  double condensable_share = 0.0;             ///< Of the vapour, by mole.
  double condensable_share_slope = 0.0;       ///< 1/K, not negative.
  double condensable_molecular_weight = 0.0;  ///< kg/kmol.
  double diffusion_coefficient = 0.0;         ///< Of the vapour, m2/s.
  double mass_transfer_factor = 0.0;
};

/// The furthest stage to which a record has been filled.
enum class RecordStage : Int { kEmpty = 0, kProperties = 24, kTwoPhaseData = 30, kPhaseData = 45 };

/// A stream at one state. The caller sets the pressure and what it knows of temperature, enthalpy and quality.
struct StreamStateRecord : ThxPoint {
  double pressure = kNotGiven;  ///< Pa; its sign chooses how the pressure levels are used.
  double dT_dh = kNotGiven;     ///< K kg/J; at full detail that of the phase change.
  double liquid_offset = 0.0;   ///< Liquid less stream temperature, K, for separate phase temperatures.
  double vapour_offset = 0.0;   ///< Vapour less liquid temperature, K, for separate phase temperatures.

  PhaseProperties liquid;  ///< A stream with the table of one phase only has its values in both.
  PhaseProperties vapour;  ///< Without the fifth property.
  PropertySensitivities sensitivities;
  TwoPhaseData two_phase;                       ///< At full detail.
  double molecular_weight = kNotGiven;          ///< Of the stream, kg/kmol; at full detail.
  StreamType stream_type = StreamType::kUnset;  ///< At full detail.
  double phase_fraction_total = kNotGiven;      ///< 1 at full detail.
  SeparatePhaseData phases;                     ///< At full detail in the modes with phase data.
  PhaseRegion region = PhaseRegion::kUnknown;   ///< Of the state step in those modes, below full detail.
  RecordStage stage = RecordStage::kEmpty;
};

/// Completes the state in `record` as `kind` says, or not at all for `kAsGiven`, and fills in the rest.
FlashStatus EvaluateStreamState(const PropertyPackageTables& tables, Int stream, PhaseTemperatureMode mode,
                                FlashKind kind, DetailLevel detail, StreamStateRecord& record);

}  // namespace plate
