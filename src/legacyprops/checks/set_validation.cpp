/*
 * Validates one stream set by passing each value from the compacted work rows through a range
 * check into the set's tables. Shared rules are settled first: the composition basis and, when the
 * items of the old format are checked, the component count, diffusion data and whether the liquid
 * follows a power law. Liquid, curve and vapour points follow, and the qualities accepted on the
 * curve give the span that the phase data are checked against. Values derived from others, such as
 * a nominal viscosity or a density from compressibility, are written over the table entry once
 * their inputs are stored there.
 */
#include "legacyprops/checks/set_validation.h"

#include <algorithm>
#include <cmath>

#include "data/input/property_lines.h"
#include "data/properties/phase_properties.h"
#include "legacyprops/checks/phase_data_validation.h"
#include "proppkg/reports/table_writers.h"
#include "streamprops/power_law.h"

namespace plate {
namespace {

using namespace property_line;
using enum RangeCheckKind;

// Items of line 304.
constexpr Int kStreamTypeItem = 4;
constexpr Int kCompositionBasisItem = 5;
constexpr Int kPhaseComponentCountItem = 6;

constexpr Int kDiffusionLine = 306;
constexpr double kGasConstant = 8314.8;  // J/(kmol K), as the densities of stored cases were made with.

constexpr Bands kTemperatureLimits = {1.0, 20.0, 1500.0, 5000.0};

constexpr LabelledCheck kConsistencyCheck = {
    "non-Newtonian parameter A", kConsistency, kRequired, Quantity::kSurfaceTension, {0.0, 0.001, 1e5, 1e10}};
constexpr LabelledCheck kFlowIndexCheck = {
    "non-Newtonian shear exponent n", kFlowIndex, kRequired, Quantity::kNone, {0.1, 0.1, 2.0, 10.0}};

// In the order of the rows of each table.
constexpr Array<LabelledCheck, 6> kLiquidChecks = {
    {"Temperature for Liq.Properties", kLiquidTemperature, kRequired, Quantity::kTemperature, kTemperatureLimits},
    {"Liquid Density", kLiquidDensity, kRequired, Quantity::kDensity, {10.0, 200.0, 3000.0, 20000.0}},
    {"Liquid Specific Heat", kLiquidSpecificHeat, kRequired, Quantity::kSpecificHeat, kLiquidSpecificHeatLimits},
    {"Liquid Viscosity (dynamic)", kLiquidViscosity, kRequired, Quantity::kViscosity, kLiquidViscosityLimits},
    {"Liquid Thermal Conductivity", kLiquidConductivity, kRequired, Quantity::kThermalConductivity,
     kLiquidConductivityLimits},
    {"Surface Tension", kSurfaceTension, kOptional, Quantity::kSurfaceTension, kSurfaceTensionLimits}};
constexpr Array<LabelledCheck, 5> kVapourChecks = {
    {"Temperature for Vap.Properties", kVapourTemperature, kRequired, Quantity::kTemperature, kTemperatureLimits},
    {"Vapour Density", kVapourDensity, kRequired, Quantity::kDensity, {1e-6, 0.001, 1000.0, 10000.0}},
    {"Vapour Specific Heat", kVapourSpecificHeat, kRequired, Quantity::kSpecificHeat, {0.1, 400.0, 30000.0, 1e5}},
    {"Vapour Viscosity", kVapourViscosity, kRequired, Quantity::kViscosity, {1e-8, 1e-6, 0.001, 0.01}},
    {"Vapour Thermal Conductivity",
     kVapourConductivity,
     kRequired,
     Quantity::kThermalConductivity,
     {1e-4, 0.005, 2.0, 20.0}}};
// Shares the vapour density line because a compressibility is entered there, as a negative number.
constexpr LabelledCheck kCompressibilityCheck = {
    "Vapour Compressibility", kVapourDensity, kRequired, Quantity::kNone, {0.01, 0.5, 1.3, 100.0}};

void CheckCompositionBasis(const SetUnderCheck& set) {
  CompositionBasis& basis = set.tables.PhaseCompositionBasis;
  // Mass is set beforehand, so it is the basis that remains if the check stores nothing.
  basis = CompositionBasis::kMass;
  set.CheckHeader({"Mole/Mass Phase Compositions", kOptions, kOptional, Quantity::kNone, {0.0, 1.0, 3.0, 3.0}},
                  kCompositionBasisItem, basis);
  // Option codes above kMole are accepted up to 3 but stored as kMole, so later code has no
  // further cases to tell apart.
  basis = std::min(basis, CompositionBasis::kMole);
}

void CheckStreamTypeAndComponentCount(const SetUnderCheck& set) {
  set.CheckHeader({"Stream Type", kOptions, kOptional, Quantity::kNone, Between(0.0, 8.0)}, kStreamTypeItem,
                  set.tables.StreamTypeCode);
  const PropertyPackageTables& tables = set.old.package.tables;
  Bands limits = Between(0.0, Real(kMaxComponents));
  if (FollowsSetOfSameStream(tables, set.number)) {
    // A further set of the same stream must repeat the count of the set before it. If that count
    // is 4, the limits become 4 to 4 and a 5 falls outside them. This relies on the preceding set
    // having been checked already.
    const double count_before = Real(tables.set(set.number - 1).PhaseComponentCount);
    limits = Between(count_before, count_before);
  }
  set.CheckHeader({"No.of Components/phase composn", kOptions, kOptional, Quantity::kNone, limits},
                  kPhaseComponentCountItem, set.tables.PhaseComponentCount);
}

void CheckDiffusionData(const SetUnderCheck& set) {
  constexpr LabelledCheck kCoefficient = {
      "Vapour Diffusion Coefficient", kDiffusionLine, kOptional, Quantity::kDiffusivity, {1e-9, 1e-7, 1e-4, 1e-3}};
  constexpr LabelledCheck kReference = {"Temperature for Diffusn.Coeff.", kDiffusionLine, kOptional,
                                        Quantity::kTemperature, kTemperatureLimits};
  const TableRow& items = set.input.PointRow(kDiffusionLine);
  GasDiffusionData& data = set.tables.CondensationData;
  // A usable coefficient replaces the kRequested code that CheckStreamSet may have set earlier.
  // Without one, that code stays as it was.
  if (IsUsable(set.Check(kCoefficient, 1, items(1), data.DiffusionCoefficient))) {
    data.DiffusionDataCode = DiffusionData::kGiven;
  }
  set.Check(kReference, 2, items(2), data.DiffusionReferenceTemperature);
}

/// True when the point has both parameters.
bool CheckPowerLawPoint(const SetUnderCheck& set, const PowerLawRows& given, Int point, RangeCheckKind kind) {
  PowerLawRows& table = set.tables.PowerLawTable;
  // Both checks run before their results are combined; joining the calls directly with && would
  // skip the flow index, and any message about it, whenever the consistency failed.
  const CheckResult consistency =
      set.Check(kConsistencyCheck.As(kind), point, given.consistency(point), table.consistency(point));
  const CheckResult flow_index =
      set.Check(kFlowIndexCheck.As(kind), point, given.flow_index(point), table.flow_index(point));
  return IsUsable(consistency) && IsUsable(flow_index);
}

/// The first level decides for the whole stream.
void DecideOnPowerLaw(const SetUnderCheck& set, const OldStreamWorkRows& work) {
  // Later levels read the flag that the first level left on the stream, so the levels must be
  // checked in ascending order. On the first level one point with both parameters is enough to
  // make the whole stream non-Newtonian.
  if (set.level > 1) {
    set.tables.PowerLawFlag = !set.stream.NewtonianStreamFlag;
    return;
  }
  for (Int point = 1; point <= work.liquid_points.count; ++point) {
    // The parameters are optional here because an ordinary liquid has none. Once the flag is set,
    // CheckLiquidPoints checks them again as required, so a point that lacks one is then found.
    if (CheckPowerLawPoint(set, work.power_law, point, kOptional)) set.tables.PowerLawFlag = true;
  }
  set.stream.NewtonianStreamFlag = !set.tables.PowerLawFlag;
}

// Reads the parameters from the set's table and not from the input, so CheckPowerLawPoint must
// have stored them for this point first.
double NominalViscosity(const DataSetTables& set, Int point) {
  const LiquidRows& liquid = set.LiquidPropertyTable;
  const PowerLawParameters power_law = {set.PowerLawTable.consistency(point), set.PowerLawTable.flow_index(point)};
  return NominalViscosity(power_law, liquid, point);
}

/// Checks the points of a phase table, setting aside all but one of those whose properties are in error.
template <typename CheckProperties>
void CheckPhasePoints(const SetUnderCheck& set, const LabelledCheck& temperature_check, Row<const double> given,
                      TableRow& temperature, Int removal_message, CheckProperties check_properties) {
  const MessageLog& log = set.old.package.log;
  Int removed = 0;
  for (Int point = 1; point <= given.size(); ++point) {
    set.Check(temperature_check, point, given(point), temperature(point));
    // The snapshot follows the temperature check, so an error in the temperature itself is kept
    // and does not cause the point to be set aside.
    const ErrorWarningCounts counts_before = log.counts;
    const Int messages_before = log.table.count;
    check_properties(point);
    // At least one point always stays unmarked. With three points that all have bad properties,
    // the first two are set aside and the third keeps its errors, so the set still fails.
    if (log.counts.errors == counts_before.errors || removed >= given.size() - 1) continue;

    TruncateMessageTable(log.table, messages_before, log.counts);
    // Cutting the table back takes out only the findings that it recorded. Findings that were only printed are counted
    // but not recorded, and would leave the withdrawn point's errors standing against the set, so the counts are put
    // back as they were before the point's properties were checked.
    log.counts = counts_before;
    // Issued after the table and counts are put back; given earlier, the warning would be
    // withdrawn together with the point's errors.
    log.Warning(removal_message, {{set.stream_number},
                                  {temperature(point), set.tables.DataSetPressure},
                                  {Quantity::kTemperature, Quantity::kPressure}});
    // The mark is added to the temperature and the point keeps its place in the table. It comes
    // after the warning, which has to show the real temperature.
    temperature(point) += kUnusedPointMark;
    ++removed;
  }
}

void CheckLiquidPoints(const SetUnderCheck& set, const OldStreamWorkRows& work) {
  LiquidRows& table = set.tables.LiquidPropertyTable;
  const bool power_law = set.tables.PowerLawFlag;
  const auto check_properties = [&](Int point) {
    // Starts at 2 because CheckPhasePoints checks the temperature. The checks count from 1 and the
    // row order from 0, hence the index - 1; both lists must keep the same order.
    for (Int index = 2; index <= kLiquidChecks.size(); ++index) {
      const auto row = kLiquidRowOrder[index - 1];
      if (power_law && kLiquidChecks(index).line == kLiquidViscosity) continue;
      set.Check(kLiquidChecks(index), point, (work.liquid.*row)(point), (table.*row)(point));
    }
    if (!power_law) return;
    CheckPowerLawPoint(set, work.power_law, point, kRequired);
    // Fills the viscosity that the loop passed over, using the parameters stored by the line above
    // and the liquid rows already checked for this point.
    table.viscosity(point) = NominalViscosity(set.tables, point);
  };
  CheckPhasePoints(set, kLiquidChecks(1), Row(work.liquid.temperature).First(work.liquid_points.count),
                   table.temperature, message::kLiquidPointRemoved, check_properties);
}

void CheckVapourPoints(const SetUnderCheck& set, const OldStreamWorkRows& work) {
  VapourRows& table = set.tables.VapourPropertyTable;
  double& molecular_weight = set.stream.PackageMolecularWeight;
  // The first point decides for the whole table: a negative density there, with a known molecular
  // weight, means that every density entry is a compressibility with its sign reversed. Without a
  // molecular weight the negative value goes through the ordinary density check.
  const bool by_compressibility =
      work.vapour_points.count > 0 && molecular_weight > 0.0 && work.vapour.density(1) < 0.0;
  const double ideal_density_times_temperature = set.tables.DataSetPressure * molecular_weight / kGasConstant;
  if (by_compressibility) set.CheckHeader(kStreamMolecularWeightCheck, kMolecularWeightItem, molecular_weight);

  const auto check_properties = [&](Int point) {
    if (by_compressibility) {
      const double compressibility = -work.vapour.density(point);
      set.Check(kCompressibilityCheck, point, compressibility, table.density(point));
      // The density entry briefly holds the checked compressibility and is then overwritten by p M
      // / (R Z T). For 1e5 Pa, 28 kg/kmol, 300 K and Z = 0.9 this gives about 1.25 kg/m3. The
      // temperature used is the one that CheckPhasePoints stored just before.
      table.density(point) = ideal_density_times_temperature / (compressibility * table.temperature(point));
    }
    // Row 2 is the density, already dealt with when it came from a compressibility.
    for (Int index = by_compressibility ? 3 : 2; index <= kVapourChecks.size(); ++index) {
      const auto row = kVapourRowOrder[index - 1];
      set.Check(kVapourChecks(index), point, (work.vapour.*row)(point), (table.*row)(point));
    }
  };
  CheckPhasePoints(set, kVapourChecks(1), Row(work.vapour.temperature).First(work.vapour_points.count),
                   table.temperature, message::kVapourPointRemoved, check_properties);
}

void CheckEnthalpy(const SetUnderCheck& set, const OldStreamWorkRows& work, Int point) {
  const ThxOverride use = set.tables.ThxCode;
  const RangeCheckKind kind = use == ThxOverride::kNone || use >= ThxOverride::kReplaceTh ? kRequired : kOptional;
  const double flow = set.tables.SetHeatLoadFlow;
  const auto heat_load_on = [&](Int line) {
    // The limits grow with the flow because the loads do: at flow 2 the outer ones are -2e9 and
    // 2e9. CheckStreamSet divides the stored loads by the same flow afterwards.
    return LabelledCheck{
        "Stream Heat Load", line, kind, Quantity::kHeatLoad, {-1e9 * flow, -1e7 * flow, 1e7 * flow, 1e9 * flow}};
  };
  double& target = set.tables.ThxTable.enthalpy(point);
  // In the tabular layout the lines 310 are rows of the liquid table, so that their point row holds the properties of
  // a liquid point and no heat loads; such a set takes its loads from the curve's own lines like any other.
  const bool loads_on_own_line = set.input.DataSetLayout != TableLayout::kTabular &&
                                 RoundToInt(set.input.HeaderRow(kOptions)(kPropertyPackageItem)) == kHeatLoadPackage;
  if (set.level == 0 && loads_on_own_line) {
    set.Check(heat_load_on(kHeatLoad), point, work.PhaseData(set.input, kHeatLoad, point), target);
  } else if (HasHeatLoadFlow(set.tables)) {
    set.Check(heat_load_on(kEnthalpy), point, work.curve.enthalpy(point), target);
  } else {
    set.Check({"Stream Specific Enthalpy", kEnthalpy, kind, Quantity::kSpecificEnthalpy, kSpecificEnthalpyLimits},
              point, work.curve.enthalpy(point), target);
  }
}

LabelledCheck QualityCheck(const DataSetTables& set) {
  const bool required =
      set.ThxCode == ThxOverride::kBubbleAndDewTemperatures || set.ThxCode == ThxOverride::kReplaceThx;
  // The inner limits narrow to the phase of the set: a vapour set gets 1 to 1, a liquid set 0 to 0
  // and a two-phase set 0 to 1, while the outer limits stay at 0 and 1.
  const double lowest = set.PhaseIndicator == PhaseState::kVapour ? 1.0 : 0.0;
  const double highest = set.PhaseIndicator == PhaseState::kLiquid ? 0.0 : 1.0;
  return {"Quality (Vapour Mass Fraction)",
          kQuality,
          required ? kRequired : kOptional,
          Quantity::kNone,
          {0.0, lowest, highest, 1.0}};
}

QualitySpan CheckCurvePoints(const SetUnderCheck& set, const OldStreamWorkRows& work) {
  constexpr LabelledCheck kTemperatureCheck = {"Temperature for T-h-x Data", kTemperature, kRequired,
                                               Quantity::kTemperature, kTemperatureLimits};
  ThxRows& curve = set.tables.ThxTable;
  // Starts inverted, lowest 1 and highest 0, so the first accepted quality sets both ends.
  // Accepted qualities of 0.2 and 0.7 give a span of 0.2 to 0.7.
  QualitySpan span;
  for (Int point = 1; point <= work.curve_points.count; ++point) {
    double& temperature = curve.temperature(point);
    double& quality = curve.quality(point);
    set.Check(kTemperatureCheck, point, work.curve.temperature(point), temperature);
    // Copied before the quality is judged, so the phase rows have a temperature even for a point
    // that does not count towards the span.
    set.tables.PhasePointRows.PointTemperature(point) = temperature;
    CheckEnthalpy(set, work, point);
    const CheckResult checked = set.Check(QualityCheck(set.tables), point, work.curve.quality(point), quality);
    if (checked != CheckResult::kAccepted) continue;
    span.lowest = std::min(span.lowest, quality);
    span.highest = std::max(span.highest, quality);
    if (quality < kLiquidQualityLimit) span.temperature.bubble = std::max(span.temperature.bubble, temperature);
    if (quality > kVapourQualityLimit) span.temperature.dew = std::min(span.temperature.dew, temperature);
  }
  // Without a curve the phase tables stand in for it: vapour points alone give a span of 1 to 1,
  // liquid points alone 0 to 0, and both together 0 to 1.
  if (work.curve_points.count == 0) {
    if (work.vapour_points.count > 0) span.highest = 1.0;
    if (work.liquid_points.count > 0) span.lowest = 0.0;
  }
  return span;
}

}  // namespace

// The power-law decision must precede the liquid points, which use it to choose between a given
// and a nominal viscosity. The curve must precede the phase data, which need its span and the
// point temperatures it stores.
void ValidateStreamPropertyInput(const SetUnderCheck& set, const OldStreamWorkRows& work) {
  CheckCompositionBasis(set);
  if (ChecksAllItems(set)) {
    CheckStreamTypeAndComponentCount(set);
    CheckDiffusionData(set);
    DecideOnPowerLaw(set, work);
  }
  CheckLiquidPoints(set, work);
  const QualitySpan span = CheckCurvePoints(set, work);
  const PointFlags second_liquid = FindSecondLiquid(set, work);
  CheckVapourPoints(set, work);
  ValidatePhaseData(set, work, span, second_liquid);
}

}  // namespace plate
