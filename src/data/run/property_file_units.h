#pragma once

#include "base/numeric.h"

namespace plate {

/// The units of the user's data banks, in the order of the items of property line 300.
struct PackageControlOptions {
  Int stream_bank_input = 0;      ///< Unit from which stream data are read.
  Int component_bank_input = 0;   ///< Unit from which component data are read.
  Int stream_bank_output = 0;     ///< Unit to which stream data are exported.
  Int component_bank_output = 0;  ///< Unit to which component data are exported.
};

/// The files of the property package and the outside data banks linked to it.
struct PropertyFileUnits {
  Int listing_unit = 0;      ///< Unit of the property listing.
  Int message_pad_unit = 0;  ///< Unit of the scratch file that collects the package's messages.

  /// Bank units in force without a line 300. Its stream bank units are also the lowest input and output units allowed.
  PackageControlOptions default_banks;
  Int highest_bank_unit = 0;    ///< Highest unit that line 300 may name.
  PackageControlOptions banks;  ///< Bank units of the current case.

  Int nel40_link_flag = 0;  ///< 1 when the NEL40 interface is linked.
  Int PpdsLinkFlag = 0;     ///< Above 0 when PPDS is linked; 2 also takes the names of the VLE methods from it.
  Int ppds_bank_size = 0;   ///< Number of components in the PPDS bank.
  Int dippr_link_flag = 0;  ///< 1 when the DIPPR bank is linked.
};

}  // namespace plate
