/*
 * Clears the property package tables and fills them from the numbered lines of the input store,
 * for either one component or stream set or for every one of them. A full load first resets the
 * tables and caps the input counts, then copies constants and tables, and finally counts the
 * usable points. Those counts tell later readers, such as the property estimation, how far each
 * table reaches. Copying therefore has to come before counting, and counting before the guess at a
 * stream set's phase and data source. A separate check reads the raw input to see which phases
 * have densities.
 */
#include "propgen/components/component_setup.h"

#include <algorithm>
#include <cstddef>

#include "data/input/property_lines.h"
#include "data/properties/phase_properties.h"

namespace plate {
namespace {

// Rows of a component's input record.
constexpr Int kConstantsRow = 21;
constexpr Int kPetroleumFractionRow = 22;
constexpr Int kVapourPressureRow = 23;

// The lines that open the groups of tables; the line of a group's q-th quantity is q further on.
constexpr Int kLiquidGroup = 310;
constexpr Int kCurveGroup = 320;
constexpr Int kVapourGroup = 330;
constexpr Int kSaturationGroup = 410;
constexpr Int kIdealGasGroup = 430;
// A table with more than six quantities runs on into the next group, this many lines further.
constexpr Int kLinesPerGroup = 10;

constexpr Int kPackageCodeItem = 3;
constexpr double kLeastDensity = 1e-10;

/// The emulsion viscosity method is not reset: it has no reset value of its own, and is the caller's choice, which the
/// driver put in the tables after their reset.
void ResetStreams(PropertyPackageTables& tables) {
  ResetInPlace(tables.outside_sources);
  for (StreamTables& stream : tables.stream) {
    ResetInPlace(stream);
    stream.ComponentStreamFlag = true;
    stream.ComponentMassFractions.fill(0.0);
    stream.ComponentMoleFractions.fill(0.0);
  }
  for (DataSetTables& set : tables.set) {
    // The reset would clear the temperature range, so it is kept aside and put back.
    const TemperatureRange range = set.SetTemperatureRange;
    ResetInPlace(set);
    set.SetTemperatureRange = range;
    // These defaults must follow the reset. GuessPhaseAndSource may later replace the phase and
    // the data source; the other values are not touched by the loading here.
    set.DataSetPressure = 1e5;
    set.SetHeatLoadFlow = 1.0;
    set.DataSourceCode = DataSource::kComponents;
    set.PhaseIndicator = PhaseState::kTwoPhase;
    set.ThxCode = ThxOverride::kNone;
    set.OutputCodeDigits.data_set_report = 1;
  }
}

/// The tabulated values, the critical constants and the petroleum data stay until a set is loaded over them.
void ResetComponents(PropertyPackageTables& tables) {
  for (ComponentSlot& slot : tables.component) {
    // The whole slot is cleared and chosen parts are put back from this copy. The point counts and
    // the surface tension flag are not among them, so they return to their defaults although the
    // tabulated values stay.
    const ComponentSlot before = slot;
    slot = {};
    slot.DataSourceCode = DataSource::kDirectInput;
    slot.PetroleumFractionData = before.PetroleumFractionData;
    slot.ComponentTableRecord.saturation = before.ComponentTableRecord.saturation;
    slot.ComponentTableRecord.ideal_gas = before.ComponentTableRecord.ideal_gas;
    slot.ComponentConstants = before.ComponentConstants;
    // The lower limits belong to the vapour-pressure equation and go with its coefficients, while
    // the critical constants restored above remain.
    slot.ComponentConstants.lower_limit_temperature = 0.0;
    slot.ComponentConstants.lower_limit_ln_pressure = 0.0;
    slot.ComponentConstants.vapour_pressure = {};
    slot.ComponentConstants.ComponentPhaseIndicator = PhaseState::kTwoPhase;
  }
  tables.InteractionMatrix.fill(0.0);
  ResetInPlace(tables.grid);
}

// Writes the capped counts back into the input store, so that later loops from 1 to a count stay
// within the arrays. Smaller counts are left alone.
void CapCounts(PropertyInputCounters& counters) {
  counters.ComponentSetCount = std::min(counters.ComponentSetCount, kMaxComponents);
  counters.StreamSetCount = std::min(counters.StreamSetCount, kMaxDataSets);
  counters.Line441Count = std::min(counters.Line441Count, kMaxLine441Rows);
}

/// Copies the first `points` points of a table out of an input record. Its quantities come six to a group of lines.
template <typename Input, typename Record, typename Table, typename Member, std::size_t RowCount>
void CopyTable(const Record& record, TableLayout layout, Int first_group, Int points, Table& table,
               const Member (&rows)[RowCount]) {
  Int quantity = 0;
  for (const Member row : rows) {
    // The seventh saturation quantity, with quantity = 6, gets group 410 + 10 = 420 and item 1.
    const Int group = first_group + kLinesPerGroup * (quantity / kItemsPerInputRow);
    const Int item = quantity % kItemsPerInputRow + 1;
    // In the tabular layout each input row is one point and the item selects the quantity, all
    // from line group + 1. Otherwise each quantity has its own line and its points run along the
    // rows: the eighth point, p = 7, is item 2 of the second row.
    for (Int p = 0; p < points; ++p) {
      (table.*row)(p + 1) =
          layout == TableLayout::kTabular
              ? record(Input::FirstTableRow(group + 1) + p, item)
              : record(Input::FirstTableRow(group + item) + p / kItemsPerInputRow, p % kItemsPerInputRow + 1);
    }
    ++quantity;
  }
}

// A count is the index of the last point with a temperature, so gaps before it are included. Gas
// temperatures are borrowed before they are counted: with specific heats at points 1 to 4, no gas
// temperatures and saturation temperatures at 1 to 3, the gas count becomes 3.
void CountComponentPoints(PureComponentTables& record) {
  for (Int p = 1; p <= kMaxComponentPoints; ++p) {
    if (IsValueGiven(record.saturation.temperature(p))) record.saturation_count = p;
    if (!IsValueGiven(record.ideal_gas.temperature(p)) && IsValueGiven(record.ideal_gas.specific_heat(p))) {
      record.ideal_gas.temperature(p) = record.saturation.temperature(p);
    }
    if (IsValueGiven(record.ideal_gas.temperature(p))) record.ideal_gas_count = p;
    // Within a count that starts at zero, saturation_count equals p here only if point p has a
    // temperature of its own; a surface tension without one is ignored.
    if (IsValueGiven(record.saturation.surface_tension(p)) && p <= record.saturation_count) {
      record.has_surface_tension = true;
    }
  }
}

void LoadComponent(const ComponentDataSetInput& input, ComponentSlot& slot) {
  const Row<const double> given = input.ComponentRows(kConstantsRow);
  PureComponentConstants& constants = slot.ComponentConstants;
  constants.molecular_weight = given(1);
  constants.critical_temperature = given(2);
  constants.critical_pressure = given(3);
  constants.critical_volume = given(4);
  constants.acentric_factor = given(5);
  const Row<const double> fraction = input.ComponentRows(kPetroleumFractionRow);
  slot.PetroleumFractionData = {fraction(1), fraction(2), fraction(3), fraction(4)};
  const Row<const double> coefficients = input.ComponentRows(kVapourPressureRow);
  constants.vapour_pressure = {coefficients(1), coefficients(2), coefficients(3), coefficients(4)};

  PureComponentTables& record = slot.ComponentTableRecord;
  // All points are copied, blank ones too, so that no point of a previously loaded set survives.
  CopyTable<ComponentDataSetInput>(input.ComponentRows, input.ComponentTableLayout, kSaturationGroup,
                                   kMaxComponentPoints, record.saturation, kSaturationRowOrder);
  CopyTable<ComponentDataSetInput>(input.ComponentRows, input.ComponentTableLayout, kIdealGasGroup, kMaxComponentPoints,
                                   record.ideal_gas, kIdealGasRowOrder);
  // Needs both tables in place, because gas points may borrow saturation temperatures.
  CountComponentPoints(record);
}

/// Lets the curve and the phase tables borrow each other's temperatures, and counts their points.
void CountStreamPoints(DataSetTables& set) {
  const auto borrow = [](double& temperature, double companion, double from) {
    if (!IsValueGiven(temperature) && IsValueGiven(companion)) temperature = from;
  };
  ThxRows& curve = set.ThxTable;
  LiquidRows& liquid = set.LiquidPropertyTable;
  VapourRows& vapour = set.VapourPropertyTable;
  for (Int p = 1; p <= kMaxTablePoints; ++p) {
    // The curve borrows first, so a liquid temperature can pass through it to the vapour table. If
    // only the liquid has 350 K at a point where the curve has an enthalpy and the vapour a
    // density, all three end up with 350 K. Vapour temperatures are not lent.
    borrow(curve.temperature(p), curve.enthalpy(p), liquid.temperature(p));
    borrow(liquid.temperature(p), liquid.density(p), curve.temperature(p));
    borrow(vapour.temperature(p), vapour.density(p), curve.temperature(p));
    // A curve point needs both temperature and enthalpy to count, a phase point only its
    // temperature.
    if (IsValueGiven(curve.temperature(p)) && IsValueGiven(curve.enthalpy(p))) set.TwoPhaseRange.count = p;
    if (IsValueGiven(liquid.temperature(p))) set.LiquidPointCount = p;
    if (IsValueGiven(vapour.temperature(p))) set.VapourPointCount = p;
  }
}

void LoadStreamSet(const StreamDataSetInput& input, DataSetTables& set) {
  const auto copy = [&input](Int group, auto& table, const auto& rows) {
    CopyTable<StreamDataSetInput>(input.DataSetRows, input.DataSetLayout, group, kMaxTablePoints, table, rows);
  };
  copy(kLiquidGroup, set.LiquidPropertyTable, kLiquidRowOrder);
  copy(kCurveGroup, set.ThxTable, kThxRowOrder);
  copy(kVapourGroup, set.VapourPropertyTable, kVapourRowOrder);
  // For this package the enthalpies come from the heat load line instead. They must be in place
  // before the count, which uses them both to borrow temperatures and to accept curve points.
  if (input.DataSetLayout != TableLayout::kTabular &&
      RoundToInt(input.HeaderRow(property_line::kOptions)(kPackageCodeItem)) == property_line::kHeatLoadPackage) {
    std::copy_n(input.PointRow(property_line::kHeatLoad).begin(), kMaxTablePoints, set.ThxTable.enthalpy.begin());
  }
  CountStreamPoints(set);
}

// The test sees only given values, and a row without any yields false.
template <typename Test>
bool AnyGiven(Row<const double> row, Test test) {
  return std::any_of(row.begin(), row.end(), [&](double value) { return IsValueGiven(value) && test(value); });
}

/// The phase and the data source that a set's tables suggest, for a header that does not state them.
void GuessPhaseAndSource(DataSetTables& set) {
  // Without any curve temperature the defaults from the reset stand.
  if (!AnyGiven(set.ThxTable.temperature, [](double) { return true; })) return;
  const CurveRow& quality = set.ThxTable.quality;
  if (set.LiquidPointCount == 0 && !AnyGiven(quality, [](double x) { return x < kVapourQualityLimit; })) {
    set.PhaseIndicator = PhaseState::kVapour;
  }
  // With neither phase table nor any quality given, this test and the one above both pass, and the
  // later assignment leaves liquid.
  if (set.VapourPointCount == 0 && !AnyGiven(quality, [](double x) { return x > kLiquidQualityLimit; })) {
    set.PhaseIndicator = PhaseState::kLiquid;
  }
  if (set.LiquidPointCount != 0 || set.VapourPointCount != 0) set.DataSourceCode = DataSource::kDirectInput;
}

// A single number is checked against the capacity, not against the count. Anything else gives the
// range 1 to 0, over which the caller's loops do not run.
IndexRange SetsAskedFor(Int asked, Int count, Int capacity) {
  if (asked == kEverySet) return {1, std::min(count, capacity)};
  return asked >= 1 && asked <= capacity ? IndexRange{asked, asked} : IndexRange{1, 0};
}

}  // namespace

void SetUpComponentConstants(PropertyInputStore& input, PropertyPackageTables& tables, Int stream_set,
                             Int component_set) {
  // Asking for a single set by a positive number skips the resets, so the sets already loaded keep
  // their values. Resetting all streams also resets the components.
  if (stream_set <= 0 && component_set <= 0) {
    if (stream_set == kEverySet) ResetStreams(tables);
    if (stream_set == kEverySet || component_set == kEverySet) ResetComponents(tables);
    CapCounts(input.counters);
  }
  const IndexRange components = SetsAskedFor(component_set, input.counters.ComponentSetCount, kMaxComponents);
  for (Int c = components.first; c <= components.last; ++c) LoadComponent(input.component_sets(c), tables.component(c));

  const IndexRange sets = SetsAskedFor(stream_set, input.counters.StreamSetCount, kMaxDataSets);
  for (Int s = sets.first; s <= sets.last; ++s) {
    LoadStreamSet(input.stream_sets(s), tables.set(s));
    // Loading a single set leaves its phase and data source as they were.
    if (stream_set == kEverySet) GuessPhaseAndSource(tables.set(s));
  }
}

// Looks at the first stream set only, straight from the input, so it does not depend on the tables
// having been set up. One point above the least density is enough for a phase.
GivenPhases CheckAnyStreamDataGiven(const PropertyInputStore& input) {
  const StreamDataSetInput& set = input.stream_sets(1);
  GivenPhases given;
  for (Int p = 1; p <= kMaxTablePoints; ++p) {
    given.liquid |= set.TableValue(property_line::kLiquidDensity, p) > kLeastDensity;
    given.vapour |= set.TableValue(property_line::kVapourDensity, p) > kLeastDensity;
    given.second_liquid |= set.PointRow(property_line::kSecondLiquidDensity)(p) > kLeastDensity;
  }
  return given;
}

}  // namespace plate
