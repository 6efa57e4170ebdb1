#include "legacyprops/value_checks.h"

#include <utility>

namespace plate {
namespace {

/// The range checks convert from the unit system of the print control.
///
/// Only the unit system is lent to a check, and put back after it; the page and line counts are the listing's own.
/// A check that worked on a copy of the whole print control would print its messages on lines that the listing never
/// counted, so the next heading would come late and its page number would repeat one already printed.
class ScopedUnitSystem {
 public:
  ScopedUnitSystem(PackagePrintControl& print, UnitSystemCode units)
      : print_(print), report_units_(std::exchange(print.ReportUnitSystem, units)) {}
  ScopedUnitSystem(const ScopedUnitSystem&) = delete;
  ScopedUnitSystem& operator=(const ScopedUnitSystem&) = delete;
  ~ScopedUnitSystem() { print_.ReportUnitSystem = report_units_; }

 private:
  PackagePrintControl& print_;
  UnitSystemCode report_units_;
};

}  // namespace

CheckedItem CheckOldItem(const OldInputContext& old, UnitSystemCode units, const OldStyleItem& item,
                         const OldStyleCheck& check, double value) {
  const ScopedUnitSystem scope(old.print, units);
  const CheckResult result = CheckInputValueRangeOldStyle(old.package, old.print, item, check, value);
  return {result, value};
}

CheckedValue CheckLabelledItem(const OldInputContext& old, UnitSystemCode units, const PropertyItem& item,
                               const RangeCheck& check, double value) {
  const ScopedUnitSystem scope(old.print, units);
  return CheckInputValueRange(old.package, old.print, item, check, value);
}

SetUnderCheck::SetUnderCheck(const OldInputContext& context, Int set_number)
    : old(context),
      number(set_number),
      input(context.package.input.stream_sets(set_number)),
      tables(context.package.tables.set(set_number)),
      stream_number(tables.DataSetStream),
      stream(context.package.tables.stream(stream_number)),
      level(PressureLevelOf(context.package.tables, set_number)) {}

}  // namespace plate
