// Moving the stream sets of the property input into and out of their working copy.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/input/host_property_sets.h"
#include "data/input/property_input_store.h"

namespace plate {

/// Which way values move between the property input store and the host sets.
enum class HostSetTransfer : Int { kPack = 1, kUnpack = 2 };

/// Leaves no set in use and every value not given.
void ClearHostPropertySets(HostPropertySets& host);

/// Copies the set count and every set in use from the store to the host sets, or back, and notes each stream's sets.
void PackOrUnpackHostSets(HostSetTransfer transfer, PropertyInputStore& store, HostPropertySets& host);

/// A header value of the n-th set of a stream; not given when there is no such set or item.
double GetHostSetHeaderValue(const HostPropertySets& host, HostHeaderItem item, Int stream, Int n);

/// Gives each set of stream s the stream number `new_numbers(s)`, unless that is 0.
void RemapStreamNumbers(HostPropertySets& host, const Array<Int, kMaxPropertyStreams>& new_numbers);

/// Gives the sets of stream `a` to stream `b` and those of `b` to `a`, without moving them.
void ExchangeTwoStreamNumbers(HostPropertySets& host, Int a, Int b);

/// Groups the sets by rising stream number, keeping their order within a stream. `HostStreamSetRange` is left alone.
void RenumberHostSets(HostPropertySets& host);

/// Exchanges streams 1 and 2 and regroups the sets.
void SwapStreamsInHostSets(HostPropertySets& host);

}  // namespace plate
