/*
 * Checks the old format's component lines, fills the component slots and the stream tables from
 * them, and enters the interaction parameters. Each component set of the input has the slot of its
 * own number; streams that have only a single-component data set may get further slots appended
 * after these. The source and bank code stored in a slot steer the later steps: which databank is
 * read, whether a name is looked up and which stream flags are cleared. The steps run in a fixed
 * order, since the appended slots start after the given ones, the built-in interactions need the
 * streams' slot ranges, and the parameters of the input are entered last.
 */
#include "legacyprops/headers/component_headers.h"

#include <algorithm>
#include <cmath>

#include "data/input/property_lines.h"
#include "legacyprops/headers/header_items.h"
#include "legacyprops/headers/user_databank.h"
#include "legacyprops/value_checks.h"
#include "propgen/components/built_in_components.h"
#include "propgen/components/component_setup.h"
#include "propgen/nel40/nel40_component_data.h"
#include "services/property_messages.h"

namespace plate {
namespace {

constexpr Int kFractionItem = 6;
constexpr Int kPrintUnit = 1;  // As the level of a report.

/// One line 402: the use of a component by one stream.
struct ComponentLine {
  const OldInputContext& old;
  Int slot = 0;
  Int row = 0;

  // The slot's tables can be changed through a line that is itself const, which is how the checks
  // below store their results.
  ComponentSlot& component() const { return old.package.tables.component(slot); }
  double given(Int item) const { return old.package.input.component_sets(slot).ComponentRows(row, item); }

  CheckedItem Check(Int item, const OldStyleCheck& check) const { return Check(item, check, given(item)); }
  // Takes the value separately, so that a caller can check something derived from the item, as
  // CheckDataSource does with the source without its sign, while messages still point to the
  // item's place.
  CheckedItem Check(Int item, const OldStyleCheck& check, double value) const {
    return CheckOldItem(old, UnitSystemCode::kInternal,
                        {.group = OldLineGroup::kComponentHeader, .point = row, .position = item, .set = slot}, check,
                        value);
  }
};

void CheckDataSource(const ComponentLine& line) {
  constexpr double kHighestSource = 7.1;
  ComponentSlot& component = line.component();
  // The sign is a separate flag, read before the code is checked, so a negative source marks the
  // component for export even if its code is then refused.
  if (line.given(kSourceItem) < 0.0) component.ComponentExportFlag = true;
  const CheckedItem checked = line.Check(kSourceItem, Optional(Between(0.9, kHighestSource)),
                                         UnsignedSource(line.given(kSourceItem), kHighestSource));
  // A source that is not usable leaves the slot's code as it was, and the link checks below go by
  // that code.
  if (checked.usable()) checked.StoreCodeIn(component.DataSourceCode);

  const DataSource source = component.DataSourceCode;
  const PropertyFileUnits& links = line.old.package.file_units;
  const auto report_not_linked = [&](std::string_view bank) {
    ReportPropertyMessage(line.old.printer(), PropertyError::kSourceNotLinked,
                          {.ref = line.slot, .text = bank, .ints = {Code(UnlinkedFor::kComponent)}});
  };
  if (source == DataSource::kComponents && links.nel40_link_flag <= 0) report_not_linked("NEL40");
  if (source == DataSource::kDippr && links.dippr_link_flag <= 0) report_not_linked("DIPPR");
  if (source == DataSource::kPpds && links.PpdsLinkFlag <= 0) {
    ReportPropertyMessage(line.old.printer(), PropertyError::kPpdsNotLinkedForComponent, {.ref = line.slot});
  }
}

// The limits depend on the stored source, so CheckDataSource has to run first. They lie slightly
// outside the whole numbers they admit, because items are read as reals: from 0.99 to 40.1 admits
// 1 to 40.
Bands BankCodeLimits(const ComponentLine& line) {
  switch (line.component().DataSourceCode) {
    case DataSource::kComponents:
      return Between(0.99, 40.1);
    case DataSource::kDippr:
      return Between(0.99, 9999.1);
    case DataSource::kPpds: {
      // The petroleum fraction code sets its own upper limit, so that it passes whatever the size
      // of the linked bank. It is compared with a margin of 0.1, as the item is a real.
      const bool petroleum = std::abs(line.given(kBankCodeItem) - Real(kPetroleumFractionCode)) < 0.1;
      return Between(-0.1, Real(petroleum ? kPetroleumFractionCode : line.old.package.file_units.ppds_bank_size) + 0.1);
    }
    default:
      return Between(0.99, 3000.1);
  }
}

void CheckBankCode(const ComponentLine& line) {
  ComponentSlot& component = line.component();
  const DataSource source = component.DataSourceCode;
  // The code is demanded only for a user databank. For other sources an omitted code can still be
  // found by name below.
  const CheckedItem checked =
      line.Check(kBankCodeItem, {.required = source == DataSource::kUserBank, .limits = BankCodeLimits(line)});
  if (checked.usable()) component.ComponentBankCode = checked.code();
  if (!checked.omitted() || IsGivenInInput(source)) return;

  component.ComponentBankCode =
      LookUpBuiltInComponentCode(source, line.old.package.input.component_sets(line.slot).name);
  // A lookup that finds nothing gives 0. The slot keeps that 0, and CheckComponentSets then reads
  // no databank for it.
  if (component.ComponentBankCode == 0) {
    ReportPropertyMessage(line.old.printer(), PropertyError::kNameNotRecognised,
                          {.ref = property_line::kComponentHeader, .text = "COMP ", .ints = {line.slot}});
  }
}

/// A positive fraction is one by mass, a negative one by mole.
void CheckFraction(const ComponentLine& line, Int stream) {
  const bool required = line.old.caller_stream(stream).basis == FractionBasis::kFromComponentInput;
  // The wide limits let through amounts that are not between 0 and 1, and nothing here scales them
  // to a sum of one.
  const CheckedItem fraction = line.Check(kFractionItem, {.required = required, .limits = Between(-1e6, 1e6)});
  if (!fraction.usable()) return;
  StreamTables& tables = line.old.package.tables.stream(stream);
  // An item of 0.25 is stored as a mass fraction of 0.25 and one of -0.25 as a mole fraction of
  // 0.25. Zero is stored in neither table.
  if (fraction.value > 0.0) tables.ComponentMassFractions(line.slot) = fraction.value;
  if (fraction.value < 0.0) tables.ComponentMoleFractions(line.slot) = -fraction.value;
}

/// PPDS can only mix its own components.
void WithdrawStreamFromPpds(const ComponentLine& line, Int stream) {
  PropertyPackageTables& tables = line.old.package.tables;
  tables.stream(stream).StreamPpdsFlag = false;
  // Without a PPDS link the stream still loses its flag, but its data sets keep their source and
  // no warning is given.
  if (line.old.package.file_units.PpdsLinkFlag <= 0) return;
  for (DataSetTables& set : tables.set) {
    if (set.DataSetStream != stream || set.DataSourceCode != DataSource::kPpds) continue;
    ReportPropertyMessage(line.old.printer(), PropertyWarning::kNonPpdsComponent,
                          {.ref = stream, .ints = {tables.stream(stream).ComponentNumberBySlot(line.slot)}});
    // The changed source also keeps the warning to one per data set: a further non-PPDS component
    // of the stream no longer finds this set under PPDS.
    set.DataSourceCode = DataSource::kComponents;
  }
}

/// Returns the stream of the line.
Int CheckComponentLine(const ComponentLine& line, HighestComponentNumbers& highest) {
  const CheckedItem stream_item = line.Check(kStreamItem, Required(kNumberLimits));
  // A failed stream number is replaced by the row number, so that the rest of the line can still
  // be checked: a bad number in row 2 counts as stream 2.
  const Int stream = stream_item.failed() ? line.row : stream_item.code();
  StreamTables& tables = line.old.package.tables.stream(stream);
  if (const CheckedItem number = line.Check(kComponentItem, Required(kNumberLimits)); !number.failed()) {
    // The two tables map slot to number and number to slot. If two slots of a stream give the same
    // number, the later slot takes the number's entry.
    tables.ComponentNumberBySlot(line.slot) = number.code();
    tables.ComponentSlotByNumber(number.code()) = line.slot;
    if (tables.FirstComponentSlot == 0) tables.FirstComponentSlot = line.slot;
    // No comparison is needed, because CheckComponentSets goes through the slots in rising order.
    tables.LastComponentSlot = line.slot;
    highest(stream) = std::max(highest(stream), number.code());
  }

  ComponentSlot& component = line.component();
  StorePhase(line.Check(kPhaseItem, Optional(kPhaseLimits)), line.given(kPhaseItem),
             component.ComponentConstants.ComponentPhaseIndicator);
  // The source and bank code belong to the component, not to its use by a stream, so they are read
  // from the first row and hold for the later ones.
  if (line.row == 1) {
    CheckDataSource(line);
    CheckBankCode(line);
  }
  CheckFraction(line, stream);
  // One component from elsewhere is enough to clear the flag for the whole stream, and no later
  // line sets it again.
  if (component.DataSourceCode != DataSource::kComponents) tables.ComponentStreamFlag = false;
  if (component.DataSourceCode != DataSource::kPpds) WithdrawStreamFromPpds(line, stream);
  return stream;
}

void ReadFromComponentBank(const OldInputContext& old, Int slot) {
  ComponentSlot& component = old.package.tables.component(slot);
  const std::optional<BankEntry> entry =
      ReadUserDatabankSet(old, old.package.file_units.banks.component_bank_input, PropertySetKind::kComponent, slot,
                          component.ComponentBankCode);
  if (!entry) {
    ReportPropertyMessage(old.printer(), PropertyError::kNotInComponentBank, {.ref = component.ComponentBankCode});
    // The replaced source records the failed read, and the export flag is withdrawn because there
    // are no data to export.
    component.DataSourceCode = DataSource::kUserBankSetNotFound;
    component.ComponentExportFlag = false;
    return;
  }
  ComponentDataSetInput& input = old.package.input.component_sets(slot);
  input.DataSetUnitSystem = entry->units;
  input.bank_entry_name = entry->name;
  // A name given in the input takes precedence over that of the bank entry.
  if (input.name.blank()) input.name = entry->name;
  SetUpComponentConstants(old.package.input, old.package.tables, kNoSet, slot);
}

void FetchFromNel40(const OldInputContext& old, Int slot, TemperatureRange temperatures) {
  const PackageContext& package = old.package;
  package.log.counts.last_check = CheckResult::kAccepted;
  GetComponentDataFromNel40(old.printer(), package.nel40,
                            {slot, package.tables.component(slot).ComponentBankCode, temperatures},
                            package.state.nel40_temperature, package.tables, package.input);
  // The result was reset to accepted before the call, so an error found here comes from this fetch
  // and not from an earlier check. The report then shows the input of the component concerned.
  if (package.log.counts.last_check != CheckResult::kError) return;
  const TableLayout layout = package.input.component_sets(slot).ComponentTableLayout;
  PrintComponentDataReport(old.report(), kPrintUnit, slot, {ReportPart::kInput, layout});
}

HighestComponentNumbers CheckComponentSets(const OldInputContext& old, TemperatureRange temperatures) {
  HighestComponentNumbers highest;
  Array<bool, kMaxPropertyStreams> in_error;
  for (Int slot = 1; slot <= old.package.input.counters.ComponentSetCount; ++slot) {
    const Int errors_before = old.errors();
    Int stream = 0;
    for (Int row = 1; row <= kMaxLines402; ++row) {
      const ComponentLine line = {old, slot, row};
      // The first row is checked even without a stream number, so that its absence is reported and
      // `stream` is set. Later rows count only if they name a stream.
      if (row == 1 || IsValueGiven(line.given(kStreamItem))) stream = CheckComponentLine(line, highest);
    }
    const ComponentSlot& component = old.package.tables.component(slot);
    if (component.ComponentBankCode > 0) {
      // Both tests read the slot afresh. A failed bank read changes the source to one that matches
      // neither, so it does not lead on to a fetch from NEL40.
      if (component.DataSourceCode == DataSource::kUserBank) ReadFromComponentBank(old, slot);
      if (component.DataSourceCode == DataSource::kComponents) FetchFromNel40(old, slot, temperatures);
    }
    if (old.errors() != errors_before) in_error(stream) = true;
  }
  // The lists wait until all slots are done, so that each shows the stream's full set of
  // components and appears once however many of its slots had errors.
  for (Int stream = 1; stream <= kMaxPropertyStreams; ++stream) {
    if (in_error(stream)) ListStreamComponents(old.report(), stream);
  }
  return highest;
}

/// False when the stream has the set's component already; warns when it has others, which then give way.
bool NeedsOwnSlot(const SetUnderCheck& set) {
  const PropertyPackageTables& tables = set.old.package.tables;
  const Int first = set.stream.FirstComponentSlot;
  if (first <= 0) return true;
  if (FollowsSetOfSameStream(tables, set.number)) return false;
  // The width of the slot range, both ends included: a first slot of 2 and a last of 4 give 3.
  const Int slots = set.stream.LastComponentSlot - first + 1;
  const Int code = set.tables.DataBankCode;
  // A stream's one component serves the data set if the set gives no bank code or the same code.
  if (slots == 1 && (code == 0 || code == tables.component(first).ComponentBankCode)) return false;
  ReportPropertyMessage(set.old.printer(), PropertyWarning::kSingleComponentStream,
                        {.ref = set.stream_number, .ints = {slots}});
  return true;
}

void MakeOnlyComponent(const SetUnderCheck& set, Int slot, TemperatureRange temperatures) {
  const PackageContext& package = set.old.package;
  ComponentDataSetInput& input = package.input.component_sets(slot);
  input.DataSetUnitSystem = set.input.DataSetUnitSystem;
  input.name = {};
  input.ComponentTableLayout = TableLayout::kPerProperty;

  StreamTables& stream = set.stream;
  // The slot gets the negative of the data set's number, so set 4 gives -4, while component number
  // 1 of the stream leads to the slot. The two tables are therefore not inverse to each other
  // here.
  stream.ComponentNumberBySlot(slot) = -set.number;
  // With first and last both set to this slot, the stream's range no longer covers any components
  // it had before.
  stream.ComponentSlotByNumber(1) = stream.FirstComponentSlot = stream.LastComponentSlot = slot;

  // The source and code are entered in the slot before the fetch, because FetchFromNel40 takes the
  // bank code from there.
  const DataSource source = set.tables.DataSourceCode;
  package.tables.component(slot).DataSourceCode = source;
  package.tables.component(slot).ComponentBankCode = set.tables.DataBankCode;
  if (!IsFromPpds(source)) stream.StreamPpdsFlag = false;
  if (source == DataSource::kComponents) {
    FetchFromNel40(set.old, slot, temperatures);
  } else {
    stream.ComponentStreamFlag = false;
  }
}

void AddSlotsForSingleComponents(const OldInputContext& old, TemperatureRange temperatures) {
  PropertyInputStore& store = old.package.input;
  Int slots = store.counters.ComponentSetCount;
  for (Int number = 1; number <= store.counters.StreamSetCount; ++number) {
    DataSetTables& tables = old.package.tables.set(number);
    if (tables.DataSetStream == 0 || tables.SetComponentCount > 1 || !IsGenerated(tables.DataSourceCode)) continue;
    const SetUnderCheck set(old, number);
    if (!NeedsOwnSlot(set)) continue;
    // The name is looked up after NeedsOwnSlot, which takes a code of 0 to mean that the stream's
    // one component will do.
    if (tables.DataBankCode == 0) {
      tables.DataBankCode = LookUpBuiltInComponentCode(tables.DataSourceCode, set.input.name);
    }

    if (tables.DataBankCode == 0) {
      ReportPropertyMessage(old.printer(), PropertyError::kNameNotRecognised,
                            {.ref = property_line::kStreamHeader, .text = "STRE ", .ints = {number}});
    } else if (++slots <= kMaxComponents) {
      MakeOnlyComponent(set, slots, temperatures);
    } else {
      // The component table has 20 slots; a further set is named in the warning and given none.
      ReportPropertyMessage(old.printer(), PropertyWarning::kTooManyComponentSets,
                            {.ref = slots, .ints = {kMaxComponents}});
    }
  }
  // The count runs on past the table for the warnings, so it is cut here. With 19 given sets and
  // three more to add, one gets slot 20, the others are reported as 21 and 22, and 20 is stored.
  store.component_slot_count = std::min(slots, kMaxComponents);
}

/// Counts one point in each empty table that the component's phases call for, so that its absence gets noticed.
void DemandTablePoints(ComponentSlot& component) {
  if (!IsGivenInInput(component.DataSourceCode)) return;
  const PhaseState phase = component.ComponentConstants.ComponentPhaseIndicator;
  PureComponentTables& tables = component.ComponentTableRecord;
  // A component that is neither purely vapour nor purely liquid gets a count of 1 in both tables
  // if both are empty.
  if (tables.saturation_count == 0 && phase != PhaseState::kVapour) tables.saturation_count = 1;
  if (tables.ideal_gas_count == 0 && phase != PhaseState::kLiquid) tables.ideal_gas_count = 1;
}

void EnterBuiltInInteractions(PropertyPackageTables& tables) {
  for (const DataSetTables& set : tables.set) {
    const bool needs_parameters =
        set.DataSourceCode == DataSource::kComponents && set.VleMethodCode > VleMethod::kIdeal;
    if (set.DataSetStream == 0 || !needs_parameters) continue;
    const StreamTables& stream = tables.stream(set.DataSetStream);
    if (stream.FirstComponentSlot == 0) continue;
    SetBuiltInInteractionParameters({stream.FirstComponentSlot, stream.LastComponentSlot}, tables);
  }
}

/// A positive identifier is a bank code and a negative one a slot; one that matches nothing gives `own_slot`.
Int SlotOfIdentifier(const PackageContext& package, Int identifier, Int own_slot) {
  if (identifier < 0) return -identifier;
  // The search runs downwards, so the highest slot wins if several have the same code. An
  // identifier of 0 skips it and gives the own slot.
  for (Int slot = package.input.counters.ComponentSetCount; slot >= 1 && identifier > 0; --slot) {
    if (package.tables.component(slot).ComponentBankCode == identifier) return slot;
  }
  return own_slot;
}

/// A line 441 holds three pairs of a second component and its parameter; of the later pairs neither or both are given.
void EnterLine441(const OldInputContext& old, Int row, Int occurrence) {
  constexpr Int kPairs = 3;
  const Array<double, kItemsPerInputRow>& items = old.package.input.Line441Rows(row);
  const Int slot = old.package.input.ComponentTableRowOwner(row);
  const auto check = [&](Int item, Int partner_item, const Bands& limits) {
    return CheckOldItem(old, UnitSystemCode::kInternal,
                        {.group = OldLineGroup::kInteraction, .point = occurrence, .position = item, .set = slot},
                        {.required = item <= 2 || IsValueGiven(items(partner_item)), .limits = limits}, items(item));
  };

  Array<Int, kPairs> others;
  for (Int pair = 1; pair <= kPairs; ++pair) {
    const CheckedItem identifier = check(2 * pair - 1, 2 * pair, Between(-20.1, 999.1));
    // An identifier that is refused or left out leads to the set's own slot. Whatever its
    // parameter stores then falls on the diagonal, which is cleared below, and no other component
    // is touched.
    others(pair) = SlotOfIdentifier(old.package, identifier.accepted() ? identifier.code() : 0, slot);
  }
  auto& k = old.package.tables.InteractionMatrix;
  for (Int pair = 1; pair <= kPairs; ++pair) {
    const CheckedItem parameter = check(2 * pair, 2 * pair - 1, {-1.0, -0.9, 0.9, 1.0});
    if (!parameter.failed()) k(slot, others(pair)) = parameter.value;
  }
  k(slot, slot) = 0.0;
  // The matrix is kept symmetric by copying the row into the column, after the diagonal has been
  // cleared.
  for (const Int other : others) k(other, slot) = k(slot, other);
}

void EnterGivenInteractions(const OldInputContext& old) {
  const PropertyInputStore& store = old.package.input;
  Int occurrence = 0;
  for (Int row = 1; row <= store.counters.Line441Count; ++row) {
    // Lines are counted within a run of the same owner, for use in messages: owners 2, 2 and 5
    // give occurrences 1, 2 and 1.
    const bool same_set = row > 1 && store.ComponentTableRowOwner(row) == store.ComponentTableRowOwner(row - 1);
    occurrence = same_set ? occurrence + 1 : 1;
    EnterLine441(old, row, occurrence);
  }
}

}  // namespace

HighestComponentNumbers SetUpOldComponents(const OldInputContext& old, TemperatureRange temperatures) {
  PropertyPackageTables& tables = old.package.tables;
  const HighestComponentNumbers highest = CheckComponentSets(old, temperatures);
  AddSlotsForSingleComponents(old, temperatures);
  // The bound is the number of component sets in the input, so slots appended for single-component
  // streams are not visited.
  for (Int slot = 1; slot <= old.package.input.counters.ComponentSetCount; ++slot) {
    DemandTablePoints(tables.component(slot));
  }
  EnterBuiltInInteractions(tables);
  EnterGivenInteractions(old);
  return highest;
}

}  // namespace plate
