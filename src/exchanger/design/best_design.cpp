#include "exchanger/design/best_design.h"

#include "exchanger/design/feasibility.h"
#include "exchanger/geometry/pack_layout.h"
#include "exchanger/geometry/pass_arrangement.h"
#include "exchanger/geometry/plate_pack_weight.h"

namespace plate {
namespace {

constexpr Int kNoRisk = 1;
constexpr Int kMaldistributionRisk = 2;

// The largest share of a pressure drop that the ports may take without that risk.
constexpr double kPortShareLimit = 0.3;
constexpr double kPortShareLimitOfOneChannel = 0.45;

// Above the penalty of any design that the search stores.
constexpr double kPenaltyCeiling = 1e10;

// Port points at the first section of the pack, and the bottom one at the last.
constexpr Int kAnyPort = 0;
constexpr Int kTopPort = 1;
constexpr Int kBottomPort = 4;
constexpr Int kFarBottomPort = 3;

void FlagMaldistribution(Int design, DesignResults& designs, DesignSelection& selection) {
  for (Int s = 1; s <= kStreamCount; ++s) {
    const DesignSide side = SideOf(designs, s);
    const double port_share_limit = side.channels_per_pass(design) == 1 ? kPortShareLimitOfOneChannel : kPortShareLimit;
    if (side.port_dp(design) / side.total_dp(design) > port_share_limit) {
      (s == 1 ? selection.arMaldFlagHot : selection.arMaldFlagCold)(design) = 1;
    }
  }
  const bool flagged = RisksMaldistribution(selection, design, 1) || RisksMaldistribution(selection, design, 2);
  if (flagged) ++selection.NumberMaldDesigns;
  designs.arMaldDis(design) = flagged ? kMaldistributionRisk : kNoRisk;
}

/// Where some design is free of the risk, one that has it displaces no other feasible design, however small it is.
bool Displaces(const DesignResults& designs, bool all_flagged, Int design, Int choice) {
  const bool smaller = designs.arTotalArea(design) < designs.arTotalArea(choice);
  if (all_flagged) return smaller;
  return designs.arMaldDis(design) == kNoRisk && (smaller || designs.arMaldDis(choice) != kNoRisk);
}

Int BestDesign(const DesignResults& designs, const DesignSelection& selection) {
  const Int count = StoredDesignCount(designs);
  Int best_feasible = 0;
  // Design 1 stands until a penalty below the ceiling is found. Were there no choice at all, the summary would have no
  // design to load and report.
  Int least_penalty = 1;
  double least = kPenaltyCeiling;
  for (Int d = 1; d <= count; ++d) {
    const double penalty = PenaltyOfDesign(designs, d);
    if (!IsFeasible(penalty)) {
      if (penalty < least) {
        least = penalty;
        least_penalty = d;
      }
    } else if (best_feasible == 0 || Displaces(designs, selection.NumberMaldDesigns == count, d, best_feasible)) {
      best_feasible = d;
    }
  }
  return best_feasible != 0 ? best_feasible : least_penalty;
}

double FlowAreaRatio(const DesignResults& designs, Int type) {
  return designs.TypeWidth(type) * (designs.TypePitch(type) - designs.DesignPlateThickness) /
         (3.14159 * Square(designs.TypePortDiam(type)) * 0.25);
}

/// A stream condenses from the top and boils from the bottom.
Int NaturalInlet(PhaseClass phases) {
  if (phases == PhaseClass::kCondensing) return kTopPort;
  return phases == PhaseClass::kEvaporating ? kBottomPort : kAnyPort;
}

void SetPortPoints(const CaseControl& control, Int design, DesignResults& designs) {
  Int inlet_1 = NaturalInlet(control.PhaseChangeClass(1));
  Int inlet_2 = NaturalInlet(control.PhaseChangeClass(2));
  if (inlet_1 == kAnyPort) inlet_1 = inlet_2 == kTopPort ? kBottomPort : kTopPort;
  if (inlet_2 == kAnyPort) inlet_2 = inlet_1 == kTopPort ? kBottomPort : kTopPort;

  const Int passes_1 = designs.arNumberPassHot(design);
  if (passes_1 > 1 && inlet_1 == kBottomPort) inlet_1 = kFarBottomPort;
  const Int outlet_1 = OutletPointAfterPasses(inlet_1, passes_1);
  // A phase change keeps the direction that it was designed for: rising, steam condenses far worse than falling.
  const bool may_follow = NaturalInlet(control.PhaseChangeClass(2)) == 0 || EndOfPort(outlet_1) == EndOfPort(inlet_2);
  if (passes_1 > 1 && may_follow) inlet_2 = outlet_1;

  designs.arInletPortPointHot(design) = inlet_1;
  designs.arInletPortPointCold(design) = inlet_2;
  designs.arOutletPortPointHot(design) = outlet_1;
  designs.arOutletPortPointCold(design) = OutletPointAfterPasses(inlet_2, designs.arNumberPassCold(design));
}

/// The two overall coefficients are not copied, and the plate-type columns go by the design's number, not its type's.
void CopyEntry(Int from, Int to, DesignResults& designs, DesignSelection& selection) {
  const auto copy = [&](auto&... columns) { ((columns(to) = columns(from)), ...); };
  copy(designs.arPlateType, designs.arVelocityLimited, designs.arDesignDisplayNumber, designs.arNumberExchangers,
       designs.arMaldDis, designs.arCorrectionFactor, designs.arAreaRatio, designs.arHoldUpVolume, designs.arTotalArea,
       designs.ProgramMode);
  copy(designs.arHorizDist, designs.arVertDist, designs.arPortDiam, designs.arPitch, designs.arPlateWidth,
       designs.arPlateArea, designs.arChevAngle);
  for (Int s = 1; s <= kStreamCount; ++s) {
    const DesignSide side = SideOf(designs, s);
    copy(side.passes, side.channels_per_pass, side.channels, side.inlet_port_point, side.outlet_port_point,
         side.port_dp, side.plate_dp, side.total_dp, side.dp_fraction, side.film_coefficient, side.residence_time,
         side.channel_velocity, side.shear_stress);
  }
  copy(selection.arWeight, selection.arMaldFlagHot, selection.arMaldFlagCold);
  copy(designs.TypeHorizDist, designs.TypeVertDist, designs.TypePortDiam, designs.TypePitch, designs.TypeWidth,
       designs.TypeArea, designs.TypeChevAngle, selection.TypeFlowAreaRatio);
}

}  // namespace

void SelectBestDesign(const CaseControl& control, const ExchangerGeometry& geometry, DesignResults& designs,
                      DesignSelection& selection) {
  const Int count = StoredDesignCount(designs);
  selection.NumberMaldDesigns = 0;
  for (Int d = 1; d <= count; ++d) {
    FlagMaldistribution(d, designs, selection);
    designs.arTotalArea(d) = Real(designs.arNumberExchangers(d) * ThermalPlatesOfDesign(designs, d)) *
                             designs.TypeArea(designs.arPlateType(d));
    designs.ProgramMode(d) = Code(control.CalcMode);
    selection.arWeight(d) = PlatePackWeight(control, geometry, designs, d);
    SetPortPoints(control, d, designs);
  }
  for (Int t = 1; t <= StoredPlateTypeCount(designs); ++t) selection.TypeFlowAreaRatio(t) = FlowAreaRatio(designs, t);

  selection.ChosenDesign = BestDesign(designs, selection);
  CopyEntry(selection.ChosenDesign, count + 2, designs, selection);
}

}  // namespace plate
