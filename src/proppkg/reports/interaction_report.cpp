#include "proppkg/reports/interaction_report.h"

#include <string>

namespace plate {
namespace {

constexpr Int kPairsPerLine = 3;

void WriteHeading(const ReportPass& pass) {
  pass.Write("/,'  *** INTERACTION DATA FOR THIS COMPONENT (I)',/");
  pass.Write("'      DATA BANK CODE / DATA SET NO. FOR 2ND COMPONENT J,',/,40X,'AND INTERACTION PARAMETERS K(I,J)'");
  pass.Write("6X,3('   CODE/SET(J)  K(I,J)')");
}

void WriteParameters(const ReportPass& pass, Int component, Int last_slot) {
  if (last_slot <= component) return;
  const PropertyPackageTables& tables = pass.report.tables;
  pass.AskForRoom((last_slot - component - 1) / kPairsPerLine + 7);
  WriteHeading(pass);
  std::string pairs;
  for (Int other = component + 1; other <= last_slot; ++other) {
    AppendRecord(pairs, "5X,I3,2X,I2,4X,F6.3", tables.component(other).ComponentBankCode, other,
                 tables.InteractionMatrix(component, other));
    if ((other - component) % kPairsPerLine != 0 && other != last_slot) continue;
    pass.Write("5X,A", pairs);
    pairs.clear();
  }
}

void WriteInputLines(const ReportPass& pass, Int component) {
  const PropertyInputStore& input = pass.report.input;
  bool found = false;
  for (Int row = 1; row <= input.counters.Line441Count; ++row) {
    if (input.ComponentTableRowOwner(row) != component) continue;
    if (!found) {
      pass.AskForRoom(7);
      WriteHeading(pass);
    }
    found = true;
    const Row<const double> values = input.Line441Rows(row);
    const Int count = IsValueGiven(values(5)) ? 6 : IsValueGiven(values(3)) ? 4 : 2;
    pass.Write("' 441',3X,3(5X,F6.0,2X,F9.3)", values.First(count));
  }
  if (found) return;
  pass.AskForRoom(2);
  pass.Write("/,'  *** NO INTERACTION DATA INPUT FOR THIS COMPONENT'");
}

}  // namespace

// Written to the unit of the component report's own pass. Choosing both units here as well, inside a report that goes
// to both, would put the table on the second unit ahead of that unit's report and on each unit twice.
void PrintInteractionData(const ReportPass& pass, Int component, Int last_slot) {
  if (pass.results()) {
    WriteParameters(pass, component, last_slot);
  } else {
    WriteInputLines(pass, component);
  }
}

}  // namespace plate
