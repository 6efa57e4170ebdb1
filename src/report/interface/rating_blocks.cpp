// The blocks that hold the results of a check or a simulation.

#include "report/interface/blocks.h"

namespace plate {
namespace {

// Counts lines, not numbers: WriteProfilePoint makes three Values calls for a point, the last with
// a single value. The RESP header multiplies this figure by the number of points, so a call added
// or removed there must change the 3 here.
constexpr Int kValuesPerProfilePoint = ValuesOnLines(3);

void WriteProfilePoint(const ReportContext& report, const BlockWriter& out, Int section, Int point) {
  const PassProfiles& profiles = report.profiles;
  // A section that the rating did not reach runs from point 0 to point 0, which has no values.
  const bool exists = Profile::HasIndex(point);
  // Tests the point before indexing, so point 0 is never looked up in a profile. Such a point
  // still gets its three lines, filled with kNotGiven.
  const auto at = [&](const Profile& profile) { return exists ? profile(point, section) : kNotGiven; };
  // An area ratio belongs to the step from one point to the next, so the last point has none. With
  // points 1 to 5, points 1 to 4 have a ratio and point 5 gets kNotGiven.
  const bool begins_increment = exists && point < profiles.ProfileLastPoint(section);
  out.Values(at(profiles.arDist), at(profiles.arHeatLoad), at(profiles.arHTCHot), at(profiles.arHTCCold),
             at(profiles.arHTCWall), begins_increment ? report.passes.AreaRatioProfile(point, section) : kNotGiven);
  out.Values(at(profiles.arPressHot), at(profiles.arTempHot), at(profiles.arQualityHot), at(profiles.arPressCold),
             at(profiles.arTempCold), at(profiles.arQualityCold));
  out.Values(at(profiles.arTempWall));
}

void WriteEndReynoldsNumbers(const BlockWriter& out, const PerSectionEnd& hot, const PerSectionEnd& cold, Int section) {
  out.Values(hot(kTopEnd, section), cold(kTopEnd, section), hot(kBottomEnd, section), cold(kBottomEnd, section));
}

}  // namespace

void WriteInterfaceResultsBlock(const ReportContext& report, const BlockWriter& out) {
  const OverallResults& overall = report.overall;
  out.Open("RES");
  // The seven lines are this one, the two that follow and two for each of the two streams.
  out.Values(ValuesOnLines(7), 1, 1);  // The only design, with the only plate type.
  // Turns the ratio into a percentage above or below one: a RatingRatio of 1.08 is written as 8.
  // The next line has its reciprocal, 0.926, so the ratio must not be zero.
  out.Values(overall.OverallLmtd, overall.MTDCorrected, 100.0 * overall.RatingRatio - 100.0, overall.HTCClean,
             overall.HTCDirty, overall.HTCMargin);
  out.Values(overall.HTCWall, report.streams.TotalHeatExchanged, 1.0 / overall.RatingRatio);
  for (Int stream = 1; stream <= kStreamCount; ++stream) {
    const double hold_up = report.geometry.ChannelVolume * Real(overall.ExchangerNumber) *
                           Real(report.control.TotalNumberChannels(stream));
    out.Values(overall.DPTotal(stream), kNotGiven, kNotGiven, stream == 1 ? overall.HTCHotSide : overall.HTCColdSide,
               report.walls.arWallStress(stream));
    // Where a design has its residence time, a rating has a zero.
    out.Values(overall.arMaxPortVel(stream), report.streams.arMaxPlateVel(stream), hold_up, 0.0);
  }
  out.Close("RES");
}

void WriteInterfacePassProfiles(const ReportContext& report, const BlockWriter& out) {
  const PassProfiles& profiles = report.profiles;
  for (Int section = 1; section <= report.passes.SectionCount; ++section) {
    const Int first = profiles.ProfileFirstPoint(section);
    const Int last = profiles.ProfileLastPoint(section);
    const Int points = last - first + 1;
    out.Open("RESP");
    // The first three lines are this one and the two of Reynolds numbers. Points 1 to 5 add five
    // times three, 18 lines in all. An unreached section, from 0 to 0, counts as one point.
    out.Values(ValuesOnLines(3) + points * kValuesPerProfilePoint, section, points, kNotGiven, first, last);
    WriteEndReynoldsNumbers(out, profiles.EndReNoLiqHot, profiles.EndReNoLiqCold, section);
    WriteEndReynoldsNumbers(out, profiles.EndReNoVapHot, profiles.EndReNoVapCold, section);
    for (Int point = first; point <= last; ++point) WriteProfilePoint(report, out, section, point);
    out.Close("RESP");
  }
}

void WriteInterfacePassResults(const ReportContext& report, const BlockWriter& out) {
  const PassResults& passes = report.passes;
  for (Int section = 1; section <= passes.SectionCount; ++section) {
    out.Open("PASS");
    // Seven lines again: this one, one for each stream's coefficients and four for the end states.
    out.Values(ValuesOnLines(7), section, kNotGiven, passes.SectionEffectiveArea(section),
               passes.SectionMeanTempDiff(section));
    for (Int stream = 1; stream <= kStreamCount; ++stream) {
      // The line ends with the coefficient after fouling, found by adding resistances: a film of
      // 5000 with a fouling resistance of 0.0001 gives 1 / (0.0002 + 0.0001), about 3333.
      const double film = passes.SectionFilmCoeff(section, stream);
      out.Values(passes.SectionChannels(section, stream), passes.SectionFlowArea(section, stream), film,
                 1.0 / (1.0 / film + report.walls.arFoulResistance(stream)));
    }
    for (Int stream = 1; stream <= kStreamCount; ++stream) {
      // Both ends of stream 1 come before those of stream 2, the top end first.
      for (const Int end : {kTopEnd, kBottomEnd}) {
        const SectionEndState& state = passes.PassEndStates(end, section, stream);
        out.Values(state.EndPressure, state.EndTemperature, state.EndEnthalpy, state.EndQuality);
      }
    }
    out.Close("PASS");
  }
}

}  // namespace plate
