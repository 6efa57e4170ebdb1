// Where the numbered lines of a deck go.
#pragma once

#include "base/numeric.h"
#include "input/deck/deck_context.h"
#include "input/deck/syntax/heading_lines.h"
#include "input/deck/syntax/input_line.h"

namespace plate {

/// The blocks of the run being read, and how many of its repeatable lines have been seen.
struct DeckBlocks {
  InputBlock opts{.word = "OPTS"};
  InputBlock geom{.word = "GEOM"};
  InputBlock proc{.word = "PROC", .maximum = 2};
  InputBlock perf{.word = "PERF"};
  Int lines_111 = 0;
  Int lines_112 = 0;
  Int lines_203 = 0;
  Int performance_points = 0;
  Int changed_stream = 0;  ///< The stream that a CHANGE run has chosen.

  /// A second START begins its blocks afresh. The counts of lines 111, 112 and 203 and of performance points go on
  /// until a header of their own block resets them.
  void ResetHeaderCounts() { opts.count = geom.count = proc.count = perf.count = 0; }
};

/// Stores a numbered line, or warns that it is not recognised.
void TakeDataLine(const DeckContext& deck, const InputLine& line, bool change_run, DeckBlocks& blocks);

}  // namespace plate
