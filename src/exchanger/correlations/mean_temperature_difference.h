#pragma once

#include "base/numeric.h"

namespace plate {

/// Inlet and outlet temperatures of the two streams, K.
struct EndTemperatures {
  double inlet_1;
  double inlet_2;
  double outlet_1;
  double outlet_2;
};

/// The counter-current log-mean temperature difference and the factor that corrects it for the arrangement.
struct CorrectedLmtd {
  double lmtd;        ///< K; not a number when the temperatures cross.
  double correction;  ///< F
};

/// Arrangement code of two pass counts: the larger over the smaller when that divides evenly, else 2.
Int PassArrangementCode(Int passes_1, Int passes_2);

/// Log-mean temperature difference and F for `shells` shells in series. The arrangement code is 1 for counter-current
/// flow, negative for co-current flow, and otherwise selects the multi-pass form, to which 3 adds an allowance.
CorrectedLmtd ComputeLmtdAndCorrection(const EndTemperatures& temperatures, Int shells, Int arrangement_code);

}  // namespace plate
