/*
 * Blends two immiscible liquids into one set of properties and judges whether the resulting
 * viscosity can be relied on. Density, specific heat, conductivity and surface tension are plain
 * mass or volume averages; the viscosity comes from one of four emulsion models, which see the
 * pair sorted into a thick and a thin liquid. Doubtful viscosities are not reported at once: the
 * temperatures at which they occur are gathered in the tables of the stream. A later report turns
 * them into warnings, and a report with a count of 0 clears them, so it belongs before a new
 * series of look-ups.
 */
#include "streamprops/phases/liquid_mixing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "streamprops/pressure_levels.h"

namespace plate {
namespace {

constexpr double kEinsteinFactor = 2.5;  // Rise of the viscosity with the volume fraction of rigid spheres.

struct Liquid {
  double viscosity;
  double density;
  double volume_fraction;
};

struct Emulsion {
  double viscosity;
  bool near_inversion = false;
};

/// Viscosity of the emulsion in which this liquid is continuous.
double AsContinuousPhase(const Liquid& liquid, double exponent) {
  // The floor of 1e-4 keeps the quotient finite when this liquid is absent. With an exponent of
  // 2.5, a fraction of 0.5 raises the viscosity 5.7 times.
  return liquid.viscosity / std::pow(std::max(1e-4, liquid.volume_fraction), exponent);
}

/// Taylor's factor for drops whose inside circulates.
double DropFactor(const Liquid& drops, const Liquid& continuous) {
  // Runs from 1.0 for drops far thinner than the liquid around them to 2.5 for far thicker ones,
  // which act as rigid spheres; equal viscosities give 1.75.
  return kEinsteinFactor * (drops.viscosity + 0.4 * continuous.viscosity) / (drops.viscosity + continuous.viscosity);
}

Emulsion WithInversionBand(const Liquid& thick, const Liquid& thin) {
  const double thick_continuous = AsContinuousPhase(thick, DropFactor(thin, thick));
  const double thin_continuous = AsContinuousPhase(thin, DropFactor(thick, thin));
  // The fraction of the thick liquid above which it is continuous. With equal densities and a
  // viscosity ratio of 64 the power is 0.5 and the inversion lies at 0.667; two equal liquids
  // invert at 0.5.
  const double inversion = 1.0 / (1.0 + std::pow(thin.viscosity / thick.viscosity, 1.0 / 6.0) *
                                            std::pow(thin.density / thick.density, 5.0 / 6.0));
  // The bottom lies at least 0.1 below the inversion, so the division for w cannot be by zero. An
  // inversion at 0.667 gives a band from 0.55, one at 0.5 a band from 0.4.
  const double band_bottom = std::min(0.55, inversion - 0.1);
  const double fraction = thick.volume_fraction;
  const bool near_inversion = fraction > band_bottom - 0.1 && fraction < inversion + 0.1;

  if (fraction > inversion) return {thick_continuous, near_inversion};
  if (fraction < band_bottom) return {thin_continuous, near_inversion};
  const double w = (fraction - band_bottom) / (inversion - band_bottom);
  // The mean is taken of the logarithms because the two curves can lie orders of magnitude apart,
  // where a plain mean would follow the larger almost alone.
  return {std::exp(WeightedMean(std::log(thin_continuous), std::log(thick_continuous), w)), near_inversion};
}

Emulsion LeastViscous(const Liquid& thick, const Liquid& thin) {
  double viscosity = std::min(AsContinuousPhase(thick, kEinsteinFactor), AsContinuousPhase(thin, kEinsteinFactor));
  const double soft_limit = 2.0 * thick.viscosity;
  // Above twice the thick liquid's viscosity only a fifth of the excess counts: with 0.01 for the
  // thick liquid, 0.03 becomes 0.022.
  if (viscosity > soft_limit) viscosity = soft_limit + 0.2 * (viscosity - soft_limit);
  const double mean = (thick.viscosity + thin.viscosity) / 2.0;
  // Two liquids that are practically the same make no emulsion, so the rise due to drops is
  // dropped again.
  if (std::abs(thick.viscosity - thin.viscosity) < 1e-6 * mean && std::abs(thick.density - thin.density) < 0.1) {
    viscosity = mean;
  }

  const double sum = std::pow(thick.viscosity, 0.4) + std::pow(thin.viscosity, 0.4);
  // The thick fraction at which both curves of exponent 2.5 meet, equal to thick^0.4 / (thick^0.4
  // + thin^0.4). It is at least 0.5, since the caller passes the more viscous liquid first.
  const double crossover = std::pow(thick.viscosity / std::pow(sum, 2.5), 0.4);
  // This limit serves the warning alone and does not alter the viscosity. A crossover of 0.5 gives
  // 0.65, one of 0.8 gives 0.9, and one above 0.9 stays as it is.
  const double inversion = std::min(std::max(0.9, crossover), crossover + 0.15);
  return {viscosity, thick.volume_fraction > inversion - 0.3 && thick.volume_fraction < inversion};
}

Emulsion WithFixedInversion(const Liquid& thick, const Liquid& thin) {
  const double fraction = thick.volume_fraction;
  const double thick_continuous = thick.viscosity * std::exp(3.6 * (1.0 - fraction));
  const double thin_continuous = thin.viscosity * (1.0 + DropFactor(thick, thin) * fraction);
  const bool near_inversion = fraction > 0.33 && fraction < 0.63;

  if (fraction > 0.5) return {thick_continuous, near_inversion};
  if (fraction < 0.33) return {thin_continuous, near_inversion};
  // The weight runs from 0 at a fraction of 0.33 to 1 at 0.5, hence the divisor 0.17; a change of
  // either bound must change it too.
  return {WeightedMean(thin_continuous, thick_continuous, (fraction - 0.33) / 0.17), near_inversion};
}

/// Empty for an unknown model.
std::optional<Emulsion> EmulsionOf(EmulsionModel model, const Liquid& thick, const Liquid& thin) {
  switch (model) {
    case EmulsionModel::kInversionBand:
      return WithInversionBand(thick, thin);
    case EmulsionModel::kLeastViscous:
      return LeastViscous(thick, thin);
    case EmulsionModel::kFixedInversion:
      return WithFixedInversion(thick, thin);
    case EmulsionModel::kThinLiquidContinuous:
      // Capped at the thick liquid's viscosity and never marked as near inversion, so this model
      // leads to neither warning.
      return Emulsion{std::min(thick.viscosity, AsContinuousPhase(thin, kEinsteinFactor))};
    default:
      return std::nullopt;
  }
}

/// Left to itself, the choice treats the liquids of a hot stream that still holds vapour as a condensate film.
EmulsionModel ChooseModel(EmulsionModel method, Int stream, double vapour_fraction) {
  if (method != EmulsionModel::kDefault && method != EmulsionModel::kAutomatic) return method;
  return stream == 1 && vapour_fraction > 0.01 ? EmulsionModel::kThinLiquidContinuous : EmulsionModel::kInversionBand;
}

void NoteTemperature(TemperatureRecord& record, double temperature) {
  record.met = true;
  // The lower end needs a high seed, or the minimum would keep the mark for not given. The upper
  // end has none and relies on its starting value lying below the temperatures met.
  if (!IsValueGiven(record.range.lower)) record.range.lower = 10000.0;
  record.range = {std::min(record.range.lower, temperature), std::max(record.range.upper, temperature)};
}

}  // namespace

void MixLiquidPhaseProperties(const PropertyPackageTables& tables, Int stream, double temperature,
                              const LiquidShare& first, const LiquidShare& second, WantedProperties wanted,
                              PhaseProperties& mixture) {
  const PhaseProperties& one = first.properties;
  const PhaseProperties& two = second.properties;
  // The shares are fractions of the whole stream and are rescaled to the liquid alone, so their
  // sum must not be zero. Shares of 0.3 and 0.1 give 0.75 and 0.25; with densities of 1000 and 500
  // the volume fractions are then 0.6 and 0.4 and the mixture density is 800.
  const double mass1 = first.share / (first.share + second.share);
  const double mass2 = second.share / (first.share + second.share);
  const double volume = mass1 / one.density + mass2 / two.density;
  const double volume1 = mass1 / one.density / volume;
  const double volume2 = mass2 / two.density / volume;

  if (wanted.density) mixture.density = (mass1 + mass2) / volume;
  if (wanted.specific_heat) mixture.specific_heat = mass1 * one.specific_heat + mass2 * two.specific_heat;
  if (wanted.conductivity) mixture.conductivity = volume1 * one.conductivity + volume2 * two.conductivity;
  if (wanted.surface_tension) mixture.surface_tension = volume1 * one.surface_tension + volume2 * two.surface_tension;
  if (!wanted.viscosity) return;

  Liquid thick{one.viscosity, one.density, volume1};
  Liquid thin{two.viscosity, two.density, volume2};
  // The models count on this order. The volume fractions move with their liquids.
  if (thick.viscosity <= thin.viscosity) std::swap(thick, thin);
  const EmulsionModel model = ChooseModel(tables.TwoLiquidViscosityMethod, stream, 1.0 - first.share - second.share);
  // An unknown model leaves the viscosity that the caller had already put into the mixture.
  const Emulsion emulsion = EmulsionOf(model, thick, thin).value_or(Emulsion{mixture.viscosity});
  mixture.viscosity = emulsion.viscosity;

  ViscosityWarnings& warnings = tables.stream(stream).TwoLiquidViscosityWarnings;
  if (emulsion.viscosity > 1.5 * thick.viscosity) NoteTemperature(warnings.high_viscosity, temperature);
  if (emulsion.near_inversion) NoteTemperature(warnings.near_inversion, temperature);
}

void ReportPropertyRangeMessages(PropertyPackageTables& tables, Int stream_count, MessageLog log) {
  // The loop below does not run for a count of 0, so such a call clears without warning. Reporting
  // itself clears nothing, and a second report repeats the warnings.
  if (stream_count == 0) {
    for (StreamTables& stream : tables.stream) stream.TwoLiquidViscosityWarnings = {};
  }
  for (Int stream = 1; stream <= std::min(stream_count, kMaxPropertyStreams); ++stream) {
    const auto report = [&](Int code, const TemperatureRecord& record) {
      if (!record.met) return;
      log.Warning(
          code, {{stream}, {record.range.lower, record.range.upper}, {Quantity::kTemperature, Quantity::kTemperature}});
    };
    report(message::kEmulsionViscosityHigh, tables.stream(stream).TwoLiquidViscosityWarnings.high_viscosity);
    report(message::kNearPhaseInversion, tables.stream(stream).TwoLiquidViscosityWarnings.near_inversion);
  }
}

}  // namespace plate
