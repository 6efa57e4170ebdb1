#include "legacyprops/headers/stream_data_checks.h"

#include <algorithm>

#include "data/input/property_lines.h"
#include "data/properties/phase_properties.h"
#include "legacyprops/headers/component_headers.h"
#include "legacyprops/headers/header_items.h"
#include "legacyprops/headers/stream_headers.h"
#include "legacyprops/value_checks.h"
#include "propgen/components/component_setup.h"
#include "services/property_messages.h"

namespace plate {
namespace {

constexpr Int kToBeEstimated = -1;  // As the point count of a table.

void GiveEmptySetsToStreamsWithout(const OldInputContext& old) {
  PropertyPackageTables& tables = old.package.tables;
  Int set = old.package.input.counters.StreamSetCount;
  for (Int stream = 1; stream <= old.streams.size() && set < kMaxDataSets; ++stream) {
    if (tables.stream(stream).StreamDataSetRange.first != 0) continue;
    AssignSetToStream(tables, ++set, stream);
    tables.set(set).DataSetPressure = old.streams(stream).pressure;
  }
}

/// An untitled set is called after the first five components of its stream.
void NameAfterComponents(const PropertyInputStore& store, const StreamTables& stream, StreamDataSetInput& set) {
  if (!Trim(Columns(set.DataSetTitle, 1, set.name.size())).empty()) return;
  const auto name_of = [&](Int position) {
    const Int slot = stream.ComponentSlotByNumber(position);
    return slot > 0 ? store.component_sets(slot).name : FixedText<20>();
  };
  const auto append = [&](auto& text, Int column, Int position, Int length) {
    const FixedText<20> name = name_of(position);
    if (name.blank()) return;
    text(column) = '/';
    text.Put(column + 1, Columns(name, 1, length));
  };
  if (stream.ComponentSlotByNumber(1) > 0) set.name = name_of(1);
  append(set.name, 7, 2, 13);
  append(set.name, 14, 3, 6);
  set.DataSetTitle.Put(1, set.name);
  append(set.DataSetTitle, 21, 4, 6);
  append(set.DataSetTitle, 28, 5, 6);
  if (!name_of(5).blank()) set.DataSetTitle(35) = ' ';
}

void SettleComponentCount(const SetUnderCheck& set, Int highest_number) {
  Int& count = set.tables.SetComponentCount;
  if (count > 1) {
    // A count that differs from the components given draws a notice, but stands.
    const double expected = Real(highest_number);
    CheckOldItem(set.old, UnitSystemCode::kInternal,
                 {.point = 1, .position = kComponentItem, .set = set.number, .stream = set.stream_number},
                 Optional(Between(expected - 0.01, expected + 0.01)), Real(count));
  }
  if (count == 0) count = highest_number;
}

struct PhasesSeen {
  bool liquid = false;
  bool vapour = false;
};

PhasesSeen PhasesInQualities(const ThxRows& curve) {
  PhasesSeen seen;
  for (const double quality : Row(curve.quality).First(kMaxTablePoints)) {
    if (!IsValueGiven(quality)) continue;
    seen.liquid |= quality < kVapourQualityLimit;
    seen.vapour |= quality > kLiquidQualityLimit;
  }
  return seen;
}

void TakePhaseFromData(const SetUnderCheck& set, PhasesSeen seen) {
  DataSetTables& tables = set.tables;
  if (IsGenerated(tables.DataSourceCode) || (tables.LiquidPointCount <= 0 && tables.VapourPointCount <= 0)) return;
  const PhaseState given = tables.PhaseIndicator;
  if (!seen.liquid && tables.LiquidPointCount == 0) tables.PhaseIndicator = PhaseState::kVapour;
  if (!seen.vapour && tables.VapourPointCount == 0) tables.PhaseIndicator = PhaseState::kLiquid;
  if (tables.PhaseIndicator == given) return;
  ReportPropertyMessage(set.old.printer(), PropertyWarning::kPhaseTakenFromData,
                        {.ref = set.stream_number, .ints = {Code(tables.PhaseIndicator)}});
}

/// Counts the points that the set ought to have, so that their absence gets noticed.
void DemandCurvePoints(DataSetTables& set) {
  Int& count = set.TwoPhaseRange.count;
  if (count < 1 && set.ThxCode == ThxOverride::kBubbleAndDewTemperatures) {
    count = 1;
  } else if (count < 2 && (set.PhaseIndicator == PhaseState::kTwoPhase || set.ThxCode == ThxOverride::kTemperatures)) {
    count = 2;
  }
}

/// Enters a phase table among those searched, or marks it as lacking unless a neighbouring level has one.
void SettlePhaseTable(const SetUnderCheck& set, Int DataSetTables::*point_count, bool needed, IndexRange& searched) {
  Int& count = set.tables.*point_count;
  if (count > 0) {
    if (searched.first == 0) searched.first = set.number;
    searched.last = set.number;
  }
  if (needed && count == 0) count = kToBeEstimated;

  PropertyPackageTables& tables = set.old.package.tables;
  if (!FollowsSetOfSameStream(tables, set.number)) return;
  Int& count_before = tables.set(set.number - 1).*point_count;
  if (count == kToBeEstimated && count_before > 0) {
    count = 0;
  } else if (count_before == kToBeEstimated && count > 0) {
    count_before = 0;
  }
}

void CompleteSetHeader(const SetUnderCheck& set, Int highest_component_number) {
  const PropertyInputStore& store = set.old.package.input;
  NameAfterComponents(store, set.stream, set.input);
  SettleComponentCount(set, highest_component_number);
  if (set.number > store.counters.StreamSetCount) return;

  const PhasesSeen seen = PhasesInQualities(set.tables.ThxTable);
  TakePhaseFromData(set, seen);
  DemandCurvePoints(set.tables);
  const PhaseState phase = set.tables.PhaseIndicator;
  DataSetRanges& range = set.stream.StreamDataSetRange;
  SettlePhaseTable(set, &DataSetTables::LiquidPointCount, seen.liquid || phase == PhaseState::kLiquid, range.liquid);
  SettlePhaseTable(set, &DataSetTables::VapourPointCount, seen.vapour || phase == PhaseState::kVapour, range.vapour);
}

}  // namespace

void CheckOldStreamData(const OldInputContext& old) {
  PropertyPackageTables& tables = old.package.tables;
  // The component sets are loaded along with the stream sets: the checks of the component input read a component's
  // constants and tables from its slot, and only a bank or NEL40 would fill the slot of one given in the input.
  SetUpComponentConstants(old.package.input, tables, kEverySet, kEverySet);
  // Every stream starts as an ordinary liquid; only the check of a stream's first level can find power-law
  // parameters. A stream whose levels this path does not check (one made from its components, or one without a set
  // of its own) would otherwise be taken as a power-law liquid whose parameters are all missing, and its apparent
  // viscosity would come out some twenty orders of magnitude too small.
  for (StreamTables& stream : tables.stream) stream.NewtonianStreamFlag = true;

  CheckOldStreamHeaders(old);
  const TemperatureRange temperatures = CheckOldStreamConditions(old);
  GiveEmptySetsToStreamsWithout(old);
  const HighestComponentNumbers highest = SetUpOldComponents(old, temperatures);
  for (Int set = 1; set <= kMaxDataSets; ++set) {
    const Int stream = tables.set(set).DataSetStream;
    if (stream != 0) CompleteSetHeader({old, set}, highest(stream));
  }
}

}  // namespace plate
