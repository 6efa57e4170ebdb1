#include "report/summary/design_summary.h"

#include "exchanger/correlations/port_losses.h"
#include "exchanger/design/trial_rating.h"
#include "exchanger/geometry/pack_layout.h"
#include "exchanger/geometry/plate_geometry.h"
#include "exchanger/rating/rating.h"
#include "report/summary/stream_ends.h"
#include "report/summary/summary_steps.h"

namespace plate {
namespace {

constexpr double kNozzleLength = 0.3;  // m

void LoadPlate(const DesignResults& designs, Int design, ExchangerGeometry& plate) {
  const Int type = designs.arPlateType(design);
  plate.DescribedDesignCase = design;
  plate.DescribedPlateType = type;
  plate.HorizontalPortCentreDistance = designs.TypeHorizDist(type);
  plate.VerticalPortCentreDistance = designs.TypeVertDist(type);
  plate.PortDiameter = designs.TypePortDiam(type);
  plate.PlateWidth = designs.TypeWidth(type);
  plate.AreaOfPlate = designs.TypeArea(type);
  plate.ChevronAngle = designs.TypeChevAngle(type);
  plate.PlateThickness = designs.DesignPlateThickness;
  plate.CompressedPlatePitch = designs.TypePitch(type);
  plate.PitchOnSide.fill(plate.CompressedPlatePitch);
  DerivePlateGeometry(plate, CalculationMode::kChecking);
}

void LoadArrangement(const DesignResults& designs, Int design, CaseControl& control) {
  control.ExchangerNumber = designs.arNumberExchangers(design);
  for (Int s = 1; s <= kStreamCount; ++s) {
    const DesignSide side = SideOf(designs, s);
    SetEqualPasses(control, s, side.passes(design), side.channels_per_pass(design));
    control.InletPortPoint(s) = side.inlet_port_point(design);
    control.OutletPortPoint(s) = side.outlet_port_point(design);
  }
}

void SetSize(const SummaryContext& summary, Int design) {
  OverallResults& overall = summary.overall;
  const Int thermal_plates = ThermalPlatesOfDesign(summary.designs, design);
  overall.ExchangerNumber = summary.designs.arNumberExchangers(design);
  overall.EffSurfTotal = Real(thermal_plates) * Real(overall.ExchangerNumber) * summary.geometry.AreaOfPlate;
  overall.PlatesTotal = (thermal_plates + kEndPlates) * overall.ExchangerNumber;
  SetPlateOutline(summary);
}

void LoadPressureDrops(const SummaryContext& summary, Int design) {
  // While the outlet pressures are still those of the search, so that the parts add up to the stored total.
  SetNozzleLossesAtEnds(summary);
  // The drops of the passes are those of this design alone, or none.
  summary.passes.section_plate_dp.fill(kNotGiven);
  summary.passes.section_port_dp.fill(kNotGiven);
  OverallResults& overall = summary.overall;
  for (Int s = 1; s <= kStreamCount; ++s) {
    const DesignSide side = SideOf(summary.designs, s);
    overall.DPTotal(s) = side.total_dp(design);
    overall.DPPlateTotal(s) = side.plate_dp(design);
    overall.DPPortTotal(s) = side.port_dp(design);
    overall.DpNozzTotal(s) = kNotGiven;
    summary.streams.arOutletPressure(s) = summary.streams.arInletPressure(s) - overall.DPTotal(s);
  }
}

/// Rates the design and takes its pressure drops and coefficients from that; false when it cannot be rated.
bool SummariseRating(const SummaryContext& summary, const InputValues& input, Int design, MessageTable& messages) {
  ErrorWarningCounts own_counts;
  if (!TryRating(summary, input, {messages, own_counts})) return false;
  // The design's plate and port losses become those of this rating, while its total stays the search's: the table then
  // shows for this design what its reports show, and the total by which the designs were ranked is kept.
  SummarisePressureDrops(summary, design);
  AverageSections(summary);
  SetOverallCoefficients(summary);
  SetMeanTemperatureDifferences(summary);
  return true;
}

void ShareStoredPressureDrops(const SummaryContext& summary, Int stream) {
  OverallResults& overall = summary.overall;
  const Int passes = summary.control.NumberOfPasses(stream);
  for (Int pass = 1; pass <= passes; ++pass) {
    summary.passes.section_port_dp(pass, stream) = overall.DPPortTotal(stream) / Real(passes);
    summary.passes.section_plate_dp(pass, stream) = overall.DPPlateTotal(stream) / Real(passes);
  }
  if (summary.control.IncludeNozzDPCalc == YesNo::kYes) {
    overall.DpNozzTotal(stream) = overall.DPTotal(stream) - overall.DPPortTotal(stream) - overall.DPPlateTotal(stream);
  }
  SetMeanWallStress(summary, stream, overall.DPPlateTotal(stream));
}

/// Takes the pressure drops and coefficients from the design table, where the wall is what the films and the fouling
/// leave of the overall resistance.
void SummariseStoredFigures(const SummaryContext& summary, Int design) {
  const DesignResults& designs = summary.designs;
  OverallResults& overall = summary.overall;
  for (Int s = 1; s <= kStreamCount; ++s) ShareStoredPressureDrops(summary, s);
  overall.HTCHotSide = designs.arFilmCoeffHot(design);
  overall.HTCColdSide = designs.arFilmCoeffCold(design);
  // The fouling layers are taken off one by one, as the films are; their sum taken first differs in the last bit.
  const StreamPair& fouling = summary.walls.arFoulResistance;
  overall.HTCWall = 1.0 / (1.0 / designs.arUDirty(design) - 1.0 / overall.HTCHotSide - 1.0 / overall.HTCColdSide -
                           fouling(1) - fouling(2));
  SetOverallCoefficients(summary);
  overall.MTDCorrected = designs.arCorrectionFactor(design) * designs.DesignLmtd;
  overall.OverallLmtd = designs.DesignLmtd;
  overall.RatingRatio = 1.0 / (designs.arAreaRatio(design) * (summary.streams.FoulingMargin * 0.01 + 1.0));
}

void SetAreaRatios(const SummaryContext& summary, const MessageLog& log) {
  constexpr double kLeastMargin = 0.00001;  // percent
  SetRequiredAreas(summary, log);
  if (summary.streams.FoulingMargin > kLeastMargin) {
    SupplementaryResults& results = summary.supplementary;
    results.arAreaRatio2(kMarginBasis) = summary.overall.EffSurfTotal / results.arReqArea(kMarginBasis);
  }
}

/// All passes of a design are alike, so one mass flux serves both ends.
void SummariseStream(const SummaryContext& summary, Int stream) {
  const CaseControl& control = summary.control;
  const double flow_area =
      Real(control.TotalNumberChannels(stream)) * Real(control.ExchangerNumber) * summary.geometry.ChannelFlowArea;
  const double mass_flux = summary.streams.arMassFlowRate(stream) * Real(control.NumberOfPasses(stream)) / flow_area;
  summary.supplementary.TotalFlowArea(stream) = flow_area;
  SetDimensionlessNumbers(summary, stream, {mass_flux, mass_flux}, summary.geometry.HydraulicDiameter);
  SummariseStreamEnds(summary, stream, {mass_flux, mass_flux});
}

void DescribeNozzles(ExchangerGeometry& plate) {
  plate.arNozType = {NozzleEnd::kInlet, NozzleEnd::kOutlet, NozzleEnd::kInlet, NozzleEnd::kOutlet};
  plate.arNozLength.fill(kNozzleLength);
  for (Int n = 1; n <= kNozzleCount; ++n) plate.arNozOD(n) = NozzleOutsideDiameter(plate.arNozID(n));
}

}  // namespace

void SummariseDesignResults(const SummaryContext& summary, const DesignSelection& selection, const InputValues& input,
                            Int design, const MessageLog& log) {
  const DesignResults& designs = summary.designs;
  ExchangerGeometry& plate = summary.geometry;
  SupplementaryResults& results = summary.supplementary;
  // A number that names no stored design gives the best one; taken as it stands, it would read past the table.
  if (design < 1 || design > StoredDesignCount(designs)) design = selection.ChosenDesign;

  LoadPlate(designs, design, plate);
  LoadArrangement(designs, design, summary.control);
  SetSize(summary, design);
  LoadPressureDrops(summary, design);
  const EndDensities densities = FindEndDensities(summary);
  SetPhaseChangeFlag(summary);
  summary.overall.ExtraFoulingResistance = 0.0;

  const bool rated = summary.control.DesignCalcMethod == DesignMethod::kFullRating &&
                     SummariseRating(summary, input, design, log.table);
  if (!rated) {
    SummariseStoredFigures(summary, design);
    // Even the best design may break its limits, and no rating has said so.
    for (Int s = 1; s <= kStreamCount; ++s) ReportPressureDrop(summary, s, log);
  }

  summary.streams.arMaxPlateVel = {designs.arChannelVelocityHot(design), designs.arChannelVelocityCold(design)};
  SetPortVelocities(summary, densities);
  SetAreaRatios(summary, log);
  SetResistances(summary);
  SetPhaseFlows(summary.streams);
  for (Int s = 1; s <= kStreamCount; ++s) SummariseStream(summary, s);

  results.PackWeight = selection.arWeight(design);
  results.MalDistribution = designs.arMaldDis(design);
  SetHoldUp(summary, densities);
  SetFiguresPerExchanger(summary);
  if (summary.control.IncludeNozzDPCalc == YesNo::kYes) DescribeNozzles(plate);
}

}  // namespace plate
