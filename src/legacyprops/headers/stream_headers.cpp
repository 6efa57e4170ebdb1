#include "legacyprops/headers/stream_headers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "data/input/property_lines.h"
#include "legacyprops/headers/header_items.h"
#include "legacyprops/headers/user_databank.h"
#include "legacyprops/value_checks.h"
#include "propgen/components/component_setup.h"
#include "services/property_messages.h"
#include "services/units.h"

namespace plate {
namespace {

using namespace property_line;
using enum RangeCheckKind;

// Relative to the larger of the two pressures: at 1,000,000, levels less than 100 apart count as
// one.
constexpr double kSameLevelTolerance = 0.0001;
// An absolute difference, unlike the tolerance for pressures.
constexpr double kSameExponentTolerance = 0.0001;
constexpr double kDefaultShearRate = 1000.0;  // 1/s.

constexpr Int kOutputCodeItem = 6;  // Of line 302.

// Line 303 and its items.
using Conditions = Array<double, kItemsPerInputRow>;
constexpr Int kPressureItem = 1;
constexpr Int kFlowItem = 2;
constexpr Int kLowerLimitItem = 4;
constexpr Int kUpperLimitItem = 5;
constexpr Int kVleMethodItem = 6;

// Items of line 304.
constexpr Int kThxCodeItem = 1;
constexpr Int kPressureDependenceItem = 2;

constexpr LabelledCheck kPressureCheck = {
    "Reference Pressure", kConditions, kPresetNonZero, Quantity::kPressure, {0.1, 100.0, 1.5e7, 1e8}};
constexpr LabelledCheck kFlowCheck = {
    "Flowrate for Heat Load data", kConditions, kPresetNonZero, Quantity::kMassFlow, {0.0001, 0.1, 250.0, 1e6}};
constexpr LabelledCheck kLowerLimitCheck = {
    "Temperature Range (lower)Limit", kConditions, kPreset, Quantity::kTemperature, {1.0, 75.0, 1000.0, 2000.0}};
constexpr LabelledCheck kUpperLimitCheck = {
    "Temperature Range (upper)Limit", kConditions, kPreset, Quantity::kTemperature, {1.0, 75.0, 1474.0, 2000.0}};

double StreamItem(const StreamDataSetInput& set) { return set.HeaderRow(kStreamHeader)(kStreamItem); }
double PressureItem(const StreamDataSetInput& set) { return set.HeaderRow(kConditions)(kPressureItem); }

/// Checks an item of line 302.
CheckedItem CheckHeaderItem(const SetUnderCheck& set, Int item, const OldStyleCheck& check, double value) {
  return CheckOldItem(set.old, UnitSystemCode::kInternal,
                      {.point = 1, .position = item, .set = set.number, .stream = set.stream_number}, check, value);
}

CheckedItem CheckHeaderItem(const SetUnderCheck& set, Int item, const OldStyleCheck& check) {
  return CheckHeaderItem(set, item, check, set.input.HeaderRow(kStreamHeader)(item));
}

/// Checks an optional item without a unit of line 303, 304 or 305.
CheckedItem CheckLaterItem(const SetUnderCheck& set, Int line, Int item, const Bands& limits) {
  const double value = line == kNonNewtonian ? set.input.Line305Items(item) : set.input.HeaderRow(line)(item);
  const Int position = kItemsPerInputRow * (line - kConditions) + item;
  return CheckOldItem(set.old, UnitSystemCode::kInternal,
                      {.position = position, .set = set.number, .stream = set.stream_number}, Optional(limits), value);
}

/// The pressure, Pa, that the caller has laid by for the next level of a stream; not given when there is none.
double CachedPressureOfNextLevel(const OldInputContext& old, Int stream) {
  constexpr Int kLevelPressures = 1;  // As the subject of a vector.
  constexpr double kLowestPressure = 0.1;
  Array<double, 5> pressures;
  StoreOrFetchPropertyVector(old.vectors, CacheAction::kFetch, {kLevelPressures, stream}, pressures);
  // The set in hand is not yet tied to the stream when this runs, so the sets counted are the
  // earlier levels: with two of them tied, the third pressure is looked up.
  const Int level = 1 + std::ranges::count(old.package.tables.set, stream, &DataSetTables::DataSetStream);
  // A sixth level, or an entry of 0.1 Pa or less, yields no pressure.
  return level <= pressures.size() && pressures(level) > kLowestPressure ? pressures(level) : kNotGiven;
}

void SupplyOmittedPressure(const OldInputContext& old, StreamDataSetInput& set) {
  if (!IsValueGiven(StreamItem(set)) || IsValueGiven(PressureItem(set))) return;
  // The number is not checked until later, so it is brought into range here before it serves as an
  // index.
  const Int stream = std::clamp<Int>(RoundToInt(StreamItem(set)), 1, kMaxPropertyStreams);
  double& pressure = set.HeaderRow(kConditions)(kPressureItem);
  // The item is read in the set's own units later on, so the stream's pressure has to be converted
  // into them. A set in internal units tries the pressures laid by for its level instead; when
  // there is none the item stays open, and the stream's pressure serves as the preset in
  // CheckPressureWeightAndLimits.
  if (set.DataSetUnitSystem != UnitSystemCode::kInternal) {
    pressure = FromInternalUnits(Quantity::kPressure, set.DataSetUnitSystem, old.caller_stream(stream).pressure);
  } else if (const double cached = CachedPressureOfNextLevel(old, stream); IsValueGiven(cached)) {
    pressure = cached;
  }
}

// Compares the items as the lines give them. For 10.0 and 10.0005 the ratio is about 0.00005, so
// the level is a repeat; for 10.0 and 10.002 it is about 0.0002, and both levels stand.
bool RepeatsLevel(const StreamDataSetInput& set, const StreamDataSetInput& previous) {
  const double pressure = PressureItem(set);
  const double pressure_before = PressureItem(previous);
  return RoundToInt(StreamItem(set)) == RoundToInt(StreamItem(previous)) &&
         std::abs(pressure - pressure_before) / std::max(pressure, pressure_before) < kSameLevelTolerance;
}

/// The warning names the pressure of the level that is kept, as its line 303 or its stream gives it: the level's own
/// pressure is not yet checked here, and its preset of 1 bar would name a level that the case does not have.
void WarnOfRepeatedLevel(const OldInputContext& old, Int stream, const StreamDataSetInput& level) {
  const double pressure = IsValueGiven(PressureItem(level))
                              ? ToInternalUnits(Quantity::kPressure, level.DataSetUnitSystem, PressureItem(level))
                              : old.streams(stream).pressure;
  old.package.log.Warning(message::kRepeatedPressureLevel, {{stream}, {pressure}, {Quantity::kPressure}});
}

// A negative source asks for export to the bank besides naming the source: -4 sets the export flag
// and is then checked as 4. A number at or below -9.1 keeps its sign and so falls outside the
// limits.
void CheckDataSource(const SetUnderCheck& set) {
  constexpr double kHighestSource = 9.1;
  const double given = set.input.HeaderRow(kStreamHeader)(kSourceItem);
  if (given < 0.0) set.tables.BankExportFlag = true;
  const CheckedItem checked =
      CheckHeaderItem(set, kSourceItem, Optional(Between(0.9, kHighestSource)), UnsignedSource(given, kHighestSource));
  DataSource& source = set.tables.DataSourceCode;
  if (checked.usable()) checked.StoreCodeIn(source);
  // These two codes are replaced before the tests below, so IsGenerated and the link checks see
  // the replacement. The report goes through SourceAsGiven for this reason.
  if (source == DataSource::kZedozi) source = kOldZedoziSource;
  if (source == DataSource::kOtherDirectInput) source = kOldDirectInputSource;
  // The flag belongs to the stream, so a single level with data of its own clears it for all
  // levels of the stream.
  if (!IsGenerated(source)) set.stream.ComponentStreamFlag = false;

  // A source that is not linked is reported, but its code stays in the table.
  const PropertyFileUnits& links = set.old.package.file_units;
  if (source == DataSource::kPpds && links.PpdsLinkFlag <= 0) {
    ReportPropertyMessage(set.old.printer(), PropertyError::kPpdsNotLinkedForStream, {.ref = set.stream_number});
  }
  if (source == DataSource::kDippr && links.dippr_link_flag <= 0) {
    ReportPropertyMessage(set.old.printer(), PropertyError::kSourceNotLinked,
                          {.ref = set.number, .text = "DIPPR", .ints = {Code(UnlinkedFor::kStream)}});
  }
}

void CheckOutputCode(const SetUnderCheck& set) {
  const CheckedItem checked = CheckHeaderItem(set, kOutputCodeItem, Optional(Between(-0.1, 3333.1)));
  // An omitted code leaves the digits as they are, instead of setting them to zero.
  if (checked.failed() || !IsValueGiven(set.input.HeaderRow(kStreamHeader)(kOutputCodeItem))) return;
  const Int code = checked.code();
  // One decimal digit for each report: 1203 becomes 1, 2, 0 and 3.
  set.tables.OutputCodeDigits = {code / 1000, code / 100 % 10, code / 10 % 10, code % 10};
}

/// The molecular weight and the temperature limits that the case gives hold over those of the bank, and its whole line
/// 303 stands when the bank has none (or one without values). From now on the set is read in the bank's units, so the
/// case's own values are converted into them; taken over as they stand, a pressure in bar would be read as one in psi.
/// An item that the case leaves out keeps the bank's value rather than blanking it.
void RestoreOwnConditions(const Conditions& own, UnitSystemCode own_units, StreamDataSetInput& set) {
  constexpr Array<Quantity, kItemsPerInputRow> kQuantities = {Quantity::kPressure,    Quantity::kMassFlow,
                                                              Quantity::kNone,        Quantity::kTemperature,
                                                              Quantity::kTemperature, Quantity::kNone};
  constexpr double kHighestOverride = 100000.0;
  Conditions& line = set.HeaderRow(kConditions);
  // Settled before the loop writes to the line; otherwise the first value copied from the case
  // would pass for one of the bank's.
  const bool bank_has_line = std::any_of(line.begin(), line.end(), IsValueGiven);
  for (Int item = 1; item <= line.size(); ++item) {
    const bool overrides = item >= kMolecularWeightItem && item <= kUpperLimitItem && own(item) < kHighestOverride;
    if (!IsValueGiven(own(item)) || (bank_has_line && !overrides)) continue;
    const Quantity quantity = kQuantities(item);
    // Values already in the bank's units are copied unchanged; others pass through internal units.
    line(item) =
        own_units == set.DataSetUnitSystem
            ? own(item)
            : FromInternalUnits(quantity, set.DataSetUnitSystem, ToInternalUnits(quantity, own_units, own(item)));
  }
}

void ReadFromStreamBank(const SetUnderCheck& set) {
  const PackageContext& package = set.old.package;
  StreamDataSetInput& input = set.input;
  const Conditions own_conditions = std::exchange(input.HeaderRow(kConditions), Filled(kNotGiven));
  const UnitSystemCode own_units = input.DataSetUnitSystem;
  const std::optional<BankEntry> entry =
      ReadUserDatabankSet(set.old, package.file_units.banks.stream_bank_input, PropertySetKind::kStream, set.number,
                          set.tables.DataBankCode);
  if (!entry) {
    input.HeaderRow(kConditions) = own_conditions;
    ReportPropertyMessage(set.old.printer(), PropertyError::kNotInStreamBank, {.ref = set.tables.DataBankCode});
    set.tables.BankExportFlag = false;
    return;
  }
  input.DataSetUnitSystem = entry->units;
  input.bank_entry_name = entry->name;
  // A name given in the case holds; the bank's name fills the title only together with an empty
  // name.
  if (input.name.blank()) {
    input.name = entry->name;
    input.DataSetTitle.Put(1, entry->name);
  }
  RestoreOwnConditions(own_conditions, own_units, input);
  // The general loading ran before the bank's lines arrived, so the tables of this set are loaded
  // again, without a component set.
  SetUpComponentConstants(package.input, package.tables, set.number, kNoSet);
}

// The source comes before the bank code, because it decides whether that code is required, and
// both must be stored before the bank is read.
void CheckItemsAfterStreamNumber(const SetUnderCheck& set) {
  DataSetTables& tables = set.tables;
  CheckHeaderItem(set, kComponentItem, Optional(Between(-0.1, 20.1))).StoreCodeIn(tables.SetComponentCount);
  StorePhase(CheckHeaderItem(set, kPhaseItem, Optional(kPhaseLimits)), set.input.HeaderRow(kStreamHeader)(kPhaseItem),
             tables.PhaseIndicator);
  CheckDataSource(set);
  const bool from_bank = tables.DataSourceCode == DataSource::kUserBank;
  CheckHeaderItem(set, kBankCodeItem, {.required = from_bank, .limits = Between(-0.1, 9999.1)})
      .StoreCodeIn(tables.DataBankCode);
  CheckOutputCode(set);
  if (from_bank && tables.DataBankCode != 0) ReadFromStreamBank(set);
}

void CheckPressureWeightAndLimits(const SetUnderCheck& set) {
  DataSetTables& tables = set.tables;
  // Laid in the table before the check, so that a level with no pressure of its own takes the
  // stream's.
  tables.DataSetPressure = set.old.streams(set.stream_number).pressure;
  set.CheckHeader(kPressureCheck, kPressureItem, tables.DataSetPressure);
  // A level that omits the molecular weight leaves that of an earlier level standing: the weight is the stream's, and
  // were each level to start afresh, the water of a two-level set would end at the default 100.001, not 18.
  const RangeCheckKind kind = set.old.control.require_molecular_weight ? kRequiredNonZeroWithPreset : kPresetNonZero;
  set.CheckHeader(kStreamMolecularWeightCheck.As(kind), kMolecularWeightItem, set.stream.PackageMolecularWeight);
  set.CheckHeader(kLowerLimitCheck, kLowerLimitItem, tables.SetTemperatureRange.lower);
  set.CheckHeader(kUpperLimitCheck, kUpperLimitItem, tables.SetTemperatureRange.upper);
}

void CheckMethodCodes(const SetUnderCheck& set) {
  DataSetTables& tables = set.tables;
  // These ranges match the name tables of the input report: codes 0 to 32 when PPDS brings its own
  // methods, otherwise 0 to 8.
  const double highest_method = set.old.package.file_units.PpdsLinkFlag == kPpdsWithOwnMethods ? 32.1 : 8.1;
  CheckLaterItem(set, kConditions, kVleMethodItem, Between(-0.1, highest_method)).StoreCodeIn(tables.VleMethodCode);
  // The curve code is read just for generated data; for the other sources the table keeps the code
  // it had.
  if (IsGenerated(tables.DataSourceCode)) {
    CheckLaterItem(set, kOptions, kThxCodeItem, Between(0.1, 6.1)).StoreCodeIn(tables.ThxCode);
  }
  CheckLaterItem(set, kOptions, kPressureDependenceItem, {-0.1, -0.01, 2.01, 2.1})
      .StoreCodeIn(tables.PressureDependenceCode);
}

// The flow is required for the heat load package, optional for package 0, and not looked at for
// the rest.
void CheckHeatLoadFlow(const SetUnderCheck& set, Int property_package) {
  if (property_package != 0 && property_package != kHeatLoadPackage) return;
  const RangeCheckKind kind = property_package == kHeatLoadPackage ? kRequiredNonZeroWithPreset : kPresetNonZero;
  set.CheckHeader(kFlowCheck.As(kind), kFlowItem, set.tables.SetHeatLoadFlow);
}

void CheckLine305(const SetUnderCheck& set) {
  NonNewtonianInput& state = set.input.Line305Flag;
  if (state == NonNewtonianInput::kNone || state == NonNewtonianInput::kPowerLawLines) return;
  const auto item_or = [&](Int item, const Bands& limits, double preset) {
    const CheckedItem checked = CheckLaterItem(set, kNonNewtonian, item, limits);
    return checked.omitted() ? preset : checked.value;
  };
  constexpr Bands kExponentLimits = {0.1, 0.1, 2.0, 10.0};
  const double shear_rate = item_or(1, {1.0, 10.0, 10000.0, 100000.0}, kDefaultShearRate);
  const double first = item_or(2, kExponentLimits, 1.0);
  // A missing second exponent repeats the first, so a line with just one exponent does not count
  // as differing.
  const double second = item_or(3, kExponentLimits, first);
  set.input.non_newtonian_reference = {shear_rate, {first, second}};

  if (std::abs(first - second) > kSameExponentTolerance) state = NonNewtonianInput::kDifferingExponents;
  // Comes after the test above because it must prevail: 0.99995 and 1.00008 differ by more than
  // the tolerance, yet both are close enough to 1.
  if (std::max(std::abs(first - 1.0), std::abs(second - 1.0)) <= kSameExponentTolerance) {
    state = NonNewtonianInput::kNone;
  }
}

}  // namespace

void AssignSetToStream(PropertyPackageTables& tables, Int set, Int stream) {
  // The stream of a set is held once, here; the reports that list a set's stream read it from this word, so the
  // mixing rule keeps only its code and no second copy of the stream that could drift from this one.
  tables.set(set).DataSetStream = stream;
  DataSetRanges& range = tables.stream(stream).StreamDataSetRange;
  // Sets have to be assigned in rising order, since the first is kept and the last overwritten:
  // sets 2 and 3 give a range from 2 to 3.
  if (range.first == 0) range.first = set;
  range.last = set;
}

void CheckOldStreamHeaders(const OldInputContext& old) {
  PropertyInputStore& store = old.package.input;
  const Int set_count = store.counters.StreamSetCount;
  Int last_stream = 0;
  Int previous_set = 0;
  for (Int set = 1; set <= set_count; ++set) {
    StreamDataSetInput& input = store.stream_sets(set);
    // A set without a stream number is passed over while enough sets remain for the streams still
    // to come. With 3 streams, stream 1 done and 4 sets, set 2 may be dropped, as sets 3 and 4
    // suffice; with 3 sets it goes on to the check, which requires a number.
    const bool others_suffice = last_stream > 0 && old.streams.size() - last_stream <= set_count - set;
    if (!IsValueGiven(StreamItem(input)) && others_suffice) continue;
    // Must precede both the comparison of levels and the assignment below: the first needs the
    // pressure, and the count of earlier levels must not yet include this set.
    SupplyOmittedPressure(old, input);
    if (last_stream > 0 && RepeatsLevel(input, store.stream_sets(previous_set))) {
      WarnOfRepeatedLevel(old, last_stream, store.stream_sets(previous_set));
      continue;
    }
    // A repeated level never gets here, so a third set is compared with the level that was kept.
    previous_set = set;

    const OldStyleItem item = {
        .point = 1, .position = kStreamItem, .set = set, .stream = std::max<Int>(last_stream, 1)};
    const CheckedItem stream =
        CheckOldItem(old, UnitSystemCode::kInternal, item, Required(kNumberLimits), StreamItem(input));
    // The set keeps stream 0, and the second pass ignores it.
    if (!stream.accepted() || stream.code() > old.streams.size()) continue;
    last_stream = stream.code();
    // The set must be tied before its other items are checked, because SetUnderCheck is built from
    // the set number alone and the checks write to the stream's tables.
    AssignSetToStream(old.package.tables, set, last_stream);
    CheckItemsAfterStreamNumber({old, set});
  }
}

TemperatureRange CheckOldStreamConditions(const OldInputContext& old) {
  const PropertyPackageTables& tables = old.package.tables;
  TemperatureRange overall = tables.set(1).SetTemperatureRange;
  Int property_package = 0;
  for (Int number = 1; number <= old.package.input.counters.StreamSetCount; ++number) {
    if (tables.set(number).DataSetStream == 0) continue;
    const SetUnderCheck set(old, number);
    CheckPressureWeightAndLimits(set);
    const TemperatureRange& own = set.tables.SetTemperatureRange;
    // Both limits enter both comparisons, so limits given in reverse still widen the range: 400
    // and 300 span 300 to 400.
    overall = {std::min({overall.lower, own.lower, own.upper}), std::max({overall.upper, own.lower, own.upper})};

    CheckMethodCodes(set);
    const CheckedItem package_code = CheckLaterItem(set, kOptions, kPropertyPackageItem, {-0.1, -0.01, 7.01, 7.1});
    // The first level of a stream decides its package. Later levels have their item checked too,
    // but its value is not used.
    if (!FollowsSetOfSameStream(tables, number)) property_package = package_code.code();
    CheckHeatLoadFlow(set, property_package);
    CheckLine305(set);
  }
  return overall;
}

}  // namespace plate
