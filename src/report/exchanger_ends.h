#pragma once

#include <array>
#include <string_view>

#include "base/numeric.h"
#include "data/case/stream_data.h"

namespace plate {

/// Where a stream enters or leaves the exchanger.
enum class ExchangerEnd { kInlet, kOutlet };

/// Both ends, in the order in which the reports list them.
inline constexpr std::array kExchangerEnds = {ExchangerEnd::kInlet, ExchangerEnd::kOutlet};

/// The state of stream 1 or 2 at either end.
inline StatePoint EndStateOf(const StreamData& streams, Int stream, ExchangerEnd end) {
  return end == ExchangerEnd::kInlet ? InletOf(streams, stream) : OutletOf(streams, stream);
}

/// The 17-column label of an end in the printed tables.
constexpr std::string_view EndLabel(ExchangerEnd end) {
  return end == ExchangerEnd::kInlet ? " EXCHANGER INLET " : " EXCHANGER OUTLET";
}

}  // namespace plate
