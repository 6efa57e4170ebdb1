#pragma once

#include "base/numeric.h"
#include "base/record_files.h"
#include "data/design_results.h"
#include "data/design_work_arrays.h"
#include "data/input_values.h"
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
