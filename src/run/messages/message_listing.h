#pragma once

#include "base/numeric.h"
#include "data/engine.h"
#include "run/run_request.h"

namespace plate {

/// Whether the messages of a case are printed beside its reports.
enum class ListingMode : Int {
  kWithReports = 1,
  kWithoutReports = 2,  ///< Nothing goes to the line printer or the terminal.
};

/// Lists the messages of a case and sends them to the host: the input messages class by class, then the others.
void WriteMessages(Engine& engine, ListingMode mode, const RunControlVector& control);

}  // namespace plate
