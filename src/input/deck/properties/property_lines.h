// Files the deck's lines 300 to 499 into the property input store. No value is checked here.
#pragma once

#include <string_view>

#include "base/numeric.h"
#include "data/input/property_input_store.h"
#include "data/run/property_file_units.h"
#include "input/deck/syntax/input_line.h"
#include "services/package_printer.h"

namespace plate {

/// Whether a line number is that of a property line.
constexpr bool IsPropertyLine(Int number) { return number >= 300 && number <= 499; }

/// Where property lines go, and where their warnings are reported.
struct PropertyLineContext {
  PropertyInputStore& store;
  PropertyFileUnits& units;
  PackagePrinter printer;
};

/// How a property line is taken.
enum class PropertyLineMode : Int {
  kStore = 1,
  kChange = 2,       ///< A line of a CHANGE run: a list of changes, unless the letter C follows its number.
  kBankEntries = 3,  ///< As kStore, but the name of a set is its name in a data bank.
};

/// Empties the store and goes back to the default bank units.
void ResetPropertyInput(PropertyInputStore& store, PropertyFileUnits& units);

/// Stores a line in the current set, or opens a set. Any line outside 300 to 499 is ignored.
void ReadPropertyInputLines(const PropertyLineContext& context, PropertyLineMode mode, const InputLine& line);

/// The two kinds of data set.
enum class PropertySetKind : Int { kStream = 0, kComponent = 1 };

/// Prepares for the lines of a set of this kind: those that follow its line 301 or 401 in a deck or a data bank.
void BeginPropertySet(PropertyInputStore& store, PropertySetKind kind);

/// Stores a free-format line of a data bank in the given set, of the kind last begun.
void ReadBankPropertyLine(const PropertyLineContext& context, Int set, std::string_view text);

/// Applies a change line: "item, value" and up to three times "line, item, value". Line 301 or 401 selects the set.
void StorePropertyChangeLine(const PropertyLineContext& context, const InputLine& line);

}  // namespace plate
