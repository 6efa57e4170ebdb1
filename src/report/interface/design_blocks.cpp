// The blocks that hold the results of a design.

#include <algorithm>

#include "exchanger/geometry/plate_pack_weight.h"
#include "report/design_values.h"
#include "report/interface/blocks.h"

namespace plate {
namespace {

// Writes exactly two value lines, so that the two streams together make up the last four of the
// seven lines that the block states.
void WriteSideResults(const ReportContext& report, const BlockWriter& out, Int design, Int stream) {
  const DesignResults& designs = report.designs;
  const auto side = SideOf(designs, stream);
  // The line begins with the port loss, where a rating has the total pressure drop.
  out.Values(side.port_dp(design), side.plate_dp(design), side.dp_fraction(design), side.film_coefficient(design),
             side.shear_stress(design));
  out.Values(PortVelocityOfDesign(designs, report.selection, design, stream), side.channel_velocity(design),
             designs.arHoldUpVolume(design), side.residence_time(design));
}

// Only the summarised design has overall results beyond those of the design table.
void WriteResultsOfDesign(const ReportContext& report, const BlockWriter& out, Int design, bool summarised) {
  const DesignResults& designs = report.designs;
  const OverallResults& overall = report.overall;
  const std::string_view name = summarised ? "RES" : "RES0";
  // One flag for the whole design: the risk in either stream sets it, and it is written as 1 or 0.
  const bool port_loss =
      RisksMaldistribution(report.selection, design, 1) || RisksMaldistribution(report.selection, design, 2);
  const double corrected_mtd = designs.DesignLmtd * designs.arCorrectionFactor(design);
  // An area ratio of 1.1 with a fouling margin of 10 percent gives 1.1 * 110 - 100 = 21 percent.
  const double margin = MarginOfDesign(designs, design, report.streams.FoulingMargin);

  out.Open(name);
  // Both forms of the block have seven value lines: this one, two of overall results and two for
  // each stream. A line added to one branch below has to be added to the other as well.
  out.Values(ValuesOnLines(7), design, designs.arPlateType(design), port_loss, designs.arVelocityLimited(design));
  if (summarised) {
    out.Values(designs.DesignLmtd, corrected_mtd, margin, overall.HTCClean, overall.HTCDirty, overall.HTCMargin);
    out.Values(overall.HTCWall, report.streams.TotalHeatExchanged, 1.0 / overall.RatingRatio);
  } else {
    out.Values(designs.DesignLmtd, corrected_mtd, margin, kNotGiven, designs.arUDirty(design));
    // An empty value line takes the place of the second line of overall results, so that the
    // stream results stand at the same position in RES and RES0.
    out.Values();
  }
  for (Int stream = 1; stream <= kStreamCount; ++stream) WriteSideResults(report, out, design, stream);
  out.Close(name);
}

// Hosts rely on a count above 10 reaching as far as the copy of the chosen design.
void ExtendDesignCountForHost(DesignResults& designs) {
  // Twelve designs become 14, while ten or fewer stay as they are, and the sum never exceeds
  // kDesignSlots. Each call adds again, so this may run only once for a case, after the blocks
  // that read the count.
  if (designs.NumberOfDesigns > 10) designs.NumberOfDesigns = std::min(designs.NumberOfDesigns + 2, kDesignSlots);
}

// Two passes of 10 channels give a total of 20 on the first line, and 10, 10, 0, 0, 0 after the
// empty slot of the second.
void WriteSideArrangement(const DesignResults& designs, const BlockWriter& out, Int design, Int stream) {
  const auto side = SideOf(designs, stream);
  const Int passes = side.passes(design);
  // All passes of a side have the same number of channels in a stored design, so the pass number
  // only decides between that number and 0.
  const auto channels = [&](Int pass) { return pass <= passes ? side.channels_per_pass(design) : 0; };
  out.Values(stream, passes * side.channels_per_pass(design), passes, side.inlet_port_point(design),
             side.outlet_port_point(design));
  out.Values(kNotGiven, channels(1), channels(2), channels(3), channels(4), channels(5));
}

}  // namespace

void WriteInterfaceDesignResults(const ReportContext& report, const BlockWriter& out, DesignBlocks which) {
  const Int count = StoredDesignCount(report.designs);
  if (which == DesignBlocks::kSummarised) {
    const Int design = report.geometry.DescribedDesignCase;
    // The described design may be 0 or lie outside the stored ones; the block is then left out
    // altogether.
    if (design >= 1 && design <= count) WriteResultsOfDesign(report, out, design, true);
    return;
  }
  for (Int design = 1; design <= count; ++design) WriteResultsOfDesign(report, out, design, false);
  // Closes the section that WriteInterfaceDesignIndex opened, so the index, the plate types and
  // the geometry have to be written between that call and this one.
  out.Close("DESI");
  ExtendDesignCountForHost(report.designs);
}

void WriteInterfaceDesignIndex(const ReportContext& report, const BlockWriter& out) {
  const DesignResults& designs = report.designs;
  // Cells past the last design are written as not given, and the type look-up below does not read
  // the results there. The index thus has the same length for any number of designs.
  const auto number = [&](Int design) { return design <= designs.NumberOfDesigns ? Real(design) : kNotGiven; };
  const auto type = [&](Int design) {
    return design <= designs.NumberOfDesigns ? Real(designs.arPlateType(design)) : kNotGiven;
  };
  out.Open("DESI");
  out.Open("INDE");
  out.Values(ValuesOnLines(5), designs.NumberOfDesigns, StoredPlateTypeCount(designs));
  // Three pairs of number and type fill a line. With four designs the second line holds design 4,
  // its type and four values not given. The block states five lines as a constant, so that figure
  // and kMaxDesigns have to change together.
  for (Int first = 1; first <= kMaxDesigns; first += 3) {
    out.Values(number(first), type(first), number(first + 1), type(first + 1), number(first + 2), type(first + 2));
  }
  out.Close("INDE");
}

void WriteInterfacePlateTypes(const ReportContext& report, const BlockWriter& out) {
  const DesignResults& designs = report.designs;
  for (Int type = 1; type <= StoredPlateTypeCount(designs); ++type) {
    // Width less horizontal port distance is the margin beside the ports on both sides together,
    // and the same margin is taken above and below them. With distances of 1.0 and 0.2 m and a
    // width of 0.4 m the length is 1.0 + 0.4 - 0.2 = 1.2 m.
    const double length = designs.TypeVertDist(type) + designs.TypeWidth(type) - designs.TypeHorizDist(type);
    out.Open("PLAT0");
    out.Values(ValuesOnLines(3), type, kNotGiven, 0);  // No points of a performance curve follow.
    out.Values(designs.TypeHorizDist(type), designs.TypeVertDist(type), report.geometry.PlateThickness,
               designs.TypePitch(type), designs.TypePortDiam(type), designs.TypeWidth(type));
    out.Values(designs.TypeArea(type), length, designs.TypeChevAngle(type));
    out.Close("PLAT0");
  }
}

void WriteInterfaceDesignGeometry(const ReportContext& report, const BlockWriter& out) {
  const DesignResults& designs = report.designs;
  for (Int design = 1; design <= StoredDesignCount(designs); ++design) {
    out.Open("GEOM0");
    // The six lines have the same layout as those of GEOM: this one, the weight, and two for each
    // stream.
    out.Values(ValuesOnLines(6), design, designs.arPlateType(design), designs.arNumberExchangers(design),
               TotalAreaOfDesign(designs, design), report.geometry.PlateMaterial);
    out.Values(PlatePackWeight(report.control, report.geometry, designs, design));
    for (Int stream = 1; stream <= kStreamCount; ++stream) WriteSideArrangement(designs, out, design, stream);
    out.Close("GEOM0");
  }
}

}  // namespace plate
