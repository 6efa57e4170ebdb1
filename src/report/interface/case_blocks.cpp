// The blocks that state the case: its titles, options, process data, plate and plate pack.

#include <cmath>

#include "exchanger/geometry/pass_arrangement.h"
#include "exchanger/geometry/plate_pack_weight.h"
#include "report/exchanger_ends.h"
#include "report/interface/blocks.h"
#include "streamprops/stream_state_record.h"

namespace plate {
namespace {

// TITL holds text lines alone, so unlike the value blocks it states no count of values.
void WriteTitle(const InputTexts& texts, const BlockWriter& out) {
  out.Open("TITL");
  out.Text(texts.title);
  out.Text(texts.item_number);
  for (const auto& line : texts.text_lines) out.Text(line);
  out.Close("TITL");
}

// Fills one value line whatever the mode, because CONT has already stated a count for seven lines.
// A design puts its plate types, its number of designs and the chosen design in slots 3 to 5.
// Every other mode writes 1 plate type there, and only a rating adds its section count in slot 6.
void WriteModeLine(const ReportContext& report, const BlockWriter& out) {
  const CalculationMode mode = report.control.CalcMode;
  if (IsDesignMode(mode)) {
    out.Values(mode, kStreamCount, StoredPlateTypeCount(report.designs), report.designs.NumberOfDesigns,
               report.selection.ChosenDesign);
  } else {
    out.Values(mode, kStreamCount, 1, kNotGiven, kNotGiven,
               IsRatingMode(mode) ? Real(report.passes.SectionCount) : kNotGiven);
  }
}

// Evaluates the state anew from the four quantities of the stream's end point and writes one line
// for each phase. The record carries both the input and the result, so these four fields have to
// be set before the call. Only the liquid has a fifth property, the surface tension; the slots
// left over are written as not given.
void WritePhaseProperties(const ReportContext& report, const BlockWriter& out, Int stream, const StatePoint& state) {
  StreamStateRecord record;
  record.pressure = state.pressure;
  record.temperature = state.temperature;
  record.enthalpy = state.enthalpy;
  record.quality = state.quality;
  EvaluateStreamState(report.properties, stream, PhaseTemperatureMode::kBulk, FlashKind::kAsGiven, DetailLevel::kFull,
                      record);
  const PhaseProperties& liquid = record.liquid;
  const PhaseProperties& vapour = record.vapour;
  out.Values(liquid.density, liquid.specific_heat, liquid.viscosity, liquid.conductivity, liquid.surface_tension);
  out.Values(vapour.density, vapour.specific_heat, vapour.viscosity, vapour.conductivity);
}

// Turns the stored logarithms of one curve point back into plain numbers. An index past the last
// point gives a default point, which lets the caller ask for the right-hand partner of an odd last
// point.
PerformancePoint PointOfCurve(const PerformanceCurves& curves, Int set, Int index) {
  PerformancePoint point;
  if (index > curves.PerfPointCount(set)) return point;
  if (const double ln = curves.LnReynolds(set, index); IsValueGiven(ln)) point.reynolds = std::exp(ln);
  if (const double ln = curves.LnFriction(set, index); IsValueGiven(ln)) point.friction = std::exp(ln);
  // The table stores ln(Cj Re), so the exponential is divided by the Reynolds number, which the
  // line for Reynolds must have set first. With Re = 1000 and a stored ln(10), Cj becomes 10 /
  // 1000 = 0.01.
  if (const double ln = curves.LnColburnRe(set, index); IsValueGiven(ln)) point.colburn = std::exp(ln) / point.reynolds;
  return point;
}

void WritePerformanceCurve(const ReportContext& report, const BlockWriter& out, Int set) {
  const PerformanceCurves& curves = report.performance;
  const Int points = curves.PerfPointCount(set);
  out.Values(ValuesOnLines(3), report.geometry.DescribedPlateType, kNotGiven, points, curves.PerfMethod(set));
  // With no point or a single one there is no table, and the curve consists of its first line
  // alone; the point count on that line tells a reader so.
  if (points <= 1) return;
  out.Comment("   Re            f           Cj           Re            f           Cj");
  // Two points share a line. Three points take two lines: points 1 and 2, then point 3 beside the
  // default point for index 4.
  for (Int index = 1; index <= points; index += 2) {
    const PerformancePoint left = PointOfCurve(curves, set, index);
    const PerformancePoint right = PointOfCurve(curves, set, index + 1);
    out.Values(left.reynolds, left.friction, left.colburn, right.reynolds, right.friction, right.colburn);
  }
}

}  // namespace

void WriteInterfaceTitleAndControl(const ReportContext& report, const BlockWriter& out, const OutputFlags& flags,
                                   const ErrorWarningCounts& counts) {
  WriteTitle(report.texts, out);

  const ProgramIdentity& program = report.run.identity;
  const BlockUnitSystems& input_units = report.input.units;
  out.Open("CONT");
  // The minor version goes into the two decimals, so major 3 with minor 7 is written as 3.07. This
  // needs a minor version below 100. The stated count covers this line and the six value lines
  // after it, and must change with them.
  out.Values(ValuesOnLines(7), InterfaceFormatVersion, Real(program.version_major) + 0.01 * Real(program.version_minor),
             program.day, program.month, program.year);
  WriteModeLine(report, out);
  out.Values(input_units.opts, input_units.geom, input_units.proc, kNotGiven, report.echo.target, report.echo.level);
  out.Values(counts.errors, counts.warnings);
  // The destination kNone is written as 0 and not as its own code; the others keep theirs.
  out.Values(report.control.OutputUnits,
             flags.property_output == PropertyDestination::kNone ? 0 : Code(flags.property_output));
  out.Values(flags.input_echo, flags.heat_balance, flags.pass_details, flags.design_note, flags.brief_output);
  out.Values(report.streams.FoulingMargin, report.geometry.PlateMaterial, report.control.FlowDistributionCalcs);
  out.Close("CONT");
}

void WriteInterfaceProcessBlock(const ReportContext& report, const BlockWriter& out) {
  const StreamData& streams = report.streams;
  const StreamWallData& walls = report.walls;
  for (Int stream = 1; stream <= kStreamCount; ++stream) {
    out.Open("PROC");
    // The nine lines are this one, two end states, two lines of phase properties for each end, and
    // two lines of user coefficients and limits.
    out.Values(ValuesOnLines(9), stream, streams.HeatBalanceMethod(stream), kNotGiven, kNotGiven,
               walls.arFoulResistance(stream));
    for (const ExchangerEnd end : kExchangerEnds) {
      const StatePoint state = EndStateOf(streams, stream, end);
      out.Values(state.pressure, state.temperature, state.enthalpy, state.quality, streams.arMassFlowRate(stream));
    }
    // A second pass over the ends, because readers expect both end states before the first line of
    // phase properties.
    for (const ExchangerEnd end : kExchangerEnds) {
      WritePhaseProperties(report, out, stream, EndStateOf(streams, stream, end));
    }
    const auto& multiplier = report.multipliers.arHTCMultiplier(stream);
    out.Values(walls.arUserLiquidHTC(stream), walls.arUserTwoPhaseHTC(stream), walls.arUserVaporHTC(stream),
               multiplier(kLiquidRegime), multiplier(kTwoPhaseRegime), multiplier(kVapourRegime));
    out.Values(streams.arMaxHeatFlux(stream), streams.arPortDPFraction(stream), streams.arMinPlateVel(stream),
               streams.arMaxPlateVel(stream), report.multipliers.arDPMultiplier(stream));
    out.Close("PROC");
  }
}

void WriteInterfacePlateBlock(const ReportContext& report, const BlockWriter& out) {
  const ExchangerGeometry& plate = report.geometry;
  out.Open("PLAT");
  out.Values(plate.HorizontalPortCentreDistance, plate.VerticalPortCentreDistance, plate.PlateThickness,
             plate.CompressedPlatePitch, plate.PortDiameter, report.overall.ResultPlateWidth);
  out.Values(plate.AreaOfPlate, report.overall.PlateLength, plate.ChevronAngle);
  // The symmetry code serves as the number of curves: a code of 2 writes sets 1 and 2.
  for (Int set = 1; set <= Code(plate.SymmetryCode); ++set) WritePerformanceCurve(report, out, set);
  out.Close("PLAT");
}

void WriteInterfaceGeometryBlock(const ReportContext& report, const BlockWriter& out) {
  const CaseControl& control = report.control;
  const ExchangerGeometry& geometry = report.geometry;
  const Int design = geometry.DescribedDesignCase;
  const Int thermal_plates = ThermalPlates(control.TotalNumberChannels(1), control.TotalNumberChannels(2));
  out.Open("GEOM");
  out.Values(ValuesOnLines(6), design, geometry.DescribedPlateType, report.overall.ExchangerNumber,
             Real(thermal_plates) * geometry.AreaOfPlate, geometry.PlateMaterial);
  // Design numbers start at 1, so a described design of 0 means that no stored design lies behind
  // the pack, and the weight is written as not given.
  out.Values(design > 0 ? PlatePackWeight(control, geometry, report.designs, design) : kNotGiven);
  for (Int stream = 1; stream <= kStreamCount; ++stream) {
    out.Values(stream, control.TotalNumberChannels(stream), control.NumberOfPasses(stream),
               control.InletPortPoint(stream), control.OutletPortPoint(stream));
    // The pass is the first index here and the stream the second. The line has room for five
    // passes after its empty first slot, and the value count of the block allows no further line.
    const auto channels = [&](Int pass) { return control.ChannelsPerPass(pass, stream); };
    out.Values(kNotGiven, channels(1), channels(2), channels(3), channels(4), channels(5));
  }
  out.Close("GEOM");
}

}  // namespace plate
