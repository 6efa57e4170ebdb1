/*
 * Rates an exchanger directly on the data of the case, and undoes the effects on outlet states and
 * overall results if the rating fails. TryRating saves these, clears the section results, sets up
 * the passes and rates in checking mode.
 */
#include "exchanger/design/trial_rating.h"

#include "exchanger/geometry/pass_arrangement.h"
#include "exchanger/rating/rating.h"
#include "input/checked_input.h"

namespace plate {
namespace {

/// The warning of maldistribution holds for the whole case, once any rating has raised it.
void ClearSectionResults(const RatingContext& rating) {
  const bool maldistribution = rating.passes.MaldistributionFlag;
  ResetInPlace(rating.passes);
  ResetInPlace(rating.profiles);
  ResetInPlace(rating.sections);
  rating.passes.MaldistributionFlag = maldistribution;
}

}  // namespace

void SetEqualPasses(CaseControl& control, Int stream, Int passes, Int channels_per_pass) {
  control.NumberOfPasses(stream) = passes;
  control.TotalNumberChannels(stream) = passes * channels_per_pass;
  // Runs to kMaxPasses so that no channels remain from an earlier arrangement with more passes.
  // Three passes of 20 give a total of 60 and zeros from the fourth on.
  for (Int pass = 1; pass <= kMaxPasses; ++pass) {
    control.ChannelsPerPass(pass, stream) = pass <= passes ? channels_per_pass : 0;
  }
}

SavedOutletStates::SavedOutletStates(const StreamData& streams)
    : pressure_(streams.arOutletPressure),
      temperature_(streams.arOutletTemperature),
      enthalpy_(streams.arOutletEnthalpy),
      quality_(streams.arQualityOut) {}

void SavedOutletStates::RestoreTo(StreamData& streams) const {
  streams.arOutletPressure = pressure_;
  streams.arOutletTemperature = temperature_;
  streams.arOutletEnthalpy = enthalpy_;
  streams.arQualityOut = quality_;
}

bool TryRating(const RatingContext& rating, const InputValues& input, const MessageLog& log) {
  const SavedOutletStates outlets(rating.streams);
  const OverallResults overall = rating.overall;
  // Read afresh, because the rating before may have switched the distribution on.
  rating.control.FlowDistributionCalcs =
      PeekOption(input, OneOf({.line = 20, .item = 3}, {-1, 0, 1}), FlowDistribution::kOff);
  ClearSectionResults(rating);
  SetUpPassArrangement(rating, log);
  if (!log.failed()) RunSimulationOrChecking(rating, CalculationMode::kChecking, log);
  // After a success the new outlet states stay in the case; a caller that needs the old ones must
  // keep its own SavedOutletStates.
  if (!log.failed()) return true;

  outlets.RestoreTo(rating.streams);
  rating.overall = overall;
  // Drops whatever the failed rating had filled in, though a maldistribution warning it raised
  // survives.
  ClearSectionResults(rating);
  return false;
}

}  // namespace plate
