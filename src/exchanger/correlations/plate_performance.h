// Friction and heat-transfer factors of a chevron plate, from the built-in laws or from the user's curves.
#pragma once

#include "base/numeric.h"
#include "data/case/case_control.h"
#include "data/case/exchanger_geometry.h"
#include "data/case/performance_curves.h"
#include "exchanger/rating_context.h"
#include "services/message_log.h"

namespace plate {

/// A dimensionless factor at one Reynolds number.
struct ReynoldsFactor {
  double value;
  double exponent;  ///< d ln(value) / d ln Re.
};

/// The performance of a channel at one Reynolds number.
struct PlateFactors {
  ReynoldsFactor friction;       ///< f: the frictional gradient is 2 f G^2 / (rho D).
  ReynoldsFactor heat_transfer;  ///< The Nusselt number over the cube root of the Prandtl number.
};

/// The built-in laws at a chevron angle, rad, and a hydraulic diameter, m. The exponents always come from tables for
/// 30, 45, 50 and 65 degrees; the factors, by `version`, from those or from a general model for 25 to 80 degrees.
PlateFactors BuiltInPlateCorrelation(CorrelationVersion version, double diameter, double reynolds, double angle);

/// Reads both curves of a data set, linearly in the logarithms, and counts the look-up when it leaves their points.
PlateFactors LookUpUserPerformanceData(PerformanceCurves& curves, PlateSymmetry symmetry, Int set, double reynolds);

/// The factors of a stream's channels. A heat-transfer factor from the user's curve is divided by `wall_factor`, the
/// caller's correction for the viscosity at the wall, which measured data already contain.
PlateFactors PlatePerformanceFactors(const RatingContext& rating, Int stream, double reynolds, double angle,
                                     double wall_factor);

/// Notes which kinds of user curves are in use, and warns of those that have been extrapolated during the case.
void ReportPerformanceDataRange(const PerformanceCurves& curves, const MessageLog& log);

}  // namespace plate
