#include "input/case/property_range.h"

#include <algorithm>
#include <cmath>

#include "data/message_numbers.h"
#include "data/properties/property_limits.h"
#include "input/case/shared_checks.h"

namespace plate {
namespace {

/// The narrowest range of temperatures that is proposed, K.
constexpr double kLeastSpan = 4.0;

/// The temperatures assumed for a case that gives none, K.
constexpr double kAssumedHottest = 373.15;
constexpr double kAssumedColdest = 313.15;

/// No property temperature may lie above this, K.
constexpr double kHighestTemperature = 10000.0;

constexpr Int kFewestProposedPoints = 2;
constexpr Int kMostProposedPoints = 22;
constexpr Int kMaxPressureLevels = 5;

/// The property temperatures of both streams, K.
struct TemperatureRanges {
  StreamPair lower;
  StreamPair upper;
};

/// The pressures that a stream passes through, Pa.
struct PressureSpan {
  double highest;
  double lowest;
  double ratio;  ///< Decides the number of levels.
};

/// Takes stream 1 as the hot stream. A simulation's outlet temperatures are only guesses.
TemperatureRanges StartingRanges(const StreamData& streams, CalculationMode mode) {
  const StreamPair& inlet = streams.arInletTemperature;
  const StreamPair& outlet = streams.arOutletTemperature;
  double hottest = kNotGiven;
  double coldest = kHighestTemperature;
  for (const double temperature : {inlet(1), outlet(1), inlet(2), outlet(2)}) {
    hottest = std::max(hottest, temperature);
    if (IsValueGiven(temperature)) coldest = std::min(coldest, temperature);
  }
  if (!IsValueGiven(hottest)) {
    hottest = kAssumedHottest;
    coldest = kAssumedColdest;
  }
  const bool simulating = mode == CalculationMode::kSimulation;
  return {.lower = {simulating ? coldest : GivenOr(outlet(1), coldest),
                    GivenOr(inlet(2), std::max(coldest - 20.0, coldest / 2.0))},
          .upper = {GivenOr(inlet(1), hottest + 100.0), simulating ? hottest : GivenOr(outlet(2), hottest)}};
}

/// The ranges of both streams, rounded outwards to 10 K and widened by another 10 K.
Bands TemperatureBands(const TemperatureRanges& ranges) {
  return {.error_low = 0.5,
          .warn_low = 10.0 * std::trunc(std::ranges::min(ranges.lower) / 10.0) - 10.0,
          .warn_high = 10.0 * (std::trunc(std::ranges::max(ranges.upper) / 10.0) + 1.0) + 10.0,
          .error_high = kHighestTemperature};
}

void ReadTemperatureRange(const InputReader& reader, Int area, Int stream, TemperatureRanges& ranges) {
  double& lower = ranges.lower(stream);
  double& upper = ranges.upper(stream);
  const double process_upper = upper;
  if (upper - lower < kLeastSpan) {
    const double middle = (upper + lower) / 2.0;
    lower = middle - kLeastSpan / 2.0;
    upper = middle + kLeastSpan / 2.0;
  }
  const Bands bands = TemperatureBands(ranges);
  lower = reader.WithDefault(Measured({.line = 208, .item = 1, .stream = area}, Quantity::kTemperature, bands), lower);
  if (process_upper - lower < kLeastSpan) upper = lower + kLeastSpan;
  upper = reader.WithDefault(Measured({.line = 208, .item = 2, .stream = area}, Quantity::kTemperature, bands), upper);
}

Int ProposedPointCount(double span, bool changes_phase) {
  const double degrees = std::round(span);
  const double points = changes_phase ? degrees / 5.0 + 1.0 : degrees / 4.0 + 4.0;
  return std::clamp(TruncateToInt(points), kFewestProposedPoints, kMostProposedPoints);
}

PressureSpan SpanOf(double inlet, double outlet) {
  if (!IsValueGiven(inlet)) return {.highest = 1e6, .lowest = 2e5, .ratio = 0.95};
  const double highest = std::max(inlet, outlet);
  const double lowest = outlet > 1e-19 ? std::min({0.98 * highest, inlet, outlet}) : 0.9 * highest;
  return {highest, lowest, lowest / highest};
}

/// The levels lie closer together at high pressure, where the properties change faster.
Int ProposedLevelCount(const PressureSpan& span) {
  const double step = std::min(0.95, 0.7 + 0.2 * span.highest / 5e6);
  Int levels = 2;
  while (levels < kMaxPressureLevels && span.ratio < IntPow(step, levels - 1)) ++levels;
  return levels;
}

/// The defaults fall geometrically from the highest pressure, or rise when the user's first two levels do.
void ReadPressureLevels(const InputReader& reader, Int area, const PressureSpan& span, Int levels) {
  double step = span.lowest / span.highest;
  if (levels > 2) step = std::pow(step, 1.0 / Real(levels - 1));
  double running = span.highest;
  double previous = 0.0;

  for (Int level = 1; level <= levels; ++level) {
    Bands bands{.error_low = 1.0, .warn_low = 0.7 * span.lowest, .warn_high = 1.4 * span.highest, .error_high = 1e8};
    if (level > 2 && step > 1.0) bands.warn_low = previous;
    if (level > 2 && step < 1.0) bands.warn_high = previous;
    if (level > 1) running *= step;
    const bool began_low = level == 2 && std::abs(previous) < std::min(0.99 * span.highest, 1.01 * span.lowest);

    const InputCheck check = Measured({.line = 216, .item = level, .stream = area}, Quantity::kPressure, bands);
    const double pressure = reader.WithDefault(check, began_low ? span.highest : running);
    if (level == 2 && previous < pressure) {
      running = span.lowest * step;
      step = 1.0 / step;
    }
    previous = pressure;
  }
}

/// The stream that a PROC area describes; 0 when the stream numbers are missing or the same.
Int StreamOfArea(const InputValues& input, Int area) {
  for (Int stream = 1; stream <= kStreamCount; ++stream) {
    if (input.At({.line = 202, .item = 1, .stream = stream}).value == Real(area)) return stream;
  }
  return 0;
}

/// Settles the range of temperatures of a stream and the number of points in it.
void ReadTemperatureGrid(const InputContext& context, Int area, Int stream, TemperatureRanges& ranges) {
  const InputReader& reader = context.reader;
  const bool changes_phase = IsPhaseChangeApplication(reader.WithDefault(ApplicationCheck(area), 0));
  if (changes_phase) context.log.Warning(message::kPhaseChangeApplication, {.integers = {stream}});
  ReadTemperatureRange(reader, area, stream, ranges);
  const InputCheck point_count = Plain({.line = 218, .item = 3, .stream = area}, Between(1.0, Real(kMaxTablePoints)));
  reader.WithDefault(point_count, ProposedPointCount(ranges.upper(stream) - ranges.lower(stream), changes_phase));
}

/// The code means something to the host only.
void CheckDataSourceCode(const InputReader& reader, Int area) {
  Int unused = 0;
  reader.Optional(CodeInRange({.line = 218, .item = 4, .stream = area}, 1, 4), unused);
}

/// Settles the number of pressure levels of a stream and their pressures.
void ReadPressureGrid(const InputReader& reader, Int area, const PressureSpan& span) {
  const InputCheck level_count =
      Plain({.line = 218, .item = 2, .stream = area}, Between(1.0, Real(kMaxPressureLevels)));
  ReadPressureLevels(reader, area, span, reader.WithDefault(level_count, ProposedLevelCount(span)));
}

}  // namespace

void SetPropertyGenerationRange(const InputContext& context) {
  const StreamData& streams = context.streams;
  TemperatureRanges ranges = StartingRanges(streams, context.control.CalcMode);
  for (Int area = 1; area <= kStreamCount; ++area) {
    const Int stream = StreamOfArea(context.input, area);
    if (stream == 0) continue;  // An area of no known stream has no temperatures or pressures to set a range by.
    ReadTemperatureGrid(context, area, stream, ranges);
    CheckDataSourceCode(context.reader, area);
    ReadPressureGrid(context.reader, area, SpanOf(streams.arInletPressure(stream), streams.arOutletPressure(stream)));
  }
}

}  // namespace plate
