#pragma once

#include <string>

#include "velka/export.h"

namespace plate {

/// Where the engine writes its report files: the temporary folder of the process, ending in its separator.
VELKA_SUPPORT_API std::string ReportFolder();

/// Makes an existing folder the temporary folder of the process.
VELKA_SUPPORT_API void SetReportFolder(const std::string& folder);

}  // namespace plate
