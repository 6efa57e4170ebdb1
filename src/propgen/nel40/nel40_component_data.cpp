/*
 * Fills one component slot from the NEL40 package: the name and constants first, then a saturation
 * table, an ideal-gas table or both, as the slot's phase indicator says. The constants are stored
 * first because the table temperatures are chosen from the critical and lower limit temperatures
 * among them. The requests share one temperature cell that belongs to the caller, so after a table
 * it holds the last point asked for. The phase indicator has to be in the slot before the call,
 * since nothing here sets it.
 */
#include "propgen/nel40/nel40_component_data.h"

#include <algorithm>
#include <cmath>

#include "propgen/nel40/nel40_diagnostics.h"
#include "services/property_messages.h"

namespace plate {
namespace {

constexpr double kIntervals = Real(kMaxComponentPoints - 1);
// Rounding the step to whole kelvins can pull the last point down by up to 5.5 K (11 intervals of
// 0.5 K); this margin is larger than that.
constexpr double kRangeExtension = 11.0;  // K above the working range.
constexpr double kAboveLowerLimit = 0.1;  // K.
// Of the critical temperature: for 600 K the last saturation point is at most 593.4 K.
constexpr double kHighestReducedTemperature = 0.989;
constexpr double kIncondensableReducedTemperature = 1.5;
constexpr double kLeastSaturationSpan = 50.0;
constexpr double kLowestRoundedStart = 50.0;
constexpr double kHighestIdealGasStart = 473.0;
constexpr double kHighestIdealGasEnd = 1473.0;

/// Twelve equally spaced temperatures, K. The package is asked at each in turn, one step above the one before.
struct TablePoints {
  double start;
  double step;
};

TablePoints Spanning(double lower, double upper) { return {lower, (upper - lower) / kIntervals}; }

/// Points at whole degrees Celsius, as far as the step allows.
TablePoints AtWholeDegrees(double lower, double upper) {
  // Whole degrees Celsius lie at a whole number of kelvins plus 0.15. For 300.4 to 410 K the start
  // becomes 300.15 K and the step of 9.99 K is rounded to 10 K, which moves the last point to
  // 410.15 K. Steps up to 1.01 K stay unrounded, since one below 0.5 K would become zero.
  TablePoints points = Spanning(std::round(lower) + 0.15, upper);
  if (points.step > 1.01) points.step = std::round(points.step);
  return points;
}

TablePoints SaturationPoints(const PureComponentConstants& constants, TemperatureRange working) {
  const double lowest = constants.lower_limit_temperature + kAboveLowerLimit;
  const double highest = kHighestReducedTemperature * constants.critical_temperature;
  double lower = lowest;
  double upper = highest;
  // Without an overlap between the working range and the saturation range, the full span from
  // lowest to highest is tabulated.
  if (working.lower <= highest && lowest <= working.upper) {
    lower = std::max(working.lower, lowest);
    upper = std::min(working.upper, highest);
    // A narrow overlap is widened by half the shortfall at each end. With limits of 250.1 and 640
    // K, an overlap of 300 to 311 K lacks 39 K and becomes 280.5 to 330.5 K. An end that meets its
    // limit stops there and the other does not make up for it, so the span can stay below 50 K.
    const double shortfall = kLeastSaturationSpan - (upper - lower);
    if (shortfall > 0.0) {
      lower = std::max(lowest, lower - shortfall / 2.0);
      upper = std::min(highest, upper + shortfall / 2.0);
    }
  }
  if (!(lower > kLowestRoundedStart)) return Spanning(lower, upper);
  const TablePoints rounded = AtWholeDegrees(lower, upper);
  // Rounding may carry the ends past the limits, so both are clamped and the step is worked out
  // again between them.
  return Spanning(std::max(lowest, rounded.start), std::min(highest, rounded.start + kIntervals * rounded.step));
}

TablePoints IdealGasPoints(const PureComponentConstants& constants, TemperatureRange working) {
  const double lowest = constants.lower_limit_temperature + kAboveLowerLimit;
  const double base = std::max(lowest, working.lower);
  // The start is capped at 473 K while the end follows the uncapped base: a base of 600 K and a
  // width of 111 K give 473 to 711 K before rounding. Where the lower limit lies above the working
  // range, the range moves up with its width kept.
  const double lower = std::min(base, kHighestIdealGasStart);
  const double upper = std::min(base + (working.upper - working.lower), kHighestIdealGasEnd);
  if (!(lower > kLowestRoundedStart)) return Spanning(lower, upper);
  const TablePoints rounded = AtWholeDegrees(lower, upper);
  // Rounding can lower the start by up to 0.35 K, more than the 0.1 K kept above the lower limit,
  // so the start is clamped again.
  return {std::max(lowest, rounded.start), rounded.step};
}

void StoreConstants(const Nel40Constants& given, PureComponentConstants& constants) {
  constants.molecular_weight = given.molecular_weight;
  constants.critical_temperature = given.critical_temperature;
  constants.critical_pressure = given.critical_pressure;
  // A package that has no critical density for the component leaves its critical volume not given, where the
  // quotient would store an infinite volume or 0/0.
  constants.critical_volume =
      given.critical_density > 0.0 ? given.molecular_weight / given.critical_density : kNotGiven;
  constants.acentric_factor = given.acentric_factor;
  constants.lower_limit_temperature = given.lowest_temperature;
  // Pressures up to 1 give 0. As ln 1 is 0 too, the result has no jump there, and the logarithm is
  // not taken of zero or a negative number.
  constants.lower_limit_ln_pressure = given.lowest_vapour_pressure > 1.0 ? std::log(given.lowest_vapour_pressure) : 0.0;
}

/// Asks for the points of one table and reports those that fail. The temperature of each request is held in the cell
/// that the next constants request passes on.
class TableFetcher {
 public:
  TableFetcher(const PackagePrinter& printer, const Nel40Package& nel40, const Nel40Component& wanted,
               double& temperature)
      : nel40_(nel40),
        code_(wanted.code),
        temperature_(temperature),
        failures_(printer, PropertyError::kComponentDataErrors, PropertyWarning::kExtrapolatedNel40Data, wanted.code,
                  wanted.slot) {}

  void FetchSaturationLine(const TablePoints& points, SaturationRows& rows) {
    // Starts one step early because the loop advances the cell before each request, so the first
    // request is made at points.start.
    temperature_ = points.start - points.step;
    for (Int p = 1; p <= kMaxComponentPoints; ++p) {
      temperature_ += points.step;
      const Nel40Answer answer = Ask(Nel40Query::kSaturationAtTemperature, Nel40Subject::kSaturationLine);
      rows.temperature(p) = temperature_;
      rows.density(p) = answer.liquid.density;
      rows.specific_heat(p) = answer.liquid.specific_heat;
      rows.viscosity(p) = answer.liquid.viscosity;
      rows.conductivity(p) = answer.liquid.conductivity;
      rows.surface_tension(p) = answer.liquid.surface_tension;
      rows.vapour_pressure(p) = answer.vapour_pressure;
      rows.latent_heat(p) = answer.latent_heat;
      rows.vapour_enthalpy(p) = answer.vapour.enthalpy;
    }
  }

  void FetchIdealGas(const TablePoints& points, IdealGasRows& rows) {
    temperature_ = points.start - points.step;
    for (Int p = 1; p <= kMaxComponentPoints; ++p) {
      temperature_ += points.step;
      const Nel40Answer answer = Ask(Nel40Query::kIdealGas, Nel40Subject::kIdealGas);
      rows.temperature(p) = temperature_;
      rows.enthalpy(p) = answer.vapour.enthalpy;
      rows.specific_heat(p) = answer.vapour.specific_heat;
      rows.viscosity(p) = answer.vapour.viscosity;
      rows.conductivity(p) = answer.vapour.conductivity;
    }
  }

 private:
  Nel40Answer Ask(Nel40Query query, Nel40Subject subject) {
    const Nel40Answer answer = AskAboutComponent(nel40_, query, code_, temperature_);
    // The answer is returned whether or not it was reported, so a failed point still fills its row
    // and the table keeps its full count.
    if (answer.status > 0) failures_.Report(subject, temperature_, answer);
    return answer;
  }

  const Nel40Package& nel40_;
  Int code_;
  double& temperature_;
  Nel40FailureLog failures_;
};

void FetchTables(const PackagePrinter& printer, const Nel40Package& nel40, const Nel40Component& wanted,
                 double& temperature, ComponentSlot& component) {
  const PureComponentConstants& constants = component.ComponentConstants;
  // The range may arrive in either order. Sorting it and adding the extension makes it at least 11
  // K wide, even when both ends are equal.
  const TemperatureRange working{std::min(wanted.range.lower, wanted.range.upper),
                                 std::max(wanted.range.lower, wanted.range.upper) + kRangeExtension};
  const bool has_liquid = constants.ComponentPhaseIndicator != PhaseState::kVapour;
  const bool has_vapour = constants.ComponentPhaseIndicator != PhaseState::kLiquid;
  PureComponentTables& record = component.ComponentTableRecord;
  record.saturation_count = has_liquid ? kMaxComponentPoints : 0;
  record.has_surface_tension = has_liquid;
  record.ideal_gas_count = has_vapour ? kMaxComponentPoints : 0;
  if (has_liquid) {
    // Only a warning: the saturation line is fetched all the same. For a critical temperature of
    // 200 K it appears above 300 K, where the working range no longer meets the saturation range
    // and the full span is used.
    if (working.lower > kIncondensableReducedTemperature * constants.critical_temperature) {
      ReportPropertyMessage(
          printer, PropertyWarning::kCouldBeIncondensable,
          {.ref = wanted.code, .value = constants.critical_temperature, .text = "NEL40", .ints = {wanted.slot}});
    }
    TableFetcher(printer, nel40, wanted, temperature)
        .FetchSaturationLine(SaturationPoints(constants, working), record.saturation);
  }
  if (has_vapour) {
    TableFetcher(printer, nel40, wanted, temperature)
        .FetchIdealGas(IdealGasPoints(constants, working), record.ideal_gas);
  }
}

}  // namespace

void GetComponentDataFromNel40(const PackagePrinter& printer, const Nel40Package& nel40, const Nel40Component& wanted,
                               double& temperature, PropertyPackageTables& tables, PropertyInputStore& input) {
  const Nel40Answer answer = AskAboutComponent(nel40, Nel40Query::kConstants, wanted.code, temperature);
  ComponentDataSetInput& names = input.component_sets(wanted.slot);
  names.bank_entry_name = answer.name;
  // A name that is already present is kept; the bank's name is always stored beside it.
  if (names.name.blank()) names.name = answer.name;
  ComponentSlot& component = tables.component(wanted.slot);
  StoreConstants(answer.constants, component.ComponentConstants);

  // Only this status stops the fetch. By now the name and constants of the answer are stored, but
  // the tables and their counts are left as they were, and last_check tells the caller why.
  if (answer.status == kNel40NoDataForCode) {
    ReportPropertyMessage(printer, PropertyError::kNoDataForCode,
                          {.ref = wanted.code, .text = "NEL40", .ints = {wanted.slot}});
    printer.log.counts.last_check = CheckResult::kNotInBank;
    return;
  }
  FetchTables(printer, nel40, wanted, temperature, component);
}

}  // namespace plate
