#pragma once

#include "base/numeric.h"
#include "exchanger/rating/end_states.h"
#include "exchanger/rating/section_integration.h"
#include "exchanger/rating_context.h"

namespace plate {

/// How the search for the duty of a section ended.
enum class DutyStatus : Int {
  kConverged = 0,
  kNotConverged = 1,  ///< Within 100 integrations, or because one of them broke down.
  kCross = 2,         ///< The temperatures meet before the area is used up.
};

/// Finds the duty for which the area of a section just suffices, given its inlet states, and leaves its outlet states.
/// A floor is marked as reached when it holds the final outlet pressure.
DutyStatus SolvePassDuty(const RatingContext& rating, const SectionFlows& flows, PressureFloors& floors);

/// Two duties, W, between which the area just suffices, with the area ratios found at them.
struct DutyBracket {
  static constexpr double kUnknownRatio = 1e10;

  double upper;
  double lower = 0.0;
  double upper_ratio = kUnknownRatio;
  double lower_ratio = 0.0;

  /// Moves one bound to a duty that needed `ratio` times the area, and interpolates the next duty to try: upwards in
  /// the inverse of the ratio, which stays finite at a pinch, and downwards in the ratio itself.
  double Narrow(double duty, double ratio);

  /// The distance of the bounds relative to the upper one.
  double RelativeWidth() const { return 1.0 - lower / upper; }
};

}  // namespace plate
