// The pressure that a stream loses in the ports of the plate pack and in its nozzles.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/case/exchanger_geometry.h"
#include "data/results/pass_results.h"
#include "exchanger/rating_context.h"

namespace plate {

/// Cross-section of a port over the square of its diameter.
inline constexpr double kPortAreaFactor = 0.7854;

/// Share of a port's base loss that the passage of one channel adds.
inline constexpr double kPortLossPerChannel = 0.01;

/// What a stream does in a port.
enum class PortKind : Int { kInlet = 1, kOutlet = 2, kTurn = 3 };

/// One port on a stream's way through the pack.
struct Port {
  PortKind kind;
  Int end;      ///< The end of the plates at which it lies.
  Int section;  ///< The section that it serves; of a turn, the first section after it.
  Int stream;
};

/// Port losses by (end, section, stream), Pa.
using PortEndLosses = Array<double, 2, kMaxSections, 2>;

/// Loss coefficient of a port of this diameter, m; it falls with the diameter, but not below 0: beyond about 0.8 m
/// the fit would turn negative, a pressure gain in the port.
double PortLossCoefficient(double diameter);

/// The loss, Pa, of a stream that passes a port at an enthalpy, J/kg, and a pressure, Pa. The loss that each section
/// at the port sees is left in `end_losses`; of a turn, only the part before it is returned.
double PortPressureDropPerPass(const RatingContext& rating, const Port& port, double enthalpy, double pressure,
                               PortEndLosses& end_losses);

/// The loss in a nozzle, Pa. A nozzle without an inside diameter, and any nozzle of a design, is given the port's.
double NozzlePressureDrop(const RatingContext& rating, Int stream, NozzleEnd end, double enthalpy, double pressure);

/// With the nozzle option, sets the losses of all four nozzles at the streams' present inlet and outlet states.
void SetNozzleLossesAtEnds(const RatingContext& rating);

}  // namespace plate
