/*
 * Finds out which data sets belong to which stream, then checks the header items, the composition
 * and the component constants of each stream and stores what is accepted. CheckStreamPropertyInput
 * takes the inventory and leads a StreamCheck through its steps in a fixed order, since many steps
 * read values that an earlier one has put in the store. A stream without sets is reported and left
 * after the level check. The pressure comparison at the end stands apart, so that it can be called
 * with pressures from elsewhere.
 */
#include "proppkg/checks/stream_headers.h"

#include <algorithm>
#include <cmath>

#include "data/input/property_lines.h"
#include "proppkg/checks/range_check.h"
#include "proppkg/store/fractions.h"
#include "services/property_messages.h"

namespace plate {
namespace {

using namespace property_line;

constexpr RangeCheckKind kOptional = RangeCheckKind::kOptional;
constexpr RangeCheckKind kPresetNonZero = RangeCheckKind::kPresetNonZero;

constexpr Int kDefaultOutputCode = 1100;
constexpr Int kNoPackage = 0;
constexpr Int kHostIntegerNotGiven = -32767;
constexpr double kLeastLevelSpacing = 1e-4;  // Relative difference of the pressures of neighbouring levels.

// The lines from the stream header to the non-Newtonian ones are copied for every set, used or
// not. The column lines are copied for a set with a stream number and are otherwise left as they
// are in the input.
void CopyBackHostSet(const HostPropertySet& host, StreamDataSetInput& input) {
  for (Int line = kStreamHeader; line <= kNonNewtonian; ++line) {
    for (Int item = 1; item <= kItemsPerInputRow; ++item) input.PointRow(line)(item) = host.LineItem(line, item);
  }
  if (!IsValueGiven(host.Header(HostHeaderItem::kStream))) return;
  for (const HostColumnLine& entry : kHostColumnLines) input.PointRow(entry.line) = host.Column(entry.column);
}

/// The sets of a stream must follow one another: a stream number that returns starts the stream afresh.
void TakeInventory(const PackageContext& package) {
  DataSetStore& store = package.store;
  Int previous = 0;
  for (Int set = 1; set <= kMaxDataSets; ++set) {
    const HostPropertySet& host = package.host_sets.sets(set);
    CopyBackHostSet(host, package.input.stream_sets(set));
    if (!IsValueGiven(host.Header(HostHeaderItem::kStream))) continue;
    // A slot other than 0 marks the set as used; later scans skip a set or stop where it is 0.
    store.set(set).SetSlot = set;

    const Int stream = TruncateToInt(host.Header(HostHeaderItem::kStream));
    if (!store.stream.HasIndex(stream)) continue;
    // If sets 1 to 4 name the streams 1, 1, 2, 1, stream 1 first spans sets 1 to 2; at set 4 its
    // number returns, and its range becomes 4 to 4.
    if (stream != previous) store.stream(stream).StreamFirstSet = set;
    store.stream(stream).StreamLastSet = set;
    // This is the highest stream number, not a tally: if stream 2 alone has sets, the count is 2,
    // and stream 1 is visited and reported as having no data.
    store.StreamCount = std::max(store.StreamCount, stream);
    previous = stream;
  }
}

/// The checks of one stream.
class StreamCheck {
 public:
  StreamCheck(const PackageContext& package, PackagePrintControl& control, Int stream)
      : package_(package), control_(control), number_(stream), stream_(package.store.stream(stream)) {}

  bool has_sets() const { return stream_.StreamFirstSet != 0; }
  bool has_composition() const { return stream_.CompositionComponentCount > 0; }

  void NotePhaseData() {
    stream_.StreamHasPhaseEnthalpies = AnyDataForItems324To329(kLiquidEnthalpy, kSecondLiquidEnthalpy);
    // Passing the same line twice limits the scan to that line. Liquid weights are asked for first
    // because they decide the mode even if the other phases have weights too.
    if (AnyDataForItems324To329(kLiquidMolecularWeight, kLiquidMolecularWeight)) {
      stream_.StreamHasPhaseMolWeights = PhaseMolWeightInput::kWithLiquid;
    } else if (AnyDataForItems324To329(kVapourMolecularWeight, kSecondLiquidMolecularWeight)) {
      stream_.StreamHasPhaseMolWeights = PhaseMolWeightInput::kWithoutLiquid;
    }
  }

  /// The first level may leave its pressure to the exchanger's, Pa. For a stream without sets, set 1 stands in.
  void CheckLevels(double exchanger_pressure) {
    const Int first = std::max<Int>(stream_.StreamFirstSet, 1);
    // The pressure is put in before the check, so it remains where the first level gives none.
    // Later levels have no such fallback, and their pressure is required.
    package_.store.set(first).SetPressure = exchanger_pressure;
    // The upper bound is at least the first set, so a stream without sets still has set 1 checked
    // once.
    for (Int set = first; set <= std::max(stream_.StreamLastSet, first); ++set) {
      StreamDataSetInput& input = package_.input.stream_sets(set);
      const Int level = set - first + 1;
      control_.ReportUnitSystem = input.DataSetUnitSystem;
      CheckInputValueRange(package_, control_, {number_, level, kStreamHeader, 1},
                           {RangeCheckKind::kRequired, Quantity::kNone, Between(1.0, 20.0)},
                           input.PointRow(kStreamHeader)(1));
      CheckInputValueRange(
          package_, control_, {number_, level, kConditions, 1},
          {level == 1 ? kPresetNonZero : RangeCheckKind::kRequired, Quantity::kPressure, {0.1, 100.0, 1.5e7, 1e8}},
          input.PointRow(kConditions)(1))
          .StoreIn(package_.store.set(set).SetPressure);
      // One value among the first two items of either line makes the whole stream a power-law one.
      // The data-set checks, which run later, then no longer require liquid viscosities.
      for (const Int line : {kConsistency, kFlowIndex}) {
        if (std::ranges::any_of(Row(input.PointRow(line)).First(2), IsValueGiven)) stream_.StreamPowerLaw = true;
      }
    }
  }

  /// Only a stream that the caller passed has a pressure to compare, but any pressure that it passed is compared.
  void CheckPressureBand(const CallerStream* caller) {
    if (caller == nullptr) return;
    const double exchanger_pressure = caller->pressure;
    const IndexRange sets = {stream_.StreamFirstSet, stream_.StreamLastSet};
    WarnIfPressureFarFromData(package_.Printer(control_), number_, exchanger_pressure, sets, Pressure(sets.first),
                              Pressure(sets.last));
  }

  void CheckLevelSpacing() {
    for (Int set = stream_.StreamFirstSet; set < stream_.StreamLastSet; ++set) {
      // At 1e5 Pa the next level must differ by at least 10 Pa. Each pair that lies closer gives
      // its own message; a stream with one set has no pair to compare.
      if (std::abs(Pressure(set + 1) - Pressure(set)) < kLeastLevelSpacing * Pressure(set)) {
        ReportPropertyMessage(package_.Printer(control_), PropertyError::kLevelsTooClose, {.ref = number_});
      }
    }
  }

  void CheckHeader() {
    // CheckLevels leaves the unit system of the last set in the control, but the header is read
    // from the first set, so the system is set back here.
    control_.ReportUnitSystem = first_input().DataSetUnitSystem;
    CheckSourceAndPhase();
    // The default goes in first and remains if the item gives nothing to store.
    stream_.StreamOutputCode = kDefaultOutputCode;
    Header(kStreamHeader, 6, {RangeCheckKind::kPreset, Quantity::kNone, Between(0.0, 1111.0)})
        .StoreIn(stream_.StreamOutputCode);
    CheckPressureDependence();
    // Has to be stored before CheckHeatLoadFlow, which decides by it whether the flow is required.
    OptionalCode(kOptions, 3, Between(0.0, 7.0)).StoreIn(stream_.StreamPropertyPackage);
    CheckHeatLoadFlow();
    Header(kConditions, 3, {kPresetNonZero, Quantity::kNone, {2.0, 2.0, 1000.0, 5000.0}})
        .StoreIn(stream_.StreamMolecularWeight);
    // For this package the basis and the number of components are not read.
    if (stream_.StreamPropertyPackage == kHeatLoadPackage) return;
    OptionalCode(kOptions, 5, {0.0, 1.0, 3.0, 3.0}).StoreIn(stream_.CompositionBasis);
    OptionalCode(kOptions, 6, Between(0.0, 50.0)).StoreIn(stream_.CompositionComponentCount);
  }

  /// The fractions may be given as amounts, and a single component needs none.
  void CheckComposition() {
    const Int count = stream_.CompositionComponentCount;
    // One component makes up the whole stream even if no fraction is given. With several, a
    // fraction left out counts as 0 and its component as absent.
    CompositionRow fractions = Filled(count == 1 ? 1.0 : 0.0);
    for (Int component = 1; component <= count; ++component) {
      double& weight = stream_.ComponentMolecularWeight(component);
      // The upper limits lie far above 1 because amounts are accepted in place of fractions.
      Component(component, ComponentItem::kFraction, {kPresetNonZero, Quantity::kNone, {0.0, 0.0, 1e6, 1e10}})
          .StoreIn(fractions(component));
      Component(component, ComponentItem::kMolecularWeight, {kOptional, Quantity::kNone, {1.9, 1.9, 500.0, 10000.0}})
          .StoreIn(weight);
      // Tested on the amount as given, before the conversion below. Components marked absent are
      // passed over by CheckComponentData and by the check of the phase compositions.
      const bool present = fractions(component) > kLeastFraction;
      stream_.ComponentPresence(component) = present ? Presence::kPresent : Presence::kAbsent;
      // The counts tell for how many components of the stream an item is known, so each component
      // adds at most one per item.
      if (present) ++stream_.StreamComponentItemCounts(Code(ComponentItem::kFraction));
      if (IsValueGiven(weight)) ++stream_.StreamComponentItemCounts(Code(ComponentItem::kMolecularWeight));
    }
    // A basis other than mass, an unset one included, is taken as mole.
    const bool by_mass = stream_.CompositionBasis == Code(CompositionBasis::kMass);
    stream_.StreamMolWeightsValid = ConvertMoleMassFractions(
        by_mass ? CompositionBasis::kMass : CompositionBasis::kMole, Row(fractions).First(count),
        stream_.ComponentMolecularWeight, stream_.StreamMassFractions, stream_.StreamMoleFractions);
  }

  // The slot numbers the streams that have a composition, not the streams themselves.
  // CheckComposition must have run, as presence and molecular weight come from it.
  void CheckComponentData(Int slot) {
    for (Int component = 1; component <= stream_.CompositionComponentCount; ++component) {
      if (stream_.ComponentPresence(component) != Presence::kPresent) continue;
      const Row<double> items = package_.store.ComponentDataSlots(slot, component);
      CheckComponentItems(component, items);
      for (const ComponentItem item :
           {ComponentItem::kCriticalTemperature, ComponentItem::kCriticalPressure, ComponentItem::kAcentricFactor,
            ComponentItem::kDipoleMoment, ComponentItem::kNormalBoilingPoint, ComponentItem::kLiquidMolarVolume}) {
        if (IsValueGiven(items(Code(item)))) ++stream_.StreamComponentItemCounts(Code(item));
      }
      for (const PhaseGroup group : kPhaseGroups) {
        // A single fraction in the first set is enough to mark phase compositions as given;
        // without the mark, the data-set checks leave the fractions of a mixture alone.
        if (first_input().PhaseCompositions(1, component, Code(group)) > kLeastFraction) {
          stream_.StreamPhaseCompositionFlag = PhaseCompositionStatus::kGiven;
        }
      }
    }
  }

 private:
  // Valid only for a stream that has sets, since the first set is 0 otherwise. The caller tests
  // has_sets() before the steps that come here.
  StreamDataSetInput& first_input() const { return package_.input.stream_sets(stream_.StreamFirstSet); }
  double Pressure(Int set) const { return package_.store.set(set).SetPressure; }

  /// The scan ends at a set without a stream number.
  bool AnyDataForItems324To329(Int first_line, Int last_line) const {
    for (Int set = std::max<Int>(stream_.StreamFirstSet, 1); set <= stream_.StreamLastSet; ++set) {
      if (package_.store.set(set).SetSlot == 0) return false;
      for (Int line = first_line; line <= last_line; ++line) {
        if (std::ranges::any_of(package_.input.stream_sets(set).PointRow(line), IsValueGiven)) return true;
      }
    }
    return false;
  }

  CheckedValue Header(Int line, Int item, const RangeCheck& check) {
    // Level 0 stands for an item of the stream as a whole, and a printed finding then names no
    // pressure level.
    return CheckInputValueRange(package_, control_, {number_, 0, line, item}, check,
                                first_input().PointRow(line)(item));
  }

  CheckedValue OptionalCode(Int line, Int item, const Bands& limits) {
    return Header(line, item, {kOptional, Quantity::kNone, limits});
  }

  /// The fraction and the molecular weight are checked in the component record itself, as header items are; the
  /// further items from a copy of the record (see `CheckComponentItems`).
  CheckedValue Component(Int component, ComponentItem item, const RangeCheck& check) {
    return Component(component, item, check, first_input().ComponentLines(component, Code(item)));
  }

  CheckedValue Component(Int component, ComponentItem item, const RangeCheck& check, double& value) {
    const Int line = item < ComponentItem::kFraction ? kComponentConstants : kComponentFractions;
    return CheckInputValueRange(package_, control_,
                                {number_, 0, line, (component - 1) * kItemsPerInputRow + PlaceOfItem(Code(item))},
                                check, value);
  }

  void CheckSourceAndPhase() {
    OptionalCode(kStreamHeader, 2, Between(0.0, 20.0)).StoreIn(stream_.StreamComponentCount);
    PhaseState phase = PhaseState::kLiquid;
    OptionalCode(kStreamHeader, 3, Between(0.0, 2.0)).StoreIn(phase);
    for (Int set = stream_.StreamFirstSet; set <= stream_.StreamLastSet; ++set) {
      // The phase is given once per stream but stored per set, so it is spread over the whole
      // range. Liquid is preset above for a stream that does not say.
      package_.store.set(set).SetPhaseIndicator = phase;
    }
    OptionalCode(kStreamHeader, 4, Between(1.0, 9.0)).StoreIn(stream_.StreamSourceClass);
    // The component count matters for the component source alone. Setting it to 0 otherwise is
    // what sends the stream to the tabulated data-set checks, which take streams with a count
    // below 1.
    if (stream_.StreamSourceClass != DataSource::kComponents) {
      stream_.StreamSourceClass = DataSource::kDirectInput;
      stream_.StreamComponentCount = 0;
    }
  }

  void CheckPressureDependence() {
    PressureDependence given = PressureDependence::kUnset;
    OptionalCode(kOptions, 2, {0.0, 1.0, 2.0, 2.0}).StoreIn(given);
    // Without an instruction the number of sets decides: one set means the first level only,
    // several mean interpolation. An instruction overrules this, even for a single set.
    const bool ignored = given == PressureDependence::kUnset ? stream_.StreamFirstSet == stream_.StreamLastSet
                                                             : given == PressureDependence::kIgnored;
    stream_.StreamPressureDependence = ignored ? LevelUse::kFirstLevelOnly : LevelUse::kInterpolated;
  }

  void CheckHeatLoadFlow() {
    const bool required = stream_.StreamPropertyPackage == kHeatLoadPackage;
    // The flow is read for the heat-load package, which requires it, and for a stream without a
    // package, where it is optional; other packages leave the mode as it is.
    if (!required && stream_.StreamPropertyPackage != kNoPackage) return;
    Header(kConditions, 2,
           {required ? RangeCheckKind::kRequiredNonZeroWithPreset : kPresetNonZero,
            Quantity::kMassFlow,
            {1e-4, 0.1, 1e6, 1e10}})
        .StoreIn(stream_.StreamHeatLoadFlow);
    if (required) {
      stream_.StreamHeatLoadMode = HeatLoadMode::kHeatLoadsOnLine310;
    } else if (IsValueGiven(stream_.StreamHeatLoadFlow)) {
      stream_.StreamHeatLoadMode = HeatLoadMode::kHeatLoadsOnLine322;
    }
  }

  /// The items are taken from the record and checked from that copy, in which a dipole moment that a host gave as its
  /// integer "not given" is not given.
  void CheckComponentItems(Int component, Row<double> items) {
    Array<double, kComponentItems> record;
    std::ranges::copy(first_input().ComponentLines(component), record.begin());
    double& dipole = record(Code(ComponentItem::kDipoleMoment));
    // The host's marker arrives as a floating-point number. Left in place, it would lie below the
    // permitted limit of 0 and raise an error for an item that was simply not given.
    if (RoundToInt(dipole) == kHostIntegerNotGiven) dipole = kNotGiven;
    const auto check = [&](ComponentItem item, Quantity quantity, const Bands& limits) {
      Component(component, item, {kOptional, quantity, limits}, record(Code(item))).StoreIn(items(Code(item)));
    };
    const double weight = stream_.ComponentMolecularWeight(component);
    const auto check_volume = [&](ComponentItem item, double highest_density, double lowest_density) {
      // The limits come from the weight, so without one the volume is neither checked nor stored,
      // and it does not enter the item counts.
      if (!IsValueGiven(weight)) return;
      check(item, Quantity::kNone,
            {weight / 10000.0, weight / highest_density, weight / lowest_density, weight / 10.0});
    };
    check(ComponentItem::kIdentifier, Quantity::kNone, Between(1.0, 10000.0));
    check(ComponentItem::kCriticalTemperature, Quantity::kTemperature, {5.0, 5.0, 1000.0, 100000.0});
    check(ComponentItem::kCriticalPressure, Quantity::kPressure, {1.5e5, 1e6, 3e7, 1e9});
    check_volume(ComponentItem::kLine350Item5, 500.0, 150.0);
    check(ComponentItem::kLine350Item6, Quantity::kNone, {0.1, 2.0, 300.0, 10000.0});
    check(ComponentItem::kAcentricFactor, Quantity::kNone, {-5.0, -0.5, 2.0, 5.0});
    check(ComponentItem::kDipoleMoment, Quantity::kNone, {0.0, 0.0, 5.0, 100.0});
    check(ComponentItem::kNormalBoilingPoint, Quantity::kTemperature, {3.0, 3.0, 773.0, 2500.0});
    check_volume(ComponentItem::kLiquidMolarVolume, 2000.0, 50.0);
  }

  const PackageContext& package_;
  PackagePrintControl& control_;
  Int number_;
  StoredStream& stream_;
};

}  // namespace

void CheckStreamPropertyInput(const PackageContext& package, PackagePrintControl control,
                              Row<const CallerStream> streams) {
  TakeInventory(package);
  Int compositions = 0;
  // At least one pass is made, so input without a single stream still leads to a message, for
  // stream 1.
  for (Int stream = 1; stream <= std::max<Int>(package.store.StreamCount, 1); ++stream) {
    // The caller may pass fewer streams than the input describes; the rest have no exchanger
    // pressure to fall back on.
    const CallerStream* caller = stream <= streams.size() ? &streams(stream) : nullptr;
    const double exchanger_pressure = caller != nullptr ? caller->pressure : kNotGiven;
    StreamCheck check(package, control, stream);
    check.NotePhaseData();
    // Runs before the test for sets, so that set 1 is checked even for a stream that has none; the
    // steps after the test need a first set.
    check.CheckLevels(exchanger_pressure);
    if (!check.has_sets()) {
      ReportNoPropertyData(package, stream);
      continue;
    }
    check.CheckPressureBand(caller);
    check.CheckLevelSpacing();
    check.CheckHeader();
    if (!check.has_composition()) continue;
    check.CheckComposition();
    if (++compositions > kMaxCompositionStreams) return;
    check.CheckComponentData(compositions);
  }
}

void WarnIfPressureFarFromData(const PackagePrinter& printer, Int stream, double pressure, IndexRange sets,
                               double at_first, double at_last) {
  const auto warn = [&](double data_pressure, Int set) {
    ReportPropertyMessage(printer, PropertyWarning::kPressureFarFromData,
                          {.ref = stream, .ints = {set}, .reals = {data_pressure, pressure}});
  };
  // Levels at 1e5 and 3e5 Pa warn above 3.6e5 and below 0.8e5. Taking the larger and the smaller
  // of the two keeps the band right when pressures fall from the first set to the last, while the
  // message names the last set for the upper side and the first for the lower.
  if (pressure > 1.2 * std::max(at_first, at_last)) {
    warn(std::max(at_first, at_last), sets.last);
  } else if (pressure < 0.8 * std::min(at_first, at_last)) {
    warn(std::min(at_first, at_last), sets.first);
  }
}

}  // namespace plate
