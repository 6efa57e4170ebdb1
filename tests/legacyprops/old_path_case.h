/*
 * Gives tests a fixture that runs the old property input path directly and shows what it loaded,
 * recorded and printed. Input arrives either as line values through AddSet or as deck text through
 * ReadLines; RunOld then clears the results of the run before, calls the path and reports success
 * by the error count. Input sets stay until ClearInput, which RunOldOn and RunOldOnText call
 * themselves.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "input/deck/properties/property_lines.h"
#include "run/contexts/legacy.h"
#include "support/package_case.h"

namespace plate::testing_support {

/// Runs the old input path, by direct call, on input written as values or as deck lines.
class OldPathCase : public PackageCase {
 protected:
  static constexpr Int kBank = 41;

  OldPathCase() { engine_->property_files.nel40_link_flag = 1; }

  // Adds to the input already stored, so several texts can be read one after the other before a
  // run.
  void ReadLines(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      ReadPropertyInputLines({engine_->property_input, engine_->property_files, package_.Printer(print_)},
                             PropertyLineMode::kStore, SplitInputLine(line, kFreeFormat));
    }
  }

  /// True without errors.
  bool RunOld() {
    TruncateMessageTable(engine_->messages, 0, counts_);
    engine_->files.OpenInMemory(kListing);
    // Assigning a new record puts all other package fields back to their defaults; a test that
    // needs one of them must set it after the run.
    engine_->package = {.message_style = control_.message_style};
    ClearPropertyTables(engine_->properties);
    // Has to follow the clearing of the tables, since the range is stored inside them.
    for (DataSetTables& set : engine_->properties.set) set.SetTemperatureRange = temperatures_;
    MakeOldInputPath(*engine_, vectors_)(package_, print_, control_, streams_);
    return counts_.errors == 0;
  }

  bool RunOldOn(const InputLines& lines) {
    ClearInput();
    AddSet(1, 1e5, lines);
    return RunOld();
  }

  bool RunOldOnText(const std::string& text) {
    ClearInput();
    ReadLines(text);
    return RunOld();
  }

  /// The P-numbers of the errors or the warnings that have no engine code of their own.
  std::vector<Int> PNumbers(Int code) const {
    std::vector<Int> numbers;
    // Goes no further than the recorded count, so entries beyond it do not show up.
    for (const MessageEntry& entry : Row(engine_->messages.entries).First(engine_->messages.count)) {
      if (entry.code == code) numbers.push_back(entry.parameters.integers[0]);
    }
    return numbers;
  }

  PropertyReportContext Report() { return {package_.Printer(print_), engine_->properties, engine_->property_input}; }
  const StreamTables& Stream(Int stream = 1) const { return engine_->properties.stream(stream); }
  const ComponentSlot& Component(Int slot = 1) const { return engine_->properties.component(slot); }

  // Handed to the path in each RunOld, so vectors that a test stores here beforehand are visible
  // to it.
  PropertyVectorCache vectors_;
  PackagePrintControl print_ = {.print_unit = kListing, .second_unit = kPad, .lines_per_page = 1000};
};

}  // namespace plate::testing_support
