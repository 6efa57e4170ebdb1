/*
 * Makes the report folder and the temporary folder one setting, so changing either changes both.
 */
#include "velka/report_folder.h"

#include "platform/system_services.h"

namespace plate {

std::string ReportFolder() { return TemporaryFolder(); }

void SetReportFolder(const std::string& folder) { SetTemporaryFolder(folder); }

}  // namespace plate
