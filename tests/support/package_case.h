#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/engine.h"
#include "proppkg/property_package.h"
#include "run/contexts/package.h"
#include "support/message_codes.h"

namespace plate::testing_support {

/// The values of input lines, by line number.
using InputLines = std::map<Int, std::vector<double>>;

/// A gap in a line.
inline constexpr double kGap = kNotGiven;

/// The lines with some of them added or replaced.
inline InputLines With(InputLines lines, const InputLines& changes) {
  for (const auto& [line, values] : changes) lines[line] = values;
  return lines;
}

/// A liquid of constant properties at two temperatures.
inline InputLines Liquid() {
  return {{311, {300, 350}}, {312, {1000, 1000}}, {313, {4000, 4000}}, {314, {1e-3, 1e-3}}, {315, {0.6, 0.6}}};
}

/// Water from 300 to 500 K with its saturation temperature, K, and saturated enthalpies, J/kg, at some pressure.
inline InputLines Water(double boiling = 373.15, double liquid = 419.1e3, double vapour = 2675.6e3,
                        double density = 0.598) {
  return {{321, {300, boiling, boiling, 500}},
          {322, {112.6e3, liquid, vapour, vapour + 2050 * (500 - boiling)}},
          {323, {0, 0, 1, 1}},
          {311, {300, boiling}},
          {312, {996.5, 958.4}},
          {313, {4180, 4216}},
          {314, {8.5e-4, 2.8e-4}},
          {315, {0.61, 0.68}},
          {316, {0.072, 0.059}},
          {331, {boiling, 500}},
          {332, {density, density * boiling / 500}},
          {333, {2080, 1980}},
          {334, {1.2e-5, 1.7e-5}},
          {335, {0.025, 0.036}}};
}

/// A mixture that boils from 340 to 380 K, given from its bubble point to its dew point.
inline InputLines Mixture() {
  const auto all = [](double value) { return std::vector<double>(5, value); };
  const std::vector<double> temperatures = {340, 350, 360, 370, 380};
  return {{321, temperatures},
          {322, {0, 100e3, 200e3, 300e3, 400e3}},
          {323, {0, 0.25, 0.5, 0.75, 1}},
          {311, temperatures},
          {312, all(700)},
          {313, all(2200)},
          {314, all(3e-4)},
          {315, all(0.12)},
          {316, all(0.015)},
          {331, temperatures},
          {332, all(3.0)},
          {333, all(1800)},
          {334, all(8e-6)},
          {335, all(0.02)}};
}

/// The lines of a second liquid of constant properties.
inline InputLines SecondLiquid(const std::vector<double>& fractions) {
  const auto all = [&](double value) { return std::vector<double>(fractions.size(), value); };
  return {{330, fractions}, {342, all(980)}, {343, all(4200)}, {344, all(4e-4)}, {345, all(0.66)}};
}

/// An engine whose property input a test writes line by line, with the listing and the message pad in memory.
class PackageCase : public ::testing::Test {
 protected:
  static constexpr Int kListing = 31;
  static constexpr Int kPad = 32;

  PackageCase() {
    engine_->property_files.listing_unit = kListing;
    engine_->property_files.message_pad_unit = kPad;
    engine_->files.OpenInMemory(kListing);
    engine_->files.OpenInMemory(kPad);
  }

  /// Appends a stream set. Its stream and pressure are items 1 of lines 302 and 303, whatever `lines` hold there.
  StreamDataSetInput& AddSet(Int stream, double pressure, InputLines lines) {
    StreamDataSetInput& set = engine_->property_input.stream_sets(++engine_->property_input.counters.StreamSetCount);
    for (const auto& [line, values] : lines) {
      for (Int item = 1; item <= std::ssize(values); ++item) {
        const double value = values[item - 1];
        set.PointRow(line)(item) = value;
        if (line <= 304) set.HeaderRow(line)(item) = value;
        if (line > 310 && line <= 336 && line % 10 >= 1 && line % 10 <= 6) set.TableValue(line, item) = value;
      }
    }
    set.HeaderRow(302)(1) = Real(stream);
    set.HeaderRow(303)(1) = pressure;
    return set;
  }

  void ClearInput() { ResetInPlace(engine_->property_input); }

  /// Runs the package for as many streams as `streams_` holds. True without errors.
  bool Run() {
    TruncateMessageTable(engine_->messages, 0, counts_);
    if (control_.stream_count == 0) control_.stream_count = std::ssize(streams_);
    RunPropertyPackage(package_, control_, {streams_, temperatures_, "PLATE"});
    return counts_.errors == 0;
  }

  /// Runs the package on one stream at one level.
  bool RunOn(const InputLines& lines, double pressure = 1e5) {
    ClearInput();
    AddSet(1, pressure, lines);
    return Run();
  }

  std::vector<Int> Codes() const { return CodesOf(engine_->messages); }

  /// The parameters of the first message with a code.
  MessageParameters Message(Int code) const {
    for (const MessageEntry& entry : Row(engine_->messages.entries).First(engine_->messages.count)) {
      if (entry.code == code) return entry.parameters;
    }
    ADD_FAILURE() << "no message " << code;
    return {};
  }

  std::string Printed(Int unit) const { return std::string(engine_->files.Contents(unit)); }
  const DataSetTables& Loaded(Int set = 1) const { return engine_->properties.set(set); }
  const StoredDataSet& Stored(Int set = 1) const { return engine_->data_sets.set(set); }

  /// The first values of a row.
  static std::vector<double> Head(Row<const double> row, Int count) { return {row.begin(), row.begin() + count}; }

  std::unique_ptr<Engine> engine_ = std::make_unique<Engine>();
  ErrorWarningCounts counts_;
  PackageContext package_ = MakePackageContext(*engine_, counts_);
  PropertyStageControl control_ = {.lines_per_page = 60,
                                   .destination = PropertyDestination::kPropertyFile,
                                   .default_surface_tension = 20,
                                   .message_style = MessageStyle::kRecorded};
  std::vector<CallerStream> streams_ = {{1e5}};
  TemperatureRange temperatures_ = {300.0, 350.0};
};

/// Matches a vector whose elements are each within a tolerance of those given.
inline auto AllNear(const std::vector<double>& expected, double tolerance = 1e-9) {
  return ::testing::Pointwise(::testing::DoubleNear(tolerance), expected);
}

}  // namespace plate::testing_support
