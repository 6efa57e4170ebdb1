#include "exchanger/design/plate_sizing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/unit_table.h"
#include "exchanger/correlations/port_losses.h"
#include "exchanger/geometry/plate_geometry.h"

namespace plate {
namespace {

constexpr std::array kStandardPorts = {0.025, 0.0375, 0.05, 0.075, 0.1, 0.15, 0.2, 0.25, 0.3, kLargestStandardPort};
constexpr double kPortStep = 0.01;                  // m; enough to reach the next standard size.
constexpr double kGapPerHydraulicDiameter = 0.585;  // Half the enlargement factor.

/// The steeper the chevron, the deeper the plate is pressed; m.
double HydraulicDiameterFor(double angle) {
  const Int degrees = RoundToInt(angle / kRadiansPerDegree);
  if (degrees <= 30) return 0.005;
  if (degrees <= 45) return 0.006;
  return degrees <= 50 ? 0.007 : 0.008;
}

void SetCorrugation(ExchangerGeometry& plate, double angle) {
  plate.ChevronAngle = angle;
  plate.HydraulicDiameter = HydraulicDiameterFor(angle);
  plate.CompressedPlatePitch = kGapPerHydraulicDiameter * plate.HydraulicDiameter + plate.PlateThickness;
  plate.SymmetryCode = PlateSymmetry::kSymmetric;
  plate.PitchOnSide.fill(plate.CompressedPlatePitch);
  plate.HydraulicDiameterOnSide.fill(plate.HydraulicDiameter);
}

void SetOutline(ExchangerGeometry& plate) {
  const double port = plate.PortDiameter;
  plate.PlateWidth = port > 0.051 ? 2.3 * port + 0.15 : 5.3 * port;
  plate.EnlargementFactor = kUsualEnlargement;
  plate.ChannelFlowArea = plate.PlateWidth * plate.HydraulicDiameter * 0.5 * kUsualEnlargement;
  plate.AreaOfPlate = 0.4 * std::pow(10.0 * port, 1.4);
  plate.HeatTransferLength = plate.AreaOfPlate / plate.PlateWidth;
}

double NextStandardPort(double diameter) {
  const auto next = std::ranges::upper_bound(kStandardPorts, diameter);
  return next == kStandardPorts.end() ? kLargestStandardPort : *next;
}

StreamPair PortLosses(const PortDuty& duty, double diameter, double exchangers) {
  StreamPair losses;
  for (Int s = 1; s <= kStreamCount; ++s) {
    const double mass_flux = duty.mass_flow(s) / (exchangers * kPortAreaFactor * Square(diameter));
    losses(s) = PortLossCoefficient(diameter) * Square(mass_flux) / 2.0 / duty.density(s);
  }
  return losses;
}

/// The first stream other than `exempt` whose port loss is not within its allowance; 0 when there is none. A ratio that
/// is no number is not within it: an allowance that means nothing must not pass any port.
Int StreamOverAllowance(const PortDuty& duty, const StreamPair& losses, Int exempt = 0) {
  for (Int s = 1; s <= kStreamCount; ++s) {
    if (s != exempt && !(losses(s) / duty.allowed_dp(s) < 1.0)) return s;
  }
  return 0;
}

/// Every round takes a larger standard port or one more exchanger, so the limit ends the loop.
PlateSizing EnlargePort(double& port, const PortDuty& duty, double exchangers, double max_exchangers) {
  for (;; port += kPortStep) {
    while (port >= kLargestStandardPort) {
      exchangers += 1.0;
      port *= std::sqrt((exchangers - 1.0) / exchangers);  // The port area of all exchangers stays the same.
      if (!(std::round(exchangers) < max_exchangers)) return {.exchangers = exchangers, .limit_reached = true};
    }
    port = NextStandardPort(port);
    const StreamPair losses = PortLosses(duty, port, exchangers);
    if (StreamOverAllowance(duty, losses) == 0) return {.exchangers = exchangers, .port_dp = losses};
  }
}

/// Every round adds at least one exchanger, so the limit ends the loop.
PlateSizing AddExchangers(double port, const PortDuty& duty, double exchangers, double max_exchangers) {
  for (Int raised_for = 0;;) {
    const StreamPair losses = PortLosses(duty, port, exchangers);
    raised_for = StreamOverAllowance(duty, losses, raised_for);
    if (raised_for == 0) return {.exchangers = exchangers, .port_dp = losses};
    exchangers = std::round(exchangers * std::sqrt(losses(raised_for) / duty.allowed_dp(raised_for)) + 0.5);
    if (!(exchangers < max_exchangers)) return {.exchangers = exchangers, .limit_reached = true};
  }
}

}  // namespace

PlateSizing ChooseDesignPlateDimensions(ExchangerGeometry& plate, CalculationMode mode, const PortDuty& duty,
                                        const PlateRequest& request, Int max_exchangers) {
  if (mode == CalculationMode::kDesignWithGivenPlate) {
    return AddExchangers(plate.PortDiameter, duty, request.exchangers, Real(max_exchangers));
  }
  SetCorrugation(plate, request.angle);
  plate.PortDiameter = request.port;
  const PlateSizing sizing = EnlargePort(plate.PortDiameter, duty, request.exchangers, Real(max_exchangers));
  if (!sizing.limit_reached) SetOutline(plate);
  return sizing;
}

double PlateThicknessFor(double pressure, PlateMetal metal) {
  const double bar = pressure * 1e-5;
  if (bar < 10.0) return 0.0006;
  if (bar < 14.0) return 0.0007;
  return bar < 18.0 && metal == PlateMetal::kStainless304 ? 0.0008 : 0.0009;
}

}  // namespace plate
