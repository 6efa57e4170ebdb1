#include "legacyprops/checks/phase_data_validation.h"

#include <algorithm>
#include <cmath>

#include "data/input/property_lines.h"
#include "data/properties/phase_properties.h"
#include "legacyprops/checks/missing_values.h"
#include "services/property_messages.h"

namespace plate {
namespace {

using namespace property_line;
using enum RangeCheckKind;

constexpr double kWholeStream = 0.9999999;  // A phase of a larger mass fraction is the whole stream.
constexpr Int kHighestIdentifier = 40;
constexpr Int kInheritedComponentItems = 10;

constexpr Bands kMolecularWeightLimits = {1.9, 1.9, 1000.0, 5000.0};
constexpr LabelledCheck kLiquidWeightCheck = {"Liquid Phase Molecular Weight", kLiquidMolecularWeight, kOptional,
                                              Quantity::kNone, kMolecularWeightLimits};
constexpr LabelledCheck kVapourWeightCheck = {"Vapour Phase Molecular Weight", kVapourMolecularWeight, kOptional,
                                              Quantity::kNone, kMolecularWeightLimits};

// In the order of the rows of a liquid table after the temperature.
constexpr Array<LabelledCheck, 5> kSecondLiquidChecks = {
    {"2nd Liq.Density", kSecondLiquidDensity, kRequired, Quantity::kDensity, {10.0, 200.0, 3000.0, 10000.0}},
    {"2nd Liq.Specific Heat", kSecondLiquidSpecificHeat, kRequired, Quantity::kSpecificHeat, kLiquidSpecificHeatLimits},
    {"2nd Liq.Viscosity (dynamic)", kSecondLiquidViscosity, kRequired, Quantity::kViscosity, kLiquidViscosityLimits},
    {"2nd Liq.Thermal Conductivity", kSecondLiquidConductivity, kRequired, Quantity::kThermalConductivity,
     kLiquidConductivityLimits},
    {"2nd Liq.Surface Tension", kSecondLiquidSurfaceTension, kOptional, Quantity::kSurfaceTension,
     kSurfaceTensionLimits}};

using SecondLiquidLines = Array<TableRow, kSecondLiquidChecks.size()>;

/// What differs between the compositions of the liquid and of the vapour.
struct CompositionPhase {
  Int number;
  std::string_view label;
  Int line_before_first;  ///< Each component has a line of its own.
  std::string_view name;
  double weight_tolerance;  ///< kg/kmol.
  Array<double, kMaxCurvePoints, kMaxComponents> PhaseCompositionRows::*fractions;
  CurveRow PhasePoints::*molecular_weight;
};

constexpr Array<CompositionPhase, 2> kCompositionPhases = {
    {1, "Liq.Phase Component Fraction", 350, " LIQ.", 0.5, &PhaseCompositionRows::liquid,
     &PhasePoints::LiquidPhaseMolecularWeight},
    {2, "Vap.Phase Component Fraction", 370, " VAP.", 0.1, &PhaseCompositionRows::vapour,
     &PhasePoints::VapourPhaseMolecularWeight}};

/// Sums over the components of one phase at one point.
struct FractionSums {
  double given = 0.0;
  double moles = 0.0;
  double mass = 0.0;
};

using CompositionSums = Array<FractionSums, kMaxTablePoints, kCompositionPhases.size()>;

/// Checks what a line of the phase data gives for a point.
CheckResult CheckAtPoint(const SetUnderCheck& set, const OldStreamWorkRows& work, const LabelledCheck& check, Int point,
                         CurveRow& target) {
  return set.Check(check, point, work.PhaseData(set.input, check.line, point), target(point));
}

LabelledCheck SecondLiquidFractionCheck(RangeCheckKind kind, double warn_high) {
  return {"2nd Liq.Phase Mass Fraction", kSecondLiquidFraction, kind, Quantity::kNone, {0.0, 0.0, warn_high, 1.0}};
}

void TakeWeightOfOnlyPhase(const SetUnderCheck& set, const QualitySpan& span) {
  double& weight = set.stream.PackageMolecularWeight;
  const bool liquid = span.highest < kLiquidQualityLimit;
  if (IsValueGiven(weight) || set.tables.SecondLiquidFlag || !(liquid || span.lowest > kVapourQualityLimit)) return;
  const LabelledCheck& check = liquid ? kLiquidWeightCheck : kVapourWeightCheck;
  set.Check(check.As(kPreset), 1, set.input.PointRow(check.line)(1), weight);
}

void CheckPhaseEnthalpiesAndWeights(const SetUnderCheck& set, const OldStreamWorkRows& work, Int point) {
  PhasePoints& phases = set.tables.PhasePointRows;
  const auto check = [&](const LabelledCheck& line, CurveRow& target, PhaseDataOrigin& origin) {
    if (CheckAtPoint(set, work, line, point, target) != CheckResult::kMissing) origin = PhaseDataOrigin::kInput;
  };
  // A phase that is the whole stream is expected to have the stream's enthalpy.
  const auto enthalpy_check = [&](std::string_view label, Int line, bool whole_stream) {
    Bands limits = kSpecificEnthalpyLimits;
    if (whole_stream) {
      limits.warn_low = set.tables.ThxTable.enthalpy(point) - 1.0;
      limits.warn_high = set.tables.ThxTable.enthalpy(point) + 1.0;
    }
    return LabelledCheck{label, line, kOptional, Quantity::kSpecificEnthalpy, limits};
  };
  const double quality = set.tables.ThxTable.quality(point);
  const bool all_first_liquid = !set.tables.SecondLiquidFlag && quality < kLiquidQualityLimit;
  check(enthalpy_check("Liquid Phase Enthalpy", kLiquidEnthalpy, all_first_liquid), phases.LiquidPhaseEnthalpy,
        phases.PhaseEnthalpyFlag);
  check(enthalpy_check("Vapour Phase Enthalpy", kVapourEnthalpy, quality > kVapourQualityLimit),
        phases.VapourPhaseEnthalpy, phases.PhaseEnthalpyFlag);
  check(kLiquidWeightCheck, phases.LiquidPhaseMolecularWeight, phases.PhaseMolecularWeightFlag);
  check(kVapourWeightCheck, phases.VapourPhaseMolecularWeight, phases.PhaseMolecularWeightFlag);
}

SecondLiquidLines FilledSecondLiquidLines(const SetUnderCheck& set, const OldStreamWorkRows& work,
                                          const PointFlags& second_liquid) {
  SecondLiquidLines lines;
  for (Int row = 1; row <= lines.size(); ++row) {
    for (Int point = 1; point <= kMaxTablePoints; ++point) {
      lines(row, point) = work.PhaseData(set.input, kSecondLiquidChecks(row).line, point);
    }
    FillMissingPointValues(second_liquid, lines(row));
  }
  return lines;
}

void CheckSecondLiquidPoint(const SetUnderCheck& set, const OldStreamWorkRows& work, const SecondLiquidLines& lines,
                            Int point) {
  constexpr LabelledCheck kEnthalpyCheck = {"2nd Liquid Phase Enthalpy", kSecondLiquidEnthalpy, kOptional,
                                            Quantity::kSpecificEnthalpy, kSpecificEnthalpyLimits};
  constexpr LabelledCheck kWeightCheck = {"2nd Liq.Phase Molecular Weight", kSecondLiquidMolecularWeight, kOptional,
                                          Quantity::kNone, kMolecularWeightLimits};
  DataSetTables& tables = set.tables;
  CheckAtPoint(set, work, kEnthalpyCheck, point, tables.SecondLiquidPhaseEnthalpy);
  CheckAtPoint(set, work, kWeightCheck, point, tables.SecondLiquidMolecularWeight);
  CheckAtPoint(set, work, SecondLiquidFractionCheck(kRequired, 0.99), point, tables.SecondLiquidMassFraction);
  for (Int row = 1; row <= lines.size(); ++row) {
    set.Check(kSecondLiquidChecks(row), point, lines(row, point),
              (tables.SecondLiquidPropertyTable.*kLiquidRowOrder[row])(point));
  }
}

void TakeWeightOfWholeStreamPhase(const SetUnderCheck& set, Int point, double second_liquid_fraction) {
  if (IsValueGiven(set.stream.PackageMolecularWeight)) return;
  const DataSetTables& tables = set.tables;
  const double quality = tables.ThxTable.quality(point);
  double weight = kNotGiven;
  if (1.0 - quality - second_liquid_fraction > kWholeStream)
    weight = tables.PhasePointRows.LiquidPhaseMolecularWeight(point);
  if (quality > kWholeStream) weight = tables.PhasePointRows.VapourPhaseMolecularWeight(point);
  if (second_liquid_fraction > kWholeStream) weight = tables.SecondLiquidMolecularWeight(point);
  if (IsValueGiven(weight)) set.stream.PackageMolecularWeight = weight;
}

void CheckPhasePoints(const SetUnderCheck& set, const OldStreamWorkRows& work, const PointFlags& second_liquid) {
  DataSetTables& tables = set.tables;
  PhasePoints& phases = tables.PhasePointRows;
  const SecondLiquidLines lines = FilledSecondLiquidLines(set, work, second_liquid);
  phases.PhaseEnthalpyFlag = phases.PhaseMolecularWeightFlag = tables.PhaseComponentDataFlag = PhaseDataOrigin::kAbsent;
  const bool has_compositions = tables.PhaseComponentCount > 0;
  tables.PhaseCompositionFlag = has_compositions ? PhaseDataOrigin::kInput : PhaseDataOrigin::kAbsent;

  for (Int point = 1; point <= std::max(work.curve_points.count, tables.SecondLiquidPointCount); ++point) {
    CheckPhaseEnthalpiesAndWeights(set, work, point);
    const bool present = second_liquid(point);
    if (present) CheckSecondLiquidPoint(set, work, lines, point);
    tables.SecondLiquidPropertyTable.temperature(point) =
        tables.ThxTable.temperature(point) + (present ? 0.0 : kUnusedPointMark);
    TakeWeightOfWholeStreamPhase(set, point, present ? tables.SecondLiquidMassFraction(point) : 0.0);
  }
  // The count is also what makes the compositions follow their points when the curve is sorted. A set that gives
  // compositions without phase enthalpies or weights needs it too: left at 0, its compositions would stay in the
  // order in which they were typed while the loading sorts the curve, and so describe other points.
  if (has_compositions || phases.PhaseEnthalpyFlag != PhaseDataOrigin::kAbsent ||
      phases.PhaseMolecularWeightFlag != PhaseDataOrigin::kAbsent) {
    phases.PhasePointCount = work.curve_points.count;
  }
}

void TakeConstantsFromNel40(const Nel40Package& nel40, PhaseComponent& component) {
  const Int code = RoundToInt(component.bank_code);
  if (code < 1 || code > kHighestIdentifier) return;
  const Nel40Answer answer = AskAboutComponent(nel40, Nel40Query::kConstants, code);
  if (answer.status > 0 || !(answer.constants.molecular_weight > 0.0)) return;
  component.molecular_weight = answer.constants.molecular_weight;
  component.critical_temperature = answer.constants.critical_temperature;
  component.critical_pressure = answer.constants.critical_pressure;
}

/// Checks a line 350. True when it gives both an identifier and a molecular weight.
bool CheckPhaseComponent(const SetUnderCheck& set, Int position) {
  PhaseComponent& component = set.tables.SetComponentItems(position);
  const auto check = [&](Int item, std::string_view label, RangeCheckKind kind, Quantity quantity, const Bands& limits,
                         double& target) {
    return set.Check({label, kComponentConstants, kind, quantity, limits}, item,
                     set.input.ComponentLines(position, item), target);
  };
  const auto check_weight = [&](RangeCheckKind kind) {
    return check(2, "Molecular wt. /phase component", kind, Quantity::kNone, kMolecularWeightLimits,
                 component.molecular_weight);
  };
  const bool identified = check(1, "Identifier for Phase Component", kOptional, Quantity::kNone,
                                Between(1.0, Real(kHighestIdentifier)), component.bank_code) == CheckResult::kAccepted;
  const bool weight_needed = set.tables.PhaseCompositionBasis == CompositionBasis::kMass && ChecksAllItems(set);
  const CheckResult weight = check_weight(weight_needed && !identified ? kRequired : kOptional);
  check(3, "Critical Temp./phase component", kOptional, Quantity::kTemperature, {5.0, 50.0, 750.0, 1e5},
        component.critical_temperature);
  check(4, "Crit.Pressure /phase component", kOptional, Quantity::kPressure, {2e5, 1e6, 3e7, 1e9},
        component.critical_pressure);
  check(6, "Diffusion Parm/phase component", kOptional, Quantity::kNone, {0.1, 2.0, 300.0, 10000.0},
        component.diffusion_volume);

  if (ChecksAllItems(set)) TakeConstantsFromNel40(set.old.package.nel40, component);
  // An identified component may leave its molecular weight to the bank. Where the bank has none either, mass
  // fractions cannot be turned into moles: divided by the marker of a missing value, the component's share would
  // swamp all others without a word. So the missing weight is an error after all.
  if (weight_needed && weight == CheckResult::kMissing && !IsValueGiven(component.molecular_weight)) {
    check_weight(kRequired);
  }
  return identified && IsUsable(weight);
}

bool InTwoPhaseRange(const SetUnderCheck& set, const QualitySpan& span, Int point) {
  constexpr double kMargin = 0.001;  // K.
  const double temperature = set.tables.ThxTable.temperature(point);
  return temperature >= span.temperature.bubble - kMargin && temperature <= span.temperature.dew + kMargin;
}

/// Stores a component's fractions at a point, mass fractions as moles, and adds them to the sums. Mass fractions are
/// divided by the component's molecular weight before they are normalised by the sum of moles: normalising the mass
/// fractions themselves by that sum would give no mole fractions at all (0.5 and 0.5 of weights 20 and 80 must become
/// 0.8 and 0.2). The variant that normalises nothing keeps them as those moles.
void CheckFractions(const SetUnderCheck& set, const OldStreamWorkRows& work, Int position, Int point,
                    CompositionSums& sums) {
  const double weight = set.tables.SetComponentItems(position).molecular_weight;
  const bool by_mass = set.tables.PhaseCompositionBasis == CompositionBasis::kMass;
  for (const CompositionPhase& phase : kCompositionPhases) {
    double& fraction = (set.tables.PhaseCompositionTable.*phase.fractions)(point, position);
    fraction = 0.0;
    set.Check({phase.label,
               phase.line_before_first + position,
               kRequiredWithPreset,
               Quantity::kNone,
               {0.0, 1e-5, 0.99999, 1.0}},
              point, set.input.PhaseCompositions(work.PhaseDataColumn(point), position, phase.number), fraction);
    FractionSums& sum = sums(point, phase.number);
    sum.given += fraction;
    sum.mass += by_mass ? fraction : fraction * weight;
    // A component that lacks its molecular weight (refused for it where all items are checked) counts for no share,
    // not for a fraction divided by the marker.
    if (by_mass) fraction = IsValueGiven(weight) ? fraction / weight : 0.0;
    sum.moles += fraction;
  }
}

void WarnOfCompositionSum(const SetUnderCheck& set, const CompositionPhase& phase, Int point, const FractionSums& sum) {
  if (std::abs(sum.given - 1.0) <= 0.001) return;
  ReportPropertyMessage(set.old.printer(), PropertyWarning::kPhaseCompositionSum,
                        {.ref = set.stream_number,
                         .value = set.tables.ThxTable.temperature(point),
                         .text = phase.name,
                         .reals = {sum.given}});
}

void Normalise(const SetUnderCheck& set, const CompositionPhase& phase, Int point, const FractionSums& sum) {
  DataSetTables& tables = set.tables;
  if (!(sum.moles > 0.0)) return;  // Fractions that add up to nothing stay as they are; divided, they would be NaN.
  for (double& fraction :
       Row((tables.PhaseCompositionTable.*phase.fractions)(point)).First(tables.PhaseComponentCount)) {
    fraction /= sum.moles;
  }
  if (tables.PhaseComponentDataFlag == PhaseDataOrigin::kAbsent) return;

  const double calculated = sum.mass / sum.moles;
  double& weight = (tables.PhasePointRows.*phase.molecular_weight)(point);
  if (!IsValueGiven(weight)) {
    weight = calculated;
  } else if (std::abs(weight - calculated) > phase.weight_tolerance) {
    ReportPropertyMessage(set.old.printer(), PropertyWarning::kMolecularWeightConflict,
                          {.ref = set.stream_number,
                           .value = tables.ThxTable.temperature(point),
                           .text = phase.name,
                           .reals = {weight, calculated}});
  }
}

/// Returns the number of components that have an identifier and a molecular weight.
Int CheckPhaseCompositions(const SetUnderCheck& set, const OldStreamWorkRows& work, const QualitySpan& span) {
  CompositionSums sums;
  Int valid = 0;
  for (Int position = 1; position <= set.tables.PhaseComponentCount; ++position) {
    if (CheckPhaseComponent(set, position)) ++valid;
    for (Int point = 1; point <= work.curve_points.count; ++point) {
      if (InTwoPhaseRange(set, span, point)) CheckFractions(set, work, position, point, sums);
    }
  }
  if (valid == set.tables.PhaseComponentCount) set.tables.PhaseComponentDataFlag = PhaseDataOrigin::kInput;
  if (!ChecksAllItems(set)) return valid;

  for (Int point = 1; point <= work.curve_points.count; ++point) {
    if (!InTwoPhaseRange(set, span, point)) continue;
    for (const auto& phase : kCompositionPhases) WarnOfCompositionSum(set, phase, point, sums(point, phase.number));
    for (const auto& phase : kCompositionPhases) Normalise(set, phase, point, sums(point, phase.number));
  }
  return valid;
}

void CompareComponentCounts(const SetUnderCheck& set, Int valid) {
  const Int specified = set.tables.PhaseComponentCount;
  const Int lines = set.input.PhaseComponentLineCount;
  if (valid == lines && (valid == 0 || valid == specified)) return;
  ReportPropertyMessage(set.old.printer(), PropertyWarning::kPhaseComponentCount,
                        {.ref = set.stream_number, .ints = {specified, lines, valid}});
}

void InheritComponentLines(const SetUnderCheck& set) {
  const PackageContext& package = set.old.package;
  if (set.input.PhaseComponentLineCount != 0 || !FollowsSetOfSameStream(package.tables, set.number)) return;
  const StreamDataSetInput& before = package.input.stream_sets(set.number - 1);
  if (before.PhaseComponentLineCount == 0) return;
  for (Int position = 1; position <= set.tables.PhaseComponentCount; ++position) {
    std::copy_n(before.ComponentLines(position).begin(), kInheritedComponentItems,
                set.input.ComponentLines(position).begin());
  }
}

}  // namespace

PointFlags FindSecondLiquid(const SetUnderCheck& set, const OldStreamWorkRows& work) {
  constexpr LabelledCheck kDensityCheck = {"2nd Liq.Density", kSecondLiquidDensity, kOptional, Quantity::kDensity,
                                           Between(10.0, 10000.0)};
  DataSetTables& tables = set.tables;
  PointFlags present;
  // In the tabular layout the lines 330 are rows of the vapour table, so that their point row holds the properties of
  // a vapour point and no mass fractions of a second liquid: read as such, a vapour temperature would be refused as
  // a fraction or, below 1 K, taken for one. Such a set has no second liquid.
  if (set.input.DataSetLayout == TableLayout::kTabular) return present;

  CurveRow densities;
  for (Int point = 1; point <= std::max(work.curve_points.count, work.liquid_points.count); ++point) {
    present(point) = CheckAtPoint(set, work, SecondLiquidFractionCheck(kOptional, 1.0), point,
                                  tables.SecondLiquidMassFraction) == CheckResult::kAccepted &&
                     CheckAtPoint(set, work, kDensityCheck, point, densities) == CheckResult::kAccepted;
  }
  tables.SecondLiquidPointCount = std::count(present.begin(), present.end(), true);
  tables.SecondLiquidFlag = tables.SecondLiquidPointCount > 0;
  return present;
}

void ValidatePhaseData(const SetUnderCheck& set, const OldStreamWorkRows& work, const QualitySpan& span,
                       const PointFlags& second_liquid) {
  TakeWeightOfOnlyPhase(set, span);
  const bool both_phases =
      span.highest >= kLiquidQualityLimit && span.lowest <= kVapourQualityLimit && span.lowest <= span.highest;
  Int valid_components = 0;
  if (set.tables.SecondLiquidFlag || both_phases) {
    CheckPhasePoints(set, work, second_liquid);
    if (set.tables.PhaseComponentCount > 0) {
      valid_components = CheckPhaseCompositions(set, work, span);
      if (!ChecksAllItems(set)) return;
    }
  }
  CompareComponentCounts(set, valid_components);
  InheritComponentLines(set);
}

}  // namespace plate
