/*
 * Stores design candidates in at most kMaxDesigns slots and keeps their plate dimensions apart, as
 * types that several designs can share. A candidate first gets a slot, then a plate type, and then
 * its figures are written at that slot. When the table is full, the design with the largest area
 * gives way or the candidate is refused. PlateTypeUse counts the designs of each type, so that an
 * unused type can be overwritten. After the search the dimensions are copied from the types to the
 * designs. Slots and types count from 1; 0 means none.
 */
#include "exchanger/design/design_table.h"

#include <algorithm>
#include <cmath>

#include "data/unit_table.h"
#include "exchanger/design/feasibility.h"
#include "exchanger/geometry/plate_geometry.h"

namespace plate {
namespace {

// Plates that differ by no more than one degree and these are of one type.
constexpr double kSamePortDiameter = 0.001;  // m
constexpr double kSamePlateArea = 0.0001;    // m2

// The other dimensions are not compared. A plate that the search stretches by 1.3 grows in area,
// say from 0.5 to 0.65 m2, and so becomes a type of its own.
bool IsOfType(const ExchangerGeometry& plate, const DesignResults& designs, Int type) {
  return std::abs(plate.ChevronAngle - designs.TypeChevAngle(type)) <= kRadiansPerDegree &&
         std::abs(plate.PortDiameter - designs.TypePortDiam(type)) <= kSamePortDiameter &&
         std::abs(plate.AreaOfPlate - designs.TypeArea(type)) <= kSamePlateArea;
}

void WritePlateType(const ExchangerGeometry& plate, Int type, DesignResults& designs) {
  designs.TypeHorizDist(type) = plate.HorizontalPortCentreDistance;
  designs.TypeVertDist(type) = plate.VerticalPortCentreDistance;
  designs.TypePitch(type) = plate.CompressedPlatePitch;
  designs.TypePortDiam(type) = plate.PortDiameter;
  designs.TypeWidth(type) = plate.PlateWidth;
  designs.TypeArea(type) = plate.AreaOfPlate;
  designs.TypeChevAngle(type) = plate.ChevronAngle;
  // Held once for the whole table, so the latest new type sets it.
  designs.DesignPlateThickness = plate.PlateThickness;
}

/// Volume of a stream's channels in all exchangers, m3.
double HoldUp(const ExchangerGeometry& plate, const Candidate& candidate, Int stream) {
  return plate.ChannelVolume * Real(candidate.Channels(stream)) * candidate.exchangers;
}

// Measured against the whole allowance, unlike the candidate's dp_ratios, which set the plate loss
// against what ports and nozzles leave of it.
double DpFraction(const DesignContext& design, const Candidate& candidate, Int stream) {
  return candidate.TotalDp(design.overall, stream) / design.streams.arMaxDP(stream);
}

bool HoldsFeasibleDesignBesides(const DesignResults& designs, Int slot) {
  for (Int d = 1; d <= designs.NumberOfDesigns; ++d) {
    if (d != slot && IsFeasible(PenaltyOfDesign(designs, d))) return true;
  }
  return false;
}

void WriteOverall(const DesignContext& design, const Candidate& candidate, Int slot) {
  DesignResults& designs = design.designs;
  designs.arDesignDisplayNumber(slot) = slot;
  designs.arNumberExchangers(slot) = RoundToInt(candidate.exchangers);
  designs.arVelocityLimited(slot) = candidate.velocity_limited ? 1 : 0;
  designs.DesignLmtd = candidate.mean_difference.lmtd;
  designs.arCorrectionFactor(slot) = candidate.mean_difference.correction;
  designs.arAreaRatio(slot) = candidate.AreaRatio();
  designs.arUDirty(slot) = candidate.overall.dirty_coefficient;
  designs.arUDesign(slot) = candidate.overall.design_coefficient;
  designs.arHoldUpVolume(slot) = HoldUp(design.geometry, candidate, 1);
}

void WriteSide(const DesignContext& design, const Candidate& candidate, const FlowLimits& limits, Int stream,
               Int slot) {
  const ExchangerGeometry& plate = design.geometry;
  const CandidateSideEvaluation& found = candidate.sides(stream);
  const double mass_flow = design.streams.arMassFlowRate(stream);
  const DesignSide side = SideOf(design.designs, stream);
  side.passes(slot) = candidate.passes(stream);
  side.channels_per_pass(slot) = candidate.channels_per_pass(stream);
  side.channels(slot) = candidate.Channels(stream);
  side.film_coefficient(slot) = found.film_coefficient;
  side.port_dp(slot) = found.port_dp;
  side.plate_dp(slot) = found.plate_dp;
  side.total_dp(slot) = candidate.TotalDp(design.overall, stream);
  side.dp_fraction(slot) = DpFraction(design, candidate, stream);
  // The mass flow is that of all parallel exchangers, as is the volume: 0.02 m3 at 1000 kg/m3 and
  // 5 kg/s gives 4 s.
  side.residence_time(slot) = HoldUp(plate, candidate, stream) * limits.mean_density(stream) / mass_flow;
  // The smallest density gives the highest velocity. The flow divides among the channels of one
  // pass, not among all channels of the stream.
  side.channel_velocity(slot) = mass_flow / (limits.smallest_density(stream) * plate.ChannelFlowArea *
                                             Real(candidate.channels_per_pass(stream)) * candidate.exchangers);
  const PhaseClass phases = design.control.PhaseChangeClass(stream);
  if (phases == PhaseClass::kLiquid || phases == PhaseClass::kVapour) {
    // Force balance on a channel with two walls: 20000 Pa/m across a gap of 0.003 m gives 30 Pa.
    side.shear_stress(slot) = found.friction_gradient * MeanChannelGap(plate) / 2.0;
  }
}

}  // namespace

DesignTable::DesignTable(const DesignContext& design) : design_(design) {
  design.designs.NumberOfDesigns = 0;
  design.designs.NumberOfPlateTypes = 0;
  design.designs.arPlateType.fill(0);
}

void DesignTable::Store(const Candidate& candidate, const FlowLimits& limits) {
  // Only plates with a channel on both sides transfer heat: 10 and 10 channels have 19 plates
  // between them.
  const Int plates = candidate.Channels(1) + candidate.Channels(2) - 1;
  const double penalty =
      Penalty(candidate.AreaRatio(), {DpFraction(design_, candidate, 1), DpFraction(design_, candidate, 2)});
  const Int slot = TakeSlot(candidate.exchangers * Real(plates) * design_.geometry.AreaOfPlate, IsFeasible(penalty));
  // A refused candidate must not take a plate type, or the use counts would no longer match the
  // stored designs.
  if (slot == 0) return;
  // Must follow TakeSlot, which releases the type of a replaced design and may thereby free the
  // one needed here.
  design_.designs.arPlateType(slot) = TakePlateType();
  WriteOverall(design_, candidate, slot);
  for (Int s = 1; s <= kStreamCount; ++s) WriteSide(design_, candidate, limits, s, slot);
  last_slot_ = slot;
}

void DesignTable::CopyPlateDimensions() const {
  DesignResults& designs = design_.designs;
  for (Int d = 1; d <= designs.NumberOfDesigns; ++d) {
    const Int type = designs.arPlateType(d);
    designs.arHorizDist(d) = designs.TypeHorizDist(type);
    designs.arVertDist(d) = designs.TypeVertDist(type);
    designs.arPitch(d) = designs.TypePitch(type);
    designs.arPortDiam(d) = designs.TypePortDiam(type);
    designs.arPlateWidth(d) = designs.TypeWidth(type);
    designs.arPlateArea(d) = designs.TypeArea(type);
    designs.arChevAngle(d) = designs.TypeChevAngle(type);
  }
}

/// The smaller of the two stays, unless only the larger would leave the table with a feasible design: a full table
/// must neither lose its one feasible design to a smaller infeasible candidate nor refuse the only feasible one.
bool DesignTable::MayReplace(Int slot, double area, bool feasible) const {
  const DesignResults& designs = design_.designs;
  // Reads the stored figures of the slot, so it has to run before they are overwritten. With 10 m2
  // in the slot, a candidate of 12 m2 gets in only if it brings the sole feasible design; one of 8
  // m2 is refused only if it would remove it.
  const bool feasibility_decides =
      feasible != IsFeasible(PenaltyOfDesign(designs, slot)) && !HoldsFeasibleDesignBesides(designs, slot);
  return feasibility_decides ? feasible : area <= CandidateArea(slot);
}

/// 0 when the table is full and its largest design stays.
Int DesignTable::TakeSlot(double area, bool feasible) {
  DesignResults& designs = design_.designs;
  Int slot = 0;
  if (designs.NumberOfDesigns < kMaxDesigns) {
    slot = ++designs.NumberOfDesigns;
  } else {
    // The iterator distance counts from 0, the slots from 1. Of equally large designs the first is
    // taken.
    slot = std::ranges::max_element(CandidateArea) - CandidateArea.begin() + 1;
    if (!MayReplace(slot, area, feasible)) return 0;
    --PlateTypeUse(designs.arPlateType(slot));
  }
  CandidateArea(slot) = area;
  return slot;
}

/// The search never comes back to a plate, so only the last type can be that of the plate in hand.
Int DesignTable::TakePlateType() {
  DesignResults& designs = design_.designs;
  if (last_type_ == 0 || !IsOfType(design_.geometry, designs, last_type_)) {
    ++designs.NumberOfPlateTypes;
    // Beyond kMaxPlateTypes the counter still rises, but the number comes from a type that no
    // stored design uses.
    last_type_ = designs.NumberOfPlateTypes <= kMaxPlateTypes ? designs.NumberOfPlateTypes : FreePlateType();
    WritePlateType(design_.geometry, last_type_, designs);
  }
  ++PlateTypeUse(last_type_);
  return last_type_;
}

// Called only after more types than there are slots, hence with a full table whose replaced design
// has already given up its type. The remaining kMaxDesigns - 1 designs cannot occupy all types, so
// the search for a zero count succeeds.
Int DesignTable::FreePlateType() const {
  static_assert(kMaxPlateTypes >= kMaxDesigns, "The other designs must leave a type unused.");
  return std::ranges::find(PlateTypeUse, 0) - PlateTypeUse.begin() + 1;
}

}  // namespace plate
