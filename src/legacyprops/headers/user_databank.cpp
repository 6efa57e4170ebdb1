#include "legacyprops/headers/user_databank.h"

#include <array>
#include <cmath>

#include "input/deck/syntax/heading_lines.h"
#include "input/deck/syntax/input_line.h"
#include "input/deck/syntax/number_syntax.h"
#include "services/unit_dispatch.h"

namespace plate {
namespace {

constexpr double kHighestCode = 1e6;

/// A line of a bank; like a deck's, it may be shifted by a leading blank.
class BankLine {
 public:
  /// False at the end of the bank.
  bool Read(const UnitRecords& records, Int unit) { return DispatchReadUnitString(records, unit, characters_); }

  std::string_view text() const { return {characters_.data(), characters_.size()}; }
  bool is_comment() const { return characters_[0] == '*' || characters_[1] == ' ' || characters_[1] == '*'; }
  bool opens_set() const { return number() == "301" || number() == "401"; }
  bool ties_set_to_stream() const { return number() == "302" || number() == "402"; }

  /// The code of an opening line; nothing when it is too large or the line opens a set of the other kind.
  std::optional<Int> CodeOfSet(PropertySetKind kind) const {
    if (At(5) == (kind == PropertySetKind::kStream ? 'C' : 'S')) return std::nullopt;
    const double code = std::abs(ParseNumber(kShortFreeFormat, text(), 6 + shift()).value);
    return code <= kHighestCode ? std::optional(RoundToInt(code)) : std::nullopt;
  }

  BankEntry entry() const { return {units(), Columns(text(), 12 + shift(), 31 + shift())}; }

 private:
  Int shift() const { return characters_[0] == ' ' ? 1 : 0; }
  char At(Int column) const { return characters_[column - 1 + shift()]; }
  std::string_view number() const { return Columns(text(), 1 + shift(), 3 + shift()); }

  UnitSystemCode units() const { return UnitSystemOfLetter(At(10)).value_or(UnitSystemCode::kSi); }

  std::array<char, kLastTextColumn> characters_{};
};

/// The units of the print-out while a bank is read: a bank's lines are filed as they stand, whatever units the report
/// is in, and the caller's units come back on every way out.
class BankReadingUnits {
 public:
  explicit BankReadingUnits(PackagePrintControl& print) : print_(print), saved_(print.ReportUnitSystem) {
    print_.ReportUnitSystem = UnitSystemCode::kSi;
  }
  ~BankReadingUnits() { print_.ReportUnitSystem = saved_; }
  BankReadingUnits(const BankReadingUnits&) = delete;
  BankReadingUnits& operator=(const BankReadingUnits&) = delete;

 private:
  PackagePrintControl& print_;
  UnitSystemCode saved_;
};

}  // namespace

std::optional<BankEntry> ReadUserDatabankSet(const OldInputContext& old, Int unit, PropertySetKind kind, Int set,
                                             Int code) {
  // With no bank to read, the set is not found: the caller then reports it, where a set taken as found would go on
  // to the calculation with no properties at all.
  if (unit < 1) return std::nullopt;
  const BankReadingUnits units(old.print);
  const UnitRecords records = {old.banks.streams, old.package.files};
  const PropertyLineContext lines = {old.package.input, old.banks.units, old.printer()};
  // The bank's lines go into the set as the lines after its header would: they start their continuation counts
  // afresh, and a surplus set skipped before does not swallow them.
  BeginPropertySet(lines.store, kind);

  std::optional<BankEntry> found;
  BankLine line;
  for (int pass = 0; pass < 2 && !found; ++pass) {
    while (line.Read(records, unit)) {
      if (line.is_comment()) continue;
      if (!line.opens_set()) {
        if (found && !line.ties_set_to_stream()) ReadBankPropertyLine(lines, set, line.text());
      } else if (const std::optional<Int> opened = line.CodeOfSet(kind); opened == code) {
        found = line.entry();
      } else if (opened && found) {
        DispatchBackspaceUnit(records, unit);
        return found;
      }
    }
    DispatchRewindUnit(records, unit);
  }
  return found;
}

}  // namespace plate
