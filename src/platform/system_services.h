#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace plate {

/// The folder of the run files, ending in its separator; empty when there is none that is safe to use.
/// It is TMPDIR when that is set, and otherwise a folder of the user's own under the system's.
std::string TemporaryFolder();

/// Chooses the temporary folder for the rest of the process.
void SetTemporaryFolder(const std::string& folder);

/// The folder that the engine's library was loaded from, without its closing separator; empty when it is unknown.
std::string GetModuleFolder();

std::int64_t ProcessId();

/// A local date and time.
struct DateTime {
  int year = 0;   ///< With its century.
  int month = 0;  ///< 1 to 12.
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

DateTime LocalDateTime();

/// Where the engine reads the time: LocalDateTime, unless a test puts its own in place.
using Clock = std::function<DateTime()>;

}  // namespace plate
