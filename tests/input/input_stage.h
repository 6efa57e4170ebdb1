/*
 * Gives the input tests an engine loaded with a sound case, so that a test states only what it
 * changes. Items are altered through Item, Set and SetLine; Read then turns them into run options,
 * curves, geometry and stream data, and Messages picks one kind out of the engine's message list
 * as short records that can be compared and printed. The reference members look into the one
 * engine that a stage owns.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

#include "input/case/geometry_input.h"
#include "input/case/performance_input.h"
#include "input/case/process_input.h"
#include "input/case/run_options.h"
#include "run/contexts/input.h"

namespace plate {

/// A message by its number and, for an input item, its place.
struct Reported {
  // Place fields left at zero let a test write {{52}} for a message that belongs to no input item.
  Int code = 0;
  Int line = 0;
  Int item = 0;
  Int stream = 0;

  bool operator==(const Reported&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Reported& message) {
    return out << message.code << " at " << message.line << '.' << message.item << '(' << message.stream << ')';
  }
};

/// An engine that holds a faultless water-to-water check in internal SI, to be altered and then read.
struct InputStage {
  static constexpr Int kPlateUnit = 20;
  static constexpr double kDegree = 0.017453;

  InputStage() {
    FillInputValueLabels(engine->label_slots);
    input.units = {UnitSystemCode::kInternal, UnitSystemCode::kInternal, UnitSystemCode::kInternal,
                   UnitSystemCode::kInternal};
    SetLine(10, 0, {1});
    SetMode(CalculationMode::kChecking);
    SetLine(102, 1, {0.25, 0.9, 0.0006, 0.0036, 0.15, 0.42});
    SetLine(103, 1, {0.378, kNotGiven, 45 * kDegree});
    for (const Int s : {1, 2}) {
      SetLine(111, s, {Real(s), 15});
      SetLine(112, s, {Real(s)});
    }
    SetLine(202, 1, {1, 10});
    SetLine(202, 2, {2, 15});
    SetLine(204, 1, {353.15, 323.15, 4e5});
    SetLine(204, 2, {293.15, kNotGiven, 4e5});
  }

  InputItem& Item(Int line, Int item, Int stream = 1) { return input.At({line, item, stream}); }
  // This writes stream 1; another stream has to go through Item or SetLine.
  void Set(Int line, Int item, double value) { Item(line, item).value = value; }
  void SetMode(CalculationMode mode) { Set(10, 6, Real(Code(mode))); }

  /// Sets consecutive items of a line.
  void SetLine(Int line, Int stream, std::initializer_list<double> values, Int first_item = 1) {
    // A kNotGiven in the list erases its item, while items beyond the end of the list keep what
    // they held.
    for (const double value : values) Item(line, first_item++, stream).value = value;
  }

  void Read() {
    ReadRunOptions(context, engine->output_flags);
    ReadPerformanceCurves(context);
    ReadPlateGeometry(context, engine->print, kPlateUnit);
    ReadStreamProcessData(context);
  }

  /// The messages of one kind, in order.
  std::vector<Reported> Messages(MessageKind kind) const {
    std::vector<Reported> found;
    // Entries beyond the count are not messages and must not be looked at.
    for (const MessageEntry& entry : Row(engine->messages.entries).First(engine->messages.count)) {
      const auto& integers = entry.parameters.integers;
      if (entry.kind == kind) found.push_back({entry.code, integers[0], integers[1], integers[2]});
    }
    return found;
  }
  std::vector<Reported> Errors() const { return Messages(MessageKind::kError); }
  std::vector<Reported> Warnings() const { return Messages(MessageKind::kWarning); }

  // Members are initialised in the order written here, so the engine and the counts must stay
  // ahead of the context built from them, and the engine ahead of the references into it.
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  ErrorWarningCounts counts;
  InputContext context = MakeInputContext(*engine, counts);
  InputValues& input = engine->input;
  CaseControl& control = engine->control;
  ExchangerGeometry& geometry = engine->geometry;
  StreamData& streams = engine->streams;
};

/// Test fixture around one InputStage.
class InputStageTest : public ::testing::Test, public InputStage {};

using Reports = std::vector<Reported>;

}  // namespace plate
