#include <cstdlib>

#include "report/print/print_sections.h"
#include "report/print/printer.h"
#include "report/print/report_units.h"
#include "services/page_heading.h"

namespace plate {
namespace {

constexpr Int kFirstSectionLines = 13;  // Besides its rows: rule, heading and Reynolds numbers.
constexpr Int kLaterSectionLines = 6;
constexpr Int kHeadingLines = 6;
constexpr Int kRuleLines = 2;

/// The points of a section's profile that are printed.
struct PrintedPoints {
  Int first;
  Int step;
  Int count;
};

// The parallel sections of a single-pass exchanger are much alike, so the later ones show every fifth point.
PrintedPoints ChoosePoints(const PassProfiles& profiles, Int section, Int passes) {
  const Int first = profiles.ProfileFirstPoint(section);
  const Int span = profiles.ProfileLastPoint(section) - first;
  const Int step = section > 1 && passes == 1 && std::abs(span) == kSectionIncrements ? 5 : 1;
  return {.first = first, .step = step, .count = span / step + 1};
}

/// Announces lines; true when nothing but the page heading stands above them.
bool StartsPage(const Printer& out, const PrintControl& print, Int lines) {
  out.Announce(lines);
  return print.lines_used == kPageHeadingLines + lines;
}

void WriteHeading(const Printer& out, const ReportUnits& units) {
  out.Write("/,' *** DETAILED RESULTS ALONG EACH PASS:-'");
  out.Line(
      "  FRACTIONAL            PRESSURE          TEMPERATURE           QUALITY      HEAT LOAD     HEAT TRANSFER "
      "COEFF.");
  out.Write("'    DISTANCE',10X,A10,8X,A10,22X,A10,8X,A10,'    WALL+'", units.Label(Quantity::kPressure),
            units.Label(Quantity::kTemperature), units.Label(Quantity::kHeatLoad),
            units.Label(Quantity::kHeatTransferCoefficient));
  out.Line(
      "    FROM TOP      STR 1    STR 2     STR 1   WALL    STR 2    STR 1 STR 2                 STR 1   STR 2  "
      "FOULING");
}

void WriteRows(const Printer& out, const PassProfiles& profiles, const ReportUnits& units, Int section,
               const PrintedPoints& points) {
  for (Int row = 0; row < points.count; ++row) {
    const Int point = points.first + row * points.step;
    // A section that the rating did not reach runs from point 0 to point 0, which has no values. Its one row holds
    // not-given values, as the interface file's profile block does, and they are not converted, so that they print as
    // zeros like any value not given in a report (a converted temperature would read -273.15).
    const bool exists = Profile::HasIndex(point);
    const auto at = [&](const Profile& profile) { return exists ? profile(point, section) : kNotGiven; };
    const auto shown = [&](Quantity quantity, const Profile& profile) {
      return exists ? units.Convert(quantity, at(profile)) : kNotGiven;
    };
    out.Write("7X,F5.3,2X,2F9.3,2X,3F8.2,3X,2F6.3,2X,F10.1,2X,2F8.0,1X,F8.0", at(profiles.arDist),
              shown(Quantity::kPressure, profiles.arPressHot), shown(Quantity::kPressure, profiles.arPressCold),
              shown(Quantity::kTemperature, profiles.arTempHot), shown(Quantity::kTemperature, profiles.arTempWall),
              shown(Quantity::kTemperature, profiles.arTempCold), at(profiles.arQualityHot), at(profiles.arQualityCold),
              shown(Quantity::kHeatLoad, profiles.arHeatLoad),
              shown(Quantity::kHeatTransferCoefficient, profiles.arHTCHot),
              shown(Quantity::kHeatTransferCoefficient, profiles.arHTCCold),
              shown(Quantity::kHeatTransferCoefficient, profiles.arHTCWall));
  }
}

void WriteReynoldsNumbers(const Printer& out, const PassProfiles& profiles, Int section) {
  const auto at = [&](Int end) {
    return std::array{profiles.PassEndReLiquid(end, section, 1), profiles.PassEndReVapour(end, section, 1),
                      profiles.PassEndReLiquid(end, section, 2), profiles.PassEndReVapour(end, section, 2)};
  };
  out.Write("/,40X,'-----STREAM 1-----',3X,'-----STREAM 2-----'");
  out.Write("'   LIQUID, VAPOR REYNOLDS NOS. (TOP)',2(3X,F8.1,1X,F9.1)", at(kTopEnd));
  out.Write("29X,'(BOTTOM)',2(3X,F8.1,1X,F9.1)", at(kBottomEnd));
}

}  // namespace

void WritePassDetails(const ReportContext& report, PrintControl& print, Int passes) {
  if (print.line_printer_unit <= 0) return;
  const Printer out(report, print);
  const ReportUnits units(report.control.OutputUnits, AbsoluteBritishScale::kKelvin);
  const Int sections = report.passes.SectionCount;

  const Int opening_lines = kFirstSectionLines + ChoosePoints(report.profiles, 1, passes).count;
  out.Announce(opening_lines);
  if (print.lines_used > kPageHeadingLines + opening_lines) {
    out.Write("/,1X,103('-')");
  } else if (print.lines_used == kPageHeadingLines + opening_lines) {
    out.Count(-kRuleLines);  // A new page: its heading stands in for the rule.
  }
  for (Int section = 1; section <= sections; ++section) {
    const PrintedPoints points = ChoosePoints(report.profiles, section, passes);
    if (section == 1) {
      WriteHeading(out, units);
      if (passes == 1) out.Line(" ");
    } else if (StartsPage(out, print, kLaterSectionLines + points.count)) {
      WriteHeading(out, units);
      out.Count(kHeadingLines);
    }
    if (sections != passes) {
      out.Write("/,' SECTION',I2", section);
    } else if (passes > 1) {
      out.Write("/,' PASS',I2", section);
    }
    WriteRows(out, report.profiles, units, section, points);
    WriteReynoldsNumbers(out, report.profiles, section);
  }
}

}  // namespace plate
