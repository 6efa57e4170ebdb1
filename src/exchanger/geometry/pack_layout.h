// Where ports and passes lie in the plate pack.
//
// Port points 1 and 2 are at the top of the plates, 3 and 4 at the bottom; points 1 and 4 are at the first section of
// the pack, 2 and 3 at the last.
#pragma once

#include "base/numeric.h"
#include "data/case/case_control.h"
#include "data/results/pass_results.h"

namespace plate {

/// The plates of a pack that transfer no heat.
inline constexpr Int kEndPlates = 2;

/// Plates of one exchanger, the two end plates included.
inline Int PlatesInPack(const CaseControl& control) {
  return control.TotalNumberChannels(1) + control.TotalNumberChannels(2) + 1;
}

/// The other end of a section.
constexpr Int OtherEnd(Int end) { return end == kTopEnd ? kBottomEnd : kTopEnd; }

/// The end of the plates at which a port point lies.
constexpr Int EndOfPort(Int port_point) { return port_point > 2 ? kBottomEnd : kTopEnd; }

/// Whether a port point lies at the last section of the pack.
constexpr bool IsAtLastSection(Int port_point) { return port_point == 2 || port_point == 3; }

/// The section at which a port point lies. After one section has been divided into channel groups, a port at the last
/// section of the pack lies at the last group: it does not move to the first because the undivided pack had only one.
constexpr Int SectionOfPort(Int port_point, Int section_count) {
  return IsAtLastSection(port_point) ? section_count : 1;
}

/// The end at which a stream enters a section.
inline Int InletEnd(const PassResults& passes, Int section, Int stream) {
  return passes.SectionFlowDirection(section, stream) == FlowDirection::kDown ? kTopEnd : kBottomEnd;
}

/// Whether both streams flow the same way through a section.
inline bool FlowsCoCurrently(const PassResults& passes, Int section) {
  return passes.SectionFlowDirection(section, 1) == passes.SectionFlowDirection(section, 2);
}

/// A run of neighbouring sections.
struct SectionRange {
  Int first;
  Int last;

  constexpr bool Contains(Int section) const { return section >= first && section <= last; }
};

/// The sections that make up the same pass of a stream as `section` does, and so carry its flow in parallel. Only a
/// single pass and two passes over four groups share a pass among sections; any other stream with fewer passes than
/// sections, which no arrangement gives, has each section as a pass of its own, in series and with nothing to balance.
constexpr SectionRange SectionsOfPass(Int section, Int pass_count, Int section_count) {
  if (pass_count == 1) return {1, section_count};
  if (pass_count == 2 && section_count == 4) return section <= 2 ? SectionRange{1, 2} : SectionRange{3, 4};
  return {section, section};
}

/// A stream's loss from inlet to outlet, Pa, from its losses in the sections: parallel sections count by their mean.
inline double PressureDropAlongPath(const PerSectionAndStream& drops, Int stream, Int pass_count, Int section_count) {
  double total = 0.0;
  for (Int k = 1; k <= section_count; ++k) {
    total += pass_count >= section_count ? drops(k, stream) : drops(k, stream) * Real(pass_count) / Real(section_count);
  }
  return total;
}

}  // namespace plate
