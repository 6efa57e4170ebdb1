#pragma once

#include "base/numeric.h"
#include "base/record_files.h"
#include "data/input/input_values.h"
#include "data/results/design_results.h"
#include "data/results/design_work_arrays.h"
#include "exchanger/rating_context.h"

namespace plate {

/// The blocks on which a candidate is rated, with those that only the design search needs.
struct DesignContext : RatingContext {
  const InputValues& input;
  DesignWorkArrays& work;
  DesignResults& designs;
  RecordFiles& files;
  Int trace_unit;  ///< Where the search logs its way: the line-printer report.
};

}  // namespace plate
