// The plate of a design, whose every dimension follows from its chevron angle and its port diameter.
#pragma once

#include "base/numeric.h"
#include "data/case/case_control.h"
#include "data/case/exchanger_geometry.h"
#include "data/case/stream_data.h"

namespace plate {

/// The largest standard port, m. More flow needs more exchangers.
inline constexpr double kLargestStandardPort = 0.4;

/// What the ports have to carry.
struct PortDuty {
  StreamPair mass_flow;   ///< kg/s
  StreamPair density;     ///< Mean homogeneous density, kg/m3.
  StreamPair allowed_dp;  ///< Allowed port pressure drop of one pass, Pa.
};

/// Where the sizing starts. The user's plate keeps its own angle and port.
struct PlateRequest {
  double angle;       ///< Chevron angle, rad.
  double port;        ///< The port is the next standard size above this diameter, m, or a larger one.
  double exchangers;  ///< In parallel; a whole number.
};

/// What the sizing came to.
struct PlateSizing {
  double exchangers;           ///< In parallel; a whole number.
  StreamPair port_dp{};        ///< Of one pass, Pa.
  bool limit_reached = false;  ///< The ports need too many exchangers, and the plate is not complete.
};

/// Makes a plate of the present thickness, enlarging its port and then adding exchangers until both port losses are
/// within their allowance. With the user's plate (kDesignWithGivenPlate) it only adds exchangers.
PlateSizing ChooseDesignPlateDimensions(ExchangerGeometry& plate, CalculationMode mode, const PortDuty& duty,
                                        const PlateRequest& request, Int max_exchangers);

/// Thickness, m, of a plate that withstands a pressure, Pa.
double PlateThicknessFor(double pressure, PlateMetal metal);

}  // namespace plate
