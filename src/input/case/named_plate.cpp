#include "input/case/named_plate.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "data/message_numbers.h"
#include "data/unit_table.h"
#include "input/deck/syntax/heading_lines.h"
#include "input/deck/syntax/input_warning.h"
#include "input/deck/syntax/number_syntax.h"
#include "services/units.h"

namespace plate {
namespace {

constexpr Int kHeadLine = 101;
constexpr Int kDimensionLine = 102;
constexpr Int kAreaLine = 103;

constexpr Int kFirstValueColumn = 5;
constexpr Int kUnitsColumn = 10;
constexpr Int kNameColumn = 12;
constexpr Int kLongestName = 20;

/// A plate's name, and the chevron angle in degrees that may follow it after a slash.
struct PlateDesignation {
  std::string_view name;
  bool has_suffix = false;
  double angle = kNotGiven;
};

/// One record of the plate data file. A leading blank moves every column one to the right.
struct PlateRecord {
  FixedText<72> text;

  Int Column(Int column) const { return text(1) == ' ' ? column + 1 : column; }
  bool IsComment() const { return text(1) == '*' || text(2) == '*' || text(2) == ' '; }

  Int LineNumber() const {
    Int number = 0;
    for (const char digit : Columns(text, Column(1), Column(3))) {
      number = 10 * number + (digit >= '0' && digit <= '9' ? digit - '0' : 0);
    }
    return number;
  }
};

/// The entry of the file that is being read, when it has the wanted name.
struct Candidate {
  bool has_suffix = false;
  bool suffix_fits = false;
  UnitSystemCode units = UnitSystemCode::kSi;
};

/// How the search ended.
struct SearchResult {
  std::optional<UnitSystemCode> units;  ///< Of the last complete entry that was taken.
  bool exact = false;
};

bool IsSameAngle(double first, double second) { return std::abs(first - second) < 0.1; }

PlateDesignation ReadDesignation(std::string_view text, Int start) {
  const std::string_view field = Columns(text, start, start + kLongestName - 1);
  const std::string_view name = field.substr(0, field.find_first_of("/ "));
  return {.name = name,
          .has_suffix = name.size() < field.size() && field[name.size()] == '/',
          .angle = ParseNumber(kShortFreeFormat, text, start + std::ssize(name) + 1).value};
}

/// As on a deck, an unknown letter draws a warning and is taken as SI.
UnitSystemCode ReadUnits(const InputWarningLog& log, const PlateRecord& head) {
  const Int column = head.Column(kUnitsColumn);
  if (head.text(column) == '5') return UnitSystemCode::kBritishAbsolute;  // Not a units letter of a deck.
  const std::optional<UnitSystemCode> units = UnitSystemOfLetter(head.text(column));
  if (!units) WriteInputWarning(log, InputWarningCode::kIncorrectCharacter, kHeadLine, column, head.text);
  return units.value_or(UnitSystemCode::kSi);
}

std::optional<Candidate> MatchHead(const InputWarningLog& log, const PlateRecord& head,
                                   const PlateDesignation& wanted) {
  const PlateDesignation found = ReadDesignation(head.text, head.Column(kNameColumn));
  if (found.name != wanted.name) return std::nullopt;
  return Candidate{found.has_suffix, IsSameAngle(wanted.angle, found.angle), ReadUnits(log, head)};
}

void ReadValues(const InputWarningLog& log, const PlateRecord& record, InputRow& row) {
  Int column = kFirstValueColumn;
  for (InputItem& item : row) {
    const ParsedNumber number = ParseNumber(kShortFreeFormat, record.text, column);
    if (number.error_column > 0) {
      WriteInputWarning(log, InputWarningCode::kIncorrectCharacter, record.LineNumber(), number.error_column,
                        record.text);
    }
    item.value = number.value;
    column = number.next + 1;
  }
}

/// Takes the first entry of the name, and then each later one that may suit the wanted angle better.
SearchResult SearchPlateFile(const InputWarningLog& log, Int unit, const PlateDesignation& wanted, InputValues& input) {
  SearchResult result;
  std::optional<Candidate> entry;
  log.files.Rewind(unit);
  while (!result.exact) {
    const std::optional<std::string> text = log.files.ReadLine(unit);
    if (!text) break;
    const PlateRecord record{std::string_view(*text)};
    if (record.IsComment()) continue;
    const Int line = record.LineNumber();
    if (line == kHeadLine) entry = MatchHead(log, record, wanted);
    if (!entry || (line != kDimensionLine && line != kAreaLine)) continue;
    if (result.units && entry->has_suffix && !entry->suffix_fits) continue;

    ReadValues(log, record, input.RowOf({.line = line}));
    if (line != kAreaLine) continue;
    const double chevron_angle = input.At({.line = kAreaLine, .item = 3}).value;
    result.units = entry->units;
    result.exact =
        !wanted.has_suffix || entry->suffix_fits || (!entry->has_suffix && IsSameAngle(wanted.angle, chevron_angle));
  }
  return result;
}

/// Brings the plate's dimensions and its area from the file's units into those of the case's geometry block; the
/// side pitches and the angles stay as the file gives them, and so does every value not above the not-given marker.
/// A block held in internal units has no units of its own to leave those in, so there every item that has a unit is
/// converted, as the checked input will read it.
void ConvertPlateLines(UnitSystemCode file_units, InputValues& input) {
  constexpr double kLeastConvertedValue = 1e-19;
  const UnitSystemCode case_units = FoldUnitSystem(input.units.geom);
  const bool into_internal_units = case_units == UnitSystemCode::kInternal;
  for (const Int line : {kDimensionLine, kAreaLine}) {
    for (Int item = 1; item <= kItemsPerRow; ++item) {
      const Quantity quantity = GetInputItemQuantityCode(line, item);
      const bool dimension_or_area = line == kDimensionLine || item == 1;
      double& value = input.At({.line = line, .item = item}).value;
      if ((dimension_or_area || (into_internal_units && HasUnit(quantity))) && value > kLeastConvertedValue) {
        value = value * UnitFactor(file_units, quantity) / UnitFactor(case_units, quantity);
      }
    }
  }
}

}  // namespace

void FindNamedPlateLines(const InputContext& context, PrintControl& print, Int plate_data_unit) {
  context.log.counts.last_check = CheckResult::kAccepted;
  if (plate_data_unit == 0) {
    context.log.Warning(message::kNoPlateDataFile);
    return;
  }
  const InputWarningLog log{context.files, context.run, print, context.log.counts};
  // A name that the host sent ends at its NUL; read on, it would never match a name in the file.
  const PlateDesignation wanted = ReadDesignation(UpToNul(context.texts.PlateName), 1);
  const SearchResult found = SearchPlateFile(log, plate_data_unit, wanted, context.input);
  if (!found.units) {
    context.log.Warning(message::kPlateNotFound);
    return;
  }
  if (!found.exact) context.log.Warning(message::kPlateAngleNotFound);
  ConvertPlateLines(*found.units, context.input);
}

}  // namespace plate
