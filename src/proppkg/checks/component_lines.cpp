/*
 * Checks the component lines of the input, assigns them to streams and fetches each component's
 * data from NEL40. The stream items are checked first, because their temperature limits widen the
 * range over which the component tables are later fetched. Then come the component lines, the
 * entries for streams that have none, and last the phases and names, which depend on the finished
 * entries. Entry numbers are handed out in rising order and also serve as component slots.
 */
#include "proppkg/checks/component_lines.h"

#include <algorithm>
#include <string_view>

#include "data/input/property_lines.h"
#include "propgen/nel40/nel40_component_data.h"
#include "proppkg/checks/range_check.h"
#include "proppkg/loader.h"
#include "proppkg/store/saved_lines.h"
#include "services/property_messages.h"

namespace plate {
namespace {

using namespace property_line;

constexpr double kHighestBankCode = 40.0;

// Indexed by item number, 1 to 5, as used in LineItem.
constexpr Array<std::string_view, 5> kComponentItemLabels = {"Comp  Stream Number", "Comp  Component No.in stream",
                                                             "Comp  Phase Indicator", "Comp  Data source",
                                                             "Comp  Databank code"};

constexpr RangeCheck OptionalCode(double low, double high) {
  return {RangeCheckKind::kOptional, Quantity::kNone, Between(low, high)};
}

/// Builds the list of component entries. Entry c fills component slot c.
class ComponentLineCheck {
 public:
  ComponentLineCheck(const PackageContext& package, PackagePrintControl& control, TemperatureRange temperatures)
      : package_(package),
        store_(package.store),
        control_(control),
        case_range_(temperatures),
        widened_(temperatures) {}

  void Run() {
    Int announced = 0;
    ForEachStream([&](Int stream) {
      // Must be read in this first pass: Enter later replaces the announced count with the number
      // of entries.
      announced += store_.stream(stream).StreamComponentCount;
      CheckStreamItems(stream);
    });
    // The sum over the streams may exceed the slots there are, so the count of lines read is
    // capped.
    if (announced > 0) CheckLines(std::min(announced, kMaxComponents));
    ForEachStream([&](Int stream) {
      const StoredStream& stored = store_.stream(stream);
      // A stream whose range still starts at 0 got no component line above.
      if (stored.StreamSourceClass == DataSource::kComponents && stored.StreamComponentRange.first == 0) {
        AddEntryForWholeStream(stream);
      }
    });
    ForEachStream([&](Int stream) {
      if (store_.stream(stream).StreamComponentCount > 0) AlignPhases(stream);
      NameAfterOnlyComponent(store_.stream(stream));
    });
  }

 private:
  template <typename Step>
  void ForEachStream(Step step) {
    for (Int stream = 1; stream <= store_.StreamCount; ++stream) {
      // A stream without a data set is skipped, since the steps use its first set as an index.
      if (store_.stream(stream).StreamFirstSet != 0) step(stream);
    }
  }

  StoredDataSet& FirstSet(Int stream) { return store_.set(store_.stream(stream).StreamFirstSet); }

  CheckedValue StreamItem(Int stream, Int line, Int item, const RangeCheck& check) {
    StreamDataSetInput& input = package_.input.stream_sets(store_.stream(stream).StreamFirstSet);
    // Makes messages appear in the units of the stream's own data set. The setting stays in force
    // until another check changes it.
    control_.ReportUnitSystem = input.DataSetUnitSystem;
    return CheckInputValueRange(package_, control_, {stream, 0, line, item}, check, input.PointRow(line)(item));
  }

  CheckedValue LineItem(Int entry, Int item, double low, double high) {
    return CheckInputValueRange(package_, control_, {entry, 0, kComponentHeader, item, kComponentItemLabels(item)},
                                OptionalCode(low, high), lines_(entry, item));
  }

  void CheckStreamItems(Int stream) {
    // The header's bank code is read here only when the stream announces a single component.
    StoredStream& stored = store_.stream(stream);
    if (stored.StreamComponentCount == 1) {
      StreamItem(stream, kStreamHeader, 5, OptionalCode(0.0, kHighestBankCode)).StoreIn(stored.StreamBankCode);
    }

    TemperatureRange& limits = stored.StreamTemperatureLimits;
    // The case range stands in until a limit of the stream's own is stored over it.
    limits = case_range_;
    const auto limit = [&](Int item, double warn_high) {
      return StreamItem(stream, kConditions, item,
                        {RangeCheckKind::kPresetNonZero, Quantity::kTemperature, {1.0, 75.0, warn_high, 2000.0}});
    };
    const CheckedValue lower = limit(4, 1000.0);
    lower.StoreIn(limits.lower);
    // Only an accepted lower limit widens the range. A case of 300 to 400 K with a stream accepted
    // at 280 to 420 K gives 280 to 420 K for the tables of each component, also those of other
    // streams.
    if (lower.result == CheckResult::kAccepted) widened_.lower = std::min(widened_.lower, limits.lower);
    limit(5, 1474.0).StoreIn(limits.upper);
    widened_.upper = std::max(widened_.upper, limits.upper);

    StreamItem(stream, kConditions, 6, OptionalCode(0.0, 1.0)).StoreIn(stored.StreamVleMethod);
  }

  /// The list ends at the first line without a stream.
  void CheckLines(Int count) {
    // Taken before the first fetch, which writes names into the component sets of the input.
    lines_ = SaveComponentLines(package_.input);
    for (Int entry = 1; entry <= count; ++entry) {
      Int stream = 0;
      LineItem(entry, 1, 0.0, 20.0).StoreIn(stream);
      if (stream == 0) return;
      // Set before the stream is looked at, so a line for a stream without data still uses up its
      // slot and later entries keep matching their line numbers.
      last_entry_ = entry;
      // A line for a stream that has no data set has nothing to describe: the stream is reported as without data.
      if (store_.stream(stream).StreamFirstSet == 0) {
        ReportNoPropertyData(package_, stream);
      } else {
        CheckLine(entry, stream);
      }
    }
  }

  void CheckLine(Int entry, Int stream) {
    StoredComponentLine& line = store_.component_line(entry);
    StoredStream& stored = store_.stream(stream);
    control_.ReportUnitSystem = package_.input.stream_sets(stored.StreamFirstSet).DataSetUnitSystem;
    line.ComponentLineStream = stream;
    LineItem(entry, 2, 0.0, 20.0).StoreIn(line.ComponentLineNumber);
    LineItem(entry, 3, 0.0, 2.0).StoreIn(line.ComponentLinePhase);
    // The largest phase code among the stream's lines remains; AlignPhases compares it with the
    // indicator once all lines are read.
    FirstSet(stream).SetPhaseState = std::max(FirstSet(stream).SetPhaseState, line.ComponentLinePhase);
    // Checked for its message only; the one accepted value is 3 and nothing is stored.
    LineItem(entry, 4, 3.0, 3.0);
    LineItem(entry, 5, 1.0, kHighestBankCode).StoreIn(line.ComponentLineBankCode);
    // Only the stream's first line supplies its bank code. This has to precede Enter, which sets
    // the start of the range.
    if (stored.StreamComponentRange.first == 0) stored.StreamBankCode = line.ComponentLineBankCode;
    Enter(entry, stored);
  }

  /// A stream without component lines is the one component that its own header names.
  void AddEntryForWholeStream(Int stream) {
    // With the slots used up, the stream is reported as having no data instead of writing past the
    // last entry.
    if (last_entry_ == kMaxComponents) return ReportNoPropertyData(package_, stream);
    StoredStream& stored = store_.stream(stream);
    // The header's bank code is checked before the entry is made, so that the entry fetches the code that passed.
    if (stored.StreamBankCode == 0) {
      // Here the code may not be 0 any more, since this component has no other source for it.
      StreamItem(stream, kStreamHeader, 5, OptionalCode(1.0, kHighestBankCode)).StoreIn(stored.StreamBankCode);
    }
    const PhaseState phase = FirstSet(stream).SetPhaseIndicator;
    // Both phases are made equal, so AlignPhases has nothing to warn about for this stream.
    FirstSet(stream).SetPhaseState = phase;
    store_.component_line(++last_entry_) = {stream, 1, phase, stored.StreamBankCode};
    Enter(last_entry_, stored);
  }

  void Enter(Int entry, StoredStream& stream) {
    IndexRange& entries = stream.StreamComponentRange;
    // The first entry fixes the start and each later one moves the end, so the entries of a stream
    // are expected to be adjacent: 3, 4 and 5 give the range 3 to 5 and a count of 3.
    entries = {entries.first == 0 ? entry : entries.first, entry};
    // From here on the count is that of the stream's entries, also for a stream that its header alone describes, so
    // that the component count of its sets agrees with the entries that they own.
    stream.StreamComponentCount = entries.last - entries.first + 1;
    // Must precede the fetch, which reads the indicator from the slot to decide between the liquid
    // and the vapour table.
    CopyComponentPhaseIndicator(store_, entry, package_.tables);
    const Int code = store_.component_line(entry).ComponentLineBankCode;
    // Without a bank code there is nothing to ask for, but the entry keeps its place in the range.
    if (code == 0) return;
    GetComponentDataFromNel40(package_.Printer(control_), package_.nel40, {entry, code, widened_},
                              package_.state.nel40_temperature, package_.tables, package_.input);
  }

  void AlignPhases(Int stream) {
    const StoredDataSet& first = FirstSet(stream);
    // The warning is raised once for each stream, on its first set; the loop below then gives the
    // later sets the same pair of values.
    if (first.SetPhaseState != first.SetPhaseIndicator) {
      ReportPropertyMessage(package_.Printer(control_), PropertyWarning::kPhaseTakenFromComponents,
                            {.ref = stream, .ints = {Code(first.SetPhaseState)}});
    }
    for (Int set = store_.stream(stream).StreamFirstSet + 1; set <= store_.stream(stream).StreamLastSet; ++set) {
      store_.set(set).SetPhaseState = first.SetPhaseState;
      store_.set(set).SetPhaseIndicator = first.SetPhaseIndicator;
    }
  }

  void NameAfterOnlyComponent(const StoredStream& stream) {
    StreamDataSetInput& input = package_.input.stream_sets(stream.StreamFirstSet);
    if (stream.StreamComponentCount != 1 || !input.name.blank()) return;
    const Int entry = stream.StreamComponentRange.first;
    // Relies on the fetch having put the bank's name into an unnamed component entry. Without an
    // entry the name stays blank.
    if (entry != 0) input.name = package_.input.component_sets(entry).name;
    input.DataSetTitle.Put(1, input.name);
  }

  const PackageContext& package_;
  DataSetStore& store_;
  PackagePrintControl& control_;
  TemperatureRange case_range_;
  TemperatureRange widened_;  ///< Also covers the limits of every stream.
  SavedComponentLines lines_;
  Int last_entry_ = 0;
};

}  // namespace

// The print control comes by value, so the unit systems set during the checks do not reach the
// caller.
void CheckComponentDataLines(const PackageContext& package, PackagePrintControl control,
                             TemperatureRange temperatures) {
  ComponentLineCheck(package, control, temperatures).Run();
}

}  // namespace plate
