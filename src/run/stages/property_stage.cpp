/*
 * Derives a working pressure for each stream and one shared temperature range from the inlet
 * states, then runs the property package on them. The package gets a control built from the
 * engine's print settings and counts into a tally of its own. Afterwards its line counter and its
 * counts are carried back to the engine and the caller.
 */
#include "run/stages/property_stage.h"

#include <algorithm>

#include "proppkg/property_package.h"
#include "run/contexts/legacy.h"
#include "run/contexts/package.h"

namespace plate {
namespace {

constexpr double kLowestShareOfInletPressure = 0.8;
constexpr double kNarrowestTemperatureRange = 0.1;  // K
constexpr Int kDefaultSurfaceTension = 20;          // dyne/cm

PropertyStageControl ControlOfPackage(const Engine& engine) {
  return {.listing_unit = engine.print.line_printer_unit,
          .terminal_unit = std::max<Int>(engine.print.terminal_unit, 0),
          .lines_per_page = engine.print.lines_per_page,
          .destination = engine.output_flags.property_output,
          .ReportUnitSystem = engine.control.OutputUnits,
          .stream_count = kStreamCount,
          .run_number = engine.print.run_number,
          .default_surface_tension = kDefaultSurfaceTension,
          .message_style = MessageStyle::kRecorded};
}

}  // namespace

PropertyConditions ChoosePropertyConditions(const StreamData& streams) {
  PropertyConditions conditions;
  for (Int s = 1; s <= kStreamCount; ++s) {
    const double inlet = streams.arInletPressure(s);
    // Half the allowed pressure drop comes off the inlet, but never more than a fifth of it: at 10
    // bar, a drop of 2 gives 9, while a drop of 6 gives 8 rather than 7.
    conditions.PropertyPressures(s) = std::max(inlet - 0.5 * streams.arMaxDP(s), kLowestShareOfInletPressure * inlet);
  }
  TemperatureRange& range = conditions.temperatures;
  range.lower = std::min(streams.arInletTemperature(1), streams.arInletTemperature(2));
  range.upper = std::max(streams.arInletTemperature(1), streams.arInletTemperature(2));
  // Inlets closer than 0.1 K would leave almost no range to tabulate. The lower end follows from
  // the raised upper end, so 300 K for both becomes 225 to 450 K.
  if (range.upper - range.lower < kNarrowestTemperatureRange) {
    range.upper *= 1.5;
    range.lower = 0.5 * range.upper;
  }
  return conditions;
}

void GenerateProperties(Engine& engine, ErrorWarningCounts& counts) {
  const PropertyConditions conditions = ChoosePropertyConditions(engine.streams);
  Array<CallerStream, kStreamCount> streams;
  for (Int s = 1; s <= kStreamCount; ++s) {
    streams(s) = {conditions.PropertyPressures(s), engine.streams.arCompositionBasis(s),
                  engine.streams.arComposition(s)};
  }

  PropertyStageControl control = ControlOfPackage(engine);
  ErrorWarningCounts package_counts;
  RunPropertyPackage(MakePackageContext(engine, package_counts), control,
                     {.streams = streams, .temperatures = conditions.temperatures, .caller = "PLATE"},
                     MakeOldInputPath(engine));
  engine.print.lines_used = control.line_counter;
  // Errors and warnings add to what the caller has already counted, whereas the last check result
  // is replaced.
  counts.errors += package_counts.errors;
  counts.warnings += package_counts.warnings;
  counts.last_check = package_counts.last_check;
}

}  // namespace plate
