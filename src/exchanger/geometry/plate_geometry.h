#pragma once

#include "base/numeric.h"
#include "data/case/case_control.h"
#include "data/case/exchanger_geometry.h"

namespace plate {

/// Corrugated over projected surface of a plate whose dimensions do not say otherwise.
inline constexpr double kUsualEnlargement = 1.17;

/// Completes a partly given plate: the missing dimensions, the channel quantities and the hold-up of a channel.
/// A plate that the design search has made (kDesign) only gets its port distances and its hold-up.
void DerivePlateGeometry(ExchangerGeometry& plate, CalculationMode mode);

/// Gap between the plates at their compressed pitch, m.
inline double MeanChannelGap(const ExchangerGeometry& plate) {
  return plate.CompressedPlatePitch - plate.PlateThickness;
}

/// Gap between the plates of a stream's channels, m.
inline double ChannelGap(const ExchangerGeometry& plate, Int stream) {
  return plate.PitchOnSide(stream) - plate.PlateThickness;
}

/// Whether a channel's cross-section is large enough for a velocity in it to mean something.
inline bool HasChannelFlowArea(const ExchangerGeometry& plate) { return plate.ChannelFlowArea > 1e-6; }

/// Shear stress, Pa, that a frictional gradient, Pa/m, puts on the walls of a stream's channels.
inline double WallShearStress(const ExchangerGeometry& plate, Int stream, double friction_gradient) {
  return friction_gradient * ChannelGap(plate, stream) * 0.5;
}

}  // namespace plate
