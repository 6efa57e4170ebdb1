#include "facade/curve_transfer.h"

#include <algorithm>

#include "data/case/case_control.h"
#include "data/input/property_lines.h"

namespace plate {
namespace {

constexpr const char* kTemperatureKey = "Temperature";
constexpr const char* kPressureKey = "PressureReference";
constexpr const char* kCurveCountKey = "NumberOfCurves";
constexpr const char* kHeatLoadKey = "HtLdCumul";

constexpr Int kCurvePressureLine = 216;

/// Towards the host only so many sets are looked at.
constexpr Int kSetsExported = 25;

/// Where a data set keeps the points of an input line.
enum class Rows { kDataSetRows, kPointRows };

struct CurveKey {
  const char* name;
  Int line;
  Rows rows = Rows::kDataSetRows;
};

/// The order matters towards the host: the temperatures of the enthalpy curve are written last.
constexpr CurveKey kCurveKeys[] = {
    {"LiquidMolecularWeight", property_line::kLiquidMolecularWeight, Rows::kPointRows},
    {"VaporMolecularWeight", property_line::kVapourMolecularWeight, Rows::kPointRows},
    {kTemperatureKey, property_line::kLiquidTemperature},
    {"LiquidDensity", property_line::kLiquidDensity},
    {"LiquidSpecificHeat", property_line::kLiquidSpecificHeat},
    {"LiquidViscosity", property_line::kLiquidViscosity},
    {"LiquidThermalConductivity", property_line::kLiquidConductivity},
    {"LiquidSurfaceTension", property_line::kSurfaceTension},
    {"Liquid2MolecularWeight", property_line::kSecondLiquidMolecularWeight, Rows::kPointRows},
    {"Liquid2MassFraction", property_line::kSecondLiquidFraction, Rows::kPointRows},
    {"Liquid2Density", property_line::kSecondLiquidDensity, Rows::kPointRows},
    {"Liquid2SpecificHeat", property_line::kSecondLiquidSpecificHeat, Rows::kPointRows},
    {"Liquid2Viscosity", property_line::kSecondLiquidViscosity, Rows::kPointRows},
    {"Liquid2ThermalConductivity", property_line::kSecondLiquidConductivity, Rows::kPointRows},
    {"Liquid2SurfaceTension", property_line::kSecondLiquidSurfaceTension, Rows::kPointRows},
    {kTemperatureKey, property_line::kVapourTemperature},
    {"VaporDensity", property_line::kVapourDensity},
    {"VaporSpecificHeat", property_line::kVapourSpecificHeat},
    {"VaporViscosity", property_line::kVapourViscosity},
    {"VaporThermalConductivity", property_line::kVapourConductivity},
    {kTemperatureKey, property_line::kTemperature},
    {"SpecificEnthalpy", property_line::kEnthalpy},
    {"VaporMassFraction", property_line::kQuality},
    {"NonNewtonianFlowKValue", property_line::kConsistency, Rows::kPointRows},
    {"NonNewtonianFlownValue", property_line::kFlowIndex, Rows::kPointRows},
    {kHeatLoadKey, property_line::kHeatLoad, Rows::kPointRows},
};

using CurveCounts = Array<Int, kStreamCount>;

/// The host's layout of its curves. It may have room for more than the engine holds.
struct CurveLayout {
  Int host_streams = 0;
  Int slots = 0;   ///< Curves for each stream.
  Int stride = 0;  ///< Points for each curve.

  Int streams() const { return std::min(host_streams, kStreamCount); }
  Int points() const { return std::min(stride, kMaxTablePoints); }
  Int SlotOf(Int stream, Int curve) const { return (stream - 1) * slots + curve; }
  Int FirstElementOf(Int slot) const { return (slot - 1) * stride + 1; }
};

/// The number of curves that the host says it gives for a stream.
Int HostCurveCount(ArrayMap& map, Int stream) {
  double count = 0.0;
  TransferArrayElementReal(map, kCurveCountKey, stream, count, Transfer::kToEngine);
  return std::max<Int>(TruncateToInt(count), 0);
}

Int StoredCurveCount(const PropertyInputStore& store, Int stream) {
  return std::ranges::count(
      Row(store.stream_sets).First(kSetsExported), Real(stream),
      [](const StreamDataSetInput& set) { return set.HeaderRow(property_line::kStreamHeader)(1); });
}

/// The curves of each stream, and whether the host gives any for a stream beyond those the engine holds.
struct CurvesPerStream {
  CurveCounts counts;
  bool surplus = false;
};

/// Towards the engine every stream that the host declares is read, so that its counts follow the rules of every other
/// value read from the host.
CurvesPerStream GetCurvesPerStream(ArrayMap& map, const PropertyInputStore& store, Int host_streams,
                                   Transfer transfer) {
  CurvesPerStream curves;
  for (Int stream = 1; stream <= std::min(host_streams, kStreamCount); ++stream) {
    curves.counts(stream) =
        transfer == Transfer::kToEngine ? HostCurveCount(map, stream) : StoredCurveCount(store, stream);
  }
  if (transfer != Transfer::kToEngine) return curves;
  for (Int stream = kStreamCount + 1; stream <= host_streams; ++stream) {
    if (HostCurveCount(map, stream) > 0) curves.surplus = true;
  }
  return curves;
}

/// A count above the host's slots goes out as it is, so that the curves left behind are noticed on the way back.
void PutCurvesPerStream(ArrayMap& map, const CurveCounts& counts) {
  Array<double, kStreamCount> reals{Real(counts(1)), Real(counts(2))};
  TransferArrayReal(map, kCurveCountKey, 1, reals, Transfer::kToHostForced);
}

void TransferCurvePressures(ArrayMap& map, InputValues& input, const CurveLayout& layout, Transfer transfer) {
  for (Int stream = 1; stream <= layout.streams(); ++stream) {
    for (Int curve = 1; curve <= std::min(layout.slots, kItemsPerRow); ++curve) {
      double& pressure = input.At({.line = kCurvePressureLine, .item = curve, .stream = stream}).value;
      TransferArrayElementReal(map, kPressureKey, layout.SlotOf(stream, curve), pressure, transfer);
    }
  }
}

void TransferLine(ArrayMap& map, const CurveKey& key, Int first, Int points, StreamDataSetInput& set,
                  Transfer transfer) {
  if (key.rows == Rows::kPointRows) {
    TransferArrayReal(map, key.name, first, Row(set.PointRow(key.line)).First(points), transfer);
    return;
  }
  Array<double, kMaxTablePoints> values;
  for (Int point = 1; point <= points; ++point) values(point) = set.TableValue(key.line, point);
  TransferArrayReal(map, key.name, first, Row(values).First(points), transfer);
  for (Int point = 1; point <= points; ++point) set.TableValue(key.line, point) = values(point);
}

bool HasData(const StreamDataSetInput& set, Int line, Int points) {
  for (Int point = 1; point <= points; ++point) {
    if (set.TableValue(line, point) > kNotGiven) return true;
  }
  return false;
}

/// Says what a deck would say on line 302. A set without any density stays without a stream.
void DescribeHostSet(StreamDataSetInput& set, Int stream, Int points) {
  const bool liquid = HasData(set, property_line::kLiquidDensity, points);
  const bool vapour = HasData(set, property_line::kVapourDensity, points);
  if (!liquid && !vapour) return;
  constexpr double kNoComponents = 0.0;
  constexpr double kDirectInput = 1.0;
  const double phases = vapour ? (liquid ? 2.0 : 1.0) : 0.0;
  std::ranges::copy(std::array{Real(stream), kNoComponents, phases, kDirectInput},
                    set.HeaderRow(property_line::kStreamHeader).begin());
}

/// One curve of the host, and the data set that holds it.
struct CurvePlace {
  Int stream = 0;
  Int slot = 0;
  Int set_number = 0;
};

void TransferCurve(ArrayMap& map, PropertyInputStore& store, const CurveLayout& layout, const CurvePlace& place,
                   Transfer transfer) {
  StreamDataSetInput& set = store.stream_sets(place.set_number);
  // Some hosts lay the heat loads out by set number; the usual layout then goes over that.
  TransferArrayReal(map, kHeatLoadKey, (place.set_number - 1) * kMaxTablePoints + 1,
                    set.PointRow(property_line::kHeatLoad), transfer);
  for (const CurveKey& key : kCurveKeys) {
    EnsureLinkStreams(map, key.name, layout.streams(), transfer);
    TransferLine(map, key, layout.FirstElementOf(place.slot), layout.points(), set, transfer);
  }
  double& pressure = set.HeaderRow(property_line::kConditions)(1);
  if (transfer == Transfer::kToEngine || pressure > kNotGiven) {
    TransferArrayElementReal(map, kPressureKey, place.slot, pressure, transfer);
  }
  if (transfer == Transfer::kToEngine) DescribeHostSet(set, place.stream, layout.points());
}

bool HasSurplusPoints(ArrayMap& map, const CurveLayout& layout, Int slot) {
  if (layout.stride == layout.points()) return false;
  const Int first = layout.FirstElementOf(slot);
  return std::ranges::any_of(kCurveKeys, [&](const CurveKey& key) {
    return AnyElementGiven(map, key.name, first + layout.points(), first + layout.stride - 1);
  });
}

/// False when something had to be dropped.
bool ReceiveCurves(ArrayMap& map, PropertyInputStore& store, const CurveLayout& layout, const CurvesPerStream& wanted) {
  const CurveCounts& counts = wanted.counts;
  bool complete = !wanted.surplus;
  Int& sets = store.counters.StreamSetCount;
  sets = 0;
  for (Int stream = 1; stream <= layout.streams(); ++stream) {
    const Int curves = std::min({counts(stream), layout.slots, kMaxDataSets - sets});
    if (curves < counts(stream)) complete = false;
    for (Int curve = 1; curve <= curves; ++curve) {
      const Int slot = layout.SlotOf(stream, curve);
      TransferCurve(map, store, layout, {stream, slot, ++sets}, Transfer::kToEngine);
      if (HasSurplusPoints(map, layout, slot)) complete = false;
    }
  }
  return complete;
}

void SendCurves(ArrayMap& map, PropertyInputStore& store, const CurveLayout& layout, const CurveCounts& counts) {
  Int sets = 0;
  for (Int stream = 1; stream <= layout.streams(); ++stream) {
    for (Int curve = 1; curve <= std::min(counts(stream), layout.slots); ++curve) {
      TransferCurve(map, store, layout, {stream, layout.SlotOf(stream, curve), sets + curve}, Transfer::kToHostForced);
    }
    sets += counts(stream);
  }
  // The sets beyond those exported still belong to a run that follows the import directly.
  if (store.counters.StreamSetCount <= kSetsExported) store.counters.StreamSetCount = sets;
  PutCurvesPerStream(map, counts);
}

}  // namespace

bool TransferPropertyCurves(ArrayMap& map, InputValues& input, PropertyInputStore& store, Transfer transfer) {
  CurveLayout layout;
  {
    const OwnedLink<ArrayLink> temperatures(map[kTemperatureKey]);
    if (!temperatures) return true;
    layout.host_streams = transfer == Transfer::kToEngine ? temperatures->get_streams() : short{kStreamCount};
    layout.stride = temperatures->get_sizePerSet();
  }
  // The counts are read before the pressures are looked for, so that a host without curve pressures still has its
  // counts treated as every other value that it hands over.
  const CurvesPerStream curves = GetCurvesPerStream(map, store, layout.host_streams, transfer);
  {
    const OwnedLink<ArrayLink> pressures(map[kPressureKey]);
    if (!pressures) return true;
    layout.slots = pressures->get_sizePerSet();
    pressures->set_sets(static_cast<short>(layout.host_streams));
  }
  if (layout.slots < 1 || layout.stride < 1) {
    return transfer != Transfer::kToEngine || (curves.counts == CurveCounts() && !curves.surplus);
  }

  TransferCurvePressures(map, input, layout, transfer);
  if (transfer == Transfer::kToEngine) return ReceiveCurves(map, store, layout, curves);
  if (transfer == Transfer::kToHostForced) SendCurves(map, store, layout, curves.counts);
  return true;
}

}  // namespace plate
