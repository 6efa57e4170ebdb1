#pragma once

#include "base/numeric.h"
#include "data/results/pass_results.h"
#include "exchanger/rating_context.h"

namespace plate {

/// One stream at one point of a channel.
struct ChannelPoint {
  Int stream;
  FlowDirection direction;
  double pressure;           ///< Pa
  double temperature;        ///< Of the bulk, K.
  double wall_temperature;   ///< K
  double quality;            ///< Vapour mass fraction.
  double temperature_slope;  ///< dT/dh, K kg/J.
  double mass_flux;          ///< In one channel, kg/(m2 s).
  double diameter;           ///< Hydraulic diameter, m.
  double chevron_angle;      ///< rad
};

/// Heat transfer and friction at a point.
struct LocalCoefficients {
  double film_coefficient = 0.0;        ///< W/(m2 K)
  double friction_gradient = 0.0;       ///< Pa/m
  double void_fraction = 0.0;           ///< The quality in single-phase flow.
  double friction_exponent = 0.0;       ///< Of the frictional gradient with the mass flux.
  double heat_transfer_exponent = 0.0;  ///< Of the film coefficient with Re; 0 for a coefficient of the user's.
  double liquid_reynolds = 0.0;         ///< 0 in vapour flow.
  double vapour_reynolds = 0.0;         ///< 0 in liquid flow.
};

/// Single-phase, condensing or boiling flow, as the quality and the wall temperature say, with the user's coefficients
/// and multipliers applied. Properties are looked up again only when the state has moved by over 0.1 K or 100 Pa.
LocalCoefficients LocalHeatTransferAndFriction(const RatingContext& rating, const ChannelPoint& point);

}  // namespace plate
