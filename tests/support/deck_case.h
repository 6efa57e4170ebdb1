#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/engine.h"
#include "input/deck/deck_reader.h"
#include "input/deck/import.h"
#include "run/contexts/deck.h"
#include "support/message_codes.h"

namespace plate::testing_support {

/// An engine that reads decks from memory, as an import does.
struct DeckCase {
  static constexpr Int kDeckUnit = 15;

  DeckCase() {
    engine.run.parameters.InvocationKind = Invocation::kCheckOrImport;
    engine.run.file_table(FileSlot::InputDeck).unit = kDeckUnit;
    engine.package.message_style = MessageStyle::kRecorded;
  }

  /// Reads the first run of a deck.
  void Read(std::string_view text) {
    engine.files.OpenInMemory(kDeckUnit, std::string(text));
    status = DeckRunStatus::kNoRun;
    counts = {};
    ReadNextRun();
  }
  void ReadNextRun() { ReadInputCase(MakeDeckContext(engine, counts), status, mode); }

  /// Reads the lines as the body of a checking run.
  void ReadRun(std::string_view lines) { Read("START VOND  FREE  L0 CHECK\n" + std::string(lines) + "\nEXEC\n"); }

  void Convert() { ConvertImportedInput(MakeDeckContext(engine, counts)); }

  double Value(Int line, Int item, Int stream = 0) const { return engine.input.At({line, item, stream}).value; }
  const StreamDataSetInput& Set(Int set) const { return engine.property_input.stream_sets(set); }

  std::vector<Int> MessageCodes() const { return CodesOf(engine.messages); }

  std::unique_ptr<Engine> storage = std::make_unique<Engine>();
  Engine& engine = *storage;
  ErrorWarningCounts counts;
  DeckRunStatus status = DeckRunStatus::kNoRun;
  CalculationMode mode = CalculationMode::kUnset;
};

}  // namespace plate::testing_support
