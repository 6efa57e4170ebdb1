/*
 * Prints a one-page style summary of a finished case, or a short failure banner when the run
 * stopped at some stage. WriteBriefOutput makes that choice first, so after a failure no result is
 * read or printed. Otherwise the banner, geometry, process data and results follow in that order,
 * through one Printer and one ReportUnits, which converts figures just before they are printed.
 * The layouts are Fortran formats whose fields take the arguments in order, so a layout and its
 * argument list must be changed together.
 */
#include <string>

#include "report/print/print_sections.h"
#include "report/print/printer.h"
#include "report/print/report_units.h"

namespace plate {
namespace {

// Each word is padded to seven characters, the width of the A7 field in the three headings that
// use it.
std::string_view UnitsWord(const ReportUnits& units) { return units.Choose(" S. I. ", "BRITISH", "METRIC "); }

void WriteBanner(const Printer& out, const ReportContext& report, const ErrorWarningCounts& counts) {
  const auto& job = report.texts.item_number;
  // The banner names the design whose figures follow, which the case's options may have chosen over the best one.
  const Int design = report.geometry.DescribedDesignCase;
  // Checking and simulation print the job alone, while the two design modes also print the design
  // number. An unset mode gets no title line, but the line of message counts below is still
  // written.
  switch (report.control.CalcMode) {
    case CalculationMode::kChecking:
      out.Write("/,'     VELKA KORVEX 2006  -  CHECKING  - FOR JOB NUMBER:- ',A", job);
      break;
    case CalculationMode::kSimulation:
      out.Write("/,'     VELKA KORVEX 2006  - SIMULATION - FOR JOB NUMBER:- ',A", job);
      break;
    case CalculationMode::kDesign:
      out.Write("/,'     VELKA KORVEX 2006  DESIGN (',I2,') FOR JOB NUMBER:- ',A", design, job);
      break;
    case CalculationMode::kDesignWithGivenPlate:
      out.Write("/,'     VELKA KORVEX 2006  EXTEND (',I2,') FOR JOB NUMBER:- ',A", design, job);
      break;
    case CalculationMode::kUnset:
      break;
  }
  out.Write("16X,I3,' WARNING MESSAGES ',I3,' ERROR MESSAGES '", counts.warnings, counts.errors);
}

void WriteGeometry(const Printer& out, const ReportContext& report, const ReportUnits& units) {
  const CaseControl& control = report.control;
  const ExchangerGeometry& geometry = report.geometry;
  const OverallResults& overall = report.overall;
  out.Write("/,'        GEOMETRIC DETAILS - ',A7,' UNITS'", UnitsWord(units));
  out.Write("' TOTAL PLATES / EXCHANGERS / AREA .......',6X,I4,' / ',8X,I2,' / ',F10.2", overall.PlatesTotal,
            overall.ExchangerNumber, units.Area(overall.EffSurfTotal));
  // Each stream gives its passes, then its channels, so the arguments run stream 1 pair first, not
  // quantity by quantity.
  out.Write("' PASSES : CHANNELS       STR1/STR2 ...... ',1X,I3,' :',I4,' / ',1X,I3,' :',I4", control.NumberOfPasses(1),
            control.TotalNumberChannels(1), control.NumberOfPasses(2), control.TotalNumberChannels(2));
  out.Write("' INLET : OUTLET POINT    STR1/STR2 ...... ',4X,I2,' :',I2,' / ',4X,I2,' :',I2", control.InletPortPoint(1),
            control.OutletPortPoint(1), control.InletPortPoint(2), control.OutletPortPoint(2));
  out.Write("' PLATE LENGTH / WIDTH / PORT DIAMETER ... ',F10.1,' / ',F10.1,' / ',F10.1",
            units.Length(overall.PlateLength), units.Length(overall.ResultPlateWidth),
            units.Length(geometry.PortDiameter));
  out.Write("' PLATE PITCH / THICKNESS / CHEV. ANGLE .. ',F10.2,' / ',F10.3,' / ',F10.1",
            units.Length(geometry.CompressedPlatePitch), units.Length(geometry.PlateThickness),
            units.Angle(geometry.ChevronAngle));
}

void WriteProcess(const Printer& out, const StreamData& streams, const ReportUnits& units) {
  out.Write("'          PROCESS DETAILS - ',A7,' UNITS'", UnitsWord(units));
  out.Write("' TOTAL MASS FLOW RATE    STR1/STR2 ...... ',F10.0,' / ',F10.0", units.MassFlow(streams.arMassFlowRate(1)),
            units.MassFlow(streams.arMassFlowRate(2)));
  out.Write("' INLET TEMPERATURE       STR1/STR2 ...... ',F10.2,' / ',F10.2",
            units.Temperature(streams.arInletTemperature(1)), units.Temperature(streams.arInletTemperature(2)));
  out.Write("' OUTLET TEMPERATURE      STR1/STR2 ...... ',F10.2,' / ',F10.2",
            units.Temperature(streams.arOutletTemperature(1)), units.Temperature(streams.arOutletTemperature(2)));
}

// Chooses one layout for all four velocities from the largest, so that they share their decimals.
// The limits lie just under the point where a field would fill up: 99.997 in F5.2 would round to
// 100.00, six columns wide, but being above 99 it goes to F5.1. Exactly 9.0 still takes the
// narrowest layout and prints as 9.00.
RuntimeLayout VelocityLayout(double largest) {
  if (largest > 9999.0) return {"A,4X,F6.0,' : ',F6.0,'  /  ',F6.0,' : ',F6.0"};
  if (largest > 999.0) return {"A,4X,F5.0,' : ',F5.0,'  /  ',F5.0,' : ',F5.0"};
  if (largest > 99.0) return {"A,4X,F5.1,' : ',F5.1,'  /  ',F5.1,' : ',F5.1"};
  if (largest > 9.0) return {"A,3X,F5.2,' : ',F5.2,'  /  ',F5.2,' : ',F5.2"};
  return {"A,3X,F4.2,' : ',F4.2,'  /  ',F4.2,' : ',F4.2"};
}

void WriteVelocities(const Printer& out, const ReportContext& report, const ReportUnits& units) {
  const StreamPair& channel = report.streams.arMaxPlateVel;
  const StreamPair& port = report.overall.arMaxPortVel;
  // The largest velocity is converted before the layout is chosen, because the limits apply to
  // printed figures: 4 M/S fits F4.2, but the same speed is about 13.1 FT/S and needs F5.2. This
  // relies on MaxVelocity being no smaller than the four values printed.
  out.Write(VelocityLayout(units.Velocity(report.overall.MaxVelocity)), " MAX PLATE:PORT VELOCITY STR1/STR2 ......",
            units.Velocity(channel(1)), units.Velocity(port(1)), units.Velocity(channel(2)), units.Velocity(port(2)));
}

void WriteFouling(const Printer& out, const ReportContext& report, const ReportUnits& units) {
  // Both results are ten characters wide, so the slashes stay in line whether a stream has a
  // resistance or dashes. The threshold is applied to the stored value, before conversion.
  const auto field = [&](double resistance) -> std::string {
    // A resistance is printed in the reciprocal unit of a coefficient, as the resistance times that unit's factor;
    // dividing by the printed unit coefficient instead can land a halfway value on the other side of its last digit.
    return resistance > kLeastPrintedResistance ? FormatRecord("F10.7", units.Resistance(resistance)) : "     ---- ";
  };
  const StreamPair& fouling = report.walls.arFoulResistance;
  const double extra = report.overall.ExtraFoulingResistance;
  // The extra resistance gets a column, and a label that names it, only when it is large enough to
  // print. Otherwise the line has the two streams alone.
  if (extra > kLeastPrintedResistance) {
    out.Write("' FOULING RESISTANCE STR1/STR2/EXTRA ..... ',A,' / ',A,' / ',A", field(fouling(1)), field(fouling(2)),
              field(extra));
  } else {
    out.Write("' FOULING RESISTANCE      STR1/STR2 ...... ',A,' / ',A", field(fouling(1)), field(fouling(2)));
  }
}

void WriteDuty(const Printer& out, const ReportContext& report, const ReportUnits& units) {
  const OverallResults& overall = report.overall;
  const double duty = units.HeatLoad(report.streams.TotalHeatExchanged);
  const double effective_mtd = units.TemperatureDifference(overall.MTDCorrected);
  // With the flag at 1 the one-pass temperature difference is left out, and the label no longer
  // calls the effective one weighted.
  if (overall.PhaseChangeFlag == 1) {
    out.Write("' HEAT DUTY / EFFECTIVE MTD .............. ',F10.1,' / ',F10.1", duty, effective_mtd);
  } else {
    out.Write("' HEAT DUTY / EFF WTD MTD / 1 PASS MTD ... ',F10.1,' / ',F10.1,' / ',F10.1", duty, effective_mtd,
              units.TemperatureDifference(overall.OverallLmtd));
  }
  // Both branches print the same reciprocal and only the label depends on the mode. A RatingRatio
  // of 0.8 prints as 1.250, as a duty ratio in a simulation and as an area ratio in the other
  // modes.
  if (report.control.CalcMode == CalculationMode::kSimulation) {
    out.Write("' DUTY RATIO - ACTUAL/INITIAL............. ',F10.3", 1.0 / overall.RatingRatio);
  } else {
    out.Write("' AREA RATIO - ACTUAL/REQD ............... ',F10.3", 1.0 / overall.RatingRatio);
  }
}

void WriteResults(const Printer& out, const ReportContext& report, const ReportUnits& units) {
  const OverallResults& overall = report.overall;
  out.Write("'                  RESULTS - ',A7,' UNITS'", UnitsWord(units));
  out.Write("' TOTAL PRESSURE DROP     STR1/STR2 ...... ',F10.2,' / ',F10.2", units.Pressure(overall.DPTotal(1)),
            units.Pressure(overall.DPTotal(2)));
  // The helpers write their lines at once, so the place of each call here sets the order of the
  // printed lines.
  WriteVelocities(out, report, units);
  out.Write("' COEFFICIENT        STR1/STR2/WALL ...... ',F10.0,' / ',F10.0,' / ',F10.0",
            units.Coefficient(overall.HTCHotSide), units.Coefficient(overall.HTCColdSide),
            units.Coefficient(overall.HTCWall));
  WriteFouling(out, report, units);
  out.Write("' OVERALL COEFF.  CLEAN/DIRTY/+MARGIN .... ',F10.0,' / ',F10.0,' / ',F10.0",
            units.Coefficient(overall.HTCClean), units.Coefficient(overall.HTCDirty),
            units.Coefficient(overall.HTCMargin));
  WriteDuty(out, report, units);
}

/// What went wrong at a stage, whatever the mode; empty for a stage that no case has.
std::string_view FailureAt(RunStage stage) {
  // The tests below depend on the declared order of RunStage. Each one takes the stages from its
  // own start up to the next boundary, so a stage between kProperties and kHeatLoad would count as
  // a properties failure. Only kResults itself reaches the last return.
  if (stage < RunStage::kInput || stage > RunStage::kResults) return {};
  if (stage < RunStage::kProperties) return " *** FATAL ERROR FOUND WHILE CHECKING INPUT";
  if (stage < RunStage::kHeatLoad) return " *** FATAL ERROR FOUND IN PHYSICAL PROPERTIES DATA";
  if (stage < RunStage::kMainCalculation) return " *** FATAL ERROR FOUND WHILE CHECKING HEAT LOADS";
  if (stage < RunStage::kResults) return " *** FATAL ERROR FOUND - PASS LAYOUT TOO COMPLEX";
  return " *** FATAL ERROR FOUND WHILE ATTEMPTING A DESIGN";
}

void WriteFatalErrorBanner(const Printer& out, RunStage stage) {
  // A stage without a message skips this line, and the reader still gets the pointer to the
  // detailed output below.
  if (const std::string_view failure = FailureAt(stage); !failure.empty()) out.Write("/,/,A", failure);
  out.Write("/,/,'     SEE LINEPRINTER OR 80 COLUMN OUTPUT FOR DETAILS'");
}

}  // namespace

void WriteBriefOutput(const ReportContext& report, Int unit, RunStage stage, const ErrorWarningCounts& counts) {
  const Printer out(report, unit);
  // Any stage after kNone means that the run failed there. Returning here keeps the figures of an
  // incomplete case off the page.
  if (stage > RunStage::kNone) return WriteFatalErrorBanner(out, stage);
  const ReportUnits units(report.control.OutputUnits, AbsoluteBritishScale::kFahrenheit);
  WriteBanner(out, report, counts);
  WriteGeometry(out, report, units);
  WriteProcess(out, report.streams, units);
  WriteResults(out, report, units);
}

}  // namespace plate
