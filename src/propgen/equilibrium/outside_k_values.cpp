#include "propgen/equilibrium/outside_k_values.h"

#include <cmath>

#include "propgen/equilibrium/vle_mixture.h"
#include "streamprops/stream_state_record.h"

namespace plate {
namespace {

constexpr double kNonCondensableSourceK = 1e10;
constexpr double kSaturationBand = 0.01;  // K.
constexpr double kSlopePressureRatio = 0.99;
constexpr double kLnSlopePressureStep = 0.01005033585350145;

SourceSaturation SaturationOfStream(const PropertyPackageTables& tables, Int stream, double temperature,
                                    double pressure) {
  StreamStateRecord record;
  record.pressure = pressure;
  record.temperature = temperature;
  const FlashStatus status = EvaluateStreamState(tables, stream, PhaseTemperatureMode::kBulkWithPhaseData,
                                                 FlashKind::kTemperatureVapourEnd, DetailLevel::kFull, record);
  return {record.two_phase.dew_temperature, record.two_phase.dew_slope, Code(status)};
}

/// The vapour pressure along the Clausius-Clapeyron line through the saturation state, over the pressure; a fluid
/// above its critical pressure stays vapour.
double KValueFrom(const SourceSaturation& saturation, double temperature, double pressure) {
  if (saturation.slope == 0.0) return kNonCondensableSourceK;
  const double c = -saturation.slope / Square(saturation.temperature);
  const double ln_vapour_pressure = std::log(pressure) + (1.0 / temperature - 1.0 / saturation.temperature) / c;
  return std::exp(ln_vapour_pressure) / pressure;
}

}  // namespace

SourceSaturation GetNel40KValues(const Nel40Package& nel40, Int code, double temperature, double pressure) {
  pressure = std::abs(pressure);
  const auto ask = [&](Nel40Query query, double at) { return AskAboutComponent(nel40, query, code, temperature, at); };
  const double critical_pressure = ask(Nel40Query::kConstants, pressure).constants.critical_pressure;
  // At and above the critical pressure the saturation temperature a little lower down gives no slope, which is 0
  // there whatever it answers; so that question is not put. Nor is one kept from an earlier component: the slope of 0
  // makes the K-value that of a fluid that stays vapour.
  if (pressure > critical_pressure) return {.slope = 0.0, .status = ask(Nel40Query::kVapour, pressure).status};

  const Nel40Answer saturated = ask(Nel40Query::kSaturationAtPressure, pressure);
  SourceSaturation result{saturated.saturation_temperature, 0.0, saturated.status};
  const double superheat = temperature - result.temperature;
  if (std::abs(superheat) > kSaturationBand) {
    result.status = ask(superheat > 0.0 ? Nel40Query::kVapour : Nel40Query::kLiquid, pressure).status;
  }
  if (pressure < critical_pressure) {
    const double lower = ask(Nel40Query::kSaturationAtPressure, kSlopePressureRatio * pressure).saturation_temperature;
    result.slope = (result.temperature - lower) / kLnSlopePressureStep;
  }
  return result;
}

Int GetExternalKValues(const PropertyPackageTables& tables, const Nel40Package& nel40, double temperature,
                       double pressure, Row<double> k_values) {
  const OutsideSourceTable& table = tables.outside_sources;
  // A current row outside the table names no sources: there is nothing to read, so no K-value and a failure.
  if (!table.source.HasIndex(table.current_row)) return vle_status::kNoKValues;

  // The first failure is the one returned: a later source that answers must not turn it into success.
  Int status = vle_status::kFound;
  // A component without a source shares the saturation state of the one before in this row. The first has none: a
  // state kept from an earlier call could be another component's or another case's, so it gets no K-value and a
  // failure, as does a source that gives no slope.
  SourceSaturation saturation;
  for (Int slot = 1; slot <= 2; ++slot) {
    const OutsideSource& source = table.source(table.current_row, slot);
    k_values(slot) = kNonCondensableSourceK;
    if (source.non_condensable) continue;
    if (source.selector > 0) saturation = SaturationOfStream(tables, source.selector, temperature, pressure);
    if (source.selector < 0) saturation = GetNel40KValues(nel40, source.selector, temperature, pressure);
    if (status <= 0) status = saturation.status;
    if (IsValueGiven(saturation.slope)) {
      k_values(slot) = KValueFrom(saturation, temperature, pressure);
    } else if (status <= 0) {
      status = vle_status::kNoKValues;
    }
  }
  return status;
}

}  // namespace plate
