#include "exchanger/geometry/plate_geometry.h"

#include <algorithm>
#include <cmath>

namespace plate {
namespace {

constexpr double kLeastEnlargement = 1.1;
constexpr double kLargestEnlargement = 1.25;

/// Rim between the edge of a port and the edge of the plate, m.
double PortMargin(const ExchangerGeometry& plate) { return std::clamp(0.1 * plate.PortDiameter, 0.002, 0.01); }

double PortDistanceFromWidth(const ExchangerGeometry& plate) {
  return plate.PlateWidth - plate.PortDiameter - 2.0 * PortMargin(plate);
}

void CompleteDimensions(ExchangerGeometry& plate) {
  double& width = plate.PlateWidth;
  double& area = plate.AreaOfPlate;
  double& length = plate.HeatTransferLength;
  double& vertical = plate.VerticalPortCentreDistance;
  double& horizontal = plate.HorizontalPortCentreDistance;

  plate.EnlargementFactor = kUsualEnlargement;
  if (!IsValueGiven(width) && IsValueGiven(horizontal)) {
    width = horizontal + plate.PortDiameter + 2.0 * PortMargin(plate);
  }

  if (IsValueGiven(area) && IsValueGiven(width)) {
    length = area / width;
    if (IsValueGiven(vertical)) {
      plate.EnlargementFactor =
          std::clamp(kUsualEnlargement * length / vertical, kLeastEnlargement, kLargestEnlargement);
    } else {
      vertical = length;
    }
  } else if (IsValueGiven(area) && IsValueGiven(vertical)) {
    length = vertical;
    width = area / vertical;
  } else if (IsValueGiven(width) && IsValueGiven(vertical)) {
    length = vertical;
    area = length * width;
  } else {
    // An area alone, with neither a width nor a port distance, gives no dimension: dividing it by the not-given
    // marker would make a plate of 1e19 m. The input asks for one of them, so only a caller that skips it comes here.
    return;
  }
  if (!IsValueGiven(horizontal)) horizontal = PortDistanceFromWidth(plate);
}

void DeriveChannels(ExchangerGeometry& plate) {
  const double gap = MeanChannelGap(plate);
  plate.HydraulicDiameter = 2.0 * gap / plate.EnlargementFactor;
  plate.ChannelFlowArea = plate.PlateWidth * gap;
  for (Int side = 1; side <= kStreamCount; ++side) {
    plate.HydraulicDiameterOnSide(side) = plate.SymmetryCode == PlateSymmetry::kSymmetric
                                              ? plate.HydraulicDiameter
                                              : 2.0 * ChannelGap(plate, side) / plate.EnlargementFactor;
  }
}

/// Two distribution corners and the straight part over the gap, and four port holes over one pitch, m3.
double HoldUpOfChannel(const ExchangerGeometry& plate) {
  constexpr double kHalfPi = 1.57;
  constexpr double kFourPi = 12.56636;
  const double gap = MeanChannelGap(plate);
  const double projected_length = plate.HeatTransferLength / plate.EnlargementFactor;
  const double height = plate.VerticalPortCentreDistance - projected_length - 0.06 * plate.PlateWidth;
  const double radius = plate.PortDiameter / 2.0 + PortMargin(plate);
  const double reach = plate.PlateWidth - radius;
  const double tangent = std::sqrt(Square(height) + Square(reach) - Square(radius));
  const double sector = std::atan(reach / height) + kHalfPi + std::atan(tangent / radius);

  const double corners = 2.0 * radius * height + reach * height + radius * tangent - sector * Square(radius);
  const double straight = plate.PlateWidth * (plate.VerticalPortCentreDistance - 2.0 * height);
  const double ports = kFourPi * Square(radius);
  return (corners + straight) * gap + ports * (gap + plate.PlateThickness);
}

}  // namespace

void DerivePlateGeometry(ExchangerGeometry& plate, CalculationMode mode) {
  if (mode == CalculationMode::kDesign) {
    plate.VerticalPortCentreDistance = plate.HeatTransferLength;
    plate.HorizontalPortCentreDistance = PortDistanceFromWidth(plate);
  } else {
    CompleteDimensions(plate);
    DeriveChannels(plate);
  }
  plate.ChannelVolume = HoldUpOfChannel(plate);
}

}  // namespace plate
