#pragma once

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "host_values.h"
#include "support/recording_monitor.h"
#include "support/scratch_folder.h"
#include "velka/plate_engine.h"

namespace plate::fuzz {

/// Takes the run files of this process.
inline const testing_support::ScratchFolder& Folder() {
  static const testing_support::ScratchFolder folder;
  return folder;
}

[[noreturn]] inline void Fail(const std::string& finding) {
  std::cerr << "FINDING: " << finding << '\n';
  std::abort();
}

/// A title may hold any word, so only lines as long as six numbers are looked at.
inline void CheckInterfaceFile() {
  constexpr std::size_t kValueLineLength = 78;
  std::istringstream file(Folder().Read("FNAME.QVF"));
  std::string block;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(" %%")) block = line;
    if (line.size() != kValueLineLength) continue;
    if (line.find("NaN") != std::string::npos || line.find("Inf") != std::string::npos) {
      Fail("the interface file has, in" + block + ':' + line);
    }
  }
}

/// Executes the case that the engine holds. Whatever it is, a success must come with finite results.
inline void ExecuteAndCheck(CPlateEngine& engine) {
  testing_support::RecordingMonitor monitor;
  engine.Execute();
  host::HostValues results(host::ResultKeys());
  engine.TransferResults(results.scalars(), results.arrays());
  if (!monitor.SawStatus("QV9")) return;
  if (monitor.SawStatus("QV6")) Fail("both success and failure were reported");
  for (const host::Key& key : results.keys()) {
    for (int element = results.Size(key.name); element >= 1; --element) {
      if (!std::isfinite(results.Number(key.name, element).value_or(0.0))) Fail(key.name + " is not finite");
    }
  }
  CheckInterfaceFile();
}

}  // namespace plate::fuzz
