// What the result summaries report of each stream at its inlet and its outlet.
#pragma once

#include "base/numeric.h"
#include "report/summary/summary_context.h"

namespace plate {

/// Homogeneous density of each stream at its two ends, kg/m3.
struct EndDensities {
  StreamPair inlet;
  StreamPair outlet;

  /// The density at which a stream flows fastest.
  double Smallest(Int stream) const;

  /// The density at the mean specific volume.
  double Mean(Int stream) const;
};

/// Mass flux of a stream in the channels of its first and of its last pass, kg/(m2 s).
struct EndMassFluxes {
  double inlet;
  double outlet;
};

/// Looks the densities up at the present inlet and outlet states.
EndDensities FindEndDensities(const SummaryContext& summary);

/// Sets the liquid and vapour flows of both streams.
void SetPhaseFlows(StreamData& streams);

/// Sets a stream's Reynolds and Prandtl numbers for a hydraulic diameter, m.
void SetDimensionlessNumbers(const SummaryContext& summary, Int stream, const EndMassFluxes& fluxes, double diameter);

/// Sets a stream's duty by phase zone, its saturation data, its phase properties and its pressure drop. The viscosity
/// of a power-law liquid is the apparent one at these fluxes.
void SummariseStreamEnds(const SummaryContext& summary, Int stream, const EndMassFluxes& fluxes);

}  // namespace plate
