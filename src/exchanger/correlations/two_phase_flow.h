#pragma once

#include "base/numeric.h"
#include "data/properties/phase_properties.h"

namespace plate {

/// One third to five places, in the film and friction correlations; stored ratings depend on this value.
inline constexpr double kOneThird = 0.33333;

/// Slope dT/dh (K kg/J) from which a stream changes phase as a mixture, over a range of temperatures.
inline constexpr double kMixtureTemperatureSlope = 1e-10;

/// A gas-liquid flow at one point of a channel.
struct TwoPhaseFlow {
  double mass_flux;  ///< kg/(m2 s)
  double quality;    ///< Vapour mass fraction.
  double diameter;   ///< Hydraulic diameter, m.
  PhaseProperties liquid;
  PhaseProperties vapour;
  double temperature_slope = 0.0;  ///< dT/dh, K kg/J; 0 for a pure fluid.

  /// Share of the flow that is liquid, kept above 0 so that the liquid always has a Reynolds number.
  double LiquidShare() const { return 1.00001 - quality; }

  /// Share of the flow that is vapour, likewise kept above 0.
  double VapourShare() const { return quality + 1e-5; }
};

/// How far a two-phase correlation could be applied.
enum class CorrelationValidity : Int { kOutOfRange = -1, kValid = 0, kInvalidInput = 1 };

/// A two-phase frictional gradient.
struct TwoPhaseFriction {
  double gradient;  ///< Pa/m
  CorrelationValidity validity;
};

/// Chisholm's combination of the gradients (Pa/m) that each phase would have alone. `roughness` is in m; 0 is smooth.
TwoPhaseFriction TwoPhaseFrictionGradient(const TwoPhaseFlow& flow, double roughness, double liquid_gradient,
                                          double vapour_gradient);

/// How the two phases share the cross-section.
struct TwoPhaseVoid {
  double slip_ratio;
  double void_fraction;
  CorrelationValidity validity;
};

/// Void fraction from a slip-ratio correlation for D 9 to 216 mm and G 11 to 9086 kg/(m2 s).
/// `inclination` is the sine of the flow's angle with the horizontal.
TwoPhaseVoid TwoPhaseVoidFraction(const TwoPhaseFlow& flow, double inclination);

/// Silver-Bell-Ghaly: a mixture's film coefficient with the vapour's resistance in series. All in W/(m2 K).
double WithVapourResistance(const TwoPhaseFlow& flow, double film_coefficient, double vapour_coefficient);

}  // namespace plate
