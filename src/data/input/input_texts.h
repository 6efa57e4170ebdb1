#pragma once

#include "base/array.h"
#include "base/fixed_text.h"
#include "base/numeric.h"

namespace plate {

/// The texts of the input of a case.
struct InputTexts {
  FixedText<10> item_number;                                    ///< Item number or job word of the title line 002.
  FixedText<58> title;                                          ///< Title of line 002.
  Array<FixedText<68>, 3> text_lines{};                         ///< Lines 003, 004 and 005.
  FixedText<25> PlateName = FixedText<25>::NotGiven();          ///< Name or code of the plate.
  FixedText<17> run_date = FixedText<17>::NotGiven();           ///< DD-MON-YYYY HH:MM, written at the start of a run.
  FixedText<25> PlateManufacturer = FixedText<25>::NotGiven();  ///< Manufacturer or data bank of the plate.
};

/// Column heading 1 to 34 of the input echo.
FixedText<72> EchoHeading(Int number);

}  // namespace plate
