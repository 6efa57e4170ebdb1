#include "input/deck/import.h"

#include <utility>
#include <vector>

#include "data/case/case_control.h"
#include "data/properties/property_codes.h"
#include "proppkg/store/host_sets.h"
#include "services/units.h"

namespace plate {
namespace {

constexpr UnitSystemCode kInternal = UnitSystemCode::kInternal;
constexpr InputPlace kStreamWasSwapped = {.line = 20, .item = 4};

double& StreamNumberOf(InputValues& input, Int area) {
  return input.At({.line = 202, .item = 1, .stream = area}).value;
}

void ConvertRows(InputValues& input, InputBlockKind kind, Int row_count, Int stream = 1) {
  for (Int slot = 1; slot <= row_count; ++slot) {
    for (Int item = 1; item <= kItemsPerRow; ++item) {
      double& value = input.RowAt(kind, slot, stream)(item).value;
      value = ConvertInputValue(ConversionDirection::kToInternal, InputLineAtSlot(kind, slot), item,
                                input.UnitsOf(kind), value);
    }
  }
}

void ConvertInputBlocks(InputValues& input) {
  constexpr Int kOptionRows = 3;
  constexpr Int kPerformanceRows = 10;
  ConvertRows(input, InputBlockKind::kOpts, kOptionRows);
  ConvertRows(input, InputBlockKind::kGeom, input.geom.size());
  for (Int stream = 1; stream <= kStreamCount; ++stream) {
    ConvertRows(input, InputBlockKind::kProc, input.proc(stream).size(), stream);
    ConvertRows(input, InputBlockKind::kProcApplication, input.application(stream).size(), stream);
  }
  ConvertRows(input, InputBlockKind::kPerf, kPerformanceRows);
}

/// The critical temperature and pressure of each component (items 3 and 4 of its line 350) and its normal boiling
/// point (item 4 of its line 351) are in the set's units like the rest of the set. The host sets, which carry the rest
/// through the conversion, do not carry them, and the set is then marked as in SI; unconverted here, they would be read
/// in SI by every later run of the imported case.
void ConvertComponentConstants(StreamDataSetInput& set) {
  constexpr std::pair<Int, Quantity> kItemsWithUnits[] = {
      {3, Quantity::kTemperature}, {4, Quantity::kPressure}, {10, Quantity::kTemperature}};
  for (auto& component : set.ComponentLines) {
    for (const auto& [item, quantity] : kItemsWithUnits) {
      component(item) = ConvertUnits(quantity, set.DataSetUnitSystem, kInternal, component(item));
    }
  }
}

void ExchangeProcAreas(InputValues& input) {
  std::swap(input.proc(1), input.proc(2));
  std::swap(input.application(1), input.application(2));
}

/// The calculation and the host take the first line 111 and the first line 112 for those of stream 1, whichever stream
/// they name. A deck that gives stream 2's line first would hand each stream the other's channels, passes and ports,
/// so the lines are put in the order of the streams they name.
void PutPassLinesInStreamOrder(InputValues& input) {
  for (const Int line : {111, 112}) {
    InputRow& first = input.RowOf({.line = line, .stream = 1});
    InputRow& second = input.RowOf({.line = line, .stream = 2});
    if (RoundToInt(first(1).value) == 2 && RoundToInt(second(1).value) != 2) std::swap(first, second);
  }
}

/// Judged by the inlet temperatures or, when only one stream has any, by whether that one is heated or cooled.
bool SecondStreamIsHot(const InputValues& input) {
  const auto temperature = [&input](Int stream, Int item) {
    return input.At({.line = 204, .item = item, .stream = stream}).value;
  };
  const double inlet_1 = temperature(1, 1);
  const double outlet_1 = temperature(1, 2);
  const double inlet_2 = temperature(2, 1);
  const double outlet_2 = temperature(2, 2);
  if (!IsValueGiven(inlet_1)) return IsValueGiven(inlet_2) && IsValueGiven(outlet_2) && inlet_2 > outlet_2;
  return IsValueGiven(inlet_2) ? inlet_1 < inlet_2 : IsValueGiven(outlet_1) && outlet_1 > inlet_1;
}

/// The component sets name their stream on line 402. When the process data and the property sets change streams, the
/// components must go with them, or each stream would be given the other's composition.
void SwapStreamsInComponentLines(PropertyInputStore& store) {
  for (ComponentDataSetInput& set : store.component_sets) {
    for (Int row = 1; row <= kMaxLines402; ++row) {
      double& stream = set.ComponentRows(row, 1);
      if (const Int number = RoundToInt(stream); number == 1 || number == 2) stream = Real(OtherStream(number));
    }
  }
}

/// Moves the store's records to where their host sets now stand, so that names and compositions stay with the curves.
void FollowHostSetOrder(PropertyInputStore& store, const HostPropertySets& host) {
  std::vector<StreamDataSetInput> ordered;
  ordered.reserve(host.HostSetCount);
  for (Int index = 1; index <= host.HostSetCount; ++index) {
    ordered.push_back(std::move(store.stream_sets(host.sets(index).packed_from)));
  }
  std::move(ordered.begin(), ordered.end(), store.stream_sets.begin());
}

/// The host's code for where a stream's properties come from: 1 components, 3 ZEDOZI, 4 given directly.
double HostDataSourceCode(const HostPropertySets& host, Int stream) {
  const Int source = RoundToInt(GetHostSetHeaderValue(host, HostHeaderItem::kDataSource, stream, 1));
  if (source == Code(DataSource::kComponents)) return 1.0;
  return source == Code(DataSource::kZedozi) ? 3.0 : 4.0;
}

/// Keeps a later run from converting the values again. The output still defaults to the units of the process data.
void MarkValuesAsInternal(InputValues& input, PropertyInputStore& store) {
  double& output_units = input.At({.line = 10, .item = 1}).value;
  if (!IsValueGiven(output_units)) output_units = Real(Code(input.units.proc));
  input.units = {kInternal, kInternal, kInternal, kInternal, kInternal};
  for (Int set = 1; set <= store.counters.StreamSetCount; ++set) store.stream_sets(set).DataSetUnitSystem = kInternal;
}

}  // namespace

double ConvertInputValue(ConversionDirection direction, Int line, Int item, UnitSystemCode system, double value) {
  const Quantity quantity = GetInputItemQuantityCode(line, item);
  return direction == ConversionDirection::kToInternal ? ConvertUnits(quantity, system, kInternal, value)
                                                       : ConvertUnits(quantity, kInternal, system, value);
}

void SwapStreamInputData(InputValues& input) {
  ExchangeProcAreas(input);
  std::swap(StreamNumberOf(input, 1), StreamNumberOf(input, 2));
}

void ConvertImportedInput(const DeckContext& deck) {
  InputValues& input = deck.input;
  PropertyInputStore& store = deck.property_input;
  HostPropertySets& host = deck.host_sets;

  ConvertInputBlocks(input);
  if (RoundToInt(StreamNumberOf(input, 1)) == 2 && RoundToInt(StreamNumberOf(input, 2)) == 1) ExchangeProcAreas(input);

  const Int warnings_before = deck.log.counts.warnings;
  PackOrUnpackHostSets(HostSetTransfer::kPack, store, host);
  ConvertAndCheckHostSets(host, ConversionDirection::kToInternal, kInternal, deck.log);
  for (Int set = 1; set <= host.HostSetCount; ++set) ConvertComponentConstants(store.stream_sets(set));

  if (SecondStreamIsHot(input)) {
    SwapStreamInputData(input);
    SwapStreamsInHostSets(host);
    SwapStreamsInComponentLines(store);
    // Lines 111 and 112 stay as they stand: stored cases rely on the first of each going to the hot stream.
    input.At(kStreamWasSwapped).value = 1.0;
  } else {
    PutPassLinesInStreamOrder(input);
  }
  RenumberHostSets(host);
  FollowHostSetOrder(store, host);
  PackOrUnpackHostSets(HostSetTransfer::kUnpack, store, host);

  for (Int stream = 1; stream <= kStreamCount; ++stream) {
    input.At({.line = 218, .item = 4, .stream = stream}).value = HostDataSourceCode(host, stream);
  }
  if (deck.log.counts.warnings == warnings_before) deck.log.Note(message::kImportedCaseAccepted);
  MarkValuesAsInternal(input, store);
}

}  // namespace plate
