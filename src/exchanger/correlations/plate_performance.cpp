#include "exchanger/correlations/plate_performance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "base/interpolation.h"
#include "data/unit_table.h"
#include "exchanger/correlations/two_phase_flow.h"
#include "streamprops/pressure_levels.h"

namespace plate {
namespace {

/// Three power laws of the Reynolds number, each closed at its lower bound.
struct ThreeRangeLaw {
  double middle_reynolds;  ///< Where the middle range begins.
  double middle_value;     ///< The factor there; the lowest range ends in it too.
  double upper_reynolds;   ///< Where the upper range begins.
  double middle_exponent;
  double upper_exponent;
  double upper_value;  ///< The factor where the upper range begins.
};

/// The laws of plates of one chevron angle.
struct AngleClass {
  double degrees;
  ThreeRangeLaw friction;
  ThreeRangeLaw heat_transfer;
};

constexpr std::array<AngleClass, 4> kPlateCorrelationTable{{
    {30.0, {10.0, 5.0, 100.0, -0.575, -0.17, 1.27}, {10.0, 1.55, 70.0, 0.651, 0.677, 5.4}},
    {45.0, {20.0, 2.3, 300.0, -0.611, -0.187, 0.44}, {10.0, 1.55, 70.0, 0.531, 0.679, 4.8}},
    {50.0, {10.0, 2.3, 300.0, -0.635, -0.174, 0.265}, {16.0, 1.3, 200.0, 0.606, 0.719, 6.0}},
    {65.0, {40.0, 0.49, 500.0, -0.419, -0.19, 0.17}, {20.0, 1.4, 500.0, 0.509, 0.73, 7.2}},
}};

constexpr double kLaminarFrictionExponent = -1.0;
constexpr double kLaminarHeatTransferExponent = 0.33;

/// The middle or the upper range of a law, for a Reynolds number above its lowest range.
ReynoldsFactor Evaluate(const ThreeRangeLaw& law, double reynolds) {
  if (reynolds >= law.upper_reynolds) {
    return {law.upper_value * std::pow(reynolds / law.upper_reynolds, law.upper_exponent), law.upper_exponent};
  }
  return {law.middle_value * std::pow(reynolds / law.middle_reynolds, law.middle_exponent), law.middle_exponent};
}

/// Laminar friction falls as the inverse of the Reynolds number.
ReynoldsFactor Friction(const ThreeRangeLaw& law, double reynolds) {
  if (reynolds < law.middle_reynolds) {
    return {law.middle_value * law.middle_reynolds / reynolds, kLaminarFrictionExponent};
  }
  return Evaluate(law, reynolds);
}

ReynoldsFactor HeatTransfer(const ThreeRangeLaw& law, double reynolds) {
  if (reynolds < law.middle_reynolds) {
    return {law.middle_value * std::pow(reynolds / law.middle_reynolds, kLaminarHeatTransferExponent),
            kLaminarHeatTransferExponent};
  }
  return Evaluate(law, reynolds);
}

PlateFactors Evaluate(const AngleClass& plate, double reynolds) {
  return {Friction(plate.friction, reynolds), HeatTransfer(plate.heat_transfer, reynolds)};
}

ReynoldsFactor Between(const ReynoldsFactor& a, const ReynoldsFactor& b, double weight) {
  return {Blend(a.value, b.value, weight), Blend(a.exponent, b.exponent, weight)};
}

/// Linear in the angle between the classes; beyond them the nearest class holds.
PlateFactors TabulatedFactors(double reynolds, double degrees) {
  const auto& table = kPlateCorrelationTable;
  std::size_t k = 0;
  while (k + 1 < table.size() && degrees >= table[k + 1].degrees) ++k;
  const PlateFactors lower = Evaluate(table[k], reynolds);
  if (k + 1 == table.size() || degrees <= table[k].degrees) return lower;

  const PlateFactors upper = Evaluate(table[k + 1], reynolds);
  const double weight = (degrees - table[k].degrees) / (table[k + 1].degrees - table[k].degrees);
  return {Between(lower.friction, upper.friction, weight), Between(lower.heat_transfer, upper.heat_transfer, weight)};
}

/// Flow along the furrows: a turbulent and a developing laminar term. `angle` in rad.
double GeneralisedHeatTransfer(double diameter, double reynolds, double angle, bool hard_plate) {
  constexpr double kQuarterPi = 0.785714;  // A quarter of 22/7; stored ratings depend on this value.
  const double sine = std::sin(angle);
  const double furrow_reynolds = reynolds / (hard_plate ? sine * (1.0 + std::sin(kQuarterPi - angle)) : sine);
  const double turbulent = 0.023 * (2.1 / sine) * std::pow(furrow_reynolds, 0.77);
  const double furrow_length = 0.13 / std::cos(angle);
  const double developing = 2.1 * std::cbrt(diameter / furrow_length) * std::cbrt(furrow_reynolds);
  return std::sqrt(Square(turbulent) + Square(developing));
}

/// Tube friction, laminar and turbulent, enhanced for the corrugations. `angle` in rad.
double GeneralisedFriction(double reynolds, double angle) {
  const double sine = std::sin(angle);
  const double laminar = 2.3 / std::pow(sine, -0.5) * 16.0 / reynolds;
  const double turbulent = 5.8 / std::pow(sine, 1.8) * 0.0791 * std::pow(reynolds, -0.2);
  return std::pow(IntPow(laminar, 3) + IntPow(turbulent, 3), kOneThird) / sine;
}

/// The data set, and the side of the plate, that serves a stream.
Int PerformanceSetOf(PlateSymmetry symmetry, Int stream) { return symmetry == PlateSymmetry::kSymmetric ? 1 : stream; }

}  // namespace

PlateFactors BuiltInPlateCorrelation(CorrelationVersion version, double diameter, double reynolds, double angle) {
  const double degrees = angle / kRadiansPerDegree;
  PlateFactors factors = TabulatedFactors(reynolds, degrees);
  if (version >= CorrelationVersion::kGeneralisedChevron) {
    const double limited_degrees = std::clamp(degrees, 25.0, 80.0);
    const double limited_angle = limited_degrees / 180.0 * 3.1415926;
    factors.heat_transfer.value = GeneralisedHeatTransfer(diameter, reynolds, limited_angle, limited_degrees <= 45.0);
    factors.friction.value = GeneralisedFriction(reynolds, limited_angle);
  }
  return factors;
}

PlateFactors LookUpUserPerformanceData(PerformanceCurves& curves, PlateSymmetry symmetry, Int set, double reynolds) {
  const Int used = PerformanceSetOf(symmetry, set);
  const double ln_reynolds = std::log(reynolds);
  const auto look_up = [&](Row<const double> ln_factor) {
    return InterpolateTable(curves.PerfFirstPoint(used), curves.PerfLastPoint(used), curves.LnReynolds(used), ln_factor,
                            InterpolationMode::kLinear, ln_reynolds);
  };
  const Interpolated friction = look_up(curves.LnFriction(used));
  const Interpolated heat_transfer = look_up(curves.LnColburnRe(used));

  ExtrapolationCounts& counts = curves.PerfExtrapolations(used);
  if (friction.status == InterpolationStatus::kExtrapolated) ++counts.friction;
  if (heat_transfer.status == InterpolationStatus::kExtrapolated) {
    ++counts.colburn;
    counts.total = counts.friction + counts.colburn;
  }
  return {{std::exp(friction.value), friction.slope}, {std::exp(heat_transfer.value), heat_transfer.slope}};
}

PlateFactors PlatePerformanceFactors(const RatingContext& rating, Int stream, double reynolds, double angle,
                                     double wall_factor) {
  const ExchangerGeometry& plate = rating.geometry;
  const Int set = PerformanceSetOf(plate.SymmetryCode, stream);
  PlateFactors factors = BuiltInPlateCorrelation(rating.control.CorrelationVersionNumber,
                                                 plate.HydraulicDiameterOnSide(set), reynolds, angle);
  const PerformanceMethod method = rating.curves.PerfMethod(set);
  if (method == PerformanceMethod::kNone) return factors;

  const PlateFactors measured = LookUpUserPerformanceData(rating.curves, plate.SymmetryCode, set, reynolds);
  if (HasFrictionCurve(method)) factors.friction = measured.friction;
  if (HasColburnCurve(method)) {
    factors.heat_transfer = {measured.heat_transfer.value / wall_factor, measured.heat_transfer.exponent};
  }
  return factors;
}

void ReportPerformanceDataRange(const PerformanceCurves& curves, const MessageLog& log) {
  struct MethodMessages {
    PerformanceMethod method;
    Int ExtrapolationCounts::*count;
    Int in_use;
    Int extrapolated;
  };
  constexpr std::array<MethodMessages, 3> kMethods{{
      {PerformanceMethod::kFrictionAndColburn, &ExtrapolationCounts::total, message::kUserCurvesInUse,
       message::kUserCurvesExtrapolated},
      {PerformanceMethod::kFrictionOnly, &ExtrapolationCounts::friction, message::kUserFrictionCurveInUse,
       message::kUserFrictionCurveExtrapolated},
      {PerformanceMethod::kColburnOnly, &ExtrapolationCounts::colburn, message::kUserColburnCurveInUse,
       message::kUserColburnCurveExtrapolated},
  }};
  const auto in_use = [&](const MethodMessages& kind) {
    return curves.PerfMethod(1) == kind.method || curves.PerfMethod(2) == kind.method;
  };
  const auto extrapolated = [&](const MethodMessages& kind) {
    return curves.PerfExtrapolations(1).*kind.count > 0 || curves.PerfExtrapolations(2).*kind.count > 0;
  };
  for (const MethodMessages& kind : kMethods) {
    if (in_use(kind)) log.Note(kind.in_use);
  }
  for (const MethodMessages& kind : kMethods) {
    if (in_use(kind) && extrapolated(kind)) log.Warning(kind.extrapolated);
  }
}

}  // namespace plate
