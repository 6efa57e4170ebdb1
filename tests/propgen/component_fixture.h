// An engine whose first stream is made of textbook components.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "data/engine.h"
#include "propgen/equilibrium/grid_flash.h"
#include "propgen/nel40/nel40_component_data.h"
#include "services/message_log.h"
#include "support/textbook_components.h"

namespace plate::testing_support {

// Tests reach the tables through the references below, which are parts of the one engine, so what
// Add or FlashSet writes is what later calls on `tables` read. Add has to run before FlashSet or
// Mixture, since both take the components from the stream.
class ComponentFixture : public testing::Test {
 protected:
  static constexpr Int kListing = 31;

  ComponentFixture() {
    engine->nel40 = TextbookNel40;
    engine->package.message_style = MessageStyle::kRecorded;
    engine->files.OpenInMemory(kListing);
  }

  /// Appends a component to stream 1, with tables for the temperatures of `range`.
  void Add(const TextbookComponent& component, double mole_fraction, PhaseState phase = PhaseState::kTwoPhase,
           TemperatureRange range = {230.0, 350.0}) {
    // Slots follow the order of the Add calls, and tests index their rows by that order.
    const Int slot = ++stream.LastComponentSlot;
    stream.FirstComponentSlot = 1;
    stream.ComponentSlotByNumber(slot) = stream.ComponentNumberBySlot(slot) = slot;
    stream.ComponentMoleFractions(slot) = mole_fraction;
    // A running sum, so it equals the mean molecular weight only once the added fractions sum to
    // one.
    stream.PackageMolecularWeight += mole_fraction * component.molecular_weight;
    tables.component(slot).ComponentConstants.ComponentPhaseIndicator = phase;
    tables.component(slot).DataSourceCode = DataSource::kComponents;
    tables.component(slot).ComponentBankCode = component.code;
    GetComponentDataFromNel40(printer, engine->nel40, {slot, component.code, range}, engine->package.nel40_temperature,
                              tables, engine->property_input);
  }

  EquilibriumSources Sources() const { return {tables, engine->data_sets, engine->nel40}; }
  VleMixture Mixture(VleMethod method = VleMethod::kIdeal) const {
    return {Sources(), ComponentSlotsOf(stream), method};
  }

  /// Flashes stream 1 for its data set 1.
  GridStatuses FlashSet(const GridFlashRequest& request, VleMethod method = VleMethod::kIdeal) {
    set.DataSetStream = 1;
    set.DataSetPressure = request.pressure;
    set.PhaseIndicator = request.phase;
    set.SetComponentCount = stream.LastComponentSlot;
    // The result stays in `grid`, and the next call starts from whatever this one left there.
    return FlashAlongTemperatureGrid(Mixture(method), request, stream.ComponentMoleFractions, grid);
  }

  Int Recorded(Int code) const { return CountMessages(engine->messages, code); }

  Int TimesListed(std::string_view text) const {
    const std::string_view listing = engine->files.Contents(kListing);
    Int times = 0;
    // The search resumes one character after each hit, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (auto at = listing.find(text); at != listing.npos; at = listing.find(text, at + 1)) ++times;
    return times;
  }

  // Must stay the first member: those below bind to parts of it and are initialised in the order
  // of declaration.
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  PropertyPackageTables& tables = engine->properties;
  StreamTables& stream = tables.stream(1);
  DataSetTables& set = tables.set(1);
  EquilibriumGrid& grid = tables.grid;
  ErrorWarningCounts counts;
  PackagePrintControl print{.print_unit = kListing, .lines_per_page = 600};
  PackagePrinter printer{print, engine->files, engine->package, {engine->messages, counts}};
};

/// A row by slot that starts with these values.
inline ComponentRow BySlot(std::initializer_list<double> values) {
  // The first value lands in slot 1. The list must not be longer than a row, as the copy has no
  // bound of its own.
  ComponentRow row;
  std::copy(values.begin(), values.end(), row.begin());
  return row;
}

/// The root of a rising function between two bounds, by bisection.
template <typename Function>
double RootOf(Function function, double low, double high) {
  // The conditional picks the bound that the midpoint replaces. Sixty halvings shrink a 200 K
  // bracket below the spacing of doubles. The bracket isn't checked: a function positive
  // throughout returns `low` unchanged.
  for (int i = 0; i < 60; ++i) (function((low + high) / 2.0) < 0.0 ? low : high) = (low + high) / 2.0;
  return low;
}

}  // namespace plate::testing_support
