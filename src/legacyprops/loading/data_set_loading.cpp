#include "legacyprops/loading/data_set_loading.h"

#include <algorithm>

#include "data/properties/phase_properties.h"
#include "legacyprops/loading/point_ordering.h"
#include "proppkg/checks/stream_headers.h"
#include "proppkg/loader.h"
#include "services/property_messages.h"

namespace plate {
namespace {

constexpr double kSmallestFraction = 1e-10;

void DefaultSearchRange(IndexRange& searched, const DataSetRanges& all) {
  if (searched.first == 0) searched.first = all.first;
  if (searched.last == 0) searched.last = all.last;
}

void TakePhaseFromComponents(const OldInputContext& old, Int stream, DataSetTables& set) {
  const PropertyPackageTables& tables = old.package.tables;
  const StreamTables& own = tables.stream(stream);
  Int components = 0;
  Int liquids = 0;
  Int gases = 0;
  Int last_liquid = 0;
  for (Int slot = std::max<Int>(own.FirstComponentSlot, 1); slot <= own.LastComponentSlot; ++slot) {
    if (own.ComponentNumberBySlot(slot) == 0) continue;
    const PhaseState phase = tables.component(slot).ComponentConstants.ComponentPhaseIndicator;
    ++components;
    if (phase == PhaseState::kVapour) ++gases;
    if (phase == PhaseState::kLiquid) {
      ++liquids;
      last_liquid = slot;
    }
  }

  if (components == 0) {
    ReportPropertyMessage(old.printer(), PropertyError::kNoPropertyData, {.ref = stream, .text = "COMP "});
  } else if (gases == components || liquids == components) {
    const PhaseState phase = gases > 0 ? PhaseState::kVapour : PhaseState::kLiquid;
    if (set.PhaseIndicator == phase) return;
    set.PhaseIndicator = phase;
    ReportPropertyMessage(old.printer(), PropertyWarning::kPhaseTakenFromComponents,
                          {.ref = stream, .ints = {Code(phase)}});
  } else if (liquids > 0) {
    ReportPropertyMessage(old.printer(), PropertyError::kLiquidOnlyComponent, {.ref = last_liquid, .ints = {stream}});
  }
}

bool HasSurfaceTensions(const DataSetTables& set) {
  const Row<const double> tensions = Row(set.LiquidPropertyTable.surface_tension).First(set.LiquidPointCount);
  return std::all_of(tensions.begin(), tensions.end(), IsValueGiven);
}

/// Reports the other streams that start at a set within the levels of this one; true when there is any.
bool ReportMixedUpLevels(const OldInputContext& old, Int stream, Int set) {
  bool mixed_up = false;
  for (Int other = 1; other <= kMaxPropertyStreams; ++other) {
    if (other == stream || old.package.tables.stream(other).StreamDataSetRange.first != set) continue;
    ReportPropertyMessage(old.printer(), PropertyError::kLevelsMixedUp, {.ref = stream, .ints = {other}});
    mixed_up = true;
  }
  return mixed_up;
}

/// A later level takes the code of the level before it, which is the first level's; taken from the first, it stays so
/// when a level dropped earlier (and so never settled) lies between them.
void SettlePressureDependence(PropertyPackageTables& tables, const DataSetRanges& range, Int set) {
  PressureDependence& of_first = tables.set(range.first).PressureDependenceCode;
  if (of_first == PressureDependence::kUnset) {
    of_first = range.first == range.last ? PressureDependence::kIgnored : PressureDependence::kEstimated;
  }
  tables.set(set).PressureDependenceCode = of_first;
}

void ReportComponentsNotInInput(const OldInputContext& old, Int stream) {
  const StreamTables& own = old.package.tables.stream(stream);
  for (Int number = 1; number <= kMaxComponents; ++number) {
    if (old.streams(stream).fractions(number) > kSmallestFraction && own.ComponentSlotByNumber(number) == 0) {
      ReportPropertyMessage(old.printer(), PropertyError::kComponentNotInInput, {.ref = number, .ints = {stream}});
    }
  }
}

/// Gives a slot its share of the stream by mass and by mole, neither yet normalised.
void TakeFractions(const CallerStream& caller, Int slot, double molecular_weight, StreamTables& stream) {
  double& mass = stream.ComponentMassFractions(slot);
  double& moles = stream.ComponentMoleFractions(slot);
  const Int number = stream.ComponentNumberBySlot(slot);
  if (stream.FirstComponentSlot == stream.LastComponentSlot) {
    mass = moles = 1.0;
  } else if (number <= 0) {
    mass = moles = 0.0;
  } else if (caller.basis == FractionBasis::kMole) {
    moles = caller.fractions(number);
    mass = moles * molecular_weight;
  } else if (caller.basis == FractionBasis::kMass) {
    mass = caller.fractions(number);
    moles = mass / molecular_weight;
  } else if (caller.basis == FractionBasis::kFromComponentInput) {
    if (moles > 0.0) {
      mass = moles * molecular_weight;
    } else if (mass > 0.0) {
      moles = mass / molecular_weight;
    }
  }
}

void MakeComposition(const OldInputContext& old, Int stream) {
  PropertyPackageTables& tables = old.package.tables;
  StreamTables& own = tables.stream(stream);
  const auto weight = [&](Int slot) { return tables.component(slot).ComponentConstants.molecular_weight; };
  double mass = 0.0;
  double moles = 0.0;
  for (Int slot = own.FirstComponentSlot; slot <= own.LastComponentSlot; ++slot) {
    TakeFractions(old.streams(stream), slot, weight(slot), own);
    mass += own.ComponentMassFractions(slot);
    moles += own.ComponentMoleFractions(slot);
  }
  // Sums that are not numbers are refused like sums of nothing, rather than spread over every fraction.
  if (!(mass >= kSmallestFraction && moles >= kSmallestFraction)) {
    return ReportPropertyMessage(old.printer(), PropertyError::kCompositionsAllZero, {.ref = stream});
  }
  own.PackageMolecularWeight = 0.0;
  for (Int slot = own.FirstComponentSlot; slot <= own.LastComponentSlot; ++slot) {
    own.ComponentMassFractions(slot) /= mass;
    own.ComponentMoleFractions(slot) /= moles;
    own.PackageMolecularWeight += own.ComponentMoleFractions(slot) * weight(slot);
  }
}

/// For a set of one phase that nothing gives a molecular weight: the ideal gas at its last vapour point, or for a
/// liquid at the stream's last vapour level a default; not given when the set has no vapour point to go by.
double EstimateMolecularWeight(const DataSetTables& set, bool last_level) {
  if (set.PhaseIndicator == PhaseState::kLiquid && last_level) return kDefaultLiquidMolecularWeight;
  const Int point = set.VapourPointCount;
  if (point < 1) return kNotGiven;
  const VapourRows& vapour = set.VapourPropertyTable;
  return kMolarGasConstant * vapour.temperature(point) * vapour.density(point) / set.DataSetPressure;
}

/// A stream of one phase and the points of that phase take their molecular weights from each other.
void SettleMolecularWeights(StreamTables& stream, DataSetTables& set, bool last_level) {
  set.PhaseMolecularWeightTable = {.liquid = Filled(0.0), .vapour = Filled(0.0)};
  if (set.PhaseIndicator == PhaseState::kTwoPhase) return;
  PhasePoints& phases = set.PhasePointRows;
  const Row<double> at_points = Row(set.PhaseIndicator == PhaseState::kVapour ? phases.VapourPhaseMolecularWeight
                                                                              : phases.LiquidPhaseMolecularWeight)
                                    .First(set.TwoPhaseRange.count);
  double& weight = stream.PackageMolecularWeight;
  for (Int point = at_points.size(); point >= 1 && !(weight > 1.0); --point) {
    if (at_points(point) > 1.0) weight = at_points(point);
  }
  if (!(weight > 1.0)) {
    const double estimate = EstimateMolecularWeight(set, last_level);
    if (!IsValueGiven(estimate)) return;
    weight = estimate;
  }
  for (double& at_point : at_points) {
    if (!(at_point > 1.0)) at_point = weight;
  }
}

void CheckStreamPressure(const OldInputContext& old, Int stream) {
  const PropertyPackageTables& tables = old.package.tables;
  const DataSetRanges& range = tables.stream(stream).StreamDataSetRange;
  const double pressure = old.streams(stream).pressure;
  if (!(pressure >= 0.1)) return;
  // The old warning names no set, so it ends with its two lines of pressures and none of the advice that the
  // current checks choose by the set that they name.
  constexpr IndexRange kNoSetNamed;
  WarnIfPressureFarFromData(old.printer(), stream, pressure, kNoSetNamed, tables.set(range.first).DataSetPressure,
                            tables.set(range.last).DataSetPressure);
}

}  // namespace

void LoadOldDataSetTables(const OldInputContext& old, Int stream, Int set) {
  PropertyPackageTables& tables = old.package.tables;
  StreamTables& own = tables.stream(stream);
  DataSetRanges& range = own.StreamDataSetRange;
  DefaultSearchRange(range.liquid, range);
  DefaultSearchRange(range.vapour, range);
  if (range.first == 0) {
    return ReportPropertyMessage(old.printer(), PropertyError::kNoPropertyData, {.ref = stream, .text = "STRE "});
  }
  DataSetTables& data = tables.set(set);
  // A level dropped as a repeat of the one before still lies inside the stream's run of sets until the gaps are
  // closed after its last set; it belongs to no stream and holds nothing to load.
  if (data.DataSetStream == 0) return;

  const bool generated = IsGenerated(data.DataSourceCode);
  if (generated) TakePhaseFromComponents(old, stream, data);
  if (!HasSurfaceTensions(data)) own.SurfaceTensionFlag = false;
  if (!ReportMixedUpLevels(old, stream, set)) SettlePressureDependence(tables, range, set);
  if (generated && (set == range.first || !IsGenerated(tables.set(range.first).DataSourceCode))) {
    ReportComponentsNotInInput(old, stream);
    if (old.errors() == 0) return MakeComposition(old, stream);
  }

  const bool has_points = !generated || data.ThxCode != ThxOverride::kNone;
  if (has_points && !PutPointsInOrder(old.printer(), data, stream, set - range.first + 1)) return;
  SettleMolecularWeights(own, data, set == range.vapour.last);
  if (set == range.last) CheckStreamPressure(old, stream);
}

}  // namespace plate
