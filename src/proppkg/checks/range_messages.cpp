/*
 * Turns the finding of a range check into printed text and writes it to the units that
 * PackageUnits yields for the print control. Two separate paths do this: PrintRangeFinding
 * composes one message from prefix, item number, label, value and range, adds the level and writes
 * it, while PrintOldStyleFinding writes a header and a verdict in capitals. The helpers count
 * columns from 1 and rely on the ten-column width of the number layouts. Limits arrive in internal
 * units and are converted on the first path; the second does not print them.
 */
#include "proppkg/checks/range_messages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/fixed_text.h"
#include "data/input/property_lines.h"
#include "data/unit_table.h"
#include "services/property_item_labels.h"
#include "services/units.h"

namespace plate {
namespace {

using namespace property_line;

// Five records: an empty one and the asterisks from PrintRangeFinding, then the empty one, the
// item line and the value line from FindingText.
constexpr Int kFindingLines = 5;
constexpr Int kOldStyleFindingLines = 9;
constexpr Int kFirstComponentLine = 400;

bool BlankColumns(std::string_view text, Int first, Int last) { return Trim(Columns(text, first, last)).empty(); }

// Truncation goes towards zero, so 250 gives 2, 0.5 gives 0 and 0.05 gives -1. Zero has no
// logarithm; it and magnitudes up to 1e-20 count as exponent 1, which leads to a plain two-decimal
// layout.
Int DecimalExponent(double value) { return std::abs(value) <= 1e-20 ? 1 : TruncateToInt(std::log10(std::abs(value))); }

std::string_view UnitName(UnitSystemCode system, Quantity quantity) {
  // Of the labels for temperatures, the SI one names degrees Celsius and the metric one kelvin.
  if (quantity == Quantity::kTemperature && FoldUnitSystem(system) != UnitSystemCode::kBritish) {
    system = IsAbsolute(system) ? UnitSystemCode::kMetric : UnitSystemCode::kSi;
  }
  return Trim(UnitLabel(system, quantity));
}

FixedText<37> LabelWithUnit(const FixedText<30>& label, UnitSystemCode system, Quantity quantity) {
  FixedText<37> text = label;
  if (Code(quantity) > 0) {
    // The unit follows one column after the trimmed label but not before column 10, so short
    // labels line up: 15 characters put it at column 16, 5 characters at column 10.
    text.Put(std::max<Int>(std::ssize(label.trimmed()) + 1, 10), " : " + std::string(UnitName(system, quantity)));
  }
  return text;
}

std::string ValueText(double value, Quantity quantity) {
  const Int exponent = DecimalExponent(value);
  std::string_view layout = "F10.7";
  // The conditions overlap and the last one that holds wins, so their order matters: 250 has
  // exponent 2 and ends with F10.2, while 25000 has exponent 4 and goes on to F10.0.
  if (exponent >= -2) layout = "F10.5";
  if (exponent >= 1) layout = "F10.2";
  if (exponent >= 4) layout = "F10.0";
  if (exponent > 6 || exponent < -5) layout = "E10.3";
  // Stands last because it overrules the choice by size, the exponent form included.
  if (quantity == Quantity::kTemperatureDifference) layout = "F10.2";
  const std::string text = FormatRecord(RuntimeLayout{layout}, value);
  // Two leading blanks are dropped when at least three are there, so one remains as a separator:
  // 250 is printed with four blanks in front and keeps two.
  return BlankColumns(text, 1, 3) ? text.substr(2) : text;
}

// Every branch yields ten columns, which RangeText counts on. A limit of 2000 has exponent 3 and
// stays in F10.2; 20000 has exponent 4 and turns to E10.3.
std::string LimitText(double limit) {
  const Int exponent = DecimalExponent(limit);
  if (exponent > 3 || exponent < -3) return FormatRecord("E10.3", limit);
  return exponent >= 0 ? FormatRecord("F10.2", limit) : FormatRecord("F10.5", limit);
}

/// The two limits and the closing parenthesis, with the slash moved towards the middle of the gap between them.
std::string RangeText(double low, double high) {
  FixedText<24> text = LimitText(low).c_str();
  // The low limit fills columns 1 to 10 and the high one 13 to 22, which leaves column 12 free for
  // the slash. With 1 and 20 the high limit starts at column 18, so the slash moves to 14, and the
  // text is cut to begin at column 5.
  text.Put(13, LimitText(high));
  text(24) = ')';
  Int slash = 12;
  if (BlankColumns(text, 13, 15)) slash = BlankColumns(text, 14, 17) ? 14 : 13;
  text(slash) = '/';

  Int start = 1;
  if (BlankColumns(text, 1, 3)) start = BlankColumns(text, 1, 5) ? 5 : 3;
  return std::string(Columns(text, start, text.size()));
}

std::string ItemText(const PropertyItem& item) {
  const Int number = IsComponentItemLine(item.line) ? PlaceOfItem(item.item) : item.item;
  // Both layouts are six characters wide, so the text after the item number starts in the same
  // column.
  return number < 10 ? FormatRecord("I3,'.',I1,' '", item.line, number) : FormatRecord("I3,'.',I2", item.line, number);
}

void AppendLevel(std::string& text, const PropertyItem& item) {
  // From the component lines on, the component is named as well, and level 0 is shown as 1. On
  // earlier lines a level of 0 adds nothing.
  if (item.line >= kComponentConstants) {
    const Int component = IsPhaseFractionLine(item.line) ? ComponentOfFractionLine(item.line) : GroupOfItem(item.item);
    AppendRecord(text, "/,' ( Pressure level',I2,' phase component',I2,' of this stream )'",
                 std::max<Int>(item.level, 1), component);
  } else if (item.level > 0) {
    AppendRecord(text, "/,' ( Pressure level',I2,' of this stream )'", item.level);
  }
}

std::string FindingText(const PropertyItem& item, UnitSystemCode given_system, Quantity quantity, double given,
                        const RangeFinding& finding) {
  const std::string prefix =
      FormatRecord("A,I2", item.line < kFirstComponentLine ? "*  Stream" : "Component", item.stream);
  const FixedText<30> label = item.label.empty()
                                  ? FixedText<30>(GetPropertyItemLabel(item.stream, item.line, item.item))
                                  : FixedText<30>(item.label);
  if (finding.code == RangeCheckCode::kMissing) {
    return FormatRecord("/,' *** ERROR P1 **',A,' item ',A,' :  ',A,/,' Input value omitted'", prefix, ItemText(item),
                        label);
  }

  const UnitSystemCode system = PrintableSystem(given_system);
  const auto shown = [&](double value) { return FromInternalUnits(quantity, system, value); };
  const bool warning = finding.code == RangeCheckCode::kUnexpected;
  return FormatRecord(
      "/,A,A,' item ',A,' :  ',A,/,' Input value (',A,' ) is ',A,' ',A,' range (',A",
      warning ? " ** WARNING P11 " : " *** ERROR P2 **", prefix, ItemText(item), LabelWithUnit(label, system, quantity),
      ValueText(system == given_system ? given : shown(given), quantity), finding.above ? "above" : "below",
      warning ? "expected" : "permitted", RangeText(shown(finding.low), shown(finding.high)));
}

std::string OldStyleHeader(const OldStyleReference& reference, RangeCheckCode code) {
  // The warning opening is the default, so it also serves a value that is treated as omitted.
  std::string_view opening = " ** WARNING P11 ** LINE";
  if (code == RangeCheckCode::kNotPermitted) opening = " *** ERROR P2 *** LINE";
  if (code == RangeCheckCode::kMissing) opening = " *** ERROR P1 *** LINE";
  std::string text = FormatRecord("/,1X,78('*'),/,/,A,I4,A,' ITEM',I2,', IN SET',I3,'  OF ',A,' DATA:'", opening,
                                  reference.line, reference.continuation_line ? 'A' : ' ', reference.item,
                                  reference.set, reference.component_data ? "COMPONENT" : "STREAM");
  if (reference.occurrence > 1 && !reference.continuation_line) {
    // In Fortran carriage control a plus sign in the first column prints over the line before, so
    // the occurrence lands at column 68 of the header line.
    AppendRecord(text, "/,'+',66X,'OCCURENCE',I3", reference.occurrence);
  }
  return text;
}

std::string OldStyleVerdict(double given, const RangeFinding& finding) {
  const std::string_view side = finding.above ? "ABOVE" : "BELOW";
  if (finding.code == RangeCheckCode::kMissing) return FormatRecord("18X,'NO INPUT VALUE SUPPLIED'");
  if (finding.code == RangeCheckCode::kTreatedAsOmitted) {
    return FormatRecord("18X,'INPUT VALUE IS ',A,' PERMITTED RANGE',' - TREATED AS IF OMITTED'", side);
  }
  const bool warning = finding.code == RangeCheckCode::kUnexpected;
  std::string_view layout = "E12.5";
  // Fixed decimals serve magnitudes between 0.099 and 100000, the rest take the exponent form. A
  // value below the permitted range gets a third decimal: 0.125 shows as 0.125 instead of being
  // rounded to two places.
  if (std::abs(given) > 0.099 && std::abs(given) < 100000.0) layout = warning || finding.above ? "F10.2" : "F10.3";
  const std::string value = FormatRecord(RuntimeLayout{layout}, given);
  return warning ? FormatRecord("19X,'INPUT VALUE (',A,' ) IS ',A,' EXPECTED RANGE'", value, side)
                 : FormatRecord("18X,'INPUT VALUE (',A,' ) IS ',A,' PERMITTED RANGE'", value, side);
}

}  // namespace

void PrintRangeFinding(const PackagePrinter& printer, const PropertyItem& item, Quantity quantity, double given,
                       const RangeFinding& finding) {
  std::string text = FindingText(item, printer.control.ReportUnitSystem, quantity, given, finding);
  AppendLevel(text, item);
  for (const PackageUnit unit : PackageUnits(printer.control)) {
    if (unit.paged) {
      PrintPackagePageHeader(printer, kFindingLines + (item.level > 0 ? 1 : 0));
      printer.files.Write(unit.number, "/,1X,78('*')");
    }
    printer.files.WriteLine(unit.number, text);
  }
}

void PrintOldStyleFinding(const PackagePrinter& printer, const OldStyleReference& reference, double given,
                          const RangeFinding& finding) {
  for (const PackageUnit unit : PackageUnits(printer.control)) {
    if (unit.paged) PrintPackagePageHeader(printer, kOldStyleFindingLines);
    printer.files.WriteLine(unit.number, OldStyleHeader(reference, finding.code));
    printer.files.WriteLine(unit.number, OldStyleVerdict(given, finding));
    if (unit.paged) printer.files.Write(unit.number, "/,1X,78('*')");
  }
}

}  // namespace plate
