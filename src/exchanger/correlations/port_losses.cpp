/*
 * Works out the pressure a stream loses in the pack's ports and in its nozzles, each from a mass
 * flux squared over the density at the local state. PortPressureDropPerPass forms a base loss and
 * scales it by the channels passed, directly where one section is served or by a sweep over
 * sections in parallel, and leaves the loss by section in end_losses. SetNozzleLossesAtEnds stores
 * the results of NozzlePressureDrop, which may also overwrite the nozzle diameter in the geometry.
 */
#include "exchanger/correlations/port_losses.h"

#include <algorithm>

#include "exchanger/correlations/phase_lookup.h"
#include "exchanger/geometry/pack_layout.h"
#include "streamprops/stream_state.h"

namespace plate {
namespace {

constexpr double kNozzleAreaFactor = 0.7853975;  // Cross-section over the square of the diameter.
constexpr double kSmallestNozzle = 1e-5;         // m
constexpr double kInletNozzleHeads = 1.05;
constexpr double kOutletNozzleHeads = 0.5;

double StreamDensity(const PropertyPackageTables& tables, Int stream, double enthalpy, double pressure) {
  const ThxState state =
      GetStreamState(tables, stream, InterpolationMode::kCubic, FlashKind::kEnthalpy, pressure, enthalpy);
  const PhasesAt phases{tables, stream, state.temperature, pressure};
  if (!HasVapour(state.quality)) return phases.Liquid(kDensityOnly).density;
  if (!HasLiquid(state.quality)) return phases.Vapour(kDensityOnly).density;
  return HomogeneousDensity(state.quality, phases.Liquid(kDensityOnly).density, phases.Vapour(kDensityOnly).density);
}

/// The loss of a port of no length, Pa.
double BasePortLoss(const RatingContext& rating, Int stream, double enthalpy, double pressure) {
  const double diameter = rating.geometry.PortDiameter;
  const double mass_flux = rating.streams.arMassFlowRate(stream) /
                           (kPortAreaFactor * Square(diameter) * Real(rating.control.ExchangerNumber));
  return 0.25 * PortLossCoefficient(diameter) * Square(mass_flux) /
         StreamDensity(rating.tables, stream, enthalpy, pressure);
}

/// A port that serves sections in parallel, from `from` to `to`: its flow dwindles as each takes its share. Stores the
/// loss up to each section and returns their flow-weighted mean.
double SweepManifold(const RatingContext& rating, const Port& port, double base_loss, Int from, Int to,
                     PortEndLosses& end_losses) {
  const Int step = to >= from ? 1 : -1;
  // Starts as the whole flow in the port; the fractions of the swept sections must sum to 1 for it
  // to end at 0 and for the mean to be weighted correctly.
  double remaining = 1.0;
  double accumulated = 0.0;
  double mean = 0.0;
  for (Int k = from; k != to + step; k += step) {
    const double fraction = rating.sections.SectionFlowFraction(k, port.stream);
    const double channels = rating.passes.SectionChannels(k, port.stream);
    const double before = remaining;
    remaining -= fraction;
    // Two sections with half the flow each give 0.875 and then 0.125 / 0.5 = 0.25; without
    // friction they see 0.875 and 1.125 base losses, a mean of 1. The friction term divides by the
    // fraction, so a swept section must carry some flow.
    const double momentum = (IntPow(before, 3) - IntPow(remaining, 3)) / before;
    const double friction =
        kPortLossPerChannel * channels * (IntPow(before, 4) - IntPow(remaining, 4)) / (before * fraction);
    accumulated += base_loss * (momentum + friction);
    end_losses(port.end, k, port.stream) = accumulated;
    mean += accumulated * fraction;
  }
  return mean;
}

/// A two-pass stream over four channel groups: each pass has a manifold of two groups.
double SplitPassLoss(const RatingContext& rating, const Port& port, double base_loss, PortEndLosses& end_losses) {
  const Int count = rating.passes.SectionCount;
  if (port.section == count) return SweepManifold(rating, port, base_loss, count, 3, end_losses);
  const double first_half = port.section == 1 ? SweepManifold(rating, port, base_loss, 1, 2, end_losses)
                                              : SweepManifold(rating, port, base_loss, 2, 1, end_losses);
  if (port.kind != PortKind::kTurn) return first_half;
  // A turn touches both halves of the pack, so each is swept outwards from the middle and leaves
  // its losses in end_losses.
  const double second_half = SweepManifold(rating, port, base_loss, 3, count, end_losses);
  return IsAtLastSection(rating.control.InletPortPoint(port.stream)) ? second_half : 0.0;
}

}  // namespace

// At 0.2 m this is 0.8 - 0.202 + 0.06 = 0.658. The diameter divides, so it must be above 0.
double PortLossCoefficient(double diameter) { return std::max(0.8 - 1.01 * diameter + 0.012 / diameter, 0.0); }

double PortPressureDropPerPass(const RatingContext& rating, const Port& port, double enthalpy, double pressure,
                               PortEndLosses& end_losses) {
  const CaseControl& control = rating.control;
  const Int stream = port.stream;
  const Int count = rating.passes.SectionCount;
  const double base_loss = BasePortLoss(rating, stream, enthalpy, pressure);
  const auto store_loss = [&](Int section, double channels) {
    return end_losses(port.end, section, stream) = base_loss * (1.0 + kPortLossPerChannel * channels);
  };
  if (count == 1) return store_loss(port.section, Real(control.TotalNumberChannels(stream)));

  // A turn goes by the stream's inlet, which fixes the direction in which the passes follow each
  // other.
  const bool from_last_section = IsAtLastSection(port.kind == PortKind::kOutlet ? control.OutletPortPoint(stream)
                                                                                : control.InletPortPoint(stream));
  if (control.NumberOfPasses(stream) == count) {
    const double loss = store_loss(port.section, rating.passes.SectionChannels(port.section, stream));
    if (port.kind != PortKind::kTurn) return loss;
    // For a stream that enters at section 1, a turn into section 3 also stores the loss of section
    // 2 and returns that one. Entering at the last section, the pass before has the higher number.
    const Int previous = from_last_section ? port.section + 1 : port.section - 1;
    return store_loss(previous, rating.passes.SectionChannels(previous, stream));
  }
  if (control.NumberOfPasses(stream) > 1) return SplitPassLoss(rating, port, base_loss, end_losses);
  return from_last_section ? SweepManifold(rating, port, base_loss, count, 1, end_losses)
                           : SweepManifold(rating, port, base_loss, 1, count, end_losses);
}

double NozzlePressureDrop(const RatingContext& rating, Int stream, NozzleEnd end, double enthalpy, double pressure) {
  // A reference into the case geometry, so a substituted diameter remains after the call. A design
  // replaces it every time, which keeps it in step with the present port diameter.
  double& diameter = rating.geometry.arNozID(NozzleIndex(stream, end));
  if (IsDesignMode(rating.control.CalcMode) || diameter < kSmallestNozzle) diameter = rating.geometry.PortDiameter;
  // The nozzles carry the whole stream, however many exchangers share it.
  const double mass_flux = rating.streams.arMassFlowRate(stream) / (kNozzleAreaFactor * Square(diameter));
  // At 1000 kg/(m2 s) and 1000 kg/m3 one head is 500 Pa, so an inlet loses 525 Pa and an outlet
  // 250 Pa.
  const double velocity_heads = end == NozzleEnd::kInlet ? kInletNozzleHeads : kOutletNozzleHeads;
  return velocity_heads * Square(mass_flux) / (2.0 * StreamDensity(rating.tables, stream, enthalpy, pressure));
}

void SetNozzleLossesAtEnds(const RatingContext& rating) {
  // Without the option, the losses already stored are left as they are, not cleared.
  if (rating.control.IncludeNozzDPCalc != YesNo::kYes) return;
  const StreamData& streams = rating.streams;
  for (Int s = 1; s <= kStreamCount; ++s) {
    rating.overall.DpNozzInlet(s) =
        NozzlePressureDrop(rating, s, NozzleEnd::kInlet, streams.arInletEnthalpy(s), streams.arInletPressure(s));
    rating.overall.DpNozzOutlet(s) =
        NozzlePressureDrop(rating, s, NozzleEnd::kOutlet, streams.arOutletEnthalpy(s), streams.arOutletPressure(s));
  }
}

}  // namespace plate
