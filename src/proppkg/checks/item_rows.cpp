#include "proppkg/checks/item_rows.h"

#include <algorithm>
#include <cmath>

#include "data/input/property_lines.h"
#include "proppkg/points/table_alignment.h"

namespace plate {
namespace {

using namespace property_line;

constexpr double kLightestMolecule = 1.9;  // kg/kmol.
constexpr Int kLastVapourLine = 339;

std::optional<PhaseGroup> GroupOfLine(Int line) {
  if (IsPhaseFractionLine(line)) return PhaseOfFractionLine(line);
  if ((line >= kLiquidTemperature && line < kTemperature) || line == kLiquidEnthalpy ||
      line == kLiquidMolecularWeight) {
    return PhaseGroup::kLiquid;
  }
  if ((line >= kVapourTemperature && line <= kLastVapourLine) || line == kVapourEnthalpy ||
      line == kVapourMolecularWeight) {
    return PhaseGroup::kVapour;
  }
  if (line <= kQuality) return std::nullopt;
  return PhaseGroup::kSecondLiquid;
}

FillRule FillRuleOf(Int line) {
  switch (line) {
    case kQuality:
      return {.lower_bound = 0.0, .upper_bound = 1.0};
    case kVapourDensity:
      return {.law = FillLaw::kGasDensity};
    case kLiquidViscosity:
    case kSecondLiquidViscosity:
      return {.law = FillLaw::kLogarithmic, .floor = FillFloor::kTwentieth};
    case kSurfaceTension:
    case kSecondLiquidSurfaceTension:
      return {.floor = FillFloor::kTwentieth};
    case kLiquidMolecularWeight:
    case kVapourMolecularWeight:
    case kSecondLiquidMolecularWeight:
      return {.floor = FillFloor::kMolecularWeight};
    default:
      return {};
  }
}

/// A line's values by ordered point.
TableRow Gather(const StreamDataSetInput& input, const StoredDataSet& set, Int line) {
  TableRow values = Filled(kNotGiven);
  for (Int point = 1; point <= set.SetPointCount; ++point) {
    const Int column = set.PointSourceColumn(point);
    values(point) = IsPhaseFractionLine(line) ? input.PhaseCompositions(column, ComponentOfFractionLine(line),
                                                                        Code(PhaseOfFractionLine(line)))
                                              : input.PointRow(line)(column);
  }
  return values;
}

/// A group that is absent gives no points; its first point of 0 is not one.
IndexRange CheckedPoints(const StoredDataSet& set, Int line) {
  const std::optional<PhaseGroup> group = GroupOfLine(line);
  if (!group) return {1, set.SetPointCount};
  return {std::max<Int>(set.PhaseGroupFirst(*group), 1), set.PhaseGroupLast(*group)};
}

/// Besides the checked points, both ends of an isothermal step at an end of the curve may supply a value.
Array<bool, kMaxTablePoints> PointsTakingPart(IndexRange checked, const TableRow& temperature, Int count) {
  Array<bool, kMaxTablePoints> takes_part;
  Row(takes_part).Slice(checked.first, checked.last).fill(true);
  if (count < 2) return takes_part;
  for (const Int point : {Int{2}, count}) {
    if (IsSameTemperature(temperature(point), temperature(point - 1))) takes_part(point) = takes_part(point - 1) = true;
  }
  return takes_part;
}

void ReplaceMissing(Row<double> values, double replacement) {
  std::ranges::replace_if(
      values, [](double value) { return !IsValueGiven(value); }, replacement);
}

/// Returns the number of values found by interpolation.
Int FillGaps(const StreamDataSetInput& input, const StoredDataSet& set, Int line, TableRow& values) {
  const bool has_liquid = set.Has(PhaseGroup::kLiquid) || set.Has(PhaseGroup::kSecondLiquid);
  if (line == kHeatLoad || line == kEnthalpy) return 0;
  if (line == kSecondLiquidFraction) {
    ReplaceMissing(Row(values).Slice(std::max<Int>(set.PhaseGroupLast.second_liquid, 1), set.PhaseGroupLast.vapour),
                   0.0);
    return 0;
  }
  if (line == kQuality && !(has_liquid && set.Has(PhaseGroup::kVapour))) {
    ReplaceMissing(values, set.Has(PhaseGroup::kVapour) ? 1.0 : 0.0);
    return 0;
  }
  const TableRow temperature = Gather(input, set, kTemperature);
  return FillMissingItemValues(PointsTakingPart(CheckedPoints(set, line), temperature, set.SetPointCount), temperature,
                               FillRuleOf(line), values);
}

struct Node {
  Int point = 0;
  double temperature = 0.0;
  double value = 0.0;
};

double Interpolate(FillLaw law, const Node& low, const Node& high, double temperature) {
  const double weight = (temperature - low.temperature) / (high.temperature - low.temperature);
  const auto blend = [weight](double at_low, double at_high) { return (1.0 - weight) * at_low + weight * at_high; };
  if (law == FillLaw::kLogarithmic) return std::exp(blend(std::log(low.value), std::log(high.value)));
  if (law == FillLaw::kLinear) return blend(low.value, high.value);
  // Weight times value, then times T + 100, term by term: a product grouped otherwise moves the last digit.
  return ((1.0 - weight) * low.value * (low.temperature + 100.0) + weight * high.value * (high.temperature + 100.0)) /
         (temperature + 100.0);
}

/// A filled value may exceed the given ones by 40 percent, and fall short of them as its floor allows.
double Limit(double value, Row<const Node> nodes, const FillRule& rule) {
  constexpr double kGrowth = 1.4;
  const double shrinkage = rule.floor == FillFloor::kTwentieth ? 0.05 : 0.5;
  const double lowest = std::ranges::min(nodes, {}, &Node::value).value;
  const double highest = std::ranges::max(nodes, {}, &Node::value).value;
  double low_limit = lowest * shrinkage;
  double high_limit = highest * kGrowth;
  // Only in a row of negative values, such as phase enthalpies, can the floor of half the smallest lie above the cap
  // of 1.4 times the largest, which would pin every filled value to the cap. There the limits go by magnitude. A row
  // of mixed signs, or of temperatures in deg C or deg F about 0, keeps them as written.
  if (low_limit > high_limit) {
    low_limit = lowest * kGrowth;
    high_limit = highest * shrinkage;
  }
  value = std::max(value, low_limit);
  value = std::min(value, high_limit);
  if (rule.floor == FillFloor::kMolecularWeight && lowest >= kLightestMolecule)
    value = std::max(value, kLightestMolecule);
  if (rule.upper_bound) value = std::min(value, *rule.upper_bound);
  if (rule.lower_bound) value = std::max(value, *rule.lower_bound);
  return value;
}

}  // namespace

RangeCheck ItemRowCheck(Int line) {
  constexpr RangeCheckKind kRequired = RangeCheckKind::kRequired;
  constexpr RangeCheckKind kOptional = RangeCheckKind::kOptional;
  switch (line) {
    case kTemperature:
    case kLiquidTemperature:
    case kVapourTemperature:
      return {kRequired, Quantity::kTemperature, {1.0, 20.0, 1500.0, 10000.0}};
    case kEnthalpy:
    case kLiquidEnthalpy:
    case kVapourEnthalpy:
    case kSecondLiquidEnthalpy:
      return {kRequired, Quantity::kSpecificEnthalpy, {-1e9, -2e7, 2e7, 1e9}};
    case kLiquidMolecularWeight:
    case kVapourMolecularWeight:
    case kSecondLiquidMolecularWeight:
      return {kRequired, Quantity::kNone, {kLightestMolecule, kLightestMolecule, 1000.0, 10000.0}};
    case kLiquidDensity:
      return {kRequired, Quantity::kDensity, {10.0, 200.0, 3000.0, 20000.0}};
    case kSecondLiquidDensity:
      return {kRequired, Quantity::kDensity, {10.0, 200.0, 3000.0, 10000.0}};
    case kLiquidSpecificHeat:
    case kSecondLiquidSpecificHeat:
      return {kRequired, Quantity::kSpecificHeat, {0.1, 500.0, 30000.0, 100000.0}};
    case kLiquidViscosity:
    case kSecondLiquidViscosity:
      return {kRequired, Quantity::kViscosity, {1e-7, 1e-5, 1.0, 99999.0}};
    case kLiquidConductivity:
    case kSecondLiquidConductivity:
      return {kRequired, Quantity::kThermalConductivity, {1e-4, 0.02, 2.0, 200.0}};
    case kSurfaceTension:
    case kSecondLiquidSurfaceTension:
      return {kOptional, Quantity::kSurfaceTension, {0.0, 1e-4, 0.1, 10.0}};
    case kConsistency:
      return {kRequired, Quantity::kNone, {0.0, 0.001, 100000.0, 1e10}};
    case kFlowIndex:
      return {kRequired, Quantity::kNone, {0.1, 0.1, 2.0, 10.0}};
    case kVapourDensity:
      return {kRequired, Quantity::kDensity, {1e-6, 0.001, 1000.0, 10000.0}};
    case kVapourSpecificHeat:
      return {kRequired, Quantity::kSpecificHeat, {0.1, 400.0, 30000.0, 100000.0}};
    case kVapourViscosity:
      return {kRequired, Quantity::kViscosity, {1e-8, 1e-6, 0.001, 0.01}};
    case kVapourConductivity:
      return {kRequired, Quantity::kThermalConductivity, {1e-4, 0.005, 2.0, 20.0}};
    default:  // The fractions.
      return {IsPhaseFractionLine(line) ? kOptional : kRequired, Quantity::kNone, Between(0.0, 1.0)};
  }
}

void CheckPropertyItemValues(const PackageContext& package, PackagePrintControl& control, const StreamLevel& place,
                             Int line, const RangeCheck& check, Row<double> destination) {
  // The set checked is the one whose points were ordered, not the one found by counting levels from the stream's
  // first set: after an empty slot among a stream's sets the two differ, and the later sets would go unchecked.
  StreamDataSetInput& input = package.input.stream_sets(place.set);
  const StoredDataSet& set = package.store.set(place.set);
  const bool point_line = line >= kHeatLoad && line < kComponentConstants;
  if (set.SetSlot == 0 || !(point_line || IsPhaseFractionLine(line))) return;

  TableRow values = Gather(input, set, line);
  const Int filled = FillGaps(input, set, line, values);

  const IndexRange points = CheckedPoints(set, line);
  RangeCheck point_check = check;
  for (Int point = points.first; point <= points.last; ++point) {
    if (line == kSecondLiquidFraction) point_check.limits.error_high = 1.0 - set.SetThxRows.quality(point);
    const PropertyItem item = {place.stream, place.level, line, set.PointSourceColumn(point)};
    CheckInputValueRange(package, control, item, point_check, values(point)).StoreIn(destination(point));
  }

  if (filled == 0 || !point_line) return;
  for (Int point = 1; point <= set.SetPointCount; ++point)
    input.PointRow(line)(set.PointSourceColumn(point)) = values(point);
}

Int FillMissingItemValues(Row<const bool> takes_part, Row<const double> temperature, const FillRule& rule,
                          Row<double> values) {
  Array<Node, kMaxTablePoints> room;
  Int count = 0;
  for (Int point = 1; point <= values.size(); ++point) {
    if (!takes_part(point) || !IsValueGiven(values(point))) continue;
    // The first node is compared with a temperature of 0, so a point within 0.001 of zero gives no node.
    const double previous = count > 0 ? room(count).temperature : 0.0;
    if (IsSameTemperature(temperature(point), previous)) continue;
    room(++count) = {point, temperature(point), values(point)};
  }
  if (count == 0) return 0;

  const Row<const Node> nodes = Row(room).First(count);
  Int filled = 0;
  Int low = 1;
  for (Int point = 1; point <= values.size(); ++point) {
    if (low + 1 < count && point == nodes(low + 1).point) ++low;
    if (!takes_part(point) || IsValueGiven(values(point))) continue;
    const double value =
        count == 1 ? nodes(1).value : Interpolate(rule.law, nodes(low), nodes(low + 1), temperature(point));
    values(point) = Limit(value, nodes, rule);
    ++filled;
  }
  return filled;
}

}  // namespace plate
