#include "report/summary/summary_steps.h"

#include <algorithm>
#include <cmath>

#include "exchanger/correlations/mean_temperature_difference.h"
#include "exchanger/geometry/pack_layout.h"
#include "exchanger/geometry/plate_geometry.h"
#include "exchanger/rating/section_means.h"
#include "input/pipe_sizes.h"
#include "streamprops/wall_conductivity.h"

namespace plate {
namespace {

constexpr double kPortVelocityPi = 3.14286;  // 22/7; the reported port velocities depend on this value.
constexpr double kWaterDensity = 1000.0;     // kg/m3

/// Totals a stream's losses. Where sections lie in parallel, their entries give way to one per pass.
///
/// Sections outnumber passes only where a single-pass stream faces several sections, or a two-pass stream the four
/// groups of a split; no arrangement gives a stream of three or four passes more sections than passes. Should one
/// arise, its parallel sections are still taken by their mean, as for one or two passes, and not left out of the total,
/// which would report a loss of nothing.
double CollapseToPasses(PerSectionAndStream& drops, Int stream, Int pass_count, Int section_count) {
  const double total = PressureDropAlongPath(drops, stream, pass_count, section_count);
  if (pass_count < section_count) {
    for (Int k = 1; k <= section_count; ++k) drops(k, stream) = k <= pass_count ? total / Real(pass_count) : kNotGiven;
  }
  return total;
}

Array<double, 5> Percentages(Array<double, 5> resistances, double total) {
  for (double& resistance : resistances) resistance = 100.0 * resistance / total;
  return resistances;
}

/// The wall takes the mean of the inlet temperatures, weighted by the conductance to each stream.
double EstimatedWallTemperature(const SummaryContext& summary) {
  const SupplementaryResults& results = summary.supplementary;
  const double conductance_1 = 1.0 / (results.ResFoulHot + results.ResHot);
  const double conductance_2 = 1.0 / (results.ResFoulCold + results.ResCold);
  const StreamPair& inlet = summary.streams.arInletTemperature;
  return (inlet(1) * conductance_1 + inlet(2) * conductance_2) / (conductance_1 + conductance_2);
}

}  // namespace

void SetPhaseChangeFlag(const SummaryContext& summary) {
  summary.overall.PhaseChangeFlag = ChangesPhase(summary.streams, 1) || ChangesPhase(summary.streams, 2) ? 1 : 0;
}

void SetPlateOutline(const SummaryContext& summary) {
  const ExchangerGeometry& plate = summary.geometry;
  summary.overall.ResultPlateWidth = plate.PlateWidth;
  summary.overall.PlateLength =
      plate.VerticalPortCentreDistance + plate.PlateWidth - plate.HorizontalPortCentreDistance;
}

void SetPortVelocities(const SummaryContext& summary, const EndDensities& densities) {
  OverallResults& overall = summary.overall;
  const StreamData& streams = summary.streams;
  const double port = summary.geometry.PortDiameter;
  const double exchangers = Real(overall.ExchangerNumber);
  for (Int s = 1; s <= kStreamCount; ++s) {
    // The product is formed from the density on, factor by factor, as the stored velocities were: grouping the port
    // area first moves them in the last bit.
    overall.arMaxPortVel(s) =
        streams.arMassFlowRate(s) / (densities.Smallest(s) * kPortVelocityPi * 0.25 * port * port * exchangers);
  }
  overall.MaxVelocity =
      std::max({streams.arMaxPlateVel(1), streams.arMaxPlateVel(2), overall.arMaxPortVel(1), overall.arMaxPortVel(2)});
}

void AverageSections(const SummaryContext& summary) {
  const SectionMeans means = MeansOverSections(summary.passes);
  summary.overall.HTCHotSide = means.film_coefficient(1);
  summary.overall.HTCColdSide = means.film_coefficient(2);
  summary.overall.HTCWall = means.wall_conductance;
  summary.overall.RatingRatio = means.required_area_ratio;
}

void SetOverallCoefficients(const SummaryContext& summary) {
  OverallResults& overall = summary.overall;
  overall.HTCClean = 1.0 / (1.0 / overall.HTCHotSide + 1.0 / overall.HTCColdSide + 1.0 / overall.HTCWall);
  // Each fouling layer is added to the clean resistance in its turn; their sum taken first differs in the last bit.
  const StreamPair& fouling = summary.walls.arFoulResistance;
  overall.HTCDirty = 1.0 / (1.0 / overall.HTCClean + fouling(1) + fouling(2));
  overall.HTCMargin = overall.HTCDirty / (summary.streams.FoulingMargin / 100.0 + 1.0);
}

void SetMeanTemperatureDifferences(const SummaryContext& summary) {
  OverallResults& overall = summary.overall;
  const StreamData& streams = summary.streams;
  overall.MTDCorrected = streams.TotalHeatExchanged / (overall.EffSurfTotal * overall.RatingRatio * overall.HTCDirty);
  if (overall.PhaseChangeFlag != 0) return;

  const auto& passes = summary.control.NumberOfPasses;
  const EndTemperatures temperatures{streams.arInletTemperature(1), streams.arInletTemperature(2),
                                     streams.arOutletTemperature(1), streams.arOutletTemperature(2)};
  const double lmtd =
      ComputeLmtdAndCorrection(temperatures, summary.control.FewerPasses(), PassArrangementCode(passes(1), passes(2)))
          .lmtd;
  // A simulation that ends at the pinch may leave the temperatures crossed by a hair, and then there is no log mean:
  // it is stored as not given, like the mean of a stream that changes phase, and no NaN reaches the host or a report.
  overall.OverallLmtd = std::isfinite(lmtd) ? lmtd : kNotGiven;
}

void SummarisePressureDrops(const SummaryContext& summary, Int design) {
  OverallResults& overall = summary.overall;
  PassResults& passes = summary.passes;
  for (Int s = 1; s <= kStreamCount; ++s) {
    const Int pass_count = summary.control.NumberOfPasses(s);
    overall.DPPlateTotal(s) = CollapseToPasses(passes.section_plate_dp, s, pass_count, passes.SectionCount);
    overall.DPPortTotal(s) = CollapseToPasses(passes.section_port_dp, s, pass_count, passes.SectionCount);
    SideOf(summary.designs, s).plate_dp(design) = overall.DPPlateTotal(s);
    SideOf(summary.designs, s).port_dp(design) = overall.DPPortTotal(s);
    if (summary.control.IncludeNozzDPCalc == YesNo::kYes) {
      overall.DpNozzTotal(s) = overall.DpNozzInlet(s) + overall.DpNozzOutlet(s);
    }
    SetMeanWallStress(summary, s, overall.DPPlateTotal(s));
  }
}

void SetMeanWallStress(const SummaryContext& summary, Int stream, double plate_loss) {
  const double gradient =
      plate_loss / Real(summary.control.NumberOfPasses(stream)) / summary.geometry.HeatTransferLength;
  summary.walls.arWallStress(stream) = WallShearStress(summary.geometry, stream, gradient);
}

void SetRequiredAreas(const SummaryContext& summary, const MessageLog& log) {
  const OverallResults& overall = summary.overall;
  SupplementaryResults& results = summary.supplementary;
  const auto required = [&](double coefficient) {
    return summary.streams.TotalHeatExchanged / (coefficient * overall.MTDCorrected);
  };
  results.arReqArea = {required(overall.HTCClean), required(overall.HTCDirty), required(overall.HTCMargin)};
  for (const Int basis : {kCleanBasis, kDirtyBasis}) {
    results.arAreaRatio2(basis) = overall.EffSurfTotal / results.arReqArea(basis);
  }
  if (results.arAreaRatio2(kDirtyBasis) < 1.0) {
    log.Record(MessageKind::kResultRemark, message::kAreaTooSmall,
               {.reals = {results.arReqArea(kDirtyBasis), overall.EffSurfTotal},
                .quantities = {Quantity::kArea, Quantity::kArea}});
  }
}

void SetResistances(const SummaryContext& summary) {
  const OverallResults& overall = summary.overall;
  const StreamPair& fouling = summary.walls.arFoulResistance;
  SupplementaryResults& results = summary.supplementary;
  results.ResHot = 1.0 / overall.HTCHotSide;
  results.ResFoulHot = fouling(1);
  results.ResWall = 1.0 / overall.HTCWall;
  results.ResFoulCold = fouling(2);
  results.ResCold = 1.0 / overall.HTCColdSide;
  for (Int s = 1; s <= kStreamCount; ++s) {
    // A resistance so small that its reciprocal overflows counts as none, so that no infinite coefficient is stored.
    if (fouling(s) > 0.0 && std::isfinite(1.0 / fouling(s))) results.arFoulHTC(s) = 1.0 / fouling(s);
  }
  results.arURes = {1.0 / overall.HTCClean, 1.0 / overall.HTCDirty, 1.0 / overall.HTCMargin};
  results.TRCleanPercent =
      Percentages({results.ResHot, 0.0, results.ResWall, 0.0, results.ResCold}, results.arURes(kCleanBasis));
  results.TRDirtyPercent = Percentages({results.ResHot, fouling(1), results.ResWall, fouling(2), results.ResCold},
                                       results.arURes(kDirtyBasis));
  results.PlateThCond = PlateWallConductivity(summary.geometry, EstimatedWallTemperature(summary));
}

void SetHoldUp(const SummaryContext& summary, const EndDensities& densities) {
  constexpr double kHalfPi = 1.57;
  ExchangerGeometry& plate = summary.geometry;
  const StreamPair& pitches = plate.PitchOnSide;
  const double port = plate.PortDiameter;
  plate.HoldUpArea = (plate.VerticalPortCentreDistance - port) * (plate.HorizontalPortCentreDistance + port);
  for (Int s = 1; s <= kStreamCount; ++s) {
    const double channels = Real(summary.overall.ExchangerNumber) * (pitches(s) - plate.PlateThickness) *
                            plate.HoldUpArea * Real(summary.control.TotalNumberChannels(s));
    const double ports = 2.0 * (kHalfPi * port * port * Real(summary.overall.PlatesTotal - 1) * pitches(s));
    plate.arResidenceVolume(s) = channels + ports;
    plate.arResidenceTime(s) = plate.arResidenceVolume(s) * densities.Mean(s) / summary.streams.arMassFlowRate(s);
  }
  summary.supplementary.TotalPackWeight =
      (plate.arResidenceVolume(1) + plate.arResidenceVolume(2)) * kWaterDensity + summary.supplementary.PackWeight;
}

void SetFiguresPerExchanger(const SummaryContext& summary) {
  const ExchangerGeometry& plate = summary.geometry;
  SupplementaryResults& results = summary.supplementary;
  for (Int s = 1; s <= kStreamCount; ++s) {
    results.FlowPerExch(s) = summary.streams.arMassFlowRate(s) / Real(summary.overall.ExchangerNumber);
  }
  results.PlatesPerExch = PlatesInPack(summary.control);
  results.PlateGap = (plate.PitchOnSide(1) + plate.PitchOnSide(2)) * 0.5 - plate.PlateThickness;
  results.ExchLMTD = ExchangerLmtd(summary.streams);
}

double ExchangerLmtd(const StreamData& streams) {
  if (streams.FlowArrangementCode == FlowArrangement::kOther) return kNotGiven;
  const bool counter_current = streams.FlowArrangementCode == FlowArrangement::kCounterCurrent;
  const StreamPair& inlet = streams.arInletTemperature;
  const StreamPair& outlet = streams.arOutletTemperature;
  const double a = inlet(1) - (counter_current ? outlet(2) : inlet(2));
  const double b = outlet(1) - (counter_current ? inlet(2) : outlet(2));
  // Both differences are negative where stream 2 is the hot one, and so is the mean that hosts read.
  if (a == b) return a;
  if (!(a * b > 0.0)) return kNotGiven;
  // Where the two differences nearly agree, as in a balanced exchanger, their rounded ratio has lost their last digits,
  // and its log would put the mean off by as much as a quarter: there the log is formed as log1p((a - b) / b).
  // Elsewhere the log of the ratio holds its digits, where log1p would lose some at a close approach (a far below b).
  constexpr double kNearlyEqual = 1e-3;
  if (std::abs(a - b) <= kNearlyEqual * std::abs(b)) return (a - b) / std::log1p((a - b) / b);
  return (a - b) / std::log(a / b);
}

double NozzleOutsideDiameter(double inside_diameter) {
  return inside_diameter + 2.0 * LookUpNozzleWallThickness(DiameterKind::kInside, inside_diameter);
}

}  // namespace plate
