/*
 * Turns the state left by a rating into reported figures, in a fixed order of steps that share the
 * blocks of SummaryContext. Densities, size and duty come first, then velocities, section means
 * and coefficients, and from these the mean temperature difference, pressure drops and required
 * areas. The exchanger is then entered as a design, and the resistances, stream ends, weight and
 * hold-up follow. Later steps read back what earlier ones stored, so moving a call can change
 * figures without an error.
 */
#include "report/summary/simulation_summary.h"

#include <cmath>

#include "exchanger/geometry/pack_layout.h"
#include "exchanger/geometry/pass_arrangement.h"
#include "exchanger/geometry/plate_geometry.h"
#include "exchanger/geometry/plate_pack_weight.h"
#include "report/summary/stream_ends.h"
#include "report/summary/summary_steps.h"

namespace plate {
namespace {

/// A rated exchanger is reported as the only design, with the only plate type.
constexpr Int kOnlyDesign = 1;

// SetPortVelocities and SetHoldUp read ExchangerNumber and PlatesTotal back from the overall
// block, so the size is set before them.
void SetSize(const SummaryContext& summary) {
  const CaseControl& control = summary.control;
  OverallResults& overall = summary.overall;
  const Int thermal_plates = ThermalPlates(control.TotalNumberChannels(1), control.TotalNumberChannels(2));
  overall.ExchangerNumber = control.ExchangerNumber;
  overall.EffSurfTotal = Real(thermal_plates) * Real(control.ExchangerNumber) * summary.geometry.AreaOfPlate;
  overall.PlatesTotal = PlatesInPack(control) * control.ExchangerNumber;
  SetPlateOutline(summary);
}

/// With unequal passes the velocity is that of the smaller ones.
void SetChannelVelocities(const SummaryContext& summary, const EndDensities& densities) {
  const CaseControl& control = summary.control;
  const double channel_area = summary.geometry.ChannelFlowArea;
  // Returning here leaves arMaxPlateVel as it was, and SetPortVelocities still takes it into
  // MaxVelocity.
  if (!HasChannelFlowArea(summary.geometry)) return;
  for (Int s = 1; s <= kStreamCount; ++s) {
    // Integer division rounds down: 7 channels in 2 passes give 3, the count of the smaller pass.
    const Int channels_per_pass = control.TotalNumberChannels(s) / control.NumberOfPasses(s);
    summary.streams.arMaxPlateVel(s) =
        summary.streams.arMassFlowRate(s) /
        (densities.Smallest(s) * channel_area * Real(channels_per_pass) * Real(control.ExchangerNumber));
  }
}

/// Resistance beyond the fouling margin, m2 K/W; formed only for a check of a single section.
double ExtraFoulingResistance(const SummaryContext& summary) {
  constexpr double kLeastMargin = 0.001;  // percent
  const double margin = summary.streams.FoulingMargin;
  const bool applies = summary.control.CalcMode == CalculationMode::kChecking && summary.passes.SectionCount == 1 &&
                       margin > kLeastMargin;
  // A margin of 25 percent and a rating ratio of 0.9 give 1.25 * 0.9 - 1 = 0.125, which over a
  // clean coefficient of 5000 W/(m2 K) is 2.5e-5. At a ratio of 0.8 the result is zero, and below
  // that it is negative. HTCClean has to be set by then.
  return applies ? ((1.0 + margin / 100.0) * summary.overall.RatingRatio - 1.0) / summary.overall.HTCClean : 0.0;
}

void EnterAsOnlyDesign(const SummaryContext& summary) {
  ExchangerGeometry& plate = summary.geometry;
  DesignResults& designs = summary.designs;
  plate.DescribedDesignCase = kOnlyDesign;
  plate.DescribedPlateType = kOnlyDesign;
  designs.NumberOfDesigns = 1;
  designs.arDesignDisplayNumber(kOnlyDesign) = kOnlyDesign;
  for (Int s = 1; s <= kStreamCount; ++s) {
    SideOf(designs, s).passes(kOnlyDesign) = summary.control.NumberOfPasses(s);
    SideOf(designs, s).channels(kOnlyDesign) = summary.control.TotalNumberChannels(s);
  }
  designs.arChevAngle(kOnlyDesign) = plate.ChevronAngle;
  designs.arPlateArea(kOnlyDesign) = plate.AreaOfPlate;
  designs.arPortDiam(kOnlyDesign) = plate.PortDiameter;
  designs.arHorizDist(kOnlyDesign) = plate.HorizontalPortCentreDistance;
  designs.arVertDist(kOnlyDesign) = plate.VerticalPortCentreDistance;
  // SetRequiredAreas forms this ratio, so it has to run before the design is entered.
  designs.arAreaRatio(kOnlyDesign) = summary.supplementary.arAreaRatio2(kDirtyBasis);
  designs.arTotalArea(kOnlyDesign) = summary.overall.EffSurfTotal;
  designs.ProgramMode(kOnlyDesign) = Code(summary.control.CalcMode);
  designs.arMaldDis(kOnlyDesign) = summary.passes.MaldistributionFlag ? 2 : 1;
  summary.supplementary.MalDistribution = designs.arMaldDis(kOnlyDesign);
}

// Adds up sections that lie in parallel; both ends of the range are included, and an empty range
// gives zero.
double FlowArea(const PassResults& passes, SectionRange sections, Int stream) {
  double area = 0.0;
  for (Int k = sections.first; k <= sections.last; ++k) area += passes.SectionFlowArea(k, stream);
  return area;
}

void SummariseStream(const SummaryContext& summary, Int stream) {
  const CaseControl& control = summary.control;
  const Int count = summary.passes.SectionCount;
  // Finds the section at the port, then the sections of the pass it belongs to, and spreads the
  // whole stream over their joint area. A flow of 10 kg/s through sections of 0.02 and 0.03 m2
  // gives 200 kg/(m2 s).
  const auto flux_at = [&](Int port_point) {
    const SectionRange pass = SectionsOfPass(SectionOfPort(port_point, count), control.NumberOfPasses(stream), count);
    return summary.streams.arMassFlowRate(stream) / FlowArea(summary.passes, pass, stream);
  };
  const EndMassFluxes fluxes{flux_at(control.InletPortPoint(stream)), flux_at(control.OutletPortPoint(stream))};
  summary.supplementary.TotalFlowArea(stream) = FlowArea(summary.passes, {1, count}, stream);
  SetDimensionlessNumbers(summary, stream, fluxes, summary.geometry.HydraulicDiameterOnSide(stream));
  SummariseStreamEnds(summary, stream, fluxes);
}

void CompleteNozzles(ExchangerGeometry& plate) {
  for (Int nozzle = 1; nozzle <= kNozzleCount; ++nozzle) {
    // An outside diameter above kNotGiven is kept; otherwise it is formed from the inside diameter
    // and the wall thickness.
    if (plate.arNozOD(nozzle) <= kNotGiven) plate.arNozOD(nozzle) = NozzleOutsideDiameter(plate.arNozID(nozzle));
  }
}

}  // namespace

void SummariseSimulationResults(const SummaryContext& summary, double heat_balance_duty, const MessageLog& log) {
  StreamData& streams = summary.streams;
  ExchangerGeometry& plate = summary.geometry;
  const bool simulated = summary.control.CalcMode == CalculationMode::kSimulation;
  // Looked up once, because the channel velocities, the port velocities and the hold-up share
  // these densities.
  const EndDensities densities = FindEndDensities(summary);
  SetPhaseChangeFlag(summary);
  SetSize(summary);
  if (simulated) {
    // The duty follows from the enthalpy change of stream 1 and has to stand before the mean
    // temperature difference, the required areas and the zone duties use it. In a check the stored
    // duty is kept.
    streams.TotalHeatExchanged =
        streams.arMassFlowRate(1) * std::abs(streams.arInletEnthalpy(1) - streams.arOutletEnthalpy(1));
  }
  SetChannelVelocities(summary, densities);
  SetPortVelocities(summary, densities);

  AverageSections(summary);
  SetOverallCoefficients(summary);
  summary.overall.ExtraFoulingResistance = ExtraFoulingResistance(summary);
  SetMeanTemperatureDifferences(summary);
  SummarisePressureDrops(summary, kOnlyDesign);
  SetRequiredAreas(summary, log);
  // Replaces the section mean that AverageSections stored. SetMeanTemperatureDifferences has
  // already divided by that mean; an earlier replacement would alter the temperature difference
  // and the required areas.
  if (simulated) summary.overall.RatingRatio = heat_balance_duty / streams.TotalHeatExchanged;
  EnterAsOnlyDesign(summary);

  SetResistances(summary);
  SetPhaseFlows(streams);
  for (Int s = 1; s <= kStreamCount; ++s) SummariseStream(summary, s);

  // The weight is formed after the design row is filled and before SetHoldUp, which adds it to the
  // weight of the contents.
  summary.supplementary.PackWeight = PlatePackWeight(summary.control, plate, summary.designs, kOnlyDesign);
  SetHoldUp(summary, densities);
  SetFiguresPerExchanger(summary);
  if (summary.control.IncludeNozzDPCalc == YesNo::kYes) CompleteNozzles(plate);
}

}  // namespace plate
