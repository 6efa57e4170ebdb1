#include "proppkg/loader.h"

#include <algorithm>
#include <numeric>

#include "data/properties/phase_properties.h"
#include "propgen/components/component_saturation.h"
#include "proppkg/store/fractions.h"
#include "services/property_messages.h"

namespace plate {
namespace {

void LoadCodes(const StoredStream& stream, const StoredDataSet& stored, DataSetTables& set) {
  const Int output = stream.StreamOutputCode;
  set.DataSetPressure = stored.SetPressure;
  set.DataSourceCode = stream.StreamSourceClass;
  set.PhaseIndicator = stored.SetPhaseState;
  set.VleMethodCode = stream.StreamComponentCount > 0 ? stream.StreamVleMethod : VleMethod::kIdeal;
  set.DataBankCode = stream.StreamBankCode;
  set.BankExportFlag = false;
  set.SetComponentCount = stream.StreamComponentCount;
  set.ThxCode = ThxOverride::kNone;
  set.OutputCodeDigits = {output / 1000, output / 100 % 10, output / 10 % 10, output % 10};
  set.SetHeatLoadFlow = stream.StreamHeatLoadFlow;
  set.SetTemperatureRange = stream.StreamTemperatureLimits;
  // The stream's word counts the other way round: 1 takes the levels, 2 the first level only. A stream that the header
  // checks never reached has no word and takes 3, whose look-ups blend the levels without moving their boundaries.
  set.PressureDependenceCode = static_cast<PressureDependence>(3 - Code(stream.StreamPressureDependence));
  set.PowerLawFlag = stream.StreamPowerLaw;
  set.DataSetLoadedFlag = 1;
}

void LoadCurve(const StoredDataSet& stored, DataSetTables& set) {
  set.TwoPhaseRange = stored.SetPhaseState == PhaseState::kTwoPhase
                          ? CurveRange{stored.SetBubblePoint, stored.SetDewPoint, stored.SetPointCount}
                          : CurveRange{.count = stored.SetEnthalpyPointCount};
  for (const auto row : kThxRowOrder) {
    std::copy_n((stored.SetThxRows.*row).begin(), stored.SetEnthalpyPointCount, (set.ThxTable.*row).begin());
  }
}

/// Copies the enthalpy and molecular weight of the liquid or the vapour at a curve point, noting those given.
void LoadPhasePoint(const StoredDataSet& stored, PhaseGroup group, Int point, PhasePoints& points) {
  const bool liquid = group == PhaseGroup::kLiquid;
  const double enthalpy = stored.SetPhaseEnthalpies(group)(point);
  const double weight = stored.SetPhaseMolWeights(group)(point);
  (liquid ? points.LiquidPhaseEnthalpy : points.VapourPhaseEnthalpy)(point) = enthalpy;
  (liquid ? points.LiquidPhaseMolecularWeight : points.VapourPhaseMolecularWeight)(point) = weight;
  if (IsValueGiven(enthalpy)) points.PhaseEnthalpyFlag = PhaseDataOrigin::kInput;
  if (IsValueGiven(weight)) points.PhaseMolecularWeightFlag = PhaseDataOrigin::kInput;
}

/// A liquid's table counts from point 1, and is read from there. Points before its group, where the other liquid or the
/// vapour alone was given, would hold no values; they take the properties of the group's first point, which is returned
/// as their source, at their own curve temperature.
Int LoadLiquidPoint(const StoredDataSet& stored, PhaseGroup group, Int point, LiquidRows& table) {
  const LiquidRows& rows = group == PhaseGroup::kLiquid ? stored.SetLiquidRows : stored.SetSecondLiquidRows;
  const Int source = std::max(point, stored.PhaseGroupFirst(group));
  for (const auto row : kLiquidRowOrder) (table.*row)(point) = (rows.*row)(source);
  if (source != point) table.temperature(point) = stored.SetThxRows.temperature(point);
  return source;
}

/// The table ends with the liquid group, also in a liquid set: where the second liquid alone fills its last points,
/// counting them would put points without values at the end of the table.
void LoadLiquid(const StoredDataSet& stored, DataSetTables& set) {
  set.LiquidPointCount = stored.PhaseGroupLast.liquid;
  for (Int point = 1; point <= set.LiquidPointCount; ++point) {
    const Int source = LoadLiquidPoint(stored, PhaseGroup::kLiquid, point, set.LiquidPropertyTable);
    set.PhaseMolecularWeightTable.liquid(point) = stored.SetPhaseMolWeights.liquid(source);
    LoadPhasePoint(stored, PhaseGroup::kLiquid, point, set.PhasePointRows);
    if (!set.PowerLawFlag) continue;
    set.PowerLawTable.consistency(point) = stored.SetPowerLawRows.consistency(source);
    set.PowerLawTable.flow_index(point) = stored.SetPowerLawRows.flow_index(source);
  }
}

/// The vapour table of a two-phase set starts at its first vapour point, which the checks never leave out; a vapour set
/// counts all its points.
void LoadVapour(const StoredDataSet& stored, DataSetTables& set) {
  const bool two_phase = stored.SetPhaseState == PhaseState::kTwoPhase;
  const Int shift = two_phase ? stored.PhaseGroupFirst.vapour - 1 : 0;
  set.VapourPointCount = two_phase ? stored.PhaseGroupLast.vapour - shift : stored.SetPointCount;
  for (Int point = std::max<Int>(stored.PhaseGroupFirst.vapour, 1); point <= stored.PhaseGroupLast.vapour; ++point) {
    const Int index = point - shift;
    for (const auto row : kVapourRowOrder) (set.VapourPropertyTable.*row)(index) = (stored.SetVapourRows.*row)(point);
    set.PhaseMolecularWeightTable.vapour(index) = stored.SetPhaseMolWeights.vapour(point);
    LoadPhasePoint(stored, PhaseGroup::kVapour, point, set.PhasePointRows);
  }
}

void LoadSecondLiquid(const StoredDataSet& stored, DataSetTables& set) {
  set.SecondLiquidFlag = stored.SetHasSecondLiquid;
  set.SecondLiquidPointCount = stored.PhaseGroupLast.second_liquid;
  if (!set.SecondLiquidFlag) return;
  for (Int point = 1; point <= set.SecondLiquidPointCount; ++point) {
    const Int source = LoadLiquidPoint(stored, PhaseGroup::kSecondLiquid, point, set.SecondLiquidPropertyTable);
    set.SecondLiquidMolecularWeight(point) = stored.SetPhaseMolWeights.second_liquid(source);
    set.SecondLiquidPhaseEnthalpy(point) = stored.SetPhaseEnthalpies.second_liquid(source);
    set.SecondLiquidMassFraction(point) = source == point ? stored.SetSecondLiquidFraction(point) : 0.0;
  }
}

/// The data of a single liquid-only component end at its boiling point.
void LimitToBoilingPoint(const PackagePrinter& printer, const StoredStream& stream, const ComponentSlots& components,
                         DataSetTables& set) {
  if (stream.StreamSourceClass != DataSource::kComponents || stream.StreamComponentCount != 1) return;
  const ComponentSlot& component = components(stream.StreamComponentRange.first);
  if (component.ComponentConstants.ComponentPhaseIndicator != PhaseState::kLiquid) return;
  const double boiling_point =
      ComputeComponentSaturation(component, SaturationMode::kTemperatureOfLiquid, set.DataSetPressure);
  if (!(set.SetTemperatureRange.upper > boiling_point)) return;
  set.SetTemperatureRange.upper = boiling_point;
  ReportPropertyMessage(printer, PropertyWarning::kLimitSetToBoilingPoint,
                        {.ref = set.DataSetStream, .value = boiling_point});
}

/// True when the stream has two-phase sets and each of them gives a surface tension. Were the last set alone to
/// decide, an earlier level without one would keep the marker, by which the boiling correlations divide, or a given
/// one would be replaced by the default.
bool GivesSurfaceTension(const DataSetStore& store, const StoredStream& stream) {
  bool any_two_phase = false;
  for (const StoredDataSet& set : Row(store.set).Slice(stream.StreamFirstSet, stream.StreamLastSet)) {
    if (set.SetPhaseState != PhaseState::kTwoPhase) continue;
    if (!IsValueGiven(set.SetLiquidRows.surface_tension(std::max<Int>(set.PhaseGroupFirst.liquid, 1)))) return false;
    any_two_phase = true;
  }
  return any_two_phase;
}

/// The slots are those of the component lines, as many as the streams have components.
void LoadComponentSlots(const DataSetStore& store, Int stream, PropertyPackageTables& tables) {
  Int lines = 0;
  for (Int other = 1; other <= store.StreamCount; ++other) lines += store.stream(other).StreamComponentCount;
  for (Int slot = 1; slot <= std::min(lines, kMaxComponents); ++slot) {
    const StoredComponentLine& line = store.component_line(slot);
    if (line.ComponentLineStream != stream) continue;
    if (line.ComponentLineNumber != 0) {
      tables.stream(stream).ComponentSlotByNumber(line.ComponentLineNumber) = slot;
      tables.stream(stream).ComponentNumberBySlot(slot) = line.ComponentLineNumber;
    }
    ComponentSlot& component = tables.component(slot);
    component.DataSourceCode = DataSource::kComponents;
    component.ComponentBankCode = line.ComponentLineBankCode;
    component.ComponentExportFlag = false;
    component.PetroleumFractionData = {0.0, 0.0, 0.0, 0.0};
  }
}

/// The first point's molecular weight or, failing that, a default for a liquid and the ideal gas law for a vapour.
double EstimateMolecularWeight(const DataSetTables& set) {
  const PhasePoints& points = set.PhasePointRows;
  if (set.PhaseIndicator == PhaseState::kLiquid) {
    return points.LiquidPhaseMolecularWeight(1) > 1.0 ? points.LiquidPhaseMolecularWeight(1)
                                                      : kDefaultLiquidMolecularWeight;
  }
  if (points.VapourPhaseMolecularWeight(1) > 1.0) return points.VapourPhaseMolecularWeight(1);
  const VapourRows& vapour = set.VapourPropertyTable;
  const Int last = std::max<Int>(set.VapourPointCount, 1);  // A vapour set has a vapour point; point 0 is never read.
  return kMolarGasConstant * vapour.density(last) * vapour.temperature(last) / set.DataSetPressure;
}

void CompleteSinglePhaseMolecularWeights(const DataSetStore& store, Int stream, PropertyPackageTables& tables) {
  const DataSetRanges& sets = tables.stream(stream).StreamDataSetRange;
  const PhaseState phase = tables.set(sets.first).PhaseIndicator;
  if (phase == PhaseState::kTwoPhase) return;
  double& weight = tables.stream(stream).PackageMolecularWeight;
  if (!(weight > 1.0)) weight = EstimateMolecularWeight(tables.set(sets.first));
  for (Int set = sets.first; set <= sets.last; ++set) {
    PhasePoints& points = tables.set(set).PhasePointRows;
    CurveRow& row =
        phase == PhaseState::kLiquid ? points.LiquidPhaseMolecularWeight : points.VapourPhaseMolecularWeight;
    std::ranges::replace_if(
        Row(row).First(store.set(set).SetPointCount), [](double at_point) { return !(at_point > 1.0); }, weight);
  }
}

void LoadComposition(const CallerStream& caller, const ComponentSlots& components, StreamTables& stream) {
  const Int first = stream.FirstComponentSlot;
  const Int count = stream.LastComponentSlot - first + 1;
  const Row<double> mass_fractions = Row(stream.ComponentMassFractions).Slice(first, stream.LastComponentSlot);
  const Row<double> mole_fractions = Row(stream.ComponentMoleFractions).Slice(first, stream.LastComponentSlot);
  ComponentRow weights;
  for (Int i = 1; i <= count; ++i) weights(i) = components(first + i - 1).ComponentConstants.molecular_weight;

  if (count == 1) {
    mass_fractions(1) = mole_fractions(1) = 1.0;
  } else {
    ConvertMoleMassFractions(caller.basis == FractionBasis::kMole ? CompositionBasis::kMole : CompositionBasis::kMass,
                             Row(caller.fractions).First(count), weights, mass_fractions, mole_fractions);
  }
  if (IsValueGiven(stream.PackageMolecularWeight)) return;
  stream.PackageMolecularWeight =
      std::inner_product(mole_fractions.begin(), mole_fractions.end(), weights.begin(), 0.0);
}

}  // namespace

void LoadStreamDataSets(const PackageContext& package, PackagePrintControl& control, Int stream,
                        const CallerStream& caller) {
  const DataSetStore& store = package.store;
  const StoredStream& stored = store.stream(stream);
  PropertyPackageTables& tables = package.tables;
  StreamTables& loaded = tables.stream(stream);
  const PackagePrinter printer = package.Printer(control);

  const IndexRange sets = {stored.StreamFirstSet, stored.StreamLastSet};
  loaded.StreamDataSetRange = {sets.first, sets.last, sets, sets};
  loaded.PackageMolecularWeight = stored.StreamMolecularWeight;
  if (stream > store.StreamCount)
    ReportPropertyMessage(printer, PropertyError::kNoPropertyData, {.ref = stream, .text = "STRE "});
  LoadComponentSlots(store, stream, tables);
  if (sets.first == 0) return;

  loaded.ComponentStreamFlag = stored.StreamSourceClass == DataSource::kComponents;
  loaded.FirstComponentSlot = stored.StreamComponentRange.first;
  loaded.LastComponentSlot = stored.StreamComponentRange.last;
  loaded.NewtonianStreamFlag = !stored.StreamPowerLaw;
  loaded.SurfaceTensionFlag = GivesSurfaceTension(store, stored);
  for (Int number = sets.first; number <= sets.last; ++number) {
    const StoredDataSet& source = store.set(number);
    DataSetTables& set = tables.set(number);
    set.DataSetStream = stream;
    LoadCodes(stored, source, set);
    LimitToBoilingPoint(printer, stored, tables.component, set);
    LoadCurve(source, set);
    if (set.PhaseIndicator != PhaseState::kVapour) LoadLiquid(source, set);
    if (set.PhaseIndicator != PhaseState::kLiquid) LoadVapour(source, set);
    LoadSecondLiquid(source, set);
  }

  if (stored.StreamComponentCount < 1) {
    CompleteSinglePhaseMolecularWeights(store, stream, tables);
  } else {
    LoadComposition(caller, tables.component, loaded);
  }
}

void CopyComponentPhaseIndicator(const DataSetStore& store, Int line, PropertyPackageTables& tables) {
  tables.component(line).ComponentConstants.ComponentPhaseIndicator = store.component_line(line).ComponentLinePhase;
}

}  // namespace plate
