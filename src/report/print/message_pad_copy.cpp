/*
 * Copies the message pad from its first record to its last; a unit of zero or less returns before
 * the pad is touched.
 */
#include "base/fixed_text.h"
#include "report/print/print_sections.h"

namespace plate {

void CopyPropertyMessagePad(const ReportContext& report, Int unit) {
  if (unit <= 0) return;
  RecordFiles& files = report.files;
  const Int pad = report.property_files.message_pad_unit;
  files.Rewind(pad);
  while (const auto record = files.ReadLine(pad)) files.WriteLine(unit, FixedText<80>(*record));
  files.Rewind(pad);
}

}  // namespace plate
