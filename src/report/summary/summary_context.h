#pragma once

#include "data/results/design_results.h"
#include "data/results/supplementary_results.h"
#include "exchanger/rating_context.h"

namespace plate {

/// The blocks of a rated exchanger, with those that only its summary fills.
struct SummaryContext : RatingContext {
  SupplementaryResults& supplementary;
  DesignResults& designs;
};

}  // namespace plate
