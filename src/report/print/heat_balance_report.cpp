/*
 * Prints how the heat balance left the two streams, once for each destination that PrintCopies
 * finds. Each copy first asks for its room, then writes the load lines, the table of end states
 * and a closing rule. Both writers share one ReportUnits object, so their labels and values come
 * from the same output system.
 */
#include "report/exchanger_ends.h"
#include "report/print/print_sections.h"
#include "report/print/printer.h"
#include "report/print/report_units.h"

namespace plate {
namespace {

void WriteHeatLoads(const Printer& out, const StreamData& streams, const ReportUnits& units) {
  const std::string_view load_unit = units.Label(Quantity::kHeatLoad, 6);
  for (Int stream = 1; stream <= kStreamCount; ++stream) {
    out.Write("1X,'STREAM',I2,' :  MASS FLOW (',A,')',F9.1,' :  GIVEN HEAT LOAD (',A,')',F12.1", stream,
              units.Label(Quantity::kMassFlow, 4),
              units.ConvertByReciprocal(Quantity::kMassFlow, streams.arMassFlowRate(stream)), load_unit,
              units.ConvertByReciprocal(Quantity::kHeatLoad, streams.arStreamHeatLoad(stream)));
  }
  out.Write("32X,'ASSUMED OVERALL HEAT LOAD (',A,')',F12.1", load_unit,
            units.ConvertByReciprocal(Quantity::kHeatLoad, streams.TotalHeatExchanged));
}

void WriteEndStates(const Printer& out, const StreamData& streams, const ReportUnits& units) {
  out.Write("/,19X,'     PRESSURE  TEMPERATURE     ENTHALPY      QUALITY'");
  out.Write("19X,3(3X,A10),/", units.Label(Quantity::kPressure), units.Label(Quantity::kTemperature),
            units.Label(Quantity::kSpecificEnthalpy));
  for (const ExchangerEnd end : kExchangerEnds) {
    for (Int stream = 1; stream <= kStreamCount; ++stream) {
      const StatePoint state = EndStateOf(streams, stream, end);
      // Both layouts use 73 columns before the stream tag. Stream 2 starts its values 5 columns
      // further right (8X for 3X) and gives those 5 back before the tag (2X for 7X).
      const RuntimeLayout layout{stream == 1 ? "A17,3X,F7.3,6X,F7.2,4X,F9.2,6X,F7.3,7X,'STR 1'"
                                             : "A17,8X,F7.3,6X,F7.2,4X,F9.2,6X,F7.3,2X,'STR 2'"};
      out.Write(layout, EndLabel(end), units.ConvertByReciprocal(Quantity::kPressure, state.pressure),
                units.Temperature(state.temperature),
                units.ConvertByReciprocal(Quantity::kSpecificEnthalpy, state.enthalpy), state.quality);
    }
  }
}

}  // namespace

void WriteHeatBalance(const ReportContext& report, PrintControl& print) {
  // Blank lines count too: 3 for the title, 3 for the heat loads, 8 for the end states (two heads
  // of 2 lines and 4 rows) and 2 for the closing rule.
  constexpr Int kLines = 16;
  const ReportUnits units(report.control.OutputUnits, AbsoluteBritishScale::kKelvin);
  PrintCopies(report, print, [&](const Printer& out) {
    out.Announce(kLines);
    out.Write("/,' *** RESULTS OF HEAT BALANCE, BASED ON SPECIFIED INLET/OUTLET VALUES :-',/");
    WriteHeatLoads(out, report.streams, units);
    WriteEndStates(out, report.streams, units);
    out.Write("/,1X,78('-')");
  });
}

}  // namespace plate
