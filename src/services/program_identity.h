#pragma once

#include "base/fixed_text.h"
#include "data/properties/package_control.h"
#include "data/run/print_control.h"
#include "data/run/run_control.h"
#include "platform/system_services.h"
#include "services/page_heading.h"

namespace plate {

/// Enters the release date and the version of the program, and returns its version and names.
PackageIdentity SetProgramIdentity(ProgramIdentity& identity);

/// A date and time as DD-MON-YYYY HH:MM.
FixedText<17> FormatRunDate(const DateTime& now);

/// Lists the program and its property packages on the line printer, in the first run of an input deck only.
void WriteProgramIdentification(const PageContext& page, PrintControl& print);

}  // namespace plate
