// The search for the number of channels with which one pass arrangement just does the duty within the pressure drops.
#pragma once

#include "base/numeric.h"
#include "base/record_files.h"
#include "exchanger/design/candidate.h"

namespace plate {

/// Channels in each pass that give both streams about `channels` in all, and nearly equal totals.
StreamCounts ChannelsPerPassFor(double channels, const StreamCounts& passes);

/// The number of channels of a stream that is to be tried, between bounds that close in on it.
class ChannelSearch {
 public:
  /// Starts at the fewest channels, or at the most when those are fewer. Its steps are logged to a unit.
  ChannelSearch(double fewest, double most, RecordFiles& files, Int trace_unit);

  /// The number to try, which need not be whole.
  double channels() const { return channels_; }

  /// Whether no more channels can be tried than now.
  bool AtUpperBound() const;

  /// Whether the search has used up its trials or its bracket, and so ends on a candidate that may fall short.
  bool Exhausted() const;

  /// Judges the candidate made from `channels()`: true when the search ends with it; otherwise moves on to the next
  /// number. Marks a candidate as velocity limited.
  bool Accepts(Candidate& candidate);

 private:
  void Narrow(const Candidate& candidate);
  double StepForPressureDrop(const Candidate& candidate);
  double StepForArea(const Candidate& candidate);
  void MoveToWholeNumber(double wanted);
  void TryUpperBoundLast();

  double channels_;
  double lower_;
  double upper_;
  Int trial_ = 1;
  RecordFiles& files_;
  Int trace_unit_;
};

}  // namespace plate
