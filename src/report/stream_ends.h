#pragma once

#include <array>
#include <string_view>

#include "base/numeric.h"
#include "data/stream_data.h"

namespace plate {

/// Where a stream enters or leaves the exchanger.
enum class ExchangerEnd { kInlet, kOutlet };

/// Both ends, in the order in which the reports list them.
inline constexpr std::array kExchangerEnds = {ExchangerEnd::kInlet, ExchangerEnd::kOutlet};

/// The state of a stream at one end of the exchanger.
struct StreamEnd {
  double pressure;     ///< Pa.
  double temperature;  ///< K.
  double enthalpy;     ///< J/kg.
  double quality;      ///< Vapour mass fraction.
};

/// The state of stream 1 or 2 at an end.
inline StreamEnd StreamEndOf(const StreamData& streams, Int stream, ExchangerEnd end) {
  if (end == ExchangerEnd::kInlet) {
    return {streams.arInletPressure(stream), streams.arInletTemperature(stream), streams.arInletEnthalpy(stream),
            streams.arQualityIn(stream)};
  }
  return {streams.arOutletPressure(stream), streams.arOutletTemperature(stream), streams.arOutletEnthalpy(stream),
          streams.arQualityOut(stream)};
}

/// The 17-column label of an end in the printed tables.
constexpr std::string_view EndLabel(ExchangerEnd end) {
  return end == ExchangerEnd::kInlet ? " EXCHANGER INLET " : " EXCHANGER OUTLET";
}

}  // namespace plate
