#include "proppkg/store/host_sets.h"

#include <algorithm>
#include <span>

#include "data/input/property_lines.h"

namespace plate {
namespace {

using namespace property_line;

constexpr Int kDiffusionLine = 306;  // The diffusion coefficient and its temperature.

/// The lines whose points are also held in the six-wide rows of a set. When packing, those rows prevail.
constexpr bool HasTableRows(Int line) {
  return (line >= kLiquidTemperature && line <= kSurfaceTension) || (line >= kTemperature && line <= kQuality) ||
         (line >= kVapourTemperature && line <= kCompressibility);
}

Int StreamOf(const HostPropertySet& set) { return RoundToInt(set.Header(HostHeaderItem::kStream)); }

bool IsStreamNumber(Int stream) { return stream >= 1 && stream <= kMaxPropertyStreams; }

std::span<HostPropertySet> SetsInUse(HostPropertySets& host) {
  return {host.sets.data(), static_cast<std::size_t>(std::clamp<Int>(host.HostSetCount, 0, kMaxDataSets))};
}

void TransferSet(HostSetTransfer transfer, StreamDataSetInput& input, HostPropertySet& set) {
  const auto move = [transfer](auto& stored, auto& packed) {
    if (transfer == HostSetTransfer::kPack) {
      packed = stored;
    } else {
      stored = packed;
    }
  };
  move(input.DataSetUnitSystem, set.HostSetUnitSystem);
  for (Int item = 1; item <= kItemsPerInputRow; ++item) {
    for (const Int line : {kStreamHeader, kConditions, kOptions})
      move(input.HeaderRow(line)(item), set.LineItem(line, item));
    move(input.Line305Items(item), set.LineItem(kNonNewtonian, item));
  }
  for (const Int item : {1, 2}) move(input.PointRow(kDiffusionLine)(item), set.LineItem(kDiffusionLine, item));

  for (const HostColumnLine& entry : kHostColumnLines) {
    TableRow& column = set.Column(entry.column);
    move(input.PointRow(entry.line), column);
    if (!HasTableRows(entry.line)) continue;
    for (Int point = 1; point <= kMaxTablePoints; ++point) move(input.TableValue(entry.line, point), column(point));
  }
}

}  // namespace

void ClearHostPropertySets(HostPropertySets& host) { ResetInPlace(host); }

void PackOrUnpackHostSets(HostSetTransfer transfer, PropertyInputStore& store, HostPropertySets& host) {
  if (transfer == HostSetTransfer::kPack) {
    // The deck reader opens no set beyond the room there is; a count past it would read past the sets.
    host.HostSetCount = std::clamp<Int>(store.counters.StreamSetCount, 0, kMaxDataSets);
  } else {
    store.counters.StreamSetCount = host.HostSetCount;
  }
  for (Int index = 1; index <= host.HostSetCount; ++index) {
    HostPropertySet& set = host.sets(index);
    TransferSet(transfer, store.stream_sets(index), set);
    set.packed_from = index;

    if (!IsStreamNumber(StreamOf(set))) continue;
    IndexRange& range = host.HostStreamSetRange(StreamOf(set));
    if (range.first == 0) range.first = index;
    range.last = index;
  }
}

double GetHostSetHeaderValue(const HostPropertySets& host, HostHeaderItem item, Int stream, Int n) {
  if (Code(item) < 0 || Code(item) > kHostHeaderItems) return kNotGiven;
  Int found = 0;
  for (Int index = 1; index <= kMaxDataSets; ++index) {
    const HostPropertySet& set = host.sets(index);
    if (StreamOf(set) != stream || ++found != n) continue;
    return item == HostHeaderItem::kSetIndex ? Real(index) : set.Header(item);
  }
  return kNotGiven;
}

void RemapStreamNumbers(HostPropertySets& host, const Array<Int, kMaxPropertyStreams>& new_numbers) {
  for (HostPropertySet& set : SetsInUse(host)) {
    const Int stream = StreamOf(set);
    if (IsStreamNumber(stream) && new_numbers(stream) != 0)
      set.Header(HostHeaderItem::kStream) = Real(new_numbers(stream));
  }
}

void ExchangeTwoStreamNumbers(HostPropertySets& host, Int a, Int b) {
  for (HostPropertySet& set : SetsInUse(host)) {
    const Int stream = StreamOf(set);
    if (stream == a || stream == b) set.Header(HostHeaderItem::kStream) = Real(stream == a ? b : a);
  }
}

// Whole sets move, their unit systems with them: a unit system says in which units its own set's values stand, and the
// import reorders the store's component lines after the sets. Every set is kept and ends grouped: a set of a stream
// numbered beyond the streams that start runs, or of no stream, is not dropped or left between two streams' curves,
// which the host takes as consecutive sets. For the sets of streams 1 and 2 the order is that of grouping by rank.
void RenumberHostSets(HostPropertySets& host) {
  // Sets that belong to no stream go last, where they displace no stream's curves.
  const auto rank = [](const HostPropertySet& set) {
    return IsStreamNumber(StreamOf(set)) ? StreamOf(set) : kMaxPropertyStreams + 1;
  };
  const std::span<HostPropertySet> sets = SetsInUse(host);
  const auto in_order = [&rank](const HostPropertySet& a, const HostPropertySet& b) { return rank(a) < rank(b); };
  for (auto next = sets.begin(); next != sets.end(); ++next) {
    std::rotate(std::upper_bound(sets.begin(), next, *next, in_order), next, next + 1);
  }
}

void SwapStreamsInHostSets(HostPropertySets& host) {
  Array<Int, kMaxPropertyStreams> new_numbers;
  new_numbers(1) = 2;
  new_numbers(2) = 1;
  RemapStreamNumbers(host, new_numbers);
  RenumberHostSets(host);
}

}  // namespace plate
