// The area ratio, pressure drops and coefficients of the candidate that the work arrays and the geometry describe.
#pragma once

#include "base/numeric.h"
#include "data/message_table.h"
#include "exchanger/design/design_context.h"

namespace plate {

/// How a candidate is evaluated.
enum class EvaluationOption : Int { kEstimate = 0, kNone = 1, kRating = 2 };

/// Fills DesignEvaluation and DesignOverall. No message is left in the table, and none is counted.
void EvaluateDesignCandidate(const DesignContext& design, EvaluationOption option, MessageTable& messages);

/// Makes the candidate the exchanger of the case and checks it section by section, which leaves the exponents and the
/// mean temperature difference as they were. A candidate that cannot be rated is estimated.
void RateDesignCandidate(const DesignContext& design, MessageTable& messages);

}  // namespace plate
